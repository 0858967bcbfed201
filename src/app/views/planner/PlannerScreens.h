#pragma once

#include "app/views/planner/AdjustmentEditor.h"
#include "app/views/planner/BudgetEditor.h"
#include "app/views/planner/PlannerView.h"

namespace kelvo {

/// Fills the window's entries for the planner, its budget editor and its scenario change editor. `Page` and `Editor` are the
/// shell's factory types, taken as templates so this area needs nothing of the shell; `ask`
/// hands a question to the agent chat.
template <typename Page, typename Editor>
void registerPlannerScreens(Page& page, Editor& budget, Editor& change, AskAgent ask) {
    page = [ask = std::move(ask)](const auto&, AppStore& store, ViewContext& context) -> QWidget* {
        return new PlannerView(store, context, ask);
    };
    budget = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        return makeBudgetEditor(route.sheet, store, context, std::move(close));
    };
    change = [](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        return makeAdjustmentEditor(route.sheet, store, context, std::move(close));
    };
}

} // namespace kelvo
