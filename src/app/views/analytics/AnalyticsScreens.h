#pragma once

#include "app/store/AnalyticsParts.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/analytics/AnalyticsView.h"

namespace kelvo {

/// Registers the analytics screen, with the parts other areas build.
inline void registerAnalyticsScreens(ScreenRegistry& screens, AnalyticsParts parts) {
    screens.page(Screen::analytics,
                 [parts = std::move(parts)](const PageRoute&, AppStore& store, ViewContext& context) -> QWidget* {
                     return new AnalyticsView(store, context, parts);
                 });
}

} // namespace kelvo
