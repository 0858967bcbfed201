#pragma once

#include "app/store/SettingsParts.h"
#include "app/views/settings/SettingsScreen.h"

namespace kelvo {

/// Fills the window's entry for the settings screen. `Page` is the shell's factory type, taken
/// as a template so this area needs nothing of the shell. `parts` outlives the window.
template <typename Page>
void registerSettingsScreen(Page& page, const SettingsParts& parts) {
    page = [&parts](const auto&, AppStore& store, ViewContext& context) -> QWidget* {
        return new SettingsScreen(store, context, parts);
    };
}

} // namespace kelvo
