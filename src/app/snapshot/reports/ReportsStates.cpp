/*
 * Draws the report screens to PNG files in a fixed list of states. A workspace goes into
 * `reportStore`, which puts a fresh store on the right screen with edited options, and the shot
 * functions pass that store's view to `render` or `Drive`. `withNote` takes the same route to
 * build a report, then files an analyst note about it in a copy of the books for a later shot.
 * Stores are not reused between shots, but the analyst's back end and model outlast them, so a
 * failed shot must restore both. `renderReportsStates` runs the list in order and stops early for
 * driven-only and narrow runs.
 */
#include "app/snapshot/reports/ReportsStates.h"

#include <QSizeF>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/reports/ReportChecks.h"
#include "app/snapshot/reports/ReportFixtures.h"
#include "app/snapshot/reports/ReportsAnalysisStates.h"
#include "app/snapshot/reports/ReportsDriven.h"
#include "app/services/ReportAnalyst.h"
#include "app/store/AppStore.h"
#include "app/store/StoreAnalysis.h"
#include "app/store/ReportScreens.h"
#include "app/store/state/ReportsState.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/reports/ReportScreen.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "app/views/reports/model/ReportPage.h"
#include "core/books/StarterBooks.h"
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

using Edit = std::function<void(ReportOptions&)>;

// Options given to a shot: the default record with `change` made to it, whatever the store
// would have worked out for the kind.
Edit base(Edit change) {
    // The returned edit owns `change` by move, so it stays usable after this call. The reset comes
    // first, otherwise it would wipe out what `change` sets. An empty `change` leaves the plain
    // default record, so `base({})` still overrides the store's own options, while an empty `Edit`
    // leaves them alone.
    return [change = std::move(change)](ReportOptions& options) {
        options = ReportOptions{};
        if (change) change(options);
    };
}

// Makes the store's analyst fail on the report of `kind` at once: the API back end with no model
// chosen, as a user who never picked one would see it.
void failAnalysis(AppStore& store, ReportKind kind) {
    // Back end and model are set before `analyse`, since the request has to meet the missing model
    // to fail. Neither is put back here: the caller must save both beforehand and restore them
    // after drawing.
    store.analyst().setBackend(AgentBackend::api);
    store.analyst().setModel({});
    // The kind goes through `shownKind` with the store's current options, so that the request
    // concerns the report the screen shows, such as the payables side of an aging, and not just
    // the kind passed in.
    const Report report = ReportOptionsStore::report(store, ReportPage::shownKind(kind, ReportOptionsStore::options(store, kind)));
    store.analyst().analyse(analysisRequest(store, report, {}, [](const ReportRow& row) { return row.label; }, {}));
}

// The texts of a snapshot analyst note on `report`, chosen by the kind asked for.
struct NoteTexts {
    std::string summary;
    std::vector<std::string> changes;
    std::vector<std::string> watch;
    std::vector<std::string> nextSteps;
};

// Builds the note's wording from figures read out of `report`, so the amounts quoted in a summary
// agree with the report beside it. The remaining sentences are fixed text. Kinds without a case of
// their own get a summary and empty lists, apart from the sentence that `unknown` adds.
NoteTexts noteTexts(const Report& report, ReportKind kind, const CurrencyCode& currency, bool unknown, bool french) {
    // A figure the report lacks reads as zero.
    // A sliced report reads from its summing column, as the pane beside it does.
    const int whole = report.summaryColumn();
    // The lookup yields an optional, and the fallback to a zero `Decimal` happens before
    // formatting, so a missing row gives a formatted zero amount in the books' currency and not an
    // empty gap in the sentence.
    const auto figure = [&](std::string_view row, int column) {
        return Format::money(report.value(row, column).value_or(Decimal()), currency);
    };
    NoteTexts texts;
    switch (kind) {
    case ReportKind::profitAndLoss: {
        const std::string net = figure("net", whole);
        const std::string income = figure("income.total", whole);
        // Column 1 counts as the comparison period only when the report says it shows a change.
        // Without that flag, or without a net figure in the column, `before` stays empty and the
        // note says there is no comparison, whatever else column 1 may hold. `before` serves only
        // as this test; the sentence formats the amount again through `figure`.
        const std::optional<Decimal> before = report.showsChange ? report.value("net", 1) : std::nullopt;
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
    // Added after the switch so that it joins the changes of whichever kind was asked for,
    // including a kind that only has the default summary. The amount is literal text and is never
    // looked up in the report.
    if (unknown)
        texts.changes.push_back(french ? "Les remboursements clients ont atteint 987 654 321 $US ce mois-ci."
                                       : "Customer refunds reached $987,654.32 this month.");
    return texts;
}

} // namespace

// Works in a strict order: build the store, open the panels, run `prepare`, start the failing
// analysis, then draw. Each step changes the store's state before the view is built from it, so
// the picture shows the final state without any later refresh. Only the drill waits for the view,
// because it acts on a widget.
void reportScreenShot(const Workspace& books, const std::filesystem::path& file, const std::string& name,
                      ReportKind kind, const std::function<void(ReportOptions&)>& edit,
                      const ReportShotState& state) {
    const Clock::time_point started = Clock::now();
    const std::unique_ptr<AppStore> shot = reportStore(books, kind, edit);
    // The chat first: opening it closes the analysis panel, as in the app.
    if (state.chat) shot->setChatOpen(true);
    // Sets the flag straight in the state after the chat has opened, which lets both panels be
    // open in one shot. In the reverse order, opening the chat would close the analysis panel
    // again.
    if (state.analysis) shot->editState<ReportsState>([](ReportsState& shown) { shown.isAnalysisOpen = true; });
    if (state.prepare) state.prepare(*shot);
    // The analyst's back end and model are the user's settings, shared by every later store:
    // a failed shot puts them back once it is drawn.
    const AgentBackend backend = shot->analyst().backend();
    // Read after `prepare` has run, so the values put back later are the ones `prepare` left, and
    // before `failAnalysis`, which overwrites both.
    const std::string model = shot->analyst().model();
    if (state.failed) failAnalysis(*shot, kind);
    const SnapshotSize window = state.size.value_or(windowSize());
    // The ledger panel of the drilled account open, as a click on its row opens it.
    std::optional<Uuid> drilled;
    if (!state.drill.empty())
        for (const Account& account : books.accounts)
            if (account.code == state.drill) {
                // The first account with the code wins. If none matches, `drilled` stays empty and
                // the screen is drawn without a ledger panel, with no message.
                drilled = account.id;
                break;
            }
    // Kept in a local because the builder below captures it by reference; it has to stay alive
    // until `render` has called that builder.
    const SnapshotView root = rootView(*shot);
    render(
        [&root, drilled](ViewContext& context) {
            // The view must exist before the drill, since the report page is found by searching
            // the widget tree under it. A tree without a `ReportScreen` gives null, and the view
            // is then returned as it is.
            QWidget* view = root(context);
            if (drilled)
                if (auto* page = view->findChild<ReportScreen*>()) page->toggleDrill(*drilled);
            return view;
        },
        QSizeF(window.width, window.height), file);
    // Runs after `render`, so the picture is drawn while the back end and model that caused the
    // failure are still in place. Other shots skip this, as they never changed the two settings
    // here.
    if (state.failed) {
        shot->analyst().setBackend(backend);
        shot->analyst().setModel(model);
    }
    // `snprintf` cuts a line that would not fit in 160 bytes instead of writing past the buffer.
    // The time covers building the store as well as drawing: a shot named `pnl-ytd` that takes
    // 1.26 seconds prints "  pnl-ytd: 1.3 s".
    char line[160];
    std::snprintf(line, sizeof line, "  %s: %.1f s", name.c_str(),
                  std::chrono::duration<double>(Clock::now() - started).count());
    say(line);
}

// Needs a live window because a popover exists only once its control has been clicked, which the
// builder passed to `render` in the other shots does not do. The steps depend on each other:
// click, shoot the popover, shoot the window, and close last.
void reportMenuShot(const Workspace& books, ReportKind kind, const char* control,
                    const std::function<void(ReportOptions&)>& edit, const std::filesystem::path& popoverFile,
                    const std::filesystem::path& windowFile, bool chat) {
    const std::unique_ptr<AppStore> shot = reportStore(books, kind, edit);
    shot->setChatOpen(chat);
    const SnapshotSize window = windowSize();
    // Declared after `shot`, so it is destroyed first and the window goes away before the store
    // its view was built on.
    Drive drive(rootView(*shot), QSizeF(window.width, window.height));
    // A control that is missing is named on its own line; the window behind is still shot.
    drive.click(control);
    drive.shotPopover(popoverFile);
    if (!windowFile.empty()) drive.shot(windowFile);
    drive.close();
}

// Edits reach the sheet through the store, where `reportStore` saves them under `kind`; `target`
// itself carries only the kind. The file name takes no width prefix, so "export-pnl" becomes
// "form-export-pnl.png" whatever the window size.
void exportSheet(const std::string& name, const Workspace& books, ReportKind kind, bool pack,
                 const std::function<void(ReportOptions&)>& edit, const std::filesystem::path& folder) {
    const std::unique_ptr<AppStore> shot = reportStore(books, kind, edit);
    ExportTarget target;
    target.report = kind;
    // A plain pointer for the lambda to capture, since a `unique_ptr` cannot be copied into it.
    // `shot` keeps ownership and outlives the `render` call.
    AppStore* host = shot.get();
    render(
        [host, target, pack](ViewContext&) -> QWidget* { return new ExportSheet(*host, target, ExportParts{}, {}, pack); },
           std::nullopt, folder / ("form-" + name + ".png"));
}

// The common start of the shots and of `withNote`. Because both go through here with the same kind
// and edit, a note is written about the same report that a later shot displays.
std::unique_ptr<AppStore> reportStore(const Workspace& books, ReportKind kind,
                                      const std::function<void(ReportOptions&)>& edit) {
    std::unique_ptr<AppStore> shot = store(books);
    shot->setScreen(reportScreen(kind));
    // No entry picked: the chat and the panels read nothing from one.
    shot->setSelectedEntryID(std::nullopt);
    // The edit receives the options the store worked out, so it can change one field and keep the
    // others, or replace the record as `base` does. With an empty edit nothing is written back,
    // and the store goes on using its own choice for the kind.
    if (edit) {
        ReportOptions options = ReportOptionsStore::options(*shot, kind);
        edit(options);
        ReportOptionsStore::setOptions(*shot, options, kind);
    }
    return shot;
}

// Leaves `books` untouched and returns a copy with the note added. The store here serves only to
// build the report the note is about and is dropped on return. A note for a report with changed
// options needs the same `edit` here and in the shot that shows it, as the by-month analysis shot
// does with `ytdByMonth`.
Workspace withNote(const Workspace& books, ReportKind kind, bool unknown,
                   const std::function<void(ReportOptions&)>& edit, bool french) {
    Workspace noted = books;
    const std::unique_ptr<AppStore> shot = reportStore(books, kind, edit);
    // The store maps an aging kind to the side its options show, so a payables note lands on
    // the payables report.
    const Report report = ReportOptionsStore::report(*shot, kind);
    const NoteTexts texts = noteTexts(report, kind, books.reporting, unknown, french);
    // Kind and key come from the built report and not from the `kind` argument, because the store
    // may have switched an aging to its other side. The creation time is fixed and counts seconds
    // from 2001-01-01 UTC: 9,495 days of 86,400 seconds make 820,368,000, and the remaining 24,800
    // seconds are 6 h 53 min 20 s. The id is new on each call.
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

std::string reportsHeader(const Workspace& books) {
    return "reports: " + std::to_string(books.entries.size()) + " entries, " + std::to_string(books.accounts.size()) +
           " accounts, books start " + dateText(booksStart(books)) + ", closed through " +
           dateText(books.closedThrough);
}

void renderReportsStates(const std::filesystem::path& folder) {
    // Turns off buffering so that each line appears as soon as it is written and is not lost if a
    // later shot ends the process. `setvbuf` has to come before other work on the stream, hence
    // its place at the top.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point started = Clock::now();
    // The limit itself counts as wide: 1199 gives a narrow run and 1200 a wide one. The prefix
    // keeps the two runs from overwriting each other's screens when they share a folder.
    const bool narrow = windowSize().width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const Workspace demo = SampleData::demo();
    say(reportsHeader(demo));
    printReportChecks(demo);
    // Checked after the header and the report checks, so those are printed in this mode too. The
    // screens, the export sheets and the closing time line are skipped.
    if (arguments().has("--driven-only")) {
        renderReportsDriven(folder, demo, false);
        return;
    }
    using K = ReportKind;
    // An empty edit, which makes `reportStore` keep the options the store picks for the kind. It
    // is not the same as `base({})`, which forces the default record.
    const Edit none;
    // Only the file name gets the prefix; the timing line prints the bare name, so `pnl-month` in
    // a narrow run is written to "narrow-pnl-month.png" but reported as "pnl-month". The three
    // flags are positional, in the order analysis, chat, failed.
    const auto shot = [&](const std::string& name, const Workspace& books, ReportKind kind, const Edit& edit,
                          bool analysis = false, bool chat = false, bool failed = false) {
        ReportShotState state;
        state.analysis = analysis;
        state.chat = chat;
        state.failed = failed;
        reportScreenShot(books, folder / (prefix + name + ".png"), name, kind, edit, state);
    };

    // The first look at every report, in both widths.
    shot("pnl-month", demo, K::profitAndLoss, none);
    shot("bs-today", demo, K::balanceSheet, none);
    shot("cf-month", demo, K::cashFlow, none);
    shot("tb-today", demo, K::trialBalance, none);
    shot("aging-receivables", demo, K::receivablesAging, none);
    // The investments books' one sale falls on 2026-11-20: the gains shots pick periods that
    // hold it, unless the period itself is what the shot shows.
    const Workspace& investments = reportsInvestmentBooks();
    const Edit gainsYearToDate = base([](ReportOptions& o) { o.preset = DatePreset::yearToDate; });
    shot("gains-ytd", investments, K::realizedGains, gainsYearToDate);

    const Edit ytdByMonth = base([](ReportOptions& o) {
        o.preset = DatePreset::yearToDate;
        o.layout = ReportLayout::byMonth;
    });
    // Payables have no kind of their own in this list: they are the receivables aging with its
    // document side switched to bills. That is why the payables shots and their export pass
    // `receivablesAging` together with this edit.
    const Edit payables = base([](ReportOptions& o) { o.aging = DocumentKind::bill; });
    if (narrow) {
        // A narrow window: a few states whose layout changes most with the width.
        shot("pnl-ytd-by-month", demo, K::profitAndLoss, ytdByMonth);
        // The note is built with no edit and the shot is drawn with `none`, so both use the
        // options the store works out and concern the same report.
        const Workspace noted = withNote(demo, K::profitAndLoss, false);
        shot("pnl-analysis", noted, K::profitAndLoss, none, true);
        shot("aging-payables", demo, K::receivablesAging, payables);
        shot("bs-analysis-empty", demo, K::balanceSheet, none, true);
        return;
    }

    // The profit and loss under periods, layouts, comparisons, scales and ranges.
    const auto pnl = [&](const std::string& name, const Edit& edit) { shot(name, demo, K::profitAndLoss, edit); };
    pnl("pnl-no-comparison", base({}));
    pnl("pnl-same-period-last-year", base([](ReportOptions& o) { o.comparison = ReportComparison::previousYear; }));
    pnl("pnl-ytd", base([](ReportOptions& o) { o.preset = DatePreset::yearToDate; }));
    pnl("pnl-ytd-by-month", ytdByMonth);
    pnl("pnl-ytd-by-quarter", base([](ReportOptions& o) {
            o.preset = DatePreset::yearToDate;
            o.layout = ReportLayout::byQuarter;
        }));
    pnl("pnl-last-fiscal-year", base([](ReportOptions& o) { o.preset = DatePreset::lastYear; }));
    pnl("pnl-last-quarter", base([](ReportOptions& o) { o.preset = DatePreset::lastQuarter; }));
    // A month is named by its first day, so this asks for October 2026 and not for a single date.
    // The balance sheet, trial balance and aging take a month through the same field.
    pnl("pnl-closed-month", base([](ReportOptions& o) { o.month = LocalDate(2026, 10, 1); }));
    pnl("pnl-ytd-thousands", base([](ReportOptions& o) {
            o.preset = DatePreset::yearToDate;
            o.amounts = ReportScale::thousands;
        }));
    // The demo books' figures are too short for millions, which the reports then leave unoffered:
    // the millions shots are of books holding one licence of tens of millions.
    const Workspace millions = reportsMillionsBooks();
    shot("pnl-ytd-millions", millions, K::profitAndLoss, base([](ReportOptions& o) {
             o.preset = DatePreset::yearToDate;
             o.amounts = ReportScale::millions;
         }));
    pnl("pnl-before-books", base([](ReportOptions& o) {
            o.customFrom = LocalDate(2019, 1, 1);
            o.customTo = LocalDate(2019, 12, 31);
        }));
    pnl("pnl-custom-range", base([](ReportOptions& o) {
            // Both ends fall inside a month, 10 July and 20 November, so the range starts and
            // stops with partial months, unlike the presets.
            o.customFrom = LocalDate(2026, 7, 10);
            o.customTo = LocalDate(2026, 11, 20);
        }));

    // The analysis pane: first run, a note, a note quoting a figure no report holds, a failure,
    // then beside the chat.
    shot("pnl-analysis-empty", demo, K::profitAndLoss, none, true);
    {
        // The blocks around these shots limit how long each annotated copy of the books lives: it
        // is freed before the next one is made, and the name `noted` can be used again.
        const Workspace noted = withNote(demo, K::profitAndLoss, false);
        shot("pnl-analysis-note", noted, K::profitAndLoss, none, true);
    }
    {
        const Workspace noted = withNote(demo, K::profitAndLoss, true);
        shot("pnl-analysis-unknown-figure", noted, K::profitAndLoss, none, true);
    }
    // Read the flags as analysis open, chat closed, analyst failing. The pane has to be open, or
    // the failure would not be seen in the picture.
    shot("pnl-analysis-failed", demo, K::profitAndLoss, none, true, false, true);
    {
        // The same by-month edit goes to the note and to the shot. The note then takes its figures
        // from the summing column of the sliced report, not from a single month.
        const Workspace noted = withNote(demo, K::profitAndLoss, false, ytdByMonth);
        shot("pnl-analysis-by-month", noted, K::profitAndLoss, ytdByMonth, true);
    }
    shot("pnl-chat", demo, K::profitAndLoss, none, false, true);
    {
        // Relies on `reportScreenShot` opening the chat before it sets the analysis flag;
        // otherwise this shot would lose its analysis panel.
        const Workspace noted = withNote(demo, K::profitAndLoss, false);
        shot("pnl-analysis-and-chat", noted, K::profitAndLoss, none, true, true);
    }

    // The balance sheet on its as-of dates, compared, scaled and with its analysis pane.
    const auto bs = [&](const std::string& name, const Edit& edit) { shot(name, demo, K::balanceSheet, edit); };
    bs("bs-no-comparison", base({}));
    // Changes both the date and the comparison, so the end of last year stands beside a figure for
    // the year before it.
    bs("bs-last-year-end", base([](ReportOptions& o) {
           o.asOf = AsOfPreset::endOfLastYear;
           o.comparison = ReportComparison::previousYear;
       }));
    bs("bs-last-fiscal-year-compare", base([](ReportOptions& o) { o.comparison = ReportComparison::previousYear; }));
    bs("bs-closed-month", base([](ReportOptions& o) { o.month = LocalDate(2026, 10, 1); }));
    bs("bs-end-last-quarter", base([](ReportOptions& o) { o.asOf = AsOfPreset::endOfLastQuarter; }));
    shot("bs-millions", millions, K::balanceSheet, base([](ReportOptions& o) { o.amounts = ReportScale::millions; }));
    bs("bs-before-books", base([](ReportOptions& o) { o.month = LocalDate(2019, 1, 1); }));
    shot("bs-analysis-empty", demo, K::balanceSheet, none, true);
    {
        const Workspace noted = withNote(demo, K::balanceSheet, false);
        shot("bs-analysis-note", noted, K::balanceSheet, none, true);
    }

    // The cash flow over its periods.
    const auto cf = [&](const std::string& name, const Edit& edit) { shot(name, demo, K::cashFlow, edit); };
    cf("cf-no-comparison", base({}));
    cf("cf-ytd", base([](ReportOptions& o) { o.preset = DatePreset::yearToDate; }));
    cf("cf-ytd-by-month", ytdByMonth);
    cf("cf-closed-month", base([](ReportOptions& o) { o.month = LocalDate(2026, 10, 1); }));
    cf("cf-before-books", base([](ReportOptions& o) {
           o.customFrom = LocalDate(2019, 1, 1);
           o.customTo = LocalDate(2019, 12, 31);
       }));
    {
        const Workspace noted = withNote(demo, K::cashFlow, false);
        shot("cf-analysis-note", noted, K::cashFlow, none, true);
    }

    // The trial balance on earlier dates and scaled.
    const auto tb = [&](const std::string& name, const Edit& edit) { shot(name, demo, K::trialBalance, edit); };
    tb("tb-end-last-month", base([](ReportOptions& o) { o.asOf = AsOfPreset::endOfLastMonth; }));
    tb("tb-last-year-end", base([](ReportOptions& o) { o.asOf = AsOfPreset::endOfLastYear; }));
    tb("tb-thousands", base([](ReportOptions& o) { o.amounts = ReportScale::thousands; }));
    tb("tb-before-books", base([](ReportOptions& o) { o.month = LocalDate(2019, 1, 1); }));

    // Both sides of the aging on earlier dates, out of step with its control account, and empty.
    const auto aging = [&](const std::string& name, const Edit& edit) {
        shot(name, demo, K::receivablesAging, edit);
    };
    aging("aging-payables", payables);
    aging("aging-receivables-last-month", base([](ReportOptions& o) { o.asOf = AsOfPreset::endOfLastMonth; }));
    aging("aging-payables-last-month", base([](ReportOptions& o) {
              o.asOf = AsOfPreset::endOfLastMonth;
              o.aging = DocumentKind::bill;
          }));
    aging("aging-receivables-last-year-end", base([](ReportOptions& o) { o.asOf = AsOfPreset::endOfLastYear; }));
    {
        // These books are used for one shot only, so they are built inside the block and released
        // straight after it.
        const Workspace gap = reportsControlGapBooks();
        shot("aging-control-gap", gap, K::receivablesAging, none);
    }
    aging("aging-empty", base([](ReportOptions& o) { o.month = LocalDate(2019, 1, 1); }));
    aging("aging-payables-empty", base([](ReportOptions& o) {
              o.month = LocalDate(2019, 1, 1);
              o.aging = DocumentKind::bill;
          }));

    // Realized gains over the demo books, then over books with trades, under each period and
    // with the first-in-first-out cost method.
    shot("gains-demo-ytd", demo, K::realizedGains, none);
    const auto gains = [&](const std::string& name, const Edit& edit) {
        shot(name, investments, K::realizedGains, edit);
    };
    // The month of the sale.
    gains("gains-month", base([](ReportOptions& o) { o.month = LocalDate(2026, 11, 1); }));
    gains("gains-last-quarter", base([](ReportOptions& o) { o.preset = DatePreset::lastQuarter; }));
    gains("gains-last-fiscal-year", base([](ReportOptions& o) { o.preset = DatePreset::lastYear; }));
    gains("gains-closed-month", base([](ReportOptions& o) { o.month = LocalDate(2026, 10, 1); }));
    {
        // Works on a copy because `investments` is const and is used again for the export sheet
        // below. The period is the same as in `gains-ytd`, so the cost method is the only setting
        // that differs between the two pictures.
        Workspace fifo = investments;
        fifo.investmentSettings.costMethod = CostMethod::fifo;
        shot("gains-fifo", fifo, K::realizedGains, gainsYearToDate);
    }

    // Every report over new books with nothing posted.
    {
        Workspace empty = starter("Dental Care", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal());
        // Clears the closing date that the starter books may carry, so no period counts as closed
        // in these shots.
        empty.closedThrough.reset();
        // Pairs each short name with its kind; the loop appends the suffix, so "pnl" becomes
        // "pnl-empty-books". A new report kind needs a row here to get its empty state drawn.
        const std::pair<const char*, ReportKind> reports[] = {
            {"pnl", K::profitAndLoss}, {"bs", K::balanceSheet},         {"cf", K::cashFlow},
            {"tb", K::trialBalance},   {"aging", K::receivablesAging}, {"gains", K::realizedGains}};
        for (const auto& [name, kind] : reports) shot(std::string(name) + "-empty-books", empty, kind, none);
    }

    // The export sheet of each report.
    exportSheet("export-pnl", demo, K::profitAndLoss, false, none, folder);
    // The temporary workspace lives until the end of this statement, which covers the whole
    // `exportSheet` call. As no edit is given to either function, the note belongs to the report
    // being exported.
    exportSheet("export-pnl-note", withNote(demo, K::profitAndLoss, false), K::profitAndLoss, false, none, folder);
    exportSheet("export-pnl-unknown-figure", withNote(demo, K::profitAndLoss, true), K::profitAndLoss, false, none,
                folder);
    exportSheet("export-pnl-by-month", demo, K::profitAndLoss, false, ytdByMonth, folder);
    // With `pack` set, the sheet opens with the month-end pack chosen, though the target still
    // names the profit and loss as the screen it was opened from.
    exportSheet("export-pack", demo, K::profitAndLoss, true, none, folder);
    exportSheet("export-bs", demo, K::balanceSheet, false, none, folder);
    exportSheet("export-cf", demo, K::cashFlow, false, none, folder);
    exportSheet("export-tb", demo, K::trialBalance, false, none, folder);
    exportSheet("export-aging", demo, K::receivablesAging, false, none, folder);
    exportSheet("export-aging-payables", demo, K::receivablesAging, false, payables, folder);
    exportSheet("export-gains", investments, K::realizedGains, false, gainsYearToDate, folder);

    // Reached in wide runs only, because the narrow branch has already returned. For the same
    // reason `prefix` is empty when it is handed to `renderAnalysisStates`.
    renderReportsDriven(folder, demo, false);
    // The analysis pane's states the list above leaves out.
    renderAnalysisStates(demo, folder, prefix);
    // Counts from the top of the function, so the total includes building the demo books and
    // running the checks as well as the drawing.
    say("done in " + secondsSince(started) + " s");
}

} // namespace kelvo::Snapshot
