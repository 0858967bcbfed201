#include <gtest/gtest.h>

#include <set>

#include "SnapshotTestSupport.h"
#include "app/snapshot/SnapshotRun.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::CapturedLines;
using test::SnapshotCommandLine;
using test::TempFolder;

// What leaves the report screens: the export sheets, the pages they are opened from and the
// printed pages one picture each, numbered from 1, at their paper's size (two pixels a point).
TEST(ReportsLiveTest, TheExportsAndTheirPrintedPagesAreEachOnePicture) {
    const TempFolder out;
    const SnapshotCommandLine commandLine({"--snapshot", out.path().string(), "--states", "reports-live"});
    const CapturedLines output;
    ASSERT_EQ(Snapshot::run(out.path()), 0);
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(out.path())) files.insert(entry.path().filename());
    for (const char* name :
         {"live-export-report.png", "live-export-report-csv.png", "live-export-report-password.png",
          "live-export-pack.png", "live-export-pack-full.png", "live-export-ledger.png", "live-export-tax.png",
          "live-taxes-export-entry.png", "live-export-analytics.png", "live-export-forecast.png",
          "live-gl-export-entry.png", "live-pdf-pnl-compare-1.png", "live-pdf-bs-1.png", "live-pdf-pnl-months-1.png",
          "live-pdf-pnl-years-1.png", "live-pdf-pnl-cash-1.png", "live-pdf-aging-1.png", "live-pdf-pnl-letter-1.png",
          "live-pdf-pack-1.png", "live-pdf-ledger-1.png"})
        EXPECT_TRUE(files.contains(name)) << name;
    EXPECT_FALSE(files.contains("live-pdf-pack-0.png"));

    const struct {
        const char* file;
        QSize pixels;
    } pages[] = {{"live-pdf-pnl-compare-1.png", {1190, 1684}},
                 {"live-pdf-pnl-months-1.png", {1684, 1190}},
                 {"live-pdf-pnl-letter-1.png", {1224, 1584}},
                 {"live-pdf-ledger-1.png", {1684, 1190}}};
    for (const auto& page : pages) EXPECT_EQ(test::readPicture(out / page.file).size(), page.pixels) << page.file;
    // The pack sheet against a 1500-point window shows more of itself than against the run's.
    EXPECT_GT(test::readPicture(out / "live-export-pack-full.png").height(),
              test::readPicture(out / "live-export-pack.png").height());
}

} // namespace
} // namespace kelvo
