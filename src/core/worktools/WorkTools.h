#pragma once

// The handlers of the work tools, shared between the family's dispatcher and its tool files.
// Each takes the call as the dispatcher hands it and keeps nothing after it returns.

#include <string>
#include <string_view>
#include <vector>

#include "core/agent/ToolFamily.h"
#include "core/import/CSVTable.h"
#include "core/records/Account.h"
#include "core/records/BankLine.h"
#include "core/records/BusinessDocument.h"

namespace kelvo {

struct StatementSource;

/// The work tools' descriptions, in table order.
[[nodiscard]] const std::vector<ToolSpec>& workToolSpecs();

/// "list_activity": the change history, newest first, filtered; at most 100 items.
[[nodiscard]] JSONValue activityList(const JSONValue& input, const Workspace& books);
/// "list_proposals": setup proposals, waiting changes and recent outcomes.
[[nodiscard]] JSONValue proposalList(const Workspace& books);
/// "get_report": one report as data.
[[nodiscard]] JSONValue reportData(const JSONValue& input, const Workspace& books, LocalDate today);

/// "get_tax_returns": every return with its figures, status, filing and possible payments.
[[nodiscard]] JSONValue taxReturnList(const Workspace& books, LocalDate today);
/// "file_tax_return" and "pay_tax_return", run only under `allow`.
[[nodiscard]] ToolOutcome settleTax(const ToolCall& call);

/// "list_recurring": the recurring items with their schedule in words and next date.
[[nodiscard]] JSONValue recurringList(const Workspace& books, LocalDate today);
/// "save_recurring", run only under `allow`.
[[nodiscard]] ToolOutcome saveRecurring(const ToolCall& call);
/// "save_goal", run only under `allow`.
[[nodiscard]] ToolOutcome saveGoal(const ToolCall& call);
/// "save_scenario", run only under `allow`.
[[nodiscard]] ToolOutcome saveScenario(const ToolCall& call);

/// "list_import_rules": the import rules in stored order.
[[nodiscard]] JSONValue importRuleList(const Workspace& books);
/// "update_quote", run only under `allow`.
[[nodiscard]] ToolOutcome updateQuote(const ToolCall& call);
/// "void_document", "set_exchange_rate", "save_import_rule" and "save_budget", run only under
/// `allow`; none for any other name.
[[nodiscard]] std::optional<ToolOutcome> smallChange(const ToolCall& call);

/// "get_reconciliation": the reconciliation state of the bank accounts, or of one account.
[[nodiscard]] JSONValue reconciliationState(const JSONValue& input, const Workspace& books, LocalDate today);
/// "reconcile_account": starts or continues the open reconciliation of one account and
/// currency; finishes it only under `allow`.
[[nodiscard]] ToolOutcome reconcileAccount(const ToolCall& call);
/// The statement's lines in date order (a stable sort), read with the account's remembered
/// mapping when it fits the table, else with a detected one.
[[nodiscard]] std::vector<BankLine> statementLines(const StatementSource& statement, const Account& account,
                                                   const Workspace& books);

/// The four draft tools: an agent changes or deletes its own drafts under any permission, other
/// drafts only under `allow`, and never a posted, issued or void record.
[[nodiscard]] ToolOutcome fixDraft(const ToolCall& call);
/// Whether a change set of the agent named `agent` created the record `recordID` of
/// `collection` ("entries", "documents"). One pass over the history.
[[nodiscard]] bool madeByAgent(std::string_view agent, std::string_view collection, const Uuid& recordID,
                               const Workspace& books);

/// "credit_document": a credit note for an issued invoice or bill, issued only when asked under
/// `allow`, else kept as a draft.
[[nodiscard]] ToolOutcome creditDocument(const ToolCall& call);
/// "record_refund" and "remove_payment", run only under `allow`.
[[nodiscard]] ToolOutcome settleDocument(const ToolCall& call);
/// Payments as messages list them: "none", or each date, a space and its amount, joined by ", ".
[[nodiscard]] std::string describePayments(const std::vector<Payment>& payments);

/// "attach_file": keeps a file with a journal entry, invoice or bill of the books file this
/// call works on.
[[nodiscard]] ToolOutcome attachFile(const ToolCall& call);

// Shared readers and answers.

/// The text of a JSON string; none for every other value (numbers included).
[[nodiscard]] std::optional<std::string> textOf(const JSONValue* value);
/// The answer of a changing tool that the user approves themselves.
[[nodiscard]] ToolOutcome needsApproval();
/// A document number, or null when it has none yet.
[[nodiscard]] JSONValue numberOrNull(const std::string& number);

/// A point in time (seconds since 2001-01-01 00:00 UTC) as ISO 8601 in UTC to the second.
[[nodiscard]] std::string isoTime(double secondsSinceReferenceDate);
/// An account as the tools write it: its code, " · " and its name.
[[nodiscard]] std::string accountLabel(const Account& account);
/// A decimal as plain text: 2 places, halves away from zero, no trailing zeros.
[[nodiscard]] std::string moneyText(const Decimal& amount);

} // namespace kelvo
