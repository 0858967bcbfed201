/*
 * Drives the taxes page, its side panels and its payment and filing sheets over books held in
 * memory, and checks the printed return both as lines of text and as a PDF read back. The widget
 * tests make books with one sale, hand them to a store through the fixture, act by direct call,
 * click or key, and read the outcome from the store as well as from the widgets. Changes reach
 * shown widgets through the event loop, so it has to run between acting and looking. The paper
 * tests need no store: they make returns by hand and compare what is printed from them.
 */
#include <QAccessible>
#include <QApplication>
#include <QPdfDocument>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "TaxesTestSupport.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/TaxesState.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/pickers/Pickers.h"
#include "app/views/taxes/MatchNoticeView.h"
#include "app/views/taxes/ReservePanel.h"
#include "app/views/taxes/SummaryTabView.h"
#include "app/views/taxes/TaxFilingSheet.h"
#include "app/views/taxes/TaxPanelParts.h"
#include "app/views/taxes/TaxPaymentSheet.h"
#include "app/views/taxes/TaxReturnList.h"
#include "app/views/taxes/TaxReturnPanel.h"
#include "app/views/taxes/TaxReturnPaper.h"
#include "app/views/taxes/TaxesView.h"
#include "app/views/taxes/model/MatchNotice.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/taxes/model/ReturnPanelModel.h"
#include "app/views/taxes/model/ReturnPaper.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"
#include "core/tax/TaxReturnActions.h"
#include "support/ScopedLanguage.h"
#include "support/SheetInput.h"
#include "support/TempFolder.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo::taxes_widgets_test {
namespace {

using namespace test;

// Handling one event can post another, such as a refresh that asks for a new layout, so one pass
// over the queue may stop half way. Four rounds with a 5 ms wait after each, about 20 ms in all,
// also give short timers a chance to fire.
void settle() {
    for (int i = 0; i < 4; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

// The first quarter has ended by this day, and its return is still unpaid in the plain books. The
// fixture gives the same day to the store and to the returns it computes, so a status read by a
// test agrees with the one the page shows.
const LocalDate kToday = day("2024-05-10");

// Tax books opening in 2024 with a sale in the first quarter and a bank that holds dollars.
TaxBooks booksWithASale() {
    // The order counts: the list of accounts takes copies, so the bank has to be made a bank
    // holding dollars before it is put in the list. A change to the bank's own field after that
    // would not reach the books.
    TaxBooks t;
    t.books.closedThrough = day("2023-12-31");
    t.bank.isBank = true;
    t.bank.currencies = {CurrencyCode::usd()};
    t.books.accounts = {t.bank, t.vat, t.sales, t.expenses};
    // 1000 sold with 100 of tax makes the first quarter owe 100. The tests lean on this figure: a
    // payment of 100 settles the return, one of 60 leaves it part paid.
    t.sale("2024-02-01", "1000", "100");
    return t;
}

// The members are destroyed in reverse order: first the store, then the preferences it points to,
// then the folder their file lies in. Keep them declared in this order.
class TaxesWidgets : public ::testing::Test {
protected:
    void SetUp() override { Theme::setSnapshot(true); }

    // Replaces the fixture's store, so the reference returned is good only until the next call.
    // Tests that loop over window sizes call it once a pass and keep their sheets and windows
    // local to that pass.
    AppStore& storeOver(Workspace books) {
        // The preferences file lies in the test's own temporary folder, so a dismissed notice is
        // written there and not among the preferences of whoever runs the tests.
        preferences_ = std::make_unique<Preferences>(folder_.path() / "preferences.json");
        AppStoreOptions options;
        options.preferences = preferences_.get();
        options.snapshotRun = true;
        store_ = std::make_unique<AppStore>(std::move(books), std::nullopt, std::move(options));
        // A fixed day keeps late, due and paid statuses the same whenever the tests run.
        store_->setToday(kToday);
        store_->setScreen(Screen::taxes);
        return *store_;
    }

    // Computes the returns from the store's present books at each call and gives back a copy. Call
    // it again after an action to see the new status; a return kept from before still holds the
    // old one.
    [[nodiscard]] TaxReturn q1() const {
        for (TaxReturn& r : taxReturns(store_->workspace(), kToday))
            if (r.period.start == day("2024-01-01")) return r;
        // Throwing ends the test at once with a clear reason, where an empty return would let
        // later checks fail on something else.
        throw std::runtime_error("no Q1");
    }

    TempFolder folder_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<AppStore> store_;
};

// The context is declared before the page built on it, so it is destroyed after the page.
struct ShownPage {
    ViewContext context;
    std::unique_ptr<TaxesView> page;
    ShownPage(AppStore& store, int width) {
        // The width is set before the page is made, so the page's first layout already knows
        // whether a panel fits beside the list.
        context.setContentWidth(width);
        page = std::make_unique<TaxesView>(store, context);
        page->resize(width, 800);
        page->show();
        settle();
    }
};

TEST_F(TaxesWidgets, ARowOpensItsPanelBesideTheListOrInItsPlace) {
    AppStore& store = storeOver(booksWithASale().books);
    ShownPage shown(store, 1200);
    TaxReturnList* list = shown.page->summaryTab()->list();
    // The list is asked for the return's row first: an index below 0 would mean the first quarter
    // is not listed, and opening it would prove nothing.
    const int row = list->listModel().indexOf(q1().id());
    ASSERT_GE(row, 0);
    list->onRow(q1().id());
    settle();
    ASSERT_NE(shown.page->returnPanel(), nullptr);
    EXPECT_TRUE(shown.page->returnPanel()->isVisibleTo(shown.page.get()));
    // With a panel open the second figure is 960, the width at which list and panel still stand
    // side by side; with none it falls back to 560, as checked at the end.
    EXPECT_EQ(store.pageRoom(), (PageRoom{560, 960}));
    EXPECT_TRUE(list->isVisibleTo(shown.page.get()));

    // Only the context's width changes here, not the widget's size: 900 is under 960, so the page
    // has to follow the context to hide the list.
    shown.context.setContentWidth(900);
    settle();
    EXPECT_FALSE(list->isVisibleTo(shown.page.get())) << "below 960 the panel takes the list's place";

    // Changing the tab drops the selection itself, not just the panel, so coming back does not
    // open the old return again.
    shown.page->setTab("History");
    settle();
    EXPECT_FALSE(store.state<TaxesState>().selected);
    EXPECT_EQ(shown.page->returnPanel(), nullptr);
    EXPECT_EQ(store.pageRoom(), (PageRoom{560, 560}));
}

// The Tax codes tab counts the posted lines of each code once per state of the books: a
// narrower window refreshes the tab on the same counts; a change of the books counts again.
TEST_F(TaxesWidgets, TheCodesTabCountsItsLinesOncePerStateOfTheBooks) {
    // The books are kept in a local here because the test needs the sales tax code's id to look up
    // its count later.
    TaxBooks t = booksWithASale();
    AppStore& store = storeOver(t.books);
    ShownPage shown(store, 1200);
    EXPECT_FALSE(shown.page->codeLineCounts()) << "nothing counted before the tab shows";
    shown.page->setTab("Tax codes");
    settle();
    // Holding this pointer keeps the first map alive while the test runs. A recount therefore
    // cannot land at the same address, and comparing the pointers tells reused counts from new
    // ones.
    const std::shared_ptr<const std::unordered_map<Uuid, int>> counted = shown.page->codeLineCounts();
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->at(t.salesTax.id), 1);
    shown.context.setContentWidth(900);
    settle();
    EXPECT_EQ(shown.page->codeLineCounts(), counted);
    // A new name changes no posted line, so the count stays 1 while the map is a new one: the
    // counts go with the state of the books, not with whether their lines changed.
    ASSERT_TRUE(store.perform(QStringLiteral("rename"), [](Workspace& books) { books.name = "Renamed"; }));
    settle();
    ASSERT_TRUE(shown.page->codeLineCounts());
    EXPECT_NE(shown.page->codeLineCounts(), counted);
    EXPECT_EQ(shown.page->codeLineCounts()->at(t.salesTax.id), 1);
}

TEST_F(TaxesWidgets, LeavingTheScreenForgetsWhatThePageShowed) {
    AppStore& store = storeOver(booksWithASale().books);
    {
        // The page lives only in this block. The store leaves the taxes screen while the page
        // still exists, then the page is destroyed, and the state is read after both.
        ShownPage shown(store, 1200);
        // The reserve is selected by a fixed text id where returns are selected by their own ids;
        // both share one selection, which decides the panel shown.
        shown.page->select(std::string("income-tax-reserve"));
        settle();
        EXPECT_NE(shown.page->reservePanel(), nullptr);
        store.setScreen(Screen::transactions);
    }
    EXPECT_EQ(store.state<TaxesState>(), TaxesState{});
    // No room at all is asked for once the screen is left, which differs from the 560 by 560 of
    // the page without a panel.
    EXPECT_FALSE(store.pageRoom());
}

TEST_F(TaxesWidgets, GotItDismissesTheMatchNoticeForGood) {
    TaxBooks t = booksWithASale();
    // A payment of 100 equals what the first quarter owes, which is what brings the notice up. It
    // has to be posted before the books are handed to the store.
    const Uuid payment = t.payment("2024-04-20", "100");
    AppStore& store = storeOver(t.books);
    ShownPage shown(store, 1200);
    auto* notice = shown.page->findChild<MatchNoticeView*>();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->isVisibleTo(shown.page.get()));
    shown.page->findChild<LinkButton*>(QStringLiteral("taxMatchGotIt"))->click();
    settle();
    // What is remembered is the id of the payment the notice spoke of, not a plain yes, so the
    // test compares the stored text with that id.
    EXPECT_EQ(store.preferences().value(MatchNotice::seenKey).string(), payment.toString());
    EXPECT_FALSE(notice->isVisibleTo(shown.page.get()));
}

TEST_F(TaxesWidgets, RecordingAPaymentPostsItAndOffersToCloseThePeriod) {
    AppStore& store = storeOver(booksWithASale().books);
    bool closed = false;
    ViewContext context;
    // No amount and no account are passed, so the sheet fills in its own. The return reads as paid
    // afterwards, so the amount it chose covers the whole 100.
    TaxPaymentSheet sheet(store, context, q1(), kToday, false, std::nullopt, std::nullopt, [&] { closed = true; });
    const std::size_t entries = store.workspace().entries.size();
    ASSERT_TRUE(sheet.record());
    EXPECT_TRUE(closed);
    EXPECT_EQ(store.workspace().entries.size(), entries + 1);
    EXPECT_EQ(q1().status(kToday), TaxReturn::Status::paid);
    // The offer is to close through the last day of the return's period, March 31, not through the
    // day of the payment.
    EXPECT_EQ(store.closeOffer(), day("2024-03-31"));
    // The closing callback only sets a flag, so the sheet still exists and can be pressed again.
    // The second press has to be refused by the sheet itself, or the payment would be posted
    // twice.
    EXPECT_FALSE(sheet.record()) << "one press records once";
}

// The payment sheet as a user fills it, in both window sizes: the amount typed key by key keeps
// what was typed and the focus, what is left follows it, the account is picked by clicking its
// option (the closed picker shows it), and Record posts the typed amount from that account.
TEST_F(TaxesWidgets, APaymentTypedAndPickedIsRecordedAsShown) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        // Each pass starts from new books, because recording in the first window size changes the
        // return the second one is to pay.
        TaxBooks t = booksWithASale();
        AppStore& store = storeOver(t.books);
        bool closed = false;
        ViewContext context;
        auto* sheet = new TaxPaymentSheet(store, context, q1(), kToday, false, std::nullopt, std::nullopt, [&] { closed = true; });
        SheetInWindow shown(sheet, size.size);
        auto* amount = shown.find<MoneyField>("taxPaymentAmount");
        auto* account = shown.find<ASelect>("taxPaymentAccount");
        StyledButton* record = shown.button("taxPaymentRecord");
        ASSERT_TRUE(amount && account && record);
        // 60 of the 100 owed is typed, so the test can tell the typed amount from one the sheet
        // filled in: the return must end part paid, not paid.
        typeKeyByKey(amount->editor(), QStringLiteral("60"));
        EXPECT_EQ(amount->editor()->text(), QStringLiteral("60"));
        EXPECT_TRUE(amount->editor()->hasFocus());
        // The cursor at the end shows that the field did not rewrite its text between keys, which
        // would move the cursor and scramble what follows.
        EXPECT_EQ(amount->editor()->cursorPosition(), amount->editor()->text().size());
        // The form keeps the amount as the text typed: \"60\", not \"60.00\". It becomes a number
        // when it is recorded.
        EXPECT_EQ(sheet->form().amount, "60");
        ASSERT_TRUE(chooseOptionLabelled(account, t.bank.displayName()));
        EXPECT_TRUE(account->shownText().contains(QString::fromStdString(t.bank.name))) << account->shownText().toStdString();
        EXPECT_EQ(sheet->form().bankID, t.bank.id);
        // Picking an account refreshes the sheet, and that refresh must not put the amount back to
        // what it was before the typing.
        EXPECT_EQ(amount->editor()->text(), QStringLiteral("60"));
        EXPECT_TRUE(isOnScreen(record));
        ASSERT_TRUE(record->isEnabled());
        const std::size_t entries = store.workspace().entries.size();
        QTest::mouseClick(record, Qt::LeftButton);
        letEventsRun();
        EXPECT_TRUE(closed);
        ASSERT_EQ(store.workspace().entries.size(), entries + 1);
        // The entry just posted is read as the last one, which the count checked above makes sure
        // exists.
        const JournalEntry& paid = store.workspace().entries.back();
        bool fromBank = false;
        // Money leaving the bank is a credit on its account, so account, side and amount are
        // checked on the same line; a debit of 60 there would be a receipt.
        for (const JournalLine& line : paid.lines) fromBank = fromBank || (line.accountID == t.bank.id && line.credit == dec("60"));
        EXPECT_TRUE(fromBank);
        EXPECT_EQ(q1().status(kToday), TaxReturn::Status::partPaid);
    }
}

TEST_F(TaxesWidgets, ARefusedPaymentKeepsTheSheetOpenAsTyped) {
    AppStore& store = storeOver(booksWithASale().books);
    bool closed = false;
    ViewContext context;
    // The amount goes in as \"60.00\" and is looked for in the same form at the end, so a refusal
    // that tidied the text or filled it in anew would show.
    auto* sheet = new TaxPaymentSheet(store, context, q1(), kToday, false, std::string("60.00"), std::nullopt, [&] { closed = true; });
    SheetInWindow shown(sheet, windowSizes[0].size);
    // The books are closed past the payment's day while the sheet is open (by an agent, say).
    store.update([](Workspace& books) { books.closedThrough = day("2024-06-30"); });
    letEventsRun();
    QTest::mouseClick(shown.button("taxPaymentRecord"), Qt::LeftButton);
    letEventsRun();
    EXPECT_FALSE(closed);
    // This one stops the test on failure, because the next line reads the alert's title.
    ASSERT_TRUE(store.alert());
    EXPECT_EQ(store.alert()->title, QStringLiteral("Couldn’t record the payment"));
    EXPECT_EQ(sheet->form().amount, "60.00");
    EXPECT_EQ(shown.find<MoneyField>("taxPaymentAmount")->editor()->text(), QStringLiteral("60.00"));
    // Closing is offered only after a payment is posted, and this one was refused.
    EXPECT_FALSE(store.closeOffer());
}

TEST_F(TaxesWidgets, FilingPaidOutsideNeedsAnAccount) {
    AppStore& store = storeOver(booksWithASale().books);
    bool closed = false;
    ViewContext context;
    auto* sheet = new TaxFilingSheet(store, context, q1(), kToday, TaxFilingForm::How::outside, [&] { closed = true; });
    SheetInWindow shown(sheet, windowSizes[0].size);
    // Without an account to clear the tax against, the button is off and a direct call to file is
    // refused too, so a path that skips the button gets no further.
    EXPECT_FALSE(sheet->form().outsideID) << "no owner's equity in these books";
    EXPECT_FALSE(shown.button("taxFilingFile")->isEnabled());
    EXPECT_FALSE(sheet->file());
    // The account is needed only when the tax was paid outside the books, so choosing another way
    // is enough to let the same open sheet be filed.
    QTest::mouseClick(shown.find<QWidget>("taxFilingNotPaid"), Qt::LeftButton);
    letEventsRun();
    EXPECT_EQ(sheet->form().how, TaxFilingForm::How::notPaid);
    ASSERT_TRUE(shown.button("taxFilingFile")->isEnabled());
    QTest::mouseClick(shown.button("taxFilingFile"), Qt::LeftButton);
    letEventsRun();
    EXPECT_TRUE(closed);
    // Filed without payment is a status of its own: the 100 is still owed.
    EXPECT_EQ(q1().status(kToday), TaxReturn::Status::filed);
    EXPECT_FALSE(store.closeOffer()) << "filing offers no closing";
}

// "Paid outside these books" chosen by a click in both window sizes: its account picker shows
// inside the form the sheet scrolls (scrolled to, never under the footer), the account picked
// by clicking shows in it, and filing clears the tax account against that account.
TEST_F(TaxesWidgets, FilingPaidOutsideShowsItsPickerInTheFormAndFilesAgainstTheAccountPicked) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        TaxBooks t = booksWithASale();
        const Account owner = makeAccount("3000", "Owner's Equity", AccountType::equity);
        // The list is written again to include the equity account, so the picker has an account of
        // that name to offer.
        t.books.accounts = {t.bank, t.vat, t.sales, t.expenses, owner};
        AppStore& store = storeOver(t.books);
        bool closed = false;
        ViewContext context;
        auto* sheet = new TaxFilingSheet(store, context, q1(), kToday, std::nullopt, [&] { closed = true; });
        SheetInWindow shown(sheet, size.size);
        auto* picker = shown.find<AccountPicker>("taxFilingAccount");
        ASSERT_NE(picker, nullptr);
        // The picker belongs to one way only and stays hidden until that way is chosen.
        EXPECT_FALSE(picker->isVisible());
        QTest::mouseClick(shown.find<QWidget>("taxFilingOutside"), Qt::LeftButton);
        letEventsRun();
        EXPECT_EQ(sheet->form().how, TaxFilingForm::How::outside);
        ASSERT_TRUE(picker->isVisible());
        QScrollArea* scrolled = nullptr;
        // Climbs from the picker to the sheet and keeps the last scroll area met, the outermost
        // one inside the sheet. Stopping at the sheet leaves out any scroll area around it, which
        // would not show that the form itself scrolls.
        for (QWidget* up = picker->parentWidget(); up && up != sheet; up = up->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(up)) scrolled = area;
        ASSERT_NE(scrolled, nullptr) << "the picker is part of the form the sheet scrolls";
        // In a small window the picker may start below the visible part of the form, so it is
        // scrolled to before its place is judged.
        scrolled->ensureWidgetVisible(picker);
        letEventsRun();
        EXPECT_TRUE(isOnScreen(picker));
        ASSERT_TRUE(chooseOptionLabelled(picker, owner.displayName()));
        EXPECT_TRUE(picker->shownText().contains(QString::fromStdString(owner.name))) << picker->shownText().toStdString();
        EXPECT_EQ(sheet->form().outsideID, owner.id);
        // Called by what the account is for, its choice said as its value.
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(picker);
        EXPECT_EQ(said->text(QAccessible::Name).toStdString(), "Account");
        EXPECT_EQ(said->text(QAccessible::Description).toStdString(),
                  "No bank entry is made. The tax account is cleared against the account you choose.");
        EXPECT_NE(said->text(QAccessible::Value).indexOf(QString::fromStdString(owner.name)), -1)
            << said->text(QAccessible::Value).toStdString();
        StyledButton* file = shown.button("taxFilingFile");
        EXPECT_TRUE(isOnScreen(file));
        ASSERT_TRUE(file->isEnabled());
        const std::size_t entries = store.workspace().entries.size();
        QTest::mouseClick(file, Qt::LeftButton);
        letEventsRun();
        EXPECT_TRUE(closed);
        // Unlike filing as not paid, this way settles the return: it is paid though no bank entry
        // is made.
        EXPECT_EQ(q1().status(kToday), TaxReturn::Status::paid);
        ASSERT_EQ(store.workspace().entries.size(), entries + 1);
        bool againstOwner = false;
        // One line on the chosen account is enough here; the side and amount of that line are not
        // checked.
        for (const JournalLine& line : store.workspace().entries.back().lines) againstOwner = againstOwner || line.accountID == owner.id;
        EXPECT_TRUE(againstOwner);
    }
}

// The entries that may have paid a return are one choice of the keys, after the way they stand
// under: in both window sizes, Tab from "Filed on" comes to "The payment is already in my
// books", chosen for the payment of the same amount, then to that payment, said as a checked
// radio button with its day, amount and "Same amount"; Down ticks the other payment, Up the
// first again; Shift+Tab back to the ways and Up chooses "Not paid yet", whose Tab goes on to
// Cancel, the entries gone with their way.
TEST_F(TaxesWidgets, TheWaysAndTheEntriesOfAFilingAreChosenByTheKeys) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        TaxBooks t = booksWithASale();
        // The payment of 60 is posted first and is the earlier one, yet the payment of 100 has to
        // be listed first and chosen, because it equals what the return owes.
        const Uuid other = t.payment("2024-04-18", "60");
        const Uuid exact = t.payment("2024-04-20", "100");
        AppStore& store = storeOver(t.books);
        ViewContext context;
        auto* sheet = new TaxFilingSheet(store, context, q1(), kToday, std::nullopt, [] {});
        SheetInWindow shown(sheet, size.size);
        QWidget* window = shown.sheet->window();
        // Focus is given with the reason a Tab key would give, so the sheet treats it as the keys'
        // focus and not as a click.
        shown.find<QWidget>("taxFilingDate")->setFocus(Qt::TabFocusReason);
        letEventsRun();
        // Gives an empty name when nothing has the focus, so a lost focus fails a comparison and
        // does not crash. The other helper asks for the focused widget outright, so check the name
        // before using it.
        const auto focus = [] {
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        };
        const auto said = [] { return QAccessible::queryAccessibleInterface(QApplication::focusWidget()); };
        pressKey(window, Qt::Key_Tab);
        ASSERT_EQ(focus(), QStringLiteral("taxFilingInBooks"));
        EXPECT_EQ(said()->role(), QAccessible::RadioButton);
        EXPECT_TRUE(said()->state().checked);
        pressKey(window, Qt::Key_Tab);
        ASSERT_EQ(focus(), QStringLiteral("taxFilingEntry0")) << "Tab did not go on to the payment chosen";
        EXPECT_EQ(said()->role(), QAccessible::RadioButton);
        EXPECT_TRUE(said()->state().checked);
        EXPECT_EQ(said()->text(QAccessible::Description), QStringLiteral("Apr 20, $100.00, Same amount"));
        // An arrow moves the focus and the choice together, as in any group of radio buttons: no
        // Space is needed for the form to take the other payment.
        pressKey(window, Qt::Key_Down);
        EXPECT_EQ(focus(), QStringLiteral("taxFilingEntry1"));
        EXPECT_EQ(sheet->form().entryID, other) << "Down did not tick the other payment";
        EXPECT_TRUE(said()->state().checked);
        pressKey(window, Qt::Key_Up);
        EXPECT_EQ(sheet->form().entryID, exact);
        // Going back skips the other payment and lands on the way, since the payments count as one
        // stop for Tab.
        pressKey(window, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(focus(), QStringLiteral("taxFilingInBooks"));
        pressKey(window, Qt::Key_Up);
        EXPECT_EQ(focus(), QStringLiteral("taxFilingNotPaid"));
        EXPECT_EQ(sheet->form().how, TaxFilingForm::How::notPaid) << "Up did not choose Not paid yet";
        // With \"Not paid yet\" chosen there are no payments left to stop at. A hidden one still
        // taking the focus would show up here.
        pressKey(window, Qt::Key_Tab);
        EXPECT_EQ(focus(), QStringLiteral("taxFilingCancel"));
    }
}

// The keys' ring is drawn just inside a way's top line (about three pixels deep): the radio
// mark, the title and the detail all stand clear of it, so the ring never runs through the last
// line of the detail, in both window sizes and with the way chosen and its account shown.
TEST_F(TaxesWidgets, TheKeysRingOfAFilingWayLeavesItsMarkAndTextsWhole) {
    for (const WindowSize& size : windowSizes) {
        SCOPED_TRACE(size.name);
        TaxBooks t = booksWithASale();
        AppStore& store = storeOver(t.books);
        ViewContext context;
        auto* sheet = new TaxFilingSheet(store, context, q1(), kToday, std::nullopt, [] {});
        SheetInWindow shown(sheet, size.size);
        QWidget* window = shown.sheet->window();
        shown.find<QWidget>("taxFilingDate")->setFocus(Qt::TabFocusReason);
        letEventsRun();
        pressKey(window, Qt::Key_Tab);
        pressKey(window, Qt::Key_Down);
        // How far one Down goes depends on the way the sheet opens with, so the test makes sure it
        // came to the way that also shows its account.
        ASSERT_EQ(sheet->form().how, TaxFilingForm::How::outside);
        for (const char* name : {"taxFilingNotPaid", "taxFilingInBooks", "taxFilingOutside"}) {
            SCOPED_TRACE(name);
            auto* head = shown.find<QWidget>(name);
            ASSERT_NE(head, nullptr);
            // Takes three pixels off each side: a head of 300 by 60 leaves a clear area of 294 by
            // 54 starting at 3, 3.
            const QRect clear = head->rect().adjusted(3, 3, -3, -3);
            int parts = 0;
            // Only direct children are compared, because their geometry is measured from the
            // head's own corner, as the clear area is. Deeper widgets are placed relative to their
            // own parents.
            for (QWidget* part : head->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (part->objectName() == QLatin1String("keysRing") || part->isHidden()) continue;
                ++parts;
                EXPECT_TRUE(clear.contains(part->geometry()))
                    << part->metaObject()->className() << " reaches the ring: " << part->geometry().y() << "+"
                    << part->geometry().height() << " in " << head->height();
            }
            // The count keeps the loop above from passing on nothing, for instance if the parts
            // were hidden or moved into a container.
            EXPECT_EQ(parts, 3) << "the mark, the title and the detail";
        }
    }
}

TEST_F(TaxesWidgets, TheReservePanelSavesTheRateAsOneStep) {
    AppStore& store = storeOver(booksWithASale().books);
    ViewContext context;
    TestWindow window(windowSizes[0]);
    auto* column = new QVBoxLayout(window.content());
    auto* shown = new ReservePanel(store, context, day("2024-01-01"), window.content());
    column->addWidget(shown);
    ReservePanel& panel = *shown;
    // The panel gets its figures through its props, which have to be set before anything is typed
    // or saved.
    panel.setProps({IncomeTaxReserve{}, day("2024-01-01"), {"income-tax-reserve"}, false});
    letEventsRun();
    EXPECT_FALSE(panel.save()) << "nothing changed";
    auto* rate = panel.findChild<NumberField*>(QStringLiteral("reserveRate"));
    ASSERT_NE(rate, nullptr);
    // The field takes a percentage and the books keep a fraction: 12.5 typed is stored as 0.125.
    EXPECT_TRUE(typesAndKeeps(rate, QStringLiteral("12.5")));
    ASSERT_TRUE(panel.save());
    EXPECT_EQ(store.workspace().tax.incomeTaxRate, dec("0.125"));
    // A save also moves the rate the panel compares with to the one just saved. Without this, the
    // next save would take the same text for a change.
    EXPECT_EQ(panel.fields().openedRate, "12.5");
    EXPECT_FALSE(panel.save()) << "saved: unchanged again";

    // An agent changes the rate while the panel is open: saving the user's rate asks first.
    store.update([](Workspace& books) { books.tax.incomeTaxRate = dec("0.3"); });
    // The panel last knew 12.5 and the books now hold 30 percent, while the user types 20. The
    // three rates differ, so it shows which one ends up in the books.
    EXPECT_TRUE(typesAndKeeps(rate, QStringLiteral("20")));
    // Here false does not mean that nothing changed: the save waits for an answer, and the books
    // keep 0.3 until then.
    EXPECT_FALSE(panel.save());
    ASSERT_TRUE(store.confirmation());
    EXPECT_EQ(store.workspace().tax.incomeTaxRate, dec("0.3"));
    // Running the action stands for the user's yes, and only then does 20 percent, 0.2, replace
    // the other change.
    store.confirmation()->action();
    EXPECT_EQ(store.workspace().tax.incomeTaxRate, dec("0.2"));
}

TEST_F(TaxesWidgets, UndoFilingGoesThroughTheStore) {
    TaxBooks t = booksWithASale();
    AppStore& store = storeOver(t.books);
    // The return is filed without a payment, so the books hold a filing with no entry of its own
    // to take back.
    store.update([&](Workspace& books) { (void)fileTaxReturn(books, q1(), kToday, TaxFilingPayment::notPaid()); });
    ViewContext context;
    TaxReturnPanel panel(store, context);
    // The props are made after the filing, so the return the panel holds carries the filing that
    // undo has to find.
    panel.setProps({q1(), {q1().id()}, false, TaxAccountCheck{}, 0});
    panel.run(ReturnPanelModel::Action::Kind::undoFiling);
    EXPECT_EQ(store.workspace().taxFilings.size(), 0U);
    // Recording from the panel posts nothing by itself: it asks the store to open the payment
    // sheet, and the kind of sheet is what is checked.
    panel.run(ReturnPanelModel::Action::Kind::recordPayment);
    ASSERT_TRUE(store.sheet());
    EXPECT_TRUE(std::holds_alternative<sheets::TaxPayment>(*store.sheet()));
}

// A return's timeline says each step's state in words, which its markers show by colour: a
// screen reader hears done, late, next or to come after the step (a late step whose value says
// so not twice), and a sighted reader sees a tick in a done marker, none in the next one's.
TEST(FilingTimelineTest, EachStepSaysItsStateAndADoneStepShowsATick) {
    using State = FilingStep::State;
    QWidget window;
    window.resize(480, 120);
    auto* layout = new QVBoxLayout(&window);
    auto* timeline = new FilingTimeline(&window);
    layout->addWidget(timeline);
    layout->addStretch(1);
    // The late step says \"late\" in its own value, which is why its spoken state below is empty
    // while the other three have one.
    timeline->setSteps({{QStringLiteral("Period ended"), QStringLiteral("Mar 31"), State::done},
                        {QStringLiteral("Due"), QStringLiteral("Apr 30, late"), State::late},
                        {QStringLiteral("Filed"), QStringLiteral("May 2"), State::next},
                        {QStringLiteral("Paid"), QStringLiteral("not yet"), State::pending}});
    window.show();
    // The places of the steps are read in screen coordinates further down, so the window has to be
    // on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(timeline);
    ASSERT_EQ(face->childCount(), 4);
    std::vector<std::string> heard;
    for (int step = 0; step < face->childCount(); ++step) {
        QAccessibleInterface* child = face->child(step);
        heard.push_back(child->text(QAccessible::Name).toStdString() + " | " +
                        child->text(QAccessible::Description).toStdString());
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Period ended Mar 31 | done", "Due Apr 30, late | ",
                                               "Filed May 2 | next", "Paid not yet | to come"}));
    // The marker of each step: the tick's colour drawn inside the done one only.
    const QImage shot = timeline->grab().toImage();
    // The picture is in device pixels, while widgets are measured in logical ones. On a screen
    // with a ratio of 2, the point 5, 4 is found at 10, 8.
    const double ratio = shot.devicePixelRatio();
    const QColor tick = Theme::color(ColorRole::onAccent);
    const auto tickPixels = [&](int step) {
        // Accessible rectangles are given in screen coordinates; taking away the timeline's own
        // screen position turns them into places in the picture.
        const QRect marker = face->child(step)->rect().translated(-timeline->mapToGlobal(QPoint(0, 0)));
        int found = 0;
        // Inside the circle (10 across, 1 in from the step's corner), clear of its outline.
        for (int x = marker.left() + 3; x <= marker.left() + 8; ++x)
            for (int y = 3; y <= 8; ++y) {
                // Smooth edges blend the tick with the fill, so a near match counts: the
                // differences in red, green and blue together must stay under 60. Off by 20, 20
                // and 19 counts, off by 20 in all three does not.
                const QColor pixel = shot.pixelColor(QPoint(qRound(x * ratio), qRound(y * ratio)));
                if (std::abs(pixel.red() - tick.red()) + std::abs(pixel.green() - tick.green()) +
                        std::abs(pixel.blue() - tick.blue()) < 60)
                    ++found;
            }
        return found;
    };
    EXPECT_GT(tickPixels(0), 0) << "no tick in the done marker";
    // The \"next\" marker is the counter-check: were the tick's colour found in any marker, the
    // check on the done one would prove little.
    EXPECT_EQ(tickPixels(2), 0) << "the next step's marker is filled plain";
}

TEST(TaxReturnPaperTest, FigureLinesFollowTheReturn) {
    TaxBooks t;
    TaxReturn r = handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "100");
    r.taxableSales = dec("1000");
    // Writes a page as one text, label=value joined by bars with \"!\" after a bold line, so a
    // single comparison covers the lines, their order, their figures and which one stands out.
    const auto labels = [](const ReturnPaper::Page& page) {
        QStringList shown;
        for (const ReturnPaper::Line& line : page.lines)
            shown << line.label + QLatin1Char('=') + QString::fromStdString(line.value.toString()) + (line.bold ? "!" : "");
        return shown.join(QLatin1Char('|'));
    };
    ReturnPaper::Page page = ReturnPaper::page(r, QStringLiteral("Acme"), day("2024-05-10"));
    // Net owed is the tax collected less the tax paid on purchases, 100 - 0 = 100. Lines at zero
    // are still printed.
    EXPECT_EQ(labels(page), "Taxable sales=1000|Exempt sales=0|Tax collected=100|Tax paid on purchases=0|Net owed=100!");
    EXPECT_EQ(page.period, QStringLiteral("Jan 1, 2024 – Mar 31, 2024 · due Apr 30, 2024"));
    EXPECT_EQ(page.account, QStringLiteral("Tax account: 2200 · Sales Tax. Codes: ST 10%, IT 10%."));
    EXPECT_FALSE(page.paid);

    // Nothing collected and 50 to reclaim gives -50 net. The filing of -20 is money received, so
    // 50 - 20 = 30 is still owed back, and that is the bold line.
    TaxReturn refund = handReturn(t, "2024-01-01", "2024-03-31", std::nullopt, "0", "50");
    refund.codes = {TaxBooks::makeCode("IT", TaxCode::Kind::purchase, "0.1", t.vat.id)};
    refund.taxablePurchases = dec("500");
    refund.filing = handFiling(refund, "-20", "2024-04-20");
    page = ReturnPaper::page(refund, QStringLiteral("Acme"), day("2024-05-10"));
    EXPECT_EQ(labels(page), "Taxable purchases=500|Tax collected=0|Tax paid on purchases=-50|Net owed=-50|"
                            "Received so far=20|Still owed back=30!");
    // Without a due day the period ends at its last date, with no separator left hanging.
    EXPECT_EQ(page.period, QStringLiteral("Jan 1, 2024 – Mar 31, 2024"));

    TaxReturn paid = handReturn(t, "2024-01-01", "2024-03-31", std::nullopt, "100");
    // The filing copies the return's account and period, so it is made once those are set.
    paid.filing = handFiling(paid, "100", "2024-04-20");
    page = ReturnPaper::page(paid, QStringLiteral("Acme"), day("2024-05-10"));
    EXPECT_TRUE(labels(page).endsWith("Paid=100!"));
    EXPECT_EQ(*page.paid, QStringLiteral("Paid Apr 20, 2024."));
    // The amount stays 100; only the flag differs. It alone makes the page end in what is owed and
    // not in what was paid.
    TaxReturn notPaid = paid;
    notPaid.filing->notPaid = true;
    notPaid.filing->amount = dec("100");
    EXPECT_TRUE(labels(ReturnPaper::page(notPaid, QStringLiteral("Acme"), day("2024-05-10"))).endsWith("Net owed=100!"));
}

// The paper names every figure the return's panel shows in the panel's words, for a return of
// every kind: a withholding return's payroll is the payments withheld on and its tax the tax
// withheld, on screen and on paper, never taxable purchases and tax collected.
TEST(TaxReturnPaperTest, NamesEveryFigureAsItsPanelDoes) {
    TaxBooks t;
    for (const TaxCode::Kind kind : {TaxCode::Kind::sales, TaxCode::Kind::purchase, TaxCode::Kind::withholding}) {
        // With 110 collected and 40 reclaimed the net is 70, apart from 1000, 250 and 800. Were
        // two figures equal, a paper line could be compared with the wrong panel row.
        SCOPED_TRACE(TaxTexts::kindName(kind).toStdString());
        // Figures that differ from each other, so each paper line finds its one panel row.
        TaxReturn r = handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "110", "40");
        r.codes = {TaxBooks::makeCode("K", kind, "0.05", t.vat.id)};
        if (kind == TaxCode::Kind::sales) {
            r.taxableSales = dec("1000");
            r.exemptSales = dec("250");
        }
        r.taxablePurchases = dec("800");
        const std::vector<ReturnCardRow> panel = ReturnPanelModel::cardRows(r, day("2024-04-10"), CurrencyCode::usd());
        const ReturnPaper::Page page = ReturnPaper::page(r, QStringLiteral("Acme"), day("2024-04-10"));
        int named = 0;
        for (const ReturnPaper::Line& line : page.lines) {
            // Signs are dropped before matching, since the paper prints tax paid on purchases as a
            // negative figure.
            const QString figure = TaxTexts::money(line.value.magnitude(), CurrencyCode::usd());
            for (const ReturnCardRow& row : panel) {
                // Rows are paired by figure, not by label: the labels are what is being tested,
                // and pairing by them would pass over the very lines that differ.
                if (row.value != figure) continue;
                ++named;
                // The panel may add the rate to the tax's label ("Tax withheld · 5%").
                EXPECT_TRUE(row.label == line.label || row.label.startsWith(line.label + BidiText::separator()))
                    << "paper \"" << line.label.toStdString() << "\", panel \"" << row.label.toStdString() << "\"";
            }
        }
        // Lines that match no row are skipped, so without a least count the test could pass having
        // compared nothing.
        EXPECT_GE(named, 3) << "the paper and the panel share too few figures";
    }
}

TEST(TaxReturnPaperTest, ThePDFIsOneLetterPage) {
    TaxBooks t;
    t.books.profile.legalName = "Acme Studio LLC";
    const TaxReturn r = handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "100");
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "Return.pdf";
    TaxReturnPaper::write(t.books, r, day("2024-05-10"), file);
    QPdfDocument document;
    ASSERT_EQ(document.load(QString::fromStdString(file.string())), QPdfDocument::Error::None);
    EXPECT_EQ(document.pageCount(), 1);
    // US Letter in points, 72 to the inch: 8.5 x 72 = 612 and 11 x 72 = 792.
    EXPECT_EQ(document.pagePointSize(0), QSizeF(612, 792));
    // The text layer reads as the page shows it, its dashes too.
    const QString text = document.getAllText(0).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Jan 1, 2024 – Mar 31, 2024"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Acme Studio LLC"))) << text.toStdString();
    // Nothing creates the folder in between, so the file cannot be opened and the write has to
    // fail.
    const std::filesystem::path unwritable = folder.path() / "missing" / "Return.pdf";
    // Caught by hand because the whole message matters: it names the path and ends with the
    // system's own reason. Returning without an exception is reported as a failure too.
    try {
        TaxReturnPaper::write(t.books, r, day("2024-05-10"), unwritable);
        ADD_FAILURE() << "written";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Couldn\u2019t write the PDF to " + unwritable.string() + ": No such file or directory.");
    }
}

// A return whose period the books are not closed through prints "Open · figures can change" at
// the top of its page, as the export sheet says, in the interface language; closed through the
// period's end or later, it prints no mark.
TEST(TaxReturnPaperTest, AnOpenPeriodsReturnIsMarkedOpen) {
    // The period ends on March 31 and that day counts as closed: closed through February 29 still
    // prints the mark, closed through March 31 does not.
    const struct {
        const char* name;
        std::optional<LocalDate> closed;
        AppLanguage language;
        const char* mark; // none: no mark
    } cases[] = {
        {"never closed", std::nullopt, AppLanguage::en, "Open · figures can change"},
        {"closed inside the period", day("2024-02-29"), AppLanguage::en, "Open · figures can change"},
        {"closed through its end", day("2024-03-31"), AppLanguage::en, nullptr},
        {"closed after it", day("2024-06-30"), AppLanguage::en, nullptr},
        {"never closed, in Japanese", std::nullopt, AppLanguage::ja, "未確定 · 数値は変わる可能性があります"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The language has to be set before the page and the PDF are made, and it holds until the
        // end of this pass.
        const test::ScopedLanguage inLanguage(c.language);
        TaxBooks t;
        t.books.closedThrough = c.closed;
        const TaxReturn r = handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "100");
        // The closing day reaches the two results by different ways: the page takes it as an
        // argument, the writer reads it from the books. Both are given the same day, so they must
        // agree on the mark.
        const ReturnPaper::Page page = ReturnPaper::page(r, QStringLiteral("Acme"), day("2024-05-10"), c.closed);
        EXPECT_EQ(page.mark.has_value(), c.mark != nullptr);
        TempFolder folder;
        const std::filesystem::path file = folder.path() / "Return.pdf";
        TaxReturnPaper::write(t.books, r, day("2024-05-10"), file);
        QPdfDocument document;
        ASSERT_EQ(document.load(QString::fromStdString(file.string())), QPdfDocument::Error::None);
        const QString text = document.getAllText(0).text();
        if (c.mark) {
            EXPECT_EQ(page.mark->toStdString(), c.mark);
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.mark))) << text.toStdString();
        } else {
            // The word is looked for in English only, which is enough: the cases without a mark
            // are both in English.
            EXPECT_FALSE(text.contains(QStringLiteral("Open"))) << text.toStdString();
        }
    }
}

// A Japanese or Chinese return's figures and Latin letters read back from its text layer as
// printed, among the ideographs.
TEST(TaxReturnPaperTest, AJapaneseOrChineseReturnReadsBackItsFiguresAndName) {
    for (const AppLanguage language : {AppLanguage::ja, AppLanguage::zh}) {
        SCOPED_TRACE(enumName(language));
        const test::ScopedLanguage inLanguage(language);
        TaxBooks t;
        t.books.profile.legalName = "Acme Studio 2024 KK";
        const TaxReturn r = handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "100");
        TempFolder folder;
        const std::filesystem::path file = folder.path() / "Return.pdf";
        TaxReturnPaper::write(t.books, r, day("2024-05-10"), file);
        QPdfDocument document;
        ASSERT_EQ(document.load(QString::fromStdString(file.string())), QPdfDocument::Error::None);
        const QString text = document.getAllText(0).text();
        // The page is made in the same language as the PDF, so its period text is the one that
        // should have been printed.
        const ReturnPaper::Page page = ReturnPaper::page(r, QStringLiteral("Acme Studio 2024 KK"), day("2024-05-10"));
        // The name tests Latin letters and digits in one run; the period tests digits set among
        // ideographs, where wrongly mapped characters or stray spaces would break the match.
        for (const QString& piece : {QStringLiteral("Acme Studio 2024 KK"), page.period})
            EXPECT_TRUE(text.contains(piece)) << piece.toStdString() << "\n" << text.toStdString();
    }
}

} // namespace
} // namespace kelvo::taxes_widgets_test
