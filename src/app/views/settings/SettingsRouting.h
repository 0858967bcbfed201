#pragma once

#include "app/store/state/SettingsSection.h"

class QWidget;

namespace kelvo {

class AppStore;
class ViewContext;
struct SettingsParts;

/// The page of `section`, made with its view state at its defaults, parented to `parent`: the
/// pages of this area, and the invoice design, brands, bank import and help pages that other
/// areas build (through `parts`; a part left empty gives the section's title alone).
[[nodiscard]] QWidget* settingsPage(SettingsSection section, AppStore& store, ViewContext& context,
                                    const SettingsParts& parts, QWidget* parent);

} // namespace kelvo
