/*
 * Checks how a built report becomes what the table draws and what a screen reader says, from
 * hand-made reports with known figures. In the layout tests a helper builds a Report,
 * ReportTableFit::make settles its visible columns, and ReportRowViews turns report and fit into
 * lines, header, result row and check. Order matters there: the fit comes from the same report it
 * is later used with, and the header has to exist before a line can be spoken with its headings.
 * The last test stands apart and compares the row labels of reports built from the demo books with
 * the list of labels known for translation.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/views/reports/ReportOptionsStore.h"
#include "app/views/reports/model/ReportRowLabels.h"
#include "app/views/reports/model/ReportRowViews.h"
#include "core/money/Format.h"
#include "core/samples/SampleData.h"
#include "support/ScopedFormatLanguage.h"
#include "support/Values.h"
#include "tests/app/views/reports/ReportTestSupport.h"

namespace kelvo::report_row_views_test {
namespace {

using test::day;
using test::dec;

// Test bodies made with TEST_F derive from this class, and the framework builds a new instance for
// each one, so no test sees members changed by another.
class ReportRowViewsTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
    // The check notes expected below carry a dollar sign, so the currency is set before each test
    // body and does not depend on what ran earlier.
    void SetUp() override { Format::setReportingCurrency(CurrencyCode::usd()); }
    // Widths come from this fixed rule and not from a real font, which is what lets the label test
    // compare exact sums.
    const report_test::FixedMeasurer measurer;
};

// The id doubles as the label and translation is off, so the expected texts below can name a row
// by its id, as in "tb.1000, Debit 1,200.50". The label is copied from r.id, not from the
// parameter, because the parameter has already been moved from.
ReportRow row(std::string id, ReportRowStyle style, ReportValues values, std::optional<Uuid> account = {}) {
    ReportRow r;
    r.id = std::move(id);
    r.label = r.id;
    r.translate = false;
    r.style = style;
    r.values = std::move(values);
    r.accountID = account;
    return r;
}

// Debit and credit are set independently, so a caller can build a trial balance that does not
// balance. Each item row fills one column and leaves the other empty, which gives the tests a
// missing figure on both sides. Only the first row has an account.
Report trialBalance(Decimal debit, Decimal credit) {
    Report report;
    report.kind = ReportKind::trialBalance;
    ReportColumn d{ReportColumnKind::label, "Debit", std::nullopt, day("2026-06-30")};
    ReportColumn c{ReportColumnKind::label, "Credit", std::nullopt, day("2026-06-30")};
    report.columns = {d, c};
    // A new random id on each call: a test that needs the account reads it back from the first row
    // of the report it holds, since a second call would give another one.
    const Uuid bank = Uuid::random();
    report.rows = {row("tb.1000", ReportRowStyle::item, {debit, std::nullopt}, bank),
                   row("tb.3000", ReportRowStyle::item, {std::nullopt, credit}),
                   row("total", ReportRowStyle::grand, {debit, credit})};
    return report;
}

TEST_F(ReportRowViewsTest, EachLineHoldsOneCellPerVisibleColumnAndMarksTheDrilledAccount) {
    const Workspace books = SampleData::demo();
    const ReportContext context{books, day("2026-06-30")};
    const Report report = trialBalance(dec("120"), dec("120"));
    const ReportTableFit fit = ReportTableFit::make(report, ReportScale::full, {}, 900, 0, measurer);
    // The last argument names the account of the first row as the drilled one. The second row has
    // no account, so it must stay unmarked.
    const std::vector<ReportRowView> rows = ReportRowViews::rows(context, report, fit, {}, true, report.rows[0].accountID);
    ASSERT_EQ(rows.size(), 2u); // the grand row is the result row, drawn under the table
    for (const ReportRowView& shown : rows) EXPECT_EQ(shown.cells.size(), fit.visible.size());
    EXPECT_TRUE(rows[0].drilled);
    EXPECT_TRUE(rows[0].interactive);
    EXPECT_FALSE(rows[1].drilled);
    EXPECT_EQ(rows[0].cells[1].text, QStringLiteral("—")); // a missing figure in a trial balance
    const std::optional<ReportRowView> result = ReportRowViews::result(context, report, fit, true);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->id, "total");
    // The total row belongs to no account and must not be interactive, although true is passed
    // here as it was for the rows.
    EXPECT_FALSE(result->interactive);
}

TEST_F(ReportRowViewsTest, TheLabelNeedIsTheWidestLineWithFiguresAndAllThatStandsBesideItsName) {
    // Seven points a character, each text 2 more, and 12 before the first figure.
    const auto line = [](double leading, std::optional<QString> code, QString name, bool figures) {
        // Chevron, folded caption and late text stay at their defaults here; the two lines that
        // need them set their own below.
        ReportRowView shown;
        shown.look.leading = leading;
        shown.look.showsFigures = figures;
        shown.label = {std::move(code), std::move(name)};
        return shown;
    };
    ReportRowView late = line(16, std::nullopt, QStringLiteral("INV-0042"), true);
    late.late = QStringLiteral("9 days late");
    ReportRowView folded = line(0, std::nullopt, QStringLiteral("Office"), true);
    folded.chevron = QStringLiteral("chevron.forward");
    folded.foldedCaption = QStringLiteral("3 accounts");
    struct Case {
        std::vector<ReportRowView> lines;
        double need;
    };
    // Each sum runs from left to right, with 8 between neighbouring texts. "4000" takes 4 × 7 + 2
    // = 30 and "Design Services" 15 × 7 + 2 = 107, so that line needs 173. The late line comes to
    // 187 and the folded one, with 18 for its chevron, to 154: together they need 187, the wider
    // of the two and not their sum. No lines at all need 0.
    const Case cases[] = {
        {{}, 0},
        // A heading without figures has the whole row.
        {{line(0, std::nullopt, QString(60, u'x'), false)}, 0},
        {{line(16, QStringLiteral("4000"), QStringLiteral("Design Services"), true)}, 16 + 30 + 8 + 107 + 12},
        {{late, folded}, 16 + 58 + 8 + 14 + 79 + 12},
        {{folded}, 18 + 44 + 8 + 72 + 12},
    };
    for (const Case& c : cases) EXPECT_EQ(ReportRowViews::labelNeed(c.lines, measurer), c.need);
}

TEST_F(ReportRowViewsTest, TheTrialBalanceCheckLineSaysWhetherDebitsEqualCredits) {
    const Workspace books = SampleData::demo();
    const ReportContext context{books, day("2026-06-30")};
    // A difference of 0.004 is below a cent and still passes, while 132.50 against 120 is off by
    // 12.50 and fails.
    const struct {
        const char* debit;
        const char* credit;
        bool passed;
    } cases[] = {{"120", "120", true}, {"120.004", "120", true}, {"132.50", "120", false}};
    for (const auto& c : cases) {
        const std::optional<ReportCheckView> check = ReportRowViews::check(context, trialBalance(dec(c.debit), dec(c.credit)));
        ASSERT_TRUE(check) << c.debit;
        EXPECT_EQ(check->passed, c.passed) << c.debit;
        // The two sides must agree in both directions: a failed check starts with "Off by", and a
        // passed one must not.
        EXPECT_EQ(check->text.startsWith(QStringLiteral("Off by")), !c.passed) << check->text.toStdString();
    }
    // The rows are the same balanced ones as in a passing case and only the kind changes, so the
    // missing check line can come from nothing but the kind.
    Report balance = trialBalance(dec("1"), dec("1"));
    balance.kind = ReportKind::balanceSheet;
    EXPECT_FALSE(ReportRowViews::check(context, balance));
}

// A balance sheet sets its liabilities and equity against its assets on the check line: the
// caption "Liabilities + equity", the note of the first column that does not agree, by its
// magnitude, and the row's own figures muted; a screen reader hears all three.
TEST_F(ReportRowViewsTest, TheBalanceSheetDrawsLiabilitiesAndEquityAsItsCheckLine) {
    const Workspace books = SampleData::demo();
    const ReportContext context{books, day("2026-06-30")};
    // Liabilities and equity stay at 1500 and 900 in every case and only the assets move. In the
    // third case the first column agrees, so the note comes from the second: 900 − 600 = 300. In
    // the last, assets of 1400 fall short by 100, and the note shows the amount without a sign.
    const struct {
        const char* name;
        const char* assets;
        const char* earlier;
        const char* note;
        bool passed;
    } cases[] = {
        {"balanced", "1500", "900", "equals total assets", true},
        {"a tenth of a cent off", "1500.004", "900", "equals total assets", true},
        {"off in the earlier column", "1500", "600", "Off by $300.00 · assets differ from liabilities + equity", false},
        {"liabilities and equity above the assets", "1400", "900",
         "Off by $100.00 · assets differ from liabilities + equity", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Report sheet;
        sheet.kind = ReportKind::balanceSheet;
        sheet.columns = {{ReportColumnKind::asOf, "", std::nullopt, day("2026-06-30")},
                         {ReportColumnKind::asOf, "", std::nullopt, day("2026-05-31")}};
        // The second row's label is the bare id "liabilitiesEquity" with translation off, so the
        // caption expected below has to be supplied by the view code and not by the row.
        sheet.rows = {row("assets.total", ReportRowStyle::total, {dec(c.assets), dec(c.earlier)}),
                      row("liabilitiesEquity", ReportRowStyle::grand, {dec("1500"), dec("900")})};
        const ReportTableFit fit = ReportTableFit::make(sheet, ReportScale::full, {}, 900, 0, measurer);
        const std::vector<ReportRowView> rows = ReportRowViews::rows(context, sheet, fit, {}, true, std::nullopt);
        // Here the grand row stays among the lines, unlike in a trial balance, where it is taken
        // out and returned as the result row.
        ASSERT_EQ(rows.size(), 2u);
        const ReportRowView& line = rows.back();
        ASSERT_TRUE(line.check);
        EXPECT_EQ(line.check->passed, c.passed);
        EXPECT_EQ(line.check->text.toStdString(), c.note);
        EXPECT_EQ(line.label.name.toStdString(), "Liabilities + equity");
        // The row has the grand style, yet as a check line it must lose that emphasis: muted
        // colour, regular weight, no semibold figures and no band.
        EXPECT_EQ(line.look.labelColor, ColorRole::textSecondary);
        EXPECT_EQ(line.look.labelWeight, ReportWeight::regular);
        EXPECT_FALSE(line.look.semiboldFigures);
        EXPECT_FALSE(line.look.band);
        ASSERT_EQ(line.cells.size(), 2u);
        for (const ReportCell& cell : line.cells) EXPECT_EQ(cell.color, ColorRole::textSecondary) << cell.text.toStdString();
        // No header is passed, so the figures are said without headings, after the caption and the
        // note.
        EXPECT_EQ(ReportRowViews::spokenText(line, std::nullopt).toStdString(),
                  "Liabilities + equity, " + std::string(c.note) + ", 1,500.00, 900.00");
        EXPECT_FALSE(rows.front().check) << "only the liabilities and equity are the check line";
    }
    EXPECT_FALSE(ReportRowViews::check(context, Report{.kind = ReportKind::balanceSheet}))
        << "a balance sheet has no check line under its table";
}

// A realized gains report of the first half of 2026: its four columns, the `sales` rows, the
// "income" row heading the income's columns and the `income` rows under it.
Report realizedGains(std::vector<ReportRow> sales, std::vector<ReportRow> income) {
    // Values are matched to columns by position, so a sale gives quantity, proceeds, cost and gain
    // in that order. Income rows use the same four places: the first stays empty and the other
    // three hold gross, tax withheld and net.
    Report gains;
    gains.kind = ReportKind::realizedGains;
    for (const char* label : {"Quantity", "Proceeds", "Cost", "Gain"})
        gains.columns.push_back({ReportColumnKind::label, label, day("2026-01-01"), day("2026-06-30")});
    gains.rows = std::move(sales);
    ReportRow heading = row("income", ReportRowStyle::section, {});
    heading.translate = true;
    // The heading has to go in between the two groups, because the rows after it are the ones read
    // under its captions.
    gains.rows.push_back(heading);
    gains.rows.insert(gains.rows.end(), income.begin(), income.end());
    return gains;
}

TEST_F(ReportRowViewsTest, TheRealizedGainsIncomeRowHeadsItsColumnsWithCaptions) {
    const Workspace books = SampleData::demo();
    const ReportContext context{books, day("2026-06-30")};
    const Report gains =
        realizedGains({}, {row("income.aapl", ReportRowStyle::item, {std::nullopt, dec("10"), dec("1"), dec("9")})});
    const ReportTableFit fit = ReportTableFit::make(gains, ReportScale::full, {}, 900, 0, measurer);
    const std::vector<ReportRowView> rows = ReportRowViews::rows(context, gains, fit, {}, true, std::nullopt);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].captions);
    // The income row has no values of its own, yet it still gets one cell per column, because the
    // cells carry the captions.
    ASSERT_EQ(rows[0].cells.size(), 4u);
    EXPECT_EQ(rows[0].cells[1].text, QStringLiteral("Gross"));
    EXPECT_EQ(rows[0].cells[3].text, QStringLiteral("Net"));
    EXPECT_FALSE(rows[0].change);
    EXPECT_FALSE(rows[1].captions);
}

// In realized gains a sale's line says its quantity as a count of shares and its money under the
// sale columns' headings; the income lines under the income row's captions, as they are drawn:
// gross, tax withheld and net, never proceeds and cost. The quantity keeps its own decimals at
// every scale, while the money is scaled.
TEST_F(ReportRowViewsTest, RealizedGainsSayQuantitiesAsCountsAndIncomeUnderItsCaptions) {
    const Workspace books = SampleData::demo();
    const ReportContext context{books, day("2026-06-30")};
    // The figures are chosen for how they round in thousands. 8912 becomes 9 and 500 becomes 1,
    // while 88, 450 and 50 round to zero and are left out of the spoken line together with their
    // headings. The quantity 1250.000 loses its trailing zeros, and 2.5 stays 2.5 at both scales.
    const Report gains = realizedGains(
        {row("sale.a", ReportRowStyle::detail, {dec("40"), dec("9000"), dec("8912"), dec("88")}),
         row("sale.b", ReportRowStyle::detail, {dec("2.5"), dec("500"), dec("450"), dec("50")}),
         row("sale.c", ReportRowStyle::detail, {dec("1250.000"), dec("3000"), dec("2000"), dec("1000")})},
        {row("income.aapl", ReportRowStyle::item, {std::nullopt, dec("5000"), dec("1021"), dec("3979")}),
         row("income.total", ReportRowStyle::total, {std::nullopt, dec("5000"), dec("1021"), dec("3979")})});
    struct Case {
        ReportScale scale;
        std::vector<std::string> said;
    };
    const std::vector<Case> cases = {
        {ReportScale::full,
         {"sale.a, Quantity 40, Proceeds 9,000.00, Cost 8,912.00, Gain 88.00",
          "sale.b, Quantity 2.5, Proceeds 500.00, Cost 450.00, Gain 50.00",
          "sale.c, Quantity 1,250, Proceeds 3,000.00, Cost 2,000.00, Gain 1,000.00",
          "Income, Gross, Tax withheld, Net",
          "income.aapl, Gross 5,000.00, Tax withheld 1,021.00, Net 3,979.00",
          "income.total, Gross 5,000.00, Tax withheld 1,021.00, Net 3,979.00"}},
        {ReportScale::thousands,
         {"sale.a, Quantity 40, Proceeds 9, Cost 9",
          "sale.b, Quantity 2.5, Proceeds 1",
          "sale.c, Quantity 1,250, Proceeds 3, Cost 2, Gain 1",
          "Income, Gross, Tax withheld, Net",
          "income.aapl, Gross 5, Tax withheld 1, Net 4",
          "income.total, Gross 5, Tax withheld 1, Net 4"}},
    };
    for (const Case& c : cases) {
        ReportTableFit fit = ReportTableFit::make(gains, ReportScale::full, {}, 900, 0, measurer);
        fit.scale = c.scale; // as a report of millions would be shown
        const std::optional<ReportHeaderView> header = ReportRowViews::header(context, gains, fit);
        ASSERT_TRUE(header);
        std::vector<std::string> said;
        // Every line gets the same header, whose headings are those of the sales, so the income
        // lines must prefer their own captions to what is passed in.
        for (const ReportRowView& shown : ReportRowViews::rows(context, gains, fit, {}, false, std::nullopt))
            said.push_back(ReportRowViews::spokenText(shown, header).toStdString());
        // Comparing whole lists also fixes the number of lines and their order.
        EXPECT_EQ(said, c.said);
    }
}

TEST_F(ReportRowViewsTest, TheHeaderShowsOnlyWithTwoFigureColumns) {
    const Workspace books = SampleData::demo();
    const ReportContext context{books, day("2026-06-30")};
    const Report two = trialBalance(dec("1"), dec("1"));
    const std::optional<ReportHeaderView> header =
        ReportRowViews::header(context, two, ReportTableFit::make(two, ReportScale::full, {}, 900, 0, measurer));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->cells.size(), 2u);
    EXPECT_FALSE(header->change);
    Report one = two;
    // Only the column goes; the rows still hold two values each. The header therefore depends on
    // the columns and not on how many values a row carries.
    one.columns.resize(1);
    EXPECT_FALSE(ReportRowViews::header(context, one, ReportTableFit::make(one, ReportScale::full, {}, 900, 0, measurer)));
}

// A line says its label, then each figure it shows after its column's heading where the header
// line shows (a missing figure's dash says nothing); the header line says its headings and the
// result row its figures in the same way. Without the header (one figure column) a figure stands
// alone.
TEST_F(ReportRowViewsTest, ALineSaysEachFigureAfterItsColumnsHeading) {
    const Workspace books = SampleData::demo();
    const ReportContext context{books, day("2026-06-30")};
    const Report report = trialBalance(dec("1200.5"), dec("1200.5"));
    const ReportTableFit fit = ReportTableFit::make(report, ReportScale::full, {}, 900, 0, measurer);
    const std::vector<ReportRowView> rows = ReportRowViews::rows(context, report, fit, {}, false, std::nullopt);
    const std::optional<ReportHeaderView> header = ReportRowViews::header(context, report, fit);
    ASSERT_TRUE(header);
    ASSERT_EQ(rows.size(), 2u);
    // "Account" is the heading above the labels, so the header line has one more part than it has
    // figure cells.
    EXPECT_EQ(ReportRowViews::spokenText(*header, QString()), "Account, Debit, Credit");
    // The credit of this row is missing, so its heading is left out too and not said on its own.
    EXPECT_EQ(ReportRowViews::spokenText(rows[0], header), "tb.1000, Debit 1,200.50");
    EXPECT_EQ(ReportRowViews::spokenText(rows[1], header), "tb.3000, Credit 1,200.50");
    const std::optional<ReportRowView> result = ReportRowViews::result(context, report, fit, false);
    ASSERT_TRUE(result);
    EXPECT_EQ(ReportRowViews::spokenText(*result, header), "total, Debit 1,200.50, Credit 1,200.50");
    // The same row as above without a header: the figure is kept and just its heading drops out.
    EXPECT_EQ(ReportRowViews::spokenText(rows[0], std::nullopt), "tb.1000, 1,200.50");
}

} // namespace
} // namespace kelvo::report_row_views_test

namespace kelvo::report_row_views_test {
namespace {

// A row label the builders write that the table does not list would stay in English on screen.
TEST(ReportRowLabelsTest, EveryTranslatedLabelOfTheDemoReportsIsListed) {
    const Workspace books = SampleData::demo();
    // On the last day of the year all four quarters of "this year" have been reached, so the
    // quarterly layout covers the whole of it.
    const LocalDate today = day("2026-12-31");
    // Holding strings and not the char pointers makes the lookup compare text; pointers would
    // compare addresses.
    std::set<std::string> listed;
    for (const char* label : reportRowLabels()) listed.insert(label);
    // The kinds are listed by hand, so a new kind of report is covered only once it is added here.
    for (const ReportKind kind : {ReportKind::profitAndLoss, ReportKind::balanceSheet, ReportKind::cashFlow,
                                  ReportKind::trialBalance, ReportKind::receivablesAging, ReportKind::payablesAging}) {
        ReportOptions options;
        options.preset = DatePreset::thisYear;
        options.layout = ReportLayout::byQuarter;
        // Payables aging is built from bills; each of the other kinds gets invoices, including
        // those that are not agings.
        options.aging = kind == ReportKind::payablesAging ? DocumentKind::bill : DocumentKind::invoice;
        const Report report = buildScreenReport(books, today, kind, options);
        // Rows with translation off are skipped, since their labels are shown as they stand and
        // need no entry in the list.
        for (const ReportRow& row : report.rows)
            if (row.translate) {
                EXPECT_TRUE(listed.contains(row.label)) << row.id << ": " << row.label;
            }
        // Not every report has a check. Where there is one, its label has no translate flag to
        // consult and must always be listed.
        if (report.check) {
            EXPECT_TRUE(listed.contains(report.check->label)) << report.check->label;
        }
    }
}

} // namespace
} // namespace kelvo::report_row_views_test
