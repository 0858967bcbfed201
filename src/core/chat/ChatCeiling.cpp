/*
 * Sorts the changing areas by the app's permission in one pass: those that ask and those that are
 * off get a list each, and other permissions land in neither.
 */
#include "core/chat/ChatCeiling.h"

#include <algorithm>

namespace kelvo {

ChatCeiling::ChatCeiling(const AgentSettings& settings, std::string_view app) {
    for (const EnumCase<AgentArea>& area : enumCases(AgentArea{})) {
        if (area.value == AgentArea::read) continue;
        const AgentPermission permission = settings.permission(area.value, app);
        if (permission == AgentPermission::ask) asks.push_back(area.value);
        if (permission == AgentPermission::off) off.push_back(area.value);
    }
    // One less than all areas, because read was skipped above.
    readOnly = off.size() == enumCases(AgentArea{}).size() - 1;
}

bool ChatCeiling::waitsBecauseOfSettings(AgentArea area) const {
    return std::find(asks.begin(), asks.end(), area) != asks.end();
}

} // namespace kelvo
