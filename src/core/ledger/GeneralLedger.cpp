/*
 * Works out from posted lines what earlier fiscal years earned, and adds it to the
 * retained-earnings balances without changing the ledger. The year starts inside the period divide
 * the lines into buckets, which a single walk fills. Without a retained-earnings account the
 * register balances are returned as they are.
 */
#include "core/ledger/GeneralLedger.h"

#include <algorithm>
#include <string>

#include "core/base/UnicodeText.h"

namespace kelvo {

std::optional<Account> retainedEarningsAccount(const Ledger& ledger) {
    const Account* byCode = nullptr;
    for (const Account& account : ledger.accounts()) {
        if (account.type != AccountType::equity) continue;
        // A name match wins at once, even over an account coded 3100 earlier in the chart.
        if (UnicodeText::lowercased(account.name).starts_with("retained earnings")) return account;
        if (byCode == nullptr && account.code == "3100") byCode = &account;
    }
    if (byCode == nullptr) return std::nullopt;
    return *byCode;
}

std::vector<LocalDate> fiscalYearStarts(const Ledger& ledger, LocalDate after, LocalDate through) {
    std::vector<LocalDate> starts;
    LocalDate next = FiscalYear::start(after, ledger.fiscalYearStartMonth());
    while (true) {
        const std::optional<LocalDate> later = LocalDate::make(next.year() + 1, next.month(), 1);
        // With years starting in July, 15 August 2023 through 1 July 2025 gives 1 July 2024 and 1
        // July 2025; the start of the year containing `after` is left out.
        if (!later || *later > through) break;
        next = *later;
        starts.push_back(next);
    }
    return starts;
}

EarlierYearsLine earlierYearsLine(const Ledger& ledger, LocalDate from, LocalDate to) {
    const LocalDate firstStart = FiscalYear::start(from, ledger.fiscalYearStartMonth());
    const std::vector<LocalDate> starts = fiscalYearStarts(ledger, from, to);
    // bucket 0: before the fiscal year of `from`; bucket i: the fiscal year before starts[i-1].
    std::vector<Decimal> netDebits(starts.size() + 1);
    // The year beginning at the last start has not ended within the period, so its lines belong to
    // no bucket.
    const LocalDate end = starts.empty() ? firstStart : starts.back();

    std::unordered_map<Uuid, bool> restarts;
    restarts.reserve(ledger.accounts().size());
    for (const Account& account : ledger.accounts()) restarts.emplace(account.id, Ledger::restartsEachYear(account));

    ledger.forEachPostedLine(std::nullopt, end, [&](const PostedLine& posted) {
        const LocalDate date = posted.entry->date;
        if (date >= end) return;
        const auto found = restarts.find(posted.line->accountID);
        if (found == restarts.end() || !found->second) return;
        // Counts the starts on or before the date. With a first start of 1 July 2023 and later
        // ones in 2024 and 2025, 30 June 2024 goes to bucket 1 and 1 July 2024 to bucket 2.
        const auto yearsAfterFirst = std::upper_bound(starts.begin(), starts.end(), date) - starts.begin();
        netDebits[date < firstStart ? 0 : static_cast<std::size_t>(yearsAfterFirst) + 1] += posted.amount;
    });

    // Negated because a profit is a net credit: net debits of -500 become earnings of 500.
    EarlierYearsLine line{-netDebits[0], {}, -netDebits[0]};
    line.steps.reserve(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const Decimal amount = -netDebits[i + 1];
        line.steps.push_back({starts[i], amount});
        line.closing += amount;
    }
    return line;
}

std::unordered_map<Uuid, OpeningClosing> ledgerBalances(const Ledger& ledger, LocalDate from, LocalDate to) {
    std::unordered_map<Uuid, OpeningClosing> balances = registerBalances(ledger, from, to);
    const std::optional<Account> retained = retainedEarningsAccount(ledger);
    if (!retained) return balances;
    const auto found = balances.find(retained->id);
    if (found == balances.end()) return balances;
    const EarlierYearsLine rollForward = earlierYearsLine(ledger, from, to);
    found->second.opening += rollForward.opening;
    // Closing exceeds opening by the steps, so years ending inside the period show as movement.
    found->second.closing += rollForward.closing;
    return balances;
}

} // namespace kelvo
