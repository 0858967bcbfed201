#pragma once

#include "app/store/SettingsParts.h"
#include "app/views/help/HelpSettings.h"
#include "core/help/HelpLibrary.h"

namespace kelvo {

/// Fills the part of the settings screens this area builds: the help section, over the
/// program's own help pages.
inline void registerHelpSettings(SettingsParts& parts) {
    parts.help = [](AppStore& store, ViewContext& context, QWidget* parent) -> QWidget* {
        return new HelpSettings(store, context, HelpLibrary::shared(), parent);
    };
}

} // namespace kelvo
