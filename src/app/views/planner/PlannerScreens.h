#pragma once

#include "app/store/ScreenRegistry.h"
#include "app/views/planner/AdjustmentEditor.h"
#include "app/views/planner/BudgetEditor.h"
#include "app/views/planner/PlannerView.h"

namespace kelvo {

/// Registers the planner, its budget editor and its scenario change editor; `ask` hands a
/// question to the agent chat (none: the planner asks no agent).
inline void registerPlannerScreens(ScreenRegistry& screens, AskAgent ask) {
    screens.page(Screen::planner,
                 [ask = std::move(ask)](const PageRoute&, AppStore& store, ViewContext& context) -> QWidget* {
                     return new PlannerView(store, context, ask);
                 });
    screens.editor(
        EditorKind::budget,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            return makeBudgetEditor(route.sheet, store, context, std::move(close));
        });
    screens.editor(
        EditorKind::adjustment,
        [](const SheetRoute& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
            return makeAdjustmentEditor(route.sheet, store, context, std::move(close));
        });
}

} // namespace kelvo
