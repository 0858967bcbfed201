/*
 * Turns the program's path into text to copy: programPath() finds it, snippet() quotes it the way
 * the client reads it, and instruction() gives the sentence to go with it.
 */
#include "app/services/McpSnippets.h"

#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include "app/services/ProcessEntry.h"
#include "core/base/TextKey.h"
#include "core/json/JSONValue.h"

namespace kelvo::McpSnippets {

std::string shellWord(const std::string& path) {
    bool plain = true;
    for (const char c : path) {
        // Where char is signed, the bytes of non-ASCII UTF-8 letters are negative and would pass
        // for control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || c == '$' || c == '`' || c == '!' || byte < 0x20 || byte == 0x7F) plain = false;
    }
    if (plain) return "\"" + path + "\"";
    std::string word = "'";
    for (const char c : path) {
        // A single quote cannot be escaped inside single quotes, so the word is closed, an escaped
        // quote added and the word reopened: a$b'c becomes 'a$b'\''c'.
        if (c == '\'')
            word += "'\\''";
        else
            word += c;
    }
    return word + "'";
}

std::string snippet(Client client, const std::string& executable) {
    switch (client) {
    case Client::claudeCode: return "claude mcp add --scope user kelvo -- " + shellWord(executable) + " --mcp";
    case Client::codex: return "codex mcp add kelvo -- " + shellWord(executable) + " --mcp";
    case Client::claudeDesktop:
        // This line goes into a JSON file and no shell reads it, so the path gets JSON escaping
        // instead of shellWord().
        return "\"kelvo\": { \"command\": " + JSONValue(executable).text() + ", \"args\": [\"--mcp\"] }";
    case Client::other: return shellWord(executable) + " --mcp";
    }
    return {};
}

const char* instruction(Client client) noexcept {
    switch (client) {
    case Client::claudeCode:
    case Client::codex: return textKey("Paste this in a terminal once:");
    case Client::claudeDesktop:
        return textKey("Settings → Developer → Edit Config, add this to “mcpServers”, then restart Claude:");
    case Client::other: return textKey("Command and arguments (stdio):");
    }
    return "";
}

std::string programPath() {
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments()) arguments.push_back(argument.toStdString());
    return ProcessEntry::executablePath(arguments);
}

} // namespace kelvo::McpSnippets
