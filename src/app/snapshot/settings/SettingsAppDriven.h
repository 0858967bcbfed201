#pragma once

#include <filesystem>

#include "core/books/WorkspaceCore.h"

namespace kelvo::Snapshot {

struct SettingsAppProviders;

/// The app-settings states only clicks reach, each in a live window of its own over the
/// settings screen: the agents page's model, access and history pickers, an app connecting,
/// the hidden accounts, the clear-history question, the privacy lock delay and a program
/// blocked, the notifications' day of the month, the help search typed; then the flows. With
/// "--flow-only" only the flows: the notifications' hour picker and the local provider's sheet
/// clicked from its presets through its steps. Installs the providers, the sample usage log
/// (only when there is none, and removes only its own) and a program's plan limits, and resets
/// the app settings when done.
void settingsAppDriven(const Workspace& books, const SettingsAppProviders& providers,
                       const std::filesystem::path& folder);

/// The stress stage's share of the same over long content: the default model, an app's access
/// and the history pickers, the clear-history question, the notifications' hour and day, and
/// the help search for "facture". Leaves the providers installed for the caller's reset.
void settingsAppStressDriven(const Workspace& books, const SettingsAppProviders& providers,
                             const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
