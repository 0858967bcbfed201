#pragma once

#include "app/store/AnalyticsParts.h"
#include "app/views/analytics/AnalyticsView.h"

namespace kelvo {

/// Fills the window's entry for the analytics screen, with the parts other areas build. `Page`
/// is the shell's factory type, taken as a template so this area needs nothing of the shell.
template <typename Page>
void registerAnalyticsScreens(Page& page, AnalyticsParts parts) {
    page = [parts = std::move(parts)](const auto&, AppStore& store, ViewContext& context) -> QWidget* {
        return new AnalyticsView(store, context, parts);
    };
}

} // namespace kelvo
