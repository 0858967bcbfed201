#pragma once

#include <functional>
#include <variant>

#include "app/store/EditorSheet.h"
#include "app/views/recurring/RecurringEditor.h"
#include "app/views/recurring/RecurringView.h"

namespace kelvo {

/// Fills the window's entries for the recurring screen: its page and the recurring editor.
/// `Page` and `Editor` are the shell's factory types, taken as templates so this area needs
/// nothing of the shell.
template <typename Page, typename Editor>
void registerRecurringScreens(Page& page, Editor& editor) {
    page = [](const auto& route, AppStore& store, ViewContext& context) -> QWidget* {
        return new RecurringView(store, context, route.selectedID);
    };
    editor = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        const auto* sheet = std::get_if<sheets::Recurring>(&route.sheet);
        return sheet ? new RecurringEditor(store, context, sheet->item, route.today, std::move(close)) : nullptr;
    };
}

} // namespace kelvo
