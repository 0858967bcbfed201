#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/Uuid.h"
#include "core/records/BankLine.h"
#include "core/records/ImportRule.h"
#include "core/records/Journal.h"
#include "core/records/StatementMapping.h"

namespace kelvo {

struct Workspace;

/// The final decision for one statement line: the counter account and contact to post it with.
struct ImportChoice {
    BankLine line;
    Uuid accountID;
    std::optional<Uuid> contactID;
    friend bool operator==(const ImportChoice&, const ImportChoice&) = default;
};

/// Posts each chosen line as one entry between the bank account and its counter account, in
/// the account's first currency (else the reporting currency) at the rate of the line's date,
/// oldest line first (of one date in the given order) and numbered in that order, each with
/// status `status`, the source "imported" from `file` and the line's text as memo. It also
/// appends the `newRules` whose text no rule has yet (ignoring case), raises by one the uses
/// of the first rule of the chosen account matching each line, and remembers `mapping` for the
/// account when given. Returns the new entries in posting order.
///
/// All or nothing: works on a copy and puts it in place only at the end, so any refusal
/// leaves `books` exactly as they were. Throws `ImportError` (not a bank account, checked
/// first; no rate), `SimpleTransaction::BuildError` and the errors of `record`.
std::vector<JournalEntry> importStatement(Workspace& books, std::span<const ImportChoice> choices,
                                          const Uuid& bankAccountID, const std::string& file,
                                          std::span<const ImportRule> newRules,
                                          const std::optional<StatementMapping>& mapping, EntryStatus status);

} // namespace kelvo
