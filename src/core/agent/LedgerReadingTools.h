#pragma once

#include <optional>

#include "core/agent/ToolFamily.h"

namespace kelvo {

/// The reading tools the dispatcher answers itself: "get_help", "list_accounts",
/// "get_account_ledger", "get_profit_and_loss", "get_balance_sheet" and "list_contacts".
/// None for any other name. Never changes the books; throws `ToolError` for bad arguments.
[[nodiscard]] std::optional<ToolOutcome> runLedgerReadingTool(const ToolCall& call);

} // namespace kelvo
