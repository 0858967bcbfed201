#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent/SharedNameRename.h"
#include "core/agent/ToolFamily.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentType.h"

namespace kelvo {

/// The investment tools: "list_holdings", "save_holding", "record_trade", "import_trades",
/// "rename_holding_name", "set_prices" and "revalue_holdings". The changing ones run only under
/// `allow`; otherwise they answer that the user approves the change. "import_trades" decides
/// for itself: its preview runs under any permission, its commit only under `allow`.
[[nodiscard]] ToolFamily investmentToolFamily();

/// The holding an agent names: the first open holding whose name or symbol equals the trimmed
/// text ignoring case, else the first holding of any kind with that name. Throws `ToolError`.
/// The reference lives as long as the books' holding list is unchanged.
[[nodiscard]] const Holding& findHolding(const JSONValue* value, const Workspace& books);

/// The answer of "list_holdings" on `asOf`, closed holdings too when `closed`.
[[nodiscard]] JSONValue holdingList(const Workspace& books, LocalDate asOf, bool closed);

/// An account as the tools show it: its code, " · " and its name; empty when no account of the
/// books has the id.
[[nodiscard]] std::string accountText(const Workspace& books, const Uuid& accountID);

/// An investment type as agents write it ("real_estate" for real estate).
[[nodiscard]] std::string_view toolSpelling(InvestmentType type);

/// Why a trade that moves money cannot go in without its bank account, naming the argument that
/// gives it ("record_trade", "import_trades").
inline constexpr std::string_view cashAccountRequired =
    "cash_account_code is required: which bank account did the money move through?";

/// "record_trade" under `allow`.
[[nodiscard]] ToolOutcome recordTrade(const ToolCall& call);
/// "import_trades": reads a broker's file, plans each row against the holdings and answers the
/// preview; with "commit" true under `allow`, records the ready rows in one all-or-nothing step
/// and remembers the column mapping for the file's layout. Changes nothing otherwise.
[[nodiscard]] ToolOutcome importTradesTool(const ToolCall& call);
/// "save_holding" under `allow`.
[[nodiscard]] ToolOutcome saveHolding(const JSONValue& input, Workspace& books);
/// "rename_holding_name" under `allow`.
[[nodiscard]] ToolOutcome renameHoldingNameTool(const JSONValue& input, Workspace& books);
/// "set_prices" under `allow`.
[[nodiscard]] ToolOutcome setPrices(const ToolCall& call);
/// "revalue_holdings" under `allow`.
[[nodiscard]] ToolOutcome revalueHoldingsTool(const ToolCall& call);

} // namespace kelvo
