/*
 * Runs the snapshot code inside the test process, one area at a time, and checks the names of the
 * files it says it wrote. Most of the path goes through runOf, which sets up a command line,
 * captures what Snapshot::run prints and picks the file names out of those printed lines. The
 * tests then compare names in one of four ways: the whole list, its beginning, its end, or the
 * order with gaps allowed (expectInOrder). The areaLists table feeds one parameterised test, while
 * areas with further expectations have tests of their own. The content of the pictures is not
 * looked at here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "SnapshotTestSupport.h"
#include "app/snapshot/SnapshotRun.h"
#include "app/snapshot/setup/SetupStates.h"
#include "support/TempFolder.h"

// The files each area's run writes, in order, against the list of shots it is to make.
namespace kelvo {
namespace {

using test::CapturedLines;
using test::SnapshotCommandLine;
using test::TempFolder;

// What a run of `arguments` printed, line by line, and the files it wrote, in the order written.
struct RunOutput {
    // Everything the run printed, with the "wrote " lines left in and left whole. A test that
    // looks for a message, or for two lines that must follow each other, searches here and must
    // match the text as printed.
    std::vector<std::string> lines;
    // Derived from `lines`, not from a listing of the folder, which is what keeps the order of
    // writing and shows a name that was written twice. Names end in ".png" and have anything after
    // the first space cut off.
    std::vector<std::string> files;
};

// Callers pass only what comes after the folder, for instance {"--states", "bills"}; the folder
// itself is made here. The result holds plain strings, so it stays usable after the folder and the
// capture have ended with this call.
RunOutput runOf(std::vector<std::string> arguments) {
    // A folder for each call, because one test may make several runs: the general ledger, reports
    // and chart of accounts runs of a single test must not write into one another's output. It is
    // declared first so that it is destroyed last, after the capture and the command line.
    const TempFolder out;
    arguments.insert(arguments.begin(), {"--snapshot", out.path().string()});
    // Snapshot::run is handed only the folder, so the flags reach it through this object. It needs
    // a name: an unnamed temporary would be destroyed at the end of its own statement, before the
    // run starts.
    const SnapshotCommandLine commandLine(arguments);
    // Has to exist before the run, or the lines printed early would be missed, and has to live
    // until its lines are copied out below.
    const CapturedLines output;
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and does not compile
    // in a function that returns one. After a failed run the function therefore carries on, and
    // the caller's own checks also report which files were missing.
    EXPECT_EQ(Snapshot::run(out.path()), 0);
    // The names start empty because they are worked out from the copy of the lines that `run` now
    // owns.
    RunOutput run{output.lines(), {}};
    // A sheet shot alone adds its size after the name.
    run.files = test::wroteLines(run.lines);
    // Cuts at the first space: in "a.png" followed by a space and a size, find gives 5 and the
    // first five characters, "a.png", remain. A name without a space gives npos, and substr then
    // keeps the whole string, so plain names pass through unchanged. This relies on shot names
    // having no spaces of their own.
    for (std::string& file : run.files) file = file.substr(0, file.find(' '));
    return run;
}

// For tests that need only the names. What the run printed is dropped, so a test that also checks
// messages must call runOf.
std::vector<std::string> filesOfRun(std::vector<std::string> arguments) { return runOf(std::move(arguments)).files; }

// Each of `names` is among `wrote`, after the one before it.
void expectInOrder(const std::vector<std::string>& wrote, const std::vector<std::string>& names) {
    // Marks where the search for the next name begins, and only moves forward. With a, b, c
    // written, the names a, c pass, since b is merely skipped. The names b, a fail: b is found
    // second, the search for a starts at c, and the earlier a no longer counts.
    auto at = wrote.begin();
    for (const std::string& name : names) {
        // Searches from `at` and not from the beginning, which is what turns a check for presence
        // into a check for order. The cost is that a shot written too early is reported in the
        // same words as one that was not written at all.
        const auto found = std::find(at, wrote.end(), name);
        EXPECT_NE(found, wrote.end()) << name << " not written in its place";
        // Steps past the match, so a name listed twice has to be written twice. When nothing was
        // found the position stays where it was: the names after a missing one are still looked
        // for from the last match, and one missing shot does not make the rest of the list fail
        // with it. It also keeps end() from being stepped past.
        if (found != wrote.end()) at = found + 1;
    }
}

// The analytics run writes its page shots, the three month menus, the export sheet preset to
// the insight and each printed page of it, numbered from one, in that order.
TEST(ShotListsTest, TheAnalyticsRunEndsWithTheExportSheetAndThePrintedPages) {
    // The ten names known beforehand. The printed pages are left out because their number depends
    // on how the insight breaks into pages, which this test does not fix.
    std::vector<std::string> expected{"analytics-screen.png",      "analytics-previous-month.png",
                                      "analytics-6-months.png",    "analytics-24-months.png",
                                      "analytics-chat.png",        "analytics-blank.png",
                                      "month-menu-this-month.png", "month-menu-first-year.png",
                                      "month-menu-calendar.png",   "analytics-export.png"};
    const std::vector<std::string> wrote = filesOfRun({"--states", "analytics"});
    // Strictly more than ten, so at least one printed page must exist. Without this check a run
    // that wrote the ten shots and no page would pass, since the loop below would add nothing and
    // the two lists would be equal. It is fatal because a shorter list leaves nothing useful to
    // compare.
    ASSERT_GT(wrote.size(), expected.size());
    // Grows the expected list to the length of the real one, numbering from 1. If 13 files were
    // written, it adds analytics-pdf-1, -2 and -3. The number of pages is thus taken from the run,
    // but their names are not.
    for (std::size_t page = 1; expected.size() < wrote.size(); ++page)
        expected.push_back("analytics-pdf-" + std::to_string(page) + ".png");
    // Compares whole lists, so a page number that is skipped or repeated, or another file among
    // the pages, shows up here even though the lengths were made equal.
    EXPECT_EQ(wrote, expected);
}

// The transactions stress run with "--editor-only" writes the five editor shots of the stress
// books' worst entries and nothing else.
// Its first line names the language it draws in: French without "--language" (it once said
// English and drew in French).
TEST(ShotListsTest, TheTransactionsStressRunWithEditorOnlyWritesTheFiveEditorShots) {
    // Keeps the whole output and not just the names, because the language is checked in a printed
    // line. No "--language" is passed, and that absence is part of what is tested.
    const RunOutput run = runOf({"--states", "transactions", "--stress", "--editor-only"});
    // An exact comparison: a sixth file fails the test, and so does a change of order. This is
    // what shows that "--editor-only" holds back the area's other shots.
    EXPECT_EQ(run.files, (std::vector<std::string>{"form-edit-split-15.png", "form-edit-foreign.png",
                                                   "form-new-money-out.png", "form-void-long-memo.png",
                                                   "form-edit-journal.png"}));
    // front() on an empty vector is undefined, so the test must stop here if nothing was printed.
    ASSERT_FALSE(run.lines.empty());
    EXPECT_TRUE(run.lines.front().ends_with(" s \u00B7 language fr")) << run.lines.front();
}

// The bills run's driven stage opens the panel's menus, its alerts, the attachment menu and
// the form pickers by clicks, each shot in this order.
TEST(ShotListsTest, TheBillsDrivenStageShootsEveryClickedState) {
    // Runs the area without "--driven-only", so the names hold the bills states as well as the
    // clicked shots.
    const std::vector<std::string> wrote = filesOfRun({"--states", "bills"});
    const std::vector<std::string> driven{
        "popover-more-menu.png",       "alert-void-bill.png", "all-alert-void-bill.png",
        "popover-more-menu-paid.png",  "popover-attachment-menu.png", "alert-remove-payment.png",
        "alert-delete-draft.png",      "popover-vendor.png",  "popover-date.png",
        "popover-currency.png",        "popover-account.png", "popover-tax.png"};
    // Allows other files before, between and after these twelve. A new clicked state can be added
    // without touching this list, but moving one of the listed steps past another fails.
    expectInOrder(wrote, driven);
}

// The recurring run's forms stage opens the editor's pickers and reaches its form states by
// clicks, in this order, a new invoice's added discount after its added line. Before it the
// editor opens on each item in its place, the reminder fifth.
TEST(ShotListsTest, TheRecurringFormsStageShootsEachFormInItsOrder) {
    // The printed lines are needed as well as the names, for the check at the end that two shots
    // directly follow each other.
    const RunOutput run = runOf({"--states", "recurring"});
    const std::vector<std::string> forms{
        "form-state-new-invoice.png",         "form-state-new-bill.png",
        "popover-unit.png",                   "popover-weekday.png",
        "popover-weekends.png",               "popover-next-on.png",
        "form-state-ends-on-date.png",        "form-state-ends-after.png",
        "popover-currency.png",               "popover-debit-account.png",
        "popover-credit-account.png",         "popover-customer.png",
        "popover-brand.png",                  "popover-payment-terms.png",
        "popover-invoice-language.png",       "popover-line-account.png",
        "popover-line-tax.png",               "form-state-new-invoice-add-line.png",
        "form-state-new-invoice-add-discount.png", "popover-supplier.png",
        "popover-month.png",                  "popover-on-day.png"};
    // Protects the subtraction below: end() minus 22 in a list with fewer than 22 files would
    // point before its beginning, which is undefined.
    ASSERT_GE(run.files.size(), forms.size());
    // Takes the last 22 files and compares them exactly, so the forms stage must be the end of the
    // run with nothing between its shots or after them. A shot added to that stage has to be added
    // to `forms` in its place. The cast gives the iterator arithmetic a signed offset.
    EXPECT_EQ(std::vector<std::string>(run.files.end() - static_cast<std::ptrdiff_t>(forms.size()), run.files.end()),
              forms);
    // The editor shots are checked more loosely: the order is fixed, but other files may lie
    // between them. The reminder is fifth in this list, which by itself does not prove that only
    // four files come before it.
    expectInOrder(run.files,
                  {"form-new-entry.png", "form-edit-entry-money-out.png", "form-edit-entry-foreign-rupiah.png",
                   "form-edit-entry-money-in-varies.png", "form-edit-entry-remind.png",
                   "form-edit-entry-every-2-weeks.png", "form-edit-entry-every-30-days.png",
                   "form-edit-entry-ends-on-date.png", "form-edit-entry-ends-after-times.png",
                   "form-edit-entry-paused.png", "form-edit-entry-yearly.png", "form-edit-entry-transfer.png",
                   "form-edit-entry-ended.png", "form-edit-invoice-running.png", "form-edit-invoice-times.png",
                   "form-edit-bill-varies.png", "form-repeat-bill.png", "form-repeat-invoice.png"});
    // Searches the printed lines and not the file names, so that any message between the two shots
    // would be noticed too. std::find compares the whole line, so it matches only while nothing is
    // printed after the file name.
    const auto addLine = std::find(run.lines.begin(), run.lines.end(), "wrote form-state-new-invoice-add-line.png");
    ASSERT_NE(addLine, run.lines.end());
    // The shot found may be the last line printed, in which case addLine + 1 is end() and must not
    // be read. Both checks are fatal for that reason, and the first has to come before this one.
    ASSERT_NE(addLine + 1, run.lines.end());
    EXPECT_EQ(*(addLine + 1), "wrote form-state-new-invoice-add-discount.png");
}

// The workspaces stress run shoots the new-workspace sheet with each of its pickers open, the
// books language's too, and says of none that it found no popover.
TEST(ShotListsTest, TheWorkspacesStressRunOpensEveryPickerOfTheNewWorkspaceSheet) {
    // The sheet's shots can carry a size after the name, which runOf has cut off, so the names
    // below are written without one.
    const RunOutput run = runOf({"--states", "workspaces", "--stress"});
    // Each picker's shot has to appear in its turn, between the plain sheet and the icon picker.
    // Names are all this compares, so it cannot tell whether a picker really was open in its
    // picture.
    expectInOrder(run.files, {"new-default.png", "new-scrolled.png", "new-currency.png", "new-fiscal-month.png",
                              "new-books-start.png", "new-language.png", "new-vat-empty.png", "new-ready.png",
                              "new-ready-scrolled.png", "new-icon.png"});
    // Covers what the names cannot show: a line that begins this way is the run's own word that a
    // picker did not open. The line is added to the failure message, so it says which picker it
    // was.
    for (const std::string& line : run.lines) EXPECT_FALSE(line.starts_with("no popover for ")) << line;
}

// The default run closes with the guided setup as a new user meets it, stage by stage, and then
// the screen the window shows while it opens the books: exactly these eight files, in order.
TEST(ShotListsTest, TheDefaultRunsGuidedSetupSeriesEndsWithTheOpeningScreen) {
    // Written out here instead of using runOf, because this test calls the setup stage directly
    // and not the whole run. The order is the same as there: folder, command line, capture, and
    // only then the rendering.
    const TempFolder out;
    // Has no "--states", which makes it the command line of a default run. It must stay alive
    // during the rendering below although nothing refers to it by name.
    const SnapshotCommandLine commandLine({"--snapshot", out.path().string()});
    const CapturedLines output;
    Snapshot::renderSetupShots(out.path());
    // The names are compared just as wroteLines gives them, without the cut at the first space
    // that runOf makes. Any text printed after one of these names would therefore fail the test.
    EXPECT_EQ(test::wroteLines(output.lines()),
              (std::vector<std::string>{"setup-1-connect.png", "setup-2-files.png", "setup-2-working.png",
                                        "setup-2-review.png", "setup-3-checklist.png", "setup-3-starting-point.png",
                                        "setup-ready.png", "launch.png"}));
}

// The guided setup's stress run: the welcome and sample overview, the setup stages over the
// long Indonesian books with the proposal sheets after the review, then the discard
// confirmation of its driven stage, exactly these files in this order.
TEST(ShotListsTest, TheGuidedSetupStressRunWalksTheStagesAndEndsWithTheDiscardConfirmation) {
    // Compares all 18 names exactly. The numbered second shots, such as proposal-accounts-2, are
    // part of the list, so a proposal sheet that needs one shot more or fewer over these books
    // changes the result.
    EXPECT_EQ(filesOfRun({"--states", "onboarding", "--stress"}),
              (std::vector<std::string>{
                  "welcome-main.png", "sample-overview.png", "setup-connect.png", "setup-files.png",
                  "setup-working.png", "setup-review.png", "proposal-accounts.png", "proposal-accounts-2.png",
                  "proposal-opening.png", "proposal-opening-2.png", "proposal-contacts.png", "proposal-tax.png",
                  "proposal-profile.png", "proposal-error-unknown-account.png", "setup-checklist-fresh.png",
                  "setup-checklist.png", "setup-ready.png", "alert-proposal-discard.png"}));
}

// The money settings' driven stage reaches each state by clicks and typing, section by section.
TEST(ShotListsTest, TheMoneySettingsDrivenStageShootsEachClickedState) {
    // Complements the SettingsMoneyRunsTest case for the same flags, which compares the files as a
    // set and so ignores their order. This one checks the order but allows gaps:
    // alert-fiscal-close.png, which that test expects, is not among these 30 names and may lie
    // between them. The vector returned by filesOfRun is a temporary, but it lives until the whole
    // call is finished, so the reference inside expectInOrder stays valid.
    expectInOrder(filesOfRun({"--states", "settings-money", "--driven-only"}),
                  {"popover-language-region.png", "popover-language-numbers.png", "popover-language-week.png",
                   "popover-language-doc-language.png", "popover-language-ai-replies.png",
                   "language-doc-language-chosen.png", "language-ai-replies-chosen.png",
                   "popover-currencies-currency.png", "popover-currencies-date.png", "currencies-history-open.png",
                   "currencies-rate-removed.png", "currencies-add-rate-prefilled.png", "currencies-rate-typed.png",
                   "currencies-rate-added.png", "currencies-rate-not-a-number.png", "popover-fiscal-start-month.png",
                   "popover-fiscal-close-date.png", "alert-fiscal-reopen.png", "fiscal-after-close.png",
                   "fiscal-after-revalue.png", "popover-numbering-digits.png", "numbering-next-typed.png",
                   "numbering-yearly-on.png", "popover-bank-category.png", "popover-bank-contact.png",
                   "bank-rule-added.png", "bank-rule-typed.png", "alert-bank-delete-rule.png",
                   "alert-backup-restore.png", "backup-after-back-up-now.png"});
}

// The reports states run: the month's reports, the profit and loss states, then each report's
// states, every report over empty books, the export dialogs and the driven stage, in order.
TEST(ShotListsTest, TheReportsStatesRunFollowsItsStagesInOrder) {
    // Filled from bare names in the loop below, which adds ".png" to each, so a new shot is
    // entered without its extension and at the exact place where the run writes it.
    std::vector<std::string> expected;
    for (const char* name :
         {"pnl-month", "bs-today", "cf-month", "tb-today", "aging-receivables", "gains-ytd", "pnl-no-comparison",
          "pnl-same-period-last-year", "pnl-ytd", "pnl-ytd-by-month", "pnl-ytd-by-quarter", "pnl-last-fiscal-year",
          "pnl-last-quarter", "pnl-closed-month", "pnl-ytd-thousands", "pnl-ytd-millions", "pnl-before-books",
          "pnl-custom-range", "pnl-analysis-empty", "pnl-analysis-note", "pnl-analysis-unknown-figure",
          "pnl-analysis-failed", "pnl-analysis-by-month", "pnl-chat", "pnl-analysis-and-chat", "bs-no-comparison",
          "bs-last-year-end", "bs-last-fiscal-year-compare", "bs-closed-month", "bs-end-last-quarter", "bs-millions",
          "bs-before-books", "bs-analysis-empty", "bs-analysis-note", "cf-no-comparison", "cf-ytd",
          "cf-ytd-by-month", "cf-closed-month", "cf-before-books", "cf-analysis-note", "tb-end-last-month",
          "tb-last-year-end", "tb-thousands", "tb-before-books", "aging-payables", "aging-receivables-last-month",
          "aging-payables-last-month", "aging-receivables-last-year-end", "aging-control-gap", "aging-empty",
          "aging-payables-empty", "gains-demo-ytd", "gains-month", "gains-last-quarter", "gains-last-fiscal-year",
          "gains-closed-month", "gains-fifo", "pnl-empty-books", "bs-empty-books", "cf-empty-books",
          "tb-empty-books", "aging-empty-books", "gains-empty-books", "form-export-pnl", "form-export-pnl-note",
          "form-export-pnl-unknown-figure", "form-export-pnl-by-month", "form-export-pack", "form-export-bs",
          "form-export-cf", "form-export-tb", "form-export-aging", "form-export-aging-payables", "form-export-gains",
          "popover-pnl-period", "popover-pnl-layout", "popover-pnl-comparison", "popover-pnl-amounts",
          "popover-bs-asof", "popover-bs-comparison", "popover-bs-amounts", "popover-gains-period",
          "drill-pnl-ledger", "drill-bs-ledger", "drill-tb-ledger", "form-export-pnl-csv", "form-export-pnl-protect"})
        expected.push_back(std::string(name) + ".png");
    const std::vector<std::string> wrote = filesOfRun({"--states", "reports"});
    // Makes the range below valid: begin() plus the expected length must not go past the end. A
    // run that stops early ends here with the two sizes in the message.
    ASSERT_GE(wrote.size(), expected.size());
    // Compares the beginning of the run exactly, in contrast to the recurring test, which compares
    // the end. No file may come between the listed ones, but the run may write more after
    // form-export-pnl-protect.png without failing.
    EXPECT_EQ(std::vector<std::string>(wrote.begin(), wrote.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
}

// Where a step's control is not on its screen, the run drives the nearest state that has it
// (the ledger's range dates in its period menu, the layout menu of a report by month) or says
// which shot it leaves out: never a gap without a word.
TEST(ShotListsTest, AStepWhoseControlTheScreenLacksIsDrivenNearbyOrNamed) {
    // "--driven-only" leaves out the area's plain states, so a listed name found here comes from
    // the clicked stage and not from a state shot of the same area.
    const RunOutput ledger = runOf({"--states", "general-ledger", "--driven-only"});
    expectInOrder(ledger.files, {"period-custom.png", "popover-date-from.png", "popover-date-to.png", "filter-memo.png"});
    const RunOutput reports = runOf({"--states", "reports", "--driven-only"});
    // Looks for the layout menu between the period and comparison menus, the place it would have
    // if the report on screen offered it directly. A step driven from a nearby state must still
    // keep its turn.
    expectInOrder(reports.files, {"popover-pnl-period.png", "popover-pnl-layout.png", "popover-pnl-comparison.png"});
    // The loop goes over pointers so that the two outputs are not copied into the list. The prefix
    // is only "no " with its space, which takes in every message of that form, including the "no
    // popover for " lines that the workspaces test looks for.
    for (const RunOutput* run : {&ledger, &reports})
        for (const std::string& line : run->lines) EXPECT_FALSE(line.starts_with("no ")) << line;

    // The chart's forms stage ticks an account's archived box after the new bank account.
    const RunOutput chart = runOf({"--states", "chart-of-accounts", "--driven-only"});
    // The archived box shot is not in the chart of accounts row of areaLists. That row allows
    // gaps, so it would pass without this shot, and this check is the one that requires it.
    const auto bank = std::find(chart.lines.begin(), chart.lines.end(), "wrote form-state-new-bank-checked.png");
    ASSERT_NE(bank, chart.lines.end());
    // Reading bank + 1 needs two guards: that the first line was found, and that it is not the
    // last one printed.
    ASSERT_NE(bank + 1, chart.lines.end());
    // Asks for the very next printed line, so a message or another shot between the two fails,
    // which a check of the order alone would let through.
    EXPECT_EQ(*(bank + 1), "wrote form-state-edit-archived-checked.png");
}

// One area's run and the shots its list names, without ".png": all of them, in this order;
// `exact` where the list names every file the run writes, else the run may write others between
// them. `leftOut` are the listed shots the run does not make, each named on its own line;
// `flags` follow the area on the command line.
struct AreaList {
    // The value given to "--states", and the first part of the test's name. Several areas have
    // more than one row, told apart by their flags. The rows of areaLists fill these fields by
    // position, so a field added in the middle would shift the values of every row that goes
    // beyond it.
    const char* area;
    // Decides how `shots` is compared. When true, any additional file the run writes fails the
    // row, so a new shot must be entered in the table as well. When false, a new shot goes
    // unnoticed until it is listed.
    bool exact;
    // A name may stand here twice when the run writes it twice, as narrow-selected-receivable-gap
    // does in the narrow chart of accounts row, at the fifth and the thirteenth place.
    std::vector<std::string> shots;
    // A shot belongs either here or in `shots`. In both it could not pass, since one check wants
    // the file written and the other wants it absent.
    std::vector<std::string> leftOut = {};
    // Each word is an element of its own, as in {"--size", "1199x800"}. A row with flags has to
    // give `leftOut` first, even if only as {}, because the values are matched by position.
    std::vector<std::string> flags = {};
    /// Lines the run prints besides its "wrote " lines.
    std::vector<std::string> said = {};
    /// Whether the run ends with its closing line, "done in " and its seconds.
    bool closes = false;
};

// GoogleTest finds this function through the namespace of AreaList and uses it when it prints the
// parameter. Without it the struct would be shown as raw bytes. It has to stay in the same
// namespace as the type to be found. The narrow transactions row prints as "transactions --size
// 1199x800".
void PrintTo(const AreaList& row, std::ostream* out) {
    *out << row.area;
    for (const std::string& flag : row.flags) *out << ' ' << flag;
}

// The concatenation of `first` and `then`.
std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& then) {
    // `first` was taken by value, so the caller's list is left as it was and the result is built
    // in the copy. No check is made for names that stand in both lists: they would appear twice
    // and then be expected twice.
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Builds the table from which the area tests are made, one test for each row. The order of the
// rows does not matter to the checks, but the pair of area and flags must be different in each,
// because the test's name is made from it. The order of names within a row is what the test
// compares.
std::vector<AreaList> areaLists() {
    // What the activity log's driven stage writes, also alone.
    const std::vector<std::string> activityDriven{
        "popover-needs-you", "popover-activity", "popover-needs-you-demo", "popover-needs-you-few",
        "popover-needs-you-clear", "popover-activity-empty", "popover-revalue-confirm", "bell-badge-0",
        "bell-badge-2", "bell-badge-19", "bell-badge-99plus", "screen-search-stripe", "screen-search-no-match",
        "popover-filter-kind", "screen-filter-transactions", "popover-filter-person", "screen-filter-codex",
        "screen-after-mark-all-reviewed", "screen-after-mark-reviewed-void", "screen-to-review-after-mark-reviewed",
        "alert-undo-ai-change", "alert-undo-user-edit", "alert-undo-user-recording", "alert-undo-group",
        "alert-undo-one-record", "alert-undo-anyway", "alert-undo-reconciled-row", "alert-decline-all",
        "alert-approve-failed", "alert-discard-proposal", "sheet-pending-after-decline"};
    // The three rows with "--size" run at 1199x800, just below the 1200 points at which
    // SettingsMoneyRunsTest finds the wide layout, and their names begin with "narrow-". Values
    // left off the end of a row keep their defaults, so a row with only an area, `exact` and shots
    // runs without flags and has no message or closing line checked.
    return {
        {"document-editor",
         true,
         {
            "editor-paper-same", "editor-paper-foreign-contact", "editor-paper-fixed-separators",
            "editor-bill-foreign-vendor", "editor-draft-preview", "preview-foreign", "preview-foreign-p1",
            "preview-fixed-separators", "preview-fixed-separators-p1", "payment-foreign-loss",
            "contact-paper-foreign", "contact-paper-same", "editor-popover-customer", "design-numbers",
            "design-numbers-fixed"}},
        {"transactions",
         true,
         {"narrow-all", "narrow-all-no-selection", "narrow-all-selected", "narrow-journal", "narrow-voided-shown",
          "narrow-chat-folded", "narrow-nothing-matches"},
         {},
         {"--size", "1199x800"}},
        {"activity",
         true,
         activityDriven,
         {},
         {"--driven-only"}},
        {"bills",
         true,
         {
            "unpaid", "unpaid-selected-20-lines", "unpaid-selected-long-vendor", "all", "paid", "paid-selected-yen",
            "paid-selected-rupiah", "draft-nothing-here", "chat-selected", "form-correct-20-lines",
            "form-payment-usd-in-rupiah-books", "form-payment-long-vendor", "form-new-bill", "popover-more-menu",
            "alert-void-bill"},
         {},
         {"--stress"}},
        {"calendar",
         true,
         {
            "calendar", "calendar-list", "calendar-next-month", "calendar-next-month-list",
            "calendar-previous-month", "calendar-investments-month", "calendar-investments-month-list",
            "calendar-empty-month", "calendar-empty-month-list", "calendar-chat", "calendar-list-chat",
            "calendar-chat-folded", "calendar-overflow", "form-new-transaction", "form-record-payment"}},
        {"planner",
         true,
         {
            "planner-forecast", "planner-forecast-compare", "planner-scenarios", "planner-budgets",
            "planner-budgets-selected", "planner-idr-forecast", "planner-idr-budgets", "planner-scenarios-empty",
            "planner-budgets-empty", "planner-change-1", "planner-change-2", "planner-change-3",
            "planner-change-stop", "planner-limit"}},
        {"goals",
         true,
         {
            "goals-screen", "goals-target-detail", "goals-target-behind", "goals-guardrail-breached",
            "goals-guardrail-healthy", "goals-achieved", "goals-all-reached", "goals-empty", "goals-archived",
            "goals-editor-new", "goals-editor-edit", "goals-editor-next-target", "goals-editor-suggestion"}},
        {"agents",
         true,
         {
            "pending-empty", "pending-one", "pending-many", "pending-refused", "pending-decline-all", "proposal",
            "proposal-end", "proposal-opening", "proposal-contacts", "proposal-tax", "proposal-profile", "proposal-accounts-only",
            "proposal-phone", "proposal-problem", "proposal-unchecked", "proposal-discard"}},
        {"help",
         false,
         {
            "help", "help-full", "help-search", "help-search-none", "help-search-cost-method", "help-missing-topic",
            "help-topic-getting-started", "help-topic-accounting-basics", "help-topic-ai-agents",
            "help-topic-keyboard-shortcuts", "help-topic-troubleshooting", "help-topic-for-agents",
            "help-topic-investments", "help-topic-investment-gains", "help-topic-analytics", "help-topic-recurring",
            "help-topic-getting-started-full", "help-topic-for-agents-full", "help-topic-accounting-basics-full",
            "help-topic-ai-agents-chat"}},
        {"ai-chat",
         true,
         {
            "screen-needs-permission", "screen-auto", "screen-ask-only", "screen-auto-invoice-from-sale",
            "screen-needs-permission-invoice-from-sale", "component-menu-default", "component-menu-settings-narrows",
            "component-menu-read-only", "component-mode-line-ask", "component-mode-line-approve",
            "component-mode-line-auto", "component-mode-line-locked", "component-mode-line-running",
            "card-entry-posted", "card-entry-undone", "card-entry-undo-not-possible", "card-entry-draft-waiting",
            "card-documents", "card-pending-waiting", "card-pending-approved", "card-pending-declined",
            "card-pending-couldnt-approve", "card-pending-invoice-from-sale", "component-failed-step",
            "component-failed-step-open", "component-reply-text", "card-many-entries", "narrow-panel-340",
            "window-1440-needs-permission"}},
        {"contacts",
         false,
         {
            "all", "all-selected", "all-chat", "all-chat-selected", "all-chat-folded", "empty-books",
            "detail-customer-overdue", "detail-customer-foreign-indonesian", "detail-customer-two-currencies",
            "detail-customer-paid-up", "detail-customer-and-vendor", "detail-vendor-open-bills",
            "detail-vendor-rupiah", "detail-vendor-bare", "detail-vendor-phone-only", "detail-no-activity",
            "detail-ai-made", "form-new", "form-edit-customer", "form-edit-foreign-indonesian", "form-edit-vendor",
            "form-edit-both", "form-edit-bare", "form-edit-archived", "form-statement-acme",
            "form-statement-halcyon-indonesian", "form-statement-juniper-two-currencies", "form-statement-both",
            "form-export-pdf-acme", "form-export-pdf-halcyon-indonesian", "form-new-invoice-from-acme",
            "form-new-invoice-from-halcyon", "form-new-bill-from-vendor", "form-new-bill-from-both", "tab-customers",
            "tab-vendors", "tab-archived", "tab-archived-selected", "tab-archived-none", "search-matches",
            "search-no-match", "filter-open-balance", "filter-open-balance-vendors-selected", "after-archive",
            "after-restore", "form-state-new-vendor", "form-state-new-both", "form-state-new-typed",
            "form-state-terms-invalid", "popover-currency", "popover-language", "popover-statement-from",
            "popover-statement-currency", "form-state-statement-juniper-usd"}},
        {"banking",
         false,
         {
            "resting", "selected-mercury", "selected-wise", "selected-amex", "selected-wise-no-rate",
            "revalued-selected-wise", "never-used", "never-used-selected", "single-currency", "chat",
            "chat-selected", "chat-folded", "empty-no-banks", "empty-books", "form-account-new",
            "form-account-new-sheet-from-chart", "form-account-edit-mercury", "form-account-edit-wise",
            "form-account-edit-amex", "form-account-edit-never-used", "form-new-transaction-from-account",
            "form-new-transaction-no-account", "form-bank-import-settings", "import-columns", "import-review",
            "import-columns-us-dates-mismatch", "import-columns-split-in-out", "import-review-split-in-out",
            "import-columns-not-recognised", "import-columns-wide-8", "import-columns-no-bank",
            "import-review-with-rule", "popover-account-type", "popover-account-group", "popover-account-currency",
            "alert-delete-account", "popover-import-bank", "popover-import-column-role", "popover-import-date-order",
            "popover-import-signs", "popover-import-category", "popover-import-contact",
            "import-review-category-changed", "import-review-row-unticked", "import-review-all-unticked",
            "import-columns-no-header", "alert-empty-file", "alert-unreadable-file", "result-import-toast",
            "result-revaluation-toast"}},
        {"chart-of-accounts",
         false,
         {
            "resting", "selected-bank", "selected-multi-currency", "selected-receivable-matches",
            "selected-receivable-gap", "selected-payable", "selected-card", "selected-expense", "selected-income",
            "selected-equity", "selected-exchange-role", "selected-unused", "rich-resting", "chat", "chat-selected",
            "chat-folded",
            "empty-books", "form-account-new", "form-account-new-in-group", "form-account-new-income-in-group",
            "form-account-edit-used", "form-account-edit-bank", "form-account-edit-multi-currency",
            "form-account-edit-receivable-role", "form-account-edit-payable-role", "form-account-edit-exchange-role",
            "form-account-edit-unused", "form-account-edit-archived", "form-account-edit-archived-with-entries",
            "form-account-edit-only-bank-role", "form-rename-group", "form-rename-group-single-account",
            "tab-assets", "tab-liabilities", "tab-equity", "tab-income", "tab-expenses", "search-name",
            "search-code", "search-none", "filter-hide-unused", "filter-show-archived", "tab-income-archived-hidden",
            "filter-show-archived-income", "filter-show-archived-expenses", "popover-as-of-date", "assets-collapsed",
            "popover-group-menu", "group-menu-open", "as-of-dec-15", "alert-remove-group-many",
            "alert-remove-group-single", "popover-editor-type", "popover-editor-group-empty", "popover-editor-group",
            "popover-editor-group-typed-find", "popover-editor-group-typed-create", "popover-editor-currency",
            "form-state-type-changed-group-cleared", "form-state-new-bank-checked", "form-state-new-filled",
            "alert-duplicate-code", "alert-delete-account", "popover-editor-role-accounts",
            "form-state-rename-typed", "form-state-rename-merge"}},
        {"general-ledger",
         false,
         {
            "all-month", "account-bank", "account-foreign", "all-ytd", "account-split", "account-receivable",
            "account-liability", "account-income", "account-income-ytd", "account-expense", "account-ytd",
            "account-closed", "account-closed-straddle", "all-closed", "from-chart-month", "from-report-line",
            "empty-period", "empty-account", "empty-account-future", "empty-books", "chat", "chat-all",
            "chat-folded", "popover-account", "popover-account-selected", "popover-period", "period-this-quarter",
            "period-last-quarter", "period-year-to-date", "period-last-year", "period-last-month", "period-custom",
            "popover-date-from", "popover-date-to", "filter-memo", "filter-contact", "filter-number", "filter-none",
            "filter-all-accounts", "row-click", "jump-to-entry"}},
        {"transactions",
         false,
         {
            "all", "all-no-selection", "all-selected", "money-in", "money-out", "journal", "journal-selected",
            "month-nov", "voided-shown", "nothing-matches", "chat", "chat-selected", "chat-folded", "empty-books",
            "empty-books-journal", "detail-posted-attachments", "detail-posted-edited-history",
            "detail-posted-journal", "detail-posted-foreign", "detail-draft-agent", "detail-draft-money-in",
            "detail-locked-document", "detail-locked-closed", "detail-voided-closed", "detail-imported",
            "detail-reconciled", "detail-locked-investment", "detail-locked-tax-filing", "detail-voided-restorable",
            "form-new-moneyOut", "form-new-moneyIn", "form-new-transfer", "form-new-journal",
            "form-edit-money-in", "form-edit-money-out", "form-edit-split", "form-edit-transfer",
            "form-edit-journal", "form-edit-journal-foreign", "form-edit-draft-journal",
            "form-edit-draft-money-in-open-invoice", "form-edit-reconciled", "form-draft-split-rupiah", "form-void",
            "form-void-money-out", "form-record-payment", "all-search-results", "all-search-none", "popover-period",
            "all-period-this-quarter", "popover-account", "all-account-filter", "popover-attachment-menu",
            "alert-delete-draft", "all-alert-delete-draft", "alert-undo-change", "popover-bank", "popover-category",
            "popover-date", "popover-contact", "form-state-includes-tax", "form-state-split", "popover-currency",
            "form-state-foreign-currency", "popover-transfer-to", "form-state-transfer-to-wise",
            "popover-journal-account", "popover-journal-currency", "form-state-journal-add-line"}},
        {"invoices",
         false,
         {
            "unpaid", "unpaid-selected", "quotes", "quotes-selected", "draft", "draft-selected", "paid",
            "paid-selected", "all", "chat", "chat-folded", "empty-books", "empty-books-quotes", "nothing-here",
            "detail-overdue", "detail-sent", "detail-part-paid", "detail-plan", "detail-foreign",
            "detail-refund-due", "detail-brand", "detail-agent", "detail-discount", "detail-paid",
            "detail-credit-note", "detail-draft", "detail-void", "detail-quote-open", "detail-quote-expired",
            "detail-quote-accepted", "detail-quote-declined", "form-new-invoice", "form-new-invoice-for-customer",
            "form-new-quote", "form-edit-draft", "form-edit-correct", "form-edit-locked", "form-edit-plan",
            "form-edit-foreign", "form-edit-discount", "form-edit-brand", "form-edit-quote",
            "form-edit-quote-declined", "form-edit-plan-draft", "form-credit-note-sent",
            "form-credit-note-part-paid", "form-credit-note-paid", "form-payment", "form-payment-part-paid",
            "form-payment-foreign", "form-payment-plan", "form-refund", "form-repeat-invoice", "preview-invoice",
            "preview-invoice-p1", "preview-overdue", "preview-overdue-p1", "preview-paid", "preview-paid-p1",
            "preview-draft", "preview-draft-p1", "preview-quote", "preview-quote-p1", "preview-credit-note",
            "preview-credit-note-p1", "preview-payment-request", "preview-payment-request-p1", "preview-brand",
            "preview-brand-p1", "design-look", "popover-brand-filter", "unpaid-brand-filtered", "popover-more-sent",
            "popover-more-part-paid", "popover-panel-brand", "popover-panel-language", "alert-void",
            "alert-delete-draft", "alert-remove-payment", "form-popover-customer", "form-popover-brand",
            "form-popover-language", "form-popover-currency", "form-popover-date", "form-popover-account",
            "form-popover-tax", "form-state-discount", "form-state-plan-on", "form-payment-popover-account",
            "form-payment-popover-date"}},
        {"reconciliation",
         false,
         {
            "session-sample-as-is", "session-ai-prepared", "session-one-left", "start-history",
            "session-ai-prepared-chat", "session-ai-prepared-chat-folded", "session-ai-prepared-zero",
            "session-ai-near-match", "session-ai-two-lines-left", "session-two-left", "session-nothing-adds-up",
            "session-nothing-ticked", "session-carried-from-october", "session-all-ticked", "session-card",
            "session-nothing-to-tick", "start-history-chat", "start-never-reconciled", "start-never-reconciled-card",
            "start-never-used", "empty-no-bank-accounts", "form-add-missing", "tab-deposits", "tab-withdrawals",
            "tab-not-ticked", "search-matches", "search-no-match", "after-tick-row", "after-tick-all",
            "after-untick-all", "popover-account", "popover-currency", "popover-statement-date", "start-typed",
            "session-wise-rupiah", "session-wise-singapore-dollars", "start-in-progress", "alert-discard",
            "after-discard", "alert-reopen", "after-reopen", "after-reopen-untick-row", "alert-close-books"}},
        {"taxes",
         false,
         {
            "summary", "summary-year-end", "summary-year-end-selected-overdue", "summary-selected-collecting",
            "summary-selected-sales-fy26", "summary-selected-reserve", "summary-year-end-selected-ready",
            "summary-quarter-end", "summary-quarter-end-selected-changed", "summary-quarter-end-selected-filed",
            "summary-late-quarter", "summary-late-quarter-selected-overdue", "tax-codes", "history",
            "history-selected-paid", "history-quarter-end", "history-late-quarter", "history-filed-nil",
            "history-filed-nil-selected", "summary-selected-reserve-fine-rate", "chat", "chat-selected",
            "chat-tax-codes", "chat-folded", "empty-books", "empty-books-tax-codes", "empty-books-history",
            "form-code-new", "form-code-edit-sales-yearly", "form-code-edit-withholding-quarterly",
            "form-code-edit-exempt", "form-code-edit-fine-rate", "form-payment-may-already-be-paid",
            "form-payment-ready", "form-payment-early-collecting", "form-filing-linked-payment-default",
            "form-filing-not-paid-default", "form-filing-nothing-to-pay", "form-filing-overdue-no-match",
            "tab-history-paid", "tab-history-filed-none", "tab-history-nothing-to-pay", "tab-history-filed",
            "alert-close-books", "summary-year-end-alert-close-books", "popover-code-posts-to",
            "popover-code-return-due", "popover-code-month", "popover-code-day", "popover-payment-date",
            "popover-payment-paid-from", "popover-filing-date", "form-filing-state-in-books-empty",
            "form-filing-state-outside"}},
        {"investments",
         false,
         {
            "list-type", "selected-voo", "list-heldat", "list-currency", "list-group", "chat", "chat-folded",
            "detail-aapl", "detail-gold", "detail-btc", "detail-bond", "detail-deposit", "detail-fund",
            "detail-tsla", "detail-nvda", "detail-toyota", "detail-land", "detail-silver", "one-account",
            "empty-books", "all-sold", "form-holding-new", "form-holding-new-heldat", "form-holding-new-group",
            "form-holding-edit-voo", "form-holding-edit-bond", "form-holding-edit-deposit", "form-holding-edit-btc",
            "form-holding-edit-gold", "form-holding-edit-toyota", "form-holding-edit-land",
            "form-holding-edit-silver", "form-holding-edit-archived", "form-trade-new-buy",
            "form-trade-new-buy-bond", "form-trade-new-buy-deposit", "form-trade-new-buy-crypto",
            "form-trade-new-buy-yen", "form-trade-new-buy-land", "form-trade-new-sell", "form-trade-new-income",
            "form-trade-new-income-bond", "form-trade-new-fee", "form-trade-new-opening",
            "form-trade-new-opening-bond", "form-trade-new-split", "form-trade-new-sell-typed",
            "form-trade-edit-buy", "form-trade-edit-buy-ai", "form-trade-edit-buy-bond",
            "form-trade-edit-buy-deposit", "form-trade-edit-buy-yen", "form-trade-edit-sell",
            "form-trade-edit-income", "form-trade-edit-income-reinvested", "form-trade-edit-income-interest",
            "form-trade-edit-fee", "form-trade-edit-opening", "form-trade-edit-opening-market",
            "form-trade-edit-split", "form-rename-heldat", "form-rename-group", "form-rename-merge", "form-prices",
            "form-prices-only-deposits", "form-settings", "form-settings-fifo", "form-company-value",
            "form-import-columns", "form-import-review", "form-import-columns-remembered",
            "popover-name-menu-heldat", "alert-remove-name", "popover-name-menu-group", "popover-panel-more-voo",
            "popover-panel-more-bond", "list-show-sold", "form-holding-popover-heldat", "form-holding-popover-group",
            "form-holding-popover-currency", "form-holding-state-bond", "form-holding-state-crypto",
            "form-holding-state-realestate", "form-holding-popover-pays", "form-holding-popover-maturity",
            "form-holding-popover-heldat-selected", "form-trade-popover-holding", "form-trade-popover-date",
            "form-trade-popover-account", "form-trade-popover-income-kind", "form-trade-state-reinvested",
            "form-trade-state-sell-typed", "form-trade-state-sell-too-many", "form-trade-state-buy-typed",
            "form-trade-state-switch-to-income", "form-prices-popover-date", "form-prices-state-typed",
            "form-import-popover-means", "form-import-popover-heldat", "form-import-popover-newtype",
            "form-import-review-needs-look"}},
        {"activity",
         false,
         joined({
            "screen-all", "screen-all-selected-group", "screen-all-selected-user-edit",
            "screen-all-selected-user-recorded", "screen-all-selected-ai-void", "screen-all-selected-import",
            "screen-all-selected-payment", "screen-all-selected-contact", "screen-all-selected-settings",
            "screen-all-selected-closed-books", "screen-all-selected-locked", "screen-all-selected-reconciled",
            "screen-all-selected-changed-since", "screen-all-selected-undone-ai", "screen-to-review",
            "screen-to-review-selected-void", "screen-undone", "screen-to-review-nothing", "screen-empty-no-changes",
            "screen-empty-undone-tab", "screen-chat", "screen-chat-folded", "sheet-proposal-accounts",
            "sheet-proposal-contacts", "sheet-proposal-tax-settings", "sheet-proposal-profile",
            "sheet-proposal-error-closed-period", "sheet-proposal-kopi-accounts",
            "sheet-proposal-kopi-opening-balances", "sheet-proposal-kopi-contacts",
            "sheet-proposal-kopi-tax-settings", "sheet-proposal-kopi-profile", "sheet-pending-two-apps",
            "sheet-pending-one-app", "sheet-pending-many", "sheet-pending-none"},
                activityDriven),
         {},
         {},
         {"kopi proposal: error none canApply true accounts 13"}},
        {"onboarding",
         false,
         {
            "welcome-main", "sample-overview",
            "sample-overview-folded", "launch-screen", "setup-connect", "setup-files-empty", "setup-files-three",
            "setup-files-moved", "setup-files-chat", "setup-working-waiting", "setup-working-notes",
            "alert-setup-start-over", "setup-working-restarted", "setup-working-silent", "setup-working-asked",
            "setup-working-asked-docked", "setup-review", "proposal-accounts", "proposal-opening",
            "proposal-contacts", "proposal-tax", "proposal-profile", "proposal-opening-balanced",
            "proposal-error-unknown-account", "proposal-error-closed-period", "proposal-one-part",
            "setup-checklist-fresh", "setup-checklist-applied", "setup-checklist-almost",
            "setup-checklist-starting-point", "setup-checklist-starting-point-tall", "setup-ready",
            "setup-complete-overview", "setup-ready-by-hand", "setup-skipped-overview", "popover-welcome-language",
            "setup-connect-codex", "setup-connect-claude-desktop", "setup-connect-other",
            "setup-checklist-open-bank", "setup-checklist-open-starting-point", "setup-checklist-open-recurring",
            "setup-checklist-open-tax", "setup-checklist-open-chart", "setup-checklist-start-opening",
            "setup-checklist-start-zero", "setup-checklist-start-history", "alert-proposal-discard"}},
        {"settings-app",
         true,
         {
            "agents-chat-empty", "agents-usage-empty", "agents-usage-empty-chat-open", "agents-perm",
            "agents-perm-full", "agents-perm-quiet", "agents-perm-quiet-full", "agents-perm-busy-full",
            "agents-chat-local", "agents-usage-local", "agents-chat", "agents-chat-full", "agents-chat-chat",
            "agents-usage", "agents-usage-full", "privacy", "privacy-locked", "privacy-connections",
            "privacy-approval-off", "notifications", "notifications-full", "notifications-no-holdings-full",
            "notifications-chosen-full", "notifications-all-off-full", "appearance", "appearance-light",
            "appearance-system", "appearance-accent-yellow", "appearance-accent-lime", "appearance-accent-graphite",
            "appearance-accent-pink", "help", "help-full", "help-topic-getting-started",
            "help-topic-accounting-basics", "help-topic-ai-agents", "help-topic-keyboard-shortcuts",
            "help-topic-troubleshooting", "help-topic-for-agents", "help-topic-getting-started-full",
            "help-topic-for-agents-full", "help-topic-accounting-basics-full", "help-topic-ai-agents-chat", "about",
            "about-full", "about-checking", "about-up-to-date", "about-failed", "about-available",
            "about-available-chat", "sheet-presets", "sheet-presets-ollama", "sheet-connect-anthropic-new",
            "sheet-connect-openrouter-new", "sheet-connect-custom-new", "sheet-connect-azure-new",
            "sheet-connect-anthropic-edit", "sheet-connect-custom-edit", "sheet-connect-custom-edit-2",
            "sheet-connect-ollama-new", "sheet-connect-ollama-edit", "sheet-models-anthropic-new",
            "sheet-models-anthropic-edit", "sheet-models-openai-unpriced", "sheet-models-openrouter",
            "sheet-models-openrouter-2", "sheet-models-openrouter-3", "sheet-models-custom", "sheet-models-ollama",
            "sheet-models-lmstudio", "check-ok-tools", "check-ok-no-tools", "check-ok-unlisted", "check-refused",
            "check-refused-custom", "check-not-found", "check-wrong-format", "check-timeout", "check-failed",
            "popover-agents-default-model", "popover-agents-analysis-model", "popover-agents-access",
            "after-connect-an-app-full", "after-connect-an-app-quiet-full", "popover-agents-hidden-accounts",
            "popover-agents-keep-history", "alert-agents-clear-history", "popover-privacy-lock-after",
            "after-privacy-block", "popover-notifications-close-day", "after-help-search-invoice",
            "after-help-search-empty", "popover-notifications-hour", "sheet-flow-ollama-connect",
            "sheet-flow-ollama-models"},
         {},
         {},
         {},
         true},
        {"invoices",
         true,
         {
            "unpaid", "unpaid-selected-25-lines", "quotes-selected", "all", "paid", "draft", "detail-plan",
            "detail-jpy", "detail-usd", "detail-credit-note", "detail-draft", "chat-selected", "form-new-invoice",
            "form-edit-25-lines", "form-edit-plan", "form-edit-jpy", "form-edit-draft", "form-edit-quote",
            "form-credit-note-25-lines", "form-payment-25-lines", "form-payment-jpy", "form-payment-plan",
            "form-refund", "form-statement-long-customer", "form-statement-tokyo", "preview-25-lines",
            "preview-25-lines-p1", "preview-25-lines-p2", "preview-jpy", "preview-jpy-p1", "preview-plan-request",
            "preview-plan-request-p1", "design-look"},
         {},
         {"--stress"},
         {},
         true},
        {"banking",
         true,
         {
            "resting", "selected-mandiri", "selected-wise-three-currencies", "selected-never-used", "selected-card",
            "chat-selected", "form-account-new", "form-account-edit-mandiri-long-name",
            "form-account-edit-wise-three-currencies", "form-account-edit-never-used",
            "form-import-columns-long-statement", "form-import-review-long-statement",
            "form-import-columns-multi-currency-account", "popover-import-bank"},
         {},
         {"--stress"},
         // A name is cut after its 40th character, "·" counting as one.
         {"1010 Bank Sentosa Giro Rupiah \u00B7 Rekening Oper \u00B7 asset \u00B7 IDR"},
         true},
        // The narrow run shoots the receivable gap again after the common list.
        {"chart-of-accounts",
         true,
         {
            "narrow-resting", "narrow-selected-bank", "narrow-selected-multi-currency",
            "narrow-selected-receivable-matches", "narrow-selected-receivable-gap", "narrow-selected-payable",
            "narrow-selected-card", "narrow-selected-expense", "narrow-selected-income", "narrow-selected-equity",
            "narrow-selected-exchange-role", "narrow-selected-unused", "narrow-selected-receivable-gap",
            "narrow-chat-folded", "narrow-empty-books"},
         {},
         {"--size", "1199x800"}},
        {"settings-books",
         true,
         {"narrow-business", "narrow-design-look", "narrow-design-look-labs", "narrow-brands",
          "narrow-design-look-chat-folded"},
         {},
         {"--size", "1199x800"}},
    };
}

// Has no set-up and no state, since runOf prepares all that a run needs. The class exists to carry
// the row as the test's parameter, so that every area passes or fails as its own test and one
// broken area does not hide the others.
class AreaListTest : public testing::TestWithParam<AreaList> {};

TEST_P(AreaListTest, TheRunWritesEveryListedShotInOrder) {
    // A reference is enough, as GoogleTest keeps the parameter for as long as the test runs.
    const AreaList& row = GetParam();
    // For the narrow transactions row this ends up as --states transactions --size 1199x800, and
    // runOf then puts --snapshot and the folder in front.
    std::vector<std::string> arguments{"--states", row.area};
    arguments.insert(arguments.end(), row.flags.begin(), row.flags.end());
    const RunOutput run = runOf(arguments);
    // The table holds bare names while the run reports file names, so ".png" is added before
    // comparing.
    std::vector<std::string> files;
    for (const std::string& shot : row.shots) files.push_back(shot + ".png");
    // The exact comparison works on the names as printed, so the shot that the narrow chart of
    // accounts run takes twice must be there twice. A listing of the folder could not show that,
    // because one name can stand in it only once.
    if (row.exact)
        EXPECT_EQ(run.files, files);
    else
        expectInOrder(run.files, files);
    // A shot left out has to satisfy two conditions: the run says so, and it did not write the
    // file. Checking only for the missing file would let a shot disappear without any notice.
    for (const std::string& shot : row.leftOut) {
        // Ends after the colon and space, so that the reason the run gives may be worded freely.
        // Only the name and the fixed words in front of it are compared.
        const std::string said = shot + ".png left out: ";
        EXPECT_TRUE(std::any_of(run.lines.begin(), run.lines.end(),
                                [&](const std::string& line) { return line.starts_with(said); }))
            << said;
        // Catches a run that announces a shot as left out and writes it all the same.
        EXPECT_EQ(std::count(run.files.begin(), run.files.end(), shot + ".png"), 0) << shot;
    }
    // These lines must match in full, though they may stand anywhere in the output. In the banking
    // stress row the 40 characters of the cut name are counted after "1010 ": "Bank Sentosa Giro
    // Rupiah" is 24, the dot with its two spaces makes 27, and "Rekening Oper" brings it to 40.
    for (const std::string& line : row.said)
        EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), line), run.lines.end()) << line;
    // False means that the ending is not checked, not that the closing line must be absent. Only
    // the words "done in " are compared, since the seconds differ with each run.
    if (row.closes) {
        // back() on an empty vector is undefined, so a run that printed nothing has to stop the
        // test here.
        ASSERT_FALSE(run.lines.empty());
        EXPECT_TRUE(run.lines.back().starts_with("done in ")) << run.lines.back();
    }
}

// The table is built when GoogleTest sets up its tests, before any of them runs, and ValuesIn
// copies the rows, so the temporary vector may go. Building it starts no snapshot run. The
// function below names each test, so that a single area can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Areas, AreaListTest, testing::ValuesIn(areaLists()),
                         [](const testing::TestParamInfo<AreaList>& info) {
                             // GoogleTest requires these names to be unique. The area alone would
                             // not do, as transactions, activity, invoices, banking and
                             // chart-of-accounts each have two rows, so the flags are added to it.
                             std::string name = info.param.area;
                             for (const std::string& flag : info.param.flags) name += flag;
                             // Test names may hold only letters, digits and underscores, so the
                             // dashes have to go: "transactions--size1199x800" becomes
                             // "transactionssize1199x800", and "chart-of-accounts" becomes
                             // "chartofaccounts". Two rows that differ only in such characters
                             // would get the same name. The cast is needed because isalnum is
                             // undefined for a negative value, which a plain char can have.
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

} // namespace
} // namespace kelvo
