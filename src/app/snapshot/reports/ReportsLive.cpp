#include "app/snapshot/reports/ReportsLive.h"

#include <QPainter>
#include <QSizeF>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/reports/ReportsStates.h"
#include "app/snapshot/taxes/TaxesStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/TaxesState.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/ledger/model/LedgerExport.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/reports/ReportPaper.h"
#include "app/views/reports/model/ReportOptionsStore.h"
#include "app/views/reports/model/ReportPage.h"
#include "core/samples/SampleData.h"
#include "core/tax/TaxReturn.h"

namespace kelvo::Snapshot {

namespace {

namespace fs = std::filesystem;

using Edit = std::function<void(ReportOptions&)>;

// The password a protected export of a snapshot run shows: never one a user chose.
constexpr const char* samplePassword = "kv7-r2m-q4x";

fs::path live(const fs::path& folder, const std::string& name) { return folder / ("live-" + name + ".png"); }

void yearOnYear(ReportOptions& options) { options.comparison = ReportComparison::previousYear; }

// How an export sheet opens beyond what the target presets: CSV instead of a PDF, protected
// with the run's sample password, against a window 1500 points high.
struct SheetShot {
    bool pack = false;
    std::optional<bool> pdf;
    bool protect = false;
    bool tall = false;
};

void liveExport(AppStore& shown, const std::string& name, const ExportTarget& target, const SheetShot& how,
                 const fs::path& folder) {
    const std::optional<double> kept = SheetScaffold::windowHeight();
    if (how.tall) SheetScaffold::setSnapshotWindowHeight(1500);
    render(
        [&shown, target, how](ViewContext&) -> QWidget* {
            auto* sheet = new ExportSheet(shown, target, ExportParts{}, {}, how.pack);
            ExportChoices choices = sheet->choices();
            if (how.pdf) choices.pdf = *how.pdf;
            if (how.protect) {
                choices.protect = true;
                choices.password = samplePassword;
            }
            if (choices != sheet->choices()) sheet->setChoices(choices);
            return sheet;
        },
        std::nullopt, live(folder, name));
    SheetScaffold::setSnapshotWindowHeight(kept);
}

void liveExport(const std::string& name, const Workspace& books, const ExportTarget& target, ReportKind kind,
                 const Edit& edit, const SheetShot& how, const fs::path& folder) {
    const std::unique_ptr<AppStore> shown = reportStore(books, kind, edit);
    liveExport(*shown, name, target, how, folder);
}

ExportTarget reportTarget(ReportKind kind) {
    ExportTarget target;
    target.report = kind;
    return target;
}

// One printed page, white, at its paper size.
class PageView : public QWidget {
public:
    explicit PageView(PrintedPage page) : page_(std::move(page)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        ReportPaper::paint(painter, page_);
    }

private:
    PrintedPage page_;
};

void pages(const std::string& name, const std::vector<PrintedPage>& printed, QSizeF size, const fs::path& folder) {
    for (std::size_t i = 0; i < printed.size(); ++i) {
        const PrintedPage page = printed[i];
        render([page](ViewContext&) -> QWidget* { return new PageView(page); }, size,
               live(folder, "pdf-" + name + "-" + std::to_string(i + 1)));
    }
}

// The printed pages of the report of `kind`, branded and with commentary, as its PDF holds them.
void reportPages(const std::string& name, const Workspace& books, ReportKind kind, const Edit& edit, bool landscape,
                 PaperSize paper, const fs::path& folder) {
    const std::unique_ptr<AppStore> shown = reportStore(books, kind, edit);
    const ReportOptions options = ReportOptionsStore::options(*shown, kind);
    ReportWriterOptions print;
    print.paper = paper;
    print.amounts = options.amounts;
    print.landscape = landscape;
    const Report report = ReportOptionsStore::report(*shown, kind, options);
    pages(name, ReportPaper::reportPages(ReportOptionsStore::context(*shown), report, print),
          QSizeF(print.pageWidth(), print.pageHeight()), folder);
}

QSizeF window() {
    const SnapshotSize size = windowSize();
    return {size.width, size.height};
}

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
    for (const TaxReturn& taxReturn : taxReturns(fixture.workspace, fixture.today))
        if (taxReturn.account.code == "2100" && taxReturn.period.start == LocalDate(2026, 1, 1)) {
            found = taxReturn;
            break;
        }
    if (!found) return;
    const std::unique_ptr<AppStore> shown = taxesStore(fixture, false, false);
    ExportTarget target;
    target.kind = ExportTarget::Kind::taxReturn;
    target.accountID = found->account.id;
    target.from = found->period.start;
    liveExport(*shown, "export-tax", target, {}, folder);
    shown->editState<TaxesState>([&](TaxesState& state) {
        state = taxesState(fixture, "Summary", found->id(), "All", std::nullopt);
    });
    render(rootView(*shown), window(), live(folder, "taxes-export-entry"));
}

} // namespace

void renderReportsLive(const fs::path& folder) {
    const Workspace demo = SampleData::demo();
    const Workspace noted = withNote(demo, ReportKind::profitAndLoss, false);
    using K = ReportKind;
    const ExportTarget pnl = reportTarget(K::profitAndLoss);

    liveExport("export-report", noted, pnl, K::profitAndLoss, yearOnYear, {}, folder);
    liveExport("export-report-csv", noted, pnl, K::profitAndLoss, yearOnYear, {false, false}, folder);
    liveExport("export-report-password", demo, reportTarget(K::balanceSheet), K::balanceSheet, {},
                {false, std::nullopt, true}, folder);
    liveExport("export-pack", demo, pnl, K::profitAndLoss, {}, {true}, folder);
    liveExport("export-pack-full", demo, pnl, K::profitAndLoss, {}, {true, std::nullopt, false, true}, folder);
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
        shown->setScreen(Screen::generalLedger);
        shown->setSelectedEntryID(std::nullopt);
        shown->editState<LedgerState>([&bank](LedgerState& state) { state.ledgerAccountID = bank; });
        render(rootView(*shown), window(), live(folder, "gl-export-entry"));
    }

    const PaperSize a4 = PaperSize::a4;
    reportPages("pnl-compare", noted, K::profitAndLoss, yearOnYear, false, a4, folder);
    reportPages("bs", demo, K::balanceSheet,
                [](ReportOptions& o) { o.comparison = ReportComparison::previousPeriod; }, false, a4, folder);
    reportPages("pnl-months", demo, K::profitAndLoss, [](ReportOptions& o) {
        o.preset = DatePreset::yearToDate;
        o.layout = ReportLayout::byMonth;
    }, true, a4, folder);
    reportPages("pnl-years", demo, K::profitAndLoss, [](ReportOptions& o) { o.layout = ReportLayout::byYear; }, true,
                a4, folder);
    reportPages("pnl-cash", demo, K::profitAndLoss, [](ReportOptions& o) { o.basis = ReportBasis::cash; }, false, a4,
                folder);
    reportPages("aging", demo, K::receivablesAging, {}, false, a4, folder);
    reportPages("pnl-letter", demo, K::profitAndLoss, [](ReportOptions& o) { o.month = LocalDate(2026, 10, 1); },
                false, PaperSize::letter, folder);

    // The month-end pack of October with every default part, compared with the month before.
    const std::unique_ptr<AppStore> packStore = reportStore(demo, K::profitAndLoss, {});
    ReportWriterOptions print;
    pages("pack",
          ReportPaper::packPages(ReportOptionsStore::context(*packStore), LocalDate(2026, 10, 1), defaultPackParts(),
                                 print, true),
          QSizeF(print.pageWidth(), print.pageHeight()), folder);

    // December of the bank account in the general ledger, landscape, as its PDF export lays it out.
    const Workspace& books = packStore->workspace();
    std::optional<Account> account;
    for (const Account& candidate : books.accounts)
        if (bank && candidate.id == *bank) account = candidate;
    if (!account) return;
    const LocalDate from(2026, 12, 1);
    const LocalDate to(2026, 12, 31);
    const LedgerNames names(books);
    const LedgerModel model(books, names, LedgerModel::Inputs{account, from, to, {}, packStore->today()});
    ReportWriterOptions ledgerPrint;
    ledgerPrint.commentary = false;
    ledgerPrint.landscape = true;
    pages("ledger",
          ReportPaper::ledgerPages(ReportOptionsStore::context(*packStore), LedgerExport::rows(books, names, model, from, to),
                                   QString::fromStdString(account->displayName()), from, to, ledgerPrint),
          QSizeF(ledgerPrint.pageWidth(), ledgerPrint.pageHeight()), folder);
}

void renderReportsLiveStress(const fs::path& folder) {
    const Workspace stress = SampleData::stress();
    const Workspace noted = withNote(stress, ReportKind::profitAndLoss, false);
    const ExportTarget pnl = reportTarget(ReportKind::profitAndLoss);
    liveExport("stress-export", noted, pnl, ReportKind::profitAndLoss, yearOnYear, {}, folder);
    liveExport("stress-export-pack", stress, pnl, ReportKind::profitAndLoss, {}, {true, std::nullopt, false, true},
                folder);
    reportPages("stress-pnl", noted, ReportKind::profitAndLoss, yearOnYear, false, PaperSize::a4, folder);
}

} // namespace kelvo::Snapshot
