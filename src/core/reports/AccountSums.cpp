#include "core/reports/AccountSums.h"

#include <algorithm>
#include <utility>

namespace kelvo {

AccountSums::AccountSums(const Ledger& ledger) {
    std::unordered_map<Uuid, std::vector<std::pair<std::int64_t, Decimal>>> lines;
    ledger.forEachPostedLine(std::nullopt, std::nullopt, [&](const PostedLine& posted) {
        lines[posted.line->accountID].emplace_back(posted.entry->date.daysSinceUnixEpoch(), posted.amount);
    });
    byAccount_.reserve(lines.size());
    for (auto& [id, dated] : lines) {
        std::ranges::stable_sort(dated, {}, &std::pair<std::int64_t, Decimal>::first);
        Series series;
        Decimal running;
        for (const auto& [day, amount] : dated) {
            running += amount;
            if (!series.days.empty() && series.days.back() == day) {
                series.running.back() = running;
            } else {
                series.days.push_back(day);
                series.running.push_back(running);
            }
        }
        byAccount_.emplace(id, std::move(series));
    }
}

Decimal AccountSums::through(const Series& series, std::int64_t day) {
    const auto after = std::ranges::upper_bound(series.days, day);
    if (after == series.days.begin()) return Decimal();
    return series.running[static_cast<std::size_t>(after - series.days.begin()) - 1];
}

Decimal AccountSums::netDebit(const Uuid& accountID, std::optional<LocalDate> from, LocalDate until) const {
    const auto found = byAccount_.find(accountID);
    if (found == byAccount_.end()) return Decimal();
    const std::int64_t last = until.daysSinceUnixEpoch();
    if (!from) return through(found->second, last);
    const std::int64_t first = from->daysSinceUnixEpoch();
    if (first > last) return Decimal();
    return through(found->second, last) - through(found->second, first - 1);
}

} // namespace kelvo
