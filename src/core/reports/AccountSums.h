#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/PostedAmounts.h"

namespace kelvo {

/// Every account's net debit over the date ranges a report asks for, read from the table of
/// valued posted lines kept per state of the journal (`PostedAmounts`, shared with every other
/// reader of the state and derived across an edit), so that a report built after an edit costs
/// its accounts and columns, not a walk of the journal.
///
/// Each range asked for is summed for all accounts at once, on its first question
/// (`PostedAmounts::sums`: the accounts and the fewer of the rows inside and outside it), and
/// kept; the next question about any account in that range is a look-up. Amounts are the lines'
/// reporting amounts, each rounded to the reporting currency's minor units before it is added,
/// debit positive: the same figures as `Ledger::netDebit`.
///
/// Lifetime: shares the table with the journal state it was made from, never refers to the
/// ledger after construction. Safe to ask from several threads (the kept ranges are guarded).
class AccountSums {
public:
    /// The sums over the posted lines of `ledger`: the table of its journal state, found or
    /// made, and the accounts it names. O(accounts) once the table exists.
    explicit AccountSums(const Ledger& ledger);

    /// The net debit of `accountID` over the posted lines dated from `from` (none: since the
    /// first entry) through `through`, both included; 0 for an account without lines there.
    [[nodiscard]] Decimal netDebit(const Uuid& accountID, std::optional<LocalDate> from, LocalDate through) const;

private:
    // The sums of every account of the table over one range, by the range's first and last day
    // (the first as the least day when the range has no start).
    using Range = std::pair<std::int64_t, std::int64_t>;
    struct KeptRanges {
        std::mutex mutex;
        std::map<Range, std::vector<PostedAmounts::Sum>> sums;
    };

    std::shared_ptr<const PostedAmounts> posted_;
    // The number of each account in `posted_->accounts()`.
    std::unordered_map<Uuid, std::uint32_t> numbers_;
    std::unique_ptr<KeptRanges> ranges_ = std::make_unique<KeptRanges>();
};

} // namespace kelvo
