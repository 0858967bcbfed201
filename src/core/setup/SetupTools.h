#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/agent/AgentTool.h"
#include "core/import/CSVTable.h"
#include "core/records/AgentProposal.h"
#include "core/records/AgentSettings.h"

namespace kelvo {

struct Workspace;
class LocalDate;

/// The handlers of the setup tools and the readers they share. Each handler works on the books
/// it is given in place and fails with `ToolError` (or a books error) for the model; the gate
/// in front of them runs them on a copy, and the bulk tools also keep their own working copy,
/// so a failed call changes nothing.
namespace SetupTools {

/// "propose_setup" (any name but "save_account") and "save_account": the call's proposal is
/// checked by a preview, applied at once under `allow`, else merged into the agent's open one.
[[nodiscard]] ToolOutcome setup(std::string_view name, const JSONValue& input, Workspace& books, std::string_view agent,
                                AgentPermission permission);

/// A whole "propose_setup" call as a proposal of `agent`, made now, for books that report in
/// `reporting` (the currency of opening balances that name none). Throws `ToolError` for the
/// first argument it cannot read.
[[nodiscard]] AgentProposal proposal(const JSONValue& input, std::string_view agent, const CurrencyCode& reporting);
/// One account object ("accounts" item, or the whole "save_account" input).
[[nodiscard]] AgentProposal::AccountChange accountChange(const JSONValue& input);

/// "rename_account_group": under `allow` renames, merges or removes a group of one type.
[[nodiscard]] ToolOutcome renameAccountGroup(const JSONValue& input, Workspace& books, AgentPermission permission);

/// "record_transactions": up to 500 money movements, all or nothing.
[[nodiscard]] ToolOutcome recordTransactions(const JSONValue& input, Workspace& books, std::string_view agent,
                                             AgentPermission permission);
/// "record_journal_entries": up to 1,000 balanced entries, all or nothing.
[[nodiscard]] ToolOutcome recordJournalEntries(const JSONValue& input, Workspace& books, std::string_view agent,
                                               AgentPermission permission);
/// "import_statement": a preview of a statement's rows, or their import on commit.
[[nodiscard]] ToolOutcome importStatement(const JSONValue& input, Workspace& books, std::string_view agent,
                                          AgentPermission permission);

/// The id of the first contact whose name equals `name` (trimmed of spaces and tabs) ignoring
/// letter case, archived ones included; none for no name, an empty one or no match.
[[nodiscard]] std::optional<Uuid> contactID(const std::optional<std::string>& name, const Workspace& books);

} // namespace SetupTools

} // namespace kelvo
