#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SnapshotTestSupport.h"
#include "app/services/ReportAnalyst.h"
#include "app/snapshot/SnapshotRun.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/reports/ReportsStates.h"
#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/samples/SampleData.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::CapturedLines;
using test::SnapshotCommandLine;
using test::TempFolder;

// The header counts entries of every status and names where the books start: the day after the
// opening date, else the day after the closed-through date, else nothing.
TEST(ReportsStatesTest, TheHeaderNamesTheBooksStartAndClosedThrough) {
    const Workspace demo = SampleData::demo();
    Workspace closed = demo;
    closed.profile.openingDate.reset();
    closed.closedThrough = LocalDate(2026, 11, 30);
    Workspace open = closed;
    open.closedThrough.reset();
    Workspace drafts = open;
    JournalEntry draft = drafts.entries.front();
    draft.id = Uuid::random();
    draft.status = EntryStatus::draft;
    JournalEntry voided = draft;
    voided.id = Uuid::random();
    voided.status = EntryStatus::void_;
    drafts.entries.append(draft);
    drafts.entries.append(voided);
    const std::string counts = std::to_string(demo.entries.size()) + " entries, " +
                               std::to_string(demo.accounts.size()) + " accounts, ";
    const std::string more = std::to_string(demo.entries.size() + 2) + " entries, " +
                             std::to_string(demo.accounts.size()) + " accounts, ";
    const struct {
        const char* name;
        const Workspace& books;
        std::string header;
    } cases[] = {
        {"the demo books", demo,
         "reports: " + counts + "books start Optional(2025-01-01), closed through Optional(2026-10-31)"},
        {"closed, no opening date", closed,
         "reports: " + counts + "books start Optional(2026-12-01), closed through Optional(2026-11-30)"},
        {"neither", open, "reports: " + counts + "books start nil, closed through nil"},
        {"draft and void entries count", drafts, "reports: " + more + "books start nil, closed through nil"},
    };
    for (const auto& c : cases) EXPECT_EQ(Snapshot::reportsHeader(c.books), c.header) << c.name;
}

// A window below 1200 points: the six common screens and four of the narrow run's own, each
// file "narrow-" and its timing line the bare name, and nothing after the last one.
TEST(ReportsStatesTest, ANarrowRunTakesTenScreens) {
    const TempFolder out;
    const SnapshotCommandLine commandLine(
        {"--snapshot", out.path().string(), "--states", "reports", "--size", "1199x800"});
    const CapturedLines output;
    EXPECT_EQ(Snapshot::run(out.path()), 0);
    const std::vector<std::string> lines = output.lines();
    const std::vector<std::string> names{"pnl-month",        "bs-today",     "cf-month",
                                         "tb-today",         "aging-receivables", "gains-ytd",
                                         "pnl-ytd-by-month", "pnl-analysis", "aging-payables",
                                         "bs-analysis-empty"};
    std::vector<std::string> files;
    std::vector<std::string> timings;
    for (const std::string& name : names) files.push_back("narrow-" + name + ".png");
    for (const std::string& line : lines)
        if (std::any_of(names.begin(), names.end(),
                        [&](const std::string& name) { return line.starts_with("  " + name + ": "); }))
            timings.push_back(line.substr(2, line.find(':') - 2));
    EXPECT_EQ(test::wroteLines(lines), files);
    EXPECT_EQ(timings, names);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("  bs-analysis-empty: ")) << lines.back();
    EXPECT_TRUE(lines.back().ends_with(" s")) << lines.back();
}

// A shot whose analysis is made to fail switches the analyst to the API with no model while it
// draws, and gives the user's back end and model back afterwards.
TEST(ReportsStatesTest, AFailedAnalysisShotPutsTheAnalystBack) {
    const TempFolder out;
    const SnapshotCommandLine commandLine({"--snapshot", out.path().string(), "--states", "reports"});
    const Workspace demo = SampleData::demo();
    {
        const std::unique_ptr<AppStore> before = Snapshot::store(demo);
        before->analyst().setBackend(AgentBackend::codex);
        before->analyst().setModel("keep|this");
    }
    Snapshot::ReportShotState state;
    state.analysis = true;
    state.failed = true;
    const CapturedLines output;
    Snapshot::reportScreenShot(demo, out / "failed.png", "failed", ReportKind::profitAndLoss, {}, state);
    EXPECT_FALSE(test::readPicture(out / "failed.png").isNull());
    const std::unique_ptr<AppStore> after = Snapshot::store(demo);
    EXPECT_EQ(after->analyst().backend(), AgentBackend::codex);
    EXPECT_EQ(after->analyst().model(), "keep|this");
}

} // namespace
} // namespace kelvo
