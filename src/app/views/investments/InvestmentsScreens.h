/*
 * Turns a requested screen or sheet into a newly made widget by filling the ScreenRegistry with
 * one page factory and several editor factories. A sheet factory finds what it needs in the case
 * held by `route.sheet`, or reads current values from the store's workspace where the request
 * carries none. It then passes `close` on to the widget, which ends its own sheet. Where a factory
 * depends on a particular case and finds another, it returns null and no sheet is built.
 */
#pragma once

#include <functional>
#include <variant>

#include "app/store/EditorSheet.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/investments/CompanyValueSheet.h"
#include "app/views/investments/HoldingEditor.h"
#include "app/views/investments/InvestmentSettingsSheet.h"
#include "app/views/investments/InvestmentsView.h"
#include "app/views/investments/PricesSheet.h"
#include "app/views/investments/RenameNameSheet.h"
#include "app/views/investments/TradeEditor.h"
#include "app/views/investments/TradeImportSheet.h"

namespace kelvo {

/// Registers the investments screen: its page, opened on the holding another screen asked to
/// bring into view, the trade editor (again on what was typed, after a holding was added for
/// it), the holding editor, the prices sheet, the investment
/// settings, the sheet that renames a held-at or group name, the company value sheet and the
/// trades import sheet.
inline void registerInvestmentsScreens(ScreenRegistry& screens) {
    screens.page(Screen::investments, [](const PageRoute& route, AppStore& store, ViewContext& context) -> QWidget* {
        // The page starts from default state with just the selection carried over, so grouping,
        // filters and the like aren't taken from the route.
        InvestmentsPageState state;
        state.selectedID = route.selectedID;
        return new InvestmentsView(store, context, std::move(state));
    });
    screens.editor(
        EditorKind::trade,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            // An existing trade brings its own kind and needs no separate holding id, hence the
            // nullopt. `get_if` gives null for another case, so the checks can follow one another.
            if (const auto* edited = std::get_if<sheets::EditTrade>(&route.sheet))
                return new TradeEditor(store, context, edited->trade, std::nullopt, edited->trade.kind, route.today,
                                       std::move(close));
            // A new trade has no trade to edit. `typed` hands back the entries made before the
            // user went off to add a holding.
            if (const auto* fresh = std::get_if<sheets::NewTrade>(&route.sheet))
                return new TradeEditor(store, context, std::nullopt, fresh->holdingID, fresh->kind, route.today,
                                       std::move(close), fresh->typed);
            return nullptr;
        });
    screens.editor(
        EditorKind::holding,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            // `holding` may be empty here: the page's "New holding…" entry sends `EditHolding{}`,
            // which opens the editor blank. The two nullopts mean that no held-at or group name is
            // preset.
            if (const auto* edited = std::get_if<sheets::EditHolding>(&route.sheet))
                return new HoldingEditor(store, context, edited->holding, route.today, std::nullopt, std::nullopt,
                                         std::move(close), edited->forTrade);
            // Used when a name is known beforehand, as from "New holding here" in a name's menu,
            // which fills one of `heldAt` and `group`.
            if (const auto* preset = std::get_if<sheets::NewHolding>(&route.sheet))
                return new HoldingEditor(store, context, std::nullopt, route.today, preset->heldAt, preset->group,
                                         std::move(close));
            return nullptr;
        });
    screens.editor(
        EditorKind::prices,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            // Stays empty for a general prices request such as `sheets::Prices{}`; with
            // `HoldingPrice` it limits the sheet to that one holding.
            std::optional<Uuid> only;
            if (const auto* one = std::get_if<sheets::HoldingPrice>(&route.sheet)) only = one->holdingID;
            return new PricesSheet(store, context, route.today, only, std::move(close));
        });
    screens.editor(
        EditorKind::investmentSettings,
        [](const SheetRoute&, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            // The settings are read as the sheet is made, so they are those of the books at
            // opening. The route has nothing to add and is left unnamed.
            return new InvestmentSettingsSheet(store, context, store.workspace().investmentSettings, std::move(close));
        });
    screens.editor(
        EditorKind::renameHoldingName,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            const auto* name = std::get_if<sheets::RenameHoldingName>(&route.sheet);
            return name ? new RenameNameSheet(store, context, name->kind, name->name, std::move(close)) : nullptr;
        });
    screens.editor(
        EditorKind::companyValue,
        [](const SheetRoute&, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            return new CompanyValueSheet(store, context, store.workspace().valuation, std::move(close));
        });
    // The sheet opens on the columns step over the file the store read; a case without a file
    // gives no sheet.
    screens.editor(
        EditorKind::importTrades,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            const auto* trades = std::get_if<sheets::ImportTrades>(&route.sheet);
            // Both checks come before `*trades->file`, since dereferencing an empty file would be
            // undefined.
            if (!trades || !trades->file) return nullptr;
            return new TradeImportSheet(store, context, *trades->file, false, std::move(close));
        });
}

} // namespace kelvo
