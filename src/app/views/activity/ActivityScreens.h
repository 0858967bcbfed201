#pragma once

#include "app/views/activity/ActivityView.h"

namespace kelvo {

/// Fills the window's entry for the activity log: its page on the tab "All" with nothing
/// selected. `Page` is the shell's factory type, taken as a template so this area needs
/// nothing of the shell.
template <typename Page>
void registerActivityScreens(Page& page) {
    page = [](const auto&, AppStore& store, ViewContext& context) -> QWidget* { return new ActivityView(store, context); };
}

} // namespace kelvo
