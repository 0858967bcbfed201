#pragma once

#include <filesystem>
#include <vector>

#include "core/mcp/AgentConnections.h"

namespace kelvo::Snapshot {

/// Three decided programs: two allowed apps with their signers, and a refused script deep in a
/// user's folder.
[[nodiscard]] std::vector<AgentConnection> settingsAppConnections();

/// The "settings-app" states: the privacy and security page in the window shell with the lock
/// off and on, the decided programs and approval off; the notifications page with the reminder
/// defaults, chosen days and every reminder off (the preferences they need are put back
/// afterwards); then the AI providers' states.
void renderSettingsAppStates(const std::filesystem::path& folder);

} // namespace kelvo::Snapshot
