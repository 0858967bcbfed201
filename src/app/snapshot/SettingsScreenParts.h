#pragma once

#include "app/store/SettingsParts.h"

namespace kelvo {

class AgentChat;
class AIProviderStore;

/// The parts of the settings screens that other areas build, made from those areas: the AI
/// providers' views of the agents page over `providers` and `chat`, the pages of the business,
/// brands and invoice design, the help section, and the printed sample pages of the paper
/// area. The program and the snapshot renderer both hand these to the settings screen, which
/// cannot include those areas itself; the reminder planning is the program's to add. The chat
/// and the providers outlive the parts.
[[nodiscard]] SettingsParts settingsScreenParts(AgentChat& chat, AIProviderStore& providers);

} // namespace kelvo
