/*
 * Finds the entries that could settle a tax return by ruling out those that can't, then ranks the
 * rest against the amount expected. `likelyPayment` relies on that ranking and adds a stricter
 * date test.
 */
#include "core/tax/TaxPaymentCandidates.h"

#include <algorithm>
#include <unordered_set>

#include "core/books/WorkspaceCore.h"

namespace kelvo {

// With 500 owed and 200 of it paid, the target is 300; with nothing paid it is 500.
Decimal taxPaymentTarget(const TaxReturn& taxReturn) {
    return taxReturn.isPartPaid() ? taxReturn.remaining() : taxReturn.computedOwed();
}

std::vector<TaxPaymentCandidate> taxPaymentCandidates(const Workspace& books, const TaxReturn& taxReturn) {
    // Gathered from the filings of every return, so an entry that pays another return isn't
    // offered here either.
    std::unordered_set<Uuid> usedAsPayments;
    for (const TaxFiling& filing : books.taxFilings) {
        for (const Uuid& id : filing.paymentEntryIDs()) usedAsPayments.insert(id);
    }
    const int scale = books.reporting.minorUnits();
    const Uuid& taxAccountID = taxReturn.account.id;
    const Decimal target = taxPaymentTarget(taxReturn);
    // A return settled by refunds received (money from the tax office into a bank account) is
    // offered refunds, any other payments.
    const bool owedBack = taxReturn.filing && taxReturn.filing->amount.signum() < 0;
    std::unordered_set<Uuid> banks;
    for (const Account& account : books.accounts)
        if (account.isBank) banks.insert(account.id);
    std::vector<TaxPaymentCandidate> candidates;
    for (const JournalEntry& entry : books.entries) {
        if (entry.status != EntryStatus::posted || entry.date < taxReturn.period.start ||
            usedAsPayments.contains(entry.id)) {
            continue;
        }
        // An entry that itself collects or reclaims tax is a sale or a purchase, not a payment.
        if (std::any_of(entry.lines.begin(), entry.lines.end(),
                        [](const JournalLine& line) { return line.taxCodeID.has_value(); })) {
            continue;
        }
        // Lines on the tax account net out: a debit of 300 and a credit of 50 make 250.
        Decimal amount;
        for (const JournalLine& line : entry.lines) {
            if (line.accountID == taxAccountID) amount += line.reportingAmount(scale);
        }
        // Matters for refunds only: an entry that credits the tax account against, say, a wages
        // account has a negative amount too, but no money came in from the tax office.
        const bool fromTheBank = std::all_of(entry.lines.begin(), entry.lines.end(), [&](const JournalLine& line) {
            return line.accountID == taxAccountID || banks.contains(line.accountID);
        });
        // An amount of zero fails both tests, so an entry without lines, for which `all_of` is
        // true, is dropped here.
        if (owedBack ? amount.signum() < 0 && fromTheBank : amount.signum() > 0)
            candidates.push_back(TaxPaymentCandidate{entry, amount});
    }
    // With a target of 300, a payment of 300 from 3 May goes before one of 250 from 9 May.
    std::stable_sort(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
        const bool aExact = a.amount == target;
        const bool bExact = b.amount == target;
        if (aExact != bExact) return aExact;
        return a.entry.date > b.entry.date;
    });
    return candidates;
}

std::optional<JournalEntry> likelyPayment(const Workspace& books, const TaxReturn& taxReturn) {
    const Decimal target = taxPaymentTarget(taxReturn);
    for (TaxPaymentCandidate& candidate : taxPaymentCandidates(books, taxReturn)) {
        // Exact amounts come newest first, so the first hit is the newest. A payment on the
        // period's last day is passed over here, though it stays a candidate.
        if (candidate.amount == target && candidate.entry.date > taxReturn.period.end) {
            return std::move(candidate.entry);
        }
    }
    return std::nullopt;
}

} // namespace kelvo
