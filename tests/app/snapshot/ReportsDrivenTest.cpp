#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "SnapshotTestSupport.h"
#include "app/snapshot/SnapshotRun.h"
#include "app/snapshot/reports/ReportsDriven.h"
#include "app/snapshot/reports/ReportsStates.h"
#include "core/records/ReportNote.h"
#include "core/reports/ReportNotes.h"
#include "core/samples/SampleData.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::CapturedLines;
using test::SnapshotCommandLine;
using test::TempFolder;

struct RunOutput {
    std::vector<std::string> lines;
    std::vector<std::string> wrote;
};

RunOutput runReports(const TempFolder& out, std::vector<std::string> rest) {
    std::vector<std::string> arguments{"--snapshot", out.path().string(), "--states", "reports"};
    arguments.insert(arguments.end(), rest.begin(), rest.end());
    const SnapshotCommandLine commandLine(arguments);
    const CapturedLines output;
    EXPECT_EQ(Snapshot::run(out.path()), 0);
    RunOutput run{output.lines(), {}};
    run.wrote = test::wroteLines(run.lines);
    return run;
}

// "--driven-only": the header and the check lines, then the popovers, the drills into the
// ledger with a line each and the two export sheets worked by a click; no closing line.
TEST(ReportsDrivenTest, TheDrivenStageClicksThroughTheReports) {
    const TempFolder out;
    const RunOutput run = runReports(out, {"--driven-only"});
    ASSERT_GE(run.lines.size(), 7U);
    EXPECT_TRUE(run.lines[0].starts_with("reports: ")) << run.lines[0];
    EXPECT_TRUE(run.lines[1].starts_with("  checks as of 2026-12-31")) << run.lines[1];
    EXPECT_TRUE(run.lines[6].starts_with("  cash flow check passed ")) << run.lines[6];
    for (const char* file : {"popover-pnl-period.png", "popover-pnl-comparison.png", "popover-pnl-amounts.png",
                             "popover-bs-asof.png", "popover-bs-comparison.png", "popover-bs-amounts.png",
                             "popover-gains-period.png", "drill-pnl-ledger.png", "drill-bs-ledger.png",
                             "drill-tb-ledger.png", "form-export-pnl-csv.png", "form-export-pnl-protect.png"})
        EXPECT_NE(std::find(run.wrote.begin(), run.wrote.end(), file), run.wrote.end()) << file;
    std::vector<std::string> drills;
    for (const std::string& line : run.lines)
        if (line.starts_with("drill ")) drills.push_back(line);
    ASSERT_EQ(drills.size(), 3U);
    EXPECT_TRUE(drills[0].starts_with("drill pnl: screen profitAndLoss → generalLedger, account ")) << drills[0];
    EXPECT_TRUE(drills[0].ends_with(", range Optional(2026-01-01...2026-12-31)")) << drills[0];
    EXPECT_TRUE(drills[1].starts_with("drill bs: screen balanceSheet → generalLedger, account ")) << drills[1];
    EXPECT_TRUE(drills[2].starts_with("drill tb: screen trialBalance → generalLedger, account ")) << drills[2];
    for (const std::string& line : run.lines) EXPECT_FALSE(line.starts_with("done in ")) << line;
    // The click changed each sheet: CSV drops the paper choices, protection opens the password.
    EXPECT_NE(test::readPicture(out / "form-export-pnl-csv.png"), test::readPicture(out / "form-export-pnl-protect.png"));
}

// The drill line of a click that stayed on its report names it on both sides and no account.
TEST(ReportsDrivenTest, ADrillThatStaysNamesTheSameScreenTwice) {
    EXPECT_EQ(Snapshot::drillLine("tb", {"trialBalance", "trialBalance", std::nullopt, "nil"}),
              "drill tb: screen trialBalance → trialBalance, account none, range nil");
}

// "--tall-only" wins over "--driven-only": the stress books' header, counts and checks, then
// the two tall shots at 1440 by 1900 points whatever the window, without prefix.
TEST(ReportsDrivenTest, TheTallStressShotsAloneWithTallOnly) {
    const TempFolder out;
    const RunOutput run = runReports(out, {"--stress", "--tall-only", "--driven-only", "--size", "1100x800"});
    EXPECT_TRUE(run.lines.front().starts_with("stress books built in ")) << run.lines.front();
    EXPECT_TRUE(run.lines.front().ends_with(" s · language fr")) << run.lines.front();
    EXPECT_EQ(run.wrote, (std::vector<std::string>{"tb-today-tall.png", "bs-today-tall.png"}));
    EXPECT_TRUE(run.lines.back().starts_with("  bs-today-tall: ")) << run.lines.back();
    EXPECT_TRUE(std::any_of(run.lines.begin(), run.lines.end(),
                            [](const std::string& line) { return line.starts_with("  checks as of "); }));
    EXPECT_EQ(test::readPicture(out / "tb-today-tall.png").size(), QSize(2880, 3800));
}

// A window below 1200 points: the stress run's six common screens and three of its own, each
// file "narrow-" and its timing line the bare name, and nothing after the last.
TEST(ReportsDrivenTest, ANarrowStressRunTakesNineScreens) {
    const TempFolder out;
    const RunOutput run = runReports(out, {"--stress", "--size", "1199x800"});
    std::vector<std::string> expected;
    for (const char* name : {"pnl-month", "bs-today", "cf-month", "tb-today", "aging-receivables", "gains-ytd",
                             "pnl-ytd-by-month", "aging-payables", "pnl-analysis"})
        expected.push_back("narrow-" + std::string(name) + ".png");
    EXPECT_EQ(run.wrote, expected);
    EXPECT_TRUE(run.lines.back().starts_with("  pnl-analysis: ")) << run.lines.back();
}

// The note the fixture added: one more than the demo books carry, saved last.
ReportNote onlyNote(const Workspace& books) {
    EXPECT_EQ(books.reportNotes.size(), SampleData::demo().reportNotes.size() + 1);
    return books.reportNotes.back();
}

// The analyst note's texts follow the report: the payables aging keeps its own kind and key,
// kinds without texts get the short read, the unknown figure comes last among the changes, a
// single period says it has no comparison, and a second note on the report replaces the first.
TEST(ReportsDrivenTest, TheAnalystNoteReadsTheReportItIsOn) {
    const Workspace demo = SampleData::demo();
    const Workspace payables = Snapshot::withNote(demo, ReportKind::receivablesAging, false,
                                                  [](ReportOptions& o) { o.aging = DocumentKind::bill; });
    EXPECT_EQ(onlyNote(payables).kind, ReportKind::payablesAging);
    EXPECT_EQ(onlyNote(payables).summary, "A short read of this report.");

    const ReportNote trial = onlyNote(Snapshot::withNote(demo, ReportKind::trialBalance, true));
    EXPECT_EQ(trial.summary, "A short read of this report.");
    EXPECT_EQ(trial.changes, (std::vector<std::string>{"Customer refunds reached $987,654.32 this month."}));
    EXPECT_TRUE(trial.watch.empty());
    EXPECT_TRUE(trial.nextSteps.empty());

    const ReportNote english = onlyNote(Snapshot::withNote(demo, ReportKind::profitAndLoss, false));
    ASSERT_EQ(english.changes.size(), 2U);
    EXPECT_EQ(english.changes[1], "There is no comparison period.");
    EXPECT_TRUE(english.summary.starts_with("Net income for the period is ")) << english.summary;
    EXPECT_EQ(english.drafter, "Claude Code");
    const ReportNote french = onlyNote(Snapshot::withNote(demo, ReportKind::profitAndLoss, false, {}, true));
    EXPECT_EQ(french.changes[1], "Pas de période de comparaison.");
    const ReportNote compared = onlyNote(Snapshot::withNote(
        demo, ReportKind::profitAndLoss, false, [](ReportOptions& o) { o.comparison = ReportComparison::previousYear; }));
    EXPECT_TRUE(compared.changes[1].starts_with("Net income in the comparison period was ")) << compared.changes[1];

    const Workspace twice = Snapshot::withNote(Snapshot::withNote(demo, ReportKind::balanceSheet, false),
                                               ReportKind::balanceSheet, true);
    EXPECT_EQ(onlyNote(twice).changes.back(), "Customer refunds reached $987,654.32 this month.");
}

} // namespace
} // namespace kelvo
