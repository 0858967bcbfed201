#pragma once

#include "core/agent/ToolFamily.h"

namespace kelvo {

/// Runs one of the six base writing tools with full permission: "post_entry", "void_entry",
/// "recategorize_entry", "issue_document", "record_payment", "save_contact". Every check runs
/// before the books change; errors of the books' own operations pass through unchanged.
/// Throws "Unknown tool <name>" for any other name.
[[nodiscard]] ToolOutcome writeBaseTool(const ToolCall& call);

/// Whether `name` is one of the six base writing tools.
[[nodiscard]] bool isBaseWritingTool(std::string_view name);

} // namespace kelvo
