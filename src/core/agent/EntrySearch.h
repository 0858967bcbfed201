#pragma once

#include "core/agent/ToolFamily.h"

namespace kelvo {

/// "search_entries": the entries matching the call's text, dates, account and status, newest
/// first, at most the call's limit (25 unless given, never above 100), each with its lines in the
/// reporting currency. Entries touching an account hidden from agents are never returned.
/// Contacts and accounts are indexed once per call; each filter is one pass over the entries.
[[nodiscard]] ToolOutcome searchEntries(const ToolCall& call);

} // namespace kelvo
