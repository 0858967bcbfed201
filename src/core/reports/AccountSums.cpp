/*
 * Answers net debit questions from sums kept per date range, indexing each range's list by the
 * account numbers assigned in the constructor.
 */
#include "core/reports/AccountSums.h"

#include <limits>

namespace kelvo {

AccountSums::AccountSums(const Ledger& ledger) : posted_(PostedAmounts::of(ledger.entries(), ledger.scale())) {
    const std::vector<Uuid>& accounts = posted_->accounts();
    numbers_.reserve(accounts.size());
    for (std::uint32_t i = 0; i < accounts.size(); ++i) numbers_.try_emplace(accounts[i], i);
}

Decimal AccountSums::netDebit(const Uuid& accountID, std::optional<LocalDate> from, LocalDate through) const {
    const auto number = numbers_.find(accountID);
    // A reversed range or unknown account returns before anything is summed or stored.
    if (number == numbers_.end() || (from && *from > through)) return Decimal();
    const Range range{from ? from->daysSinceUnixEpoch() : std::numeric_limits<std::int64_t>::min(),
                      through.daysSinceUnixEpoch()};
    // Held until the amount is read, so concurrent questions about a new range sum it once.
    const std::lock_guard guard(ranges_->mutex);
    auto found = ranges_->sums.find(range);
    if (found == ranges_->sums.end()) found = ranges_->sums.emplace(range, posted_->sums(from, through)).first;
    return found->second[number->second].amount;
}

} // namespace kelvo
