/*
 * Ties the recurring page and editor to the screen registry, which calls these factories when it
 * needs a widget.
 */
#pragma once

#include <functional>
#include <variant>

#include "app/store/EditorSheet.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/recurring/RecurringEditor.h"
#include "app/views/recurring/RecurringView.h"

namespace kelvo {

/// Registers the recurring screen: its page and the recurring editor.
inline void registerRecurringScreens(ScreenRegistry& screens) {
    // Passes on the route's item, if any, so the page can open with it selected.
    screens.page(Screen::recurring, [](const PageRoute& route, AppStore& store, ViewContext& context) -> QWidget* {
        return new RecurringView(store, context, route.selectedID);
    });
    screens.editor(
        EditorKind::recurring,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            // A sheet of another type yields null instead of an editor.
            const auto* sheet = std::get_if<sheets::Recurring>(&route.sheet);
            return sheet ? new RecurringEditor(store, context, sheet->item, route.today, std::move(close)) : nullptr;
        });
}

} // namespace kelvo
