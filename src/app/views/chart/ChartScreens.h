#pragma once

#include "app/views/chart/AccountEditor.h"
#include "app/views/chart/ChartOfAccountsView.h"

namespace kelvo {

/// Fills the window's entries for the chart of accounts: its page and the account editor.
/// `Page` and `Editor` are the shell's factory types, taken as templates so this area needs
/// nothing of the shell.
template <typename Page, typename Editor>
void registerChartScreens(Page& page, Editor& editor) {
    page = [](const auto&, AppStore& store, ViewContext& context) -> QWidget* {
        return new ChartOfAccountsView(store, context);
    };
    editor = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        return makeAccountEditor(route.sheet, store, context, std::move(close));
    };
}

} // namespace kelvo
