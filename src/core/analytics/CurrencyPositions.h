#pragma once

#include <optional>
#include <vector>

#include "core/analytics/AnalyticsBooks.h"

namespace kelvo {

/// A money account's balance in one foreign currency on a day, in the account's balance sign.
struct CurrencyPosition {
    Account account;
    CurrencyCode currency;
    Decimal native;                 ///< in the currency, unrounded
    Decimal booked;                 ///< the lines' reporting values
    std::optional<Decimal> current; ///< `native` at the day's rate; none without a rate
    std::optional<Decimal> rate;    ///< units of the currency per reporting unit

    /// `current` − `booked`; 0 without a current value.
    [[nodiscard]] Decimal unrealized() const { return current ? *current - booked : Decimal(); }
    bool operator==(const CurrencyPosition&) const = default;
};

/// The positions of the unarchived money accounts, accounts in the books' order, currencies by code.
[[nodiscard]] std::vector<CurrencyPosition> currencyPositions(const AnalyticsBooks& books, LocalDate asOf);

/// Books one entry dated `on` that brings every position's booked value to its current value
/// (only `accountID`'s when given) against the exchange gain and loss account; none when no
/// position needs it. Its number is that of today on the core's clock. Throws, leaving the
/// books unchanged: `DocumentError::missingAccount` without an exchange account, and what
/// recording the entry throws (a closed period, an empty balancing line, a managed account).
std::optional<JournalEntry> bookRevaluation(Workspace& books, LocalDate on, std::optional<Uuid> accountID = {});

} // namespace kelvo
