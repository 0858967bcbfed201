#include "app/snapshot/reports/ReportsDriven.h"

#include <QSizeF>

#include <memory>
#include <optional>
#include <string>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/reports/ReportsStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/reports/ReportTable.h"
#include "app/views/reports/model/ReportPage.h"
#include "core/base/EnumCases.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

namespace {

namespace fs = std::filesystem;

// Clicks the middle of the first line of the report table that opens an account's
// drill-down; false when the table shows none.
bool clickDrillRow(Drive& drive, const Workspace& books) {
    auto* table = drive.window().findChild<ReportTableList*>(QStringLiteral("reportTable"));
    if (!table || !table->isVisible()) return false;
    const ReportTableModel* model = table->tableModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const ReportRowView* view = model->row(index);
        if (!view || ReportPage::click(books, view->target, std::nullopt).kind != ReportPage::RowClick::Kind::drill)
            continue;
        const QPoint middle = table->viewport()->mapTo(&drive.window(), table->visualRect(index).center());
        drive.click(middle.x(), middle.y());
        return true;
    }
    return false;
}

// One drill: the report of `kind` with `preset`, a click on its first account line and then
// on the drill-down's way into the general ledger; the line of where it led, and the ledger
// page when it opened.
void drill(const fs::path& folder, const Workspace& books, const std::string& name, ReportKind kind,
           DatePreset preset) {
    const std::unique_ptr<AppStore> shot = reportStore(books, kind, [preset](ReportOptions& options) {
        options = ReportOptions{};
        options.preset = preset;
    });
    const Screen before = shot->screen();
    {
        Drive drive(rootView(*shot), windowPoints());
        if (clickDrillRow(drive, shot->workspace())) drive.click("reportLedgerOpen");
        drive.close();
    }
    const LedgerState& ledger = shot->state<LedgerState>();
    DrillOutcome outcome;
    outcome.before = std::string(enumName(before));
    outcome.after = std::string(enumName(shot->screen()));
    if (ledger.ledgerAccountID)
        for (const Account& account : books.accounts)
            if (account.id == *ledger.ledgerAccountID) {
                outcome.account = account.code;
                break;
            }
    // The ledger page takes the range it was handed into its own period as it opens.
    const std::optional<DateRange> range =
        ledger.ledgerRange ? ledger.ledgerRange
                           : (shot->screen() == Screen::generalLedger ? ledger.ledgerPeriod.customRange() : std::nullopt);
    outcome.range = range ? "Optional(" + range->from.toString() + "..." + range->to.toString() + ")" : std::string("nil");
    say(drillLine(name, outcome));
    if (shot->screen() == Screen::generalLedger)
        render(rootView(*shot), windowPoints(), folder / ("drill-" + name + "-ledger.png"));
}

// The profit and loss export sheet in a live window at its own size with one control worked.
void exportShot(AppStore& shown, const fs::path& file, const std::function<void(Drive&, ExportSheet&)>& work) {
    ExportTarget target;
    target.report = ReportKind::profitAndLoss;
    ExportSheet* sheet = nullptr;
    AppStore* host = &shown;
    Drive drive([host, target, &sheet](ViewContext&) -> QWidget* {
        sheet = new ExportSheet(*host, target, ExportParts{}, {}, false);
        return sheet;
    });
    if (sheet) work(drive, *sheet);
    // The sheet grows with what the work opened (the password field): the frame follows it.
    drive.settle(1);
    drive.window().refit();
    drive.shot(file);
    drive.close();
}

} // namespace

std::string drillLine(const std::string& name, const DrillOutcome& outcome) {
    return "drill " + name + ": screen " + outcome.before + " → " + outcome.after + ", account " +
           outcome.account.value_or("none") + ", range " + outcome.range;
}

void renderReportsDriven(const fs::path& folder, const Workspace& books, bool /*stress*/) {
    using K = ReportKind;
    // The toolbar popovers, each over a store of its own with the report's own options. A
    // month's report has one layout and so no layout control: its menu opens on the year to date
    // by month, beside the chat, where the toolbar is narrow enough to fold the layouts into a
    // menu (at full width they are a row of segments that opens nothing).
    const auto byMonth = [](ReportOptions& options) {
        options.preset = DatePreset::yearToDate;
        options.layout = ReportLayout::byMonth;
    };
    const struct {
        const char* file;
        ReportKind kind;
        const char* control;
        std::function<void(ReportOptions&)> edit;
        bool chat = false;
    } popovers[] = {{"popover-pnl-period", K::profitAndLoss, "reportPeriod", {}},
                    {"popover-pnl-layout", K::profitAndLoss, "reportLayout", byMonth, true},
                    {"popover-pnl-comparison", K::profitAndLoss, "reportCompare", {}},
                    {"popover-pnl-amounts", K::profitAndLoss, "reportView", {}},
                    {"popover-bs-asof", K::balanceSheet, "reportAsOf", {}},
                    {"popover-bs-comparison", K::balanceSheet, "reportCompare", {}},
                    {"popover-bs-amounts", K::balanceSheet, "reportView", {}},
                    {"popover-gains-period", K::realizedGains, "reportPeriod", {}}};
    for (const auto& popover : popovers)
        reportMenuShot(books, popover.kind, popover.control, popover.edit,
                       folder / (std::string(popover.file) + ".png"), {}, popover.chat);

    drill(folder, books, "pnl", K::profitAndLoss, DatePreset::yearToDate);
    drill(folder, books, "bs", K::balanceSheet, DatePreset::thisMonth);
    drill(folder, books, "tb", K::trialBalance, DatePreset::thisMonth);

    // Both export shots share one store, each with a sheet of its own.
    const std::unique_ptr<AppStore> shown = reportStore(books, K::profitAndLoss, {});
    exportShot(*shown, folder / "form-export-pnl-csv.png", [](Drive& drive, ExportSheet& sheet) {
        // The second segment of the format control, on its trailing side.
        auto* format = sheet.findChild<QWidget*>(QStringLiteral("exportFormat"));
        if (!format) return;
        const double x = format->isRightToLeft() ? format->width() * 0.25 : format->width() * 0.75;
        const QPoint point = format->mapTo(&drive.window(), QPoint(static_cast<int>(x), format->height() / 2));
        drive.click(point.x(), point.y());
    });
    exportShot(*shown, folder / "form-export-pnl-protect.png",
               [](Drive& drive, ExportSheet&) { drive.click("exportProtect"); });
}

} // namespace kelvo::Snapshot
