#include <gtest/gtest.h>

#include "app/views/reports/model/ReportCsv.h"
#include "core/books/StarterBooks.h"
#include "core/money/Format.h"
#include "core/reports/RealizedGainsReport.h"
#include "support/InvestmentBooks.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedFormatLanguage.h"
#include "support/Values.h"
#include "tests/app/views/reports/ReportTestSupport.h"

namespace kelvo::report_csv_test {
namespace {

using test::day;
using test::dec;

using report_test::row;

Report positions(bool change) {
    Report report;
    report.kind = ReportKind::balanceSheet;
    report.columns = {{ReportColumnKind::asOf, {}, std::nullopt, day("2026-06-30")},
                      {ReportColumnKind::asOf, {}, std::nullopt, day("2025-06-30")}};
    report.showsChange = change;
    return report;
}

class ReportCsvTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
};

TEST_F(ReportCsvTest, WritesFullAmountsAtTheCurrencysDecimalsWithIndentedLabels) {
    const struct {
        CurrencyCode currency;
        const char* amount;
        const char* written;
    } cases[] = {{CurrencyCode::usd(), "1234.5", "1234.50"},
                 {CurrencyCode("JPY"), "1234", "1234"},
                 {CurrencyCode("KWD"), "-1234.5", "-1234.500"}};
    for (const auto& c : cases) {
        const Workspace books = emptyBooks("Books", c.currency);
        Report report = positions(false);
        report.rows = {row("assets", "Assets", ReportRowStyle::section, {}),
                       row("assets.1010", "Bank", ReportRowStyle::item, {dec(c.amount), std::nullopt}, 1),
                       row("assets.total", "Total assets", ReportRowStyle::total, {dec(c.amount), dec("0")})};
        const std::string text = ReportCsv::text(ReportContext{books, day("2026-06-30")}, report);
        EXPECT_EQ(text, "Line,\"Jun 30, 2026\",\"Jun 30, 2025\"\nAssets\n    Bank," + std::string(c.written) +
                            ",\nTotal assets," + c.written + "," + Format::csv(dec("0"), c.currency.minorUnits()) + "\n")
            << c.currency.rawValue();
    }
}

// The change is written where both figures are there; elsewhere the row ends after its last
// value: a section's heading with its label alone, a row without its comparison after its figure.
TEST_F(ReportCsvTest, TheChangeFieldIsWrittenOnlyWhereBothFiguresAreThere) {
    const Workspace books = emptyBooks("Books", CurrencyCode::usd());
    Report report = positions(true);
    report.rows = {row("income", "Income", ReportRowStyle::section, {}),
                   row("a", "Cash, on hand", ReportRowStyle::total, {dec("10"), dec("4")}),
                   row("b", "The \"reserve\"", ReportRowStyle::total, {dec("10"), std::nullopt})};
    const std::string text = ReportCsv::text(ReportContext{books, day("2026-06-30")}, report);
    EXPECT_EQ(text, "Line,\"Jun 30, 2026\",\"Jun 30, 2025\",Change\nIncome\n\"Cash, on hand\",10.00,4.00,6.00\n"
                    "\"The \"\"reserve\"\"\",10.00,\n");
    report.columns[1].available = false;
    const std::string before = ReportCsv::text(ReportContext{books, day("2026-06-30")}, report);
    EXPECT_NE(before.find("\"Cash, on hand\",10.00,\n"), std::string::npos) << before;
}

// Account and line names are typed by people and agents: the spreadsheet must show, not run them.
TEST_F(ReportCsvTest, LabelsASpreadsheetWouldRunAreGuardedAndAmountsStayNumbers) {
    const Workspace books = emptyBooks("Books", CurrencyCode::usd());
    Report report = positions(false);
    report.rows = {row("a", "=HYPERLINK(\"x\")", ReportRowStyle::total, {dec("-3"), dec("-0.5")}),
                   row("b", "@SUM(A1)", ReportRowStyle::total, {dec("1"), std::nullopt})};
    const std::string text = ReportCsv::text(ReportContext{books, day("2026-06-30")}, report);
    EXPECT_EQ(text,
              "Line,\"Jun 30, 2026\",\"Jun 30, 2025\"\n\"'=HYPERLINK(\"\"x\"\")\",-3.00,-0.50\n'@SUM(A1),1.00,\n");
}

// The spreadsheet of realized gains gives what the screen gives: the shares sold as the count they
// are, a whole one without decimals and a fraction with its own; the income's figures under the
// captions its heading carries beside the income's name, never under the sales' proceeds and cost.
TEST_F(ReportCsvTest, RealizedGainsWriteCountsAndTheIncomeUnderItsOwnCaptions) {
    test::InvestmentBooks shop;
    const Holding stock = shop.holding("Acme", InvestmentType::stocks, std::nullopt, "ACM");
    const Holding fund = shop.holding("World fund", InvestmentType::funds);
    shop.put(TradeKind::buy, stock, "2026-12-01", "100", "10");
    shop.put(TradeKind::sell, stock, "2026-12-05", "40", "125");
    shop.put(TradeKind::buy, fund, "2026-12-01", "10", "100");
    shop.put(TradeKind::sell, fund, "2026-12-06", "2.5", "120");
    InvestmentTrade dividend = shop.trade(TradeKind::income, stock, "2026-12-07");
    dividend.amount = dec("300");
    dividend.taxWithheld = dec("45");
    shop.put(dividend);
    const Report report = realizedGainsReport(shop.books, day("2026-12-01"), day("2026-12-31"));
    EXPECT_EQ(ReportCsv::text(ReportContext{shop.books, day("2026-12-31")}, report),
              "Line,Quantity,Proceeds,Cost,Gain\n"
              "Sales\n"
              "Acme \u00B7 ACM\n"
              "\"    Dec 5, 2026 \u00B7 Sold 40 shares\",40,5000.00,400.00,4600.00\n"
              "  Total Acme,,5000.00,400.00,4600.00\n"
              "World fund\n"
              "\"    Dec 6, 2026 \u00B7 Sold 2.5 units\",2.5,300.00,250.00,50.00\n"
              "  Total World fund,,300.00,250.00,50.00\n"
              "Total realized gains,,5300.00,650.00,4650.00\n"
              "Income,,Gross,Tax withheld,Net\n"
              "  Acme \u00B7 ACM,,300.00,45.00,255.00\n"
              "Total income,,300.00,45.00,255.00\n"
              "Realized gains and income,,,,4905.00\n");
    // The heading reads as on screen and on paper in every language: the income's name, its
    // captions beside it.
    const test::ScopedLanguage inArabic(AppLanguage::ar, test::ScopedLanguage::textsOnly);
    EXPECT_NE(ReportCsv::text(ReportContext{shop.books, day("2026-12-31")}, report)
                  .find("\nدخل الاستثمار,,الدخل الإجمالي,الضريبة المقتطعة,الصافي\n"),
              std::string::npos);
}

} // namespace
} // namespace kelvo::report_csv_test
