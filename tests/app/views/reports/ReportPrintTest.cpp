#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtMath>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/l10n/L10n.h"
#include "app/views/reports/ReportPaper.h"
#include "app/views/reports/model/LedgerPaper.h"
#include "app/views/reports/model/PaperFrame.h"
#include "app/views/reports/model/ReportPagination.h"
#include "core/books/StarterBooks.h"
#include "core/money/Format.h"
#include "core/reports/RealizedGainsReport.h"
#include "core/reports/ReportNotes.h"
#include "core/samples/SampleData.h"
#include "app/views/kit/PaperText.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/model/LogoFraming.h"
#include "support/PaintedText.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"
#include "support/Values.h"
#include "tests/app/views/reports/ReportTestSupport.h"

namespace kelvo::report_print_test {
namespace {

using test::day;
using test::dec;

using report_test::FixedPrintMeasurer;

using report_test::row;

ReportColumn month(const char* from, const char* to) {
    return ReportColumn{ReportColumnKind::period, {}, day(from), day(to)};
}

std::optional<std::string> pdfText(const std::filesystem::path& path) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return std::nullopt;
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QString::fromStdString(path.string()), QStringLiteral("-")});
    process.waitForFinished(30000);
    return process.readAllStandardOutput().toStdString();
}

// One word pdftotext reads on a page, where it stands.
struct PdfWord {
    QString text;
    double left = 0;
    double right = 0;
    double top = 0;
};

// The words of the PDF's pages with their boxes, each in its plain letters (Arabic read back in
// its presentation forms is written in its letters); none without pdftotext.
std::optional<std::vector<PdfWord>> pdfWords(const std::filesystem::path& path) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return std::nullopt;
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QString::fromStdString(path.string()), QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (auto found = word.globalMatch(html); found.hasNext();) {
        const QRegularExpressionMatch m = found.next();
        words.push_back({m.captured(4).normalized(QString::NormalizationForm_KC), m.captured(1).toDouble(),
                         m.captured(3).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

class ReportPrintTest : public ::testing::Test {
protected:
    // Dates and numbers in English for each test; the language found comes back after it.
    const test::ScopedFormatLanguage english{"en"};
    Workspace books = emptyBooks("Harbor Studio", CurrencyCode::usd());
    ReportContext context() const { return ReportContext{books, day("2026-12-31")}; }
};

TEST_F(ReportPrintTest, PagesTakeThePaperSizeTurnedForLandscapeAndTheRegionsPaper) {
    const struct {
        PaperSize paper;
        bool landscape;
        double width, height, room;
    } cases[] = {{PaperSize::letter, false, 612, 792, 548},
                 {PaperSize::a4, false, 595, 842, 598},
                 {PaperSize::letter, true, 792, 612, 368},
                 {PaperSize::a4, true, 842, 595, 351}};
    for (const auto& c : cases) {
        ReportWriterOptions options;
        options.paper = c.paper;
        options.landscape = c.landscape;
        EXPECT_EQ(options.pageWidth(), c.width);
        EXPECT_EQ(options.pageHeight(), c.height);
        EXPECT_EQ(ReportPagination::tableRoom(options.pageHeight()), c.room);
    }
    for (const char* region : {"US", "CA", "MX", "PH", "CL", "CO", "VE", "GT", "PR"})
        EXPECT_EQ(paperForRegion(region), PaperSize::letter) << region;
    for (const char* region : {"", "GB", "DE", "JP", "BR"}) EXPECT_EQ(paperForRegion(region), PaperSize::a4) << region;
}

TEST_F(ReportPrintTest, ThePeriodSentenceFollowsTheWordingOfTheRange) {
    using C = ReportPeriodWording::Case;
    const struct {
        ReportPeriodWording wording;
        const char* sentence;
    } cases[] = {
        {{C::yearEnded, std::nullopt, day("2026-12-31")}, "For the year ended December 31, 2026"},
        {{C::quarterEnded, std::nullopt, day("2026-09-30")}, "For the quarter ended September 30, 2026"},
        {{C::monthEnded, std::nullopt, day("2026-11-30")}, "For the month ended November 30, 2026"},
        {{C::monthsEnded, std::nullopt, day("2026-05-31"), 5}, "For the 5 months ended May 31, 2026"},
        {{C::period, day("2026-07-10"), day("2026-11-20")}, "For the period from July 10, 2026 to November 20, 2026"},
        {{C::asOf, std::nullopt, day("2026-12-31")}, "As of December 31, 2026"},
    };
    for (const auto& c : cases) EXPECT_EQ(paperPeriod(c.wording).toStdString(), c.sentence);

    // By fiscal year the column headings name the years, whatever the range; without columns
    // the range's wording stands.
    Report byYear;
    byYear.columns = {month("2024-01-01", "2024-12-31"), month("2025-01-01", "2025-12-31")};
    for (ReportColumn& column : byYear.columns) column.isYear = true;
    EXPECT_EQ(paperPeriod(context(), byYear).toStdString(), "Fiscal years 2024 \u2013 2025");
    Report position;
    position.kind = ReportKind::balanceSheet;
    position.columns = {ReportColumn{ReportColumnKind::asOf, {}, std::nullopt, day("2026-06-30")}};
    EXPECT_EQ(paperPeriod(context(), position).toStdString(), "As of June 30, 2026");
}

TEST_F(ReportPrintTest, PreparingFallsBackToFullAmountsAndLabelsLateRows) {
    Report report;
    report.kind = ReportKind::receivablesAging;
    report.columns = {ReportColumn{ReportColumnKind::asOf, {}, std::nullopt, day("2026-12-31")}};
    report.rows = {row("owed", "Owed", ReportRowStyle::grand, {dec("9999999")})};
    const PrintedReport printed = PrintedReport::prepare(context(), report, std::nullopt, ReportScale::millions);
    EXPECT_EQ(printed.amounts, ReportScale::full);
    EXPECT_EQ(printed.title.toStdString(), "Receivables aging");
    EXPECT_EQ(printed.firstHeading.toStdString(), "Customer · invoice");
    EXPECT_TRUE(printed.meta.startsWith(QStringLiteral("Open invoices · fiscal year from"))) << printed.meta.toStdString();
    EXPECT_TRUE(printed.meta.endsWith(QStringLiteral(" · USD"))) << printed.meta.toStdString();

    Report flow;
    flow.kind = ReportKind::cashFlow;
    flow.columns = {month("2026-12-01", "2026-12-31")};
    const PrintedReport cash = PrintedReport::prepare(context(), flow, std::nullopt, ReportScale::full);
    EXPECT_TRUE(cash.meta.startsWith(QStringLiteral("Indirect method"))) << cash.meta.toStdString();
    EXPECT_EQ(cash.firstHeading.toStdString(), "Line");
}

TEST_F(ReportPrintTest, ColumnWidthsAndRowHeightsFollowTheMeasuredTexts) {
    const FixedPrintMeasurer measurer(5);
    Report report;
    report.kind = ReportKind::profitAndLoss;
    report.columns = {month("2026-12-01", "2026-12-31")};
    report.rows = {row("income", "Income", ReportRowStyle::section)};
    const PrintedReport empty = PrintedReport::prepare(context(), report, std::nullopt, ReportScale::full);
    // No figures: the columns take the page's share clamped to 40...52.
    const PrintTableLayout none(empty, 612, measurer);
    EXPECT_EQ(none.width(), 52);
    EXPECT_EQ(none.labelWidth(), 612 - 96 - 58);

    // An item at indent 2 needs its label plus 32 points; a detail its label plus its 22.
    const std::string label(static_cast<std::size_t>(10), 'x'); // 52 points with the 2 of slack
    Report rows = report;
    rows.rows.push_back(row("a", label, ReportRowStyle::item, {dec("1")}, 2));
    rows.rows.push_back(row("b", label, ReportRowStyle::detail, {dec("1")}, 2));
    const PrintedReport printed = PrintedReport::prepare(context(), rows, std::nullopt, ReportScale::full);
    const PrintTableLayout layout(printed, 612, measurer);
    const struct {
        std::size_t row;
        double labelWidth;
        double height;
    } cases[] = {{1, 84, 16}, {1, 83, 27}, {2, 74, 16}, {2, 73, 27}};
    for (const auto& c : cases)
        EXPECT_EQ(layout.rowHeight(printed.report.rows[c.row], c.labelWidth), c.height) << c.row << " " << c.labelWidth;

    // From nine value columns the figures print 1.5 points smaller.
    Report wide = report;
    wide.columns.assign(8, month("2026-12-01", "2026-12-31"));
    const PrintedReport eight = PrintedReport::prepare(context(), wide, std::nullopt, ReportScale::full);
    EXPECT_EQ(PrintTableLayout(eight, 842, measurer).figureSize(row("r", "R", ReportRowStyle::item)), 9);
    wide.showsChange = true;
    const PrintedReport nine = PrintedReport::prepare(context(), wide, std::nullopt, ReportScale::full);
    EXPECT_EQ(PrintTableLayout(nine, 842, measurer).figureSize(row("r", "R", ReportRowStyle::item)), 7.5);
    EXPECT_EQ(PrintTableLayout(nine, 842, measurer).figureSize(row("r", "R", ReportRowStyle::grand)), 8.5);
}

// A profit and loss of the twelve months of 2026 and their total, without rows.
Report twelveMonths() {
    Report report;
    report.kind = ReportKind::profitAndLoss;
    for (int m = 1; m <= 12; ++m) {
        const LocalDate first(2026, m, 1);
        report.columns.push_back(ReportColumn{ReportColumnKind::period, {}, first, first.endOfMonth()});
    }
    report.columns.push_back(ReportColumn{ReportColumnKind::total, {}, day("2026-01-01"), day("2026-12-31")});
    return report;
}

TEST_F(ReportPrintTest, ALongNameTakesTheFiguresSlackUpToItsShareOfTheTable) {
    // Twelve months and their total on landscape A4: 746 points of table, every character 5
    // points wide. The figures ("1.00") need 22 points, the headings ("Jan 2026", 42 points)
    // may go onto two lines ("2026", 22); before any narrowing a column is 45.8 points and the
    // label 72.
    const FixedPrintMeasurer measurer(5);
    constexpr double table = 842 - 96;
    const struct {
        std::size_t characters;
        double label;
        double column;
    } cases[] = {
        {8, 72, (table - 150) / 13},       // "x" * 8 at its indent fits: nothing changes
        {20, 124, (table - 124) / 13 - 6}, // 100 + 2 of slack + 22 of indent: the label fits
        {100, table * PrintTableLayout::labelShare, (table * 0.6) / 13 - 6}, // the headings print on two lines
    };
    for (const auto& c : cases) {
        Report report = twelveMonths();
        ReportValues ones(13, dec("1"));
        report.rows = {row("income", "Income", ReportRowStyle::section),
                       row("a", std::string(c.characters, 'x'), ReportRowStyle::item, ones, 1),
                       row("net", "Net", ReportRowStyle::grand, ones)};
        const PrintedReport printed = PrintedReport::prepare(context(), report, std::nullopt, ReportScale::full);
        const PrintTableLayout layout(printed, 842, measurer);
        EXPECT_NEAR(layout.labelWidth(), c.label, 0.01) << c.characters;
        EXPECT_NEAR(layout.width(), c.column, 0.01) << c.characters;
        // The table still spans the page exactly, every figure at its full size.
        EXPECT_NEAR(layout.labelWidth() + 13 * (layout.width() + 6), table, 0.01) << c.characters;
        EXPECT_EQ(layout.figureScale(), 1) << c.characters;
        EXPECT_GE(layout.headingScale(), PrintTableLayout::headingMinScale) << c.characters;
    }
}

TEST_F(ReportPrintTest, VeryLargeFiguresOnAPortraitPageLeaveTheLabelsTheirRoom) {
    // Twelve months and their total of twelve-digit amounts on portrait Letter: at their least
    // scale the thirteen columns would want more than the whole table, leaving the labels less
    // than nothing. The labels keep their room and the figures shrink to the rest.
    const FixedPrintMeasurer measurer(5);
    constexpr double table = 612 - 96;
    Report report = twelveMonths();
    ReportValues huge(13, dec("123456789012.34"));
    report.rows = {row("income", "Income", ReportRowStyle::section),
                   row("a", "Consulting", ReportRowStyle::item, huge, 1),
                   row("net", "Net", ReportRowStyle::grand, huge)};
    const PrintedReport printed = PrintedReport::prepare(context(), report, std::nullopt, ReportScale::full);
    const PrintTableLayout layout(printed, 612, measurer);
    EXPECT_GE(layout.labelWidth(), 5.0 * 10 + 2) << "room for \"Consulting\"";
    EXPECT_GT(layout.width(), 0);
    EXPECT_NEAR(layout.labelWidth() + 13 * (layout.width() + 6), table, 0.01);
    EXPECT_LT(layout.figureScale(), 1);
}

TEST_F(ReportPrintTest, FiguresPrintALittleSmallerBeforeALongNameWraps) {
    // Landscape A4, every character 5 points wide: "12,345.67" needs 47 points, so the figure
    // columns narrow to 40 (0.85 of it) and every figure of the table prints at 40 / 47 of its
    // size; the headings ("Jan 2026") go onto two lines, "2026" needing 22. The name of 40
    // characters then fits on two lines of the 148 points left.
    const FixedPrintMeasurer measurer(5);
    constexpr double table = 842 - 96;
    Report report = twelveMonths();
    const ReportValues values(13, dec("12345.67"));
    report.rows = {row("income", "Income", ReportRowStyle::section),
                   row("a", std::string(40, 'x'), ReportRowStyle::item, values, 1)};
    const PrintedReport printed = PrintedReport::prepare(context(), report, std::nullopt, ReportScale::full);
    const PrintTableLayout layout(printed, 842, measurer);
    EXPECT_NEAR(layout.width(), 40, 0.01);
    EXPECT_NEAR(layout.labelWidth(), table - 13 * 46, 0.01);
    EXPECT_NEAR(layout.figureScale(), 40.0 / 47.0, 0.001);
}

// A column heading wider than its column wraps at its words, and the header row grows to hold
// its lines; one word wider than its column prints smaller on one line.
TEST_F(ReportPrintTest, TheHeaderRowGrowsToHoldAHeadingThatWraps) {
    // Twelve months and their total on landscape A4, every character 5 points wide: the columns
    // are 45.8 points.
    const FixedPrintMeasurer measurer(5);
    const struct {
        const char* title;
        double header;
    } cases[] = {
        {"Jan 2026", 20},           // 40 points: fits its column
        {"Cost basis", 28},         // 52 points: at 0.88 of 8 points, two lines, 18.3 high against 10.4
        {"Anschaffungskosten", 20}, // one word of 92 points, set smaller on one line
    };
    for (const auto& c : cases) {
        Report report = twelveMonths();
        report.rows = {row("a", "Consulting", ReportRowStyle::item, ReportValues(13, dec("1")), 1)};
        PrintedReport printed = PrintedReport::prepare(context(), report, std::nullopt, ReportScale::full);
        printed.columnTitles.front() = QString::fromUtf8(c.title);
        const PrintTableLayout layout(printed, 842, measurer);
        EXPECT_EQ(layout.headerHeight(), c.header) << c.title;
        // Every page of the table holds the rows that fit under its header row.
        const double room = 548;
        const std::vector<ReportRow> rows(100, report.rows.front());
        const auto pages = ReportPagination::split(rows, [](const ReportRow&) { return 16.0; }, room, c.header);
        EXPECT_EQ(pages.front().size(), static_cast<std::size_t>((room - c.header) / 16)) << c.title;
    }
}

// A name too long for two lines of what the slightly smaller figures leave would be cut
// ("4000 · Design S…"): the figures shrink further, down to the table's least scale, until it
// fits on two lines.
TEST_F(ReportPrintTest, FiguresShrinkFurtherRatherThanCutALongName) {
    const FixedPrintMeasurer measurer(5);
    constexpr double table = 842 - 96;
    const struct {
        std::size_t characters;
        double column;
    } cases[] = {
        {60, 36},  // two lines need 0.55 × 300 + 2 + 22 = 189: the columns give (746 − 189) / 13 − 6
        {100, 29}, // two lines would need the label's whole share: the figures stop at 0.6 of 47
    };
    for (const auto& c : cases) {
        Report report = twelveMonths();
        const ReportValues values(13, dec("12345.67"));
        report.rows = {row("income", "Income", ReportRowStyle::section),
                       row("a", std::string(c.characters, 'x'), ReportRowStyle::item, values, 1)};
        const PrintedReport printed = PrintedReport::prepare(context(), report, std::nullopt, ReportScale::full);
        const PrintTableLayout layout(printed, 842, measurer);
        EXPECT_NEAR(layout.width(), c.column, 0.85) << c.characters;
        EXPECT_NEAR(layout.labelWidth() + 13 * (layout.width() + 6), table, 0.01) << c.characters;
        EXPECT_GE(layout.figureScale(), PrintTableLayout::leastFigureScale - 1e-9) << c.characters;
        EXPECT_NEAR(layout.figureScale(), layout.width() / 47.0, 0.001) << c.characters;
        // The name now fits its two lines.
        EXPECT_GE(2 * (layout.labelWidth() - 22), 5.0 * static_cast<double>(c.characters) * 1.0) << c.characters;
    }
}

TEST_F(ReportPrintTest, CellsPrintDashesForColumnsBeforeTheBooksAndChangesThatCannotBeShown) {
    const FixedPrintMeasurer measurer;
    Report report;
    report.kind = ReportKind::profitAndLoss;
    report.columns = {month("2026-12-01", "2026-12-31"), month("2026-11-01", "2026-11-30")};
    report.showsChange = true;
    const PrintedReport printed = PrintedReport::prepare(context(), report, std::nullopt, ReportScale::full);
    const PrintTableLayout layout(printed, 612, measurer);
    const ReportRow both = row("a", "A", ReportRowStyle::item, {dec("150"), dec("100")});
    const ReportRow zeroBase = row("b", "B", ReportRowStyle::item, {dec("150"), dec("0")});
    const ReportRow blank = row("c", "C", ReportRowStyle::item, {dec("150"), std::nullopt});
    EXPECT_EQ(layout.change(both), (PrintCell{QStringLiteral("50.00"), false}));
    EXPECT_EQ(layout.percent(both), (PrintCell{QStringLiteral("+50.0%"), false}));
    EXPECT_EQ(layout.change(zeroBase), (PrintCell{QStringLiteral("150.00"), false}));
    EXPECT_EQ(layout.percent(zeroBase), (PrintCell{QStringLiteral("\u2014"), true}));
    EXPECT_EQ(layout.change(blank), (PrintCell{QStringLiteral("\u2014"), true}));
    EXPECT_EQ(layout.percent(blank), (PrintCell{QStringLiteral("\u2014"), true}));
    EXPECT_EQ(layout.value(std::nullopt, 0), (PrintCell{QString(), true}));

    Report early = report;
    early.columns[1].available = false;
    const PrintedReport before = PrintedReport::prepare(context(), early, std::nullopt, ReportScale::full);
    const PrintTableLayout beforeLayout(before, 612, measurer);
    EXPECT_EQ(beforeLayout.value(dec("5"), 1), (PrintCell{QStringLiteral("\u2014"), true}));
    EXPECT_EQ(beforeLayout.change(both), (PrintCell{QStringLiteral("\u2014"), true}));

    Report trial;
    trial.kind = ReportKind::trialBalance;
    trial.columns = {ReportColumn{ReportColumnKind::label, "Debit", std::nullopt, day("2026-12-31")}};
    const PrintedReport balance = PrintedReport::prepare(context(), trial, std::nullopt, ReportScale::full);
    EXPECT_EQ(PrintTableLayout(balance, 612, measurer).value(std::nullopt, 0), (PrintCell{QStringLiteral("\u2014"), true}));
}

TEST_F(ReportPrintTest, RowsSplitOverPagesByTheirHeights) {
    // 548 on portrait letter less the 20-point header row leaves 528 for rows.
    std::vector<ReportRow> rows;
    for (int i = 0; i < 34; ++i) rows.push_back(row("r" + std::to_string(i), "R", ReportRowStyle::item));
    const auto sixteen = [](const ReportRow&) { return 16.0; };
    const auto pages = ReportPagination::split(rows, sixteen, 548, 20);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), 33u); // 33 × 16 = 528
    EXPECT_EQ(pages[1].size(), 1u);
    EXPECT_EQ(ReportPagination::split({}, sixteen, 548, 20).size(), 1u);
    // A row taller than a page still gets a page of its own.
    const auto tall = ReportPagination::split({rows[0], rows[1]}, [](const ReportRow&) { return 900.0; }, 548, 20);
    EXPECT_EQ(tall.size(), 2u);

    // Sections count 3 more and grand rows 8 more than their printed heights.
    const FixedPrintMeasurer measurer;
    Report report;
    report.columns = {month("2026-12-01", "2026-12-31")};
    const PrintedReport printed = PrintedReport::prepare(context(), report, std::nullopt, ReportScale::full);
    const PrintTableLayout layout(printed, 612, measurer);
    EXPECT_EQ(ReportPagination::splitHeight(layout, row("s", "S", ReportRowStyle::section)), 25);
    EXPECT_EQ(ReportPagination::splitHeight(layout, row("g", "G", ReportRowStyle::grand, {dec("1")})), 34);
}

TEST_F(ReportPrintTest, AHeadingKeepsWithTheRowUnderIt) {
    // 548 less the 20-point header row leaves 528: 33 rows of 16 points.
    const auto sixteen = [](const ReportRow&) { return 16.0; };
    const auto rowsOf = [](const std::string& styles) {
        std::vector<ReportRow> rows;
        for (std::size_t i = 0; i < styles.size(); ++i) {
            const std::string id = std::to_string(i);
            rows.push_back(styles[i] == 's'   ? row(id, "S", ReportRowStyle::section)
                           : styles[i] == 'g' ? row(id, "G", ReportRowStyle::group)
                           : styles[i] == 't' ? row(id, "T", ReportRowStyle::total, {dec("1")})
                                              : row(id, "R", ReportRowStyle::item, {dec("1")}));
        }
        return rows;
    };
    struct Case {
        std::string rows;
        std::vector<std::size_t> pages;
    };
    const Case cases[] = {
        // The 33rd row is a section: it goes over with the row it heads.
        {std::string(32, 'r') + "sr", {32, 2}},
        // A section and the group under it go over together.
        {std::string(31, 'r') + "sgr", {31, 3}},
        // A heading that fits with its row stays; one with no row after it stays too.
        {std::string(31, 'r') + "srr", {33, 1}},
        {std::string(32, 'r') + "s", {33}},
        // A total is no heading: it ends a page like any row.
        {std::string(32, 'r') + "tr", {33, 1}},
        // A page of headings alone keeps them rather than leaving an empty page.
        {std::string(33, 's') + "r", {33, 1}},
    };
    for (const Case& c : cases) {
        const auto pages = ReportPagination::split(rowsOf(c.rows), sixteen, 548, 20);
        std::vector<std::size_t> sizes;
        for (const auto& page : pages) sizes.push_back(page.size());
        EXPECT_EQ(sizes, c.pages) << c.rows;
    }

    // With the footnotes (three of them) under the last rows, no page of a profit and loss ends
    // with a heading, and every row prints once, in order, whatever the count of rows before the
    // heading: the split and the rows the footnotes push on both keep a heading with its row.
    const FixedPrintMeasurer measurer;
    ReportWriterOptions options;
    options.paper = PaperSize::letter;
    for (int before = 14; before <= 36; ++before) {
        Report report;
        report.kind = ReportKind::profitAndLoss;
        report.columns = {month("2026-12-01", "2026-12-31"), month("2026-11-01", "2026-11-30")};
        report.showsChange = true;
        report.check = ReportCheck{"Gross less costs equals net", true, dec("0")};
        const ReportValues values{dec("1"), dec("1")};
        report.rows.push_back(row("income", "Income", ReportRowStyle::section));
        for (int i = 0; i < before; ++i)
            report.rows.push_back(row("i" + std::to_string(i), "R", ReportRowStyle::item, values, 1));
        report.rows.push_back(row("costs", "Costs", ReportRowStyle::section));
        report.rows.push_back(row("office", "Office", ReportRowStyle::group));
        report.rows.push_back(row("rent", "Rent", ReportRowStyle::item, values, 2));
        report.rows.push_back(row("net", "Net", ReportRowStyle::grand, values));
        const PrintedReport printed = PrintedReport::prepare(context(), report, std::nullopt, ReportScale::full);
        const auto bodies = ReportPagination::bodies(printed, context(), options, measurer);
        std::vector<std::string> order;
        for (const ReportPageBody& body : bodies) {
            ASSERT_FALSE(body.rows.empty()) << before;
            EXPECT_FALSE(PrintTableLayout::isHeading(body.rows.back())) << before << " rows before the heading";
            for (const ReportRow& shown : body.rows) order.push_back(shown.id);
        }
        std::vector<std::string> expected;
        for (const ReportRow& shown : report.rows) expected.push_back(shown.id);
        EXPECT_EQ(order, expected) << before;
        EXPECT_TRUE(bodies.back().footnotes) << before;
    }
}

TEST_F(ReportPrintTest, FootnotesComeInTheirOrder) {
    books.profile.openingDate = day("2025-12-31");
    Report report;
    report.kind = ReportKind::profitAndLoss;
    report.columns = {month("2026-12-01", "2026-12-31"), month("2025-12-01", "2025-12-31")};
    report.columns[1].available = false;
    report.showsChange = true;
    report.check = ReportCheck{"Debits equal credits", false, dec("1")};
    const std::vector<QString> notes = ReportPagination::footnotes(context(), report);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].toStdString(), "\u26A0 Debits equal credits");
    EXPECT_EQ(notes[1].toStdString(), "Accounts with nothing in the period are left out.");
    EXPECT_EQ(notes[2].toStdString(), "A % is left blank when the base is zero or the result changes sign.");
    EXPECT_EQ(notes[3].toStdString(), "— Dec 2025 is before these books start (Jan 1, 2026).");

    // Without an opening or closed-through date no start note is written.
    books.profile.openingDate.reset();
    EXPECT_EQ(ReportPagination::footnotes(context(), report).size(), 3u);
}

TEST_F(ReportPrintTest, TheDisclaimerNamesTheBusinessAndTheClosedThroughDate) {
    EXPECT_EQ(ReportPagination::disclaimer(books).toStdString(),
              "Prepared from Harbor Studio’s books in Kelvo. Not audited.");
    books.profile.legalName = "Harbor Studio LLC";
    books.closedThrough = day("2026-10-31");
    EXPECT_EQ(ReportPagination::disclaimer(books).toStdString(),
              "Prepared from Harbor Studio LLC’s books in Kelvo. Not audited. Books are closed through Oct 31, 2026; "
              "figures after that date can still change.");
}

// Japanese and Chinese end a sentence with their full stop and start the next straight after
// it; a Latin blank between them reads as a stray gap.
TEST_F(ReportPrintTest, TheDisclaimerJoinsSentencesAsTheirLanguageDoes) {
    for (const AppLanguage language : {AppLanguage::ja, AppLanguage::zh}) {
        const test::ScopedLanguage inLanguage(language);
        const QString disclaimer = ReportPagination::disclaimer(books);
        EXPECT_TRUE(disclaimer.contains(QStringLiteral("\u3002") + kelvo::tr("Not audited.")))
            << disclaimer.toStdString();
        EXPECT_FALSE(disclaimer.contains(QStringLiteral("\u3002 "))) << disclaimer.toStdString();
    }
}

TEST_F(ReportPrintTest, CommentaryGoesUnderTheLastRowsWhenItFitsElseOnAPageOfItsOwn) {
    const FixedPrintMeasurer measurer;
    ReportNote note;
    note.summary = "Revenue grew.";
    note.watch = {"Costs", "Cash"};
    note.includeInExport = true;
    // Two sections, three short lines: 13 × 3 + 16 × 2 + 70.
    EXPECT_EQ(ReportPagination::noteHeight(note, 516), 141);

    Report report;
    report.kind = ReportKind::balanceSheet;
    report.columns = {ReportColumn{ReportColumnKind::asOf, {}, std::nullopt, day("2026-12-31")}};
    ReportWriterOptions options;
    options.paper = PaperSize::letter;
    const auto bodiesWith = [&](int rows, std::optional<ReportNote> shown) {
        Report filled = report;
        for (int i = 0; i < rows; ++i) filled.rows.push_back(row("r" + std::to_string(i), "R", ReportRowStyle::item, {dec("1")}));
        return ReportPagination::bodies(PrintedReport::prepare(context(), filled, shown, ReportScale::full), context(),
                                        options, measurer);
    };
    const auto small = bodiesWith(3, note);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_TRUE(small[0].footnotes && small[0].note);
    // Three rows take 20 + 48 + 40 points, so the note fits under them; 25 rows take 460 and it does not.
    const auto full = bodiesWith(25, note);
    ASSERT_EQ(full.size(), 2u);
    EXPECT_FALSE(full[0].note);
    EXPECT_TRUE(full[0].footnotes);
    EXPECT_FALSE(full[1].table);
    EXPECT_TRUE(full[1].note);

    // Not marked for export, or not asked for: nothing of it prints and no page is added.
    note.includeInExport = false;
    EXPECT_EQ(bodiesWith(25, note).size(), 1u);
    note.includeInExport = true;
    options.commentary = false;
    EXPECT_EQ(bodiesWith(25, note).size(), 1u);
    EXPECT_FALSE(bodiesWith(3, note)[0].note);

    // A commentary longer than a page goes on over as many pages as it needs, every line on
    // exactly one of them, in order, and each page's share fits it.
    options.commentary = true;
    ReportNote longer = note;
    longer.changes.assign(120, std::string(200, 'x'));
    const auto spread = bodiesWith(25, longer);
    ASSERT_GT(spread.size(), 3u);
    std::size_t next = 0;
    for (std::size_t i = 1; i < spread.size(); ++i) {
        EXPECT_FALSE(spread[i].table);
        EXPECT_TRUE(spread[i].note);
        EXPECT_EQ(spread[i].noteFrom, next);
        EXPECT_GT(spread[i].noteTo, spread[i].noteFrom);
        next = spread[i].noteTo;
    }
    EXPECT_EQ(next, 1u + 120u + 2u);
    const auto slices = ReportPagination::noteSlices(longer, 516, 500);
    for (const auto& [from, to] : slices) {
        ReportNote part;
        part.changes.assign(to - from, std::string(200, 'x'));
        if (to - from > 1) EXPECT_LE(ReportPagination::noteHeight(part, 516), 500 + 16) << from;
    }
}

TEST_F(ReportPrintTest, TheFrameNamesTheBusinessAndItsDetails) {
    PaperFrame frame;
    frame.workspaceName = QStringLiteral("Harbor books");
    frame.prepared = QStringLiteral("Dec 31, 2026");
    frame.profile.address = "12 Quay Road\n\n  Portsmouth \t\n";
    frame.profile.taxID = "GB123";
    frame.profile.phone = "+44 1";
    frame.profile.email = "";
    frame.branded = true;
    EXPECT_EQ(frame.company().toStdString(), "Harbor books");
    EXPECT_EQ(frame.footerLines().first.toStdString(), "Harbor books · 12 Quay Road, Portsmouth · Tax ID GB123");
    EXPECT_EQ(frame.footerLines().second.toStdString(), "+44 1 · generated Dec 31, 2026 with Kelvo");
    frame.branded = false;
    EXPECT_EQ(frame.footerLines().second.toStdString(), "generated Dec 31, 2026 with Kelvo");
    // A legal name of blanks is no name: the books' name heads the page instead of nothing.
    for (const char* blank : {"", "  \t"}) {
        frame.profile.legalName = blank;
        EXPECT_EQ(frame.company().toStdString(), "Harbor books");
        EXPECT_EQ(frame.footerLines().first.toStdString(), "Harbor books · 12 Quay Road, Portsmouth · Tax ID GB123");
    }
    frame.profile.legalName = "Harbor Ltd";
    EXPECT_EQ(frame.company().toStdString(), "Harbor Ltd");
    frame.page = 1000;
    frame.pages = 1000;
    EXPECT_EQ(frame.pageLabel().toStdString(), "Page 1000 of 1000");

    const struct {
        std::optional<std::string> invoice, logo;
        bool branded;
        PrintColor accent;
    } accents[] = {{"#FF0000", "#00FF00", true, {1, 0, 0}},
                   {std::nullopt, "#00FF00", true, {0, 1, 0}},
                   {"red", "#00FF00", true, PrintInk::plainAccent},
                   {std::nullopt, std::nullopt, true, PrintInk::plainAccent},
                   {"#FF0000", std::nullopt, false, PrintInk::plainAccent}};
    for (const auto& c : accents) {
        BusinessProfile profile;
        profile.invoiceAccent = c.invoice;
        profile.logoColor = c.logo;
        EXPECT_EQ(paperAccent(profile, c.branded), c.accent);
    }
}

// The footer writes the address on one line with the comma its language parts a phrase with:
// no English comma between the parts of a Chinese or Japanese address.
TEST_F(ReportPrintTest, TheFootersAddressIsJoinedWithItsLanguagesComma) {
    const struct {
        AppLanguage language;
        const char* joined;
    } cases[] = {
        {AppLanguage::en, "12 Quay Road, Portsmouth"},
        {AppLanguage::fr, "12 Quay Road, Portsmouth"},
        {AppLanguage::zh, "上海市浦东新区世纪大道100号，环球金融中心25楼"},
        {AppLanguage::ja, "東京都渋谷区神宮前1-2-3、ABCビル5階"},
        {AppLanguage::ar, "12 Quay Road\u060C Portsmouth"},
    };
    const std::map<AppLanguage, std::string> addresses{
        {AppLanguage::zh, "上海市浦东新区世纪大道100号\n 环球金融中心25楼 "},
        {AppLanguage::ja, "東京都渋谷区神宮前1-2-3\r\nABCビル5階"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.language)));
        const test::ScopedLanguage language(c.language);
        const auto own = addresses.find(c.language);
        PaperFrame frame;
        frame.workspaceName = QStringLiteral("Harbor books");
        frame.profile.address = own != addresses.end() ? own->second : "12 Quay Road\n\n  Portsmouth \t\n";
        EXPECT_EQ(oneLineAddress(*frame.profile.address).toStdString(), c.joined);
        EXPECT_TRUE(frame.footerLines().first.contains(QString::fromUtf8(c.joined))) << frame.footerLines().first.toStdString();
    }
}

TEST_F(ReportPrintTest, AnArabicPageWritesItsHeadingsDatesAndPageNumbersInArabic) {
    const test::ScopedLanguage inArabic(AppLanguage::ar);
    PaperFrame frame;
    frame.page = 2;
    frame.pages = 12;
    frame.workspaceName = QStringLiteral("Kelvo Studio, Inc.");
    frame.profile.taxID = "47-3816205";
    const QString label = frame.pageLabel();
    const QString footer = frame.footerLines().first;

    // The ledger's export keeps English headings and ISO dates for other programs; its page
    // writes them as the interface does. An unreadable date and the other cells stay as they are.
    const std::vector<LedgerPaper::Line> printed = LedgerPaper::printedLines(
        {{"Account", "Date", "Entry", "Description", "Contact", "Offset account", "Debit", "Credit", "Balance"},
         {"1010 · Bank", "2026-12-04", "JE-0118", "Stripe payout", "", "4100 · Sales", "10900.00", "0.00", "-1100.00"},
         {"1010 · Bank", "", "", "Earlier years", "", "", "", "5.00", "5.00"},
         {"1010 · Bank", "soon", "", "", "", "", "", "", ""}});

    EXPECT_EQ(label.toStdString(), "الصفحة 2 من 12");
    // The footer reads from the right, its Latin name and tax ID each in its own isolate.
    EXPECT_TRUE(footer.startsWith(QChar(u'\u200F'))) << footer.toStdString();
    EXPECT_TRUE(footer.contains(QStringLiteral("\u2068Kelvo Studio, Inc.\u2069"))) << footer.toStdString();
    EXPECT_TRUE(footer.contains(QStringLiteral("\u206647-3816205\u2069"))) << footer.toStdString();
    const LedgerPaper::Line heading{"حساب",           "التاريخ", "قيد",  "الوصف", "جهة اتصال",
                                    "الحساب المقابل", "مدين",    "دائن", "الرصيد"};
    ASSERT_EQ(printed.size(), 4u);
    EXPECT_EQ(printed[0], heading);
    // The date in the digits of the amounts beside it.
    EXPECT_EQ(printed[1][1], "4 ديسمبر 2026");
    // Its amounts, plain in the export, print grouped as the report tables write them.
    EXPECT_EQ(printed[1][6], "10,900.00");
    EXPECT_EQ(printed[1][7], "0.00");
    EXPECT_EQ(printed[1][8], "(1,100.00)");
    EXPECT_EQ(printed[2][6], "");
    EXPECT_EQ(printed[2][1], "");
    EXPECT_EQ(printed[3][1], "soon");
}

TEST_F(ReportPrintTest, TheLedgersColumnsFitThePageGivingDatesAndAmountsWhatTheyNeed) {
    // Every character 5 points wide, 1 point of slack: the cells need
    // 56 56 36 201 36 151 31 31 36 (the header's "Offset account" 71 is under its cell's 151).
    const FixedPrintMeasurer measurer(5);
    const std::vector<LedgerPaper::Line> lines{
        {"Account", "Date", "Entry", "Description", "Contact", "Offset account", "Debit", "Credit", "Balance"},
        {"1010 · Bank", "Dec 4, 2026", "JE-0118", std::string(40, 'd'), "", std::string(30, 'o'), "100.00", "0.00",
         "1100.00"}};
    const struct {
        double width;
        std::vector<double> widths;
    } cases[] = {
        // Landscape: every column what it needs, the description the rest.
        {746, {56, 56, 36, 201 + 64, 36, 151, 31, 31, 36}},
        // Portrait: the short columns what they need; the account and the (empty) contact
        // theirs, the description and the offset account, one word each, the rest as two and
        // three pieces: no more lines than halves would take.
        {499, {56, 56, 36, 119, 36, 50, 31, 31, 36}},
        // Narrower than the short columns: the dates, entries and amounts print at the least
        // share of their size (0.6), whole; the names what is left, in steps of two points.
        {200, {8, 56 * 0.6, 36 * 0.6, 12, 8, 10, 31 * 0.6, 31 * 0.6, 36 * 0.6}},
    };
    for (const auto& c : cases) {
        const std::vector<double> widths = LedgerPaper::columnWidths(lines, c.width, 6, measurer);
        ASSERT_EQ(widths.size(), c.widths.size()) << c.width;
        double total = 8 * 6;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            EXPECT_NEAR(widths[i], c.widths[i], 0.01) << c.width << " column " << i;
            total += widths[i];
        }
        EXPECT_NEAR(total, c.width, 0.01) << c.width;
    }
    EXPECT_TRUE(LedgerPaper::columnWidths({}, 746, 6, measurer).empty());
}

// The names, contacts and descriptions share the room so that the lines take as few lines as it
// allows: an account named on every line takes what it needs, and the one long contact wraps,
// where even shares would wrap the account on every line.
TEST_F(ReportPrintTest, TheLedgersTextsShareTheirRoomSoFewestLinesWrap) {
    const FixedPrintMeasurer measurer(5);
    std::vector<LedgerPaper::Line> lines{
        {"Account", "Date", "Entry", "Description", "Contact", "Offset account", "Debit", "Credit", "Balance"}};
    for (int i = 0; i < 10; ++i)
        lines.push_back({"1010 Mercury Checking Account", "Dec 4, 2026", "JE-0118", "Stripe payout",
                         i == 0 ? "Studio Contractors Limited Company" : "", "4100 Sales", "100.00", "0.00",
                         "1100.00"});
    // The short columns need 190, the gaps 48: the texts have 380 of their 454.
    const std::vector<double> widths = LedgerPaper::columnWidths(lines, 618, 6, measurer);
    ASSERT_EQ(widths.size(), 9u);
    EXPECT_GE(widths[0], 146) << "the account on every line fits";
    EXPECT_GE(widths[3], 66);
    EXPECT_GE(widths[5], 51) << "its heading may wrap, its cells fit";
    std::vector<double> expected(10, 15);
    expected[0] = 25; // the long contact on two lines
    EXPECT_EQ(LedgerPaper::lineHeights(lines, widths, measurer), expected);
    double total = 8 * 6;
    for (const double width : widths) total += width;
    EXPECT_NEAR(total, 618, 0.01);
}

TEST_F(ReportPrintTest, TheMarkIsFinalOnlyWhenTheBooksAreClosedThroughThePeriodsEnd) {
    Report report;
    report.columns = {month("2026-10-01", "2026-10-31")};
    books.closedThrough = day("2026-10-31");
    EXPECT_TRUE(ReportPagination::mark(context(), report).isFinal);
    books.closedThrough = day("2026-10-15");
    EXPECT_EQ(ReportPagination::mark(context(), report), PaperMark::open(QStringLiteral("Open · figures can change")));
}

// A page without a logo prints the books' letter on its tile, the letter the window's tile and
// the documents' mark show: the name's own, never the legal form that opens a legal name
// (株式会社東和デザイン gives 株, where the books are 東和デザイン).
TEST_F(ReportPrintTest, ThePagesTileTakesTheLetterTheWindowShows) {
    const test::ScopedLanguage inJapanese(AppLanguage::ja);
    books.name = "東和デザイン";
    books.profile.legalName = "株式会社東和デザイン";
    Report report;
    report.kind = ReportKind::profitAndLoss;
    report.columns = {month("2026-12-01", "2026-12-31")};
    report.rows = {row("net", "Net income", ReportRowStyle::grand, {dec("0")})};
    const std::vector<PrintedPage> pages = ReportPaper::reportPages(context(), report, ReportWriterOptions());
    ASSERT_FALSE(pages.empty());
    ASSERT_TRUE(pages.front().frame.branded);
    QWidget like;
    test::paintedText::TextDevice device(QSize(595, 842), &like);
    {
        QPainter painter(&device);
        ReportPaper::paint(painter, pages.front());
    }
    const std::vector<QString> runs = device.texts();
    const QString letter = LogoFraming::initial(QString::fromStdString(books.name));
    EXPECT_EQ(letter, QStringLiteral("東"));
    EXPECT_NE(std::find(runs.begin(), runs.end(), letter), runs.end()) << "no tile letter " << letter.toStdString();
    EXPECT_EQ(std::find(runs.begin(), runs.end(), QStringLiteral("株")), runs.end());
}

TEST_F(ReportPrintTest, AReportPrintsToAPDFThatReadsBack) {
    const Workspace demo = SampleData::demo();
    const ReportContext demoContext{demo, SampleData::demoToday()};
    Report report;
    report.kind = ReportKind::profitAndLoss;
    report.columns = {month("2026-12-01", "2026-12-31")};
    report.rows = {row("income", "Income", ReportRowStyle::section),
                   row("income.4000", "Consulting revenue", ReportRowStyle::item, {dec("12500")}, 1),
                   row("net", "Net income", ReportRowStyle::grand, {dec("12500")})};
    ReportWriterOptions options;
    options.paper = PaperSize::letter;
    const std::vector<PrintedPage> pages = ReportPaper::reportPages(demoContext, report, options);
    ASSERT_EQ(pages.size(), 1u);
    test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "report.pdf";
    ReportPaper::writePDF(pages, options.pageWidth(), options.pageHeight(), file);
    const std::optional<std::string> text = pdfText(file);
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected : {"Profit and loss", "For the month ended December 31, 2026", "Consulting revenue",
                                 "12,500.00", "Page 1 of 1", "Not audited.", "with Kelvo"})
        EXPECT_NE(text->find(expected), std::string::npos) << expected << "\n" << *text;

    // A folder that does not exist gets no file and an error.
    const std::filesystem::path nowhere = folder.path() / "missing" / "report.pdf";
    EXPECT_THROW(ReportPaper::writePDF(pages, 612, 792, nowhere), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

// On paper the income of realized gains stands under its own captions, gross, tax withheld and
// net, in every language, not under the sale columns' headings above them; a whole number of
// shares sold prints without decimals.
// A gains report of one sale and one holding's income, as the report of December makes it.
Report gainsReport() {
    Report report;
    report.kind = ReportKind::realizedGains;
    for (const char* label : {"Quantity", "Proceeds", "Cost", "Gain"})
        report.columns.push_back({ReportColumnKind::label, label, day("2026-12-01"), day("2026-12-31")});
    ReportRow sale = row("sale.1", "Sold %@", ReportRowStyle::detail, {dec("40"), dec("9000"), dec("8912"), dec("88")}, 1);
    sale.argument = "40 shares";
    sale.date = day("2026-12-10");
    ReportRow sales = row("sales", "Sales", ReportRowStyle::section);
    ReportRow income = row("income", "Income · gross, tax withheld and net", ReportRowStyle::section);
    sales.translate = income.translate = true;
    report.rows = {sales,
                   row("sales.total", "Total realized gains", ReportRowStyle::total,
                       {std::nullopt, dec("9000"), dec("8912"), dec("88")}),
                   income,
                   row("income.1", "Toyota", ReportRowStyle::item, {std::nullopt, dec("5000"), dec("1021"), dec("3979")}),
                   row("net", "Realized gains and income", ReportRowStyle::grand,
                       {std::nullopt, std::nullopt, std::nullopt, dec("4067")})};
    report.rows.insert(report.rows.begin() + 1, sale);
    return report;
}

TEST_F(ReportPrintTest, RealizedGainsPrintTheIncomeUnderItsCaptionsAndWholeShares) {
    const Report report = gainsReport();
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::fr, AppLanguage::ja, AppLanguage::ar}) {
        SCOPED_TRACE(enumName(language));
        const test::ScopedLanguage inLanguage(language);
        ReportWriterOptions options;
        options.paper = PaperSize::a4;
        const std::vector<PrintedPage> pages = ReportPaper::reportPages(context(), report, options);
        test::TempFolder folder;
        const std::filesystem::path file = folder.path() / "gains.pdf";
        ReportPaper::writePDF(pages, options.pageWidth(), options.pageHeight(), file);
        const std::optional<std::vector<PdfWord>> words = pdfWords(file);
        if (!words) GTEST_SKIP() << "pdftotext is not installed";
        const auto wordsOf = [&](const QString& text) {
            std::vector<const PdfWord*> found;
            for (const PdfWord& w : *words)
                if (w.text == text) found.push_back(&w);
            return found;
        };
        // The text standing over `figure` on the line above it: the run of words (of letters, in
        // Arabic) over it that lie closer together than two columns do, in reading order.
        const bool rightToLeft = language == AppLanguage::ar;
        const auto over = [&](const PdfWord& figure) {
            double line = -1;
            for (const PdfWord& w : *words)
                if (w.top < figure.top - 5 && w.top > figure.top - 30) line = std::max(line, w.top);
            std::vector<const PdfWord*> above;
            for (const PdfWord& w : *words)
                if (std::abs(w.top - line) < 2) above.push_back(&w);
            std::sort(above.begin(), above.end(), [](const PdfWord* a, const PdfWord* b) { return a->left < b->left; });
            std::vector<std::vector<const PdfWord*>> runs;
            for (const PdfWord* w : above) {
                if (runs.empty() || w->left - runs.back().back()->right > 4) runs.emplace_back();
                runs.back().push_back(w);
            }
            for (std::vector<const PdfWord*>& run : runs) {
                if (run.front()->left >= figure.right || run.back()->right <= figure.left) continue;
                if (rightToLeft) std::reverse(run.begin(), run.end());
                QString text;
                for (const PdfWord* w : run) {
                    // An Arabic word here is one glyph, its characters as painted, right to left
                    // (a lam-alef's alef before its lam): it turns round with the run.
                    QString word = w->text;
                    if (rightToLeft && !word.isEmpty() && word.front().direction() == QChar::DirAL)
                        std::reverse(word.begin(), word.end());
                    text += word;
                }
                return text;
            }
            return QString();
        };
        // Each income figure stands under its own caption.
        const struct {
            QString caption;
            QString figure;
        } columns[] = {{tr("Gross"), QStringLiteral("5,000.00")},
                       {tr("Tax withheld"), QStringLiteral("1,021.00")},
                       {tr("Net"), QStringLiteral("3,979.00")}};
        for (const auto& c : columns) {
            const std::vector<const PdfWord*> figure = wordsOf(c.figure);
            ASSERT_EQ(figure.size(), 1u) << c.figure.toStdString();
            EXPECT_EQ(over(*figure[0]).toStdString(),
                      c.caption.normalized(QString::NormalizationForm_KC).remove(QLatin1Char(' ')).toStdString());
        }
        EXPECT_EQ(wordsOf(QStringLiteral("40")).size(), 2u); // the quantity cell and the row's label
        EXPECT_TRUE(wordsOf(QStringLiteral("40.00")).empty());
    }
}

// The names of gains that can be losses run long ("Realisierte Gewinne/Verluste und
// Kapitalerträge"): the gains report's title and its result print whole, on as many lines as they
// take, on A4 and Letter in each language written in Latin letters (pdftotext reads those back
// as they were written).
TEST_F(ReportPrintTest, TheGainsReportPrintsItsTitleAndResultWhole) {
    const Workspace demo = SampleData::demo();
    const ReportContext demoContext{demo, SampleData::demoToday()};
    const LocalDate today = SampleData::demoToday();
    for (const Report& report :
         {gainsReport(), realizedGainsReport(demo, today.startOfMonth(), today),
          realizedGainsReport(demo, LocalDate(today.year() - 1, 1, 1), LocalDate(today.year() - 1, 12, 31))})
        for (const AppLanguage language :
             {AppLanguage::en, AppLanguage::de, AppLanguage::fr, AppLanguage::es, AppLanguage::pt, AppLanguage::id})
            for (const PaperSize paper : {PaperSize::a4, PaperSize::letter}) {
                SCOPED_TRACE(std::string(enumName(language)) + (paper == PaperSize::a4 ? " A4" : " Letter"));
                const test::ScopedLanguage inLanguage(language);
                ReportWriterOptions options;
                options.paper = paper;
                const std::vector<PrintedPage> pages = ReportPaper::reportPages(demoContext, report, options);
                test::TempFolder folder;
                const std::filesystem::path file = folder.path() / "gains.pdf";
                ReportPaper::writePDF(pages, options.pageWidth(), options.pageHeight(), file);
                const std::optional<std::string> text = pdfText(file);
                if (!text) GTEST_SKIP() << "pdftotext is not installed";
                // Read without the breaks between its lines.
                const auto joined = [](QString words) {
                    return words.normalized(QString::NormalizationForm_KC)
                        .remove(QRegularExpression(QStringLiteral("\\s")));
                };
                const QString printed = joined(QString::fromStdString(*text));
                for (const char* whole : {"Realized gains and investment income", "Realized gains and income"})
                    EXPECT_TRUE(printed.contains(joined(tr(whole)))) << tr(whole).toStdString() << "\n" << *text;
            }
}

TEST_F(ReportPrintTest, TheFiguresOfTheAnalyticsAndForecastPagesPrintTheirLabelsWhole) {
    // The demo books' analytics (with their investments) and forecast: a label longer than its
    // figure's cell, such as the dividends of the year, wraps rather than ends in "…".
    const Workspace demo = SampleData::demo();
    const ReportContext demoContext{demo, SampleData::demoToday()};
    test::TempFolder folder;
    for (const char* language : {"en", "ar"}) {
        const test::ScopedLanguage inLanguage(std::string(language) == "ar" ? AppLanguage::ar : AppLanguage::en,
                                              language);
        for (const PaperSize paper : {PaperSize::a4, PaperSize::letter}) {
            ReportWriterOptions options;
            options.paper = paper;
            std::vector<PrintedPage> pages =
                ReportPaper::analyticsPages(demoContext, std::nullopt, 12, allAnalyticsSections(), options, 1, 1);
            for (PrintedPage& page : ReportPaper::forecastPages(demoContext, std::nullopt, options, 1, 1))
                pages.push_back(std::move(page));
            const std::filesystem::path file = folder.path() / (std::string(language) + ".pdf");
            ReportPaper::writePDF(pages, options.pageWidth(), options.pageHeight(), file);
            const std::optional<std::string> text = pdfText(file);
            if (!text) GTEST_SKIP() << "pdftotext is not installed";
            EXPECT_EQ(text->find("…"), std::string::npos) << language << "\n" << *text;
            if (std::string(language) == "en")
                EXPECT_NE(text->find("Dividends and interest"), std::string::npos) << *text;
        }
    }
}

// Every character a report prints reads back from its PDF's text layer, in every script: a
// Japanese or Chinese page's figures and Latin letters too, brackets beside figures and capitals, which the CJK faces draw with
// glyphs their character map does not name, and Arabic as its letters.
TEST_F(ReportPrintTest, EveryPrintedCharacterReadsBackInEveryScript) {
    books.name = "Harbor Studio KK";
    books.profile.taxID = "T1234567890123";
    Report report;
    report.kind = ReportKind::profitAndLoss;
    report.columns = {month("2026-01-01", "2026-12-31")};
    report.rows = {row("sales", "INV-0001 · 請求書 2026", ReportRowStyle::item, {dec("1234.5")}),
                   row("fees", "Libros (1 dic 2026). Importe (JPY) neto", ReportRowStyle::item, {dec("1")}),
                   row("net", "Net 2026 مرحبا السلام إلى", ReportRowStyle::grand, {dec("1234.5")})};
    for (const AppLanguage language :
         {AppLanguage::en, AppLanguage::fr, AppLanguage::ja, AppLanguage::zh, AppLanguage::ar}) {
        SCOPED_TRACE(enumName(language));
        const test::ScopedLanguage inLanguage(language);
        ReportWriterOptions options;
        options.paper = PaperSize::a4;
        test::TempFolder folder;
        const std::filesystem::path file = folder.path() / "report.pdf";
        ReportPaper::writePDF(ReportPaper::reportPages(context(), report, options), options.pageWidth(),
                              options.pageHeight(), file);
        const std::optional<std::string> text = pdfText(file);
        if (!text) GTEST_SKIP() << "pdftotext is not installed";
        for (const char* piece : {"Harbor Studio KK", "INV-0001", "請求書 2026", "Net 2026", "T1234567890123", "مرحبا السلام", "إلى",
                                  "Libros (1 dic 2026). Importe (JPY) neto"})
            EXPECT_NE(text->find(piece), std::string::npos) << piece << "\n" << *text;
        // Arabic reads as its letters, not as the shaped forms and ligatures painted (ﻣﺮﺣﺒﺎ, ﺍﻟﺴﻼﻡ, إﱃ).
        for (const char32_t c : QString::fromStdString(*text).toUcs4())
            EXPECT_FALSE((c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) << std::hex << static_cast<unsigned>(c) << "\n" << *text;
    }
}

TEST_F(ReportPrintTest, ALongPeriodOnNarrowPaperKeepsItsEndDate) {
    const Workspace demo = SampleData::demo();
    const ReportContext demoContext{demo, SampleData::demoToday()};
    Report report;
    report.kind = ReportKind::profitAndLoss;
    report.columns = {month("2026-01-01", "2026-11-19")};
    report.rows = {row("net", "Net income", ReportRowStyle::grand, {dec("12500")})};
    ReportWriterOptions options;
    options.paper = PaperSize::a4;
    test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "report.pdf";
    ReportPaper::writePDF(ReportPaper::reportPages(demoContext, report, options), options.pageWidth(),
                          options.pageHeight(), file);
    const std::optional<std::string> text = pdfText(file);
    if (!text) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text->find("2026"), std::string::npos);
    EXPECT_NE(text->find("November 19,"), std::string::npos) << *text;
    EXPECT_EQ(text->find("\u2026"), std::string::npos) << *text;
}

/// The first and last rows of `image` that hold a pixel that is not white, from row `from` on;
/// none when it is blank there.
std::optional<std::pair<int, int>> inkRows(const QImage& image, int from = 0) {
    std::optional<std::pair<int, int>> found;
    for (int y = std::max(0, from); y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(line[x]) > 245 && qGreen(line[x]) > 245 && qBlue(line[x]) > 245) continue;
            if (!found) found = std::pair{y, y};
            found->second = y;
            break;
        }
    }
    return found;
}

QImage sheetImage(double width, double height) {
    QImage image(qCeil(width), qCeil(height), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(Qt::white);
    return image;
}

/// Whether every page of `pages`, drawn, ends its content above the first ink of its foot (the
/// rule, or the disclaimer on the last page), and the foot above the sheet's bottom margin.
void expectContentAboveTheFoot(const std::vector<PrintedPage>& pages, const std::string& name) {
    for (std::size_t at = 0; at < pages.size(); ++at) {
        const PrintedPage& page = pages[at];
        const std::string where = name + " page " + std::to_string(at + 1) + " of " + std::to_string(pages.size());
        QRectF room;
        QImage frame = sheetImage(page.frame.width(), page.frame.height());
        {
            QPainter painter(&frame);
            PrintedPage bare = page;
            bare.content = [&room](QPainter&, const QRectF& given) { room = given; };
            ReportPaper::paint(painter, bare);
        }
        QImage content = sheetImage(page.frame.width(), page.frame.height());
        {
            QPainter painter(&content);
            page.content(painter, room);
        }
        const auto rows = inkRows(content);
        const auto foot = inkRows(frame, qCeil(room.top()) + 1);
        ASSERT_TRUE(rows && foot) << where;
        EXPECT_LT(rows->second, foot->first) << where;
        EXPECT_LT(foot->second, page.frame.height() - 20) << where;
    }
}

TEST_F(ReportPrintTest, EveryPagesRowsEndAboveItsFooterInEveryScriptAndPaper) {
    // A balance sheet and a profit and loss (with its footnote) on the demo books' letterhead,
    // over a period that takes two lines in the letterhead, with one account more each round so
    // that some round fills the last page, which also carries the disclaimer.
    const Workspace demo = SampleData::demo();
    const ReportContext demoContext{demo, SampleData::demoToday()};
    for (const auto& [language, kind] :
         {std::pair{"en", ReportKind::balanceSheet}, std::pair{"ar", ReportKind::balanceSheet},
          std::pair{"en", ReportKind::profitAndLoss}, std::pair{"ar", ReportKind::profitAndLoss}}) {
        const test::ScopedLanguage inLanguage(std::string(language) == "ar" ? AppLanguage::ar : AppLanguage::en,
                                              language);
        for (const auto& [paper, landscape] : {std::pair{PaperSize::a4, false}, std::pair{PaperSize::letter, true}}) {
            ReportWriterOptions options;
            options.paper = paper;
            options.landscape = landscape;
            for (int accounts = 14; accounts <= 38; ++accounts) {
                Report report;
                report.kind = kind;
                report.columns = {month("2026-01-10", "2026-11-19"), month("2025-01-10", "2025-11-19")};
                report.rows.push_back(row("s", "Assets", ReportRowStyle::section));
                for (int i = 0; i < accounts; ++i)
                    report.rows.push_back(row("s." + std::to_string(i),
                                              i % 6 == 0 ? "Accrued liabilities for employee benefits and long-term "
                                                           "provisions of the business"
                                                         : "Cash at bank",
                                              ReportRowStyle::item, {dec("1234567.89"), dec("1034567.89")}, 1));
                report.rows.push_back(row("t", "Total", ReportRowStyle::total, {dec("2.5"), dec("1.5")}));
                report.rows.push_back(row("grand", "Total liabilities and equity", ReportRowStyle::grand,
                                          {dec("118518517.44"), dec("99318517.44")}));
                expectContentAboveTheFoot(ReportPaper::reportPages(demoContext, report, options),
                                          std::string(language) + " " + std::string(enumName(kind)) +
                                              (landscape ? " landscape, " : " portrait, ") +
                                              std::to_string(accounts) + " accounts");
            }
        }
    }
}

TEST_F(ReportPrintTest, TheForecastAndItsScenariosEndAboveTheFootInEveryScriptAndPaper) {
    // The demo books' forecast and each of their scenarios, and a scenario of many long
    // changes, on both papers, alone and in the month-end pack: the lines of the closing list
    // are taller in Arabic.
    Workspace demo = SampleData::demo();
    Scenario many;
    many.id = Uuid::random();
    many.name = "Everything at once";
    for (int i = 0; i < 24; ++i) {
        Adjustment change;
        change.id = Uuid::random();
        change.kind = Adjustment::Kind::addExpense;
        change.title = "Hire a second designer on a yearly contract from the spring, with the studio's "
                       "benefits and a laptop " + std::to_string(i + 1);
        change.value = dec("4500");
        change.start = day("2027-02-01");
        change.isOn = true;
        many.adjustments.push_back(change);
    }
    demo.scenarios.append(many);
    std::vector<std::optional<Uuid>> scenarios{std::nullopt};
    for (const Scenario& scenario : demo.scenarios) scenarios.emplace_back(scenario.id);
    const ReportContext demoContext{demo, SampleData::demoToday()};
    for (const char* language : {"en", "ar"}) {
        const test::ScopedLanguage inLanguage(std::string(language) == "ar" ? AppLanguage::ar : AppLanguage::en,
                                              language);
        for (const PaperSize paper : {PaperSize::a4, PaperSize::letter}) {
            ReportWriterOptions options;
            options.paper = paper;
            for (std::size_t at = 0; at < scenarios.size(); ++at) {
                const std::string where = std::string(language) + (paper == PaperSize::a4 ? " A4" : " letter") +
                                          " forecast with scenario " + std::to_string(at);
                const std::vector<PrintedPage> pages =
                    ReportPaper::forecastPages(demoContext, scenarios[at], options, 1, 1);
                expectContentAboveTheFoot(pages, where);
                if (scenarios[at] == many.id) EXPECT_GT(pages.size(), 1U) << where;
                for (std::size_t page = 0; page < pages.size(); ++page) {
                    EXPECT_EQ(pages[page].frame.page, static_cast<int>(page) + 1) << where;
                    EXPECT_EQ(pages[page].frame.pages, static_cast<int>(pages.size())) << where;
                }
            }
            const std::vector<PrintedPage> pack = ReportPaper::packPages(
                demoContext, LocalDate(2026, 12, 1), {PackPart::cover, PackPart::forecast}, options, false);
            const std::string where = std::string(language) + " pack with its forecast";
            expectContentAboveTheFoot(pack, where);
            for (std::size_t page = 0; page < pack.size(); ++page) {
                EXPECT_EQ(pack[page].frame.page, static_cast<int>(page) + 1) << where;
                EXPECT_EQ(pack[page].frame.pages, static_cast<int>(pack.size())) << where;
            }
        }
    }
}

// A text that wraps on paper stands its lines no further apart than the window does, 1.6 em, in
// every script and at every size: the Arabic face's own line (about 2.1 em), which every line of
// an Arabic page takes, its Latin ones too, stood a ledger's wrapped offset accounts twice as far
// apart as on an English page. A Latin or CJK face keeps its own, smaller spacing.
TEST_F(ReportPrintTest, WrappedLinesStandNoFurtherApartThanInTheWindowInEveryScript) {
    const QString texts[] = {
        QStringLiteral("1020 · Wise Business + 1500 · Computer Equipment + 2150 · Payroll Withholding Payable"),
        QStringLiteral("الرصيد الافتتاحي للحساب الجاري لدى البنك في بداية السنة المالية للشركة"),
        QStringLiteral("期首残高 銀行普通預金 本店営業部 口座振替 手数料 売掛金 入金 振込")};
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ar, AppLanguage::ja, AppLanguage::zh}) {
        const test::ScopedLanguage inLanguage(language);
        const bool rightToLeft = language == AppLanguage::ar;
        for (const PrintFont& printFont : {PrintFont{7.5}, PrintFont{12, PrintFont::Weight::semibold}}) {
            const QFont font = ReportPaper::font(printFont);
            for (const QString& text : texts) {
                SCOPED_TRACE(std::string(enumName(language)) + " " + std::to_string(printFont.size) + " " +
                             text.left(12).toStdString());
                const PaperText::Laid laid =
                    PaperText::lay(text, font, printFont.size * 12, PaperText::Align::leading, rightToLeft,
                                   text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
                const int lines = laid.layout->lineCount();
                ASSERT_GE(lines, 3);
                for (int i = 1; i < lines; ++i) {
                    const double step = laid.layout->lineAt(i).y() - laid.layout->lineAt(i - 1).y();
                    EXPECT_LE(step, TextBlock::mostLineEms * printFont.size + 0.01) << "line " << i;
                    EXPECT_GE(step, printFont.size) << "line " << i << " runs into the one above";
                }
                const QTextLine last = laid.layout->lineAt(lines - 1);
                EXPECT_NEAR(laid.height, last.y() + last.height(), 0.01) << "the text ends where its last line does";
            }
        }
    }
}

TEST_F(ReportPrintTest, TheLedgerPrintsItsRowsAPageOrFewerWhereTallerLinesFillTheRoom) {
    // The rows a page takes by the paper's height, whatever room the frame leaves: letter
    // portrait and landscape, A4 portrait and landscape, and a page too low for ten.
    for (const auto& [height, rows] : std::vector<std::pair<double, int>>{{792, 37}, {612, 25}, {842, 40}, {595, 24}, {300, 10}})
        EXPECT_EQ(LedgerPaper::rowsPerPage(height), rows) << height;
    // Lines of their heights fill the room under the header line, at least one a page.
    std::vector<LedgerPaper::Line> lines{{"Account", "Date"}};
    EXPECT_EQ(LedgerPaper::blocks(lines, {}, 555, 1000).size(), 1u);
    EXPECT_TRUE(LedgerPaper::blocks(lines, {}, 555, 1000).front().empty());
    for (int i = 0; i < 37; ++i) lines.push_back({"1010", std::to_string(i)});
    EXPECT_EQ(LedgerPaper::blocks(lines, std::vector<double>(37, 15), 555, 1000).size(), 1u);
    EXPECT_EQ(LedgerPaper::blocks(lines, std::vector<double>(37, 15), 554.9, 1000).size(), 2u);
    lines.push_back({"1010", "last"});
    const auto two = LedgerPaper::blocks(lines, std::vector<double>(38, 15), 555, 1000);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1], (std::vector<LedgerPaper::Line>{{"1010", "last"}}));
    // A line taller than the room still gets a page; one of two lines counts both.
    std::vector<double> heights(38, 15);
    heights[0] = 600;
    heights[1] = 25;
    const auto tall = LedgerPaper::blocks(lines, heights, 555, 1000);
    ASSERT_EQ(tall.size(), 3u);
    EXPECT_EQ(tall[0].size(), 1u);
    EXPECT_EQ(tall[1].size(), 36u); // 25 + 35 × 15 = 550
    EXPECT_EQ(tall[2].size(), 1u);
    // Lines of one line each stop at the rows a page takes, with room to spare: 38 lines on
    // A4 landscape make pages of 24 and 14.
    const auto a4 = LedgerPaper::blocks(lines, std::vector<double>(38, 15), 900, LedgerPaper::rowsPerPage(595));
    ASSERT_EQ(a4.size(), 2u);
    EXPECT_EQ(a4[0].size(), 24u);
    EXPECT_EQ(a4[1].size(), 14u);

    // A name or description wider than its column wraps at its words, its line growing by the
    // lines it adds; one word wider than its column prints smaller on one line.
    {
        const FixedPrintMeasurer fixed(5);
        const std::vector<LedgerPaper::Line> ledger{
            {"Account", "Date", "Entry", "Description", "Contact", "Offset account", "Debit", "Credit", "Balance"},
            {"1010 · Bank", "2026-12-01", "JE-0100", "Stripe", "Orbit", "4100", "1.00", "0.00", "1.00"},
            {"1010 · Bank", "2026-12-01", "JE-0101", "Card payout of the day", "Orbit", "4100", "1.00", "0.00", "1.00"},
            {"1010 · Bank", "2026-12-01", "JE-0102", std::string(30, 'd'), "Orbit", "4100", "1.00", "0.00", "1.00"}};
        const std::vector<double> widths(9, 60);
        EXPECT_EQ(LedgerPaper::lineHeights(ledger, widths, fixed), (std::vector<double>{15, 25, 15})); // "Card payout" over "of the day"
    }

    // A header line of headings too long for their columns (the amounts leave the words little
    // room) grows to hold their lines, and holds one line where each fits.
    std::vector<LedgerPaper::Line> narrow{{"Account", "Date", "Entry", "Description", "Contact",
                                           "Offset account of the line", "Debit", "Credit", "Balance"},
                                          {"1010 · Bank", "2026-12-01", "JE-0100", "Stripe payout", "Orbit Health",
                                           "4100 · Sales", "12345678901234567890123.45", "0.00",
                                           "12345678901234567890123.45"}};
    const FixedPrintMeasurer fixed(5);
    EXPECT_GT(LedgerPaper::headerHeight(narrow, LedgerPaper::columnWidths(narrow, 516, 6, fixed), fixed), 15);
    narrow[0][5] = "Offset";
    EXPECT_EQ(LedgerPaper::headerHeight(narrow, std::vector<double>(9, 60), fixed), 15);

    // Drawn, a ledger's rows end above the foot of every page, in both scripts, also when they
    // fill the last page, which carries the disclaimer, under a header of two lines, and where
    // descriptions beside wide figures take lines of their own.
    for (const char* language : {"en", "ar"}) {
        const test::ScopedLanguage inLanguage(std::string(language) == "ar" ? AppLanguage::ar : AppLanguage::en,
                                              language);
        ReportWriterOptions options;
        options.paper = PaperSize::letter;
        options.landscape = true;
        for (const std::string balance : {"", "12345678901234567890123.45"}) {
            for (int rows = 20; rows <= 52; rows += 4) {
                std::vector<LedgerPaper::Line> printed{{"Account", "Date", "Entry", "Description", "Contact",
                                                        "Offset account of the line", "Debit", "Credit", "Balance"}};
                for (int i = 0; i < rows; ++i)
                    printed.push_back({"1010 · Bank", "2026-12-01", "JE-0" + std::to_string(100 + i),
                                       balance.empty() || i % 3 ? "Stripe payout"
                                                                : "Stripe payout of the month's card sales, less fees",
                                       "Orbit Health", "4100 · Sales", "100.00", "0.00",
                                       balance.empty() ? std::to_string(1000 + 100 * i) + ".00" : balance});
                expectContentAboveTheFoot(ReportPaper::ledgerPages(context(), printed, QStringLiteral("1010 · Bank"),
                                                                   day("2026-12-01"), day("2026-12-31"), options),
                                          std::string(language) + " ledger of " + std::to_string(rows) + " rows" +
                                              (balance.empty() ? "" : " of wide figures"));
            }
        }
    }


    // The mark is final only when the books are closed through the period's end.
    books.closedThrough = day("2026-12-31");
    EXPECT_TRUE(LedgerPaper::frame(context(), QStringLiteral("General ledger"), day("2026-01-01"), day("2026-12-31"), {},
                                   0, 1)
                    .mark->isFinal);
    books.closedThrough = day("2026-06-30");
    const PaperFrame open = LedgerPaper::frame(context(), QStringLiteral("1010 · Bank"), day("2026-01-01"),
                                               day("2026-12-31"), {}, 0, 1);
    EXPECT_FALSE(open.mark->isFinal);
    EXPECT_EQ(open.meta.toStdString(), "General ledger · USD");
    EXPECT_EQ(open.title.toStdString(), "1010 · Bank");
}

} // namespace
} // namespace kelvo::report_print_test
