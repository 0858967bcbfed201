#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace kelvo::ToolTitles {

/// The English source text of the tool's title ("Credit an invoice or bill" for
/// "credit_document"): what the window writes for a tool, never its internal name. Every tool of
/// the toolbox and of the MCP server has one; nullptr for a name no table lists.
[[nodiscard]] const char* key(std::string_view tool);

/// The tool's title in the interface language; a name no table lists reads as its words
/// ("Some tool"), never with its underscores.
[[nodiscard]] QString title(std::string_view tool);

/// `text` (an English sentence written for an agent) with every tool name in it written as the
/// tool's English title in quotation marks, so a sentence shown as it stands names no tool by its internal name.
[[nodiscard]] std::string withTitles(std::string_view text);

} // namespace kelvo::ToolTitles
