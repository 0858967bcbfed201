#pragma once

#include "app/views/reports/ExportSheet.h"
#include "app/views/reports/ReportScreen.h"

namespace kelvo {

/// Fills the window's pages of the report screens: profit and loss, balance sheet, cash flow,
/// trial balance, aging and realized gains. `Page` is the shell's factory type, taken as a template so this area
/// needs nothing of the shell.
template <typename Pages>
void registerReportScreens(Pages& pages) {
    const auto page = [](ReportKind kind) {
        return [kind](const auto&, AppStore& store, ViewContext& context) -> QWidget* {
            return new ReportScreen(store, context, kind);
        };
    };
    pages[Screen::profitAndLoss] = page(ReportKind::profitAndLoss);
    pages[Screen::balanceSheet] = page(ReportKind::balanceSheet);
    pages[Screen::cashFlow] = page(ReportKind::cashFlow);
    pages[Screen::trialBalance] = page(ReportKind::trialBalance);
    pages[Screen::aging] = page(ReportKind::receivablesAging);
    pages[Screen::investmentGains] = page(ReportKind::realizedGains);
}

/// Fills the window's export sheet, which every screen opens through the store's export case.
/// `Editor` is the shell's editor factory type; `parts` are kept for the life of the program.
template <typename Editor>
void registerExportSheet(Editor& editor, ExportParts parts) {
    editor = [parts = std::move(parts)](const auto& route, AppStore& store, ViewContext&, std::function<void()> close) {
        return makeExportSheet(route.sheet, store, parts, std::move(close));
    };
}

} // namespace kelvo
