#include "app/views/setup/model/AgentSnippets.h"

#include "app/l10n/Tr.h"
#include "core/json/JSONValue.h"

namespace kelvo::AgentSnippets {

std::string shellWord(const std::string& path) {
    bool plain = true;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || c == '$' || c == '`' || c == '!' || byte < 0x20 || byte == 0x7F) plain = false;
    }
    if (plain) return "\"" + path + "\"";
    std::string word = "'";
    for (const char c : path) {
        if (c == '\'')
            word += "'\\''";
        else
            word += c;
    }
    return word + "'";
}

std::string snippet(SetupApp app, const std::string& executable) {
    switch (app) {
    case SetupApp::claudeCode: return "claude mcp add --scope user kelvo -- " + shellWord(executable) + " --mcp";
    case SetupApp::codex: return "codex mcp add kelvo -- " + shellWord(executable) + " --mcp";
    case SetupApp::claudeDesktop:
        return "\"kelvo\": { \"command\": " + JSONValue(executable).text() + ", \"args\": [\"--mcp\"] }";
    case SetupApp::other: return shellWord(executable) + " --mcp";
    }
    return {};
}

QString instruction(SetupApp app) {
    switch (app) {
    case SetupApp::claudeCode:
    case SetupApp::codex: return kelvo::tr("Paste this in a terminal once:");
    case SetupApp::claudeDesktop:
        return kelvo::tr("Settings → Developer → Edit Config, add this to “mcpServers”, then restart Claude:");
    case SetupApp::other: return kelvo::tr("Command and arguments (stdio):");
    }
    return {};
}

QString waitingName(SetupApp app) {
    if (app == SetupApp::other) return kelvo::tr("your agent");
    return kelvo::tr(setupAppRaw(app));
}

} // namespace kelvo::AgentSnippets
