/*
 * Hands the registry a factory for each route, so that a screen or sheet is built when its route
 * is opened and not before. The merge sheet has no entry here, since the page presents it through
 * its own overlay.
 */
#pragma once

#include "app/store/ScreenRegistry.h"
#include "app/views/chart/AccountEditor.h"
#include "app/views/chart/ChartOfAccountsView.h"
#include "app/views/chart/GroupSheets.h"

namespace kelvo {

/// Registers the chart of accounts: its page, the account editor and the group rename sheet.
inline void registerChartScreens(ScreenRegistry& screens) {
    screens.page(Screen::chartOfAccounts, [](const PageRoute&, AppStore& store, ViewContext& context) -> QWidget* {
        return new ChartOfAccountsView(store, context);
    });
    screens.editor(
        EditorKind::account,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            return makeAccountEditor(route.sheet, store, context, std::move(close));
        });
    screens.editor(EditorKind::renameGroup,
                   [](const SheetRoute& route, AppStore& store, ViewContext&, std::function<void()> close) -> QWidget* {
                       // The route carries one of several sheet kinds. Any kind other than a group
                       // rename gives null, so no sheet is built from the wrong data.
                       const auto* sheet = std::get_if<sheets::RenameGroup>(&route.sheet);
                       return sheet ? new RenameGroupSheet(store, sheet->type, sheet->name, std::move(close)) : nullptr;
                   });
}

} // namespace kelvo
