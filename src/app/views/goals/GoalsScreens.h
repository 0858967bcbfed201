#pragma once

#include <functional>
#include <variant>

#include "app/store/EditorSheet.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/goals/GoalEditor.h"
#include "app/views/goals/GoalsView.h"
#include "app/views/goals/model/GoalsPage.h"

namespace kelvo {

/// Registers the goals: the Goals page (on its "Active" tab, with the record another screen
/// asked to bring into view selected) and the goal editor. `services` reach the chat and the
/// reminder messages.
inline void registerGoalsScreens(ScreenRegistry& screens, GoalsServices services) {
    screens.page(Screen::goals, [services](const PageRoute& route, AppStore& store, ViewContext& context) -> QWidget* {
        return new GoalsView(store, context, services, route.selectedID,
                             route.tab.empty() ? std::string(GoalsPage::active) : std::string(route.tab));
    });
    screens.editor(
        EditorKind::goal,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            const auto* sheet = std::get_if<sheets::EditGoal>(&route.sheet);
            return sheet ? new GoalEditor(store, context, sheet->goal, route.today, std::move(close)) : nullptr;
        });
}

} // namespace kelvo
