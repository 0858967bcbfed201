#include "app/snapshot/reports/ReportsStates.h"

#include <QSizeF>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/reports/ReportsAnalysis.h"
#include "app/snapshot/reports/ReportChecks.h"
#include "app/snapshot/reports/ReportFixtures.h"
#include "app/snapshot/reports/ReportsDriven.h"
#include "app/store/AppStore.h"
#include "app/store/ReportScreens.h"
#include "app/store/state/ReportsState.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/reports/ReportScreen.h"
#include "app/views/reports/model/ReportOptionsStore.h"
#include "app/views/reports/model/ReportPage.h"
#include "core/reports/ReportBooks.h"
#include "core/reports/ReportNotes.h"
#include "core/money/Format.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

std::string dateText(const std::optional<LocalDate>& date) {
    return date ? "Optional(" + date->toString() + ")" : std::string("nil");
}

// One report screen of the states run, written to the prefix, the name and ".png", with the
// ledger panel of the account with `drilledCode` open.
void screen(const Workspace& books, const std::filesystem::path& folder, const std::string& prefix,
            const std::string& name, ReportKind kind, const std::function<void(ReportOptions&)>& edit = {},
            const std::string& drilledCode = {}) {
    ReportShotState state;
    state.drill = drilledCode;
    reportScreenShot(books, folder / (prefix + name + ".png"), name, kind, edit, state);
}

// The report screen of `kind` in a live window with one control clicked, shot whole and with
// the popover alone ("-popover").
void driven(const Workspace& books, const std::filesystem::path& folder, const std::string& name, ReportKind kind,
            const char* control, const std::function<void(ReportOptions&)>& edit = {}) {
    reportMenuShot(books, kind, control, edit, folder / (name + "-popover.png"), folder / (name + ".png"));
}

// The texts of a snapshot analyst note on `report`, chosen by the kind asked for.
struct NoteTexts {
    std::string summary;
    std::vector<std::string> changes;
    std::vector<std::string> watch;
    std::vector<std::string> nextSteps;
};

NoteTexts noteTexts(const Report& report, ReportKind kind, const CurrencyCode& currency, bool unknown, bool french) {
    // A figure the report lacks reads as zero.
    const auto figure = [&](std::string_view row, int column) {
        return Format::money(report.value(row, column).value_or(Decimal()), currency);
    };
    NoteTexts texts;
    switch (kind) {
    case ReportKind::profitAndLoss: {
        const std::string net = figure("net", 0);
        const std::string income = figure("income.total", 0);
        const std::optional<Decimal> before = report.value("net", 1);
        if (french) {
            texts.summary = "Le résultat net de la période est de " + net + " pour " + income + " de produits.";
            texts.changes = {"Les produits atteignent " + income + ".",
                             before ? "Le résultat net précédent était de " + figure("net", 1) + "."
                                    : std::string("Pas de période de comparaison.")};
            texts.watch = {"Les charges d’exploitation absorbent l’essentiel de la marge brute."};
            texts.nextSteps = {"Relire les trois plus grosses charges avant la clôture du mois."};
        } else {
            texts.summary = "Net income for the period is " + net + " on " + income + " of income.";
            texts.changes = {"Income is " + income + ".",
                             before ? "Net income in the comparison period was " + figure("net", 1) + "."
                                    : std::string("There is no comparison period.")};
            texts.watch = {"Operating expenses take most of the gross margin."};
            texts.nextSteps = {"Review the three largest expenses before the month closes."};
        }
        break;
    }
    case ReportKind::balanceSheet: {
        const std::string assets = figure("assets.total", 0);
        const std::string equity = figure("equity.total", 0);
        if (french) {
            texts.summary = "Le total de l’actif est de " + assets + " et les capitaux propres de " + equity + ".";
            texts.changes = {"L’actif progresse avec la trésorerie."};
            texts.watch = {"Les créances clients représentent une part importante de l’actif."};
            texts.nextSteps = {"Relancer les factures échues."};
        } else {
            texts.summary = "Total assets are " + assets + " and total equity is " + equity + ".";
            texts.changes = {"Assets grew with cash."};
            texts.watch = {"Receivables are a large share of assets."};
            texts.nextSteps = {"Chase the overdue invoices."};
        }
        break;
    }
    case ReportKind::cashFlow: {
        const std::string change = figure("change", 0);
        if (french) {
            texts.summary = "La trésorerie varie de " + change + " sur la période.";
            texts.changes = {"L’exploitation finance l’essentiel du mouvement."};
            texts.watch = {"Peu de marge si un gros client paie en retard."};
            texts.nextSteps = {"Prévoir les paiements fiscaux du trimestre."};
        } else {
            texts.summary = "Cash changed by " + change + " over the period.";
            texts.changes = {"Operations drive most of the movement."};
            texts.watch = {"Little room if a large customer pays late."};
            texts.nextSteps = {"Plan this quarter’s tax payments."};
        }
        break;
    }
    default: texts.summary = "A short read of this report."; break;
    }
    if (unknown)
        texts.changes.push_back(french ? "Les remboursements clients ont atteint 987 654 321 $US ce mois-ci."
                                       : "Customer refunds reached $987,654.32 this month.");
    return texts;
}

} // namespace

void reportScreenShot(const Workspace& books, const std::filesystem::path& file, const std::string& name,
                      ReportKind kind, const std::function<void(ReportOptions&)>& edit,
                      const ReportShotState& state) {
    const Clock::time_point started = Clock::now();
    const std::unique_ptr<AppStore> shot = reportStore(books, kind, edit);
    // The chat first: opening it closes the analysis panel, as in the app.
    if (state.chat) shot->setChatOpen(true);
    if (state.analysis) shot->editState<ReportsState>([](ReportsState& shown) { shown.isAnalysisOpen = true; });
    if (state.prepare) state.prepare(*shot);
    const SnapshotSize window = state.size.value_or(windowSize());
    // The ledger panel of the drilled account open, as a click on its row opens it.
    std::optional<Uuid> drilled;
    if (!state.drill.empty())
        for (const Account& account : books.accounts)
            if (account.code == state.drill) {
                drilled = account.id;
                break;
            }
    const SnapshotView root = rootView(*shot);
    render(
        [&root, drilled](ViewContext& context) {
            QWidget* view = root(context);
            if (drilled)
                if (auto* page = view->findChild<ReportScreen*>()) page->toggleDrill(*drilled);
            return view;
        },
        QSizeF(window.width, window.height), file);
    char line[160];
    std::snprintf(line, sizeof line, "  %s: %.1f s", name.c_str(),
                  std::chrono::duration<double>(Clock::now() - started).count());
    say(line);
}

void reportMenuShot(const Workspace& books, ReportKind kind, const char* control,
                    const std::function<void(ReportOptions&)>& edit, const std::filesystem::path& popoverFile,
                    const std::filesystem::path& windowFile) {
    const std::unique_ptr<AppStore> shot = reportStore(books, kind, edit);
    const SnapshotSize window = windowSize();
    Drive drive(rootView(*shot), QSizeF(window.width, window.height));
    // A control that is missing is named on its own line; the window behind is still shot.
    drive.click(control);
    drive.shotPopover(popoverFile);
    if (!windowFile.empty()) drive.shot(windowFile);
    drive.close();
}

void exportSheet(const std::string& name, const Workspace& books, ReportKind kind, bool pack,
                 const std::function<void(ReportOptions&)>& edit, const std::filesystem::path& folder) {
    const std::unique_ptr<AppStore> shot = reportStore(books, kind, edit);
    ExportTarget target;
    target.report = kind;
    AppStore* host = shot.get();
    render(
        [host, target, pack](ViewContext&) -> QWidget* { return new ExportSheet(*host, target, ExportParts{}, {}, pack); },
           std::nullopt, folder / ("form-" + name + ".png"));
}

std::unique_ptr<AppStore> reportStore(const Workspace& books, ReportKind kind,
                                      const std::function<void(ReportOptions&)>& edit) {
    std::unique_ptr<AppStore> shot = store(books);
    shot->setScreen(reportScreen(kind));
    if (edit) {
        ReportOptions options = ReportOptionsStore::options(*shot, kind);
        edit(options);
        ReportOptionsStore::setOptions(*shot, options, kind);
    }
    return shot;
}

Workspace withNote(const Workspace& books, ReportKind kind, bool unknown,
                   const std::function<void(ReportOptions&)>& edit, bool french) {
    Workspace noted = books;
    const std::unique_ptr<AppStore> shot = reportStore(books, kind, edit);
    // The store maps an aging kind to the side its options show, so a payables note lands on
    // the payables report.
    const Report report = ReportOptionsStore::report(*shot, kind);
    const NoteTexts texts = noteTexts(report, kind, books.reporting, unknown, french);
    ReportNote note;
    note.id = Uuid::random();
    note.kind = report.kind;
    note.key = report.key();
    note.summary = texts.summary;
    note.changes = texts.changes;
    note.watch = texts.watch;
    note.nextSteps = texts.nextSteps;
    note.drafter = "Claude Code";
    // 2026-12-31 06:53:20 UTC.
    note.created = 820'392'800;
    note.includeInExport = true;
    saveReportNote(noted, note);
    return noted;
}

void renderReportsStates(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point started = Clock::now();
    const Workspace books = SampleData::demo();
    say("reports: " + std::to_string(books.entries.size()) + " entries, " + std::to_string(books.accounts.size()) +
        " accounts, books start " + dateText(booksStart(books)) + ", closed through " + dateText(books.closedThrough));
    printReportChecks(books);
    if (arguments().has("--driven-only")) {
        renderReportsDriven(folder, books, false);
        return;
    }
    const bool narrow = windowSize().width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";

    screen(books, folder, prefix, "pnl-month", ReportKind::profitAndLoss);
    screen(books, folder, prefix, "bs-today", ReportKind::balanceSheet);
    screen(books, folder, prefix, "cf-month", ReportKind::cashFlow);
    screen(books, folder, prefix, "tb-today", ReportKind::trialBalance);
    screen(books, folder, prefix, "aging-receivables", ReportKind::receivablesAging);
    screen(books, folder, prefix, "gains-ytd", ReportKind::realizedGains,
           [](ReportOptions& options) { options.preset = DatePreset::yearToDate; });
    if (narrow) {
        screen(books, folder, prefix, "pnl-ytd-by-month", ReportKind::profitAndLoss, [](ReportOptions& options) {
            options.preset = DatePreset::yearToDate;
            options.layout = ReportLayout::byMonth;
        });
        screen(books, folder, prefix, "aging-payables", ReportKind::receivablesAging,
               [](ReportOptions& options) { options.aging = DocumentKind::bill; });
        renderAnalysisStates(books, folder, prefix);
        return;
    }
    const auto pnl = [&](const char* name, const std::function<void(ReportOptions&)>& edit) {
        screen(books, folder, prefix, name, ReportKind::profitAndLoss, edit);
    };
    pnl("pnl-no-comparison", [](ReportOptions&) {});
    pnl("pnl-same-period-last-year", [](ReportOptions& o) { o.comparison = ReportComparison::previousYear; });
    pnl("pnl-ytd", [](ReportOptions& o) { o.preset = DatePreset::yearToDate; });
    pnl("pnl-ytd-by-month", [](ReportOptions& o) {
        o.preset = DatePreset::yearToDate;
        o.layout = ReportLayout::byMonth;
    });
    pnl("pnl-ytd-by-quarter", [](ReportOptions& o) {
        o.preset = DatePreset::yearToDate;
        o.layout = ReportLayout::byQuarter;
    });
    pnl("pnl-last-fiscal-year", [](ReportOptions& o) { o.preset = DatePreset::lastYear; });
    pnl("pnl-last-quarter", [](ReportOptions& o) { o.preset = DatePreset::lastQuarter; });
    pnl("pnl-closed-month", [](ReportOptions& o) { o.month = LocalDate(2026, 10, 1); });
    pnl("pnl-ytd-thousands", [](ReportOptions& o) {
        o.preset = DatePreset::yearToDate;
        o.amounts = ReportScale::thousands;
    });
    pnl("pnl-ytd-millions", [](ReportOptions& o) {
        o.preset = DatePreset::yearToDate;
        o.amounts = ReportScale::millions;
    });
    pnl("pnl-before-books", [](ReportOptions& o) {
        o.customFrom = LocalDate(2019, 1, 1);
        o.customTo = LocalDate(2019, 12, 31);
    });
    pnl("pnl-custom-range", [](ReportOptions& o) {
        o.customFrom = LocalDate(2026, 7, 10);
        o.customTo = LocalDate(2026, 11, 20);
    });
    screen(books, folder, prefix, "aging-payables", ReportKind::receivablesAging,
           [](ReportOptions& o) { o.aging = DocumentKind::bill; });
    screen(reportsControlGapBooks(), folder, prefix, "aging-control-gap", ReportKind::receivablesAging);
    screen(books, folder, prefix, "bs-compared", ReportKind::balanceSheet,
           [](ReportOptions& o) { o.comparison = ReportComparison::previousYear; });
    screen(books, folder, prefix, "bs-ledger-panel", ReportKind::balanceSheet, {}, "1010");
    renderAnalysisStates(books, folder, prefix);
    driven(books, folder, "pnl-view-menu", ReportKind::profitAndLoss, "reportView");
    driven(books, folder, "aging-view-menu", ReportKind::receivablesAging, "reportView");
    driven(books, folder, "pnl-compare-menu", ReportKind::profitAndLoss, "reportCompare");
    {
        // One step toward earlier months with the stepper of the table's head.
        const std::unique_ptr<AppStore> shot = store(books);
        shot->setScreen(Screen::profitAndLoss);
        ReportOptions options = ReportOptionsStore::options(*shot, ReportKind::profitAndLoss);
        options.preset = DatePreset::yearToDate;
        options.layout = ReportLayout::byMonth;
        ReportOptionsStore::setOptions(*shot, options, ReportKind::profitAndLoss);
        const SnapshotSize window = windowSize();
        Drive drive(rootView(*shot), QSizeF(window.width, window.height));
        if (drive.click("reportEarlierColumns")) drive.shot(folder / "pnl-ytd-by-month-earlier.png");
    }
    // A pick in the view menu redraws the report behind the menu, which stays open.
    {
        const std::unique_ptr<AppStore> shot = store(books);
        shot->setScreen(Screen::balanceSheet);
        const SnapshotSize window = windowSize();
        Drive drive(rootView(*shot), QSizeF(window.width, window.height));
        if (drive.click("reportView")) {
            ReportOptions options = ReportOptionsStore::options(*shot, ReportKind::balanceSheet);
            options.showsCodes = false;
            ReportOptionsStore::setOptions(*shot, options, ReportKind::balanceSheet);
            drive.settle(8);
            drive.shot(folder / "bs-view-menu-codes-off.png");
        }
    }
    // The export sheet of each report.
    exportSheet("export-pnl", books, ReportKind::profitAndLoss, false, {}, folder);
    exportSheet("export-pnl-note", withNote(books, ReportKind::profitAndLoss, false), ReportKind::profitAndLoss, false,
                {}, folder);
    exportSheet("export-pnl-unknown-figure", withNote(books, ReportKind::profitAndLoss, true),
                ReportKind::profitAndLoss, false, {}, folder);
    exportSheet("export-pnl-by-month", books, ReportKind::profitAndLoss, false, [](ReportOptions& o) {
        o.preset = DatePreset::yearToDate;
        o.layout = ReportLayout::byMonth;
    }, folder);
    exportSheet("export-pack", books, ReportKind::profitAndLoss, true, {}, folder);
    exportSheet("export-bs", books, ReportKind::balanceSheet, false, {}, folder);
    exportSheet("export-cf", books, ReportKind::cashFlow, false, {}, folder);
    exportSheet("export-tb", books, ReportKind::trialBalance, false, {}, folder);
    exportSheet("export-aging", books, ReportKind::receivablesAging, false, {}, folder);
    exportSheet("export-aging-payables", books, ReportKind::receivablesAging, false,
                [](ReportOptions& o) { o.aging = DocumentKind::bill; }, folder);
    exportSheet("export-gains", books, ReportKind::realizedGains, false, {}, folder);
    screen(books, folder, prefix, "pnl-ledger-panel", ReportKind::profitAndLoss,
           [](ReportOptions& o) { o.preset = DatePreset::yearToDate; }, "4000");
    screen(books, folder, prefix, "pnl-ytd-by-month-ledger-panel", ReportKind::profitAndLoss,
           [](ReportOptions& o) {
               o.preset = DatePreset::yearToDate;
               o.layout = ReportLayout::byMonth;
           },
           "6000");
    renderReportsDriven(folder, books, false);
    say("done in " + secondsSince(started) + " s");
}

} // namespace kelvo::Snapshot
