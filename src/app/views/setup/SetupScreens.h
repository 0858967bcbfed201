#pragma once

#include <functional>

#include "app/views/setup/SetupFlow.h"

namespace kelvo {

class AgentChat;
class AppStore;
class ViewContext;

/// The guided setup as the home screen's part: a factory of the flow over the store, with the
/// chat that `chat` gives when the flow is made (the program's one chat; a snapshot shot's own).
/// `chat` must give a chat that outlives every flow made.
[[nodiscard]] inline std::function<QWidget*(AppStore&, ViewContext&, QWidget*)>
setupFlowPart(std::function<AgentChat&()> chat) {
    return [chat = std::move(chat)](AppStore& store, ViewContext& context, QWidget* parent) -> QWidget* {
        return new SetupFlow(store, context, chat(), parent);
    };
}

} // namespace kelvo
