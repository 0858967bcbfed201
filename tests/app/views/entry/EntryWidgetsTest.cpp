#include <gtest/gtest.h>
#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QImage>
#include <QTest>

#include "EntryStoreFixture.h"
#include "app/views/kit/Theme.h"
#include "app/store/state/EntryState.h"
#include "app/views/entry/EntryControls.h"
#include "app/views/entry/EntryEditorSheet.h"
#include "app/views/entry/EntryScreens.h"
#include "app/views/entry/VoidEntrySheet.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/form/SheetFooter.h"
#include "app/views/kit/pickers/Pickers.h"
#include "core/books/EntryEditing.h"
#include "core/books/SimpleTransaction.h"
#include "core/ledger/JournalIndex.h"
#include "support/DemoWindow.h"
#include "support/SheetInput.h"
#include "support/UserInput.h"

namespace kelvo::test {
namespace {

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

TEST(EntryEditorSheetTest, TypingAndSwitchingFollowTheStateAndPostingNeedsNoProblem) {
    EntryStoreFixture fixture;
    auto store = fixture.memoryStore();
    ViewContext context;
    int closed = 0;
    auto* sheet = new EntryEditorSheet(*store, context, {std::nullopt, day("2026-03-10"), TransactionKind::moneyOut, {}},
                                       [&] { ++closed; });
    sheet->show();
    settle();
    auto* amount = sheet->findChild<AmountField*>(QStringLiteral("amountField"));
    ASSERT_NE(amount, nullptr);
    QLineEdit* field = amount->field()->editor();
    field->setFocus();
    QTest::keyClicks(field, "1234");
    EXPECT_EQ(field->text(), QStringLiteral("1,234"));
    EXPECT_EQ(sheet->editor().amount, "1,234");
    EXPECT_FALSE(sheet->model().buttons.postEnabled); // no category yet
    // Ctrl+Return does nothing while Post is disabled.
    sheet->confirm();
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(chooseOptionLabelled(sheet->findChild<ASelect*>(QStringLiteral("categoryPicker")),
                                     fixture.shop.rent.displayName()));
    EXPECT_EQ(sheet->editor().splits[0].accountID, fixture.shop.rent.id);
    EXPECT_TRUE(sheet->model().buttons.postEnabled);

    auto* kinds = sheet->findChild<KindPicker*>(QStringLiteral("kindPicker"));
    ASSERT_NE(kinds, nullptr);
    kinds->segment(TransactionKind::journal)->click();
    settle();
    EXPECT_EQ(sheet->editor().kind, TransactionKind::journal);
    EXPECT_EQ(store->state<EntryState>().lastTransactionKind, TransactionKind::journal);
    EXPECT_NE(sheet->findChild<QWidget*>(QStringLiteral("journalForm")), nullptr);
    ASSERT_EQ(sheet->editor().lines.size(), 2u);
    EXPECT_EQ(sheet->editor().lines[0].debit, "1,234.00"); // regrouped as the field came on screen

    sheet->confirm();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(store->workspace().entries.size(), 1u);
    store->setReconciling(ReconcilingContext{Uuid::random(), day("2026-03-31")});
    delete sheet;
    EXPECT_EQ(store->reconciling(), std::nullopt); // closing lets go of the reconciliation
}

TEST(EntryEditorSheetTest, APostedEntryOffersOnlySaveChangesOnceSomethingChanged) {
    EntryStoreFixture fixture;
    const JournalEntry posted = fixture.shop.storeMoneyOut("100");
    auto store = fixture.memoryStore();
    ViewContext context;
    EntryEditorSheet sheet(*store, context, {posted, day("2026-03-10"), std::nullopt, std::nullopt}, {});
    sheet.show();
    settle();
    auto* save = sheet.findChild<StyledButton*>(QStringLiteral("saveChanges"));
    auto* post = sheet.findChild<StyledButton*>(QStringLiteral("post"));
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isVisible());
    EXPECT_FALSE(post->isVisible());
    EXPECT_FALSE(sheet.model().buttons.saveChangesEnabled);
    auto* memo = sheet.findChild<TextField*>(QStringLiteral("memoField"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(typesAndKeeps(memo, QStringLiteral("Rent")));
    EXPECT_TRUE(sheet.model().buttons.saveChangesEnabled);
    EXPECT_NE(sheet.findChild<QWidget*>(QStringLiteral("editingNote")), nullptr);
}

// A money in whose income line carries a code that is no tax choice (a zero rate, as an
// exempt sale) opens with that code shown in the tax select, not "Choose…", and saving an edit
// keeps it on the line.
TEST(EntryEditorSheetTest, AnEntrysExemptTaxCodeIsShownAndKeptThroughAnEdit) {
    EntryStoreFixture fixture;
    JournalLine income = line(fixture.shop.sales, "0", "100");
    income.taxCodeID = fixture.shop.zero.id;
    const JournalEntry received =
        makeEntry("2026-03-01", {line(fixture.shop.checking, "100", "0"), income}, "JE-0001", "Sale");
    fixture.shop.books.entries.append(received);
    auto store = fixture.memoryStore();
    ViewContext context;
    EntryEditorSheet sheet(*store, context, {received, day("2026-03-10"), std::nullopt, std::nullopt}, {});
    sheet.show();
    settle();
    auto* tax = sheet.findChild<ASelect*>(QStringLiteral("taxPicker"));
    ASSERT_NE(tax, nullptr);
    ASSERT_TRUE(tax->isVisible());
    EXPECT_FALSE(tax->showsPlaceholder());
    EXPECT_EQ(tax->shownText(), QStringLiteral("ZERO · 0%"));
    auto* memo = sheet.findChild<TextField*>(QStringLiteral("memoField"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(typesAndKeeps(memo, QStringLiteral("Sale paid")));
    auto* save = sheet.findChild<StyledButton*>(QStringLiteral("saveChanges"));
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
    settle();
    const JournalEntry& saved = store->workspace().entries.front();
    EXPECT_EQ(saved.memo, "Sale paid");
    EXPECT_TRUE(std::any_of(saved.lines.begin(), saved.lines.end(), [&](const JournalLine& kept) {
        return kept.accountID == fixture.shop.sales.id && kept.taxCodeID == fixture.shop.zero.id;
    }));
}

TEST(EntryEditorSheetTest, AddingLinesRebuildsTheTableOnTheNextTurn) {
    EntryStoreFixture fixture;
    auto store = fixture.memoryStore();
    ViewContext context;
    EntryEditorSheet sheet(*store, context, {std::nullopt, day("2026-03-10"), TransactionKind::journal, {}}, {});
    sheet.show();
    settle();
    auto* add = sheet.findChild<QAbstractButton*>(QStringLiteral("addLine"));
    ASSERT_NE(add, nullptr);
    add->click();
    settle();
    EXPECT_EQ(sheet.editor().lines.size(), 3u);
    EXPECT_NE(sheet.findChild<QWidget*>(QStringLiteral("lineAccount2")), nullptr);
    auto* remove = sheet.findChild<QAbstractButton*>(QStringLiteral("removeLine0"));
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->isEnabled());
}

// What `entry` debits to `account`.
Decimal debitOn(const JournalEntry& entry, const Uuid& account) {
    Decimal total;
    for (const JournalLine& line : entry.lines)
        if (line.accountID == account) total += line.debit;
    return total;
}

// A new entry's editor of `kind` over the test books, open in a real window of `size`.
struct EditorInWindow {
    EntryStoreFixture fixture;
    std::unique_ptr<AppStore> store = fixture.memoryStore();
    ViewContext context;
    int closed = 0;
    std::unique_ptr<SheetInWindow> shown;
    EditorInWindow(TransactionKind kind, QSize size) {
        shown = std::make_unique<SheetInWindow>(
            new EntryEditorSheet(*store, context, {std::nullopt, day("2026-03-10"), kind, {}}, [this] { ++closed; }), size);
    }
};

// Money out typed key by key in a real window: the amount regroups as it is typed and keeps the
// focus, the category picked from its list shows in the closed picker, splitting makes a row
// per category whose amount types as the others do, and Post records what was shown.
TEST(EntryEditorSheetTest, MoneyOutTypedKeyByKeyShowsWhatWasTypedAndPostsIt) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        EditorInWindow editor(TransactionKind::moneyOut, size.size);
        const EntryStoreFixture& fixture = editor.fixture;
        AppStore* store = editor.store.get();
        SheetInWindow& shown = *editor.shown;
        auto* amount = shown.find<AmountField>("amountField");
        auto* category = shown.find<ASelect>("categoryPicker");
        auto* memo = shown.find<TextField>("memoField");
        auto* post = shown.find<StyledButton>("post");
        ASSERT_TRUE(amount && category && memo && post);
        QLineEdit* field = amount->field()->editor();
        // A text field is named by its label, as screen readers and test tools find it.
        EXPECT_EQ(memo->editor()->accessibleName(), QStringLiteral("Description"));
        typeKeyByKey(field, QStringLiteral("1234.5"));
        EXPECT_EQ(field->text(), QStringLiteral("1,234.5"));
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(field->cursorPosition(), field->text().size());
        EXPECT_FALSE(post->isEnabled()) << "no category yet";
        ASSERT_TRUE(chooseOptionLabelled(category, fixture.shop.rent.displayName()));
        EXPECT_TRUE(category->shownText().contains(QStringLiteral("Rent"))) << category->shownText().toStdString();
        typeKeyByKey(memo->editor(), QStringLiteral("March rent"));
        EXPECT_EQ(memo->editor()->text(), QStringLiteral("March rent"));
        EXPECT_TRUE(memo->editor()->hasFocus());

        // Split: a row per category, the first keeping the one chosen.
        auto* split = shown.find<QAbstractButton>("splitButton");
        ASSERT_TRUE(split && split->isVisible());
        QTest::mouseClick(split, Qt::LeftButton);
        letEventsRun();
        auto* firstAmount = shown.find<SymbolMoneyField>("splitAmount0");
        auto* secondCategory = shown.find<ASelect>("splitCategory1");
        auto* secondAmount = shown.find<SymbolMoneyField>("splitAmount1");
        ASSERT_TRUE(firstAmount && secondCategory && secondAmount);
        EXPECT_EQ(QApplication::focusWidget(), secondCategory) << "the new row is where the user types next";
        // Each row's controls are said with their row's number, so a screen reader tells them apart.
        EXPECT_EQ(secondCategory->accessibleName(), QStringLiteral("Category · 2"));
        EXPECT_EQ(firstAmount->editor()->accessibleName(), QStringLiteral("Amount · 1"));
        EXPECT_EQ(secondAmount->editor()->accessibleName(), QStringLiteral("Amount · 2"));
        EXPECT_EQ(shown.find<QWidget>("removeSplit0")->accessibleName(), QStringLiteral("Remove · 1"));
        EXPECT_FALSE(category->isVisible());
        typeKeyByKey(firstAmount->editor(), QStringLiteral("1000"));
        EXPECT_EQ(firstAmount->editor()->text(), QStringLiteral("1,000"));
        EXPECT_TRUE(firstAmount->editor()->hasFocus());
        ASSERT_TRUE(chooseOptionLabelled(secondCategory, fixture.shop.software.displayName()));
        EXPECT_TRUE(secondCategory->shownText().contains(QStringLiteral("Software")));
        // Left, a split's amount reads with its cents, as the empty row's "0.00" beside it does.
        EXPECT_EQ(firstAmount->editor()->text(), QStringLiteral("1,000.00"));
        typeKeyByKey(secondAmount->editor(), QStringLiteral("234.5"));
        EXPECT_EQ(secondAmount->editor()->text(), QStringLiteral("234.5"));
        EXPECT_TRUE(secondAmount->editor()->hasFocus());
        EXPECT_EQ(shown.find<SymbolMoneyField>("splitAmount0"), firstAmount) << "a row was made again";
        QTest::keyClick(secondAmount->editor(), Qt::Key_Tab);
        letEventsRun();
        EXPECT_EQ(secondAmount->editor()->text(), QStringLiteral("234.50"));
        // Tab goes on as the sheet shows the rows: the row's remove button, then Add category
        // (it used to stay on the remove button, the rows standing last in the window's order).
        EXPECT_EQ(QApplication::focusWidget(), shown.find<QWidget>("removeSplit1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        letEventsRun();
        EXPECT_EQ(QApplication::focusWidget(), shown.find<QWidget>("addCategory"));
        // Keys alone add a row, which takes the focus, and take it away again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        letEventsRun();
        auto* thirdCategory = shown.find<ASelect>("splitCategory2");
        ASSERT_NE(thirdCategory, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), thirdCategory);
        EXPECT_TRUE(isOnScreen(thirdCategory));
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            letEventsRun();
        }
        EXPECT_EQ(QApplication::focusWidget(), shown.find<QWidget>("removeSplit2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        letEventsRun();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shown.find<ASelect>("splitCategory2"), nullptr);
        ASSERT_TRUE(post->isEnabled());
        EXPECT_TRUE(isOnScreen(post));
        QTest::mouseClick(post, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(editor.closed, 1);
        ASSERT_EQ(store->workspace().entries.size(), fixture.shop.books.entries.size() + 1);
        const JournalEntry& posted = store->workspace().entries.back();
        EXPECT_EQ(posted.memo, "March rent");
        EXPECT_EQ(debitOn(posted, fixture.shop.rent.id), Decimal::parse("1000").value());
        EXPECT_EQ(debitOn(posted, fixture.shop.software.id), Decimal::parse("234.5").value());
    }
}

// "Amount includes tax" turned on by keys starts on a code of the entry's own direction, in
// books whose first code is a sales code: money out on the purchase code, money in on the sales
// code; the tax select still offers both, and Post stores the code shown. At both sizes.
TEST(EntryEditorSheetTest, TaxTurnedOnStartsOnACodeOfTheEntrysDirection) {
    for (const WindowSize& size : windowSizes) {
        for (const TransactionKind kind : {TransactionKind::moneyOut, TransactionKind::moneyIn}) {
            const bool incoming = kind == TransactionKind::moneyIn;
            SCOPED_TRACE(std::string(size.name) + (incoming ? " · money in" : " · money out"));
            EntryStoreFixture fixture;
            EntryTestBooks& shop = fixture.shop;
            shop.books.taxCodes = RecordList<TaxCode>{shop.vat, shop.withholding, shop.gst, shop.zero};
            std::unique_ptr<AppStore> store = fixture.memoryStore();
            ViewContext context;
            int closed = 0;
            SheetInWindow shown(new EntryEditorSheet(*store, context, {std::nullopt, day("2026-03-10"), kind, {}},
                                                     [&closed] { ++closed; }),
                                size.size);
            auto* amount = shown.find<AmountField>("amountField");
            auto* category = shown.find<ASelect>("categoryPicker");
            auto* includesTax = shown.find<QWidget>("includesTax");
            auto* tax = shown.find<ASelect>("taxPicker");
            ASSERT_TRUE(amount && category && includesTax && tax);
            typeKeyByKey(amount->field()->editor(), QStringLiteral("107.5"));
            ASSERT_TRUE(chooseOptionLabelled(category, (incoming ? shop.sales : shop.rent).displayName()));
            EXPECT_FALSE(tax->isVisible());
            bringIntoView(includesTax);
            includesTax->setFocus(Qt::TabFocusReason);
            QTest::keyClick(includesTax, Qt::Key_Space);
            letEventsRun();
            ASSERT_TRUE(tax->isVisible()) << "Space did not turn the tax on";
            const TaxCode& own = incoming ? shop.vat : shop.gst;
            EXPECT_TRUE(tax->shownText().startsWith(QString::fromStdString(own.code)))
                << tax->shownText().toStdString();
            QStringList offered;
            for (const AnyOption& option : tax->props().options) offered << QString::fromStdString(option.label);
            EXPECT_EQ(offered.join(u'|').toStdString(), "VAT · 7.5%|GST · 12.5%");
            QTest::keyClick(&shown.window, Qt::Key_Return, Qt::ControlModifier);
            letEventsRun();
            ASSERT_EQ(closed, 1) << "the entry was not posted";
            const JournalEntry& posted = store->workspace().entries.back();
            const bool tagged = std::ranges::any_of(
                posted.lines, [&](const JournalLine& line) { return line.taxCodeID == own.id; });
            EXPECT_TRUE(tagged) << "the posted entry does not carry " << own.code;
        }
    }
}

// A posted entry's amount typed anew, key by key: "Was" names the old amount under it, and the
// fields below keep their places as it comes and goes, at both sizes.
TEST(EntryEditorSheetTest, AnEditedAmountSaysWhatItWasWithoutMovingTheFieldsBelow) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        EntryStoreFixture fixture;
        const JournalEntry posted = fixture.shop.storeMoneyOut("8320");
        auto store = fixture.memoryStore();
        ViewContext context;
        SheetInWindow shown(new EntryEditorSheet(*store, context, {posted, day("2026-03-10"), std::nullopt, std::nullopt}, {}),
                            size.size);
        auto* amount = shown.find<AmountField>("amountField");
        ASSERT_TRUE(amount);
        const auto places = [&shown] { return placesInWindow(shown.sheet, {"bankPicker", "memoField", "categoryPicker"}); };
        const auto was = [&shown] {
            for (const QLabel* label : shown.sheet->findChildren<QLabel*>())
                if (label->isVisible() && label->text().startsWith(QStringLiteral("Was "))) return label->text();
            return QString();
        };
        EXPECT_TRUE(was().isEmpty());
        const std::vector<QPoint> before = places();
        QLineEdit* field = amount->field()->editor();
        typeKeyByKey(field, QStringLiteral("8"));
        EXPECT_EQ(field->text(), QStringLiteral("8"));
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(was(), QStringLiteral("Was $8,320.00"));
        EXPECT_EQ(places(), before) << "the fields below moved as \"Was\" came";
        typeKeyByKey(field, QStringLiteral("8320"));
        EXPECT_TRUE(was().isEmpty()) << "the old amount typed back";
        EXPECT_EQ(places(), before) << "the fields below moved as \"Was\" went";
    }
}

// The footer is the kit's, in both window sizes: its buttons are on screen, Delete draft is not
// offered for a new entry, the status says why Post waits and what posting will do, and
// Ctrl+Return posts only once Post is enabled, as the button would.
TEST(EntryEditorSheetTest, TheFootersStatusAndCtrlReturnFollowThePostButton) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        EditorInWindow editor(TransactionKind::moneyOut, size.size);
        const EntryStoreFixture& fixture = editor.fixture;
        AppStore* store = editor.store.get();
        SheetInWindow& shown = *editor.shown;
        auto* footer = shown.sheet->findChild<SheetFooter*>();
        auto* amount = shown.find<AmountField>("amountField");
        auto* category = shown.find<ASelect>("categoryPicker");
        StyledButton* post = shown.button("post");
        ASSERT_TRUE(footer && amount && category && post);
        EXPECT_FALSE(shown.button("deleteDraft")->isVisible());
        EXPECT_FALSE(shown.button("saveChanges")->isVisible());
        for (const char* name : {"cancel", "saveDraft", "post"}) EXPECT_TRUE(isOnScreen(shown.button(name))) << name;
        typeKeyByKey(amount->field()->editor(), QStringLiteral("42"));
        EXPECT_EQ(amount->field()->editor()->text(), QStringLiteral("42"));
        EXPECT_FALSE(post->isEnabled());
        auto* status = shown.find<QLabel>("sheetStatus");
        ASSERT_TRUE(status);
        const QString waiting = status->text();
        EXPECT_FALSE(waiting.isEmpty()) << "the footer says why Post waits";
        const std::size_t entries = store->workspace().entries.size();
        pressKey(&shown.window, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(store->workspace().entries.size(), entries);
        EXPECT_EQ(editor.closed, 0);

        ASSERT_TRUE(chooseOptionLabelled(category, fixture.shop.rent.displayName()));
        EXPECT_TRUE(post->isEnabled());
        EXPECT_NE(status->text(), waiting);
        pressKey(&shown.window, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(editor.closed, 1);
        ASSERT_EQ(store->workspace().entries.size(), entries + 1);
        EXPECT_EQ(debitOn(store->workspace().entries.back(), fixture.shop.rent.id), Decimal::parse("42").value());
    }
}

// A journal's lines are kept by their id: typing into one keeps it and its focus while lines
// are added, and removing a line leaves the other rows' fields as they were.
// A line without a rate shows a dash in a field's frame on a field's own ground, as every other
// field of the table: it was a dark filled box in the dark appearance.
TEST(EntryEditorSheetTest, ARateDashStandsOnTheGroundOfEveryField) {
    Theme::setAppearanceSetting(AppearanceSetting::dark);
    EditorInWindow editor(TransactionKind::journal, windowSizes[0].size);
    SheetInWindow& shown = *editor.shown;
    letEventsRun();
    auto* dash = shown.find<QWidget>("lineRateDash0");
    auto* memo = shown.find<QWidget>("lineMemo0");
    ASSERT_TRUE(dash && memo);
    ASSERT_TRUE(dash->isVisible());
    const QImage dashImage = dash->grab().toImage();
    const QImage memoImage = memo->grab().toImage();
    const double ratio = dash->devicePixelRatioF();
    const QPoint inside(static_cast<int>(6 * ratio), static_cast<int>(dash->height() / 2 * ratio));
    EXPECT_EQ(dashImage.pixelColor(inside).name().toStdString(), memoImage.pixelColor(inside).name().toStdString());
    Theme::setAppearanceSetting(AppearanceSetting::light);
}

// The keys' ring is drawn over a link's edge: a link's symbol and text keep clear of the ring's
// band on both sides, so "Add line" focused by Tab shows its "+" and its last letter whole.
TEST(EntryEditorSheetTest, ALinksSymbolAndTextKeepClearOfTheKeysRing) {
    for (const auto& [kind, name] : {std::pair{TransactionKind::journal, "addLine"},
                                     std::pair{TransactionKind::moneyOut, "splitButton"}}) {
        SCOPED_TRACE(name);
        EditorInWindow editor(kind, windowSizes[0].size);
        letEventsRun();
        auto* link = editor.shown->find<QWidget>(name);
        ASSERT_TRUE(link && link->isVisible());
        const QImage image = link->grab().toImage();
        const double ratio = link->devicePixelRatioF();
        const int band = static_cast<int>(3 * ratio);
        const QColor ground = image.pixelColor(0, 0);
        int marked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < band; ++x) {
                if (image.pixelColor(x, y) != ground) ++marked;
                if (image.pixelColor(image.width() - 1 - x, y) != ground) ++marked;
            }
        EXPECT_EQ(marked, 0) << "the symbol or text reaches under the ring of " << name;
    }
}

TEST(EntryEditorSheetTest, JournalLinesKeepTheirFieldsAsLinesComeAndGo) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        EditorInWindow editor(TransactionKind::journal, size.size);
        const EntryStoreFixture& fixture = editor.fixture;
        AppStore* store = editor.store.get();
        SheetInWindow& shown = *editor.shown;
        auto* add = shown.find<QAbstractButton>("addLine");
        ASSERT_TRUE(add);
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(add, Qt::LeftButton);
            letEventsRun();
        }
        auto* debit = shown.find<SymbolMoneyField>("lineDebit0");
        auto* lastCredit = shown.find<SymbolMoneyField>("lineCredit4");
        ASSERT_TRUE(debit && lastCredit) << "five lines";
        typeKeyByKey(debit->editor(), QStringLiteral("75"));
        EXPECT_EQ(debit->editor()->text(), QStringLiteral("75"));
        EXPECT_TRUE(debit->editor()->hasFocus());
        ASSERT_TRUE(chooseOptionLabelled(shown.find<AccountPicker>("lineAccount0"), fixture.shop.rent.displayName()));
        EXPECT_TRUE(shown.find<AccountPicker>("lineAccount0")->shownText().contains(QStringLiteral("Rent")));
        // Remove the second line: the first keeps its field and text, the last moves up a place.
        QTest::mouseClick(shown.find<QWidget>("removeLine1"), Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(shown.find<SymbolMoneyField>("lineDebit0"), debit);
        EXPECT_EQ(debit->editor()->text(), QStringLiteral("75.00")) << "left, a line's amount reads with its cents";
        EXPECT_EQ(shown.find<SymbolMoneyField>("lineCredit3"), lastCredit);
        EXPECT_FALSE(shown.find<QWidget>("lineCredit4"));
        typeKeyByKey(lastCredit->editor(), QStringLiteral("75"));
        EXPECT_EQ(lastCredit->editor()->text(), QStringLiteral("75"));
        EXPECT_TRUE(lastCredit->editor()->hasFocus());
        ASSERT_TRUE(chooseOptionLabelled(shown.find<AccountPicker>("lineAccount3"), fixture.shop.sales.displayName()));
        // The two empty lines go: the typed rows stay as they were.
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(shown.find<QWidget>("removeLine1"), Qt::LeftButton);
            letEventsRun();
        }
        EXPECT_EQ(shown.find<SymbolMoneyField>("lineCredit1"), lastCredit);
        EXPECT_EQ(lastCredit->editor()->text(), QStringLiteral("75.00"));
        auto* post = shown.find<StyledButton>("post");
        const auto* sheet = static_cast<EntryEditorSheet*>(shown.sheet);
        ASSERT_TRUE(post->isEnabled()) << sheet->model().problem.value_or(QString()).toStdString();
        QTest::mouseClick(post, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(editor.closed, 1);
        const JournalEntry& posted = store->workspace().entries.back();
        ASSERT_EQ(posted.lines.size(), 2u);
    }
}

// True when some part of the sheet's body scrolls: the middle as a whole or the lines by themselves.
bool bodyScrolls(const QWidget* sheet) {
    const QList<QScrollArea*> areas = sheet->findChildren<QScrollArea*>();
    return std::any_of(areas.begin(), areas.end(),
                       [](const QScrollArea* area) { return area->verticalScrollBar()->maximum() > 0; });
}

// "Add line" clicked in a real window, on and on until the body scrolls and past it: each time
// the new line comes into sight with the focus in its account, even as the sheet keeps growing
// to hold it, and the lines chosen and typed key by key are what Post records.
// A form switched to after the sheet opened is visited by Tab where it shows: the journal's
// lines between its contact and Add line, and a line added goes on before Add line too.
TEST(EntryEditorSheetTest, TabVisitsAFormSwitchedToWhereItShows) {
    EditorInWindow editor(TransactionKind::moneyOut, windowSizes[0].size);
    SheetInWindow& shown = *editor.shown;
    auto* kinds = shown.sheet->findChild<KindPicker*>(QStringLiteral("kindPicker"));
    ASSERT_NE(kinds, nullptr);
    kinds->segment(TransactionKind::journal)->click();
    letEventsRun();
    auto* add = shown.find<QAbstractButton>("addLine");
    ASSERT_TRUE(add);
    const auto tabFrom = [&](const QString& from) {
        auto* start = shown.sheet->findChild<QWidget*>(from);
        if (!start) return std::string("(no ") + from.toStdString() + ")";
        start->setFocus(Qt::TabFocusReason);
        QTest::keyClick(start, Qt::Key_Tab);
        letEventsRun();
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : std::string();
    };
    EXPECT_EQ(tabFrom(QStringLiteral("contactPicker")), "lineAccount0");
    // Two lines cannot be removed: their remove buttons are off, and Tab passes them by.
    auto* credit = shown.find<SymbolMoneyField>("lineCredit1");
    ASSERT_TRUE(credit);
    credit->editor()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(credit->editor(), Qt::Key_Tab);
    letEventsRun();
    EXPECT_EQ(QApplication::focusWidget(), add);
    QTest::mouseClick(add, Qt::LeftButton);
    letEventsRun();
    EXPECT_EQ(tabFrom(QStringLiteral("removeLine1")), "lineAccount2");
    EXPECT_EQ(tabFrom(QStringLiteral("removeLine2")), "addLine");
}

TEST(EntryEditorSheetTest, AnAddedLineComesIntoSightWithTheFocusInItsAccount) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        EditorInWindow editor(TransactionKind::journal, size.size);
        const EntryStoreFixture& fixture = editor.fixture;
        SheetInWindow& shown = *editor.shown;
        auto* add = shown.find<QAbstractButton>("addLine");
        ASSERT_TRUE(add);
        int lines = 2;
        int pastScrolling = 0;
        while (pastScrolling < 3) {
            ASSERT_LT(lines, 40) << "the body never scrolled";
            if (bodyScrolls(shown.sheet)) ++pastScrolling;
            bringIntoView(add);
            QTest::mouseClick(add, Qt::LeftButton);
            const QString account = QStringLiteral("lineAccount%1").arg(lines);
            // The new row is made on the next turn and the sheet settles its height over the
            // turns after it: the line must stand in sight once it has.
            static_cast<void>(QTest::qWaitFor([&] {
                QWidget* focus = QApplication::focusWidget();
                return focus && focus->objectName() == account && isOnScreen(focus);
            }, 5000));
            letEventsRun();
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus);
            EXPECT_EQ(focus->objectName().toStdString(), account.toStdString());
            EXPECT_TRUE(isOnScreen(focus));
            EXPECT_TRUE(isOnScreen(shown.find<QWidget>(QStringLiteral("lineDebit%1").arg(lines).toLatin1().constData())));
            ++lines;
        }
        EXPECT_TRUE(bodyScrolls(shown.sheet));
        // Tab visits the lines where the sheet shows them: the contact, then the first line's
        // account; the last added line's remove button, then Add line (the form made after the
        // sheet and its new lines used to stand elsewhere in the window's order).
        for (const auto& [from, to] : {std::pair{QStringLiteral("contactPicker"), QStringLiteral("lineAccount0")},
                                       std::pair{QStringLiteral("removeLine%1").arg(lines - 1), QStringLiteral("addLine")}}) {
            SCOPED_TRACE(from.toStdString());
            auto* start = shown.sheet->findChild<QWidget*>(from);
            ASSERT_TRUE(start);
            start->setFocus(Qt::TabFocusReason);
            QTest::keyClick(start, Qt::Key_Tab);
            letEventsRun();
            ASSERT_TRUE(QApplication::focusWidget());
            EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), to.toStdString());
        }
        // Every line typed: the first credits sales with what the others debit to rent.
        for (int i = 0; i < lines; ++i) {
            const QByteArray name = QStringLiteral("lineAccount%1").arg(i).toLatin1();
            const bool first = i == 0;
            ASSERT_TRUE(chooseOptionLabelled(shown.find<AccountPicker>(name.constData()),
                                             (first ? fixture.shop.sales : fixture.shop.rent).displayName()));
            const QByteArray amount = QString::fromLatin1(first ? "lineCredit%1" : "lineDebit%1").arg(i).toLatin1();
            auto* field = shown.find<SymbolMoneyField>(amount.constData());
            ASSERT_TRUE(field);
            const QString typed = first ? QString::number(10 * (lines - 1)) : QStringLiteral("10");
            typeKeyByKey(field->editor(), typed);
            EXPECT_EQ(field->editor()->text(), typed);
            EXPECT_TRUE(field->editor()->hasFocus());
        }
        auto* post = shown.find<StyledButton>("post");
        ASSERT_TRUE(post);
        const auto* sheet = static_cast<EntryEditorSheet*>(shown.sheet);
        ASSERT_TRUE(post->isEnabled()) << sheet->model().problem.value_or(QString()).toStdString();
        QTest::mouseClick(post, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(editor.closed, 1);
        const JournalEntry& posted = editor.store->workspace().entries.back();
        EXPECT_EQ(posted.lines.size(), static_cast<std::size_t>(lines));
        EXPECT_EQ(debitOn(posted, fixture.shop.rent.id), Decimal::parse(std::to_string(10 * (lines - 1))).value());
    }
}

// A transfer typed key by key: the accounts picked from their lists show in the closed
// pickers, the amount and the fee keep the focus as they are typed, and Post records them.
TEST(EntryEditorSheetTest, ATransferTypedKeyByKeyPostsWhatWasShown) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        EditorInWindow editor(TransactionKind::transfer, size.size);
        const EntryStoreFixture& fixture = editor.fixture;
        SheetInWindow& shown = *editor.shown;
        auto* from = shown.find<ASelect>("fromPicker");
        auto* to = shown.find<ASelect>("toPicker");
        auto* amount = shown.find<AmountField>("amountField");
        auto* fee = shown.find<AmountField>("feeField");
        auto* feeAccount = shown.find<AccountPicker>("feeAccountPicker");
        ASSERT_TRUE(from && to && amount && fee && feeAccount);
        // The To list leaves out the From account while it holds one currency; an account of
        // several currencies stays, for a conversion between its own.
        const auto offers = [to](const Account& account) {
            return std::ranges::any_of(to->props().options, [&](const AnyOption& option) {
                return option.value == QVariant::fromValue(std::optional<Uuid>(account.id));
            });
        };
        ASSERT_TRUE(chooseOptionLabelled(from, fixture.shop.multi.displayName()));
        EXPECT_TRUE(offers(fixture.shop.multi));
        EXPECT_TRUE(offers(fixture.shop.checking));
        ASSERT_TRUE(chooseOptionLabelled(from, fixture.shop.checking.displayName()));
        EXPECT_FALSE(offers(fixture.shop.checking));
        EXPECT_TRUE(offers(fixture.shop.multi));
        ASSERT_TRUE(chooseOptionLabelled(to, fixture.shop.multi.displayName()));
        EXPECT_TRUE(from->shownText().contains(QStringLiteral("Checking"))) << from->shownText().toStdString();
        EXPECT_TRUE(to->shownText().contains(QStringLiteral("Multi"))) << to->shownText().toStdString();
        typeKeyByKey(amount->field()->editor(), QStringLiteral("2500"));
        EXPECT_EQ(amount->field()->editor()->text(), QStringLiteral("2,500"));
        EXPECT_TRUE(amount->field()->editor()->hasFocus());
        typeKeyByKey(fee->field()->editor(), QStringLiteral("2.5"));
        EXPECT_EQ(fee->field()->editor()->text(), QStringLiteral("2.5"));
        EXPECT_TRUE(fee->field()->editor()->hasFocus());
        ASSERT_TRUE(chooseOptionLabelled(feeAccount, fixture.shop.fees.displayName()));
        EXPECT_TRUE(feeAccount->shownText().contains(QStringLiteral("Bank Fees")));
        auto* post = shown.find<StyledButton>("post");
        const auto* sheet = static_cast<EntryEditorSheet*>(shown.sheet);
        ASSERT_TRUE(post->isEnabled()) << sheet->model().problem.value_or(QString()).toStdString();
        EXPECT_TRUE(isOnScreen(post));
        QTest::mouseClick(post, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(editor.closed, 1);
        const JournalEntry& posted = editor.store->workspace().entries.back();
        EXPECT_EQ(debitOn(posted, fixture.shop.multi.id), Decimal::parse("2500").value());
        EXPECT_EQ(debitOn(posted, fixture.shop.fees.id), Decimal::parse("2.5").value());
    }
}

TEST(VoidEntrySheetTest, VoidingClosesAndARefusalKeepsTheReason) {
    EntryStoreFixture fixture;
    const JournalEntry posted = fixture.shop.storeMoneyOut("100");
    auto store = fixture.memoryStore();
    int closed = 0;
    VoidEntrySheet sheet(*store, posted, [&] { ++closed; });
    sheet.show();
    settle();
    auto* reason = sheet.findChild<QWidget*>(QStringLiteral("voidReason"))->findChild<QLineEdit*>();
    ASSERT_NE(reason, nullptr);
    QTest::keyClicks(reason, "Twice");
    sheet.voidEntry();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(store->workspace().entries[0].voidNote, "Twice");
    sheet.voidEntry(); // not posted any more: refused, stays open
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(store->alert().has_value());
    EXPECT_EQ(store->alert()->title, QStringLiteral("Couldn’t void the entry"));
    EXPECT_EQ(sheet.reason(), "Twice");
}

TEST(VoidEntrySheetTest, AReasonTypedKeyByKeyIsWhatTheVoidButtonStores) {
    for (const test::WindowSize& size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        EntryStoreFixture fixture;
        const JournalEntry posted = fixture.shop.storeMoneyOut("100");
        auto store = fixture.memoryStore();
        int closed = 0;
        test::SheetInWindow shown(new VoidEntrySheet(*store, posted, [&] { ++closed; }), size.size);
        auto* reason = shown.find<TextField>("voidReason");
        StyledButton* confirm = shown.button("voidEntry");
        ASSERT_TRUE(reason && confirm);
        test::typeKeyByKey(reason->editor(), QStringLiteral("Charged twice"));
        EXPECT_EQ(reason->editor()->text(), QStringLiteral("Charged twice"));
        EXPECT_TRUE(reason->editor()->hasFocus());
        EXPECT_EQ(reason->editor()->cursorPosition(), 13);
        EXPECT_TRUE(test::isOnScreen(confirm));
        QTest::mouseClick(confirm, Qt::LeftButton);
        test::letEventsRun();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(store->workspace().entries[0].voidNote, "Charged twice");
    }
}

TEST(EntryPanelPartsTest, ThePartsShowTheEntryAndFollowTheBooks) {
    EntryStoreFixture fixture;
    const JournalEntry draft = fixture.shop.storeMoneyOut("100", "2026-03-01", EntryStatus::draft);
    const JournalEntry other = fixture.shop.storeMoneyOut("40", "2026-03-02", EntryStatus::draft);
    const JournalEntry third = fixture.shop.storeMoneyOut("7", "2026-03-03", EntryStatus::posted);
    auto store = fixture.fileStore();
    ViewContext context;
    const EntryPanelParts parts = entryPanelParts();
    QWidget panel;
    EntryPanelPart* noteMade = parts.stateNote(*store, context, draft.id, &panel);
    EntryPanelPart* attachmentsMade = parts.attachments(*store, context, draft.id, &panel);
    EntryPanelPart* historyMade = parts.history(*store, context, draft.id, &panel);
    EntryPanelPart* footerMade = parts.footer(*store, context, draft.id, &panel);
    QWidget* note = noteMade->widget();
    QWidget* attachments = attachmentsMade->widget();
    QWidget* history = historyMade->widget();
    QWidget* footer = footerMade->widget();
    panel.show();
    settle();
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(attachments->isVisible());
    EXPECT_FALSE(history->isVisible()); // no change set touched it yet
    auto* post = footer->findChild<QAbstractButton*>(QStringLiteral("footerPost"));
    ASSERT_NE(post, nullptr);
    post->click();
    settle();
    EXPECT_EQ(JournalIndex::firstWithID(store->workspace().entries, draft.id)->status, EntryStatus::posted);
    EXPECT_FALSE(note->isVisible()); // a posted entry that can change freely has no note
    EXPECT_TRUE(history->isVisible());
    EXPECT_NE(footer->findChild<QAbstractButton*>(QStringLiteral("footerVoid")), nullptr);

    // Moved to another draft, the parts show that draft as if made for it; moved back, the
    // posted entry again.
    for (EntryPanelPart* part : {noteMade, attachmentsMade, historyMade, footerMade}) part->showEntry(other.id);
    settle();
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(history->isVisible());
    // The buttons of the entry shown before go on the next turn of the event loop.
    const auto shows = [&](const char* name) {
        const auto buttons = footer->findChildren<QAbstractButton*>(QString::fromLatin1(name));
        return std::any_of(buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isVisible(); });
    };
    EXPECT_TRUE(shows("footerPost"));
    EXPECT_FALSE(shows("footerVoid"));
    for (EntryPanelPart* part : {noteMade, attachmentsMade, historyMade, footerMade}) part->showEntry(draft.id);
    settle();
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(history->isVisible());
    EXPECT_TRUE(shows("footerVoid"));
    EXPECT_FALSE(shows("footerPost"));

    // Moved to another posted entry, the footer keeps its buttons, and they act on the entry
    // shown now.
    footerMade->showEntry(third.id);
    settle();
    const auto buttons = footer->findChildren<QAbstractButton*>(QStringLiteral("footerEdit"));
    const auto edit = std::find_if(buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isVisible(); });
    ASSERT_NE(edit, buttons.end());
    (*edit)->click();
    ASSERT_TRUE(store->sheet());
    const auto* opened = std::get_if<sheets::Entry>(&*store->sheet());
    ASSERT_TRUE(opened && opened->entry);
    EXPECT_EQ(opened->entry->id, third.id);
}

// A draft entry opened for editing in the window: Escape with nothing typed closes it at once,
// also after Delete draft was asked and declined, as for a posted entry or a new one; once a
// key was typed into it, Escape asks before the typing is lost.
TEST(EntryWindowTest, EscapeOnAnUntouchedDraftClosesItAndAsksOnlyAfterTyping) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        AppStore& store = *w.store;
        QWidget* window = w.window.get();
        // The books' own draft, and a posted money-out entry copied as a draft.
        std::vector<JournalEntry> drafts;
        std::optional<JournalEntry> paid;
        for (const JournalEntry& entry : store.workspace().entries) {
            if (entry.status == EntryStatus::draft && drafts.empty()) drafts.push_back(entry);
            const std::optional<SimpleTransaction> simple = SimpleTransaction::fromEntry(entry, store.workspace());
            if (!paid && entry.status == EntryStatus::posted && simple && simple->kind == TransactionKind::moneyOut)
                paid = entry;
        }
        ASSERT_TRUE(paid);
        paid->id = Uuid::random();
        paid->number = "JE-9901";
        paid->status = EntryStatus::draft;
        store.update([&](Workspace& books) { books.entries.append(*paid); });
        drafts.push_back(*paid);
        for (const JournalEntry& stored : drafts) {
            SCOPED_TRACE(stored.number);
            const std::optional<JournalEntry> draft = stored;
            const auto open = [&] {
                store.setSheet(EditorSheet{sheets::Entry{draft}});
                letEventsRun();
                return QPointer<QWidget>(w.layer().sheet());
            };
            QPointer<QWidget> sheet = open();
            ASSERT_TRUE(sheet);
            pressKey(window, Qt::Key_Escape);
            EXPECT_FALSE(store.confirmation()) << "an untouched draft asked before closing";
            EXPECT_FALSE(store.sheet());

            sheet = open();
            ASSERT_TRUE(sheet);
            auto* footer = sheet->findChild<SheetFooter*>();
            ASSERT_NE(footer, nullptr);
            QWidget* remove = footer->button(QStringLiteral("deleteDraft"));
            ASSERT_TRUE(remove && remove->isVisible());
            click(remove);
            ASSERT_TRUE(store.confirmation());
            pressKey(window, Qt::Key_Escape); // declines the deletion
            EXPECT_FALSE(store.confirmation());
            ASSERT_EQ(w.layer().sheet(), sheet.data());
            pressKey(window, Qt::Key_Escape);
            EXPECT_FALSE(store.confirmation()) << "a draft asked before closing after Delete draft was declined";
            EXPECT_FALSE(store.sheet());
            EXPECT_TRUE(JournalIndex::firstWithID(store.workspace().entries, draft->id)) << "the draft went";

            sheet = open();
            ASSERT_TRUE(sheet);
            auto* memo = sheet->findChild<TextField*>(QStringLiteral("memoField"));
            ASSERT_NE(memo, nullptr);
            EXPECT_TRUE(typesAndKeeps(memo, memo->editor()->text() + QStringLiteral(" x")));
            pressKey(window, Qt::Key_Escape);
            ASSERT_TRUE(store.confirmation());
            EXPECT_EQ(store.confirmation()->title, QStringLiteral("Discard your changes?"));
            EXPECT_TRUE(sheet && store.sheet()) << "the typing went without an answer";
            store.setConfirmation(std::nullopt);
            store.setSheet(std::nullopt);
            letEventsRun();
        }
    }
}

} // namespace
} // namespace kelvo::test
