#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/Ledger.h"

namespace kelvo {

/// Every account's posted activity as running sums by date, built in one walk over the posted
/// lines of a ledger, so that a report asks for any account's net debit over any range in
/// O(log days) instead of walking the journal per account and column.
///
/// Amounts are the lines' reporting amounts, each rounded to the reporting currency's minor
/// units before it is added, debit positive: the same figures as `Ledger::netDebit`. The sums
/// own their data and do not refer to the ledger after construction.
class AccountSums {
public:
    /// One walk over the posted lines of `ledger`, then one sort per account. O(L log L).
    explicit AccountSums(const Ledger& ledger);

    /// The net debit of `accountID` over the posted lines dated from `from` (none: since the
    /// first entry) through `through`, both included; 0 for an account without lines there.
    [[nodiscard]] Decimal netDebit(const Uuid& accountID, std::optional<LocalDate> from, LocalDate through) const;

private:
    // One account's activity: the distinct days with lines, ascending, and the running sum
    // after each of them.
    struct Series {
        std::vector<std::int64_t> days;
        std::vector<Decimal> running;
    };
    // The running sum through `day` (0 before the first day).
    [[nodiscard]] static Decimal through(const Series& series, std::int64_t day);

    std::unordered_map<Uuid, Series> byAccount_;
};

} // namespace kelvo
