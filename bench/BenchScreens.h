#pragma once

#include "app/chat/AgentChat.h"
#include "app/screens/ScreenList.h"

namespace kelvo::bench {

/// The program's own screens, as the window app builds them (the one list of screens), kept for
/// the whole run as the window app keeps them; nothing asks an agent or writes a file.
inline const ShellServices& programScreens() {
    static AgentChat chat;
    static const ScreenList screens(ScreenListInputs{
        .chat = []() -> AgentChat& { return chat; },
        .agentsPageChat = &chat,
        .writesFiles = false,
    });
    return screens.services();
}

} // namespace kelvo::bench
