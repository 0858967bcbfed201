#pragma once

#include "app/store/ScreenRegistry.h"
#include "app/views/chat/ChatEnvironment.h"
#include "app/views/chat/ChatPanel.h"

namespace kelvo {

/// Registers the agent chat panel over the chat `chat` gives when a panel is made (the program's
/// one chat; a shot's own in the snapshot renderer). The chats and the provider store outlive
/// the window.
inline void registerChatPanel(ScreenRegistry& screens, std::function<AgentChat&()> chat, AIProviderStore& providers,
                              ChatServices services = {}) {
    screens.chatPanel(
        [chat = std::move(chat), &providers, services](AppStore& store, ViewContext& context) -> QWidget* {
            return new ChatPanel(store, chat(), providers, context, services);
        });
}

} // namespace kelvo
