#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "SnapshotTestSupport.h"
#include "app/snapshot/SnapshotRun.h"
#include "app/snapshot/setup/OnboardingFixture.h"
#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::CapturedLines;
using test::SnapshotCommandLine;
using test::TempFolder;

std::vector<std::string> wrote(const std::vector<std::string>& lines) {
    std::vector<std::string> files;
    for (const std::string& line : lines)
        if (line.starts_with("wrote ")) files.push_back(line.substr(6, line.find(' ', 6) - 6));
    return files;
}

// The books files and setup files of the guided setup's shots: sizes exact, a second call with
// files replaces the first list, an empty list leaves the folder alone, paths for names that
// do not exist; and a store's books are in its file before it opens it, whatever an earlier
// shot left there.
TEST(OnboardingFixtureTest, FilesHoldTheBooksOfTheirLatestStore) {
    const std::filesystem::path scratch = Snapshot::onboardingScratch();
    EXPECT_TRUE(scratch.filename().string().starts_with("kelvo-onboarding-"));
    const WorkspaceFile file = Snapshot::onboardingFile("Dental Care", {{"a.pdf", 48}, {"b.csv", 3}});
    EXPECT_EQ(file.path(), scratch / "Documents" / "Dental Care.kelvo");
    const std::filesystem::path folder = scratch / "Documents" / "Dental Care Setup files";
    EXPECT_EQ(std::filesystem::file_size(folder / "a.pdf"), 48000U);
    (void)Snapshot::onboardingFile("Dental Care", {{"c.xlsx", 1}});
    EXPECT_FALSE(std::filesystem::exists(folder / "a.pdf"));
    (void)Snapshot::onboardingFile("Dental Care", {});
    EXPECT_TRUE(std::filesystem::exists(folder / "c.xlsx"));
    EXPECT_EQ(Snapshot::onboardingPaths(file, {"missing.pdf"}), std::vector<std::string>{(folder / "missing.pdf").string()});
    EXPECT_TRUE(Snapshot::onboardingPaths(file, {}).empty());

    const Workspace first = Snapshot::onboardingBooks("Dental Care");
    Workspace second = first;
    second.closedThrough = LocalDate(2026, 11, 30);
    (void)Snapshot::onboardingStore(first, file, false, false);
    const std::unique_ptr<AppStore> later = Snapshot::onboardingStore(second, file, false, false);
    EXPECT_EQ(later->workspace().closedThrough, second.closedThrough);
    EXPECT_EQ(WorkspaceFile(file.path()).load().closedThrough, second.closedThrough);

    Snapshot::removeOnboardingScratch();
    EXPECT_FALSE(std::filesystem::exists(scratch));
}

// A narrow onboarding run: the welcome window and the stages a narrow window keeps, each named
// "narrow-", each timed, then the closing line, and nothing else: no guided setup of the
// default run, opening screen, proposal sheet, restart or driven shot, and no scratch folder
// left.
TEST(OnboardingStatesTest, ANarrowRunKeepsItsStagesInOrderAndLeavesNoScratch) {
    const TempFolder scratch;
    const TempFolder out;
    const test::ScopedEnvironment temporary("TMPDIR", scratch.path().string());
    const SnapshotCommandLine commandLine({"--snapshot", out.path().string(), "--states", "onboarding", "--size", "1100x800"});
    const CapturedLines output;
    ASSERT_EQ(Snapshot::run(out.path()), 0);
    const std::vector<std::string> lines = output.lines();
    const std::vector<std::string> files = wrote(lines);
    const std::vector<std::string> expected{
        "narrow-welcome-main.png",      "narrow-sample-overview.png",      "narrow-setup-connect.png",
        "narrow-setup-files-three.png", "narrow-setup-files-moved.png",    "narrow-setup-files-chat.png",
        "narrow-setup-working-notes.png", "narrow-setup-working-asked.png", "narrow-setup-working-asked-docked.png",
        "narrow-setup-review.png",      "narrow-setup-checklist-fresh.png", "narrow-setup-checklist-starting-point.png",
        "narrow-setup-ready.png",       "narrow-setup-skipped-overview.png"};
    EXPECT_EQ(files, expected);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.starts_with("  setup-") && line.ends_with(" s"); }),
              12);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("done in "); }));
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("kelvo-")) << entry.path();
    EXPECT_FALSE(std::filesystem::exists(Snapshot::onboardingScratch()));
}

// The guided setup's worst case in a narrow window, and its driven stage alone: each writes
// only its own files, in order, times each setup stage it shoots, and leaves no scratch
// folder behind.
TEST(OnboardingStressTest, TheNarrowAndDrivenRunsWriteTheirShotsAndLeaveNoScratch) {
    struct Case {
        std::vector<std::string> extra;
        std::vector<std::string> files;
        int timed;
        bool done;
    };
    const Case cases[] = {
        {{"--size", "1100x800"},
         {"narrow-welcome-main.png", "narrow-setup-connect.png", "narrow-setup-files.png", "narrow-setup-review.png",
          "narrow-setup-checklist.png", "narrow-setup-ready.png"},
         5,
         true},
        {{"--driven-only"}, {"alert-proposal-discard.png"}, 0, false},
    };
    for (const Case& shot : cases) {
        SCOPED_TRACE(shot.extra.front());
        const TempFolder scratch;
        const TempFolder out;
        const test::ScopedEnvironment temporary("TMPDIR", scratch.path().string());
        std::vector<std::string> arguments{"--snapshot", out.path().string(), "--states", "onboarding", "--stress"};
        arguments.insert(arguments.end(), shot.extra.begin(), shot.extra.end());
        const SnapshotCommandLine commandLine(arguments);
        const CapturedLines output;
        ASSERT_EQ(Snapshot::run(out.path()), 0);
        const std::vector<std::string> lines = output.lines();
        EXPECT_EQ(wrote(lines), shot.files);
        for (const std::string& file : shot.files) EXPECT_TRUE(std::filesystem::exists(out.path() / file)) << file;
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) { return line.starts_with("  setup-") && line.ends_with(" s"); }),
                  shot.timed);
        EXPECT_EQ(std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("done in "); }),
                  shot.done);
        for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with("kelvo-")) << entry.path();
        EXPECT_FALSE(std::filesystem::exists(Snapshot::onboardingScratch()));
    }
}

// The activity log's worst case: six pages, the bell's list opened by a click, the activity
// tab, then the two sheets, in that order.
TEST(ActivityStressTest, TheStressSeriesWritesItsShotsInOrder) {
    const TempFolder out;
    const SnapshotCommandLine commandLine({"--snapshot", out.path().string(), "--states", "activity", "--stress"});
    const CapturedLines output;
    ASSERT_EQ(Snapshot::run(out.path()), 0);
    EXPECT_EQ(wrote(output.lines()),
              (std::vector<std::string>{"stress-all.png", "stress-group.png", "stress-group-narrow.png",
                                        "stress-capital.png", "stress-to-review.png", "stress-empty-undone.png",
                                        "stress-bell-needs-you.png", "stress-bell-activity.png", "stress-pending.png",
                                        "stress-proposal.png"}));
}

} // namespace
} // namespace kelvo
