/*
 * Resolves what an agent app may do by narrowing in steps: the app's own access first, then the
 * books' stored entry for the area, then the built-in default. The overload that takes an app name
 * ends in the one that doesn't, so a rule placed there holds for every app.
 */
#include "core/records/AgentSettings.h"

#include <algorithm>

namespace kelvo {

constexpr auto AgentApp::jsonFields() {
    return jsonFieldList(jsonRequired<&AgentApp::name>("name"), jsonRequired<&AgentApp::access>("access"),
                         jsonRequired<&AgentApp::firstSeen>("firstSeen"),
                         jsonRequired<&AgentApp::lastSeen>("lastSeen"));
}

constexpr auto AgentSettings::jsonFields() {
    return jsonFieldList(jsonRequired<&AgentSettings::apps>("apps"),
                         jsonRequired<&AgentSettings::permissions>("permissions"),
                         jsonRequired<&AgentSettings::hiddenAccountIDs>("hiddenAccountIDs"));
}

AgentPermission AgentSettings::permission(AgentArea area) const {
    const auto found = permissions.find(std::string(enumName(area)));
    const AgentPermission stored = found != permissions.end() ? found->second : defaultPermission(area);
    // Only `read` is folded: a stored `ask` gives `off` for `read` but stays `ask` for `journal`.
    return area == AgentArea::read && stored == AgentPermission::ask ? AgentPermission::off : stored;
}

// Looks at the raw entry, since `permission` returns `off` for both a stored `off` and a stored
// `ask`.
bool AgentSettings::readAsksFirst() const {
    const auto found = permissions.find(std::string(enumName(AgentArea::read)));
    return found != permissions.end() && found->second == AgentPermission::ask;
}

AgentPermission AgentSettings::permission(AgentArea area, std::string_view app) const {
    const auto found = std::find_if(apps.begin(), apps.end(), [&](const AgentApp& seen) { return seen.name == app; });
    // An app not in the list skips both checks and gets the area's plain permission.
    if (found != apps.end()) {
        if (found->access == AgentAccess::off) return AgentPermission::off;
        if (found->access == AgentAccess::readOnly && area != AgentArea::read) return AgentPermission::off;
    }
    return permission(area);
}

void AgentSettings::set(AgentPermission permission, AgentArea area) {
    permissions.insert_or_assign(std::string(enumName(area)), permission);
}

template struct RecordCoding<AgentApp>;
template struct RecordCoding<AgentSettings>;

} // namespace kelvo
