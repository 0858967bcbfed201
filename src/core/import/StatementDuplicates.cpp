/*
 * Groups entries by net amount on the account, so both look-ups scan one group in insertion order;
 * `match` marks its result as taken, while `find` ignores those marks.
 */
#include "core/import/StatementDuplicates.h"

namespace kelvo {

void StatementDuplicates::add(const JournalEntry& entry, std::size_t place) {
    // Tells an entry with no line on the account from one whose lines there cancel out, which is
    // still indexed, under zero.
    bool onBank = false;
    Decimal net;
    for (const JournalLine& line : entry.lines) {
        if (line.accountID != bankAccountID_) continue;
        onBank = true;
        // Debits count as positive: 100 debited and 30 credited give 70.
        net += line.debit - line.credit;
    }
    if (onBank) byAmount_[net].push_back({place, entry.date, false});
}

std::optional<std::size_t> StatementDuplicates::match(const Decimal& amount, LocalDate date) {
    const auto same = byAmount_.find(amount);
    if (same == byAmount_.end()) return std::nullopt;
    for (Candidate& candidate : same->second) {
        const std::int64_t days = candidate.date.daysUntil(date);
        // Skipping taken entries makes a second equal line need a second entry.
        if (candidate.taken || days < -3 || days > 3) continue;
        candidate.taken = true;
        return candidate.place;
    }
    return std::nullopt;
}

std::optional<std::size_t> StatementDuplicates::find(const Decimal& amount, LocalDate date) const {
    const auto same = byAmount_.find(amount);
    if (same == byAmount_.end()) return std::nullopt;
    for (const Candidate& candidate : same->second) {
        const std::int64_t days = candidate.date.daysUntil(date);
        if (days >= -3 && days <= 3) return candidate.place;
    }
    return std::nullopt;
}

} // namespace kelvo
