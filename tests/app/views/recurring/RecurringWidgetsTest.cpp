#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include "app/views/kit/pickers/Pickers.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/layout/PanelParts.h"
#include "app/store/EditorSheet.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/recurring/RecurringEditor.h"
#include "app/views/recurring/RecurringHandover.h"
#include "app/views/recurring/RecurringList.h"
#include "app/views/recurring/RecurringNotices.h"
#include "app/views/recurring/RecurringView.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/samples/SampleData.h"
#include "support/BidiMarks.h"
#include "support/DemoWindow.h"
#include "support/OnScreen.h"
#include "support/RecurringBooks.h"
#include "support/ScopedLanguage.h"
#include "support/SheetInput.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"
#include "tests/app/views/recurring/RecurringTestBooks.h"

namespace kelvo::recurring_widgets_test {
namespace {

using namespace recurring_test;
using namespace test;

void settle() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

class RecurringWidgets : public ::testing::Test {
protected:
    void SetUp() override { Theme::setSnapshot(true); }
    StoreFixture fixture;
};

TEST_F(RecurringWidgets, ThePanelStandsBesideTheListFrom960AndInItsPlaceBelow) {
    Books books;
    const RecurringItem rent = books.item("Rent", books.rent, books.bank);
    AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
    for (const auto& [width, alone] : std::vector<std::pair<int, bool>>{{959, true}, {960, false}}) {
        SCOPED_TRACE(width);
        ViewContext context;
        context.setContentWidth(width);
        RecurringView page(store, context, rent.id);
        page.resize(width, 800);
        page.show();
        settle();
        ASSERT_TRUE(page.panel());
        EXPECT_EQ(page.list()->isVisibleTo(&page), !alone);
        EXPECT_EQ(store.pageRoom()->wants, 960);
        auto* close = page.panel()->findChild<QWidget*>(QStringLiteral("recurringPanelClose"));
        ASSERT_TRUE(close && close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        settle();
        EXPECT_EQ(store.pageRoom()->wants, 560);
    }
}

TEST_F(RecurringWidgets, AKindHandedOverActsOnceAndTypingFiltersTheList) {
    Books books;
    books.item("Rent", books.rent, books.bank);
    books.item("Sales", books.bank, books.sales);
    AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
    RecurringHandover::handKindFilter(store, "entriesOut");
    ViewContext context;
    RecurringView page(store, context, std::nullopt);
    page.resize(1200, 800);
    page.show();
    settle();
    EXPECT_EQ(page.pageState().kind, RecurringKindFilter::entriesOut);
    EXPECT_TRUE(page.pageState().fromBills);
    EXPECT_FALSE(RecurringHandover::takeKindFilter(store));
    std::size_t rows = 0;
    for (const RecurringListItem& item : page.list()->props().items) rows += item.row ? 1 : 0;
    EXPECT_EQ(rows, 1U);
}

// The editor opened on a stored monthly "Rent" with "Office rent" typed as its name, for a
// test in which another writer then changes the books.
struct EditingRent {
    Books books;
    RecurringItem rent = books.item("Rent", books.rent, books.bank);
    AppStore& store;
    ViewContext context;
    bool closed = false;
    RecurringEditor editor;
    explicit EditingRent(StoreFixture& fixture)
        : store(fixture.over(books.b.books, day("2026-06-15"))),
          editor(store, context, rent, store.today(), [this] { closed = true; }) {
        editor.change([](RecurringEditorForm& form) { form.name = "Office rent"; });
    }
};

// In Arabic the editor of a stored item with a Latin name shows the name between the sentence's
// own quotes, «…», both in the sentence's right-to-left run: the closing quote once joined the
// name's left-to-right run and showed pointing the same way as the opening one.
TEST_F(RecurringWidgets, AnArabicEditorTitleKeepsALatinNameBetweenItsQuotes) {
    const ScopedLanguage inArabic(AppLanguage::ar);
    const QString name = QStringLiteral("Old coworking pass · Shoreditch");
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books books;
        const RecurringItem pass = books.item("Old coworking pass · Shoreditch", books.rent, books.bank);
        AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
        ViewContext context;
        TestWindow window(size);
        auto* editor = new RecurringEditor(store, context, pass, store.today(), [] {});
        OverlayLayer::of(&window)->openSheet(editor);
        letEventsRun();
        auto* block = editor->findChild<QWidget*>(QStringLiteral("sheetTitle"));
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(isOnScreen(block));
        auto* title = block->findChild<TextLabel*>();
        ASSERT_NE(title, nullptr);
        const QString shown = title->text();
        EXPECT_EQ(shown, QStringLiteral("تعديل «") + fsi + name + pdi + QStringLiteral("»"));
        EXPECT_EQ(rightToLeftLevel(shown, shown.indexOf(u'«')), 1);
        EXPECT_EQ(rightToLeftLevel(shown, shown.lastIndexOf(u'»')), 1);
        EXPECT_EQ(rightToLeftLevel(shown, shown.indexOf(u'O')), 2);
        OverlayLayer::of(&window)->closeSheet(editor);
    }
}

TEST_F(RecurringWidgets, AnItemChangedByAnAgentIsSavedOnlyWhenTheUserSaysSo) {
    EditingRent opened(fixture);
    auto& [books, rent, store, context, closed, editor] = opened;
    store.update([&](Workspace& b) {
        RecurringItem changed = rent;
        changed.amount = Money(dec("150"), CurrencyCode::usd());
        save(b, changed);
    });
    editor.save();
    ASSERT_TRUE(store.confirmation());
    EXPECT_EQ(store.confirmation()->title, QStringLiteral("“Rent” changed while you were editing it"));
    EXPECT_FALSE(closed);
    EXPECT_EQ(test::storedItem(store.workspace(), rent.id).name, "Rent");
    store.confirmation()->action();
    EXPECT_TRUE(closed);
    EXPECT_EQ(test::storedItem(store.workspace(), rent.id).name, "Office rent");
}

// "Save anyway" writes what the form edits onto the item as it is now: an agent paused it and
// made its runs through March meanwhile, and neither is taken back, so no run is made twice.
TEST_F(RecurringWidgets, SavingAnywayKeepsThePauseAndTheRunsAnotherWriterMade) {
    EditingRent opened(fixture);
    auto& [books, rent, store, context, closed, editor] = opened;
    store.update([&](Workspace& b) {
        RecurringItem changed = rent;
        changed.isPaused = true;
        changed.generatedThrough = day("2026-03-01");
        save(b, changed);
    });
    editor.save();
    ASSERT_TRUE(store.confirmation());
    store.confirmation()->action();
    EXPECT_TRUE(closed);
    const RecurringItem saved = test::storedItem(store.workspace(), rent.id);
    EXPECT_EQ(saved.name, "Office rent");
    EXPECT_TRUE(saved.isPaused);
    EXPECT_EQ(saved.generatedThrough, std::optional(day("2026-03-01")));
    EXPECT_EQ(saved.start, rent.start);
}

TEST_F(RecurringWidgets, TheEditorSavesOneItemAndKeepsWhatWasTypedWhileItCannot) {
    Books books;
    AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
    ViewContext context;
    bool closed = false;
    RecurringEditor editor(store, context, std::nullopt, store.today(), [&] { closed = true; });
    editor.change([](RecurringEditorForm& form) { form.name = "Rent"; });
    editor.save();
    EXPECT_FALSE(closed);
    EXPECT_EQ(editor.form().name, "Rent");
    editor.change([&](RecurringEditorForm& form) {
        form.amount = "500";
        form.debitID = books.rent.id;
        form.creditID = books.bank.id;
    });
    editor.save();
    EXPECT_TRUE(closed);
    ASSERT_EQ(store.workspace().recurring.size(), 1U);
    EXPECT_EQ(store.workspace().recurring[0].amount.amount, dec("500"));
}

// A repeating invoice built as the user builds it, in the default and the least window: its
// kind, customer and each line's account and tax chosen by clicking, three lines, name,
// descriptions and prices typed key by key. Each line's pickers show the choice (they used to
// keep "Account" and "No tax"), the fields keep what was typed and the focus, and Return saves
// what the sheet shows.
// A line's account list opens on what such a line most likely is: income on an invoice, costs
// on a bill; it opened on the bank and asset accounts.
TEST_F(RecurringWidgets, ALinesAccountListOpensOnIncomeForAnInvoiceAndCostsForABill) {
    const struct {
        const char* kind;
        AccountType first;
    } cases[] = {{"recurringKindInvoice", AccountType::income}, {"recurringKindBill", AccountType::expense}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Books books;
        AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
        ViewContext context;
        TestWindow window(windowSizes[0]);
        auto* editor = new RecurringEditor(store, context, std::nullopt, store.today(), [] {});
        OverlayLayer::of(&window)->openSheet(editor);
        letEventsRun();
        auto* kind = editor->findChild<KitButton*>(QString::fromLatin1(c.kind));
        ASSERT_NE(kind, nullptr);
        QTest::mouseClick(kind, Qt::LeftButton);
        letEventsRun();
        auto* account = editor->findChild<AccountPicker*>(QStringLiteral("recurringLineAccount"));
        ASSERT_NE(account, nullptr);
        ASSERT_FALSE(account->props().options.empty());
        const std::optional<Uuid> first = account->props().options.front().value.value<std::optional<Uuid>>();
        ASSERT_TRUE(first);
        const Account* shownFirst = nullptr;
        for (const Account& a : store.workspace().accounts)
            if (a.id == *first) shownFirst = &a;
        ASSERT_NE(shownFirst, nullptr);
        EXPECT_EQ(shownFirst->type, c.first) << shownFirst->displayName();
        OverlayLayer::of(&window)->closeSheet(editor);
    }
}

TEST_F(RecurringWidgets, AnInvoicesLinesShowWhatIsChosenAndTypedAndSaveIt) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books books;
        books.b.account("1100", "Accounts Receivable", AccountType::asset);
        const Account payable = books.b.account("2100", "Sales tax payable", AccountType::liability);
        const TaxCode tax = books.b.taxCode("0.1", payable.id);
        const Contact acme{Uuid::random(), "Acme", Contact::Kind::customer};
        books.b.books.contacts.append(acme);
        AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
        ViewContext context;
        TestWindow window(size);
        int closed = 0;
        auto* editor = new RecurringEditor(store, context, std::nullopt, store.today(), [&] { ++closed; });
        OverlayLayer::of(&window)->openSheet(editor);
        letEventsRun();
        auto* invoice = editor->findChild<KitButton*>(QStringLiteral("recurringKindInvoice"));
        ASSERT_NE(invoice, nullptr);
        QTest::mouseClick(invoice, Qt::LeftButton);
        letEventsRun();
        ASSERT_EQ(editor->form().makes, RecurringEditorForm::Makes::invoice);
        auto* name = editor->findChild<TextField*>(QStringLiteral("recurringName"));
        ASSERT_NE(name, nullptr);
        typeKeyByKey(name->editor(), QStringLiteral("Retainer"));
        EXPECT_EQ(name->editor()->text().toStdString(), "Retainer");
        EXPECT_TRUE(name->editor()->hasFocus());
        EXPECT_TRUE(chooseOptionLabelled(editor->findChild<ASelect*>(QStringLiteral("recurringContact")), "Acme"));
        EXPECT_EQ(editor->form().contactID, std::optional<Uuid>(acme.id));

        auto* add = editor->findChild<KitButton*>(QStringLiteral("recurringAddLine"));
        ASSERT_NE(add, nullptr);
        while (editor->form().lines.size() < 3) {
            bringIntoView(add);
            QTest::mouseClick(add, Qt::LeftButton);
            letEventsRun();
            // The line just added has the keys in its first field.
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus && focus->parentWidget());
            EXPECT_EQ(focus->parentWidget()->objectName().toStdString(), "recurringLineDescription");
            EXPECT_TRUE(isOnScreen(focus));
        }
        letEventsRun();
        const std::vector<QWidget*> cards = [&] {
            std::vector<QWidget*> found;
            for (QWidget* card : editor->findChildren<QWidget*>(QStringLiteral("recurringLine")))
                if (card->isVisible()) found.push_back(card);
            std::sort(found.begin(), found.end(), [&](QWidget* a, QWidget* b) {
                return a->mapTo(editor, QPoint()).y() < b->mapTo(editor, QPoint()).y();
            });
            return found;
        }();
        ASSERT_EQ(cards.size(), 3U);
        const char* prices[] = {"100", "250.5", "80"};
        const std::string sales = books.sales.displayName();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(i);
            auto* description = cards[i]->findChild<TextField*>(QStringLiteral("recurringLineDescription"));
            auto* price = cards[i]->findChild<TextField*>(QStringLiteral("recurringLinePrice"));
            auto* account = cards[i]->findChild<ASelect*>(QStringLiteral("recurringLineAccount"));
            auto* taxCode = cards[i]->findChild<ASelect*>(QStringLiteral("recurringLineTax"));
            ASSERT_TRUE(description && price && account && taxCode);
            // A screen reader names the fields by what they hold and the line they stand in.
            const std::string line = " · " + std::to_string(i + 1);
            EXPECT_EQ(price->editor()->accessibleName().toStdString(), "Price" + line);
            EXPECT_EQ(account->accessibleName().toStdString(), "Account" + line);
            const QString words = QStringLiteral("Month %1").arg(i + 1);
            typeKeyByKey(description->editor(), words);
            typeKeyByKey(price->editor(), QString::fromLatin1(prices[i]));
            EXPECT_EQ(description->editor()->text(), words);
            EXPECT_EQ(price->editor()->text().toStdString(), prices[i]);
            EXPECT_TRUE(price->editor()->hasFocus());
            EXPECT_TRUE(chooseOptionWhere(account, [&](const AnyOption& option) { return option.label == sales; }));
            EXPECT_EQ(account->shownText().toStdString(), sales);
            if (i != 1) {
                EXPECT_TRUE(chooseOptionLabelled(taxCode, "Tax"));
                EXPECT_EQ(taxCode->shownText().toStdString(), "Tax");
            } else {
                EXPECT_EQ(taxCode->shownText().toStdString(), "No tax");
            }
        }
        // The first line still shows its choices after the others were made.
        EXPECT_EQ(cards[0]->findChild<ASelect*>(QStringLiteral("recurringLineTax"))->shownText().toStdString(), "Tax");

        // Return typed in a field leaves the form as it is; Ctrl+Return saves it, as in every
        // entry sheet.
        QTest::keyClick(name->editor(), Qt::Key_Return);
        letEventsRun();
        EXPECT_EQ(closed, 0);
        EXPECT_TRUE(store.workspace().recurring.empty());
        EXPECT_EQ(name->editor()->text().toStdString(), "Retainer");
        QTest::keyClick(name->editor(), Qt::Key_Return, Qt::ControlModifier);
        letEventsRun();
        EXPECT_EQ(closed, 1);
        ASSERT_EQ(store.workspace().recurring.size(), 1U);
        const RecurringItem& saved = store.workspace().recurring[0];
        EXPECT_EQ(saved.name, "Retainer");
        ASSERT_TRUE(saved.invoice);
        EXPECT_EQ(saved.invoice->contactID, std::optional<Uuid>(acme.id));
        ASSERT_EQ(saved.invoice->lines.size(), 3U);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const DocumentLine& line = saved.invoice->lines[i];
            EXPECT_EQ(line.description, "Month " + std::to_string(i + 1));
            EXPECT_EQ(line.unitPrice, dec(prices[i]));
            EXPECT_EQ(line.accountID, std::optional<Uuid>(books.sales.id));
            EXPECT_EQ(line.taxCodeID, i == 1 ? std::nullopt : std::optional<Uuid>(tax.id));
        }
    }
}

// "Add discount" gives every line of an invoice its discount field, as the one-off editors do:
// typed key by key it stays in its field, a discount that does not read shows in red and keeps
// the totals off, and the saved item's line carries the discount. A line saved with a discount
// shows it when the editor opens again, without the button.
TEST_F(RecurringWidgets, AnInvoicesLinesTakeADiscountAddedByItsButton) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books books;
        books.b.account("1100", "Accounts Receivable", AccountType::asset);
        const Contact acme{Uuid::random(), "Acme", Contact::Kind::customer};
        books.b.books.contacts.append(acme);
        AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
        ViewContext context;
        TestWindow window(size);
        int closed = 0;
        auto* editor = new RecurringEditor(store, context, std::nullopt, store.today(), [&] { ++closed; });
        OverlayLayer::of(&window)->openSheet(editor);
        letEventsRun();
        QTest::mouseClick(editor->findChild<KitButton*>(QStringLiteral("recurringKindInvoice")), Qt::LeftButton);
        letEventsRun();
        typeKeyByKey(editor->findChild<TextField*>(QStringLiteral("recurringName"))->editor(), QStringLiteral("Retainer"));
        EXPECT_TRUE(chooseOptionLabelled(editor->findChild<ASelect*>(QStringLiteral("recurringContact")), "Acme"));
        auto* discount = editor->findChild<TextField*>(QStringLiteral("recurringLineDiscount"));
        auto* addDiscount = editor->findChild<KitButton*>(QStringLiteral("recurringAddDiscount"));
        ASSERT_TRUE(discount && addDiscount);
        EXPECT_FALSE(discount->isVisible());
        bringIntoView(addDiscount);
        ASSERT_TRUE(isOnScreen(addDiscount));
        QTest::mouseClick(addDiscount, Qt::LeftButton);
        letEventsRun();
        EXPECT_FALSE(addDiscount->isVisible());
        ASSERT_TRUE(discount->isVisible());
        EXPECT_EQ(discount->editor()->accessibleName().toStdString(), "Discount · 1");

        auto* price = editor->findChild<TextField*>(QStringLiteral("recurringLinePrice"));
        typeKeyByKey(price->editor(), QStringLiteral("1000"));
        EXPECT_TRUE(chooseOptionWhere(editor->findChild<ASelect*>(QStringLiteral("recurringLineAccount")),
                                      [&](const AnyOption& option) { return option.label == books.sales.displayName(); }));
        // The keys go on from the price to the discount.
        price->editor()->setFocus();
        QTest::keyClick(price->editor(), Qt::Key_Tab);
        letEventsRun();
        EXPECT_EQ(QApplication::focusWidget(), discount->editor());
        typeKeyByKey(discount->editor(), QStringLiteral("1x"));
        EXPECT_EQ(discount->editor()->text().toStdString(), "1x");
        EXPECT_TRUE(discount->editor()->hasFocus());
        EXPECT_EQ(discount->editor()->palette().color(QPalette::Text), Theme::color(ColorRole::negative));
        // The footer says what is wrong: the discount and how to type one, not a line missing its
        // account or price.
        auto* status = editor->findChild<TextLabel*>(QStringLiteral("sheetStatus"));
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->text().toStdString(), "Type 10% or 1,234.56");
        EXPECT_TRUE(isOnScreen(status));
        auto* totals = editor->findChild<QWidget*>(QStringLiteral("recurringTotals"));
        ASSERT_NE(totals, nullptr);
        EXPECT_FALSE(totals->isVisible());
        QTest::keyClick(discount->editor(), Qt::Key_Backspace);
        letEventsRun();
        for (const QChar c : QStringLiteral("0%")) {
            QTest::keyClicks(discount->editor(), QString(c));
            letEventsRun();
        }
        EXPECT_EQ(discount->editor()->text().toStdString(), "10%");
        EXPECT_NE(discount->editor()->palette().color(QPalette::Text), Theme::color(ColorRole::negative));
        EXPECT_TRUE(totals->isVisible());
        EXPECT_FALSE(status->text().contains(QStringLiteral("discount"))) << status->text().toStdString();
        // The subtotal is the line after its discount, which is said under it, not taken off again.
        QStringList shownTotals;
        for (const TextLabel* label : totals->findChildren<TextLabel*>())
            if (label->isVisible()) shownTotals << label->text();
        EXPECT_TRUE(shownTotals.contains(QStringLiteral("After $100.00 of discounts"))) << shownTotals.join(" | ").toStdString();
        EXPECT_TRUE(shownTotals.contains(QStringLiteral("$900.00"))) << shownTotals.join(" | ").toStdString();
        EXPECT_FALSE(shownTotals.contains(QStringLiteral("1,000.00"))) << shownTotals.join(" | ").toStdString();

        QTest::keyClick(discount->editor(), Qt::Key_Return, Qt::ControlModifier);
        letEventsRun();
        EXPECT_EQ(closed, 1);
        ASSERT_EQ(store.workspace().recurring.size(), 1U);
        const RecurringItem saved = store.workspace().recurring[0];
        ASSERT_TRUE(saved.invoice);
        ASSERT_EQ(saved.invoice->lines.size(), 1U);
        EXPECT_EQ(saved.invoice->lines[0].discount, (std::optional<LineDiscount>{{LineDiscountKind::percent, dec("10")}}));

        auto* again = new RecurringEditor(store, context, saved, store.today(), [] {});
        OverlayLayer::of(&window)->openSheet(again);
        letEventsRun();
        auto* shown = again->findChild<TextField*>(QStringLiteral("recurringLineDiscount"));
        ASSERT_TRUE(shown && shown->isVisible());
        EXPECT_EQ(shown->editor()->text().toStdString(), "10%");
        EXPECT_FALSE(again->findChild<KitButton*>(QStringLiteral("recurringAddDiscount"))->isVisible());
        OverlayLayer::of(&window)->closeSheet(again);
    }
}

// A customer in another currency brings the rate row in under the currency: the whole sheet
// lays out anew around it, in both windows, so no control of the editor is drawn squashed below
// the height it needs (the rate field's lower half once lay under its hint, and scrolling did not
// free it), and the rate field is 160 wide, whole on screen once scrolled to.
TEST_F(RecurringWidgets, AForeignCustomersRateRowTakesItsWholeRoom) {
    for (const WindowSize& size : windowSizes) {
        for (const char* customer : {"Juniper Foods", "Halcyon Labs"}) {
            SCOPED_TRACE(std::string(size.name) + " · " + customer);
            AppStore& store = fixture.over(SampleData::demo(), SampleData::demoToday());
            ViewContext context;
            TestWindow window(size);
            auto* editor = new RecurringEditor(store, context, std::nullopt, store.today(), [] {});
            OverlayLayer::of(&window)->openSheet(editor);
            letEventsRun();
            QTest::mouseClick(editor->findChild<KitButton*>(QStringLiteral("recurringKindInvoice")), Qt::LeftButton);
            letEventsRun();
            ASSERT_TRUE(chooseOptionLabelled(editor->findChild<ASelect*>(QStringLiteral("recurringContact")), customer));
            letEventsRun();
            ASSERT_NE(editor->form().currency, store.workspace().reporting);
            auto* rate = editor->findChild<TextField*>(QStringLiteral("recurringDocumentRate"));
            ASSERT_NE(rate, nullptr);
            ASSERT_TRUE(rate->isVisible());
            bringIntoView(rate);
            letEventsRun();
            EXPECT_TRUE(isOnScreen(rate));
            EXPECT_EQ(rate->width(), 160);
            for (const QWidget* shown : editor->findChildren<QWidget*>()) {
                if (!shown->isVisible() || shown->minimumSizeHint().height() <= 0) continue;
                EXPECT_GE(shown->height(), std::max(shown->minimumSizeHint().height(), shown->minimumHeight()))
                    << onScreen::describe(shown);
            }
            OverlayLayer::of(&window)->closeSheet(editor);
        }
    }
}

// The rate field of a foreign entry, shown by itself while no rate reads (a bill in pounds the
// books hold no rate of, turned into an entry), stays with the focus while a rate is typed key
// by key: it used to go at the first key that made the rate read.
TEST_F(RecurringWidgets, AnEntrysRateTypedKeyByKeyStaysInItsField) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books books;
        AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
        ViewContext context;
        TestWindow window(size);
        auto* editor = new RecurringEditor(store, context, std::nullopt, store.today(), [] {});
        OverlayLayer::of(&window)->openSheet(editor);
        letEventsRun();
        QTest::mouseClick(editor->findChild<KitButton*>(QStringLiteral("recurringKindBill")), Qt::LeftButton);
        letEventsRun();
        EXPECT_TRUE(chooseOptionWhere(editor->findChild<ASelect*>(QStringLiteral("recurringDocumentCurrency")),
                         [](const AnyOption& option) { return option.value.value<CurrencyCode>() == CurrencyCode("GBP"); }));
        ASSERT_EQ(editor->form().currency, CurrencyCode("GBP"));
        QTest::mouseClick(editor->findChild<KitButton*>(QStringLiteral("recurringKindEntry")), Qt::LeftButton);
        letEventsRun();
        auto* rate = editor->findChild<TextField*>(QStringLiteral("recurringRate"));
        ASSERT_NE(rate, nullptr);
        ASSERT_TRUE(rate->isVisible()) << "no rate reads: the field shows by itself (" << editor->form().rate << ")";
        EXPECT_TRUE(typesAndKeeps(rate, QStringLiteral("0.79")));
        EXPECT_EQ(editor->form().rate, "0.79");
        OverlayLayer::of(&window)->closeSheet(editor);
    }
}

// A foreign entry's rate line under its amount shows whole: the converted amount and the rate
// it was converted at, neither cut at its foot; its "Change" opens the rate's field to type in.
TEST_F(RecurringWidgets, AForeignEntrysRateLineShowsWholeAndChangeOpensItsFieldForTyping) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books books;
        RecurringItem payroll = books.item("Payroll · Jakarta team", books.rent, books.wise, "64000000");
        payroll.amount = Money(dec("64000000"), CurrencyCode("IDR"));
        payroll.rate = dec("16350");
        save(books.b.books, payroll);
        AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
        ViewContext context;
        TestWindow window(size);
        auto* editor = new RecurringEditor(store, context, payroll, store.today(), [] {});
        OverlayLayer::of(&window)->openSheet(editor);
        letEventsRun();
        auto* rate = editor->findChild<QWidget*>(QStringLiteral("recurringRateLine"));
        ASSERT_NE(rate, nullptr);
        ASSERT_TRUE(rate->isVisible());
        int shown = 0;
        for (TextLabel* line : rate->findChildren<TextLabel*>()) {
            if (!line->isVisibleTo(rate) || line->text().isEmpty()) continue;
            ++shown;
            SCOPED_TRACE(line->text().toStdString());
            EXPECT_GE(line->height(), line->heightForWidth(line->width()));
            // Nothing around it clips it: its whole height is inside the rate line.
            const QRect inLine(line->mapTo(rate, QPoint(0, 0)), line->size());
            EXPECT_TRUE(rate->rect().contains(inLine)) << inLine.bottom() << " > " << rate->rect().bottom();
        }
        EXPECT_EQ(shown, 2) << "the converted amount and its rate";
        // "Change" opens the rate's field with the focus in it, so the rate is typed at once.
        auto* change = editor->findChild<KitButton*>(QStringLiteral("recurringRateChange"));
        ASSERT_NE(change, nullptr);
        QTest::mouseClick(change, Qt::LeftButton);
        letEventsRun();
        auto* field = editor->findChild<TextField*>(QStringLiteral("recurringRate"));
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->isVisible());
        EXPECT_TRUE(field->editor()->hasFocus());
        for (const QChar c : QStringLiteral("16400")) {
            QTest::keyClicks(field->editor(), QString(c));
            letEventsRun();
        }
        EXPECT_EQ(field->editor()->text(), QStringLiteral("16400"));
        EXPECT_EQ(editor->form().rate, "16400");
        // The amount above keeps its grouping through the refreshes the rate made.
        auto* amount = editor->findChild<MoneyField*>(QStringLiteral("recurringAmount"));
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->editor()->text(), QStringLiteral("64,000,000"));
        OverlayLayer::of(&window)->closeSheet(editor);
    }
}

// A stored item opened again has nothing to save until something is typed.
TEST_F(RecurringWidgets, AStoredItemIsSavedAgainOnlyOnceSomethingChanged) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books books;
        const RecurringItem rent = books.item("Rent", books.rent, books.bank);
        AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
        ViewContext context;
        TestWindow window(size);
        int closed = 0;
        auto* editor = new RecurringEditor(store, context, rent, store.today(), [&] { ++closed; });
        OverlayLayer::of(&window)->openSheet(editor);
        letEventsRun();
        auto* save = editor->findChild<StyledButton*>(QStringLiteral("sheetConfirm"));
        ASSERT_NE(save, nullptr);
        EXPECT_FALSE(save->isEnabled());
        auto* name = editor->findChild<TextField*>(QStringLiteral("recurringName"));
        ASSERT_NE(name, nullptr);
        typeKeyByKey(name->editor(), QStringLiteral("Office rent"));
        EXPECT_TRUE(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(test::storedItem(store.workspace(), rent.id).name, "Office rent");
    }
}

// The schedule's counts, how often and how many times, typed key by key and pasted in both window
// sizes: a writing that holds no whole number stays as it was typed, never the digits picked out
// of it ("1e3" is no 13, "-5" no 5, "1.5" no 15), marked, told in the footer, and Save stays off
// and books nothing; digits of another script read as the same count, and the word after the
// times stands whole beside them.
TEST_F(RecurringWidgets, ACountThatIsNoWholeNumberStaysAsTypedAndSavesNothing) {
    const char* refused[] = {"1e3", "-5", "1.5", "12a4", "1,234.56", "$3"};
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books books;
        const RecurringItem lease = books.lease();
        AppStore& store = fixture.over(books.b.books, day("2026-12-31"));
        ViewContext context;
        context.setContentWidth(size.size.width());
        TestWindow window(size);
        int closed = 0;
        auto* editor =
            new RecurringEditor(store, context, test::storedItem(store.workspace(), lease.id), store.today(), [&] { ++closed; });
        OverlayLayer::of(&window)->openSheet(editor);
        letEventsRun();
        auto* every = editor->findChild<TextField*>(QStringLiteral("recurringEvery"));
        auto* times = editor->findChild<TextField*>(QStringLiteral("recurringTimes"));
        auto* save = editor->findChild<StyledButton*>(QStringLiteral("sheetConfirm"));
        auto* status = editor->findChild<TextLabel*>(QStringLiteral("sheetStatus"));
        ASSERT_TRUE(every && times && save && status);
        ASSERT_TRUE(times->isVisible());
        for (const TextLabel* word : times->findChildren<TextLabel*>())
            EXPECT_EQ(word->shownText(), QStringLiteral("times")) << "the word after the times is cut";
        const std::string before = store.workspace().encoded();
        for (TextField* field : {every, times}) {
            const QString held = field->editor()->text();
            for (const char* writing : refused) {
                for (const bool pasted : {false, true}) {
                    SCOPED_TRACE(field->objectName().toStdString() + " \"" + writing + (pasted ? "\" pasted" : "\" typed"));
                    const QString text = QString::fromUtf8(writing);
                    if (pasted) {
                        typeKeyByKey(field->editor(), QString());
                        QApplication::clipboard()->setText(text);
                        QTest::keyClick(field->editor(), Qt::Key_V, Qt::ControlModifier);
                        letEventsRun();
                    } else {
                        typeKeyByKey(field->editor(), text);
                    }
                    EXPECT_EQ(field->editor()->text(), text);
                    EXPECT_TRUE(field->editor()->hasFocus());
                    EXPECT_TRUE(field->refuses());
                    EXPECT_EQ(field->refusal(), QStringLiteral("Type a whole number"));
                    EXPECT_EQ(status->text(), QStringLiteral("Type a whole number"));
                    EXPECT_TRUE(isOnScreen(status));
                    EXPECT_FALSE(save->isEnabled());
                    QTest::keyClick(field->editor(), Qt::Key_Return, Qt::ControlModifier);
                    letEventsRun();
                    EXPECT_EQ(closed, 0);
                    EXPECT_TRUE(store.workspace().encoded() == before) << "something was booked";
                }
            }
            typeKeyByKey(field->editor(), held);
        }
        // Arabic-Indic digits: every 3 months, 7 times in all.
        for (const auto& [field, digit] : {std::pair{every, u'\u0663'}, std::pair{times, u'\u0667'}}) {
            typeKeyByKey(field->editor(), QString());
            typeText(&window, QString(QChar(digit)));
            letEventsRun();
        }
        EXPECT_FALSE(every->refuses());
        EXPECT_FALSE(times->refuses());
        ASSERT_TRUE(save->isEnabled()) << status->text().toStdString();
        QTest::keyClick(times->editor(), Qt::Key_Return, Qt::ControlModifier);
        letEventsRun();
        ASSERT_EQ(closed, 1);
        const RecurringItem saved = test::storedItem(store.workspace(), lease.id);
        EXPECT_EQ(saved.every(), 3);
        EXPECT_EQ(saved.times, std::optional<std::int64_t>(7));
    }
}

// An item of five times that made two runs, its interval changed in the editor as the user
// types it, in both window sizes: the editor shows the five times and numbers its coming runs
// among them ("3rd of 5"), and once saved the panel does too, and says it started with its first
// run; it once read "1st of 3" beside "Made 2".
TEST_F(RecurringWidgets, AnIntervalTypedInTheEditorKeepsTheRunsCountedAmongTheTimes) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        Books books;
        const RecurringItem lease = books.lease();
        AppStore& store = fixture.over(books.b.books, day("2026-12-31"));
        ASSERT_TRUE(makeRuns(store, lease.id, 2));
        ViewContext context;
        context.setContentWidth(size.size.width());
        TestWindow window(size);
        int closed = 0;
        auto* editor =
            new RecurringEditor(store, context, test::storedItem(store.workspace(), lease.id), store.today(), [&] { ++closed; });
        OverlayLayer::of(&window)->openSheet(editor);
        letEventsRun();
        const auto notes = [](QWidget* box) {
            QStringList shown;
            for (const QLabel* label : box->findChildren<QLabel*>())
                if (label->isVisibleTo(box) && label->text().contains(QStringLiteral(" of 5"))) shown << label->text();
            return shown;
        };
        auto* timesField = editor->findChild<TextField*>(QStringLiteral("recurringTimes"));
        QLineEdit* times = timesField ? timesField->editor() : nullptr;
        auto* every = editor->findChild<TextField*>(QStringLiteral("recurringEvery"));
        auto* runs = editor->findChild<QWidget*>(QStringLiteral("recurringNextRuns"));
        ASSERT_TRUE(times && every && runs);
        EXPECT_EQ(times->text(), QStringLiteral("5"));
        every->editor()->selectAll();
        typeKeyByKey(every->editor(), QStringLiteral("2"));
        EXPECT_EQ(every->editor()->text(), QStringLiteral("2"));
        EXPECT_TRUE(every->editor()->hasFocus());
        EXPECT_EQ(times->text(), QStringLiteral("5"));
        EXPECT_TRUE(notes(runs).contains(QStringLiteral("3rd of 5"))) << notes(runs).join(',').toStdString();
        auto* saveButton = editor->findChild<StyledButton*>(QStringLiteral("sheetConfirm"));
        ASSERT_TRUE(saveButton && saveButton->isEnabled());
        EXPECT_TRUE(isOnScreen(saveButton));
        QTest::mouseClick(saveButton, Qt::LeftButton);
        letEventsRun();
        ASSERT_EQ(closed, 1);
        EXPECT_EQ(test::storedItem(store.workspace(), lease.id).every(), 2);

        RecurringView page(store, context, lease.id);
        window.setCentralWidget(&page);
        letEventsRun();
        ASSERT_TRUE(page.panel());
        const QStringList shown = notes(page.panel());
        EXPECT_TRUE(shown.contains(QStringLiteral("3rd of 5"))) << shown.join(',').toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("1st of 3")));
        bool started = false;
        for (const PanelFact* fact : page.panel()->findChildren<PanelFact*>())
            if (fact->labelLines().join(' ') == QStringLiteral("Started"))
                started = fact->valueLines().join(' ') == QStringLiteral("Nov 2, 2026");
        EXPECT_TRUE(started);
        window.takeCentralWidget();
    }
}

// An item another writer removed while the editor was open is not saved back: the save is
// Books closed through March 2025 with runs unmade since July 2024: the panel draws the first
// open run with Skip beside it, and Space on Skip passes over that run, the next one taking its
// place under the keys; never a run of the closed period that nothing draws.
TEST_F(RecurringWidgets, SpaceOnSkipPassesOverTheRunDrawnBesideIt) {
    Books books;
    books.b.books.closedThrough = day("2025-03-31");
    const RecurringItem rent =
        books.item("Rent", books.rent, books.bank, "100", frequency::Monthly{1}, "2024-06-01", "2024-07-01");
    AppStore& store = fixture.over(books.b.books, day("2025-05-20"));
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        store.update([&](Workspace& b) { save(b, rent); });
        TestWindow window(size);
        ViewContext context;
        RecurringView page(store, context, rent.id);
        window.setCentralWidget(&page);
        letEventsRun();
        ASSERT_TRUE(page.panel());
        // The texts of the due row Skip stands in.
        const auto besideSkip = [&] {
            QStringList shown;
            auto* skip = page.panel()->findChild<KitButton*>(QStringLiteral("recurringPanelSkip"));
            if (!skip) return shown;
            for (const QLabel* text : skip->parentWidget()->findChildren<QLabel*>()) shown << text->text();
            return shown;
        };
        EXPECT_TRUE(besideSkip().contains(QStringLiteral("Tue, Apr 1, 2025"))) << besideSkip().join(',').toStdString();
        auto* skip = page.panel()->findChild<KitButton*>(QStringLiteral("recurringPanelSkip"));
        ASSERT_TRUE(skip);
        EXPECT_TRUE(isOnScreen(skip));
        EXPECT_FALSE(skip->accessibleName().isEmpty());
        skip->setFocus(Qt::TabFocusReason);
        letEventsRun();
        pressKey(&window, Qt::Key_Space);
        EXPECT_EQ(test::storedItem(store.workspace(), rent.id).generatedThrough, std::optional(day("2025-04-01")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return besideSkip().contains(QStringLiteral("Thu, May 1, 2025")); }, 2000))
            << besideSkip().join(',').toStdString();
        EXPECT_FALSE(besideSkip().contains(QStringLiteral("Tue, Apr 1, 2025")));
        window.takeCentralWidget();
    }
}

// refused with a sentence and what was typed stays.
TEST_F(RecurringWidgets, AnItemRemovedMeanwhileIsNotSavedBack) {
    EditingRent opened(fixture);
    auto& [books, rent, store, context, closed, editor] = opened;
    store.update([&](Workspace& b) { b.recurring.erase(0); });
    ASSERT_TRUE(store.workspace().recurring.empty());
    editor.save();
    EXPECT_FALSE(store.confirmation());
    ASSERT_TRUE(store.alert());
    EXPECT_EQ(store.alert()->message, QStringLiteral("“Rent” was removed while you were editing it"));
    EXPECT_FALSE(closed);
    EXPECT_TRUE(store.workspace().recurring.empty());
    EXPECT_EQ(editor.form().name, "Office rent");
}

// The header at the window's least width beside the sidebar (810 wide) and at its default
// (1200): every tab and button of the strip at least as wide as its text, none cut.
TEST_F(RecurringWidgets, TheHeadersTabsAndButtonsKeepTheirWholeTextWithItemsDue) {
    Books books;
    books.item("Rent", books.rent, books.bank, "100", frequency::Monthly{1}, "2026-01-01", "2026-05-01");
    books.item("Software", books.software, books.card, "100", frequency::Monthly{1}, "2026-01-01", "2026-05-01");
    AppStore& store = fixture.over(books.b.books, day("2026-06-15"));
    for (const int width : {810, 1200}) {
        SCOPED_TRACE(width);
        ViewContext context;
        context.setContentWidth(width);
        // In the window the page is given its width, whatever it would ask for.
        QWidget window;
        window.resize(width, 500);
        auto& page = *new RecurringView(store, context, std::nullopt, &window);
        // The window's attention bell with a count, as it stands in the corner.
        auto* bell = new QWidget;
        bell->setFixedSize(36, 28);
        page.header()->setAttentionBell(bell);
        page.setGeometry(0, 0, width, 500);
        window.show();
        settle();
        std::vector<QAbstractButton*> texts;
        for (const char* name : {"recurringTabs", "recurringTabsPlain"}) {
            auto* tabs = page.findChild<Tabs*>(QString::fromLatin1(name));
            ASSERT_TRUE(tabs);
            if (!tabs->isVisibleTo(&page)) continue;
            for (const char* tab : {"Active", "Paused", "Ended", "All"}) texts.push_back(tabs->tab(QString::fromLatin1(tab)));
        }
        ASSERT_EQ(texts.size(), 4u);
        for (QAbstractButton* button : page.header()->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&page) || button->text().isEmpty()) continue;
            if (std::find(texts.begin(), texts.end(), button) == texts.end()) texts.push_back(button);
        }
        for (QAbstractButton* button : texts) {
            SCOPED_TRACE(button->text().toStdString());
            EXPECT_GE(button->width(), button->sizeHint().width());
        }
        EXPECT_LE(bell->mapTo(&page, QPoint(bell->width(), 0)).x(), width);
    }
}

// Where `widget` stands in the form it scrolls in, wherever the form is scrolled to.
QPoint placeInForm(const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (const auto* area = qobject_cast<const QScrollArea*>(up); area && area->widget())
            return widget->mapTo(area->widget(), QPoint());
    return widget->mapTo(widget->window(), QPoint());
}

// Whether `root` shows a label reading `text`.
bool showsLabel(const QWidget* root, const QString& text) {
    for (const QLabel* label : root->findChildren<QLabel*>())
        if (label->isVisible() && label->text() == text) return true;
    return false;
}

// A new recurring entry filled in by keys keeps its fields where they are: the debit account
// picked moves "Needed to save" from under it to under "Paid from", and the start moved off
// tomorrow takes "Starts tomorrow…" away, and neither moves a field below.
TEST(RecurringKeysTest, NoFieldMovesAsTheMarkAndTheHintComeAndGo) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        DemoWindow w(size.size);
        w.store->setSheet(sheets::Recurring{});
        letEventsRun();
        QWidget* sheet = w.layer().sheet();
        ASSERT_TRUE(sheet);
        auto* credit = sheet->findChild<QWidget*>(QStringLiteral("recurringCredit"));
        auto* ends = sheet->findChild<QWidget*>(QStringLiteral("recurringEnds"));
        ASSERT_TRUE(credit && ends);
        const QPoint creditAt = placeInForm(credit);

        auto* debit = qobject_cast<ASelect*>(tabTo(w, QStringLiteral("recurringDebit"), 30));
        ASSERT_TRUE(debit) << "Tab did not reach the debit account";
        ASSERT_TRUE(showsLabel(sheet, QStringLiteral("Needed to save")));
        pressKey(w.window.get(), Qt::Key_Space);
        pressKey(w.window.get(), Qt::Key_Down);
        pressKey(w.window.get(), Qt::Key_Return);
        letEventsRun();
        ASSERT_TRUE(debit->props().selection.isValid() && !debit->props().selection.toString().isEmpty())
            << "no debit account was picked";
        EXPECT_EQ(placeInForm(credit), creditAt) << "\"Paid from\" moved as the mark went from the debit";

        auto* start = qobject_cast<ADateField*>(tabTo(w, QStringLiteral("recurringStart"), 30));
        ASSERT_TRUE(start) << "Tab did not reach the start";
        const QString tomorrow = QStringLiteral("Starts tomorrow, so nothing is due at once.");
        ASSERT_TRUE(showsLabel(sheet, tomorrow)) << "a new item does not start tomorrow";
        const QPoint endsBefore = placeInForm(ends);
        pressKey(w.window.get(), Qt::Key_Space);
        pressKey(w.window.get(), Qt::Key_Right);
        pressKey(w.window.get(), Qt::Key_Return);
        letEventsRun();
        EXPECT_FALSE(showsLabel(sheet, tomorrow)) << "the start did not move off tomorrow";
        EXPECT_EQ(placeInForm(ends), endsBefore) << "the fields below the start moved as its hint went";
        w.escape();
    }
}

// The result banner links the drafts and at most two of the documents made, a draft without a
// number by the word "Draft", which still opens that document; posted entries alone get no link.
TEST_F(RecurringWidgets, TheResultNoticeLinksTheDraftsAndTheFirstTwoDocuments) {
    const auto links = [](const RecurringResultNotice& notice) {
        std::vector<QString> names;
        for (const char* name : {"recurringResultDrafts", "recurringResultDocument"})
            for (KitButton* link : notice.findChildren<KitButton*>(QString::fromLatin1(name)))
                names.push_back(link->accessibleName());
        return names;
    };
    RecurringRunNotice made;
    made.draftEntries = {Uuid::random()};
    made.postedEntries = {Uuid::random()};
    const Uuid draftBill = Uuid::random();
    made.documents = {{draftBill, "", DocumentKind::bill, false},
                      {Uuid::random(), "INV-0042", DocumentKind::invoice, true},
                      {Uuid::random(), "INV-0043", DocumentKind::invoice, true}};
    QWidget window;
    window.resize(900, 80);
    auto* notice = new RecurringResultNotice(&window);
    notice->setGeometry(0, 0, 900, 80);
    std::optional<std::pair<Uuid, DocumentKind>> opened;
    notice->openDocument = [&opened](const Uuid& id, DocumentKind kind) { opened = std::make_pair(id, kind); };
    notice->setNotice(made);
    window.show();
    settle();
    EXPECT_EQ(links(*notice), (std::vector<QString>{"Drafts in Transactions", "Draft", "INV-0042"}));
    QTest::mouseClick(notice->findChildren<KitButton*>(QStringLiteral("recurringResultDocument")).front(), Qt::LeftButton);
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->first, draftBill);
    EXPECT_EQ(opened->second, DocumentKind::bill);

    RecurringRunNotice posted;
    posted.postedEntries = {Uuid::random(), Uuid::random()};
    notice->setNotice(posted);
    settle();
    EXPECT_TRUE(links(*notice).empty());
    EXPECT_TRUE(notice->findChild<QAbstractButton*>(QStringLiteral("recurringResultClose")));
}

} // namespace
} // namespace kelvo::recurring_widgets_test
