#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/books/WorkspaceCore.h"

namespace kelvo {

class AppStore;

namespace Snapshot {

struct SettingsAppProviders;

/// The agents page in its states, for the app-settings run: no providers, the local provider
/// alone, all six; the apps and permissions over the quiet and busy books; the usage without
/// and with the sample log and plan limits; the chat panel open. Narrow (`prefix` "narrow-"):
/// the short list of the narrow run. Leaves all six providers installed and no usage log the
/// shots wrote.
void renderSettingsAppAgents(const std::filesystem::path& folder, const std::string& prefix, const Workspace& books,
                             const SettingsAppProviders& providers);

/// The appearance page with light and system chosen and in four accent colours (the accent put
/// back to blue after each), then the about page at full length and in every state of the
/// update check, answered by a fixture feed so nothing reaches the network; each page only
/// when asked (`appearance`, `about`).
void renderSettingsAppLooks(const std::filesystem::path& folder, const Workspace& books, bool appearance, bool about);

/// The state the update check of an about shot is in.
enum class UpdateShown : std::uint8_t { checking, upToDate, failed, available };
/// A maker of stores whose update check shows `shown` at once, the feed offering `notes`.
[[nodiscard]] std::function<std::unique_ptr<AppStore>(Workspace)> updateStore(UpdateShown shown,
                                                                             std::vector<std::string> notes);

} // namespace Snapshot
} // namespace kelvo
