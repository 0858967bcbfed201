#pragma once

#include "app/store/OverviewParts.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/overview/OverviewView.h"

namespace kelvo {

/// Registers the home screen, with the parts other areas build.
inline void registerOverviewScreens(ScreenRegistry& screens, OverviewParts parts) {
    screens.page(Screen::overview,
                 [parts = std::move(parts)](const PageRoute&, AppStore& store, ViewContext& context) -> QWidget* {
                     return new OverviewView(store, context, parts, nullptr);
                 });
}

} // namespace kelvo
