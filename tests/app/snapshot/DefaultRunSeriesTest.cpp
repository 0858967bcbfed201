// The series of the default run after its screens, each run on its own: the files each writes,
// by name, and that none is blank.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "SnapshotTestSupport.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/extras/ExtrasShots.h"
#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "core/records/PendingChange.h"
#include "core/samples/SampleLog.h"
#include "core/samples/SecondCompany.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::filesIn;
using test::isBlank;
using test::readPicture;
using test::SnapshotCommandLine;
using test::TempFolder;

std::set<std::string> pngs(std::initializer_list<const char*> names) {
    std::set<std::string> files;
    for (const char* name : names) files.insert(std::string(name) + ".png");
    return files;
}

// Names that don't end in .png are skipped, so a caller can pass a whole folder listing with a
// text report in it. A blank picture is reported by name and the loop goes on to the rest.
void expectDrawn(const std::filesystem::path& folder, const std::set<std::string>& names) {
    for (const std::string& name : names) {
        if (!name.ends_with(".png")) continue;
        EXPECT_FALSE(isBlank(readPicture(folder / name))) << name;
    }
}

// A file that can't be opened gives no lines, so callers check the count before they use front()
// or an index.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

Workspace secondCompany() {
    SampleLog log("Second company sample: ");
    return SecondCompany::books(log);
}

// The template fills 8 columns and the case 20, each followed by a space: "classic" has 7 letters,
// so two spaces follow it. The page count is not padded, and only a count of 1 takes the singular
// "page".
TEST(DefaultRunSeriesTest, TheBendLineNamesPagesAndOverflowsInFixedColumns) {
    struct Case {
        std::string_view design, name;
        std::size_t pages;
        // Numbers of the pages that are too tall, counted from 1; empty gives "ok".
        std::vector<int> overflowing;
        std::string line;
    };
    const std::vector<Case> cases{
        {"classic", "brand-billions-plan", 2, {}, "classic  brand-billions-plan  2 pages  ok"},
        {"bold", "paid-no-logo", 1, {}, "bold     paid-no-logo         1 page  ok"},
        {"formal", "forty-lines", 0, {}, "formal   forty-lines          0 pages  ok"},
        {"modern",
         "forty-lines",
         3,
         {2, 3},
         "modern   forty-lines          3 pages  TALLER THAN THE SHEET: pages [2, 3]"},
        // Names longer than their fields are cut to them.
        {"classically",
         "a-case-name-of-twenty-five",
         1,
         {1},
         "classica a-case-name-of-twent 1 page  TALLER THAN THE SHEET: pages [1]"},
    };
    for (const Case& c : cases) EXPECT_EQ(Snapshot::bendLine(c.design, c.name, c.pages, c.overflowing), c.line);
}

TEST(DefaultRunSeriesTest, TheCreditAndPendingSectionsWriteTheirFilesOverFixtureBooks) {
    const TempFolder folder;
    const std::unique_ptr<AppStore> live = Snapshot::store(secondCompany());
    // A copy, taken before the sections run; a reference would follow the live store and the
    // comparisons at the end would prove nothing.
    const Workspace before = live->workspace();
    Snapshot::Extras::Run run{*live, folder.path(), live->workspace()};
    Snapshot::Extras::creditShots(run);
    Snapshot::Extras::pendingShots(run);
    const std::set<std::string> expected = pngs(
        {"invoice-credited", "form-refund", "form-credit-note", "form-pending", "overview-waiting", "invoices-quotes",
         "bill-attachments", "form-statement", "form-repeating-invoice", "form-repeating-bill", "form-recurring-new"});
    // The sets must be equal, so an unexpected extra file fails just as a missing one does. A new
    // shot in either section needs its name in the list above.
    EXPECT_EQ(filesIn(folder.path()), expected);
    expectDrawn(folder.path(), expected);
    // The sections build books of their own; the live store's are left as they were.
    EXPECT_EQ(live->workspace().documents.size(), before.documents.size());
    // Compares only whether changes are waiting, not how many.
    EXPECT_TRUE(live->workspace().pending.empty() == before.pending.empty());
}

TEST(DefaultRunSeriesTest, TheWideReportsWriteNineShotsAndPutTheirSettingsBack) {
    const TempFolder folder;
    // Copied before rendering, because the shots work with the shared format state, which is read
    // again at the end.
    const Format::State kept = Format::state();
    Snapshot::renderWideReports(folder.path());
    const std::set<std::string> expected =
        pngs({"wide-pnl", "wide-cashflow", "wide-forecast", "wide-pnl-ai", "wide-cashflow-ai", "wide-forecast-ai",
              "wide-pnl-millions", "wide-forecast-compare", "wide-scenarios"});
    EXPECT_EQ(filesIn(folder.path()), expected);
    expectDrawn(folder.path(), expected);
    // The comparison shot must leave no chosen scenarios behind in the standard preferences, where
    // later tests would find them.
    EXPECT_TRUE(Preferences::standard().value("forecastCompareIDs").isNull());
    EXPECT_EQ(Format::state().reportingCurrency, kept.reportingCurrency);
    EXPECT_EQ(Format::state().reportingScale, kept.reportingScale);
}

TEST(DefaultRunSeriesTest, ThePlanShotsEndWithTheBendTestOfEveryTemplateAndCase) {
    const TempFolder folder;
    Snapshot::renderPlans(folder.path());
    const std::set<std::string> files = filesIn(folder.path());
    // These names are only required to be present. The bend files depend on how many pages each
    // case takes, so they are checked against the report below instead of a fixed list.
    for (const std::string& name :
         pngs({"plan-invoice-paper", "plan-payment-request", "plan-invoice-bold", "plan-invoice-minimal",
               "plan-invoice-detail", "form-invoice-plan", "form-invoice-details-only", "form-invoice-correct",
               "worst-invoice-classic", "worst-invoice-bold", "worst-invoice-minimal", "worst-invoice-detail"}))
        EXPECT_TRUE(files.contains(name)) << name;
    const std::vector<std::string> report = linesOf(folder / "bend-report.txt");
    // One heading and 20 result lines. The check stops the test here if the report is missing,
    // before front() is called on an empty list.
    ASSERT_EQ(report.size(), 21u);
    // 595 by 842 points is an A4 sheet.
    EXPECT_EQ(report.front(), "Bend test · en · 595.0×842.0 pt");
    // Every report line's page count matches the page files written for its template and case.
    std::size_t pages = 0;
    // Starts at 1 to step over the heading.
    for (std::size_t i = 1; i < report.size(); ++i) {
        std::istringstream line(report[i]);
        std::string design, name;
        std::size_t count = 0;
        // Reading by whitespace drops the column padding and leaves the word "pages" and the
        // verdict unread. It relies on names without spaces that fit their columns whole, since a
        // name cut to its field would match no file.
        line >> design >> name >> count;
        // A line such as "modern   forty-lines          3 pages" asks for
        // bend-modern-forty-lines-p1.png, -p2.png and -p3.png. A count of 0 asks for none.
        for (std::size_t n = 1; n <= count; ++n)
            EXPECT_TRUE(files.contains("bend-" + design + "-" + name + "-p" + std::to_string(n) + ".png")) << report[i];
        pages += count;
    }
    // The loop above proves that each reported page has a file. Counting the files proves the
    // reverse: a page picture that no line accounts for makes this number larger than the sum of
    // the counts.
    std::size_t bendFiles = 0;
    for (const std::string& name : files)
        if (name.starts_with("bend-") && name.ends_with(".png")) ++bendFiles;
    EXPECT_EQ(bendFiles, pages);
    // The listing also holds bend-report.txt, which expectDrawn passes over.
    expectDrawn(folder.path(), files);
}

// The names are compared as an exact set, so adding, dropping or renaming a shot in the
// investments series means changing this list and the count in the test's name together.
TEST(DefaultRunSeriesTest, TheInvestmentsShotsWriteThirtyTwoFiles) {
    const TempFolder folder;
    Snapshot::renderInvestments(folder.path());
    const std::set<std::string> expected = pngs({"investments",
                                                 "investments-detail",
                                                 "investments-pl",
                                                 "investments-balance",
                                                 "investments-cashflow",
                                                 "investments-analytics",
                                                 "investments-overview",
                                                 "investments-planner",
                                                 "investments-closing",
                                                 "form-holding",
                                                 "investments-where-held",
                                                 "form-holding-here",
                                                 "form-rename-held-at",
                                                 "form-holding-bond",
                                                 "form-trade",
                                                 "form-trade-sale",
                                                 "form-prices",
                                                 "form-trade-opening",
                                                 "form-trade-split",
                                                 "form-trade-dividend",
                                                 "investments-gains",
                                                 "form-investment-settings",
                                                 "form-import-trades",
                                                 "form-import-trades-review",
                                                 "investments-account",
                                                 "investments-calendar",
                                                 "form-investment-goal",
                                                 "form-investment-company-value",
                                                 "investments-overview-tile",
                                                 "investments-notifications",
                                                 "investments-search",
                                                 "investments-one-account"});
    EXPECT_EQ(filesIn(folder.path()), expected);
    expectDrawn(folder.path(), expected);
    // The overview shots must not leave a chosen figure in the standard preferences, which outlive
    // this test.
    EXPECT_TRUE(Preferences::standard().value("overviewFigure").isNull());
}

} // namespace
} // namespace kelvo
