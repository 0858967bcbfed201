#pragma once

#include <functional>
#include <variant>

#include "app/store/EditorSheet.h"
#include "app/views/investments/CompanyValueSheet.h"
#include "app/views/investments/HoldingEditor.h"
#include "app/views/investments/InvestmentSettingsSheet.h"
#include "app/views/investments/InvestmentsView.h"
#include "app/views/investments/PricesSheet.h"
#include "app/views/investments/RenameNameSheet.h"
#include "app/views/investments/TradeEditor.h"
#include "app/views/investments/TradeImportSheet.h"

namespace kelvo {

/// Fills the window's entries for the investments screen: its page, opened on the holding another
/// screen asked to bring into view, the trade editor, the holding editor, the prices sheet, the investment settings, the
/// sheet that renames a held-at or group name, the company value sheet and the trades import sheet. `Page` and `Editor` are the shell's
/// factory types, taken as templates so this area needs nothing of the shell.
template <typename Page, typename Editor>
void registerInvestmentsScreens(Page& page, Editor& trade, Editor& holding, Editor& prices, Editor& settings,
                                Editor& rename, Editor& companyValue, Editor& importTrades) {
    page = [](const auto& route, AppStore& store, ViewContext& context) -> QWidget* {
        InvestmentsPageState state;
        state.selectedID = route.selectedID;
        return new InvestmentsView(store, context, std::move(state));
    };
    trade = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        if (const auto* edited = std::get_if<sheets::EditTrade>(&route.sheet))
            return new TradeEditor(store, context, edited->trade, std::nullopt, edited->trade.kind, route.today,
                                   std::move(close));
        if (const auto* fresh = std::get_if<sheets::NewTrade>(&route.sheet))
            return new TradeEditor(store, context, std::nullopt, fresh->holdingID, fresh->kind, route.today,
                                   std::move(close));
        return nullptr;
    };
    holding = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        if (const auto* edited = std::get_if<sheets::EditHolding>(&route.sheet))
            return new HoldingEditor(store, context, edited->holding, route.today, std::nullopt, std::nullopt,
                                     std::move(close));
        if (const auto* preset = std::get_if<sheets::NewHolding>(&route.sheet))
            return new HoldingEditor(store, context, std::nullopt, route.today, preset->heldAt, preset->group,
                                     std::move(close));
        return nullptr;
    };
    prices = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        std::optional<Uuid> only;
        if (const auto* one = std::get_if<sheets::HoldingPrice>(&route.sheet)) only = one->holdingID;
        return new PricesSheet(store, context, route.today, only, std::move(close));
    };
    settings = [](const auto&, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        return new InvestmentSettingsSheet(store, context, store.workspace().investmentSettings, std::move(close));
    };
    rename = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        const auto* name = std::get_if<sheets::RenameHoldingName>(&route.sheet);
        return name ? new RenameNameSheet(store, context, name->kind, name->name, std::move(close)) : nullptr;
    };
    companyValue = [](const auto&, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        return new CompanyValueSheet(store, context, store.workspace().valuation, std::move(close));
    };
    // The sheet opens on the columns step over the file the store read; a case without a file
    // gives no sheet.
    importTrades = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        const auto* trades = std::get_if<sheets::ImportTrades>(&route.sheet);
        if (!trades || !trades->file) return nullptr;
        return new TradeImportSheet(store, context, *trades->file, false, std::move(close));
    };
}

} // namespace kelvo
