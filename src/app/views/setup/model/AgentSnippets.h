#pragma once

#include <QString>

#include "app/views/setup/model/SetupStage.h"

namespace kelvo {

/// The texts of the connect stage around an app's snippet (the snippet itself is
/// `McpSnippets::snippet`).
namespace AgentSnippets {

/// The instruction above the snippet, in the interface language.
[[nodiscard]] QString instruction(SetupApp app);

/// The app's name in the waiting line: "your agent" for another app, else its title, both in the
/// interface language.
[[nodiscard]] QString waitingName(SetupApp app);

} // namespace AgentSnippets

} // namespace kelvo
