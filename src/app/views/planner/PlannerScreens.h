#pragma once

#include "app/views/planner/PlannerView.h"

namespace kelvo {

/// Fills the window's entry for the planner. `Page` is the shell's factory type, taken as a
/// template so this area needs nothing of the shell; `ask` hands a question to the agent chat.
template <typename Page>
void registerPlannerScreens(Page& page, AskAgent ask) {
    page = [ask = std::move(ask)](const auto&, AppStore& store, ViewContext& context) -> QWidget* {
        return new PlannerView(store, context, ask);
    };
}

} // namespace kelvo
