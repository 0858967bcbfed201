#pragma once

#include "app/views/chart/AccountEditor.h"
#include "app/views/chart/ChartOfAccountsView.h"
#include "app/views/chart/GroupSheets.h"

namespace kelvo {

/// Fills the window's entries for the chart of accounts: its page, the account editor and the
/// group rename sheet. `Page` and `Editor` are the shell's factory types, taken as templates
/// so this area needs nothing of the shell.
template <typename Page, typename Editor>
void registerChartScreens(Page& page, Editor& editor, Editor& renameGroup) {
    page = [](const auto&, AppStore& store, ViewContext& context) -> QWidget* {
        return new ChartOfAccountsView(store, context);
    };
    editor = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        return makeAccountEditor(route.sheet, store, context, std::move(close));
    };
    renameGroup = [](const auto& route, AppStore& store, ViewContext&, std::function<void()> close) -> QWidget* {
        const auto* sheet = std::get_if<sheets::RenameGroup>(&route.sheet);
        return sheet ? new RenameGroupSheet(store, sheet->type, sheet->name, std::move(close)) : nullptr;
    };
}

} // namespace kelvo
