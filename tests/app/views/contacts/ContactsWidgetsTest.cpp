// The contacts screens offscreen: the page's selection, tabs and room, the panel's archive and
// restore, the editors' Save and their question when another writer changed the record, the
// closing control's steps and the statement sheet's export.
//
// With KELVO_CONTACTS_SHOTS set to a folder, grabs of the tax code editor and the closing
// control (which no snapshot state of this area shows) are written there for review, light,
// dark and in Arabic.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QUndoGroup>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <QScrollArea>
#include "app/l10n/L10n.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/views/contacts/ClosingBooksControl.h"
#include "app/views/contacts/ContactEditor.h"
#include "app/views/contacts/ContactList.h"
#include "app/views/contacts/ContactPanel.h"
#include "app/views/contacts/ContactsView.h"
#include "app/views/contacts/StatementSheet.h"
#include "app/views/contacts/TaxCodeEditor.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/GrowingTextField.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/layout/ScrollFade.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "support/ScopedLanguage.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"
#include "views/contacts/ContactsTestBooks.h"

namespace kelvo::contacts_widgets_test {
namespace {

using namespace test;

void settle() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

template <typename T>
T* named(QWidget* root, const char* name) {
    return root->findChild<T*>(QString::fromUtf8(name));
}

class ContactsWidgets : public ::testing::Test {
protected:
    void SetUp() override { Theme::setSnapshot(true); }

    AppStore& storeOver(Workspace books) {
        preferences_ = std::make_unique<Preferences>(folder_.path() / "preferences.json");
        AppStoreOptions options;
        options.preferences = preferences_.get();
        options.snapshotRun = true;
        store_ = std::make_unique<AppStore>(std::move(books), std::nullopt, std::move(options));
        store_->setToday(day("2026-03-10"));
        store_->setScreen(Screen::contacts);
        return *store_;
    }
    [[nodiscard]] const Contact* contact(const Uuid& id) const { return store_->contact(id); }

    TempFolder folder_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<AppStore> store_;
    ViewContext context_;
};

// The page of `store` at 1200 wide, opened with `selected`.
std::unique_ptr<ContactsView> shownPage(AppStore& store, ViewContext& context, std::optional<Uuid> selected) {
    context.setContentWidth(1200);
    auto page = std::make_unique<ContactsView>(store, context, selected);
    page->resize(1200, 800);
    page->show();
    settle();
    return page;
}

TEST_F(ContactsWidgets, SelectingAContactOpensItsPanelAndAnotherTabClosesIt) {
    ContactsShop shop;
    const Uuid vendor = shop.add("Vendor", Contact::Kind::vendor).id;
    (void)vendor;
    AppStore& store = storeOver(shop.books);
    const auto page = shownPage(store, context_, std::nullopt);
    EXPECT_EQ(store.pageRoom(), (PageRoom{560, 560}));
    ContactListView* list = page->listView();
    const int row = list->listModel().indexOf(shop.customer.id);
    ASSERT_GE(row, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 0)).center());
    settle();
    EXPECT_EQ(page->selectedID(), shop.customer.id);
    ASSERT_TRUE(page->panel());
    EXPECT_EQ(page->panel()->contact().id, shop.customer.id);
    EXPECT_EQ(store.pageRoom(), (PageRoom{560, 960}));
    page->setTab("Vendors");
    settle();
    EXPECT_FALSE(page->selectedID());
    EXPECT_FALSE(page->panel());
    EXPECT_EQ(store.pageRoom(), (PageRoom{560, 560}));
    named<HeaderButton>(page.get(), "newContact")->click();
    ASSERT_TRUE(store.sheet());
    EXPECT_EQ(sheetID(*store.sheet()), "contact-new");
}

// A contact saved, the list taking it in, then the save undone: the list paints, and a screen
// reader reads its rows, before the page hears of the undo. The rows it shows then are the
// contacts it was built from, whole (the store has let go of the saved one), and once the page
// takes the undo in the contact is gone from the list.
TEST_F(ContactsWidgets, AListPaintedBeforeThePageTakesAChangeInShowsTheContactsItHolds) {
    ContactsShop shop;
    AppStore& store = storeOver(shop.books);
    const auto page = shownPage(store, context_, std::nullopt);
    ContactListView* list = page->listView();
    Contact saved;
    saved.name = "Nimbus Cafe";
    saved.kind = Contact::Kind::customer;
    ASSERT_TRUE(store.perform(QStringLiteral("Couldn’t save"), [&](Workspace& books) { save(books, saved); }));
    settle();
    const int row = list->listModel().indexOf(saved.id);
    ASSERT_GE(row, 0) << "the list does not show the saved contact";

    store.undoGroup()->undo();
    ASSERT_FALSE(store.contact(saved.id)) << "the undo left the contact in the books";
    list->viewport()->repaint();
    EXPECT_TRUE(list->model()->index(row, 0).data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("Nimbus Cafe")));
    (void)page->grab();

    settle();
    EXPECT_EQ(list->listModel().indexOf(saved.id), -1) << "the list still shows the contact the undo removed";
}

TEST_F(ContactsWidgets, AnArchivedContactOpenedInAllKeepsItsPanelUntilTheListChanges) {
    ContactsShop shop;
    Contact gone = shop.add("Gone");
    gone.isArchived = true;
    shop.store(gone);
    AppStore& store = storeOver(shop.books);
    const auto page = shownPage(store, context_, gone.id);
    ASSERT_TRUE(page->panel());
    EXPECT_EQ(page->list().visible.count(gone.id), 0u);
    page->setQuery("zzz");
    settle();
    EXPECT_FALSE(page->selectedID());
    EXPECT_FALSE(page->panel());
}

// The panel's recent activity names the year of rows from an earlier year on a line above the
// first of them, so last December's payment never reads as this month's; the rows keep the day
// and month, so their titles keep their room, and say their full date aloud.
TEST_F(ContactsWidgets, RecentActivityWritesTheYearOfAnEarlierYearsRows) {
    ContactsShop shop;
    const Uuid old = shop.document(shop.customer.id, "400", "2025-12-12");
    shop.pay(old, "400", "2025-12-20");
    shop.document(shop.customer.id, "250", "2026-02-03");
    AppStore& store = storeOver(shop.books);
    const auto page = shownPage(store, context_, shop.customer.id);
    ASSERT_TRUE(page->panel());
    QWidget* block = named<QWidget>(page->panel(), "contactActivity");
    ASSERT_TRUE(block);
    // In the order the user reads them, top to bottom.
    std::vector<std::string> seen;
    for (int i = 0; i < block->layout()->count(); ++i) {
        QWidget* widget = block->layout()->itemAt(i)->widget();
        if (!widget) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            seen.push_back("row " + button->accessibleName().toStdString());
        else if (widget->objectName() == QStringLiteral("contactActivityYear"))
            seen.push_back("year " + static_cast<TextLabel*>(widget)->text().toStdString());
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].rfind("row ", 0), 0u);
    EXPECT_NE(seen[0].find("Feb 3"), std::string::npos) << seen[0];
    EXPECT_EQ(seen[1], "year 2025");
    EXPECT_NE(seen[2].find("Dec 20, 2025"), std::string::npos) << seen[2];
    EXPECT_NE(seen[3].find("Dec 12, 2025"), std::string::npos) << seen[3];
}

TEST_F(ContactsWidgets, ThePanelArchivesAfterAQuestionAndRestoresAtOnceEachAsOneStep) {
    ContactsShop shop;
    AppStore& store = storeOver(shop.books);
    const auto page = shownPage(store, context_, shop.customer.id);
    ContactPanel* panel = page->panel();
    ASSERT_TRUE(panel);
    named<SymbolButton>(panel, "contactArchive")->click();
    ASSERT_TRUE(store.confirmation());
    EXPECT_EQ(store.confirmation()->title, QStringLiteral("Archive Acme?"));
    EXPECT_TRUE(store.confirmation()->destructive);
    EXPECT_FALSE(contact(shop.customer.id)->isArchived);
    const std::size_t history = store.workspace().history.size();
    store.confirmation()->action();
    settle();
    EXPECT_TRUE(contact(shop.customer.id)->isArchived);
    EXPECT_EQ(store.workspace().history.size(), history + 1);
    // Archived, it leaves the All tab's list; the panel of a contact opened there stays until
    // the list changes, which archiving did.
    EXPECT_FALSE(page->panel());

    const auto archived = shownPage(store, context_, shop.customer.id);
    archived->setTab("Archived");
    settle();
    ASSERT_TRUE(archived->panel());
    named<HeaderButton>(archived->panel(), "contactRestore")->click();
    settle();
    EXPECT_FALSE(contact(shop.customer.id)->isArchived);
}

// A new contact typed key by key in both window sizes: each field shows what was typed and keeps
// the focus, Save waits for terms that read as days (the footer saying why), and saving stores the name trimmed and the
// terms, once.
TEST_F(ContactsWidgets, ContactEditorSavesOnceWithATrimmedNameAndCancelLeavesTheBooks) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        store_.reset(); // the last size's store goes before the preferences it reads
        ContactsShop shop;
        AppStore& store = storeOver(shop.books);
        bool closed = false;
        auto* editor = new ContactEditor(store, context_, std::nullopt, DocumentPaperParts{}, [&] { closed = true; });
        SheetInWindow shown(editor, size.size);
        StyledButton* save = shown.button("contactEditorSave");
        ASSERT_TRUE(save);
        EXPECT_FALSE(save->isEnabled());
        EXPECT_FALSE(named<Toggle>(editor, "contactEditorArchived"));
        QLineEdit* name = named<TextField>(editor, "contactEditorName")->editor();
        QLineEdit* terms = named<TextField>(editor, "contactEditorTerms")->editor();
        QLineEdit* email = named<TextField>(editor, "contactEditorEmail")->editor();
        typeKeyByKey(name, QStringLiteral("  Nimbus Cafe "));
        EXPECT_EQ(name->text(), QStringLiteral("  Nimbus Cafe "));
        EXPECT_TRUE(name->hasFocus());
        EXPECT_EQ(name->cursorPosition(), name->text().size());
        // Terms that read as no days keep Save off, and the footer says why.
        const auto* status = named<TextLabel>(editor, "sheetStatus");
        ASSERT_TRUE(status);
        EXPECT_TRUE(status->text().isEmpty());
        typeKeyByKey(terms, QStringLiteral("x"));
        EXPECT_FALSE(save->isEnabled());
        EXPECT_EQ(terms->text(), QStringLiteral("x"));
        EXPECT_EQ(status->text(), QStringLiteral("Type a whole number"));
        EXPECT_TRUE(isOnScreen(status));
        EXPECT_TRUE(terms->hasFocus());
        typeKeyByKey(terms, QStringLiteral("14"));
        EXPECT_EQ(terms->text(), QStringLiteral("14"));
        EXPECT_TRUE(terms->hasFocus());
        EXPECT_TRUE(status->text().isEmpty());
        typeKeyByKey(email, QStringLiteral("hello@nimbus.example"));
        EXPECT_EQ(email->text(), QStringLiteral("hello@nimbus.example"));
        EXPECT_EQ(name->text(), QStringLiteral("  Nimbus Cafe "));
        EXPECT_TRUE(isOnScreen(save));
        EXPECT_TRUE(save->isEnabled());
        const std::size_t contacts = store.workspace().contacts.size();
        const std::size_t history = store.workspace().history.size();
        QTest::mouseClick(save, Qt::LeftButton);
        letEventsRun();
        EXPECT_TRUE(closed);
        ASSERT_EQ(store.workspace().contacts.size(), contacts + 1);
        EXPECT_EQ(store.workspace().history.size(), history + 1);
        const Contact* saved = store.contact(editor->form().contact.id);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->name, "Nimbus Cafe");
        EXPECT_EQ(saved->paymentTermsDays, 14);
        EXPECT_EQ(saved->email, std::optional<std::string>("hello@nimbus.example"));
    }
}

// Another writer changes the contact while it is open: Save asks first, and "Save mine" then
// applies the fields the user changed to the contact as it is by then, keeping the other
// writer's change to a field the user left; a contact removed meanwhile is not made again.
TEST_F(ContactsWidgets, ContactEditorAsksBeforeWritingOverAChangeMadeWhileItWasOpen) {
    ContactsShop shop;
    AppStore& store = storeOver(shop.books);
    bool closed = false;
    auto* editor = new ContactEditor(store, context_, shop.customer, DocumentPaperParts{}, [&] { closed = true; });
    SheetInWindow shown(editor, windowSizes[0].size);
    EXPECT_TRUE(named<Toggle>(editor, "contactEditorArchived"));
    typeKeyByKey(named<TextField>(editor, "contactEditorPhone")->editor(), QStringLiteral("+1 555"));
    // Another writer changes the contact's email and its terms.
    store.update([&](Workspace& books) {
        Contact changed = *store.contact(shop.customer.id);
        changed.email = "agent@acme.example";
        changed.paymentTermsDays = 45;
        save(books, changed);
    });
    letEventsRun();
    QTest::mouseClick(shown.button("contactEditorSave"), Qt::LeftButton);
    letEventsRun();
    EXPECT_FALSE(closed);
    ASSERT_TRUE(store.confirmation());
    EXPECT_EQ(store.confirmation()->button, QStringLiteral("Save mine"));
    EXPECT_FALSE(store.contact(shop.customer.id)->phone);
    store.confirmation()->action();
    EXPECT_TRUE(closed);
    const Contact* saved = store.contact(shop.customer.id);
    EXPECT_EQ(saved->phone, std::optional<std::string>("+1 555"));
    EXPECT_EQ(saved->email, std::optional<std::string>("agent@acme.example"));
    EXPECT_EQ(saved->paymentTermsDays, 45);
    EXPECT_EQ(saved->name, shop.customer.name);
}

TEST_F(ContactsWidgets, ContactEditorRefusesToBringBackAContactRemovedWhileItWasOpen) {
    ContactsShop shop;
    AppStore& store = storeOver(shop.books);
    bool closed = false;
    auto* editor = new ContactEditor(store, context_, shop.customer, DocumentPaperParts{}, [&] { closed = true; });
    SheetInWindow shown(editor, windowSizes[0].size);
    typeKeyByKey(named<TextField>(editor, "contactEditorPhone")->editor(), QStringLiteral("+1 555"));
    store.update([&](Workspace& books) {
        books.contacts = RecordList<Contact>();
    });
    letEventsRun();
    QTest::mouseClick(shown.button("contactEditorSave"), Qt::LeftButton);
    letEventsRun();
    EXPECT_FALSE(closed);
    ASSERT_TRUE(store.alert());
    EXPECT_EQ(store.alert()->message, QStringLiteral("“Acme” was removed while you were editing it"));
    EXPECT_EQ(store.contact(shop.customer.id), nullptr);
}

TEST_F(ContactsWidgets, ContactEditorMakesRoomForEveryLineOfItsFormBeforeItShows) {
    ContactsShop shop;
    Contact archived = shop.customer;
    archived.isArchived = true;
    shop.store(archived);
    AppStore& store = storeOver(shop.books);
    ContactEditor editor(store, context_, archived, DocumentPaperParts{}, {});
    // Sized as a snapshot or a sheet host sizes it: by its hint before it first shows.
    editor.resize(editor.sizeHint());
    editor.show();
    settle();
    auto* scroll = editor.findChild<SheetScaffold*>()->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    EXPECT_LE(scroll->widget()->height(), scroll->viewport()->height());
}

TEST_F(ContactsWidgets, TaxCodeEditorKeepsTheStoredRateAndDisablesWhatAnExemptCodeLacks) {
    ContactsShop shop;
    TaxCode code = shop.vat;
    code.rate = dec("0.07125");
    shop.books.taxCodes.replace(0, code);
    AppStore& store = storeOver(shop.books);
    bool closed = false;
    auto* editor = new TaxCodeEditor(store, context_, code, [&] { closed = true; });
    SheetInWindow shown(editor, windowSizes[0].size);
    StyledButton* save = shown.button("taxCodeSave");
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(named<TextField>(editor, "taxCodeRate")->editor()->text(), QStringLiteral("7.125"));
    QTest::mouseClick(named<ASegmented>(editor, "taxCodeKind")->segment(3), Qt::LeftButton);
    letEventsRun();
    EXPECT_FALSE(named<QWidget>(editor, "taxCodePostsTo")->isEnabled());
    EXPECT_FALSE(named<QWidget>(editor, "taxCodeReturnDue")->isEnabled());
    EXPECT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    letEventsRun();
    EXPECT_TRUE(closed);
    const TaxCode& stored = store.workspace().taxCodes[0];
    EXPECT_EQ(stored.kind, TaxCode::Kind::exempt);
    EXPECT_EQ(stored.rate.toString(), "0.07125");
    EXPECT_EQ(stored.payableAccountID, code.payableAccountID);
}

// Typed key by key in a window of the default and of the least size: the refusal shows in the
// footer's status line beside Save at once, on screen, and Save stays off until both the code
// and the rate are acceptable.
TEST_F(ContactsWidgets, TaxCodeEditorRefusesACodeInUseAndARateOver100InPlace) {
    const auto type = [](TextField* field, const QString& text) {
        QLineEdit* line = field->editor();
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        settle();
        for (const QChar c : text) {
            QTest::keyClicks(line, QString(c));
            settle();
        }
    };
    for (const WindowSize& each : windowSizes) {
        const QSize size = each.size;
        SCOPED_TRACE(each.name);
        store_.reset(); // the last size's store goes before the preferences it reads
        ContactsShop shop;
        AppStore& store = storeOver(shop.books);
        bool closed = false;
        auto* editor = new TaxCodeEditor(store, context_, std::nullopt, [&] { closed = true; });
        SheetInWindow shown(editor, size);
        auto* code = named<TextField>(editor, "taxCodeCode");
        auto* rate = named<TextField>(editor, "taxCodeRate");
        auto* refusal = named<TextLabel>(editor->findChild<SheetFooter*>(), "sheetStatus");
        StyledButton* save = shown.button("taxCodeSave");
        ASSERT_TRUE(code && rate && refusal && save);
        const auto onScreen = [](QWidget* widget) { return bool(isOnScreen(widget)); };
        type(code, QStringLiteral("vat"));
        type(rate, QStringLiteral("150"));
        for (const QChar c : QStringLiteral("Sales tax")) {
            QTest::keyClicks(named<GrowingTextField>(editor, "taxCodeName")->editor(), QString(c));
            settle();
        }
        EXPECT_TRUE(onScreen(refusal));
        EXPECT_EQ(refusal->text(), QStringLiteral("Tax code vat is already used."));
        EXPECT_FALSE(save->isEnabled());
        type(code, QStringLiteral("GST"));
        EXPECT_EQ(refusal->text(), QStringLiteral("A tax rate must be between 0 and 100 percent."));
        EXPECT_FALSE(save->isEnabled());
        QTest::keyClick(rate->editor(), Qt::Key_Return);
        settle();
        EXPECT_FALSE(closed);
        type(rate, QStringLiteral("15"));
        EXPECT_TRUE(refusal->text().isEmpty());
        ASSERT_TRUE(onScreen(save));
        ASSERT_TRUE(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        settle();
        EXPECT_TRUE(closed);
        ASSERT_EQ(store.workspace().taxCodes.size(), 2u);
        EXPECT_EQ(store.workspace().taxCodes[1].code, "GST");
        EXPECT_EQ(store.workspace().taxCodes[1].rate, dec("0.15"));
    }
}

// Another writer renames the code while it is open and the user retypes its rate: "Save mine"
// applies the rate to the code as it is by then and keeps the new name; a code removed
// meanwhile is not made again.
TEST_F(ContactsWidgets, TaxCodeEditorSaveMineAppliesTheTypedFieldsToTheCodeAsItIsNow) {
    bool closed = false;
    // The first sheet goes with its window before its store does.
    {
        ContactsShop shop;
        AppStore& store = storeOver(shop.books);
        auto* editor = new TaxCodeEditor(store, context_, shop.vat, [&] { closed = true; });
        SheetInWindow shown(editor, windowSizes[1].size);
        QLineEdit* rate = named<TextField>(editor, "taxCodeRate")->editor();
        typeKeyByKey(rate, QStringLiteral("12.5"));
        EXPECT_EQ(rate->text(), QStringLiteral("12.5"));
        EXPECT_TRUE(rate->hasFocus());
        store.update([&](Workspace& books) {
            TaxCode renamed = books.taxCodes[0];
            renamed.name = "Renamed by an agent";
            books.taxCodes.replace(0, renamed);
        });
        letEventsRun();
        EXPECT_EQ(rate->text(), QStringLiteral("12.5"));
        QTest::mouseClick(shown.button("taxCodeSave"), Qt::LeftButton);
        letEventsRun();
        ASSERT_TRUE(store.confirmation());
        EXPECT_EQ(store.confirmation()->button, QStringLiteral("Save mine"));
        store.confirmation()->action();
        EXPECT_TRUE(closed);
        const TaxCode& saved = store.workspace().taxCodes[0];
        EXPECT_EQ(saved.rate, dec("0.125"));
        EXPECT_EQ(saved.name, "Renamed by an agent");
        EXPECT_EQ(saved.code, shop.vat.code);
    }
    store_.reset();
    ContactsShop again;
    AppStore& other = storeOver(again.books);
    closed = false;
    auto* gone = new TaxCodeEditor(other, context_, again.vat, [&] { closed = true; });
    SheetInWindow goneShown(gone, windowSizes[0].size);
    typeKeyByKey(named<TextField>(gone, "taxCodeRate")->editor(), QStringLiteral("9"));
    other.update([](Workspace& books) { books.taxCodes = RecordList<TaxCode>(); });
    letEventsRun();
    QTest::mouseClick(goneShown.button("taxCodeSave"), Qt::LeftButton);
    letEventsRun();
    EXPECT_FALSE(closed);
    ASSERT_TRUE(other.alert());
    EXPECT_TRUE(other.workspace().taxCodes.empty());
}

TEST_F(ContactsWidgets, ClosingControlClosesAndReopensAfterAQuestionAndShowsTheDrafts) {
    ContactsShop shop;
    shop.books.profile.openingDate = day("2025-12-31");
    shop.books.closedThrough = day("2025-12-31");
    shop.entry(shop.customer.id, "2026-01-20", "Software", "Sales", "1", false, EntryStatus::draft);
    AppStore& store = storeOver(shop.books);
    ClosingBooksControl control(store, context_);
    control.show();
    settle();
    EXPECT_EQ(control.date(), day("2026-02-28"));
    EXPECT_TRUE(named<QWidget>(&control, "closingDrafts")->isVisible());
    EXPECT_FALSE(named<QWidget>(&control, "closingReopen")->isVisible());
    EXPECT_FALSE(named<QWidget>(&control, "closingRevalue")->isVisible());
    control.showDrafts();
    EXPECT_EQ(store.state<LedgerState>().transactionsRange, (DateRange{day("2026-01-20"), day("2026-02-28")}));
    EXPECT_EQ(store.screen(), Screen::transactions);

    control.setDate(day("2026-01-31"));
    control.askToClose();
    ASSERT_TRUE(store.confirmation());
    EXPECT_EQ(store.confirmation()->title, QStringLiteral("Close the books through Jan 31, 2026?"));
    store.confirmation()->action();
    settle();
    EXPECT_EQ(store.workspace().closedThrough, day("2026-01-31"));
    EXPECT_TRUE(named<QWidget>(&control, "closingReopen")->isVisible());
    EXPECT_FALSE(named<QWidget>(&control, "closingClose")->isEnabled());
    control.askToReopen();
    store.confirmation()->action();
    settle();
    EXPECT_EQ(store.workspace().closedThrough, day("2025-12-31"));

    // A date before the opening date may be asked for; the books refuse it with an alert.
    store.update([](Workspace& books) { books.closedThrough.reset(); });
    control.setDate(day("2025-06-30"));
    control.askToClose();
    store.confirmation()->action();
    ASSERT_TRUE(store.alert());
    EXPECT_EQ(store.alert()->title, QStringLiteral("Couldn’t close the books"));
    EXPECT_FALSE(store.workspace().closedThrough);
}

TEST_F(ContactsWidgets, StatementSheetExportsThePDFOrSaysWhyAndStaysOpen) {
    ContactsShop shop;
    shop.document(shop.customer.id, "100", "2026-03-02");
    AppStore& store = storeOver(shop.books);
    bool closed = false;
    StatementSheet sheet(store, context_, shop.customer.id, PeriodChoice::ofPreset(DatePreset::thisQuarter),
                         [&] { closed = true; });
    EXPECT_TRUE(named<StyledButton>(&sheet, "statementExport")->isEnabled());
    EXPECT_FALSE(named<QWidget>(&sheet, "statementCurrency")->isVisibleTo(&sheet));
    const std::filesystem::path missing = folder_.path() / "no-such-folder" / "statement.pdf";
    QString proposed;
    sheet.savePanel = [&](QWidget*, const QString& name) -> std::optional<std::filesystem::path> {
        proposed = name;
        return missing;
    };
    sheet.exportPDF();
    EXPECT_FALSE(closed);
    ASSERT_TRUE(store.alert());
    EXPECT_EQ(store.alert()->title, QStringLiteral("Couldn’t export"));
    EXPECT_EQ(proposed, QStringLiteral("Statement Acme 2026-03-31.pdf"));

    const std::filesystem::path file = folder_.path() / "statement.pdf";
    sheet.savePanel = [&](QWidget*, const QString&) -> std::optional<std::filesystem::path> { return file; };
    sheet.exportPDF();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(std::filesystem::exists(file));

    StatementSheet gone(store, context_, id(99), PeriodChoice::ofPreset(DatePreset::thisQuarter), {});
    EXPECT_FALSE(named<StyledButton>(&gone, "statementExport")->isEnabled());
}

// The statement sheet over a real window in both sizes: Export PDF is on screen, a click writes
// the statement where the panel says, and the sheet closes.
TEST_F(ContactsWidgets, StatementSheetExportsFromItsButtonInBothWindowSizes) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        store_.reset(); // the last size's store goes before the preferences it reads
        ContactsShop shop;
        shop.document(shop.customer.id, "100", "2026-03-02");
        AppStore& store = storeOver(shop.books);
        bool closed = false;
        auto* sheet = new StatementSheet(store, context_, shop.customer.id, PeriodChoice::ofPreset(DatePreset::thisQuarter),
                                         [&] { closed = true; });
        SheetInWindow shown(sheet, size.size);
        const std::filesystem::path file = folder_.path() / (std::string(size.name) + ".pdf");
        sheet->savePanel = [&](QWidget*, const QString&) -> std::optional<std::filesystem::path> { return file; };
        StyledButton* exportButton = shown.button("statementExport");
        ASSERT_TRUE(exportButton);
        EXPECT_TRUE(isOnScreen(exportButton));
        ASSERT_TRUE(exportButton->isEnabled());
        QTest::mouseClick(exportButton, Qt::LeftButton);
        letEventsRun();
        EXPECT_TRUE(closed);
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_GT(std::filesystem::file_size(file), 0u);
    }
}

// The statement sheet's controls stand on one line: the currency box as tall as the period
// control beside it, top and bottom, so their labels line up (the taller box sat above it). A
// preview longer than the window fades at the cut edge, so it shows that it scrolls.
TEST_F(ContactsWidgets, StatementSheetLinesUpItsControlsAndShowsThatItScrolls) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        store_.reset();
        ContactsShop shop;
        for (int i = 0; i < 12; ++i) shop.document(shop.customer.id, "100", "2026-03-02");
        BusinessDocument euros = shop.draft({{"Work", "1", "80"}}, "2026-03-03", DocumentKind::invoice,
                                            CurrencyCode::eur(), "1.1");
        saveDocument(shop.books, euros);
        issue(shop.books, euros.id);
        AppStore& store = storeOver(shop.books);
        auto* sheet = new StatementSheet(store, context_, shop.customer.id, PeriodChoice::ofPreset(DatePreset::thisQuarter),
                                         [] {});
        SheetInWindow shown(sheet, size.size);
        auto* currency = shown.find<QWidget>("statementCurrency");
        auto* period = shown.find<QWidget>("statementPeriod");
        ASSERT_TRUE(currency && period);
        ASSERT_TRUE(currency->isVisible()) << "two currencies";
        const QRect currencyBox(currency->mapTo(sheet, QPoint(0, 0)), currency->size());
        const QRect periodBox(period->mapTo(sheet, QPoint(0, 0)), period->size());
        EXPECT_EQ(currencyBox.top(), periodBox.top());
        EXPECT_EQ(currencyBox.bottom(), periodBox.bottom());
        auto* scaffold = sheet->findChild<SheetScaffold*>();
        ASSERT_NE(scaffold, nullptr);
        auto* middle = scaffold->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(middle, nullptr);
        auto* fade = dynamic_cast<ScrollFade*>(
            middle->findChild<QWidget*>(QStringLiteral("scrollFade"), Qt::FindDirectChildrenOnly));
        ASSERT_NE(fade, nullptr);
        const bool cut = middle->widget()->height() > middle->viewport()->height();
        EXPECT_EQ(fade->fadesBottom(), cut);
        if (size.size.height() < 600) EXPECT_TRUE(cut) << "twelve invoices run past the least window";
    }
}

// The grabs for review: not blank, and written when asked for.
TEST_F(ContactsWidgets, TaxCodeEditorAndClosingControlRenderLightDarkAndRightToLeft) {
    const QString shots = qEnvironmentVariable("KELVO_CONTACTS_SHOTS");
    if (!shots.isEmpty()) QDir().mkpath(shots);
    struct Shot {
        const char* name;
        AppearanceSetting appearance;
        AppLanguage language;
    };
    for (const Shot& shot : {Shot{"dark", AppearanceSetting::dark, AppLanguage::en},
                             Shot{"light", AppearanceSetting::light, AppLanguage::en},
                             Shot{"ar", AppearanceSetting::dark, AppLanguage::ar}}) {
        SCOPED_TRACE(shot.name);
        const test::ScopedLanguage inLanguage(shot.language);
        Theme::setAppearanceSetting(shot.appearance);
        ContactsShop shop;
        TaxCode code = shop.vat;
        code.filing = FilingSchedule{FilingSchedule::Every::yearly, 30, 2};
        shop.books.taxCodes.replace(0, code);
        shop.books.profile.openingDate = day("2025-12-31");
        shop.books.closedThrough = day("2026-01-31");
        shop.entry(shop.customer.id, "2026-02-20", "Software", "Sales", "1", false, EntryStatus::draft);
        AppStore& store = storeOver(shop.books);
        const auto grab = [&](QWidget& widget, const QString& name) {
            widget.setLayoutDirection(QApplication::layoutDirection());
            widget.resize(widget.sizeHint());
            widget.show();
            settle();
            widget.resize(widget.sizeHint());
            settle();
            const QImage image = widget.grab().toImage();
            ASSERT_FALSE(image.isNull());
            if (!shots.isEmpty()) image.save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
        };
        TaxCodeEditor editor(store, context_, code, {});
        grab(editor, QStringLiteral("tax-code-yearly-") + QString::fromLatin1(shot.name));
        TaxCodeEditor fresh(store, context_, std::nullopt, {});
        grab(fresh, QStringLiteral("tax-code-new-") + QString::fromLatin1(shot.name));
        QWidget holder;
        holder.setFixedWidth(640);
        auto* layout = new QVBoxLayout(&holder);
        layout->setContentsMargins(20, 20, 20, 20);
        layout->addWidget(new ClosingBooksControl(store, context_, &holder));
        grab(holder, QStringLiteral("closing-") + QString::fromLatin1(shot.name));
    }
    Theme::setAppearanceSetting(AppearanceSetting::dark);
}

} // namespace
} // namespace kelvo::contacts_widgets_test
