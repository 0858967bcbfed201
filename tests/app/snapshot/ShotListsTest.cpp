#include <gtest/gtest.h>

#include <algorithm>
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
    std::vector<std::string> lines;
    std::vector<std::string> files;
};

RunOutput runOf(std::vector<std::string> arguments) {
    const TempFolder out;
    arguments.insert(arguments.begin(), {"--snapshot", out.path().string()});
    const SnapshotCommandLine commandLine(arguments);
    const CapturedLines output;
    EXPECT_EQ(Snapshot::run(out.path()), 0);
    RunOutput run{output.lines(), {}};
    // A sheet shot alone adds its size after the name.
    run.files = test::wroteLines(run.lines);
    for (std::string& file : run.files) file = file.substr(0, file.find(' '));
    return run;
}

std::vector<std::string> filesOfRun(std::vector<std::string> arguments) { return runOf(std::move(arguments)).files; }

// Each of `names` is among `wrote`, after the one before it.
void expectInOrder(const std::vector<std::string>& wrote, const std::vector<std::string>& names) {
    auto at = wrote.begin();
    for (const std::string& name : names) {
        const auto found = std::find(at, wrote.end(), name);
        EXPECT_NE(found, wrote.end()) << name << " not written in its place";
        if (found != wrote.end()) at = found + 1;
    }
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
    expectInOrder(wrote, driven);
}

// The recurring run's forms stage opens the editor's pickers and reaches its form states by
// clicks, in this order; a new invoice's lines take no discount, and the run says that it leaves
// that shot out rather than skipping it without a word.
TEST(ShotListsTest, TheRecurringFormsStageShootsEachFormAndNamesTheOneLeftOut) {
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
        "popover-supplier.png",               "popover-month.png",
        "popover-on-day.png"};
    ASSERT_GE(run.files.size(), forms.size());
    EXPECT_EQ(std::vector<std::string>(run.files.end() - static_cast<std::ptrdiff_t>(forms.size()), run.files.end()),
              forms);
    const auto addLine = std::find(run.lines.begin(), run.lines.end(), "wrote form-state-new-invoice-add-line.png");
    ASSERT_NE(addLine, run.lines.end());
    ASSERT_NE(addLine + 1, run.lines.end());
    EXPECT_TRUE((addLine + 1)->starts_with("form-state-new-invoice-add-discount.png left out: ")) << *(addLine + 1);
}

// The workspaces stress run shoots the new-workspace sheet with each of its pickers open, the
// books language's too, and says of none that it found no popover.
TEST(ShotListsTest, TheWorkspacesStressRunOpensEveryPickerOfTheNewWorkspaceSheet) {
    const RunOutput run = runOf({"--states", "workspaces", "--stress"});
    expectInOrder(run.files, {"new-default.png", "new-scrolled.png", "new-currency.png", "new-fiscal-month.png",
                              "new-books-start.png", "new-language.png", "new-vat-empty.png", "new-ready.png",
                              "new-ready-scrolled.png", "new-icon.png"});
    for (const std::string& line : run.lines) EXPECT_FALSE(line.starts_with("no popover for ")) << line;
}

// The default run closes with the guided setup as a new user meets it, stage by stage, and then
// the screen the window shows while it opens the books: exactly these eight files, in order.
TEST(ShotListsTest, TheDefaultRunsGuidedSetupSeriesEndsWithTheOpeningScreen) {
    const TempFolder out;
    const SnapshotCommandLine commandLine({"--snapshot", out.path().string()});
    const CapturedLines output;
    Snapshot::renderSetupShots(out.path());
    EXPECT_EQ(test::wroteLines(output.lines()),
              (std::vector<std::string>{"setup-1-connect.png", "setup-2-files.png", "setup-2-working.png",
                                        "setup-2-review.png", "setup-3-checklist.png", "setup-3-starting-point.png",
                                        "setup-ready.png", "launch.png"}));
}

// The guided setup's stress run: the welcome and sample overview, the setup stages over the
// long Indonesian books with the proposal sheets after the review, then the discard
// confirmation of its driven stage, exactly these files in this order.
TEST(ShotListsTest, TheGuidedSetupStressRunWalksTheStagesAndEndsWithTheDiscardConfirmation) {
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
    ASSERT_GE(wrote.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(wrote.begin(), wrote.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
}

// Where a step's control is not on its screen, the run drives the nearest state that has it
// (the ledger's range dates in its period menu, the layout menu of a report by month) or says
// which shot it leaves out: never a gap without a word.
TEST(ShotListsTest, AStepWhoseControlTheScreenLacksIsDrivenNearbyOrNamed) {
    const RunOutput ledger = runOf({"--states", "general-ledger", "--driven-only"});
    expectInOrder(ledger.files, {"period-custom.png", "popover-date-from.png", "popover-date-to.png", "filter-memo.png"});
    const RunOutput reports = runOf({"--states", "reports", "--driven-only"});
    expectInOrder(reports.files, {"popover-pnl-period.png", "popover-pnl-layout.png", "popover-pnl-comparison.png"});
    for (const RunOutput* run : {&ledger, &reports})
        for (const std::string& line : run->lines) EXPECT_FALSE(line.starts_with("no ")) << line;

    const RunOutput chart = runOf({"--states", "chart-of-accounts", "--driven-only"});
    const auto bank = std::find(chart.lines.begin(), chart.lines.end(), "wrote form-state-new-bank-checked.png");
    ASSERT_NE(bank, chart.lines.end());
    ASSERT_NE(bank + 1, chart.lines.end());
    EXPECT_TRUE((bank + 1)->starts_with("form-state-edit-archived-checked.png left out: ")) << *(bank + 1);
    EXPECT_EQ(std::count(chart.files.begin(), chart.files.end(), "form-state-edit-archived-checked.png"), 0);
}

} // namespace
} // namespace kelvo
