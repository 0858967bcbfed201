#pragma once

#include "app/store/ScreenRegistry.h"
#include "app/store/SettingsParts.h"
#include "app/views/settings/AppSettingsSheet.h"
#include "app/views/settings/SettingsScreen.h"

namespace kelvo {

/// Registers the settings screen and the app's own settings sheet. `parts` outlives the window.
inline void registerSettingsScreen(ScreenRegistry& screens, const SettingsParts& parts) {
    screens.page(Screen::settings, [&parts](const PageRoute&, AppStore& store, ViewContext& context) -> QWidget* {
        return new SettingsScreen(store, context, parts);
    });
    screens.editor(EditorKind::appSettings,
                   [&parts](const SheetRoute&, AppStore& store, ViewContext& context, std::function<void()> close)
                       -> QWidget* { return new AppSettingsSheet(store, context, parts, std::move(close)); });
}

} // namespace kelvo
