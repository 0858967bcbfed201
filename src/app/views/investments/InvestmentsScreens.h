#pragma once

#include "app/views/investments/InvestmentsView.h"

namespace kelvo {

/// Fills the window's entry for the investments screen: its page, opened on the holding another
/// screen asked to bring into view. `Page` is the shell's factory type, taken as a template so
/// this area needs nothing of the shell.
template <typename Page>
void registerInvestmentsScreens(Page& page) {
    page = [](const auto& route, AppStore& store, ViewContext& context) -> QWidget* {
        InvestmentsPageState state;
        state.selectedID = route.selectedID;
        return new InvestmentsView(store, context, std::move(state));
    };
}

} // namespace kelvo
