#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/store/state/SettingsSection.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

class AppStore;

namespace Snapshot {

/// One page state of the app settings: the settings screen in the window shell over a store of
/// its own, opened on `section` (and the agents tab `tab`, stored first), with the chat panel
/// open with `chat` and the sidebar folded with `folded`, `height` points tall (none: the
/// window's), after `prepare` has set the store.
struct SettingsAppShot {
    std::string name;
    SettingsSection section = SettingsSection::agents;
    std::optional<std::string> tab;
    bool chat = false;
    bool folded = false;
    std::optional<double> height;
    std::function<void(AppStore&)> prepare;
    /// Makes the shot's store over the books; none: the snapshot store.
    std::function<std::unique_ptr<AppStore>(Workspace)> make;
};

/// Renders `shot` over a copy of `books` at the run's width into `folder`, the file name
/// beginning with `prefix`, then prints the shot's timing line when `timed`.
void settingsAppScreen(const SettingsAppShot& shot, const Workspace& books, const std::filesystem::path& folder,
                       const std::string& prefix, bool timed = true);

/// Gives the run's chat the plan limits of a program: a weekly window 42 % used that starts
/// again in three days. `planLimitsOff` puts back the chat's own back end without limits.
void planLimitsOn();
void planLimitsOff();

/// Removes the preference `key` of the run, if it is there.
void settingsAppRemove(const char* key);

} // namespace Snapshot
} // namespace kelvo
