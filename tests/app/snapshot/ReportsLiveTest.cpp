#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "SnapshotTestSupport.h"
#include "app/snapshot/SnapshotRun.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/reports/ReportsLive.h"
#include "app/snapshot/reports/ReportsStates.h"
#include "app/store/AppStore.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "core/documents/DocumentFigures.h"
#include "core/reports/ReportNotes.h"
#include "core/samples/SampleData.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::CapturedLines;
using test::SnapshotCommandLine;
using test::TempFolder;
using test::wroteLines;

struct LiveRun {
    std::vector<std::string> lines;
    std::vector<std::string> wrote;
};

// The live run over `rest` after the states keyword, into `out`.
LiveRun runLive(const TempFolder& out, std::vector<std::string> rest) {
    std::vector<std::string> arguments{"--snapshot", out.path().string(), "--states", "reports-live"};
    arguments.insert(arguments.end(), rest.begin(), rest.end());
    const SnapshotCommandLine commandLine(arguments);
    const CapturedLines output;
    EXPECT_EQ(Snapshot::run(out.path()), 0);
    LiveRun run{output.lines(), {}};
    run.wrote = wroteLines(run.lines);
    return run;
}

// What leaves the report screens: the export sheets, the pages they are opened from and the
// printed pages one picture each, numbered from 1, at their paper's size (two pixels a point).
// A text after "--only" that begins with "export" leaves out every screen and menu and lets
// the whole export stage through.
TEST(ReportsLiveTest, TheExportsAndTheirPrintedPagesAreEachOnePicture) {
    const TempFolder out;
    const LiveRun run = runLive(out, {"--only", "export-pack"});
    const std::set<std::string> files = test::filesIn(out.path());
    EXPECT_EQ(run.wrote.front(), "live-export-report.png");
    EXPECT_TRUE(run.lines.back().starts_with("done in ")) << run.lines.back();
    EXPECT_FALSE(files.contains("live-pnl-default.png"));
    EXPECT_FALSE(files.contains("live-menu-pnl-period.png"));
    for (const char* name :
         {"live-export-report.png", "live-export-report-csv.png", "live-export-report-password.png",
          "live-export-pack.png", "live-export-pack-full.png", "live-export-ledger.png", "live-export-tax.png",
          "live-taxes-export-entry.png", "live-export-analytics.png", "live-export-forecast.png",
          "live-gl-export-entry.png", "live-pdf-pnl-compare-1.png", "live-pdf-bs-1.png", "live-pdf-pnl-months-1.png",
          "live-pdf-pnl-years-1.png", "live-pdf-pnl-cash-1.png", "live-pdf-aging-1.png", "live-pdf-pnl-letter-1.png",
          "live-pdf-pack-1.png", "live-pdf-ledger-1.png", "live-pdf-ledger-portrait-1.png"})
        EXPECT_TRUE(files.contains(name)) << name;
    EXPECT_FALSE(files.contains("live-pdf-pack-0.png"));

    const struct {
        const char* file;
        QSize pixels;
    } pages[] = {{"live-pdf-pnl-compare-1.png", {1190, 1684}},
                 {"live-pdf-pnl-months-1.png", {1684, 1190}},
                 {"live-pdf-pnl-letter-1.png", {1224, 1584}},
                 {"live-pdf-ledger-1.png", {1684, 1190}},
                 {"live-pdf-ledger-portrait-1.png", {1190, 1684}}};
    for (const auto& page : pages) EXPECT_EQ(test::readPicture(out / page.file).size(), page.pixels) << page.file;
    // The pack sheet drawn by itself shows more of itself than over the run's window.
    EXPECT_GT(test::readPicture(out / "live-export-pack-full.png").height(),
              test::readPicture(out / "live-export-pack.png").height());
}

// "--only" keeps the screens whose names hold the text, in the run's order, leaves out the
// menus and the exports, and names itself on the closing line; each screen has its timing line.
TEST(ReportsLiveTest, OnlyKeepsTheScreensWhoseNamesHoldTheText) {
    const TempFolder out;
    const LiveRun run = runLive(out, {"--only", "pnl-c"});
    EXPECT_EQ(run.wrote, (std::vector<std::string>{"live-pnl-compare-month.png", "live-pnl-cash.png",
                                                   "live-pnl-compare.png", "live-pnl-closed-month.png"}));
    EXPECT_EQ(run.lines.back(), "done (only pnl-c)");
    for (const char* name : {"pnl-compare-month", "pnl-cash", "pnl-compare", "pnl-closed-month"})
        EXPECT_TRUE(std::any_of(run.lines.begin(), run.lines.end(), [name](const std::string& line) {
            return line.starts_with("  " + std::string(name) + ": ") && line.ends_with(" s");
        })) << name;
    EXPECT_EQ(test::readPicture(out / "live-pnl-cash.png").size(), QSize(2880, 1800));
}

// The toolbar menus: per menu the popover a click by name opens, then the window behind it.
TEST(ReportsLiveTest, TheMenusWriteThePopoverThenTheWindow) {
    const TempFolder out;
    const LiveRun run = runLive(out, {"--only", "menu"});
    std::vector<std::string> expected;
    for (const char* name : {"pnl-period", "pnl-compare", "pnl-view", "bs-asof", "aging-view"}) {
        expected.push_back("live-menu-" + std::string(name) + ".png");
        expected.push_back("live-menu-" + std::string(name) + "-window.png");
    }
    EXPECT_EQ(run.wrote, expected);
    EXPECT_EQ(run.lines.back(), "done (only menu)");
    for (const std::string& line : run.lines) EXPECT_FALSE(line.starts_with("no popover for ")) << line;
    const QImage popover = test::readPicture(out / "live-menu-pnl-period.png");
    const QImage window = test::readPicture(out / "live-menu-pnl-period-window.png");
    EXPECT_LT(popover.width(), window.width());
    EXPECT_EQ(window.size(), QSize(2880, 1800));
}

// A window below 1200 points wide takes the narrow screens and prints no closing line.
TEST(ReportsLiveTest, ANarrowWindowTakesItsOwnScreensAndNoClosingLine) {
    const TempFolder out;
    const LiveRun run = runLive(out, {"--size", "1100x800", "--only", "-a"});
    EXPECT_EQ(run.wrote, (std::vector<std::string>{"live-narrow-default-analysis.png", "live-narrow-aging.png",
                                                   "live-narrow-analysis.png"}));
    EXPECT_TRUE(run.lines.back().starts_with("  narrow-analysis: ")) << run.lines.back();
}

// The stress books in a narrow window: their four narrow screens and nothing after them.
TEST(ReportsLiveTest, ANarrowStressRunTakesFourScreens) {
    const TempFolder out;
    const LiveRun run = runLive(out, {"--stress", "--size", "1000x800"});
    EXPECT_EQ(run.wrote, (std::vector<std::string>{"live-stress-narrow-default.png", "live-stress-narrow-pnl.png",
                                                   "live-stress-narrow-months.png", "live-stress-narrow-aging.png"}));
    EXPECT_TRUE(run.lines.back().starts_with("  stress-narrow-aging: ")) << run.lines.back();
}

// The analyst note lands on the report the screen shows under the same options, so its
// analysis panel finds it.
TEST(ReportsLiveTest, TheNoteIsOnTheReportOfTheOptionsItWasMadeWith) {
    const auto yearOnYear = [](ReportOptions& options) {
        options.preset = DatePreset::yearToDate;
        options.comparison = ReportComparison::previousYear;
    };
    const Workspace demo = SampleData::demo();
    for (const bool french : {false, true}) {
        const Workspace noted = Snapshot::withNote(demo, ReportKind::profitAndLoss, false, yearOnYear, french);
        const std::unique_ptr<AppStore> shown = Snapshot::reportStore(noted, ReportKind::profitAndLoss, yearOnYear);
        const std::optional<ReportNote> note =
            reportNote(noted, ReportOptionsStore::report(*shown, ReportKind::profitAndLoss));
        ASSERT_TRUE(note);
        EXPECT_EQ(note->summary.starts_with("Le "), french);
    }
}

// The credit books: one invoice paid in full and credited 600 on 2026-12-20, so it is overpaid.
TEST(ReportsLiveTest, TheCreditBooksHoldAPaidInvoiceCreditedInPart) {
    const Workspace demo = SampleData::demo();
    const Workspace books = Snapshot::reportsCreditBooks();
    ASSERT_EQ(books.documents.size(), demo.documents.size() + 1);
    const BusinessDocument& credit = books.documents.back();
    ASSERT_TRUE(credit.isCreditNote());
    EXPECT_EQ(credit.status, DocumentStatus::issued);
    EXPECT_EQ(credit.issueDate, LocalDate(2026, 12, 20));
    ASSERT_EQ(credit.lines.size(), 1U);
    EXPECT_EQ(credit.lines.front().description, "Hours not delivered");
    EXPECT_EQ(credit.subtotal(), Decimal(600));
    const auto invoice = std::find_if(books.documents.begin(), books.documents.end(),
                                      [&](const BusinessDocument& document) { return document.id == *credit.creditFor; });
    ASSERT_NE(invoice, books.documents.end());
    ASSERT_EQ(invoice->payments.size(), 1U);
    EXPECT_EQ(invoice->payments.front().date, LocalDate(2026, 12, 20));
    EXPECT_EQ(invoice->amountPaid(), invoice->subtotal() + invoice->tax(taxCodesOf(books)));
    EXPECT_GT(invoice->issueDate, LocalDate(2026, 10, 31));
}

} // namespace
} // namespace kelvo
