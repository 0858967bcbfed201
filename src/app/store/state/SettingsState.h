#pragma once

#include <optional>
#include <string_view>

#include "app/store/state/SettingsSection.h"
#include "core/base/Uuid.h"

namespace kelvo {

/// What the settings screen shows, and what the screens that open a settings section hand it.
struct SettingsState {
    static constexpr std::string_view area = "settings";

    /// The section the settings screen shows.
    SettingsSection settingsSection = SettingsSection::business;
    /// Opened for a task (the setup checklist's): the section's page takes the keys on its first
    /// field once shown, not the section list; the screen clears it as it gives them.
    bool keysOnFirstField = false;
    /// The brand whose invoice design the settings edit.
    std::optional<Uuid> invoiceDesignBrand;
    /// The brand opened for editing.
    std::optional<Uuid> brandToEdit;
    /// A record of the section (an import rule, a brand) whose row takes the keys as the section
    /// shows (a change to it opened from the activity log); the screen clears it once shown.
    std::optional<Uuid> shownRecordID;

    friend bool operator==(const SettingsState&, const SettingsState&) = default;
};

} // namespace kelvo
