#include "app/views/settings/model/AgentsPage.h"

#include "app/l10n/AppLanguage.h"
#include "app/l10n/Tr.h"
#include "app/views/settings/model/LanguagePage.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"

namespace kelvo::AgentsPage {

const std::vector<const char*>& tabs() {
    static const std::vector<const char*> made{textKey("Chat models"), textKey("Apps & permissions"), textKey("Usage")};
    return made;
}

QString storedTab(const Preferences& preferences) {
    const std::optional<std::string> stored = preferences.value("aiAgentsTab").string();
    if (stored)
        for (const char* tab : tabs())
            if (*stored == tab) return QString::fromUtf8(tab);
    return QString::fromUtf8(tabs().front());
}

const std::vector<const char*>& permissionLabels() {
    static const std::vector<const char*> made{textKey("Off"), textKey("Ask first"), textKey("Allow")};
    return made;
}

const std::vector<AgentPermission>& permissionOrder() {
    static const std::vector<AgentPermission> made{AgentPermission::off, AgentPermission::ask, AgentPermission::allow};
    return made;
}

const std::vector<AccessChoice>& accessChoices() {
    static const std::vector<AccessChoice> made{{AgentAccess::full, textKey("Full access")},
                                                {AgentAccess::readOnly, textKey("Read only")},
                                                {AgentAccess::off, textKey("Off")}};
    return made;
}

QString lastUsed(double lastSeen, double now) {
    return tr("Connected · last used %@", Format::relative(lastSeen, now));
}

QString replyLanguage(const Preferences& preferences) {
    if (const std::optional<AppLanguage> language = LanguagePage::agentLanguage(preferences))
        return QString::fromStdString(nativeName(*language));
    return tr("Same as app");
}

} // namespace kelvo::AgentsPage
