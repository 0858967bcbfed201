#pragma once

#include "app/store/ScreenRegistry.h"
#include "app/store/SettingsParts.h"
#include "app/views/settings/SettingsScreen.h"

namespace kelvo {

/// Registers the settings screen. `parts` outlives the window.
inline void registerSettingsScreen(ScreenRegistry& screens, const SettingsParts& parts) {
    screens.page(Screen::settings, [&parts](const PageRoute&, AppStore& store, ViewContext& context) -> QWidget* {
        return new SettingsScreen(store, context, parts);
    });
}

} // namespace kelvo
