#pragma once

#include "app/store/ScreenRegistry.h"
#include "app/views/activity/ActivityView.h"

namespace kelvo {

/// Registers the activity log's page: on the tab "All" with nothing selected.
inline void registerActivityScreens(ScreenRegistry& screens) {
    screens.page(Screen::agents, [](const PageRoute&, AppStore& store, ViewContext& context) -> QWidget* {
        return new ActivityView(store, context);
    });
}

} // namespace kelvo
