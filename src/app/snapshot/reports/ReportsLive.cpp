/*
 * Draws the report screens, export sheets and printed report pages as PNG files for a snapshot
 * run, over either the demo or the stress books. Both entry points build the books and a noted
 * copy, then branch on the window's width: a narrow window gets a short list of screens and
 * returns, a wide one goes on to the exports. Screens pass through `page`, which applies the
 * "--only" filter and starts from fresh report options; sheets and printed pages go through
 * `liveExport` and `pages`, which have no such filter. The books are built once and passed along
 * as constants, and a store is made from them for the sheets and printed pages. Steps that can't
 * find their account or tax return end early and leave their pictures out.
 */
#include "app/snapshot/reports/ReportsLive.h"

#include <QPainter>
#include <QSizeF>

#include <chrono>
#include <cstdio>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/snapshot/SheetShot.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/reports/ReportFixtures.h"
#include "app/snapshot/reports/ReportsStates.h"
#include "app/snapshot/taxes/TaxesStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/TaxesState.h"
#include "app/l10n/Tr.h"
#include "app/views/ledger/model/LedgerExport.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/reports/ReportPaper.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "app/views/reports/model/ReportPage.h"
#include "core/books/StarterBooks.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/samples/SampleData.h"
#include "core/tax/TaxReturn.h"

namespace kelvo::Snapshot {

namespace {

namespace fs = std::filesystem;

using Edit = std::function<void(ReportOptions&)>;

// The password a protected export of a snapshot run shows: never one a user chose.
constexpr const char* samplePassword = "kv7-r2m-q4x";

// Names every picture here, so "pnl-cash" becomes "live-pnl-cash.png" in `folder`. The filter in
// `wanted` sees the name without this prefix.
fs::path live(const fs::path& folder, const std::string& name) { return folder / ("live-" + name + ".png"); }

// The year so far beside the same months of the year before.
void yearOnYear(ReportOptions& options) {
    // Changes these two options and leaves the others as they came. The same edit goes to
    // `withNote` when the noted books are made, so the shots over those books ask for the period
    // and comparison the note was made with.
    options.preset = DatePreset::yearToDate;
    options.comparison = ReportComparison::previousYear;
}

// How an export sheet opens beyond what the target presets: CSV instead of a PDF, protected
// with the run's sample password, drawn by itself at its whole height (tall) rather than over
// the run's window.
struct SheetShot {
    // Handed to the sheet when it is built, unlike `pdf` and `protect`, which are applied to its
    // choices afterwards.
    bool pack = false;
    // Three states: empty keeps the format the sheet itself starts with, true asks for a PDF and
    // false for CSV.
    std::optional<bool> pdf;
    bool protect = false;
    bool tall = false;
};

// Draws one export sheet over a store the caller already holds. The sheet is built inside the
// lambda, when the drawing code asks for it. The lambda refers to `shown`, so the store has to
// outlive the call, while `target` and `how` are copied in.
void liveExport(AppStore& shown, const std::string& name, const ExportTarget& target, const SheetShot& how,
                 const fs::path& folder) {
    const SnapshotView sheet = [&shown, target, how](ViewContext&) -> QWidget* {
        auto* sheet = new ExportSheet(shown, target, ExportParts{}, {}, how.pack);
        // Starts from what the sheet chose for its target and changes just the fields `how` names,
        // so the remaining choices stay as the sheet preset them.
        ExportChoices choices = sheet->choices();
        if (how.pdf) choices.pdf = *how.pdf;
        if (how.protect) {
            choices.protect = true;
            choices.password = samplePassword;
        }
        // With a default `how` nothing differs and the sheet is drawn exactly as it opened,
        // without a call to `setChoices`.
        if (choices != sheet->choices()) sheet->setChoices(choices);
        return sheet;
    };
    // No size lets the sheet take its own height, which shows parts that would have to scroll in a
    // window. Otherwise it is shown at the height of the run's window.
    if (how.tall)
        render(sheet, std::nullopt, live(folder, name));
    else
        sheetInWindow(sheet, windowSize().height, live(folder, name));
}

// Makes a store for this one sheet, with `kind` and `edit` setting up the report behind it.
// `target` alone says what is exported, which is why the ledger and insight sheets can pass the
// profit and loss here. The store is a local that lives until the drawing returns.
void liveExport(const std::string& name, const Workspace& books, const ExportTarget& target, ReportKind kind,
                 const Edit& edit, const SheetShot& how, const fs::path& folder) {
    const std::unique_ptr<AppStore> shown = reportStore(books, kind, edit);
    liveExport(*shown, name, target, how, folder);
}

// Sets the report and leaves the rest of the target at its defaults, with no account or dates of
// its own.
ExportTarget reportTarget(ReportKind kind) {
    ExportTarget target;
    target.report = kind;
    return target;
}

// One printed page, white, at its paper size.
class PageView : public QWidget {
public:
    // Keeps its own page, so the widget doesn't depend on the list the page came from.
    explicit PageView(PrintedPage page) : page_(std::move(page)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The paper is filled first because the page's content is painted on top of it.
        painter.fillRect(rect(), Qt::white);
        ReportPaper::paint(painter, page_);
    }

private:
    PrintedPage page_;
};

// Writes one picture per page, counted from 1: the second page of "bs" is "live-pdf-bs-2.png".
// `size` must be the page size the pages were laid out for, so callers take it from the same print
// options. An empty list writes nothing, and `most` caps how many pages are drawn, not how many
// are laid out.
void pages(const std::string& name, const std::vector<PrintedPage>& printed, QSizeF size, const fs::path& folder,
           std::size_t most = std::numeric_limits<std::size_t>::max()) {
    for (std::size_t i = 0; i < printed.size() && i < most; ++i) {
        // Copied so that the lambda can hold the page by value.
        const PrintedPage page = printed[i];
        render([page](ViewContext&) -> QWidget* { return new PageView(page); }, size,
               live(folder, "pdf-" + name + "-" + std::to_string(i + 1)));
    }
}

// The printed pages of the report of `kind`, branded and with commentary, as its PDF holds them.
void reportPages(const std::string& name, const Workspace& books, ReportKind kind, const Edit& edit, bool landscape,
                 PaperSize paper, const fs::path& folder) {
    const std::unique_ptr<AppStore> shown = reportStore(books, kind, edit);
    // The options are read back from the store rather than built from `edit` here, so the printed
    // report uses what the store settled on for this kind.
    const ReportOptions options = ReportOptionsStore::options(*shown, kind);
    ReportWriterOptions print;
    print.paper = paper;
    // The scale is carried over by hand because the print options hold their own; without this
    // line a report set to thousands or millions would be laid out with the writer's default
    // scale.
    print.amounts = options.amounts;
    print.landscape = landscape;
    const Report report = ReportOptionsStore::report(*shown, kind, options);
    // The page size is asked for after paper and orientation are set, and from the same `print`,
    // so picture and layout agree.
    pages(name, ReportPaper::reportPages(ReportOptionsStore::context(*shown), report, print),
          QSizeF(print.pageWidth(), print.pageHeight()), folder);
}

// Returns the first account with exactly this code, or nothing. Callers have to handle the empty
// result, as fixture books need not hold the account.
std::optional<Uuid> accountByCode(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts)
        if (account.code == code) return account.id;
    return std::nullopt;
}

// The export of the year's sales tax return and the taxes page it is opened from.
void taxExport(const fs::path& folder) {
    const TaxesBooks fixtures = taxesBooks();
    const TaxesFixture& fixture = fixtures.yearEnd;
    std::optional<TaxReturn> found;
    // Takes the first return of account 2100 whose period starts on 2026-01-01; a return of that
    // account starting on another day is passed over.
    for (const TaxReturn& taxReturn : taxReturns(fixture.workspace, fixture.today))
        if (taxReturn.account.code == "2100" && taxReturn.period.start == LocalDate(2026, 1, 1)) {
            found = taxReturn;
            break;
        }
    // Without that return neither the sheet nor the taxes page is drawn, and the rest of the
    // export stage carries on.
    if (!found) return;
    const std::unique_ptr<AppStore> shown = taxesStore(fixture, false, false);
    ExportTarget target;
    target.kind = ExportTarget::Kind::taxReturn;
    target.accountID = found->account.id;
    // The start date comes from the return that was found, so the sheet and the page drawn below
    // speak of the same period.
    target.from = found->period.start;
    liveExport(*shown, "export-tax", target, {}, folder);
    // The state is replaced whole, with the found return selected, before the page is drawn from
    // the same store.
    shown->editState<TaxesState>([&](TaxesState& state) {
        state = taxesState(fixture, "Summary", found->id(), "All", std::nullopt);
    });
    render(rootView(*shown), windowPoints(), live(folder, "taxes-export-entry"));
}

// What leaves the report screens, after them in the wide run over the demo books.
void exportStage(const Workspace& demo, const Workspace& noted, const fs::path& folder) {
    using K = ReportKind;
    // Shared by the profit and loss sheets and packs below. Once this stage runs, all of it runs:
    // "--only" decides whether it starts, not which of its pictures are taken.
    const ExportTarget pnl = reportTarget(K::profitAndLoss);

    liveExport("export-report", noted, pnl, K::profitAndLoss, yearOnYear, {}, folder);
    // The braces fill `SheetShot` in field order: pack, pdf, protect, tall. `{false, false}` is
    // therefore a single report as CSV, and `{true, std::nullopt, false, true}` below is the pack
    // in its own format, unprotected, at full height.
    liveExport("export-report-csv", noted, pnl, K::profitAndLoss, yearOnYear, {false, false}, folder);
    liveExport("export-report-password", demo, reportTarget(K::balanceSheet), K::balanceSheet, {},
                {false, std::nullopt, true}, folder);
    liveExport("export-pack", demo, pnl, K::profitAndLoss, {}, {true}, folder);
    liveExport("export-pack-full", demo, pnl, K::profitAndLoss, {}, {true, std::nullopt, false, true}, folder);
    // May be empty. It is then passed on as no account to the ledger sheet and the ledger page,
    // and the printed ledgers at the end are left out.
    const std::optional<Uuid> bank = accountByCode(demo, "1010");
    ExportTarget ledger;
    ledger.kind = ExportTarget::Kind::ledger;
    ledger.accountID = bank;
    ledger.from = LocalDate(2026, 12, 1);
    ledger.to = LocalDate(2026, 12, 31);
    liveExport("export-ledger", demo, ledger, K::profitAndLoss, {}, {}, folder);

    taxExport(folder);

    for (const auto& [name, insight] : {std::pair{"export-analytics", "Analytics"}, {"export-forecast", "Cash forecast"}}) {
        ExportTarget target;
        target.kind = ExportTarget::Kind::insight;
        target.insight = insight;
        liveExport(name, demo, target, K::profitAndLoss, {}, {}, folder);
    }

    {
        const std::unique_ptr<AppStore> shown = store(demo);
        // The selected entry is cleared and the account set before drawing, so the page opens on
        // the bank account with no entry picked. The block lets this store go before the printed
        // pages begin.
        shown->setScreen(Screen::generalLedger);
        shown->setSelectedEntryID(std::nullopt);
        shown->editState<LedgerState>([&bank](LedgerState& state) { state.ledgerAccountID = bank; });
        render(rootView(*shown), windowPoints(), live(folder, "gl-export-entry"));
    }

    const PaperSize a4 = PaperSize::a4;
    reportPages("pnl-compare", noted, K::profitAndLoss, yearOnYear, false, a4, folder);
    reportPages("bs", demo, K::balanceSheet,
                [](ReportOptions& o) { o.comparison = ReportComparison::previousPeriod; }, false, a4, folder);
    // By month and by year the report is printed landscape, as these layouts put several periods
    // side by side.
    reportPages("pnl-months", demo, K::profitAndLoss, [](ReportOptions& o) {
        o.preset = DatePreset::yearToDate;
        o.layout = ReportLayout::byMonth;
    }, true, a4, folder);
    reportPages("pnl-years", demo, K::profitAndLoss, [](ReportOptions& o) { o.layout = ReportLayout::byYear; }, true,
                a4, folder);
    reportPages("pnl-cash", demo, K::profitAndLoss, [](ReportOptions& o) { o.basis = ReportBasis::cash; }, false, a4,
                folder);
    reportPages("aging", demo, K::receivablesAging, {}, false, a4, folder);
    reportPages("tb", demo, K::trialBalance, {}, false, a4, folder);
    // The one report printed on Letter paper; the others of this group use A4, so both page sizes
    // get a picture.
    reportPages("pnl-letter", demo, K::profitAndLoss, [](ReportOptions& o) { o.month = LocalDate(2026, 10, 1); },
                false, PaperSize::letter, folder);

    // The month-end pack of October with every default part, compared with the month before.
    const std::unique_ptr<AppStore> packStore = reportStore(demo, K::profitAndLoss, {});
    ReportWriterOptions print;
    // October is passed as its first day. `print` keeps its defaults here, and the page size is
    // read from it unchanged.
    pages("pack",
          ReportPaper::packPages(ReportOptionsStore::context(*packStore), LocalDate(2026, 10, 1), defaultPackParts(),
                                 print, true),
          QSizeF(print.pageWidth(), print.pageHeight()), folder);

    // December of the bank account in the general ledger, landscape, as its PDF export lays it out.
    const Workspace& books = packStore->workspace();
    // Copies the account, since the model and the page title need the whole record and not just
    // its id. `bank` is tested before it is read, because reading an empty optional is undefined.
    std::optional<Account> account;
    for (const Account& candidate : books.accounts)
        if (bank && candidate.id == *bank) account = candidate;
    // Leaves the function, so the ledger of all accounts and the portrait ledger are skipped too,
    // although the first of them doesn't need this account.
    if (!account) return;
    const LocalDate from(2026, 12, 1);
    const LocalDate to(2026, 12, 31);
    // Built once and used for the model and the rows of all three ledgers below. The dates must
    // match between the two: each model is made for the same range its rows are taken from.
    const LedgerNames names(books);
    const LedgerModel model(books, names, LedgerModel::Inputs{account, from, to, {}, packStore->today()});
    ReportWriterOptions ledgerPrint;
    ledgerPrint.commentary = false;
    ledgerPrint.landscape = true;
    pages("ledger",
          ReportPaper::ledgerPages(ReportOptionsStore::context(*packStore), LedgerExport::rows(books, names, model, from, to),
                                   QString::fromStdString(account->displayName()), from, to, ledgerPrint),
          QSizeF(ledgerPrint.pageWidth(), ledgerPrint.pageHeight()), folder);
    // Every account over all time, on A4 turned, its first two pages: the widest mix of names,
    // descriptions and figures the ledger prints.
    {
        // Starts at the last day of the range and moves back to the earliest entry, so entries
        // dated later don't affect it. With entries on 2026-03-05 and 2026-01-10 it ends at
        // 2026-01-10; with no entries it stays at 2026-12-31 and the range is that one day.
        LocalDate first = to;
        for (const JournalEntry& entry : books.entries) first = std::min(first, entry.date);
        // No account here means all accounts, in contrast to the bank model above.
        const LedgerModel everything(books, names, LedgerModel::Inputs{std::nullopt, first, to, {}, packStore->today()});
        // Copied from the bank ledger's options, so it stays landscape and without commentary, and
        // just the paper is set. Inside this block the name hides the paper size `a4` declared
        // further up.
        ReportWriterOptions a4 = ledgerPrint;
        a4.paper = PaperSize::a4;
        // The whole ledger is laid out before the cap of two applies, so page numbers or totals
        // that depend on the full length are unaffected by it.
        pages("ledger-all",
              ReportPaper::ledgerPages(ReportOptionsStore::context(*packStore),
                                       LedgerExport::rows(books, names, everything, first, to),
                                       tr("General ledger"), first, to, a4),
              QSizeF(a4.pageWidth(), a4.pageHeight()), folder, 2);
    }
    // Turned to portrait in the sheet: the narrowest table the ledger prints.
    ReportWriterOptions portrait = ledgerPrint;
    // Same rows and dates as the landscape bank ledger; only the orientation differs, which makes
    // the two sets of pictures comparable.
    portrait.landscape = false;
    pages("ledger-portrait",
          ReportPaper::ledgerPages(ReportOptionsStore::context(*packStore),
                                   LedgerExport::rows(books, names, model, from, to),
                                   QString::fromStdString(account->displayName()), from, to, portrait),
          QSizeF(portrait.pageWidth(), portrait.pageHeight()), folder);
}

// The export sheets and printed pages of the stress books, after their screens.
void stressExports(const Workspace& stress, const Workspace& noted, const fs::path& folder) {
    // The sheet and the printed pages use the noted books with `yearOnYear`, the edit their note
    // was made with. The pack uses the plain stress books and is drawn at its full height.
    const ExportTarget pnl = reportTarget(ReportKind::profitAndLoss);
    liveExport("stress-export", noted, pnl, ReportKind::profitAndLoss, yearOnYear, {}, folder);
    liveExport("stress-export-pack", stress, pnl, ReportKind::profitAndLoss, {}, {true, std::nullopt, false, true},
                folder);
    reportPages("stress-pnl", noted, ReportKind::profitAndLoss, yearOnYear, false, PaperSize::a4, folder);
}

// The value after "--only": the live run then takes only the screens whose names hold it.
std::optional<std::string> only() { return arguments().value("--only"); }

// A plain, case-sensitive search anywhere in the name: "--only pnl" keeps "pnl-cash" as well as
// "narrow-pnl" and "stress-pnl-years". Without the option all names pass.
bool wanted(const std::string& name) {
    const std::optional<std::string> text = only();
    return !text || name.find(*text) != std::string::npos;
}

// One live report screen, "live-<name>.png", over the base options with `edit` on top; none
// when "--only" leaves it out.
void page(const fs::path& folder, const std::string& name, const Workspace& books, ReportKind kind,
          const Edit& edit = {}, const ReportShotState& state = {}) {
    if (!wanted(name)) return;
    // Whatever options the shot arrives with are reset first, so each screen shows the defaults
    // plus its own edit, and the order of the shots doesn't matter. Sheets and printed pages skip
    // this reset and hand their edit straight to `reportStore`.
    reportScreenShot(books, live(folder, name), name, kind, [edit](ReportOptions& options) {
        options = ReportOptions{};
        if (edit) edit(options);
    }, state);
}

// The realized gains screen over the investments books, built once for the run.
void gainsPage(const fs::path& folder, const std::string& name, const Edit& edit = {}) {
    // `page` asks the same question, but its arguments are evaluated before the call, so without
    // this test the investments books would be built even for a screen that is left out.
    if (!wanted(name)) return;
    page(folder, name, reportsInvestmentBooks(), ReportKind::realizedGains, edit);
}

void yearToDate(ReportOptions& options) { options.preset = DatePreset::yearToDate; }

// Sets the period as well as the layout, so the columns are the months of the year so far.
void byMonth(ReportOptions& options) {
    options.preset = DatePreset::yearToDate;
    options.layout = ReportLayout::byMonth;
}

// Calls `byMonth` first and adds the scale, so a change to the monthly period or layout reaches
// this variant too.
void byMonthInMillions(ReportOptions& options) {
    byMonth(options);
    options.amounts = ReportScale::millions;
}

void byYear(ReportOptions& options) { options.layout = ReportLayout::byYear; }

void previousPeriod(ReportOptions& options) { options.comparison = ReportComparison::previousPeriod; }

// The toolbar menus of the report screens as a click opens them: the popover alone
// ("live-menu-<name>.png") and the window behind it ("live-menu-<name>-window.png").
void menus(const Workspace& demo, const fs::path& folder) {
    // The menus are taken or left as a group. "--only menu-bs-asof" still draws all five, and
    // "--only pnl" draws none, although three of the names contain "pnl".
    if (const std::optional<std::string> text = only(); text && text->find("menu") == std::string::npos) return;
    const struct {
        const char* name;
        ReportKind kind;
        const char* control;
    } shots[] = {{"pnl-period", ReportKind::profitAndLoss, "reportPeriod"},
                 {"pnl-compare", ReportKind::profitAndLoss, "reportCompare"},
                 {"pnl-view", ReportKind::profitAndLoss, "reportView"},
                 {"bs-asof", ReportKind::balanceSheet, "reportAsOf"},
                 {"aging-view", ReportKind::receivablesAging, "reportView"}};
    for (const auto& shot : shots) {
        const std::string name = std::string("menu-") + shot.name;
        // One call writes both pictures, the popover and its window, from options reset to the
        // defaults.
        reportMenuShot(demo, shot.kind, shot.control, [](ReportOptions& options) { options = ReportOptions{}; },
                       live(folder, name), live(folder, name + "-window"));
    }
}

void narrowDemo(const Workspace& demo, const Workspace& noted, const fs::path& folder) {
    using K = ReportKind;
    // Made without an edit, to go with the analysis shot that keeps the default options. The other
    // analysis shot asks for `yearOnYear` and so takes `noted`, which was made with that edit.
    const Workspace narrowNoted = withNote(demo, K::profitAndLoss, false);
    ReportShotState analysis;
    analysis.analysis = true;
    ReportShotState drill;
    drill.drill = "4000";
    page(folder, "narrow-default-analysis", narrowNoted, K::profitAndLoss, {}, analysis);
    page(folder, "narrow-years", demo, K::profitAndLoss, byYear);
    page(folder, "narrow-pnl", demo, K::profitAndLoss, yearOnYear);
    page(folder, "narrow-months", demo, K::profitAndLoss, byMonth);
    page(folder, "narrow-aging", demo, K::receivablesAging);
    gainsPage(folder, "narrow-gains", yearToDate);
    page(folder, "narrow-analysis", noted, K::profitAndLoss, yearOnYear, analysis);
    page(folder, "narrow-drill", demo, K::profitAndLoss, yearOnYear, drill);
}

void wideDemo(const Workspace& demo, const Workspace& noted, const fs::path& folder) {
    using K = ReportKind;
    page(folder, "pnl-default", demo, K::profitAndLoss);
    page(folder, "bs-default", demo, K::balanceSheet);
    page(folder, "cf-default", demo, K::cashFlow);
    page(folder, "tb-default", demo, K::trialBalance);
    page(folder, "aging-default", demo, K::receivablesAging);
    gainsPage(folder, "gains-default");
    page(folder, "pnl-compare-month", demo, K::profitAndLoss, previousPeriod);
    page(folder, "pnl-years", demo, K::profitAndLoss, byYear);
    page(folder, "pnl-cash", demo, K::profitAndLoss, [](ReportOptions& o) { o.basis = ReportBasis::cash; });
    page(folder, "bs-cash", demo, K::balanceSheet, [](ReportOptions& o) { o.basis = ReportBasis::cash; });
    page(folder, "bs-closed", demo, K::balanceSheet, [](ReportOptions& o) { o.day = LocalDate(2026, 10, 31); });
    page(folder, "aging-invoice-summary", demo, K::receivablesAging, [](ReportOptions& o) {
        o.agingView = AgingOptions::make(AgingOptions::AgeBy::invoiceDate, 4, AgingOptions::Length::days30, false);
    });
    page(folder, "aging-weeks", demo, K::receivablesAging, [](ReportOptions& o) {
        o.agingView = AgingOptions::make(AgingOptions::AgeBy::dueDate, 6, AgingOptions::Length::days14, true);
    });
    page(folder, "pnl-no-codes-empty", demo, K::profitAndLoss, [](ReportOptions& o) {
        o.showsEmpty = true;
        o.showsCodes = false;
    });
    // Stands between screens but filters by its own rule, so "--only" with a screen's name skips
    // it.
    menus(demo, folder);
    page(folder, "pnl-compare", demo, K::profitAndLoss, yearOnYear);
    page(folder, "pnl-months", demo, K::profitAndLoss, byMonth);
    page(folder, "pnl-quarters", demo, K::profitAndLoss, [](ReportOptions& o) {
        o.preset = DatePreset::yearToDate;
        o.layout = ReportLayout::byQuarter;
        o.amounts = ReportScale::thousands;
    });
    page(folder, "pnl-closed-month", demo, K::profitAndLoss, [](ReportOptions& o) {
        o.month = LocalDate(2026, 10, 1);
        o.comparison = ReportComparison::previousPeriod;
    });
    // Both ends are set, giving a range from the middle of October to the end of November. It
    // crosses 31 October, the day the "bs-closed" screen stands at.
    page(folder, "pnl-partly-final", demo, K::profitAndLoss, [](ReportOptions& o) {
        o.customFrom = LocalDate(2026, 10, 15);
        o.customTo = LocalDate(2026, 11, 30);
    });
    ReportShotState drill;
    drill.drill = "4000";
    page(folder, "pnl-drill", demo, K::profitAndLoss, yearOnYear, drill);
    ReportShotState analysis;
    analysis.analysis = true;
    page(folder, "pnl-analysis", noted, K::profitAndLoss, yearOnYear, analysis);
    page(folder, "bs-compare", demo, K::balanceSheet, previousPeriod);
    // Reuses the state of the profit and loss drill, whose shot is already taken by now. A balance
    // sheet needs one of its own accounts, here the bank account.
    drill.drill = "1010";
    page(folder, "bs-drill", demo, K::balanceSheet, previousPeriod, drill);
    page(folder, "cf-compare", demo, K::cashFlow, yearOnYear);
    page(folder, "cf-months", demo, K::cashFlow, byMonth);
    page(folder, "aging-payables", demo, K::receivablesAging, [](ReportOptions& o) { o.aging = DocumentKind::bill; });
    // Tested here as well as in `page`, because the credit books are a fresh demo with documents
    // posted into it, built as an argument before `page` could decline. The empty books below are
    // guarded for the same reason.
    if (wanted("aging-credits")) page(folder, "aging-credits", reportsCreditBooks(), K::receivablesAging);
    gainsPage(folder, "gains-ytd", yearToDate);
    page(folder, "before-books", demo, K::trialBalance, [](ReportOptions& o) { o.day = LocalDate(2019, 1, 31); });
    page(folder, "before-books-pnl", demo, K::profitAndLoss, [](ReportOptions& o) { o.month = LocalDate(2019, 1, 1); });
    if (wanted("empty-books"))
        page(folder, "empty-books",
             starter("New Studio", CurrencyCode::usd(), ChartTemplate::services, TaxStyle::none, Decimal(0)),
             K::profitAndLoss);
    ReportShotState chat;
    chat.chat = true;
    page(folder, "chat-open", demo, K::profitAndLoss, yearOnYear, chat);
}

// A width of exactly 1200 counts as wide; 1199 is narrow.
bool narrowWindow() { return windowSize().width < 1200; }

} // namespace

Workspace reportsCreditBooks() {
    Workspace books = SampleData::demo();
    const BusinessDocument* invoice = nullptr;
    // Takes the first match in the order of the list, which need not be the earliest date. It has
    // to be without payments, as the full amount is paid below, and to have a line, as the first
    // line's account is read without a further check.
    for (const BusinessDocument& document : books.documents)
        if (document.kind == DocumentKind::invoice && !document.isQuote() && !document.isCreditNote() &&
            document.status == DocumentStatus::issued && document.payments.empty() &&
            document.issueDate > LocalDate(2026, 10, 31) && !document.lines.empty()) {
            invoice = &document;
            break;
        }
    const std::optional<Uuid> bank = accountByCode(books, "1010");
    if (!invoice || !bank) return books;
    // What is needed from the invoice is copied out before the books change. `invoice` points into
    // `books.documents`, and adding the credit note could move its elements, so the pointer isn't
    // used after this group.
    const Uuid invoiceID = invoice->id;
    const Uuid income = invoice->lines.front().accountID;
    // The payment covers net plus tax, worked out with the tax codes of these books, so nothing of
    // the invoice stays open.
    const Decimal amount = invoice->subtotal() + invoice->tax(taxCodesOf(books));
    // In the reporting currency the rate is 1; otherwise the invoice's own rate is used, so
    // payment and invoice are converted alike.
    const Decimal rate = invoice->currency == books.reporting ? Decimal(1) : invoice->rate;
    const LocalDate day(2026, 12, 20);
    try {
        (void)recordPayment(books, invoiceID, day, amount, rate, *bank);
        // Follows the payment on purpose of order: the invoice is already settled, so the 600
        // isn't taken up by an open balance.
        BusinessDocument credit = newCreditNote(books, invoiceID, day);
        DocumentLine line;
        line.id = Uuid::random();
        line.description = "Hours not delivered";
        line.quantity = Decimal(1);
        line.unitPrice = Decimal(600);
        line.accountID = income;
        // Replaces the lines the new note came with by this single one, 1 × 600, booked to the
        // same account as the invoice's first line.
        credit.lines = {line};
        // Saved before it is issued, since `issue` is given just the id and has to find the note
        // in the books.
        saveDocument(books, credit);
        issue(books, credit.id);
    } catch (const std::exception& error) {
        say(std::string("couldn't seed the credit: ") + error.what());
    }
    return books;
}

void renderReportsLive(const fs::path& folder) {
    // Output is unbuffered so that progress lines appear as they are printed, even when the run is
    // piped or stops halfway.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const auto started = std::chrono::steady_clock::now();
    const Workspace demo = SampleData::demo();
    // The demo books with a note for the year-on-year profit and loss; `demo` itself stays without
    // it for the other screens.
    const Workspace noted = withNote(demo, ReportKind::profitAndLoss, false, yearOnYear);
    if (narrowWindow()) {
        narrowDemo(demo, noted, folder);
        return;
    }
    wideDemo(demo, noted, folder);
    // The screens come first and filter themselves, so "--only pdf" draws none of them and then
    // runs the whole export stage. "--only pnl" draws the matching screens and stops here.
    if (const std::optional<std::string> text = only(); text && !text->starts_with("pdf") && !text->starts_with("export")) {
        say("done (only " + *text + ")");
        return;
    }
    exportStage(demo, noted, folder);
    say("done in " + secondsSince(started) + " s");
}

void renderReportsLiveStress(const fs::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const auto started = std::chrono::steady_clock::now();
    using K = ReportKind;
    const Workspace stress = SampleData::stress();
    // Made with `yearOnYear`, as the analysis screen, the export sheet and the printed pages that
    // use these books all ask for it.
    const Workspace noted = withNote(stress, K::profitAndLoss, false, yearOnYear, true);
    if (narrowWindow()) {
        page(folder, "stress-narrow-default", stress, K::profitAndLoss);
        page(folder, "stress-narrow-pnl", stress, K::profitAndLoss, yearOnYear);
        page(folder, "stress-narrow-months", stress, K::profitAndLoss, byMonthInMillions);
        page(folder, "stress-narrow-aging", stress, K::receivablesAging);
        return;
    }
    page(folder, "stress-pnl-default", stress, K::profitAndLoss);
    page(folder, "stress-bs-default", stress, K::balanceSheet);
    page(folder, "stress-pnl-years", stress, K::profitAndLoss, byYear);
    page(folder, "stress-pnl", stress, K::profitAndLoss, yearOnYear);
    page(folder, "stress-pnl-months", stress, K::profitAndLoss, byMonthInMillions);
    page(folder, "stress-bs", stress, K::balanceSheet, previousPeriod);
    page(folder, "stress-cf", stress, K::cashFlow, yearOnYear);
    page(folder, "stress-tb", stress, K::trialBalance);
    page(folder, "stress-aging", stress, K::receivablesAging);
    ReportShotState analysis;
    analysis.analysis = true;
    page(folder, "stress-analysis", noted, K::profitAndLoss, yearOnYear, analysis);
    // Reached on a wide window whatever "--only" says, so a run narrowed to one screen still takes
    // the time of the exports.
    stressExports(stress, noted, folder);
    say("done in " + secondsSince(started) + " s");
}

} // namespace kelvo::Snapshot

