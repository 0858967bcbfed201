#pragma once

#include <vector>

#include "core/agent/ToolFamily.h"

namespace kelvo {

/// The six setup tools: "propose_setup", "save_account", "rename_account_group",
/// "record_transactions", "record_journal_entries" and "import_statement".
[[nodiscard]] ToolFamily setupToolFamily();

/// Their descriptions, in table order; built once, on first use.
[[nodiscard]] const std::vector<ToolSpec>& setupSpecs();

} // namespace kelvo
