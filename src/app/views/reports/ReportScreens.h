#pragma once

#include "app/store/ScreenRegistry.h"
#include "app/views/reports/ExportSheet.h"
#include "app/views/reports/ReportScreen.h"

namespace kelvo {

/// Registers the pages of the report screens (profit and loss, balance sheet, cash flow, trial
/// balance, aging and realized gains) and the export sheet, which every screen opens through
/// the store's export case; `exportParts` are kept for the life of the program.
inline void registerReportScreens(ScreenRegistry& screens, ExportParts exportParts) {
    const auto page = [](ReportKind kind) -> PageFactory {
        return [kind](const PageRoute&, AppStore& store, ViewContext& context) -> QWidget* {
            return new ReportScreen(store, context, kind);
        };
    };
    screens.page(Screen::profitAndLoss, page(ReportKind::profitAndLoss));
    screens.page(Screen::balanceSheet, page(ReportKind::balanceSheet));
    screens.page(Screen::cashFlow, page(ReportKind::cashFlow));
    screens.page(Screen::trialBalance, page(ReportKind::trialBalance));
    screens.page(Screen::aging, page(ReportKind::receivablesAging));
    screens.page(Screen::investmentGains, page(ReportKind::realizedGains));
    screens.editor(EditorKind::exportSheet,
                   [parts = std::move(exportParts)](const SheetRoute& route, AppStore& store, ViewContext&,
                                                    std::function<void()> close) {
                       return makeExportSheet(route.sheet, store, parts, std::move(close));
                   });
}

} // namespace kelvo
