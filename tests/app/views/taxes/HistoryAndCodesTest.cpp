/*
 * Checks the models behind the tax History list, the tax code list and the notice about
 * automatically matched payments by reading the rows, counts and texts they return. The History
 * tests share one set of returns made by hand, with filings and look-ups fixed by a fixture. The
 * notice tests post sales, purchases and payments to real books instead, let taxReturns match
 * them, and hand the resulting list to MatchNotice together with those books. The returns are a
 * computed list, so a test that changes the books afterwards either computes them again or keeps
 * the old list on purpose.
 */
#include <gtest/gtest.h>

#include "app/views/taxes/model/CodesTab.h"
#include "app/views/taxes/model/HistoryTab.h"
#include "app/views/taxes/model/MatchNotice.h"
#include "app/views/taxes/model/ReturnPanelModel.h"
#include "app/views/taxes/model/TaxTexts.h"
#include "core/tax/TaxPaymentMatching.h"
#include "TaxesTestSupport.h"

namespace kelvo::history_codes_test {
namespace {

using namespace test;

// Later than every due date in the fixture, the open return's 2025-01-31 included, so the tests
// also show that being overdue does not put a return in History.
const LocalDate kToday = day("2025-03-10");

// One return for each way a period can end: paid by an entry, refunded, without tax and unfiled,
// without tax but filed, paid with no entry, and still open. The order of the members matters:
// they are initialised from top to bottom, so the books come before the returns made from them,
// and the entry comes after its id.
struct History {
    TaxBooks t;
    TaxReturn paid = handReturn(t, "2024-07-01", "2024-09-30", "2024-10-31", "70");
    TaxReturn refunded = handReturn(t, "2024-04-01", "2024-06-30", "2024-07-31", "0", "30");
    TaxReturn nothing = handReturn(t, "2024-01-01", "2024-03-31", "2024-04-30", "0");
    TaxReturn filedZero = handReturn(t, "2023-10-01", "2023-12-31", "2024-01-31", "0");
    TaxReturn outside = handReturn(t, "2023-07-01", "2023-09-30", "2023-10-31", "40");
    TaxReturn open = handReturn(t, "2024-10-01", "2024-12-31", "2025-01-31", "90");
    Uuid paymentEntry = Uuid::random();

    // The filings are set once all members exist. Only the paid return names an entry; the others
    // pass none, which is what makes their rows say the money moved before these books. A refund
    // is filed with a negative amount, here -30.
    History() {
        paid.filing = handFiling(paid, "70", "2024-10-20", paymentEntry);
        refunded.filing = handFiling(refunded, "-30", "2024-07-25", std::nullopt);
        filedZero.filing = handFiling(filedZero, "0", "2024-01-10", std::nullopt);
        // Two days after the date given to the filing above, so that a row can show which of the
        // two dates it uses.
        filedZero.filing->filedOn = day("2024-01-12");
        outside.filing = handFiling(outside, "40", "2023-10-15", std::nullopt);
    }
    // Deliberately not in History order, with the open return first: the tab has to drop that one
    // and put the newest settled period at the front by itself.
    [[nodiscard]] std::vector<TaxReturn> returns() const { return {open, paid, refunded, nothing, filedZero, outside}; }
    // Look-ups that know exactly one entry and one account, and answer null for anything else.
    // Both capture this fixture by pointer, so the inputs must not outlive it.
    [[nodiscard]] HistoryTab::RowInputs inputs() const {
        HistoryTab::RowInputs inputs;
        inputs.today = kToday;
        inputs.reporting = CurrencyCode::usd();
        inputs.entry = [this](const Uuid& id) -> const JournalEntry* { return id == entry.id ? &entry : nullptr; };
        inputs.account = [this](const Uuid& id) -> const Account* { return id == t.bank.id ? &t.bank : nullptr; };
        return inputs;
    }
    // Paying 70 debits the tax account and credits the bank. The id is replaced with the one the
    // paid return's filing already names; without that the look-up by id would not lead from the
    // return to this entry.
    JournalEntry entry = [this] {
        JournalEntry e = makeEntry("2024-10-20", {TaxBooks::line(t.vat, "70", "0"), TaxBooks::line(t.bank, "0", "70")},
                                   "JE-0042", "EFTPS");
        e.id = paymentEntry;
        return e;
    }();
};

// The third argument of tab is the month the fiscal year starts in. With 1, the five settled
// returns fall into 2024 (paid, refunded, nothing) and 2023 (filedZero, outside).
TEST(HistoryTabTest, SettledReturnsByFiscalYearWithFilterCounts) {
    const History h;
    TaxesState state;
    HistoryTab::Tab tab = HistoryTab::tab(h.returns(), kToday, 1, state);
    EXPECT_EQ(tab.years, (std::vector<LocalDate>{day("2024-01-01"), day("2023-01-01")}));
    EXPECT_EQ(tab.allCount, 5U);
    EXPECT_EQ(tab.counts.at("All"), 5);
    // Refunded returns count as paid: these are paid, refunded and outside. The period without tax
    // counts under its own filter until it is marked filed, as filedZero is.
    EXPECT_EQ(tab.counts.at("Paid"), 3);
    EXPECT_EQ(tab.counts.at("Filed"), 1);
    EXPECT_EQ(tab.counts.at("Nothing to pay"), 1);
    ASSERT_EQ(tab.sections.size(), 2U);
    EXPECT_EQ(tab.order.front(), h.paid.id());
    EXPECT_EQ(HistoryTab::sectionHeader(tab.sections[0], 1, CurrencyCode::usd()).title, QStringLiteral("2024"));
    // 70 paid less 30 received back, with 0 for the period without tax.
    EXPECT_EQ(HistoryTab::sectionHeader(tab.sections[0], 1, CurrencyCode::usd()).total, QStringLiteral("$40.00"))
        << "the paid return and the refund, not the period without tax";
    // With a July start, January 2024 lies in the year from July 2023 to June 2024, which is named
    // after the year it ends in.
    EXPECT_EQ(HistoryTab::sectionHeader(tab.sections[0], 7, CurrencyCode::usd()).title, QStringLiteral("FY 2024"));

    state.historyYear = day("2023-01-01");
    state.historyFilter = "Filed";
    tab = HistoryTab::tab(h.returns(), kToday, 1, state);
    EXPECT_EQ(tab.counts.at("All"), 2) << "All counts the chosen year whatever the filter";
    EXPECT_EQ(tab.counts.at("Nothing to pay"), 0);
    ASSERT_EQ(tab.sections.size(), 1U);
    EXPECT_EQ(tab.sections[0].returns.front().id(), h.filedZero.id());

    state.historyFilter = "Nothing to pay";
    tab = HistoryTab::tab(h.returns(), kToday, 1, state);
    EXPECT_TRUE(tab.sections.empty());
    // The words depend on the filter and on whether History holds anything at all. Here other
    // returns exist outside the filter and the year, so the empty list offers to show all.
    const HistoryTab::Empty empty = HistoryTab::empty(tab, state.historyFilter);
    EXPECT_EQ(empty.title, QStringLiteral("No periods without tax here"));
    EXPECT_TRUE(empty.showAll);
    EXPECT_EQ(HistoryTab::empty(tab, "All").title, QStringLiteral("No returns in this year"));
    EXPECT_EQ(HistoryTab::empty(tab, "Paid").title, QStringLiteral("No paid returns here"));
    EXPECT_EQ(HistoryTab::empty(tab, "Filed").title, QStringLiteral("No returns are marked filed"));
    // The open return alone leaves History with nothing, whatever the filter, so there is nothing
    // more to show and no offer to show all.
    const HistoryTab::Tab none = HistoryTab::tab({h.open}, kToday, 1, TaxesState{});
    EXPECT_EQ(HistoryTab::empty(none, "All").title, QStringLiteral("Nothing here yet"));
    EXPECT_FALSE(HistoryTab::empty(none, "All").showAll);
}

// The selection is looked up among all History returns before the filter applies, so a paid return
// stays open under "Filed". An open return, or a selection that is no return's id, gives no
// selection rather than an error.
TEST(HistoryTabTest, TheSelectionOpensOnlyAHistoryReturnEvenWhenFilteredOut) {
    const History h;
    TaxesState state;
    state.selected = h.paid.id();
    state.historyFilter = "Filed";
    EXPECT_EQ(HistoryTab::tab(h.returns(), kToday, 1, state).selected->id(), h.paid.id());
    state.selected = h.open.id();
    EXPECT_FALSE(HistoryTab::tab(h.returns(), kToday, 1, state).selected);
    state.selected = "income-tax-reserve";
    EXPECT_FALSE(HistoryTab::tab(h.returns(), kToday, 1, state).selected);
}

TEST(HistoryTabTest, RowsNameHowEachReturnWasSettled) {
    const History h;
    const HistoryTab::RowInputs inputs = h.inputs();
    TaxRow row = HistoryTab::row(h.paid, inputs);
    EXPECT_EQ(row.date, QStringLiteral("Oct 20"));
    EXPECT_EQ(row.number, QStringLiteral("paid"));
    EXPECT_EQ(row.title, QStringLiteral("ST tax · Q3 2024"));
    // The subtitle is joined from the period, then the paying entry's number and text, then the
    // account the money left. The account look-up knows only the bank, so the entry's tax line
    // adds nothing.
    EXPECT_EQ(row.subtitle, TaxTexts::range(day("2024-07-01"), day("2024-09-30")) +
                                QStringLiteral(" · JE-0042 · EFTPS · 1000 · Bank"));
    EXPECT_EQ(row.amount, QStringLiteral("$70.00"));

    row = HistoryTab::row(h.refunded, inputs);
    EXPECT_EQ(row.number, QStringLiteral("received"));
    EXPECT_TRUE(row.subtitle.endsWith(QStringLiteral("paid before these books")));

    row = HistoryTab::row(h.filedZero, inputs);
    EXPECT_EQ(row.number, QStringLiteral("filed"));
    // The day it was marked filed, January 12, and not the filing's other date, January 10.
    EXPECT_EQ(row.date, QStringLiteral("Jan 12"));

    row = HistoryTab::row(h.nothing, inputs);
    EXPECT_TRUE(row.number.isEmpty());
    // With no filing there is no settling date, so the row falls back to the due date.
    EXPECT_EQ(row.date, QStringLiteral("Apr 30"));
    EXPECT_TRUE(row.subtitle.endsWith(QStringLiteral(" · not marked filed")));
    EXPECT_EQ(row.amount, QStringLiteral("$0.00"));
    EXPECT_EQ(row.amountRole, ColorRole::textTertiary);

    row = HistoryTab::row(h.outside, inputs);
    EXPECT_TRUE(row.subtitle.endsWith(QStringLiteral(" · paid before these books")));

    // The paying entry was deleted since.
    HistoryTab::RowInputs gone = inputs;
    // The filing still names its entry, but the look-up finds nothing. The row then reads like a
    // filing that never had an entry.
    gone.entry = [](const Uuid&) -> const JournalEntry* { return nullptr; };
    EXPECT_TRUE(HistoryTab::row(h.paid, gone).subtitle.endsWith(QStringLiteral("paid before these books")));

    // The two widths only bracket the switch: the chips go below at 599 and are back beside the
    // text at 639.
    gone.listWidth = 599;
    EXPECT_TRUE(HistoryTab::row(h.paid, gone).chipsBelow);
    gone.listWidth = 639;
    EXPECT_FALSE(HistoryTab::row(h.paid, gone).chipsBelow);
}

TEST(HistoryTabTest, TheYearMenu) {
    const std::vector<LocalDate> years{day("2024-07-01"), day("2023-07-01")};
    // The first item stands for no chosen year, and the years follow in the order given. The July
    // 2024 start is titled FY 2025, by the year it ends in.
    const std::vector<HistoryTab::YearItem> menu = HistoryTab::yearMenu(years, day("2023-07-01"), 7);
    ASSERT_EQ(menu.size(), 3U);
    EXPECT_EQ(menu[0].title, QStringLiteral("All years"));
    EXPECT_FALSE(menu[0].selected);
    EXPECT_EQ(menu[1].title, QStringLiteral("FY 2025"));
    EXPECT_TRUE(menu[2].selected);
    EXPECT_EQ(HistoryTab::yearTitle(std::nullopt, 7), QStringLiteral("All years"));
    EXPECT_EQ(HistoryTab::yearTitle(day("2024-01-01"), 1), QStringLiteral("2024"));
}

// The second argument of row is the number of lines using the code, passed in by the caller; the
// row only words it, with the singular for 1.
TEST(CodesTabTest, RowsSayWhereAndWhenEachCodeFiles) {
    TaxBooks t;
    const auto account = [&t](const Uuid& id) -> const Account* { return id == t.vat.id ? &t.vat : nullptr; };
    TaxCode sales = t.salesTax;
    sales.filing = FilingSchedule{FilingSchedule::Every::monthly, 15, 1};
    CodesTab::Row row = CodesTab::row(sales, 1, account);
    EXPECT_EQ(row.summary, QStringLiteral("Posts to 2200 · Sales Tax · return monthly, due the 15th after the month"));
    EXPECT_EQ(row.count, QStringLiteral("1 line"));
    EXPECT_EQ(row.rate, QStringLiteral("10%"));
    EXPECT_EQ(row.kind, QStringLiteral("Sales"));
    sales.filing = FilingSchedule{FilingSchedule::Every::quarterly, 2, 1};
    EXPECT_EQ(CodesTab::row(sales, 0, account).summary,
              QStringLiteral("Posts to 2200 · Sales Tax · return quarterly, due the 2nd after the quarter"));
    EXPECT_EQ(CodesTab::row(sales, 0, account).count, QStringLiteral("0 lines"));
    // A due day past the end of its month is cut to the last day: the 31st becomes February 28
    // and, below, April 30.
    sales.filing = FilingSchedule{FilingSchedule::Every::yearly, 31, 2};
    EXPECT_TRUE(CodesTab::row(sales, 2, account).summary.endsWith(QStringLiteral("return yearly, due Feb 28")));
    sales.filing = FilingSchedule{FilingSchedule::Every::yearly, 31, 4};
    EXPECT_TRUE(CodesTab::row(sales, 2, account).summary.endsWith(QStringLiteral("return yearly, due Apr 30")));
    sales.filing.reset();
    EXPECT_EQ(CodesTab::row(sales, 0, account).summary, QStringLiteral("Posts to 2200 · Sales Tax · no deadline tracked"));
    TaxCode exempt = t.exempt;
    exempt.payableAccountID = t.vat.id;
    EXPECT_TRUE(CodesTab::row(exempt, 0, account).summary.endsWith(QStringLiteral("· no return")));
    // An account that cannot be found outweighs the kind: even as a sales code it posts nowhere
    // and so has no return.
    exempt.payableAccountID = Uuid::random();
    exempt.kind = TaxCode::Kind::sales;
    EXPECT_EQ(CodesTab::row(exempt, 0, account).summary, QStringLiteral("Posts nowhere · no return"));
}

TEST(CodesTabTest, OnlyPostedLinesCount) {
    TaxBooks t;
    t.sale("2024-02-01", "100", "10");
    t.sale("2024-02-02", "100", "10", EntryStatus::draft);
    t.sale("2024-02-03", "100", "10", EntryStatus::void_);
    const std::unordered_map<Uuid, int> counts = CodesTab::lineCounts(t.books);
    EXPECT_EQ(counts.at(t.salesTax.id), 1);
    // A code without posted lines is missing from the map, not stored as 0, so readers must allow
    // for an absent key.
    EXPECT_FALSE(counts.contains(t.purchaseTax.id));
}

TEST(MatchNoticeTest, TheSeenListStaysSortedAndFreeOfEmptyPieces) {
    const Uuid a = *Uuid::parse("00000000-0000-0000-0000-00000000000A");
    const Uuid b = *Uuid::parse("00000000-0000-0000-0000-00000000000B");
    EXPECT_EQ(MatchNotice::withSeen("", a), a.toString());
    // The id is already in the list, after an empty piece and out of order. It is not added twice,
    // the empty piece goes, and A sorts before B.
    EXPECT_EQ(MatchNotice::withSeen(b.toString() + ",," + a.toString(), a), a.toString() + "," + b.toString());
    EXPECT_EQ(MatchNotice::seen(",x,,y,").size(), 2U);
}

TEST(MatchNoticeTest, TheLatestUnseenMatchGetsTheNotice) {
    TaxBooks t;
    t.books.closedThrough = day("2023-12-31");
    t.sale("2024-02-01", "1000", "100");
    t.sale("2024-05-01", "500", "50");
    // The 100 equals the tax of the first quarter's sale, so it settles that return in full and
    // the notice is not open.
    const Uuid first = t.payment("2024-04-20", "100");
    const LocalDate today = day("2024-07-10");
    std::vector<TaxReturn> returns = taxReturns(t.books, today);
    std::optional<MatchNotice::Notice> notice = MatchNotice::notice(returns, t.books, today, {});
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->entry.id, first);
    EXPECT_EQ(notice->text, QStringLiteral("S-1 · Apr 20 · Entry ($100.00) went to 2200 without a return, so it paid "
                                           "the oldest open return on that account: ST tax · Q1 2024. It’s in "
                                           "History, paid."));
    EXPECT_FALSE(notice->open);
    EXPECT_EQ(notice->openTitle, QStringLiteral("Open Q1 2024"));
    // Once the entry's id is among the seen ones, no notice is left, as this was the only match.
    EXPECT_FALSE(MatchNotice::notice(returns, t.books, today, {first.toString()}));

    const TaxReturn* q1 = nullptr;
    for (const TaxReturn& r : returns)
        if (r.period.start == day("2024-01-01")) q1 = &r;
    ASSERT_TRUE(q1);
    const std::vector<MatchNotice::Choice> choices = MatchNotice::choices(t.books, *q1);
    // Only the payment is offered, not the sales that also reached the tax account.
    ASSERT_EQ(choices.size(), 1U);
    EXPECT_TRUE(choices[0].current);
    EXPECT_EQ(choices[0].title, QStringLiteral("S-1 · Apr 20 · $100.00"));
}

// A refund received without a return is told as the refund it is: it settled the oldest refund
// due, for its amount without a sign, and the return is in History refunded, or part refunded
// while some is still due back; its panel explains it, and its menu offers refunds.
TEST(MatchNoticeTest, ARefundMatchedAutomaticallyIsToldAsARefund) {
    TaxBooks t;
    t.books.closedThrough = day("2023-12-31");
    t.purchase("2024-02-01", "800", "80");
    // The reverse of a payment: the bank is debited and the tax account credited, for the full 80
    // of tax on the purchase.
    const Uuid refund = t.post("2024-04-10", {TaxBooks::line(t.bank, "80", "0"), TaxBooks::line(t.vat, "0", "80")});
    const LocalDate today = day("2024-05-10");
    std::optional<MatchNotice::Notice> notice = MatchNotice::notice(taxReturns(t.books, today), t.books, today, {});
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->entry.id, refund);
    EXPECT_EQ(notice->text, QStringLiteral("S-1 · Apr 10 · Entry ($80.00) reached 2200 without a return, so it settled "
                                           "the oldest refund due on that account: ST tax · Q1 2024. It’s in History, "
                                           "refunded."));
    EXPECT_EQ(ReturnPanelModel::matchBlock(notice->taxReturn, t.books, {}).explanation,
              QStringLiteral("This refund reached 2200 without a return, so Kelvo applied it to the oldest refund due "
                             "on that account."));
    const std::vector<MatchNotice::Choice> choices = MatchNotice::choices(t.books, notice->taxReturn);
    ASSERT_EQ(choices.size(), 1U);
    EXPECT_EQ(choices[0].title, QStringLiteral("S-1 · Apr 10 · −$80.00"));

    // Ten more tax in the same quarter raises the refund due to 90. With 80 received, 10 is still
    // due back, so the same match now reads as part refunded. The returns are computed again to
    // take this in.
    t.purchase("2024-03-01", "100", "10");
    notice = MatchNotice::notice(taxReturns(t.books, today), t.books, today, {});
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->open);
    EXPECT_TRUE(notice->text.endsWith(QStringLiteral("It’s part refunded now."))) << notice->text.toStdString();
}

// The latest match's entry deleted since: the match before it gets the notice, not none.
TEST(MatchNoticeTest, AMatchWhoseEntryIsGoneGivesWayToTheOneBefore) {
    TaxBooks t;
    t.books.closedThrough = day("2023-12-31");
    t.sale("2024-02-01", "1000", "100");
    t.sale("2024-05-01", "500", "50");
    const Uuid first = t.payment("2024-04-20", "100");
    const Uuid second = t.payment("2024-07-20", "50");
    const LocalDate today = day("2024-08-10");
    // Computed once, before the entry is erased, and kept. The list then still holds a match whose
    // entry the books no longer have; computed anew, it would not test that case.
    const std::vector<TaxReturn> returns = taxReturns(t.books, today);
    const std::optional<MatchNotice::Notice> both = MatchNotice::notice(returns, t.books, today, {});
    ASSERT_TRUE(both);
    ASSERT_EQ(both->entry.id, second);
    t.books.entries.eraseIf([&](const JournalEntry& entry) { return entry.id == second; });
    const std::optional<MatchNotice::Notice> left = MatchNotice::notice(returns, t.books, today, {});
    ASSERT_TRUE(left);
    EXPECT_EQ(left->entry.id, first);
}

} // namespace
} // namespace kelvo::history_codes_test
