/*
 * Draws the same kinds of report pictures as the demo run, but over the stress books. It builds
 * those books once, prints a summary and checks on them, and then sends each still through
 * `reportScreenShot` and each export through `exportSheet`. Command-line switches can cut the run
 * down to the tall shots or to the driven stage, and a narrow window ends it after the stills made
 * for that width. The workspace is shared by all shots and never changed: notes go into copies
 * made by `withNote`.
 */
#include "app/snapshot/reports/ReportsStress.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "app/l10n/L10n.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/snapshot/reports/ReportChecks.h"
#include "app/snapshot/reports/ReportsDriven.h"
#include "app/snapshot/reports/ReportsStates.h"
#include "core/base/EnumCases.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

void renderReportsStress(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const auto started = std::chrono::steady_clock::now();
    const bool narrow = windowSize().width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const Workspace books = SampleData::stress();
    // The run's language is set on the app as its first window opens; name the one it will use.
    const AppLanguage shown = language().value_or(L10n::language());
    // The clock started before the books were built, so this line gives mainly the build time; the
    // closing line measures from the same moment.
    say("stress books built in " + secondsSince(started) + " s · language " + std::string(enumName(shown)));
    printStressSummary(books);
    printReportChecks(books);

    using K = ReportKind;
    using Edit = std::function<void(ReportOptions&)>;
    // These edits set only the fields they are about. They rely on `shot` resetting the record
    // first, so that nothing the store worked out for the kind gets mixed in.
    const auto yearToDate = [](ReportOptions& options) { options.preset = DatePreset::yearToDate; };
    const auto byMonth = [](ReportOptions& options) {
        options.preset = DatePreset::yearToDate;
        options.layout = ReportLayout::byMonth;
    };
    // Asks the sample data for the month instead of writing a date here, so the shots keep
    // following the books if that month moves.
    const auto voidedMonth = [](ReportOptions& options) { options.month = SampleData::stressVoidedMonth(); };
    const auto payables = [](ReportOptions& options) { options.aging = DocumentKind::bill; };
    // Every shot that changes options starts from the default record.
    const auto shot = [&](const Workspace& shown, const std::string& name, ReportKind kind, const Edit& change = {},
                          bool analysis = false) {
        // With no `change` the edit stays empty and the store's own options are shown. Otherwise
        // `change` is copied into a wrapper that resets the record before applying it.
        ReportShotState state;
        state.analysis = analysis;
        const Edit edit = change ? Edit([change](ReportOptions& options) {
            options = ReportOptions{};
            change(options);
        })
                                 : Edit{};
        reportScreenShot(shown, folder / (prefix + name + ".png"), name, kind, edit, state);
    };

    // Tested before `--driven-only`, so it wins when both are given. The window is 1440 by 1900
    // whatever the run's size, which is why these file names carry no prefix.
    if (arguments().has("--tall-only")) {
        ReportShotState tall;
        tall.size = SnapshotSize{1440, 1900};
        reportScreenShot(books, folder / "tb-today-tall.png", "tb-today-tall", K::trialBalance, {}, tall);
        reportScreenShot(books, folder / "bs-today-tall.png", "bs-today-tall", K::balanceSheet, {}, tall);
        return;
    }
    // The last argument is true for the stress books and false in the demo run.
    if (arguments().has("--driven-only")) {
        renderReportsDriven(folder, books, true);
        return;
    }

    shot(books, "pnl-month", K::profitAndLoss);
    shot(books, "bs-today", K::balanceSheet);
    shot(books, "cf-month", K::cashFlow);
    shot(books, "tb-today", K::trialBalance);
    shot(books, "aging-receivables", K::receivablesAging);
    shot(books, "gains-ytd", K::realizedGains, yearToDate);
    // A French note on the profit and loss the store shows by itself, built outside the shot's time.
    const Workspace noted = withNote(books, K::profitAndLoss, false, {}, true);
    // The note was made before this branch because both widths use it. A narrow run returns here,
    // without export sheets, driven stage or closing time line.
    if (narrow) {
        shot(books, "pnl-ytd-by-month", K::profitAndLoss, byMonth);
        shot(books, "aging-payables", K::receivablesAging, payables);
        shot(noted, "pnl-analysis", K::profitAndLoss, {}, true);
        return;
    }
    shot(books, "pnl-ytd", K::profitAndLoss, yearToDate);
    shot(books, "pnl-ytd-by-month", K::profitAndLoss, byMonth);
    shot(books, "pnl-voided-month", K::profitAndLoss, voidedMonth);
    // Drawn with no options changed, as the note was built, so the pane and the report beside it
    // match.
    shot(noted, "pnl-analysis-note", K::profitAndLoss, {}, true);
    shot(books, "bs-last-year-end", K::balanceSheet, [](ReportOptions& options) {
        options.asOf = AsOfPreset::endOfLastYear;
        options.comparison = ReportComparison::previousYear;
    });
    shot(books, "cf-ytd-by-month", K::cashFlow, byMonth);
    shot(books, "aging-payables", K::receivablesAging, payables);
    shot(books, "tb-voided-month", K::trialBalance, voidedMonth);
    shot(books, "gains-last-fiscal-year", K::realizedGains,
         [](ReportOptions& options) { options.preset = DatePreset::lastYear; });

    exportSheet("export-pnl", books, K::profitAndLoss, false, {}, folder);
    exportSheet("export-pack", books, K::profitAndLoss, true, {}, folder);
    exportSheet("export-bs", books, K::balanceSheet, false, {}, folder);
    exportSheet("export-aging", books, K::receivablesAging, false, {}, folder);
    exportSheet("export-gains", books, K::realizedGains, false, {}, folder);
    // Makes a second annotated copy, since this note must also quote the figure no report holds;
    // `noted` above lacks that sentence.
    exportSheet("export-pnl-note", withNote(books, K::profitAndLoss, true, {}, true), K::profitAndLoss, false, {},
                folder);
    renderReportsDriven(folder, books, true);
    say("done in " + secondsSince(started) + " s");
}

} // namespace kelvo::Snapshot
