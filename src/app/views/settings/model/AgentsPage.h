#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QString>

#include "app/services/McpSnippets.h"
#include "core/base/Uuid.h"
#include "core/records/AgentSettings.h"

namespace kelvo {

class Preferences;
struct Workspace;

// What the AI agents settings show: the tabs, the areas with their texts, the labels of access
// and permission, an app's last-use line and the reply language. Plain values; English keys
// unless said otherwise.
namespace AgentsPage {

/// "Chat models", "Apps & permissions" and "Usage".
[[nodiscard]] const std::vector<const char*>& tabs();
/// The tab stored under "aiAgentsTab"; "Chat models" when missing or none of the three.
[[nodiscard]] QString storedTab(const Preferences& preferences);

/// One permission an area's control offers, with its label.
struct PermissionChoice {
    AgentPermission permission = AgentPermission::off;
    const char* label = "";
};
/// What the control of `area` offers: "Off", "Ask first", "Allow", in that order; reading only
/// "Off" and "Allow", since a read cannot wait for the user's approval.
[[nodiscard]] std::span<const PermissionChoice> permissionChoices(AgentArea area);
/// The line under an area's title: what it holds, and for reading stored as Ask first (by
/// older books or another program) that it counts as Off, which the control shows.
[[nodiscard]] QString areaHint(AgentArea area, const AgentSettings& settings);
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

/// The title of the hidden-accounts button: the accounts of `books` whose ids are hidden (the
/// archived ones too; ids of removed accounts do not count): "None", the one account's display
/// name, or "%ld accounts".
[[nodiscard]] QString hiddenSummary(const Workspace& books);

/// One account the hidden-accounts list offers.
struct HiddenChoice {
    Uuid account;
    QString title; ///< the display name, shown as it is
    bool hidden = false;
};
/// The accounts that are not archived, in the books' order, each ticked when hidden.
[[nodiscard]] std::vector<HiddenChoice> hiddenChoices(const Workspace& books);
/// Toggles `account`: every copy of its id goes; it is appended again when it was not hidden
/// (`wasHidden`, as the list showed it).
void toggleHidden(AgentSettings& settings, const Uuid& account, bool wasHidden);

/// One card of "Connect an app": source texts of its title and instruction, its symbol and the
/// snippet, which is shown as it is.
struct ConnectChoice {
    const char* title = "";
    const char* symbol = "";
    const char* detail = "";
    std::string snippet;
};
/// The four cards for the program at `executable`: Claude Code, Codex, Claude Desktop and any
/// other MCP app.
[[nodiscard]] std::vector<ConnectChoice> connectChoices(const std::string& executable);

} // namespace AgentsPage

} // namespace kelvo
