#pragma once

#include "app/views/chat/ChatEnvironment.h"
#include "app/views/chat/ChatPanel.h"

namespace kelvo {

/// Fills the window's chat panel entry with the agent chat panel. `Panel` is the shell's
/// factory type, taken as a template so this area needs nothing of the shell. The chat and
/// the provider store outlive the window.
template <typename Panel>
void registerChatPanel(Panel& panel, AgentChat& chat, AIProviderStore& providers, ChatServices services = {}) {
    panel = [&chat, &providers, services](AppStore& store, ViewContext& context) -> QWidget* {
        return new ChatPanel(store, chat, providers, context, services);
    };
}

} // namespace kelvo
