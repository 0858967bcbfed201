/*
 * Translates an app's instruction and raw name when asked, with separate words for the app called
 * `other`.
 */
#include "app/views/setup/model/AgentSnippets.h"

#include "app/l10n/Tr.h"

namespace kelvo::AgentSnippets {

QString instruction(SetupApp app) { return kelvo::tr(McpSnippets::instruction(app)); }

QString waitingName(SetupApp app) {
    if (app == SetupApp::other) return kelvo::tr("your agent");
    return kelvo::tr(setupAppRaw(app));
}

} // namespace kelvo::AgentSnippets
