#pragma once

#include <filesystem>
#include <vector>

#include "core/mcp/AgentConnections.h"

namespace kelvo::Snapshot {

/// Three decided programs: two allowed apps with their signers, and a refused script deep in a
/// user's folder.
[[nodiscard]] std::vector<AgentConnection> settingsAppConnections();

/// The "settings-app" states: the app's own settings pages in the window shell, group by group
/// (agents, privacy, notifications, appearance, help, about), then the provider sheets and the
/// driven stage, and "done in "; "--only" and a group's word ("sheets", "driven" too) runs that
/// one alone, "--driven-only" the driven stage alone. A narrow window takes a short list of page
/// shots and nothing more. The settings the shots change are put back when it ends.
void renderSettingsAppStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
