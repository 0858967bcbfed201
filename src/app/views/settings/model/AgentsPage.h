#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/records/AgentSettings.h"

namespace kelvo {

class Preferences;

// What the AI agents settings show: the tabs, the areas with their texts, the labels of access
// and permission, an app's last-use line and the reply language. Plain values; English keys
// unless said otherwise.
namespace AgentsPage {

/// "Chat models", "Apps & permissions" and "Usage".
[[nodiscard]] const std::vector<const char*>& tabs();
/// The tab stored under "aiAgentsTab"; "Chat models" when missing or none of the three.
[[nodiscard]] QString storedTab(const Preferences& preferences);

/// "Off", "Ask first", "Allow", in that order.
[[nodiscard]] const std::vector<const char*>& permissionLabels();
/// The permissions in the order of their labels.
[[nodiscard]] const std::vector<AgentPermission>& permissionOrder();
/// "Full access", "Read only", "Off", with their accesses in that order.
struct AccessChoice {
    AgentAccess access = AgentAccess::full;
    const char* label = "";
};
[[nodiscard]] const std::vector<AccessChoice>& accessChoices();

/// "Connected · last used %@", the last use written relative to `now` (seconds since 2001).
[[nodiscard]] QString lastUsed(double lastSeen, double now);
/// The reply language's own name from "agentLanguage"; "Same as app" in the interface language
/// when none is stored.
[[nodiscard]] QString replyLanguage(const Preferences& preferences);

} // namespace AgentsPage

} // namespace kelvo
