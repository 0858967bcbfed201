#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/snapshot/SnapshotFrame.h"
#include "core/books/WorkspaceCore.h"
#include "core/provider/AIConnectionCheck.h"
#include "core/provider/AIProvider.h"
#include "core/provider/AIUsage.h"

namespace kelvo {

class AgentChat;
class AppStore;

namespace Snapshot {

/// Puts the snapshot run's provider store in place: over the run's own preferences and data
/// folder, with keys in memory and every provider request answered offline by the stub, so a
/// run never reaches the user's keyring, provider list or any provider. Called once at the
/// start of every run.
void installOfflineProviders();
/// The chat of the run's screens (over the run's own preferences).
[[nodiscard]] AgentChat& snapshotChat();

/// The six providers of the app-settings shots.
struct SettingsAppProviders {
    AIProvider anthropic;
    AIProvider openai;
    AIProvider openrouter;
    AIProvider custom;
    AIProvider ollama;
    AIProvider lmstudio;
    [[nodiscard]] std::vector<AIProvider> all() const { return {anthropic, openai, openrouter, custom, ollama, lmstudio}; }
};
/// The providers; with `long` the custom provider gets its long name.
[[nodiscard]] SettingsAppProviders settingsAppProviders(bool long_);
/// Thirty usage records of this and last month for the providers and the agent programs.
[[nodiscard]] std::vector<AIUsageRecord> settingsAppUsage(const SettingsAppProviders& providers);
/// Records them in the run's usage log, unless a log is there already (then prints a line and
/// gives false).
bool settingsAppAddUsage(const std::vector<AIUsageRecord>& records);
/// Whether the run's usage log is there.
[[nodiscard]] bool settingsAppHasUsage();
void settingsAppDeleteUsage();
/// Removes the run's providers (with their keys) and the settings keys the shots read.
void settingsAppReset();
/// Leaves the run's provider store holding exactly `providers`.
void settingsAppSetProviders(const std::vector<AIProvider>& providers);
/// Runs the real connection check of `provider` (keeping `chosen`) against the stub in `mode`;
/// none when it did not end within 20 seconds.
[[nodiscard]] std::optional<AIConnectionCheck> settingsAppRunCheck(const AIProvider& provider,
                                                                   const std::vector<AIModel>& chosen,
                                                                   const std::string& mode);
/// Opens `view` in its own drive window at its own size (or as a sheet over a window
/// `windowHeight` high, shot alone) and shoots the top, then up to six positions scrolled 520
/// points apart; prints the scroll range.
void settingsFormScrolled(const std::string& name, const SnapshotView& view, const std::filesystem::path& folder,
                          const std::string& prefix, std::optional<double> windowHeight = std::nullopt);
/// The provider sheet at each step for the kinds and fixtures, then the check result panel of
/// nine check cases.
void settingsAppSheets(const Workspace& books, const SettingsAppProviders& providers, const std::filesystem::path& folder,
                       const std::string& prefix);

} // namespace Snapshot
} // namespace kelvo
