#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/SetCoding.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

/// A statement line for which the agent that prepared a reconciliation found no entry in the
/// books; kept on the reconciliation so the user sees what is still missing.
struct StatementLineNote {
    /// The statement line's date.
    LocalDate date;
    /// The statement line's description.
    std::string text;
    /// The line's amount, signed like the reconciliation's items so the two compare.
    Decimal amount;
    /// The number of an entry whose line on the account has the same amount under another date.
    std::optional<std::string> nearMatch;

    /// All four fields equal (the amount by value).
    bool operator==(const StatementLineNote&) const = default;

    /// "nearMatch" is left out when absent; the other keys are required.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// One bank statement checked against the books: one money account in one currency, the
/// statement's end date and closing balance, and the journal lines ticked as on the statement.
/// Finished exactly when `completedOn` is set.
struct Reconciliation {
    /// Identity of the reconciliation.
    Uuid id;
    /// The bank, cash or card account whose statement is checked.
    Uuid accountID;
    /// The currency whose lines of that account are covered.
    CurrencyCode currency;
    /// The last day of the statement period.
    LocalDate statementDate;
    /// The closing balance on `statementDate`, signed like the account's items.
    Decimal statementBalance;
    /// The ids of the journal lines ticked as appearing on the statement. Kept ordered by id
    /// (the order of their upper-case texts), which is the order they are written in.
    std::set<Uuid> clearedLineIDs;
    /// The day the reconciliation was finished; none while in progress.
    std::optional<LocalDate> completedOn;
    /// The name of the agent that prepared it; none when the user did the work.
    std::optional<std::string> preparedBy;
    /// The statement file the agent worked from.
    std::optional<std::string> statementFile;
    /// The statement lines the agent found no entry for; a present empty list differs from none.
    std::optional<std::vector<StatementLineNote>> unmatched;

    /// All ten fields equal (the balance by value, the line ids as sets).
    bool operator==(const Reconciliation&) const = default;

    /// "clearedLineIDs" is always written, also when empty; optional keys only when present.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<StatementLineNote>;
extern template struct RecordCoding<Reconciliation>;

} // namespace kelvo
