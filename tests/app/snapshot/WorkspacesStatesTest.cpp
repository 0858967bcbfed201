#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SnapshotTestSupport.h"
#include "app/snapshot/SnapshotRun.h"
#include "core/preferences/Preferences.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::CapturedLines;
using test::SnapshotCommandLine;
using test::TempFolder;

std::set<std::string> shotsIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().stem());
    return names;
}

// The area writes its books files into a scratch folder and points the recent list at them;
// whatever width it runs at, the scratch folder is gone and the settings are back afterwards.
// At 1050 points it stops after the new-workspace sheet; wider, it makes every shot.
TEST(WorkspacesStatesTest, TheAreaStopsAfterTheSheetWhenNarrowAndLeavesNothingBehind) {
    struct Row {
        const char* size;
        bool wide;
    };
    for (const Row row : {Row{"1050x700", false}, Row{"1051x700", true}}) {
        SCOPED_TRACE(row.size);
        const TempFolder scratch;
        const TempFolder out;
        const test::ScopedEnvironment temporary("TMPDIR", scratch.path().string());
        Preferences::standard().set("recentWorkspaces", JSONValue(std::vector<JSONValue>{JSONValue("/kept.kelvo")}));
        const SnapshotCommandLine commandLine(
            {"--snapshot", out.path().string(), "--states", "workspaces", "--size", row.size});
        const CapturedLines output;
        ASSERT_EQ(Snapshot::run(out.path()), 0);

        const std::set<std::string> shots = shotsIn(out.path());
        for (const char* always : {"overview", "switcher-popover", "palette", "setup", "new-default", "shell-rail",
                                   "shell-chat-floating", "welcome", "launch", "lock"})
            EXPECT_TRUE(shots.contains(always)) << always;
        for (const char* wide : {"new-currency", "new-ready", "palette-search", "switcher-save-failed",
                                 "switcher-missing-recent", "trash", "trash-confirmed", "agent-create",
                                 "agent-connection"})
            EXPECT_EQ(shots.contains(wide), row.wide) << wide;
        const std::vector<std::string> lines = output.lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "no popover for switcher-popover.png"), 0);
        EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
        EXPECT_EQ(Preferences::standard().value("recentWorkspaces"),
                  JSONValue(std::vector<JSONValue>{JSONValue("/kept.kelvo")}));
    }
}

} // namespace
} // namespace kelvo
