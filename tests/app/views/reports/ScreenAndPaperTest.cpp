#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/l10n/Tr.h"
#include "app/views/reports/model/PrintedReport.h"
#include "app/views/reports/model/ReportPagination.h"
#include "app/views/reports/model/ReportRowViews.h"
#include "app/views/reports/model/ScreenReport.h"
#include "core/money/Format.h"
#include "core/samples/SampleData.h"
#include "support/ScopedLanguage.h"
#include "tests/app/views/reports/ReportTestSupport.h"

namespace kelvo::screen_and_paper_test {
namespace {

// One line as the user reads it: its label (and what stands after it) and its figures.
struct ReadLine {
    std::string id;
    QString label;
    std::vector<QString> figures;
};

std::string text(const QString& s) { return s.toStdString(); }

// A figure cell with nothing in it: a blank, or the dash the screen puts where a bucket is empty.
bool blank(const QString& figure) { return figure.isEmpty() || figure == QStringLiteral("\u2014"); }

struct Case {
    const char* name;
    ReportKind kind;
    DocumentKind aging = DocumentKind::invoice;
    ReportComparison comparison = ReportComparison::none;
};

const Case cases[] = {
    {"profit and loss", ReportKind::profitAndLoss},
    {"profit and loss compared", ReportKind::profitAndLoss, DocumentKind::invoice, ReportComparison::previousPeriod},
    {"balance sheet", ReportKind::balanceSheet},
    {"balance sheet compared", ReportKind::balanceSheet, DocumentKind::invoice, ReportComparison::previousPeriod},
    {"cash flow", ReportKind::cashFlow},
    {"trial balance", ReportKind::trialBalance},
    {"receivables aging", ReportKind::receivablesAging},
    {"payables aging", ReportKind::payablesAging, DocumentKind::bill},
    {"realized gains", ReportKind::realizedGains},
};

const AppLanguage languages[] = {AppLanguage::en, AppLanguage::id, AppLanguage::es, AppLanguage::fr, AppLanguage::de,
                                 AppLanguage::pt, AppLanguage::ja, AppLanguage::zh, AppLanguage::ar};

// Every report of the sample books, in every language, prints what its screen draws: the same
// lines in the same order under the same labels, the same closing line with the same figures,
// and the one check line the screen draws (a balance sheet's liabilities and equity set against
// its assets, a trial balance's debits against its credits) once, in the screen's words, with no
// second check said in the footnotes and no bold total in its place.
TEST(ScreenAndPaperTest, EveryReportPrintsTheLinesAndTheCheckItsScreenDraws) {
    const Workspace books = SampleData::demo();
    const LocalDate today = SampleData::demoToday();
    const ReportContext context{books, today};
    Format::setReportingCurrency(books.reporting);
    const report_test::FixedMeasurer screenMeasurer;
    const report_test::FixedPrintMeasurer paperMeasurer;
    for (const AppLanguage language : languages) {
        const test::ScopedLanguage inLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(enumName(language)) + " · " + c.name);
            ReportOptions options;
            options.preset = DatePreset::thisYear;
            options.aging = c.aging;
            options.comparison = c.comparison;
            const Report report = buildScreenReport(books, today, c.kind, options);
            ASSERT_FALSE(report.rows.empty());

            // The screen: its lines, the result row under them, and a trial balance's check line.
            const ReportTableFit fit = ReportTableFit::make(report, ReportScale::full,
                                                            ReportCaptions::columnTitles(context, report), 2400, 0,
                                                            screenMeasurer);
            ASSERT_EQ(fit.visible.size(), report.columns.size());
            std::vector<ReadLine> screen;
            std::optional<ReportCheckView> screenCheck;
            QString screenCaption;
            const auto read = [&](const ReportRowView& view) {
                // The paper writes an account's code before its name, as the screen sets them.
                ReadLine line{view.id,
                              view.label.code ? *view.label.code + QStringLiteral(" \u00B7 ") + view.label.name
                                              : view.label.name,
                              {}};
                if (view.late) line.label += QStringLiteral(" \u00B7 ") + *view.late;
                for (const ReportCell& cell : view.cells) line.figures.push_back(cell.text);
                if (view.check) {
                    screenCheck = view.check;
                    screenCaption = view.label.name;
                }
                // A section with nothing in it is one quiet line on screen; the paper prints its
                // heading, its "Nothing in this period" and its total.
                const auto found = [&](const std::string& id) -> const ReportRow* {
                    for (const ReportRow& row : report.rows)
                        if (row.id == id) return &row;
                    return nullptr;
                };
                const ReportRow* none = found(view.id + ".none");
                const ReportRow* total = none ? found(view.id + ".total") : nullptr;
                const std::vector<QString> figures = line.figures;
                if (none) line.figures.clear();
                screen.push_back(std::move(line));
                if (none) screen.push_back({none->id, ReportCaptions::label(*none, report), {}});
                if (total) screen.push_back({total->id, ReportCaptions::label(*total, report), figures});
                // The one document drawn inside its customer's line is a line of its own on paper.
                if (view.second) {
                    ReadLine second{{}, *view.second, {}};
                    if (view.secondLate) second.label += QStringLiteral(" \u00B7 ") + *view.secondLate;
                    screen.push_back(std::move(second));
                }
            };
            // Groups the screen folds until they are opened (unmoved accounts of a compared balance
            // sheet) print open: the paper has no chevron to open them with.
            std::set<std::string> opened;
            for (const ReportRow& row : report.rows)
                if (row.style == ReportRowStyle::group) opened.insert(row.id);
            for (const ReportRowView& view : ReportRowViews::rows(context, report, fit, opened, true, std::nullopt))
                read(view);
            if (const std::optional<ReportRowView> result = ReportRowViews::result(context, report, fit, true))
                read(*result);
            if (const std::optional<ReportCheckView> check = ReportRowViews::check(context, report)) {
                screenCheck = check;
                screen.push_back({{}, check->text, {}});
            }

            // The paper: every row of every page, and the footnotes under the last.
            const PrintedReport printed = PrintedReport::prepare(context, report, std::nullopt, ReportScale::full);
            const PrintTableLayout layout(printed, ReportWriterOptions{}.pageWidth(), paperMeasurer);
            std::vector<ReadLine> paper;
            std::vector<bool> checks;
            for (const ReportPageBody& body :
                 ReportPagination::bodies(printed, context, ReportWriterOptions{}, paperMeasurer)) {
                for (const ReportRow& row : body.rows) {
                    ReadLine line{row.id, printed.labelOf(row), {}};
                    if (!PrintTableLayout::isHeading(row) && !layout.isIncomeHeading(row))
                        for (std::size_t i = 0; i < row.values.size(); ++i)
                            line.figures.push_back(layout.value(row.values[i], i).text);
                    paper.push_back(std::move(line));
                    checks.push_back(printed.isCheck(row));
                }
            }
            const std::vector<QString> footnotes = ReportPagination::footnotes(context, report);

            // Line by line, down to the closing line, the same rows under the same labels; the check
            // line reads the screen's caption and note.
            ASSERT_EQ(paper.size(), screen.size());
            for (std::size_t i = 0; i < paper.size(); ++i) {
                SCOPED_TRACE("line " + std::to_string(i) + " " + paper[i].id);
                if (!screen[i].id.empty()) EXPECT_EQ(paper[i].id, screen[i].id);
                if (checks[i]) {
                    ASSERT_TRUE(screenCheck);
                    EXPECT_TRUE(paper[i].label.contains(screenCheck->text)) << text(paper[i].label);
                    if (!screenCaption.isEmpty())
                        EXPECT_TRUE(paper[i].label.startsWith(screenCaption)) << text(paper[i].label);
                } else {
                    EXPECT_EQ(text(paper[i].label), text(screen[i].label));
                }
                // The figures the screen draws, the paper prints: a blank where the screen has none.
                if (screen[i].figures.empty() || paper[i].figures.empty()) continue;
                ASSERT_EQ(paper[i].figures.size(), screen[i].figures.size());
                for (std::size_t f = 0; f < paper[i].figures.size(); ++f) {
                    if (blank(screen[i].figures[f]) && blank(paper[i].figures[f])) continue;
                    EXPECT_EQ(text(paper[i].figures[f]), text(screen[i].figures[f])) << "column " << f;
                }
            }
            // One check, where the screen draws one: on the paper's table, not again in its footnotes.
            const std::size_t printedChecks = static_cast<std::size_t>(std::count(checks.begin(), checks.end(), true));
            EXPECT_EQ(printedChecks, screenCheck ? 1u : 0u);
            if (screenCheck && report.check) {
                for (const QString& note : footnotes)
                    EXPECT_FALSE(note.contains(tr(report.check->label))) << text(note);
            }
            for (const ReadLine& line : paper)
                EXPECT_NE(text(line.label), text(tr("Total liabilities & equity")));
        }
    }
}

} // namespace
} // namespace kelvo::screen_and_paper_test
