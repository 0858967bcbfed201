/*
 * Runs the snapshot renderer inside the test process and compares its return code, its printed
 * lines and the files it leaves with fixed expectations. The renderer takes its mode from a
 * process-wide command line, so a test puts its arguments in place before the call, and starts
 * capturing before it too where the output matters. Both guards undo themselves at the end of
 * their scope, which keeps one test's arguments and streams from reaching the next.
 */
#include <gtest/gtest.h>

#include <set>

#include "SnapshotTestSupport.h"
#include "support/TempFolder.h"
#include "app/store/Screen.h"
#include "app/snapshot/SnapshotArea.h"
#include "app/snapshot/SnapshotRun.h"

namespace kelvo {
namespace {

using test::CapturedLines;
using test::filesIn;
using test::isBlank;
using test::readPicture;
using test::SnapshotCommandLine;
using test::TempFolder;

// A capital letter is enough to make the keyword unknown; the refusal comes back as return code 1.
TEST(SnapshotRunTest, AnUnknownKeywordIsSaidAsTypedAndWritesNothing) {
    const TempFolder folder;
    const std::filesystem::path out = folder / "a" / "b" / "out";
    const SnapshotCommandLine commandLine({"--snapshot", out.string(), "--states", "Calendar"});
    const CapturedLines output;
    EXPECT_EQ(Snapshot::run(out), 1);
    EXPECT_EQ(output.lines(), std::vector<std::string>{"No --states set for “Calendar”. See the cases above."});
    // The folder is made with its parents before any mode runs.
    ASSERT_TRUE(std::filesystem::is_directory(out));
    // is_empty throws for a missing path, so the assertion above has to stop the test first.
    EXPECT_TRUE(std::filesystem::is_empty(out));
}

TEST(SnapshotRunTest, AnAreaNotBuiltYetSaysSoAndWritesNothing) {
    const TempFolder folder;
    // With neither a states nor a stress function the area counts as not built. It is handed over
    // directly, so the message names it and not the “calendar” of the command line.
    const SnapshotArea unbuilt{"ledger-printouts"};
    for (const bool stress : {false, true}) {
        std::vector<std::string> arguments{"--snapshot", folder.path().string(), "--states", "calendar"};
        if (stress) arguments.push_back("--stress");
        const SnapshotCommandLine commandLine(arguments);
        const CapturedLines output;
        Snapshot::renderArea(unbuilt, folder.path());
        EXPECT_EQ(output.lines(),
                  std::vector<std::string>{"The “ledger-printouts” states are not built yet: nothing written."});
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The areas are given plain functions, so the calls are counted out here. The counts run on
// through the test and are not reset between its steps.
int statesRuns = 0;
int stressRuns = 0;
void countStates(const std::filesystem::path&) { ++statesRuns; }
void countStress(const std::filesystem::path&) { ++stressRuns; }

TEST(SnapshotRunTest, TheStressSeriesRunsInsteadOnlyWhereAnAreaHasOne) {
    const TempFolder folder;
    const SnapshotArea both{"both", &countStates, &countStress};
    const SnapshotArea plain{"plain", &countStates};
    {
        // The inner scope limits --stress to these two calls: “both” runs its stress function and
        // “plain”, having none, falls back to its states.
        const SnapshotCommandLine commandLine({"--stress"});
        Snapshot::renderArea(both, folder.path());
        Snapshot::renderArea(plain, folder.path());
    }
    EXPECT_EQ(stressRuns, 1);
    EXPECT_EQ(statesRuns, 1);
    // The command line is empty again here, so “both” now runs its states and the count goes from
    // 1 to 2.
    Snapshot::renderArea(both, folder.path());
    EXPECT_EQ(statesRuns, 2);
}

TEST(SnapshotRunTest, TheAreaKeywordsAreThirtyNineAndMatchExactly) {
    std::set<std::string_view> keywords;
    for (const SnapshotArea& area : Snapshot::areas()) keywords.insert(area.keyword);
    // The set drops duplicates, so a keyword shared by two areas counts once. Adding or removing
    // an area means changing this number.
    EXPECT_EQ(keywords.size(), 39u);
    EXPECT_NE(Snapshot::area("general-ledger"), nullptr);
    EXPECT_NE(Snapshot::area("invoice-paper"), nullptr);
    EXPECT_NE(Snapshot::area("agents"), nullptr);
    EXPECT_NE(Snapshot::area("help"), nullptr);
    EXPECT_EQ(Snapshot::area("Calendar"), nullptr);
    EXPECT_EQ(Snapshot::area("general ledger"), nullptr);
}

TEST(SnapshotRunTest, TheRightToLeftSweepRunsInsteadOfAnArea) {
    const TempFolder folder;
    // --rtl-sweep wins over --states, and it runs even for a left-to-right language: ja resolves
    // to itself and reports rtl false.
    const SnapshotCommandLine commandLine(
        {"--snapshot", folder.path().string(), "--states", "banking", "--rtl-sweep", "--language", "ja"});
    const CapturedLines output;
    EXPECT_EQ(Snapshot::run(folder.path()), 0);
    const std::vector<std::string> lines = output.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "language ja resolved ja rtl false");
    // The short route: the transactions first, then invoices, reports, settings, the new
    // invoice sheet and the overview.
    EXPECT_EQ(test::wroteLines(lines), (std::vector<std::string>{"main-transactions.png", "main-invoices.png", "main-reports.png",
                                                "main-settings.png", "sheet-new-invoice.png",
                                                "main-overview-sidebar.png"}));
    EXPECT_EQ(filesIn(folder.path()).size(), 6u);
    for (const std::string& line : lines) EXPECT_EQ(line.find("banking"), std::string::npos) << line;
    // The new invoice sheet is the editor itself at its own size, not a placeholder title.
    const QImage sheet = test::readPicture(folder / "sheet-new-invoice.png");
    // These are pixels, two to a point, so the sheet must exceed 400×300 points. A missing file
    // reads as a null image of width 0 and fails here too.
    EXPECT_GT(sheet.width(), 800);
    EXPECT_GT(sheet.height(), 600);
}

TEST(SnapshotRunTest, TheSampleRunShootsEveryScreenThenItsShortSeries) {
    const TempFolder folder;
    const SnapshotCommandLine commandLine({"--snapshot", folder.path().string(), "--sample", "--size", "720x450"});
    const CapturedLines output;
    EXPECT_EQ(Snapshot::run(folder.path()), 0);
    std::set<std::string> expected;
    // Built from the renderer's own list, so a new screen is expected here without a change to the
    // test.
    for (const Screen screen : Snapshot::screens()) expected.insert(std::string(enumName(screen)) + ".png");
    for (const char* width : {"transactions-1440.png", "transactions-1440-chat.png", "transactions-1280-chat.png",
                              "transactions-1100.png"})
        expected.insert(width);
    for (const char* series :
         {"taxes-history.png", "taxes-return.png", "taxes-mark-filed.png", "taxes-pay.png", "command-menu.png"})
        expected.insert(series);
    EXPECT_EQ(filesIn(folder.path()), expected);
    // The window size is that of the screens; the widths keep their own.
    EXPECT_EQ(readPicture(folder / "overview.png").size(), QSize(1440, 900));
    // At two pixels per point this is 1100×900, untouched by the 720×450 of --size that gives the
    // overview its 1440×900.
    EXPECT_EQ(readPicture(folder / "transactions-1100.png").size(), QSize(2200, 1800));
    EXPECT_EQ(readPicture(folder / "command-menu.png").size(), QSize(1440, 900));
    EXPECT_EQ(readPicture(folder / "taxes-history.png").size(), QSize(2440, 1520));
    EXPECT_EQ(readPicture(folder / "taxes-pay.png").size(), QSize(960, 920));
    // A null picture counts as blank, so an unreadable file fails as well.
    for (const std::string& name : expected) EXPECT_FALSE(isBlank(readPicture(folder / name))) << name;
    for (const std::string& line : output.lines()) EXPECT_FALSE(line.starts_with("not built yet")) << line;
}

} // namespace
} // namespace kelvo
