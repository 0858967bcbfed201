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

// The groups of the app-settings states run, each a series of page shots in the window shell
// with its timing lines, over `books`, each group in its own section of the settings screen.

/// The short list of a narrow window ("narrow-" before every file): the agents page without
/// providers on its three tabs, with all six and with the sample usage log and plan limits, the
/// privacy, notifications, appearance, help and about pages, then the chat models with the chat
/// open over the folded sidebar. Removes the usage log only when it wrote it.
void renderSettingsAppNarrow(const std::filesystem::path& folder, const Workspace& books,
                             const SettingsAppProviders& providers);

/// The agents page: no providers, over the quiet and busy books, the local provider alone,
/// all six, the chat panel open, then the usage with the sample log and plan limits. Leaves all
/// six providers installed and says whether it wrote the usage log, which stays in place for
/// the later stages.
[[nodiscard]] bool renderSettingsAppAgents(const std::filesystem::path& folder, const Workspace& books,
                                           const SettingsAppProviders& providers);
/// The privacy page with the lock off and on, the decided programs and approval off; the lock,
/// the approval and the programs are taken away afterwards.
void renderSettingsAppPrivacy(const std::filesystem::path& folder, const Workspace& books);
/// The notifications page with the reminder defaults, at full length, without holdings, with
/// chosen days and with every reminder off; the reminder settings are taken away afterwards.
void renderSettingsAppNotifications(const std::filesystem::path& folder, const Workspace& books);
/// The appearance page as it is, light, following the system and in four accent colours (the
/// accent put back to blue after each).
void renderSettingsAppAppearance(const std::filesystem::path& folder, const Workspace& books);
/// The help page: its list, whole, each of six topics, three of them whole, and one with the
/// chat open over the folded sidebar.
void renderSettingsAppHelp(const std::filesystem::path& folder, const Workspace& books);
/// The about page as a new store shows it, whole, and in every state of the update check,
/// answered by a fixture feed so nothing reaches the network.
void renderSettingsAppAbout(const std::filesystem::path& folder, const Workspace& books);

/// The state the update check of an about shot is in.
enum class UpdateShown : std::uint8_t { checking, upToDate, failed, available };
/// A maker of stores whose update check shows `shown` at once, the feed offering `notes`.
[[nodiscard]] std::function<std::unique_ptr<AppStore>(Workspace)> updateStore(UpdateShown shown,
                                                                             std::vector<std::string> notes);

} // namespace Snapshot
} // namespace kelvo
