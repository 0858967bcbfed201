/*
 * Turns a chat's mode into command-line arguments and back, caps what a tool call may do under it,
 * and describes tools to MCP clients. The cap and the read-only hint both start from a tool's
 * area, but the hint also looks at the tool's name.
 */
#include "core/mcp/ChatMode.h"

#include <algorithm>

#include "core/agent/AgentToolbox.h"

namespace kelvo {

std::vector<std::string> chatModeArguments(ChatMode mode) { return {"--mode", std::string(enumName(mode))}; }

std::optional<ChatMode> chatModeFrom(std::span<const std::string> arguments) {
    const auto flag = std::find(arguments.begin(), arguments.end(), "--mode");
    if (flag == arguments.end()) return std::nullopt;
    if (flag + 1 == arguments.end()) return ChatMode::ask;
    std::string name = *(flag + 1);
    // Only ASCII letters are lowered, whatever the locale, so "AUTO" reads as "auto".
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return enumFromName<ChatMode>(name).value_or(ChatMode::ask);
}

std::optional<AgentPermission> capPermission(ChatMode mode, AgentPermission permission, AgentArea area) {
    // `off` is returned before the mode is looked at, so a permission switched off stays distinct
    // from a refusal by the mode.
    if (area == AgentArea::read || permission == AgentPermission::off) return permission;
    switch (mode) {
    case ChatMode::ask: return std::nullopt;
    // Only `allow` and `ask` get this far, and both end as `ask`.
    case ChatMode::approve: return AgentPermission::ask;
    case ChatMode::autoMode: break;
    }
    return permission;
}

std::string toolTitle(std::string_view name) {
    std::string title(name);
    std::replace(title.begin(), title.end(), '_', ' ');
    if (!title.empty() && title[0] >= 'a' && title[0] <= 'z') title[0] = static_cast<char>(title[0] - 'a' + 'A');
    return title;
}

bool toolReadsOnly(std::string_view name) {
    // Reading tools that still write (a file, or the setup progress).
    static constexpr std::array<std::string_view, 2> readAreaWrites = {"export_pdf", "update_setup"};
    // The area alone is not enough: the tools listed above are denied the read-only hint, while
    // `capPermission` still goes by their area.
    return AgentToolbox::area(name) == AgentArea::read &&
           std::find(readAreaWrites.begin(), readAreaWrites.end(), name) == readAreaWrites.end();
}

JSONValue toolAnnotations(std::string_view name) {
    // Tools that remove or undo something.
    static constexpr std::array<std::string_view, 6> destructive = {
        "void_entry", "void_document", "delete_draft_entry", "delete_draft_document", "delete_brand", "remove_payment"};
    const bool readOnly = toolReadsOnly(name);
    JSONValue::Object members{{"title", toolTitle(name)}, {"readOnlyHint", readOnly}, {"openWorldHint", false}};
    // MCP gives the destructive hint meaning only for tools that write, and clients take a missing
    // one as true. Hence "export_pdf" states both `readOnlyHint` and `destructiveHint` as false.
    if (!readOnly) {
        members.emplace("destructiveHint",
                        std::find(destructive.begin(), destructive.end(), name) != destructive.end());
    }
    return JSONValue(std::move(members));
}

} // namespace kelvo
