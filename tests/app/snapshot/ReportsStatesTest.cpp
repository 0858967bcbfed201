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
#include "app/store/AppStore.h"
#include "core/samples/SampleData.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::CapturedLines;
using test::SnapshotCommandLine;
using test::TempFolder;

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
