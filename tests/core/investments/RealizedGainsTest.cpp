/*
 * Checks what sales and investment income add up to over a period. Trades recorded with put flow
 * into realizedSales, which pairs proceeds with cost, and into realizedGainsReport, which lays
 * sales and income out as rows with totals. The report is compared as text, row by row, so ids,
 * order, indents and blanks all count. The last test looks from the other side: businessResults
 * must leave out the accounts that those same trades post to.
 */
#include <gtest/gtest.h>

#include "core/investments/InvestmentAccounts.h"
#include "core/investments/RealizedSales.h"
#include "core/reports/RealizedGainsReport.h"
#include "support/InvestmentBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

/// A row as its id, style, indent and values ("" for a blank).
std::string rowText(const ReportRow& row) {
    std::string text = row.id + " " + std::string(enumName(row.style)) + " " + std::to_string(row.indent);
    // A blank value becomes "_", which keeps it apart from a real zero in the comparisons.
    for (const auto& v : row.values) text += " " + (v ? v->toString() : std::string("_"));
    return text;
}

class RealizedGainsTest : public ::testing::Test, public test::InvestmentBooks {
protected:
    std::vector<std::string> rows(const char* from, const char* to) {
        std::vector<std::string> out;
        for (const ReportRow& row : realizedGainsReport(books, day(from), day(to)).rows) {
            out.push_back(rowText(row));
        }
        return out;
    }
    // Row ids contain the holding's random id, so expected rows have to be put together at run
    // time.
    std::string key(const Holding& h) const { return h.id.toString(); }

    // Made while the fixture is constructed, after the InvestmentBooks base, so the books already
    // exist and every test starts with this holding in them.
    Holding stock = holding("Acme", InvestmentType::stocks, std::nullopt, "ACM");
};

TEST_F(RealizedGainsTest, AnEmptyPeriod) {
    // An empty period keeps both sections, each with a placeholder row and a zero total. Values
    // run quantity, proceeds, cost, gain for sales; totals leave the quantity blank, and the net
    // row fills in just the last column.
    EXPECT_EQ(rows("2025-01-01", "2025-12-31"),
              (std::vector<std::string>{"sales section 0", "sales.none detail 0", "sales.total total 0 _ 0 0 0",
                                        "income section 0", "income.none detail 0", "income.total total 0 _ 0 0 0",
                                        "net grand 0 _ _ _ 0"}));
    const Report report = realizedGainsReport(books, day("2025-01-01"), day("2025-12-31"));
    EXPECT_EQ(report.kind, ReportKind::realizedGains);
    // Stops the test here on a wrong count, since columns[3] is read next.
    ASSERT_EQ(report.columns.size(), 4u);
    EXPECT_EQ(report.columns[3].label, "Gain");
    EXPECT_EQ(report.columns[3].from, day("2025-01-01"));
}

TEST_F(RealizedGainsTest, SalesGroupedByHoldingWithIncomeAndFees) {
    // Cost is 5 a share. The first sale brings 2.5 × 8 = 20 against 12.5, a gain of 7.5; the
    // second 2 × 4 = 8 against 10, a loss of 2. The sale on 2025-12-31 counts because the last day
    // is included, the one a day later does not.
    put(TradeKind::buy, stock, "2025-01-02", "10", "5");
    const InvestmentTrade first = put(TradeKind::sell, stock, "2025-03-01", "2.5", "8");
    const InvestmentTrade second = put(TradeKind::sell, stock, "2025-12-31", "2", "4");
    put(TradeKind::sell, stock, "2026-01-01", "1", "4");
    const Holding fund = holding("Euro fund", InvestmentType::funds, CurrencyCode::eur());
    InvestmentTrade dividend = trade(TradeKind::income, fund, "2025-05-01");
    dividend.amount = dec("100");
    dividend.taxWithheld = dec("15");
    // The rate is euros per dollar: 100 / 1.25 = 80 of income, 15 / 1.25 = 12 of tax, 68 left.
    dividend.rate = dec("1.25");
    put(dividend);
    InvestmentTrade fee = trade(TradeKind::fee, stock, "2025-06-01");
    fee.amount = dec("5");
    put(fee);

    // The fee shows as income of -5 on its holding, so income totals 75 - 12 = 63, and the net is
    // 5.5 from sales plus 63 = 68.5.
    const std::string s = key(stock);
    EXPECT_EQ(
        rows("2025-01-01", "2025-12-31"),
        (std::vector<std::string>{
            "sales section 0", "sales." + s + " group 0", "sale." + first.id.toString() + " detail 1 2.5 20 12.5 7.5",
            "sale." + second.id.toString() + " detail 1 2 8 10 -2", "sales." + s + ".total subtotal 1 _ 28 22.5 5.5",
            "sales.total total 0 _ 28 22.5 5.5", "income section 0", "income." + s + " item 0 _ -5 0 -5",
            "income." + key(fund) + " item 0 _ 80 12 68", "income.total total 0 _ 75 12 63",
            "net grand 0 _ _ _ 68.5"}));
    const Report report = realizedGainsReport(books, day("2025-01-01"), day("2025-12-31"));
    EXPECT_EQ(report.rows[1].label, "Acme \u00B7 ACM");
    // The label is made of the holding's own name and symbol, so it must not go through
    // translation.
    EXPECT_FALSE(report.rows[1].translate);
    EXPECT_EQ(report.rows[2].argument, "2.5 shares");
    EXPECT_EQ(report.rows[2].date, day("2025-03-01"));
    EXPECT_EQ(report.rows[4].argument, "Acme");
}

TEST_F(RealizedGainsTest, RealizedSalesSortByNameAndTakeOnlyWhatWasHeld) {
    const Holding lower = holding("alpha");
    const Holding upper = holding("Beta", InvestmentType::bonds);
    put(TradeKind::buy, lower, "2025-01-02", "6", "1");
    put(TradeKind::buy, upper, "2025-01-02", "1000", "100");
    // An oversale recorded before its purchase was lowered can only come from a hand-edited
    // file; realized sales still take only what was held.
    InvestmentTrade oversale = trade(TradeKind::sell, lower, "2025-02-01", "10", "2");
    // Appended straight to the list, which posts no entry for it.
    books.trades.append(oversale);
    // Bond prices are per 100 of face value: 500 at 98.50 is 492.50, and the fee of 5 leaves
    // proceeds of 487.50.
    InvestmentTrade bondSale = trade(TradeKind::sell, upper, "2025-02-01", "500", "98.50");
    bondSale.fees = dec("5");
    put(bondSale);
    const std::vector<RealizedSale> sales = realizedSales(books, day("2025-02-01"), day("2025-02-01"));
    ASSERT_EQ(sales.size(), 2u);
    // Capitals sort ahead of small letters here, so "Beta" precedes "alpha"; a comparison that
    // ignored case would turn them round.
    EXPECT_EQ(sales[0].holding.name, "Beta");
    EXPECT_EQ(sales[0].proceeds, dec("487.50"));
    EXPECT_EQ(sales[0].cost, dec("500"));
    // Ten were sold but six held, so the cost stops at 6 × 1 = 6 while the proceeds remain the
    // full 10 × 2 = 20.
    EXPECT_EQ(sales[1].cost, dec("6"));
    EXPECT_EQ(sales[1].proceeds, dec("20"));
    EXPECT_TRUE(realizedSales(books, day("2025-02-02"), day("2025-02-01")).empty());
}

TEST_F(RealizedGainsTest, BusinessResultsLeaveTheInvestmentAccountsOut) {
    EXPECT_TRUE(investmentEntryIDs(books).empty());
    const Account sales = account("4000", "Sales", AccountType::income);
    post("2025-02-01", {{bank, "100", "0"}, {sales, "0", "100"}});
    const ProfitAndLoss plain = businessResults(books, day("2025-01-01"), day("2025-12-31"));
    EXPECT_EQ(plain.income.size(), 1u);
    put(TradeKind::buy, stock, "2025-01-02", "10", "5");
    const InvestmentTrade sale = put(TradeKind::sell, stock, "2025-03-01", "10", "8");
    const ProfitAndLoss results = businessResults(books, day("2025-01-01"), day("2025-12-31"));
    // The share sale earned 80 - 50 = 30 on account 7100, yet the ordinary sales account is still
    // the one income line.
    ASSERT_EQ(results.income.size(), 1u);
    EXPECT_EQ(results.income[0].account.id, sales.id);
    EXPECT_TRUE(investmentResultAccountIDs(books).contains(accountCoded("7100").id));
    EXPECT_TRUE(investmentEntryIDs(books).contains(*stored(sale.id).entryID));
}

} // namespace
} // namespace kelvo
