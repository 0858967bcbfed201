/*
 * Checks the steps that turn a Report into a table on screen. ReportTableFit picks the columns
 * that fit a width, ReportLines turns rows into lines and folds quiet ones, ReportCells gives
 * figures their text and colour, and SwipeReader turns scrolling into column steps. Reports are
 * built by hand with few rows, and the row ids matter because the code under test reads meaning
 * from them, such as income against operating costs. The shared measurer counts 7 points a
 * character plus 2, so the expected widths can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "app/views/reports/model/ReportCells.h"
#include "app/views/reports/model/ReportLines.h"
#include "app/views/reports/model/ReportTableFit.h"
#include "app/views/reports/model/SwipeReader.h"
#include "core/money/Format.h"
#include "support/ScopedFormatLanguage.h"
#include "support/ScopedLanguage.h"
#include "support/Values.h"
#include "tests/app/views/reports/ReportTestSupport.h"

namespace kelvo::report_table_test {
namespace {

using test::day;
using test::dec;

// The dates are the same January for each column, so tests tell columns apart by kind,
// availability and position.
ReportColumn column(ReportColumnKind kind, bool available = true) {
    ReportColumn c;
    c.kind = kind;
    c.from = day("2026-01-01");
    c.to = day("2026-01-31");
    c.available = available;
    return c;
}

ReportRow row(std::string id, ReportRowStyle style, ReportValues values = {}) {
    ReportRow r;
    r.id = std::move(id);
    // Copied from r.id because id has already been moved from. Tests that compare labels set their
    // own afterwards.
    r.label = r.id;
    r.style = style;
    r.values = std::move(values);
    return r;
}

// A by-month report of `months` period columns and a total column.
Report months(int months) {
    Report report;
    // Periods take the indexes from 0 and the total comes last, so months(12) has its total at
    // index 12.
    for (int i = 0; i < months; ++i) report.columns.push_back(column(ReportColumnKind::period));
    report.columns.push_back(column(ReportColumnKind::total));
    return report;
}

const report_test::FixedMeasurer measurer;

// A new fixture object is made for each test, so the format language is set before SetUp runs and
// put back when the object goes.
class ReportTableTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
    // Set before each test so that amounts are formatted against US dollars, whichever currency an
    // earlier test left.
    void SetUp() override { Format::setReportingCurrency(CurrencyCode::usd()); }
};

TEST_F(ReportTableTest, ColumnsAreAtLeastTheirMinimumAndWidenForTheWidestText) {
    Report plain;
    plain.columns = {column(ReportColumnKind::period)};
    // "Jan" measures 3 × 7 + 2 = 23, and 31 with the 8 points added, so the minimum of 96 decides.
    EXPECT_EQ(ReportTableFit::make(plain, ReportScale::full, {QStringLiteral("Jan")}, 1000, 0, measurer).width, 96);
    plain.kind = ReportKind::receivablesAging;
    // Agings have a lower minimum of their own, which shows when there are no titles to measure.
    EXPECT_EQ(ReportTableFit::make(plain, ReportScale::full, {}, 1000, 0, measurer).width, 84);
    plain.kind = ReportKind::profitAndLoss;
    // A title of 20 characters measures 20 × 7 + 2, and the column 8 more.
    const QString title(20, QLatin1Char('x'));
    EXPECT_EQ(ReportTableFit::make(plain, ReportScale::full, {title}, 1000, 0, measurer).width, 150);
}

// The income of realized gains heads its figures with captions of its own beside the section's
// name; the columns take the widest of them in the interface's language, as they take a title's.
TEST_F(ReportTableTest, ColumnsWidenForTheCaptionsTheIncomeRowHeadsThemWith) {
    Report gains;
    gains.kind = ReportKind::realizedGains;
    gains.columns = {column(ReportColumnKind::label), column(ReportColumnKind::label), column(ReportColumnKind::label),
                     column(ReportColumnKind::label)};
    gains.rows = {row("income", ReportRowStyle::section)};
    for (const auto& [language, widest] : {std::pair{AppLanguage::en, "Tax withheld"},
                                           std::pair{AppLanguage::de, "Einbehaltene Steuer"},
                                           std::pair{AppLanguage::pt, "Imposto retido"}}) {
        // Switches the interface texts alone; the fixture keeps dates and numbers in English.
        const test::ScopedLanguage inLanguage(language, test::ScopedLanguage::textsOnly);
        // The 12 characters of the English caption need 86 + 8 = 94, so the minimum of 96 still
        // holds. The German one has 19 and needs 143, the Portuguese one 14 and needs 108. The
        // titles passed are empty, so the captions alone widen the columns.
        const double caption = 7.0 * QString::fromUtf8(widest).size() + 2;
        EXPECT_EQ(ReportTableFit::make(gains, ReportScale::full, {}, 1000, 0, measurer).width,
                  std::max(96.0, caption + 8))
            << widest;
    }
}

TEST_F(ReportTableTest, ChangeAndPercentColumnsNeedTheirWidthInclusively) {
    Report report;
    report.kind = ReportKind::profitAndLoss;
    report.showsChange = true;
    report.columns = {column(ReportColumnKind::period), column(ReportColumnKind::period)};
    // pitch 108: all with change 324, label 220, percent 76.
    const auto fit = [&](double available) { return ReportTableFit::make(report, ReportScale::full, {}, available, 0, measurer); };
    EXPECT_TRUE(fit(620).showsPercent);
    // One point short drops the percent column first and keeps the change.
    EXPECT_FALSE(fit(619).showsPercent);
    EXPECT_TRUE(fit(619).showsChange);
    // Without percent the need is 220 + 324 = 544, so at 543 the change goes as well.
    EXPECT_FALSE(fit(543).showsChange);
    report.kind = ReportKind::balanceSheet;
    // The width is far past 620 here; the balance sheet has no percent column at all.
    EXPECT_FALSE(fit(2000).showsPercent);
}

TEST_F(ReportTableTest, ALongLabelTakesRoomFromSlidingColumnsUpToTwoFifthsOfTheRow) {
    // 702 points: 220 for the label leaves room for three periods and the total, pitch 108.
    const double available = 220 + 108 * 4 + 50;
    Report sheet;
    sheet.kind = ReportKind::balanceSheet;
    sheet.columns = {column(ReportColumnKind::asOf), column(ReportColumnKind::asOf)};
    struct Case {
        Report report;
        double need;
        double labelMin;
        std::size_t visible;
    };
    const Case cases[] = {
        {months(12), 0, 220, 4},
        {months(12), 150, 220, 4},  // a short label keeps the least width
        {months(12), 270.2, 271, 3}, // the label's need, to the next point
        {months(12), 600, 280, 3},   // never past 40% of the row
        {sheet, 600, 220, 2},        // columns that do not slide leave the label the rest
    };
    for (const Case& c : cases) {
        // Four columns need 432 of the 702 points, which leaves the label up to 270. A need of
        // 270.2 is rounded up to 271, so one period gives way. The cap is 40% of 702, or 280.8,
        // cut to 280.
        const ReportTableFit fit = ReportTableFit::make(c.report, ReportScale::full, {}, available, 0, measurer, c.need);
        EXPECT_EQ(fit.labelMin, c.labelMin) << c.need;
        EXPECT_EQ(fit.visible.size(), c.visible) << c.need;
    }
}

TEST_F(ReportTableTest, SlidingReportsHideTheEarliestPeriodsAndStepWithinThem) {
    const Report report = months(12); // 13 columns, pitch 108
    const ReportTableFit all = ReportTableFit::make(report, ReportScale::full, {}, 3000, 0, measurer);
    // All thirteen need 220 + 13 × 108 = 1624 points, so nothing is hidden at 3000. The last
    // column is marked as frozen even then, but still() stays empty because there is nothing to
    // slide.
    EXPECT_EQ(all.visible.size(), 13U);
    EXPECT_TRUE(all.frozenLast);
    EXPECT_TRUE(all.still().empty());
    // 220 + 108 for the last column + 3 × 108.
    const ReportTableFit three = ReportTableFit::make(report, ReportScale::full, {}, 220 + 108 * 4 + 50, 0, measurer);
    // Offset 0 shows the latest periods: 9 to 11 slide, and the total at 12 keeps its place.
    EXPECT_EQ(three.visible, (std::vector<int>{9, 10, 11, 12}));
    EXPECT_EQ(three.hiddenBefore, 9);
    EXPECT_EQ(three.hiddenAfter, 0);
    EXPECT_EQ(three.still(), (std::vector<int>{12}));
    // An offset counts periods back from the latest. Nine are hidden, so 20 is held at 9 and the
    // view stops at the earliest period.
    const ReportTableFit back = ReportTableFit::make(report, ReportScale::full, {}, 220 + 108 * 4 + 50, 20, measurer);
    EXPECT_EQ(back.visible, (std::vector<int>{0, 1, 2, 12}));
    EXPECT_EQ(back.hiddenBefore, 0);
    EXPECT_EQ(back.hiddenAfter, 9);
    // A negative offset is treated as 0.
    EXPECT_EQ(ReportTableFit::make(report, ReportScale::full, {}, 220 + 108 * 4 + 50, -3, measurer).visible,
              three.visible);
    // Less width than the label alone needs; one period and the total are kept all the same.
    const ReportTableFit tight = ReportTableFit::make(report, ReportScale::full, {}, 100, 0, measurer);
    EXPECT_EQ(tight.visible, (std::vector<int>{11, 12}));
    // Gives how many of the wanted steps can be taken. From offset 0 all three fit; from offset 7
    // only two are left before the limit of 9; below 0 there are none.
    EXPECT_EQ(three.steps(3), 3);
    EXPECT_EQ(ReportTableFit::make(report, ReportScale::full, {}, 220 + 108 * 4 + 50, 7, measurer).steps(3), 2);
    EXPECT_EQ(three.steps(-1), 0);
    Report sheet;
    sheet.kind = ReportKind::balanceSheet;
    sheet.columns = {column(ReportColumnKind::asOf), column(ReportColumnKind::asOf)};
    // Balance sheet columns do not slide, so both stay visible however narrow the table is.
    const ReportTableFit position = ReportTableFit::make(sheet, ReportScale::full, {}, 100, 0, measurer);
    EXPECT_FALSE(position.frozenLast);
    EXPECT_EQ(position.visible, (std::vector<int>{0, 1}));
}

TEST_F(ReportTableTest, ShownRowsDropEchoingGroupsAndSubtotals) {
    Report report;
    report.columns = {column(ReportColumnKind::period)};
    ReportRow section = row("income", ReportRowStyle::section);
    section.label = "Income";
    ReportRow echo = row("income.group.x", ReportRowStyle::group);
    // Matches the section's label apart from case, so the group heading would repeat the line
    // above it and is dropped.
    echo.label = "INCOME";
    report.rows = {section,
                   echo,
                   row("income.group.a.total", ReportRowStyle::subtotal, {dec("5")}),
                   row("income.total", ReportRowStyle::total, {dec("5")}),
                   row("costs.group.b.total", ReportRowStyle::subtotal, {dec("5")}),
                   row("costs.total", ReportRowStyle::total, {dec("6")}),
                   row("last.group.c.total", ReportRowStyle::subtotal, {dec("1")})};
    // A subtotal is dropped when the total right after it has the same figures, as with 5 and 5.
    // The costs subtotal stays because 5 differs from 6, and the last one stays because no total
    // follows it.
    std::vector<std::string> ids;
    for (const ReportRow& shown : shownRows(report)) ids.push_back(shown.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"income", "income.total", "costs.group.b.total", "costs.total",
                                             "last.group.c.total"}));
}

TEST_F(ReportTableTest, ResultRowsByKind) {
    Report report;
    report.rows = {row("net", ReportRowStyle::grand, {dec("1")}), row("cash.end", ReportRowStyle::total)};
    report.kind = ReportKind::trialBalance;
    EXPECT_EQ(finalRow(report)->id, "net");
    report.kind = ReportKind::cashFlow;
    // The cash flow's result is its closing cash, although that row has the plain total style and
    // a grand row is present.
    EXPECT_EQ(finalRow(report)->id, "cash.end");
    report.kind = ReportKind::balanceSheet;
    // A balance sheet has no single result row, so callers must handle an empty answer.
    EXPECT_FALSE(finalRow(report));
}

TEST_F(ReportTableTest, ValueCellsDashZeroMissingAndUnavailableFigures) {
    Report pnl;
    pnl.kind = ReportKind::profitAndLoss;
    pnl.columns = {column(ReportColumnKind::period), column(ReportColumnKind::period, false)};
    const ReportTableFit fit = ReportTableFit::make(pnl, ReportScale::full, {}, 2000, 0, measurer);
    const ReportRow item = row("income.4000", ReportRowStyle::item, {dec("0"), dec("5")});
    // A zero is shown as a dash in the quiet colour.
    EXPECT_EQ(ReportCells::value(pnl, fit, item, 0, false, false), (ReportCell{QStringLiteral("\u2014"), ColorRole::textTertiary}));
    // The row has a 5 here, but the column is not available, so the figure gives way to the dash.
    EXPECT_EQ(ReportCells::value(pnl, fit, item, 1, false, false), (ReportCell{QStringLiteral("\u2014"), ColorRole::textTertiary}));
    const ReportRow missing = row("x", ReportRowStyle::item, {std::nullopt});
    // A figure that is missing, unlike one that is zero, leaves the cell blank in profit and loss.
    // The trial balance below puts a dash for the same row.
    EXPECT_EQ(ReportCells::value(pnl, fit, missing, 0, false, false).text, QString());
    Report tb;
    tb.kind = ReportKind::trialBalance;
    tb.columns = {column(ReportColumnKind::label)};
    EXPECT_EQ(ReportCells::value(tb, fit, missing, 0, false, false).text, QStringLiteral("\u2014"));
    Report aging;
    aging.kind = ReportKind::receivablesAging;
    aging.columns = {column(ReportColumnKind::label), column(ReportColumnKind::label)};
    const ReportRow owed = row("c", ReportRowStyle::group, {std::nullopt, std::nullopt});
    // In an aging, a missing value gets a dash in the first column and a blank in the second.
    EXPECT_EQ(ReportCells::value(aging, fit, owed, 0, false, false).text, QStringLiteral("\u2014"));
    EXPECT_EQ(ReportCells::value(aging, fit, owed, 1, false, false).text, QString());
    ReportRow credit = owed;
    // A row that carries an argument leaves even the first column blank.
    credit.argument = "Acme";
    EXPECT_EQ(ReportCells::value(aging, fit, credit, 0, false, false).text, QString());
}

TEST_F(ReportTableTest, NetIncomeColoursBySignAndTheScaleDoesNotDecideTheColour) {
    Report pnl;
    pnl.kind = ReportKind::profitAndLoss;
    pnl.columns = {column(ReportColumnKind::period)};
    const ReportRow net = row("net", ReportRowStyle::grand);
    EXPECT_EQ(ReportCells::valueColor(pnl, net, dec("5"), 0, false), ColorRole::positive);
    EXPECT_EQ(ReportCells::valueColor(pnl, net, dec("-5"), 0, false), ColorRole::negative);
    // Rounds to 0.00, so it takes the colour of a zero and not that of a gain.
    EXPECT_EQ(ReportCells::valueColor(pnl, net, dec("0.004"), 0, false), ColorRole::textTertiary);
    Report sheet = pnl;
    sheet.kind = ReportKind::balanceSheet;
    // The sign colours belong to the net row of profit and loss; the same row in a balance sheet
    // keeps the primary colour.
    EXPECT_EQ(ReportCells::valueColor(sheet, net, dec("5"), 0, false), ColorRole::textPrimary);
    const ReportRow item = row("a", ReportRowStyle::item);
    ReportTableFit thousands;
    thousands.scale = ReportScale::thousands;
    // In thousands, 400 rounds to zero and shows as a dash. valueColor takes no scale and judges
    // the full amount, so the next check still finds the primary colour.
    EXPECT_EQ(ReportCells::text(pnl, thousands, dec("400"), 0), QStringLiteral("\u2014"));
    EXPECT_EQ(ReportCells::valueColor(pnl, item, dec("400"), 0, false), ColorRole::textPrimary);
}

TEST_F(ReportTableTest, ChangesColourByWhetherARiseIsGoodNews) {
    Report pnl;
    pnl.kind = ReportKind::profitAndLoss;
    pnl.showsChange = true;
    pnl.columns = {column(ReportColumnKind::period), column(ReportColumnKind::period)};
    // Built by hand so that both extra columns show without working out a width.
    ReportTableFit fit;
    fit.showsChange = true;
    fit.showsPercent = true;
    // The change is 1200 − 1000 = 200, or 20% of 1000. The row id marks it as an operating cost,
    // so the rise is bad news and takes the negative colour; the same figures under income take
    // the positive one. The change text has no sign, the percent text has.
    const ReportChangeCells cost =
        ReportCells::changeCells(pnl, fit, row("operating.6100", ReportRowStyle::item, {dec("1200"), dec("1000")}), false);
    EXPECT_EQ(cost.change.color, ColorRole::negative);
    EXPECT_EQ(cost.change.text, QStringLiteral("200.00"));
    EXPECT_EQ(cost.percent->text, QStringLiteral("+20.0%"));
    EXPECT_EQ(ReportCells::changeCells(pnl, fit, row("income.4000", ReportRowStyle::item, {dec("1200"), dec("1000")}), false)
                  .change.color,
              ColorRole::positive);
    // A percentage of zero cannot be worked out, so it shows a dash while the change still has its
    // amount.
    const ReportChangeCells fromZero =
        ReportCells::changeCells(pnl, fit, row("income.4000", ReportRowStyle::item, {dec("50"), dec("0")}), false);
    EXPECT_EQ(fromZero.change.text, QStringLiteral("50.00"));
    EXPECT_EQ(fromZero.percent->text, QStringLiteral("\u2014"));
    // A row without values gets empty cells, not dashes. The percent cell still exists because the
    // fit shows that column.
    const ReportChangeCells empty = ReportCells::changeCells(pnl, fit, row("x", ReportRowStyle::section), true);
    EXPECT_TRUE(empty.change.text.isEmpty());
    EXPECT_TRUE(empty.percent->text.isEmpty());
    Report sheet = pnl;
    sheet.kind = ReportKind::balanceSheet;
    // Whether a rise in a balance sheet figure is good is not judged, so the change stays neutral.
    EXPECT_EQ(ReportCells::changeCells(sheet, fit, row("assets.total", ReportRowStyle::total, {dec("2"), dec("1")}), false)
                  .change.color,
              ColorRole::textSecondary);
}

TEST_F(ReportTableTest, CheckLinesFindTheFirstUnbalancedColumn) {
    Report tb;
    tb.kind = ReportKind::trialBalance;
    // The trial balance compares the row's first value with its second. A difference of 0.004
    // disappears when rounded to cents and counts as balanced.
    EXPECT_TRUE(ReportCells::checkDifference(tb, row("total", ReportRowStyle::grand, {dec("100.004"), dec("100")})).isZero());
    EXPECT_EQ(ReportCells::checkDifference(tb, row("total", ReportRowStyle::grand, {dec("112.5"), dec("100")})), dec("12.5"));
    EXPECT_EQ(ReportCells::checkNote(ReportKind::trialBalance, false, dec("12.5"), CurrencyCode::usd()),
              QStringLiteral("Off by $12.50 \u00B7 debits and credits differ"));
    Report sheet;
    sheet.kind = ReportKind::balanceSheet;
    sheet.rows = {row("assets.total", ReportRowStyle::total, {dec("1000"), dec("900")})};
    // Compares each column with the assets total found in the report. The first agrees at 1000;
    // the second gives 900 − 1200 = −300, and that is the difference returned.
    EXPECT_EQ(ReportCells::checkDifference(sheet, row("liabilitiesEquity", ReportRowStyle::grand, {dec("1000"), dec("1200")})),
              dec("-300"));
    // The note shows the amount without its sign, as the words already say that the two sides
    // differ.
    EXPECT_EQ(ReportCells::checkNote(ReportKind::balanceSheet, false, dec("-300"), CurrencyCode::usd()),
              QStringLiteral("Off by $300.00 \u00B7 assets differ from liabilities + equity"));
    Report bare;
    bare.kind = ReportKind::balanceSheet;
    // With no assets total to find, assets count as zero, which gives 0 − 5.
    EXPECT_EQ(ReportCells::checkDifference(bare, row("liabilitiesEquity", ReportRowStyle::grand, {dec("5")})), dec("-5"));
}

TEST_F(ReportTableTest, LinesFoldEmptySectionsSingleDocumentsAndStillGroups) {
    Report pnl;
    pnl.kind = ReportKind::profitAndLoss;
    pnl.columns = {column(ReportColumnKind::period)};
    // Nothing in this section has a figure and its total is zero, so heading, item and total
    // become one line that carries the total's values. The net row gets no line here.
    pnl.rows = {row("other", ReportRowStyle::section), row("other.none", ReportRowStyle::item),
                row("other.total", ReportRowStyle::total, {dec("0")}), row("net", ReportRowStyle::grand, {dec("1")})};
    const std::vector<ReportLine> quiet = ReportLines::lines(pnl, {});
    ASSERT_EQ(quiet.size(), 1U);
    EXPECT_TRUE(quiet[0].emptySection);
    EXPECT_EQ(quiet[0].row.values, (ReportValues{dec("0")}));

    Report aging;
    aging.kind = ReportKind::receivablesAging;
    ReportRow invoice = row("c.1", ReportRowStyle::detail, {dec("5")});
    ReportRow credit = invoice;
    credit.id = "c.2";
    credit.argument = "Acme";
    // The invoice joins its customer's line because it is the one plain document. The credit
    // carries an argument, is not counted as a second document and keeps a line of its own.
    aging.rows = {row("c", ReportRowStyle::group, {dec("5")}), invoice, credit};
    const std::vector<ReportLine> one = ReportLines::lines(aging, {});
    ASSERT_EQ(one.size(), 2U);
    EXPECT_EQ(one[0].single->id, "c.1");
    ReportRow second = invoice;
    second.id = "c.3";
    aging.rows = {row("c", ReportRowStyle::group, {dec("5")}), invoice, second};
    EXPECT_EQ(ReportLines::lines(aging, {}).size(), 3U);
    // With the credit between them, the invoice no longer follows its group directly and is not
    // joined to it.
    aging.rows = {row("c", ReportRowStyle::group, {dec("5")}), credit, invoice};
    EXPECT_FALSE(ReportLines::lines(aging, {})[0].single);

    Report sheet;
    sheet.kind = ReportKind::balanceSheet;
    sheet.columns = {column(ReportColumnKind::asOf), column(ReportColumnKind::asOf)};
    // A group folds when each of its items has the same figure in both columns. The second item
    // has no earlier figure, so this group keeps its four lines.
    sheet.rows = {row("assets.group.Bank", ReportRowStyle::group), row("assets.1010", ReportRowStyle::item, {dec("5"), dec("5")}),
                  row("assets.1020", ReportRowStyle::item, {dec("2"), std::nullopt}),
                  row("assets.group.Bank.total", ReportRowStyle::subtotal, {dec("7"), dec("5")})};
    EXPECT_EQ(ReportLines::lines(sheet, {}).size(), 4U);
    // Both items are now unchanged. The subtotal row still reads 7 and 5, which shows that the
    // items decide the folding, not the subtotal.
    sheet.rows[2].values = {dec("2"), dec("2")};
    const std::vector<ReportLine> folded = ReportLines::lines(sheet, {});
    ASSERT_EQ(folded.size(), 1U);
    EXPECT_EQ(folded[0].folded, 2);
    // The folded line looks like the subtotal but keeps the group's id. That id is what the set of
    // opened groups holds, so it must stay the same for the line to open.
    EXPECT_EQ(folded[0].row.id, "assets.group.Bank");
    EXPECT_EQ(folded[0].row.style, ReportRowStyle::subtotal);
    EXPECT_EQ(ReportLines::chevron(folded[0], {}), QStringLiteral("chevron.forward"));
    EXPECT_EQ(ReportLines::foldedCaption(folded[0]), QStringLiteral("2 accounts"));
    const std::set<std::string> opened{"assets.group.Bank"};
    EXPECT_EQ(ReportLines::lines(sheet, opened).size(), 4U);
    // With one column there is nothing to compare, so groups are not folded.
    sheet.columns.pop_back();
    EXPECT_EQ(ReportLines::lines(sheet, {}).size(), 4U);
}

TEST_F(ReportTableTest, LineLooksSpaceSectionsAndIndentItems) {
    Report pnl;
    pnl.kind = ReportKind::profitAndLoss;
    const ReportLine first{row("income", ReportRowStyle::section)};
    // With the last argument true, a section takes 18 points above it instead of 32.
    EXPECT_EQ(ReportLines::look(first, pnl, true).above, 18);
    EXPECT_EQ(ReportLines::look(first, pnl, false).above, 32);
    ReportLine item{row("income.4000", ReportRowStyle::item, {dec("1")})};
    item.row.indent = 1;
    EXPECT_EQ(ReportLines::look(item, pnl, false).leading, 32);
    Report tb;
    tb.kind = ReportKind::trialBalance;
    // The same indented item starts at the edge in a trial balance, which ignores the indent.
    EXPECT_EQ(ReportLines::look(item, tb, false).leading, 0);
    const ReportLine band{row("gross", ReportRowStyle::subtotal, {dec("1")})};
    const ReportLineLook look = ReportLines::look(band, pnl, false);
    EXPECT_TRUE(look.band);
    EXPECT_FALSE(look.rule);
    EXPECT_EQ(look.labelPixels, 14);
}

// A band's space above its background comes on top of the line's own space around the label,
// so the label never reaches the band's top edge.
TEST_F(ReportTableTest, BandLinesAddTheirSpaceAboveTheBackground) {
    Report pnl;
    pnl.kind = ReportKind::profitAndLoss;
    Report cash;
    cash.kind = ReportKind::cashFlow;
    const struct {
        const char* name;
        ReportLine line;
        const Report& report;
        double content;
        double height;
    } cases[] = {
        {"an item keeps the 28 point floor", ReportLine{row("income.4000", ReportRowStyle::item, {dec("1")})}, pnl, 17,
         28},
        {"a tall item grows past the floor", ReportLine{row("income.4000", ReportRowStyle::item, {dec("1")})}, pnl, 30,
         40},
        {"the gross profit band", ReportLine{row("gross", ReportRowStyle::subtotal, {dec("1")})}, pnl, 17, 41},
        {"the net change in cash band", ReportLine{row("change", ReportRowStyle::grand, {dec("1")})}, cash, 17, 45},
    };
    for (const auto& c : cases) {
        const ReportLineLook look = ReportLines::look(c.line, c.report, false);
        // An item adds 10 points around its content: 17 + 10 = 27 is raised to the floor of 28,
        // while 30 + 10 = 40 passes it.
        EXPECT_EQ(ReportLines::height(look, c.content), c.height) << c.name;
        // The label sits on the bottom space; the background starts after the band's space.
        EXPECT_GE(ReportLines::height(look, c.content) - look.below - c.content, look.bandInset) << c.name;
    }
}

TEST_F(ReportTableTest, HeadCellsAndTheStepperCaption) {
    const Report report = months(4);
    const std::vector<QString> titles{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                      QStringLiteral("Apr"), QStringLiteral("Total")};
    // There is room for two columns, so the total and April stay and the three earlier months are
    // hidden.
    ReportTableFit fit = ReportTableFit::make(report, ReportScale::full, titles, 220 + 108 * 2, 0, measurer);
    EXPECT_EQ(fit.hiddenBefore, 3);
    EXPECT_EQ(ReportLines::stepperCaption(report, fit, AgingOptions::standard(), titles), QStringLiteral("Jan \u2013 Mar"));
    // Set by hand to show that the caption follows this count; a single hidden period is named
    // without a dash.
    fit.hiddenBefore = 1;
    EXPECT_EQ(ReportLines::stepperCaption(report, fit, AgingOptions::standard(), titles), QStringLiteral("Jan"));
    const ReportHeadCell last = ReportLines::headCell(report, fit, AgingOptions::standard(), 4, titles, day("2026-12-31"));
    EXPECT_TRUE(last.emphasised);
    EXPECT_TRUE(last.setApart);
    EXPECT_FALSE(last.lock);
    // Both columns end on 2026-01-31, before the date passed in, so the kind makes the difference:
    // the period gets the lock and the total does not.
    EXPECT_TRUE(ReportLines::headCell(report, fit, AgingOptions::standard(), 0, titles, day("2026-12-31")).lock);
}

TEST(SwipeReaderTest, TrackpadTravelStepsEvery48PointsAndWheelsStepPerNotch) {
    SwipeReader reader;
    // One step uses 48 of the 60 points, and the remaining 12 are carried into the next read: 12 +
    // 40 = 52 makes another step and leaves 4.
    SwipeReader::Outcome outcome = reader.read({60, 0, false, true, true}, true, true);
    EXPECT_EQ(outcome.steps, (std::vector<int>{1}));
    outcome = reader.read({40, 0, false, false, true}, true, true);
    EXPECT_EQ(outcome.steps, (std::vector<int>{1}));
    EXPECT_DOUBLE_EQ(reader.travelled(), 4);
    // The fourth field starts a new gesture and clears the 4 points left over. Two steps of 48
    // then leave −130 + 96 = −34; with the old rest it would be −30.
    outcome = reader.read({-130, 0, false, true, true}, true, true);
    EXPECT_EQ(outcome.steps, (std::vector<int>{-1, -1}));
    EXPECT_DOUBLE_EQ(reader.travelled(), -34);
    EXPECT_TRUE(reader.read({30, 0, false, true, true}, true, true).steps.empty());
    // Travel in the opposite direction cancels the 30 points before it, so no step is made.
    EXPECT_TRUE(reader.read({-30, 0, false, false, true}, true, true).steps.empty());
    // With the fifth field false the movement comes from a wheel, and half a point is enough for a
    // full step.
    EXPECT_EQ(reader.read({0.5, 0, false, false, false}, true, true).steps, (std::vector<int>{1}));
    // Equal sideways and vertical movement is not taken as a swipe and is left for others to
    // handle.
    EXPECT_FALSE(reader.read({3, 3, false, false, false}, true, true).consumed);
    // With the third field set the movement is consumed but makes no step, although 90 points
    // would be enough for one.
    EXPECT_EQ(reader.read({90, 0, true, false, true}, true, true), (SwipeReader::Outcome{true, {}}));
    // Both flags after the event must be true; with either one false the event is not consumed.
    EXPECT_FALSE(reader.read({90, 0, false, false, false}, false, true).consumed);
    EXPECT_FALSE(reader.read({90, 0, false, false, false}, true, false).consumed);
}

} // namespace
} // namespace kelvo::report_table_test
