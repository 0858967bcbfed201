/*
 * Checks the profit and loss, balance sheet, cash flow and trial balance against small books whose
 * figures can be added up by hand. Tests post transfers between the accounts of a shared fixture,
 * build a report over given columns, and compare the row ids, which fix sections and order, and
 * then the values. Several tests also read the report's own check, which must hold whenever the
 * entries balance. The last test edits larger random books and requires the figures carried across
 * the edit to equal those worked out from nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"
#include "core/reports/BalanceSheetReport.h"
#include "core/reports/CashFlowReport.h"
#include "core/reports/PeriodColumns.h"
#include "core/reports/ProfitAndLossReport.h"
#include "core/reports/ReportComposition.h"
#include "core/reports/TrialBalanceReport.h"
#include "support/JournalRecords.h"
#include "support/ReportBooksSupport.h"
#include "support/SampleBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::rowIDs;

// An unavailable column keeps its place in the report, but its values are blank.
ReportColumn period(const char* from, const char* to, bool available = true) {
    return ReportColumn{.kind = ReportColumnKind::period, .from = day(from), .to = day(to), .available = available};
}

// No start is set, because a position takes in all that was posted up to its date.
ReportColumn position(const char* to, bool available = true) {
    return ReportColumn{.kind = ReportColumnKind::asOf, .to = day(to), .available = available};
}

// Gives each test fresh books with one account for each place in the statements. The codes matter,
// since reports sort accounts by type and code: 1200 and 2000 are working capital, 1600 is
// investing and 2700 financing in the cash flow, while 5100 is cost, 6100 operating and 7100 and
// 8000 other in the profit and loss.
class StatementReportsTest : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in the order of declaration, and the
    // accounts below are made through it.
    test::ReportBooks b;
    // Made with the extra flag that the other accounts lack; its balance is the cash that the cash
    // flow starts and ends with.
    Account bank = b.account("1000", "Bank", AccountType::asset, true);
    Account receivables = b.account("1200", "Receivables", AccountType::asset);
    Account equipment = b.account("1600", "Equipment", AccountType::asset);
    Account payables = b.account("2000", "Payables", AccountType::liability);
    Account loan = b.account("2700", "Loan", AccountType::liability);
    Account capital = b.account("3000", "Capital", AccountType::equity);
    Account sales = b.account("4000", "Sales", AccountType::income);
    Account goods = b.account("5100", "Goods", AccountType::expense);
    Account rent = b.account("6100", "Rent", AccountType::expense);
    Account interest = b.account("7100", "Interest", AccountType::expense);
    Account otherIncome = b.account("8000", "Grants", AccountType::income);
};

TEST_F(StatementReportsTest, ProfitAndLossSectionsByTypeAndCode) {
    // Income coded in the 5000s still belongs to income and not to cost, as its type counts before
    // its code. An expense without a code goes to operating, where its row id ends in the bare dot
    // and sorts before 6100.
    const Account incomeCoded5 = b.account("5200", "Service fees", AccountType::income);
    const Account emptyCode = b.account("", "Sundries", AccountType::expense);
    // The first account is debited and the second credited, so this is a sale on credit.
    b.transfer("2024-03-02", receivables, sales, "1000");
    b.transfer("2024-03-03", receivables, incomeCoded5, "50");
    b.transfer("2024-03-04", goods, payables, "300");
    b.transfer("2024-03-05", rent, bank, "200");
    b.transfer("2024-03-06", interest, bank, "20");
    b.transfer("2024-03-07", bank, otherIncome, "70");
    b.transfer("2024-03-08", emptyCode, bank, "5");
    const Report report = profitAndLossReport(b.books, {period("2024-03-01", "2024-03-31")}, false);
    EXPECT_EQ(rowIDs(report), (std::vector<std::string>{"income", "income.4000", "income.5200", "income.total", "cost",
                                                        "cost.5100", "cost.total", "gross", "operating", "operating.",
                                                        "operating.6100", "operating.total", "operatingProfit", "other",
                                                        "other.7100", "other.8000", "other.total", "net"}));
    // Income is 1000 + 50. Less the cost of 300 that leaves 750 gross, and less 200 rent and 5
    // sundries 545. The other section adds 70 - 20, which makes 595.
    EXPECT_EQ(report.value("income.total", 0), dec("1050"));
    EXPECT_EQ(report.value("gross", 0), dec("750"));
    EXPECT_EQ(report.value("operatingProfit", 0), dec("545"));
    // This section mixes income and expenses, so its values are signed by their effect on profit
    // and interest is negative.
    EXPECT_EQ(report.value("other.7100", 0), dec("-20"));
    EXPECT_EQ(report.value("other.8000", 0), dec("70"));
    EXPECT_EQ(report.value("net", 0), dec("595"));
    // One column has nothing to be compared with.
    EXPECT_FALSE(report.showsChange);
}

TEST_F(StatementReportsTest, ProfitAndLossWithoutActivityHoldsOnlyNet) {
    const Report report = profitAndLossReport(
        b.books, {period("2023-01-01", "2023-12-31", false), period("2024-01-01", "2024-12-31")}, false);
    EXPECT_EQ(rowIDs(report), std::vector<std::string>{"net"});
    // Accounts without movements get no row and sections without rows vanish, but the net row
    // stays. It is blank where the column is unavailable and 0 where the books cover the period
    // and nothing happened.
    EXPECT_EQ(report.rows[0].values, (ReportValues{std::nullopt, dec("0")}));
    EXPECT_TRUE(report.showsChange);
}

TEST_F(StatementReportsTest, ProfitAndLossLeavesOutTheOpeningEntriesAndShowsInvestments) {
    const Account dividends = b.account("4900", "Dividends", AccountType::income);
    const Account withheld = b.account("6900", "Tax withheld", AccountType::expense);
    // The settings, not the codes, move these two accounts into the investments section. Otherwise
    // 4900 would stand with income and 6900 with operating expenses.
    b.books.investmentSettings.incomeAccountID = dividends.id;
    b.books.investmentSettings.taxAccountID = withheld.id;
    b.books.profile.openingDate = day("2024-01-01");
    b.transfer("2024-01-01", receivables, sales, "999"); // an opening balance, not income
    b.transfer("2024-01-10", bank, sales, "100");
    b.transfer("2024-01-11", bank, dividends, "100");
    b.transfer("2024-01-12", withheld, bank, "15");
    // The range begins before the opening date, so the 999 posted on that date lies inside it and
    // must still be left out.
    const Report report = profitAndLossReport(b.books, {period("2023-12-01", "2024-01-31")}, false);
    // There are no cost accounts with movements, so the gross row is missing along with the cost
    // section, while the operating profit is still shown.
    EXPECT_EQ(rowIDs(report),
              (std::vector<std::string>{"income", "income.4000", "income.total", "operatingProfit", "investments",
                                        "investments.4900", "investments.6900", "investments.total", "net"}));
    EXPECT_EQ(report.value("income.total", 0), dec("100"));
    EXPECT_EQ(report.value("investments.6900", 0), dec("-15"));
    // Dividends of 100 less 15 of tax withheld. With the 100 of sales the net is 185.
    EXPECT_EQ(report.value("investments.total", 0), dec("85"));
    EXPECT_EQ(report.value("net", 0), dec("185"));
}

TEST_F(StatementReportsTest, BalanceSheetAddsEarlierYearsAndTheYearToDate) {
    // The fiscal year turns on 1 April, so the entries below fall on both sides of the turn, one
    // of them on its first day.
    b.books.tax.fiscalYearStartMonth = 4;
    b.transfer("2023-01-05", bank, capital, "1000");
    b.transfer("2023-02-10", bank, sales, "400"); // fiscal year to 2023-03-31
    b.transfer("2023-04-01", bank, sales, "30");  // first day of the next fiscal year
    b.transfer("2024-03-31", rent, bank, "10");
    // Both positions lie in the fiscal year that began on 1 April 2023: one on its last day, one
    // on its first. They share the earlier result and differ in the year to date.
    const Report report = balanceSheetReport(b.books, {position("2024-03-31"), position("2023-04-01")}, false);
    EXPECT_EQ(rowIDs(report), (std::vector<std::string>{"assets", "assets.1000", "assets.total", "liabilities",
                                                        "liabilities.total", "equity", "equity.3000", "equity.prior",
                                                        "equity.current", "equity.total", "liabilitiesEquity"}));
    // The indexes follow the list of ids above. The bank holds 1000 + 400 + 30 - 10 = 1420 at the
    // later date and 1430 before the rent was paid.
    EXPECT_EQ(report.rows[2].values, (ReportValues{dec("1420"), dec("1430")}));
    EXPECT_EQ(report.rows[4].values, (ReportValues{dec("0"), dec("0")})) << "no liabilities reads 0, not blank";
    // The 400 earned up to 31 March 2023 is shown as earlier years in both columns.
    EXPECT_EQ(report.rows[7].values, (ReportValues{dec("400"), dec("400")}));
    // The year to date is 30 - 10 at its end and 30 on its first day.
    EXPECT_EQ(report.rows[8].values, (ReportValues{dec("20"), dec("30")}));
    EXPECT_TRUE(report.check->passed);
    EXPECT_TRUE(report.showsChange);
    EXPECT_FALSE(report.holdingsCheck);
}

TEST_F(StatementReportsTest, BalanceSheetCheckReportsTheLargestDifference) {
    // Built by hand with a single debit line, since the transfer helper names a debited and a
    // credited account and would post both sides.
    JournalEntry unbalanced;
    unbalanced.id = Uuid::random();
    unbalanced.date = day("2024-01-05");
    unbalanced.status = EntryStatus::posted;
    unbalanced.lines = {
        JournalLine{.id = Uuid::random(), .accountID = bank.id, .debit = dec("10"), .currency = CurrencyCode::usd()}};
    b.books.entries.append(unbalanced);
    const Report report = balanceSheetReport(b.books, {position("2024-01-31"), position("2023-12-31", false)}, false);
    EXPECT_FALSE(report.check->passed);
    // Assets are 10 and nothing stands against them. The unavailable second column doesn't enter
    // the difference.
    EXPECT_EQ(report.check->difference, dec("10"));
    EXPECT_EQ(report.value("assets.total", 1), std::nullopt);

    // Without columns the fixed rows are still there, and the check passes because there is
    // nothing that differs.
    const Report none = balanceSheetReport(b.books, {}, false);
    EXPECT_EQ(rowIDs(none),
              (std::vector<std::string>{"assets", "assets.total", "liabilities", "liabilities.total", "equity",
                                        "equity.current", "equity.total", "liabilitiesEquity"}));
    EXPECT_TRUE(none.check->passed);
    EXPECT_FALSE(none.showsChange);
}

TEST_F(StatementReportsTest, CashFlowProvesTheChangeFromTheOpeningDate) {
    // Entries on the opening date carry balances brought in. The period starts on that same date,
    // so they must count as cash at the start and not as a movement of January.
    b.books.profile.openingDate = day("2024-01-01");
    b.transfer("2024-01-01", bank, capital, "5000"); // opening balances
    b.transfer("2024-01-03", receivables, sales, "800");
    b.transfer("2024-01-10", bank, receivables, "500");
    b.transfer("2024-01-12", equipment, bank, "1200");
    b.transfer("2024-01-15", bank, loan, "2000");
    b.transfer("2024-01-20", rent, payables, "100");
    const Report report = cashFlowReport(b.books, {period("2024-01-01", "2024-01-31")});
    EXPECT_EQ(rowIDs(report), (std::vector<std::string>{
                                  "operating", "operating.net", "operating.1200", "operating.2000", "operating.total",
                                  "investing", "investing.1600", "investing.total", "financing", "financing.2700",
                                  "financing.total", "change", "cash.start", "cash.end"}));
    // Sales of 800 less rent of 100, though neither has moved cash yet.
    EXPECT_EQ(report.value("operating.net", 0), dec("700"));
    // Receivables grew by 800 and shrank by 500. The 300 still owed is profit that has not
    // arrived, so it is taken off.
    EXPECT_EQ(report.value("operating.1200", 0), dec("-300"));
    // 700 - 300 + 100, the last being rent that is owed but not yet paid.
    EXPECT_EQ(report.value("operating.total", 0), dec("500"));
    // 500 from operations, less 1200 for equipment, plus 2000 borrowed. This equals the bank's own
    // movement of 500 - 1200 + 2000.
    EXPECT_EQ(report.value("change", 0), dec("1300"));
    EXPECT_EQ(report.value("cash.start", 0), dec("5000")) << "the opening balances are the cash at the start";
    EXPECT_EQ(report.value("cash.end", 0), dec("6300"));
    EXPECT_TRUE(report.check->passed);
    EXPECT_EQ(report.check->label, "Matches the change in your bank balances");
}

TEST_F(StatementReportsTest, CashFlowAfterAClosedPeriodAndWithoutInvestingMovements) {
    // Closing through December makes 1 January 2024 the start of the books, in the middle of the
    // first column.
    b.books.closedThrough = day("2023-12-31");
    b.transfer("2023-08-01", bank, sales, "300");
    b.transfer("2024-02-01", bank, sales, "50");
    const Report report =
        cashFlowReport(b.books, {period("2023-07-01", "2024-06-30"), period("2022-07-01", "2023-06-30", false)});
    // The August sale lies in the column's range but before the start, so it doesn't count as
    // profit here. Its 300 is found in the cash at the start instead, which keeps start plus
    // change equal to the end: 300 + 50 = 350.
    EXPECT_EQ(report.value("operating.net", 0), dec("50"));
    EXPECT_EQ(report.value("cash.start", 0), dec("300"));
    EXPECT_EQ(report.value("cash.end", 0), dec("350"));
    // Without movements the total is 0 in the column the books cover and blank in the unavailable
    // one.
    EXPECT_EQ(report.value("investing.total", 0), dec("0"));
    EXPECT_EQ(report.value("investing.total", 1), std::nullopt);
    EXPECT_EQ(report.value("cash.start", 1), std::nullopt);
    // A row of its own says that there was no investing, so the section isn't left with a total
    // alone.
    EXPECT_NE(std::ranges::find(report.rows, std::string("investing.none"), &ReportRow::id), report.rows.end());
    EXPECT_TRUE(report.check->passed);
    EXPECT_TRUE(report.showsChange);
}

TEST_F(StatementReportsTest, CashFlowClassesByTypeAndCode) {
    // An asset coded 1590 belongs to operations, unlike the equipment at 1600. Crediting it by 40
    // against the bank shows as 40 coming in.
    const Account contra = b.account("1590", "Depreciation", AccountType::asset);
    b.transfer("2024-01-02", bank, contra, "40");
    b.transfer("2024-01-03", payables, bank, "10");
    const Report report = cashFlowReport(b.books, {period("2024-01-01", "2024-01-31")});
    EXPECT_EQ(report.value("operating.1590", 0), dec("40")) << "a contra asset is working capital";
    // Paying a supplier lowers what is owed, and so lowers operating cash by 10.
    EXPECT_EQ(report.value("operating.2000", 0), dec("-10"));
    EXPECT_EQ(report.value("change", 0), dec("30"));
    EXPECT_TRUE(report.check->passed);
}

TEST_F(StatementReportsTest, TrialBalancePlacesEarlierYearsBetweenPositionsAndResults) {
    // The results of 2023 must not appear under their own accounts in a trial balance for 2024;
    // they are gathered in one row instead.
    b.transfer("2023-05-01", bank, sales, "1500");
    b.transfer("2023-06-01", rent, bank, "300");
    b.transfer("2024-02-01", bank, sales, "100");
    const Report report = trialBalanceReport(b.books, day("2024-03-31"));
    // Rent has no row, because it moved only in the earlier year.
    EXPECT_EQ(rowIDs(report), (std::vector<std::string>{"tb.1000", "tb.earlier", "tb.4000", "total"}));
    // 1500 of sales less 300 of rent is a profit, so it stands in the second column, for credits.
    // The first column is for debits.
    EXPECT_EQ(report.rows[1].values, (ReportValues{std::nullopt, dec("1200")}));
    EXPECT_EQ(report.rows[2].values, (ReportValues{std::nullopt, dec("100")}));
    // The bank's 1500 - 300 + 100 on one side equals 1200 + 100 on the other.
    EXPECT_EQ(report.rows[3].values, (ReportValues{dec("1300"), dec("1300")}));
    EXPECT_TRUE(report.check->passed);
    // An account's row carries the id of its account, and its name is not marked for translation.
    EXPECT_EQ(report.rows[0].accountID, bank.id);
    EXPECT_FALSE(report.rows[0].translate);
}

TEST_F(StatementReportsTest, TrialBalanceOfEmptyBooksAndOfALoss) {
    const Report empty = trialBalanceReport(b.books, day("2024-03-31"));
    EXPECT_EQ(rowIDs(empty), std::vector<std::string>{"total"});
    // The total reads 0 on both sides for empty books, where the rows of accounts would hold a
    // blank.
    EXPECT_EQ(empty.rows[0].values, (ReportValues{dec("0"), dec("0")}));

    // An expense with no income leaves a loss for 2023.
    b.transfer("2023-06-01", rent, capital, "300");
    b.transfer("2024-01-02", rent, capital, "5");
    const Report loss = trialBalanceReport(b.books, day("2024-03-31"));
    EXPECT_EQ(rowIDs(loss), (std::vector<std::string>{"tb.3000", "tb.earlier", "tb.6100", "total"}));
    // A loss stands on the debit side. With the 5 of this year's rent the debits are 305, the same
    // as the capital credited.
    EXPECT_EQ(loss.rows[1].values, (ReportValues{dec("300"), std::nullopt}));
    EXPECT_TRUE(loss.check->passed);
}

TEST_F(StatementReportsTest, CashFlowTakesInvestmentCashFromTradesOfBooksWithHoldings) {
    const Account shares = b.account("1700", "Shares", AccountType::asset);
    const Account dividends = b.account("4900", "Dividends", AccountType::income);
    b.books.investmentSettings.incomeAccountID = dividends.id;
    // Made here but added to the books only further down, so that the same trades can be reported
    // without a holding and with one.
    const Holding holding{
        .id = Uuid::random(), .name = "Index fund", .currency = CurrencyCode::usd(), .accountID = shares.id};
    // Each trade is tied to its journal entry by the entry's id. The parameter `day` hides the
    // function of that name, so the function is called as test::day.
    const auto trade = [&](TradeKind kind, const char* day, Uuid entry, bool reinvested = false) {
        b.books.trades.append(InvestmentTrade{.id = Uuid::random(),
                                              .holdingID = holding.id,
                                              .kind = kind,
                                              .date = test::day(day),
                                              .reinvested = reinvested,
                                              .entryID = entry});
    };
    trade(TradeKind::buy, "2024-01-05", b.transfer("2024-01-05", shares, bank, "300"));
    // The trade is recorded, but its entry is only a draft, so the 999 must not show up in the
    // report.
    trade(TradeKind::buy, "2024-01-06", b.transfer("2024-01-06", shares, bank, "999", EntryStatus::draft));
    // The dividend goes straight into shares: income is earned and the bank is not touched.
    trade(TradeKind::income, "2024-01-20", b.transfer("2024-01-20", shares, dividends, "50"), true);
    b.transfer("2024-01-02", bank, capital, "1000");
    const std::vector<ReportColumn> columns{period("2024-01-01", "2024-01-31")};

    const Report withoutHoldings = cashFlowReport(b.books, columns);
    // The trades are already in the books, but without a holding they get no rows, so looking one
    // up gives no value.
    EXPECT_EQ(withoutHoldings.value("investing.bought", 0), std::nullopt);
    EXPECT_EQ(withoutHoldings.value("operating.reinvested", 0), std::nullopt);

    b.books.holdings.append(holding);
    const Report report = cashFlowReport(b.books, columns);
    // The reinvested dividend is part of the profit, so the 50 has to be taken off again below as
    // it never reached the bank.
    EXPECT_EQ(report.value("operating.net", 0), dec("50"));
    EXPECT_EQ(report.value("operating.reinvested", 0), dec("-50"));
    EXPECT_EQ(report.value("investing.bought", 0), dec("-300")) << "the draft buy adds nothing";
    EXPECT_EQ(report.value("operating.unrealized", 0), std::nullopt) << "no unrealized-gains account";
    EXPECT_EQ(report.value("investing.1700", 0), std::nullopt) << "investment accounts are in no class";
    // 50 - 50 - 300, plus the 1000 of capital paid in. The bank moved by 1000 - 300, which is the
    // same.
    EXPECT_EQ(report.value("change", 0), dec("700"));
    EXPECT_TRUE(report.check->passed);
}

TEST_F(StatementReportsTest, EveryCallerComposesReportsTheSameWay) {
    b.transfer("2024-01-10", bank, sales, "100");
    // The request holds dates and choices but no columns; composing the report has to work these
    // out.
    ReportRequest request{.kind = ReportKind::profitAndLoss,
                          .from = day("2024-01-01"),
                          .to = day("2024-01-31"),
                          .comparison = ReportComparison::previousPeriod,
                          .basis = ReportBasis::cash};
    const auto profit = buildReport(b.books, request);
    ASSERT_TRUE(profit);
    EXPECT_EQ(profit->basis, ReportBasis::cash);
    // The comparison month follows the asked one in the key, and the cash basis comes last, so a
    // note saved for one combination isn't found for another.
    EXPECT_EQ(profit->key(), "profitAndLoss|2024-01-01..2024-01-31|2023-12-01..2023-12-31|cash");
    EXPECT_EQ(profit->value("net", 0), dec("100"));

    // The request still asks for the cash basis, which must be ignored here and not carried into
    // the report.
    request.kind = ReportKind::cashFlow;
    EXPECT_EQ(buildReport(b.books, request)->basis, ReportBasis::accrual) << "the cash flow has no basis";
    request.kind = ReportKind::payablesAging;
    EXPECT_EQ(buildReport(b.books, request)->kind, ReportKind::payablesAging);
    request.kind = ReportKind::realizedGains;
    EXPECT_EQ(buildReport(b.books, request)->kind, ReportKind::realizedGains);
}

TEST_F(StatementReportsTest, AStrayFiscalMonthReportsAsJanuary) {
    b.transfer("2023-06-01", bank, sales, "40");
    b.transfer("2024-02-01", bank, sales, "10");
    // A thirteenth month is no valid start. Read as January, it puts June 2023 in an earlier year
    // and February 2024 in the current one.
    b.books.tax.fiscalYearStartMonth = 13;
    const Report sheet = balanceSheetReport(b.books, {position("2024-03-31")}, false);
    EXPECT_EQ(sheet.value("equity.prior", 0), dec("40"));
    EXPECT_EQ(sheet.value("equity.current", 0), dec("10"));
    const Report trial = trialBalanceReport(b.books, day("2024-03-31"));
    // Column 1 is the credit side, where a profit of earlier years stands.
    EXPECT_EQ(trial.value("tb.earlier", 1), dec("40"));
}

// On the second sample company: October, its first month, as the saved note describes it.
TEST(StatementReportsOnSampleBooksTest, SecondCompanyOctoberProfitAndLoss) {
    // Unlike the tests above, this one takes ready-made books and gets its single column from
    // periodColumns instead of writing it out.
    const Workspace books = test::secondCompanySample();
    const auto columns = periodColumns(books, LocalDate(2026, 10, 1), LocalDate(2026, 10, 31), ReportLayout::single,
                                       ReportComparison::none, std::nullopt);
    const Report report = profitAndLossReport(books, columns, false);
    EXPECT_EQ(report.value("income.total", 0), dec("57814.67"));
    // Income less 1912.40 of cost. From here to the net another 20136.00 goes off in the later
    // sections.
    EXPECT_EQ(report.value("gross", 0), dec("55902.27"));
    EXPECT_EQ(report.value("net", 0), dec("35766.27"));
}

// The three statements over columns that cut the books' dates at their start, in the middle
// and past their end, so an edit anywhere moves some column's figures.
struct Statements {
    Report profitAndLoss;
    Report balanceSheet;
    Report cashFlow;
};

// The last period spans all the dates used, so an entry added in November 2023 or January 2026
// still moves a figure. The first position, at the end of 2023, catches what is added before the
// first day. The edit test needs this, as it also asks that the edit be seen.
Statements statements(const Workspace& books) {
    const std::vector<ReportColumn> periods{period("2024-01-01", "2024-03-31"), period("2024-04-01", "2024-12-31"),
                                            period("2025-01-01", "2025-06-30"), period("2023-01-01", "2026-12-31")};
    const std::vector<ReportColumn> positions{position("2023-12-31"), position("2024-01-01"), position("2024-09-30"),
                                              position("2025-06-30")};
    return {profitAndLossReport(books, periods, true), balanceSheetReport(books, positions, true),
            cashFlowReport(books, periods)};
}

// Rows are compared whole, with ids, order and values, and the check along with them. The edit's
// name and the kind's number go into the message, as one loop runs through all the edits.
void expectSame(const Report& derived, const Report& fresh, const std::string& edit) {
    EXPECT_EQ(derived.rows, fresh.rows) << edit << ": " << static_cast<int>(derived.kind);
    EXPECT_EQ(derived.check, fresh.check) << edit << ": " << static_cast<int>(derived.kind);
}

// The stored position of the posted entry with the earliest date, or with the latest.
std::size_t postedAt(const RecordList<JournalEntry>& entries, bool latest) {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const JournalEntry& entry = entries[i];
        if (entry.status != EntryStatus::posted) continue;
        // The comparisons are strict, so of several entries on one date the first stored is taken.
        if (!found || (latest ? entry.date > entries[*found].date : entry.date < entries[*found].date)) found = i;
    }
    // The list must hold at least one posted entry, or there is nothing to dereference.
    return *found;
}

// The statements of the books after an edit, read from the figures of the state before carried
// across the edit, equal those of the same books worked out afresh, and show the edit. The books
// hold 150 entries over eighteen months, a few of them drafts: more entries than an edit's
// changes are followed by (`mostFollowedChanges`), so a copy of every record is a state whose
// figures are worked out afresh.
TEST_F(StatementReportsTest, FiguresFollowingAnEditAreThoseMadeAfresh) {
    // A fixed seed repeats the same sequence, so a failure can be run again.
    std::mt19937 random(17);
    // The debited account comes first in each pair. The pairs cover income, expenses, working
    // capital, investing and financing, so the entries reach all three statements.
    const Account* pairs[][2] = {{&bank, &sales},     {&receivables, &sales}, {&bank, &receivables}, {&rent, &bank},
                                 {&equipment, &loan}, {&goods, &payables},    {&payables, &bank},    {&bank, &capital}};
    for (int i = 0; i < 150; ++i) {
        // Adds 0 to 546 days. 2024 has 366, so the last possible date is 30 June 2025, the last
        // day of the third period and the last position.
        const LocalDate date = day("2024-01-01").addingDays(static_cast<int>(random() % 547));
        const auto& [debited, credited] = pairs[random() % std::size(pairs)];
        const std::string value = std::to_string(10 + random() % 990) + "." + std::to_string(random() % 100);
        // Drafts are made at 7, 32, 57, 82, 107 and 132; the other 144 entries are posted.
        b.transfer(date.toString().c_str(), *debited, *credited, value.c_str(),
                   i % 25 == 7 ? EntryStatus::draft : EntryStatus::posted);
    }
    using Edit = std::function<void(RecordList<JournalEntry>&)>;
    // Makes an entry in throwaway books and returns a copy, so the books under test stay as they
    // are until the edit appends it. The accounts are those of the fixture, so the entry refers to
    // the same ids.
    const auto added = [](const char* date, const Account& debited, const Account& credited, const char* value,
                          EntryStatus status = EntryStatus::posted) {
        test::ReportBooks one;
        one.transfer(date, debited, credited, value, status);
        return one.books.entries[0];
    };
    // The positions are taken once from the unedited books. They hold for each edit because each
    // one works on its own copy of these books.
    const std::size_t earliest = postedAt(b.books.entries, false);
    const std::size_t latest = postedAt(b.books.entries, true);
    const std::size_t middle = 75;
    // The search has no end of its own and relies on the drafts made above.
    std::size_t draft = 0;
    while (b.books.entries[draft].status != EntryStatus::draft) ++draft;
    // The edits touch both ends and the middle of the dates, where carrying figures forward has
    // different work to do, and they change the date, amount, status and number of entries. The
    // functions capture by reference and are run below, while these locals are still alive.
    const std::vector<std::pair<std::string, Edit>> edits{
        {"add in the middle", [&](auto& entries) { entries.append(added("2024-09-15", bank, sales, "123.45")); }},
        {"add before the first day",
         [&](auto& entries) { entries.append(added("2023-11-02", equipment, capital, "5000")); }},
        {"add after the last day", [&](auto& entries) { entries.append(added("2026-01-09", rent, bank, "77.70")); }},
        {"remove the earliest", [&](auto& entries) { entries.erase(earliest); }},
        {"remove one in the middle", [&](auto& entries) { entries.erase(middle); }},
        {"remove the latest", [&](auto& entries) { entries.erase(latest); }},
        {"move the earliest to the end",
         [&](auto& entries) {
             // The date passes all the other posted entries or ties with the last, so figures from
             // the first day on are affected.
             test::changeEntry(entries, earliest, [](JournalEntry& e) { e.date = day("2025-06-30"); });
         }},
        {"move the latest to the start",
         [&](auto& entries) {
             test::changeEntry(entries, latest, [](JournalEntry& e) { e.date = day("2024-01-01"); });
         }},
        {"change an amount",
         [&](auto& entries) {
             test::changeEntry(entries, middle, [](JournalEntry& e) {
                 // Both sides grow by the same 250, so the entry stays balanced and the reports'
                 // checks still hold.
                 e.lines[0].debit += Decimal(250);
                 e.lines[1].credit += Decimal(250);
             });
         }},
        {"posted to draft",
         [&](auto& entries) {
             // The entry stays in the list but must leave the figures, as if it had been removed.
             test::changeEntry(entries, middle, [](JournalEntry& e) { e.status = EntryStatus::draft; });
         }},
        {"draft to posted",
         [&](auto& entries) {
             test::changeEntry(entries, draft, [](JournalEntry& e) { e.status = EntryStatus::posted; });
         }},
        {"several at once",
         [&](auto& entries) {
             // The two changes by position come before the removal, since erasing `middle` shifts
             // the entries behind it and the saved positions would then point at others.
             test::changeEntry(entries, latest, [](JournalEntry& e) { e.date = day("2024-02-29"); });
             test::changeEntry(entries, draft, [](JournalEntry& e) { e.status = EntryStatus::posted; });
             entries.erase(middle);
             entries.append(added("2024-04-01", goods, payables, "40"));
             // A new draft must leave the figures as they are, even in the same edit as changes
             // that count.
             entries.append(added("2024-04-01", loan, bank, "300", EntryStatus::draft));
         }},
    };
    for (const auto& [name, edit] : edits) {
        const Workspace before = b.books;
        // Has to run before the edit: it works out the figures of the earlier state, from which
        // those after the edit are carried over. It also gives the rows that the last expectation
        // compares with.
        const Statements shownBefore = statements(before);
        // Edits a copy, so `before` keeps its entries and the next edit starts from the same
        // books.
        Workspace after = before;
        edit(after.entries);
        const Statements derived = statements(after);

        Workspace fresh = after;
        // The entries are copied out and put into a new list, so the content is equal while the
        // list has no tie to the one that was edited.
        std::vector<JournalEntry> copies(after.entries.begin(), after.entries.end());
        fresh.entries = RecordList<JournalEntry>(std::move(copies));
        const Statements made = statements(fresh);

        expectSame(derived.profitAndLoss, made.profitAndLoss, name);
        expectSame(derived.balanceSheet, made.balanceSheet, name);
        expectSame(derived.cashFlow, made.cashFlow, name);
        // Two equal results could both have missed the edit, so at least one statement must differ
        // from before. Either will do: equipment paid in as capital moves only the balance sheet,
        // and rent in January 2026 only the profit and loss, as the last position is earlier.
        EXPECT_TRUE(derived.profitAndLoss.rows != shownBefore.profitAndLoss.rows ||
                    derived.balanceSheet.rows != shownBefore.balanceSheet.rows)
            << name;
    }
}

} // namespace
} // namespace kelvo
