#pragma once

#include "core/mcp/AgentNotices.h"

namespace kelvo {

/// Posts agent notices as signals on the user's session bus: path "/com/kelvo/agent", interface
/// "com.kelvo.agent", the member named by the notice's last part ("workspaceRequest"), with the
/// notice's object (empty when none) and its texts as arguments. Without a session bus the
/// notices go nowhere: the window app also reads the shared files when it starts.
[[nodiscard]] AgentNotices sessionBusNotices();

} // namespace kelvo
