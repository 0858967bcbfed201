#pragma once

#include <vector>

#include "core/base/Decimal.h"
#include "core/records/Journal.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

struct Workspace;

/// A posted entry that may be the payment of a tax return, with what it paid to the return's
/// tax account in the reporting currency. Computed on demand, never stored.
struct TaxPaymentCandidate {
    /// The entry, copied from the books.
    JournalEntry entry;
    /// The net debit of its lines on the tax account, each line rounded before the sum (below 0
    /// for a refund received).
    Decimal amount;

    /// Both fields equal.
    friend bool operator==(const TaxPaymentCandidate&, const TaxPaymentCandidate&) = default;
};

/// The amount a payment of `taxReturn` is expected to have: `remaining` when it is part paid,
/// else its net (`computedOwed`).
[[nodiscard]] Decimal taxPaymentTarget(const TaxReturn& taxReturn);

/// The posted entries dated on or after the start of the return's period that pay a positive
/// amount into its tax account (for a return its filing shows refunded, in part or whole: that
/// bring a refund from it into bank accounts, a negative amount), carry no tax code on any line and pay no stored filing: first
/// those whose amount equals the target exactly, then the others, each group latest date first
/// (same dates keep book order). One walk over the entries.
[[nodiscard]] std::vector<TaxPaymentCandidate> taxPaymentCandidates(const Workspace& books, const TaxReturn& taxReturn);

/// The newest candidate whose amount equals the target exactly and that is dated after the
/// end of the return's period; nullopt when there is none.
[[nodiscard]] std::optional<JournalEntry> likelyPayment(const Workspace& books, const TaxReturn& taxReturn);

} // namespace kelvo
