#include <gtest/gtest.h>

#include "app/views/reports/model/ReportCsv.h"
#include "core/books/StarterBooks.h"
#include "core/money/Format.h"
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

TEST_F(ReportCsvTest, TheChangeFieldFollowsOnlyWhereBothFiguresAreThere) {
    const Workspace books = emptyBooks("Books", CurrencyCode::usd());
    Report report = positions(true);
    report.rows = {row("a", "Cash, on hand", ReportRowStyle::total, {dec("10"), dec("4")}),
                   row("b", "The \"reserve\"", ReportRowStyle::total, {dec("10"), std::nullopt})};
    const std::string text = ReportCsv::text(ReportContext{books, day("2026-06-30")}, report);
    EXPECT_EQ(text, "Line,\"Jun 30, 2026\",\"Jun 30, 2025\",Change\n\"Cash, on hand\",10.00,4.00,6.00\n"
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

} // namespace
} // namespace kelvo::report_csv_test
