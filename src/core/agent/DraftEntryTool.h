#pragma once

#include "core/agent/ToolFamily.h"

namespace kelvo {

/// "draft_journal_entry": builds one entry from the call and records it, posted when the call
/// asks for it and the permission is `allow`, else as a draft the user posts. Every check runs
/// before the books change.
[[nodiscard]] ToolOutcome draftEntry(const ToolCall& call);

} // namespace kelvo
