#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SnapshotTestSupport.h"
#include "app/snapshot/SnapshotRun.h"
#include "support/TempFolder.h"

// The files each area's run writes, in order, against the list of shots it is to make.
namespace kelvo {
namespace {

using test::CapturedLines;
using test::SnapshotCommandLine;
using test::TempFolder;

// The files a run of `arguments` wrote, in the order written.
std::vector<std::string> filesOfRun(std::vector<std::string> arguments) {
    const TempFolder out;
    arguments.insert(arguments.begin(), {"--snapshot", out.path().string()});
    const SnapshotCommandLine commandLine(arguments);
    const CapturedLines output;
    EXPECT_EQ(Snapshot::run(out.path()), 0);
    // A sheet shot alone adds its size after the name.
    std::vector<std::string> files = test::wroteLines(output.lines());
    for (std::string& file : files) file = file.substr(0, file.find(' '));
    return files;
}

// The analytics run writes its page shots, the three month menus, the export sheet preset to
// the insight and each printed page of it, numbered from one, in that order.
TEST(ShotListsTest, TheAnalyticsRunEndsWithTheExportSheetAndThePrintedPages) {
    std::vector<std::string> expected{"analytics-screen.png",      "analytics-previous-month.png",
                                      "analytics-6-months.png",    "analytics-24-months.png",
                                      "analytics-chat.png",        "analytics-blank.png",
                                      "month-menu-this-month.png", "month-menu-first-year.png",
                                      "month-menu-calendar.png",   "analytics-export.png"};
    const std::vector<std::string> wrote = filesOfRun({"--states", "analytics"});
    ASSERT_GT(wrote.size(), expected.size());
    for (std::size_t page = 1; expected.size() < wrote.size(); ++page)
        expected.push_back("analytics-pdf-" + std::to_string(page) + ".png");
    EXPECT_EQ(wrote, expected);
}

// The transactions stress run with "--editor-only" writes the five editor shots of the stress
// books' worst entries and nothing else.
TEST(ShotListsTest, TheTransactionsStressRunWithEditorOnlyWritesTheFiveEditorShots) {
    EXPECT_EQ(filesOfRun({"--states", "transactions", "--stress", "--editor-only"}),
              (std::vector<std::string>{"form-edit-split-15.png", "form-edit-foreign.png", "form-new-money-out.png",
                                        "form-void-long-memo.png", "form-edit-journal.png"}));
}

// The bills run's driven stage opens the panel's menus, its alerts, the attachment menu and
// the form pickers by clicks, each shot in this order.
TEST(ShotListsTest, TheBillsDrivenStageShootsEveryClickedState) {
    const std::vector<std::string> wrote = filesOfRun({"--states", "bills"});
    const std::vector<std::string> driven{
        "popover-more-menu.png",       "alert-void-bill.png", "all-alert-void-bill.png",
        "popover-more-menu-paid.png",  "popover-attachment-menu.png", "alert-remove-payment.png",
        "alert-delete-draft.png",      "popover-vendor.png",  "popover-date.png",
        "popover-currency.png",        "popover-account.png", "popover-tax.png"};
    ASSERT_GE(wrote.size(), driven.size());
    auto at = std::find(wrote.begin(), wrote.end(), driven.front());
    ASSERT_NE(at, wrote.end());
    for (const std::string& name : driven) {
        at = std::find(at, wrote.end(), name);
        EXPECT_NE(at, wrote.end()) << name << " not written in its place";
    }
}

} // namespace
} // namespace kelvo
