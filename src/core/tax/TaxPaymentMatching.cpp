#include "core/tax/TaxPaymentMatching.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/books/WorkspaceCore.h"
#include "core/ledger/EntryChanges.h"
#include "core/ledger/FollowedTable.h"
#include "core/ledger/JournalIndex.h"
#include "core/ledger/Ledger.h"
#include "core/records/BusinessDocument.h"
#include "core/tax/TaxPaymentCandidates.h"
#include "core/tax/TaxReturnActions.h"

namespace kelvo {

namespace {

using PaymentsByAccount = std::unordered_map<Uuid, std::vector<UnlinkedTaxPayment>>;
// The first stored entry of each payment id, of any status.
using PaymentEntries = std::unordered_map<Uuid, const JournalEntry*>;

// The stored entries that may be payments into one of `taxAccounts` (sorted): posted, with a
// line on one of them and none that collects or reclaims tax (an entry that does is a sale or a
// purchase). One table per journal state and set of tax accounts, derived across an edit from
// the one asked for last (`FollowedTable`): the taxes screen asks on every refresh, and an edit
// changes a few entries. Points into the records of the state it was made or derived for.
class PossiblePayments {
public:
    PossiblePayments(const RecordList<JournalEntry>& entries, std::vector<Uuid> taxAccounts)
        : taxAccounts_(std::move(taxAccounts)) {
        for (const JournalEntry& entry : entries) {
            if (isCandidate(entry)) candidates_.push_back(&entry);
        }
    }

    // The table of `entries`, found, derived or made.
    static std::shared_ptr<const PossiblePayments> of(const RecordList<JournalEntry>& entries,
                                                      const std::vector<Uuid>& taxAccounts) {
        return FollowedTable<PossiblePayments>::of(
            entries, [&](const PossiblePayments& table) { return table.taxAccounts_ == taxAccounts; },
            [](const PossiblePayments& last, const RecordList<JournalEntry>&, const EntryChanges& changes) {
                return last.following(changes);
            },
            [&] { return std::make_shared<const PossiblePayments>(entries, taxAccounts); });
    }

    // The candidates, in stored order but for those an edit brought, which follow the rest: none
    // of them ties with another candidate on date and number or shares its id, so the order
    // among them decides nothing.
    [[nodiscard]] const std::vector<const JournalEntry*>& candidates() const noexcept { return candidates_; }

private:
    PossiblePayments() = default;

    [[nodiscard]] bool isCandidate(const JournalEntry& entry) const {
        const auto onTaxAccount = [&](const JournalLine& line) {
            return std::binary_search(taxAccounts_.begin(), taxAccounts_.end(), line.accountID);
        };
        return entry.status == EntryStatus::posted &&
               std::any_of(entry.lines.begin(), entry.lines.end(), onTaxAccount) &&
               std::none_of(entry.lines.begin(), entry.lines.end(),
                            [](const JournalLine& line) { return line.taxCodeID.has_value(); });
    }

    // The table after `changes`; none when an added candidate's place among the others would be
    // decided by the stored order.
    [[nodiscard]] std::shared_ptr<const PossiblePayments> following(const EntryChanges& changes) const {
        auto made = std::shared_ptr<PossiblePayments>(new PossiblePayments());
        made->taxAccounts_ = taxAccounts_;
        std::vector<const JournalEntry*>& kept = made->candidates_;
        kept.reserve(candidates_.size() + changes.added.size());
        for (const JournalEntry* candidate : candidates_) {
            if (std::none_of(changes.removed.begin(), changes.removed.end(),
                             [&](const auto& removed) { return removed.get() == candidate; }))
                kept.push_back(candidate);
        }
        for (const auto& added : changes.added) {
            if (!isCandidate(*added)) continue;
            const bool tied = std::any_of(kept.begin(), kept.end(), [&](const JournalEntry* other) {
                return other->id == added->id || (other->date == added->date && other->number == added->number);
            });
            if (tied) return nullptr;
            kept.push_back(added.get());
        }
        return made;
    }

    std::vector<Uuid> taxAccounts_;
    std::vector<const JournalEntry*> candidates_;
};

// The unlinked payments into each of `accountIDs`, from the entries that may be payments into
// them (`PossiblePayments`), and with `refunds` the refunds received likewise (a net credit from
// bank accounts alone, its amount below 0); with `entries`, the entries of every payment and refund, linked or not, for
// looking up the entries of leftover credits without an index of all entries.
PaymentsByAccount unlinkedPayments(const Workspace& books, const std::unordered_set<Uuid>& accountIDs,
                                   PaymentEntries* entries = nullptr, PaymentsByAccount* refunds = nullptr) {
    std::unordered_set<Uuid> linked;
    for (const TaxFiling& filing : books.taxFilings) {
        for (const Uuid& id : filing.paymentEntryIDs()) linked.insert(id);
    }
    // The linked payments' entries through the journal's id index, which follows its edits.
    if (entries) {
        for (const Uuid& id : linked) {
            if (const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, id))
                entries->try_emplace(id, &books.entries[*at]);
        }
    }
    std::unordered_set<Uuid> issuedDocuments;
    for (const BusinessDocument& document : books.documents) {
        if (document.entryID) issuedDocuments.insert(*document.entryID);
    }
    std::vector<Uuid> taxAccounts(accountIDs.begin(), accountIDs.end());
    std::sort(taxAccounts.begin(), taxAccounts.end());
    // A refund is money from the tax office: the entry's other lines are all on bank accounts. A
    // payroll's withholding, credited beside the wages it was kept from, is tax collected.
    std::unordered_set<Uuid> banks;
    if (refunds) {
        for (const Account& account : books.accounts)
            if (account.isBank) banks.insert(account.id);
    }
    const auto fromTheBank = [&](const JournalEntry& entry) {
        return std::all_of(entry.lines.begin(), entry.lines.end(), [&](const JournalLine& line) {
            return accountIDs.contains(line.accountID) || banks.contains(line.accountID);
        });
    };
    const int scale = books.reporting.minorUnits();
    PaymentsByAccount result;
    // An entry touches few accounts: its sums per tax account stay in a short list.
    std::vector<std::pair<Uuid, Decimal>> sums;
    const std::shared_ptr<const PossiblePayments> possible = PossiblePayments::of(books.entries, taxAccounts);
    for (const JournalEntry* candidate : possible->candidates()) {
        const JournalEntry& entry = *candidate;
        if (linked.contains(entry.id) || issuedDocuments.contains(entry.id)) continue;
        sums.clear();
        for (const JournalLine& line : entry.lines) {
            if (!accountIDs.contains(line.accountID)) continue;
            auto slot =
                std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.first == line.accountID; });
            if (slot == sums.end()) slot = sums.emplace(sums.end(), line.accountID, Decimal());
            slot->second += line.reportingAmount(scale);
        }
        for (const auto& [accountID, amount] : sums) {
            PaymentsByAccount* into = amount.signum() > 0                                       ? &result
                                      : amount.signum() < 0 && refunds && fromTheBank(entry) ? refunds
                                                                                              : nullptr;
            if (!into) continue;
            (*into)[accountID].push_back(UnlinkedTaxPayment{entry, amount});
            if (entries) entries->try_emplace(entry.id, &entry);
        }
    }
    for (PaymentsByAccount* sorted : {&result, refunds}) {
        if (!sorted) continue;
        for (auto& [accountID, payments] : *sorted) {
            std::stable_sort(payments.begin(), payments.end(),
                             [](const UnlinkedTaxPayment& a, const UnlinkedTaxPayment& b) {
                                 if (a.entry.date != b.entry.date) return a.entry.date < b.entry.date;
                                 return a.entry.number < b.entry.number;
                             });
        }
    }
    return result;
}

bool hasEntryPayment(const TaxFiling& filing) {
    const std::vector<TaxPayment> payments = filing.payments();
    return std::any_of(payments.begin(), payments.end(), [](const TaxPayment& p) { return p.entryID.has_value(); });
}

// The filing a return shows once `applied` (the payments applied to its period, in order) is
// known: the stored filing rebuilt around them, or a new one when none is stored.
std::optional<TaxFiling> shownFiling(const TaxFiling* stored, const std::vector<TaxPayment>& applied,
                                     const Uuid& accountID, const TaxPeriod& period) {
    if (applied.empty()) {
        if (!stored) return std::nullopt;
        if (!hasEntryPayment(*stored)) return *stored;
        // Its entry payments all went elsewhere.
        TaxFiling emptied = *stored;
        emptied.amount = Decimal();
        emptied.entryID.reset();
        emptied.laterPayments.reset();
        emptied.linked.reset();
        return emptied;
    }
    TaxFiling filing;
    if (stored) {
        filing = *stored;
    } else {
        filing.id = applied.front().entryID.value_or(Uuid::random());
        filing.accountID = accountID;
        filing.period = period;
        filing.linked = true;
    }
    filing.amount = Decimal();
    bool matched = false;
    for (const TaxPayment& payment : applied) {
        filing.amount += payment.amount;
        matched = matched || payment.matched == true;
    }
    filing.paidOn = applied.front().date;
    filing.entryID = applied.front().entryID;
    filing.laterPayments.reset();
    if (applied.size() > 1) {
        filing.laterPayments.emplace(applied.begin() + 1, applied.end());
        for (TaxPayment& later : *filing.laterPayments) later.matched.reset();
    }
    filing.notPaid.reset();
    filing.matchedAutomatically = matched ? std::optional<bool>(true) : std::nullopt;
    return filing;
}

// The matching of one tax account over the baseline returns of its periods (computed with its
// unlinked payments left out and no credits, in the order of `periods`).
std::vector<TaxReturn> matchPayments(const PaymentEntries& entries, const Uuid& accountID,
                                     const std::vector<TaxPeriod>& periods, std::vector<TaxReturn> baseline,
                                     const std::vector<UnlinkedTaxPayment>& unlinked,
                                     const std::vector<UnlinkedTaxPayment>& refunds,
                                     const std::vector<const TaxFiling*>& filings) {
    if (unlinked.empty() && refunds.empty() &&
        std::none_of(filings.begin(), filings.end(), [](const TaxFiling* f) { return hasEntryPayment(*f); })) {
        return baseline;
    }

    std::vector<std::size_t> byStart(periods.size());
    for (std::size_t i = 0; i < byStart.size(); ++i) byStart[i] = i;
    std::stable_sort(byStart.begin(), byStart.end(),
                     [&](std::size_t a, std::size_t b) { return periods[a].start < periods[b].start; });
    std::map<LocalDate, std::size_t> baselineOf; // the first period with each start wins
    for (std::size_t i : byStart) baselineOf.emplace(periods[i].start, i);

    std::map<LocalDate, std::vector<TaxPayment>> applied;
    // The sum of each period's applied payments, kept as they are applied.
    std::map<LocalDate, Decimal> paidTo;
    const auto apply = [&](LocalDate start, TaxPayment payment) {
        paidTo[start] += payment.amount;
        applied[start].push_back(std::move(payment));
    };
    std::set<LocalDate> closed;
    std::unordered_map<Uuid, Decimal> leftovers;
    // How much more the period starting on `start` can take, signed like what it owes.
    const auto room = [&](LocalDate start) {
        const auto base = baselineOf.find(start);
        if (base == baselineOf.end() || closed.contains(start)) return Decimal();
        const Decimal owed = baseline[base->second].computedOwed();
        const auto paid = paidTo.find(start);
        const Decimal left = paid == paidTo.end() ? owed : owed - paid->second;
        if (owed.signum() > 0) return std::max(left, Decimal());
        if (owed.signum() < 0) return std::min(left, Decimal());
        return Decimal();
    };

    // Payments already recorded on filings, capped to what their return owes.
    for (const TaxFiling* filing : filings) {
        const LocalDate key = filing->period.start;
        for (const TaxPayment& payment : filing->payments()) {
            if (!payment.entryID) {
                apply(key, payment);
                closed.insert(key);
                continue;
            }
            const Decimal space = room(key);
            const Decimal taken = payment.amount.signum() > 0 ? std::min(payment.amount, std::max(space, Decimal()))
                                                              : std::max(payment.amount, std::min(space, Decimal()));
            if (!taken.isZero()) apply(key, TaxPayment{payment.entryID, taken, payment.date, std::nullopt});
            if (taken != payment.amount) leftovers[*payment.entryID] = payment.amount - taken;
        }
    }

    // Unlinked payments, oldest period first, never to a period that began after the payment.
    // Here payments only fill periods, so a period without room keeps none: the walk starts at
    // the first period that still has some, and stops at the first that began after the
    // payment (periods in order of start).
    std::size_t firstWithRoom = 0;
    for (const UnlinkedTaxPayment& payment : unlinked) {
        while (firstWithRoom < byStart.size() && room(periods[byStart[firstWithRoom]].start).signum() <= 0) {
            ++firstWithRoom;
        }
        Decimal left = payment.amount;
        for (std::size_t k = firstWithRoom; k < byStart.size() && left.signum() > 0; ++k) {
            const LocalDate start = periods[byStart[k]].start;
            if (payment.entry.date < start) break;
            const Decimal taken = std::min(left, std::max(room(start), Decimal()));
            if (taken.signum() <= 0) continue;
            apply(start, TaxPayment{payment.entry.id, taken, payment.entry.date, true});
            left -= taken;
        }
        if (left.signum() > 0) leftovers[payment.entry.id] = left;
    }

    // Refunds received likewise settle what returns are owed back, oldest period first and never
    // one that began after the refund: counted as tax collected in the period it arrives in, a
    // refund would make that return owe it again. What no return takes is collected there.
    for (const UnlinkedTaxPayment& refund : refunds) {
        Decimal left = refund.amount;
        for (std::size_t k = 0; k < byStart.size() && left.signum() < 0; ++k) {
            const LocalDate start = periods[byStart[k]].start;
            if (refund.entry.date < start) break;
            const Decimal taken = std::max(left, std::min(room(start), Decimal()));
            if (taken.signum() >= 0) continue;
            apply(start, TaxPayment{refund.entry.id, taken, refund.entry.date, true});
            left -= taken;
        }
        if (left.signum() < 0) leftovers[refund.entry.id] = left;
    }

    const auto findEntry = [&](const Uuid& id) -> const JournalEntry* {
        const auto found = entries.find(id);
        return found == entries.end() ? nullptr : found->second;
    };
    std::vector<LocalDate> creditDates;
    for (const auto& [entryID, amount] : leftovers) {
        if (const JournalEntry* entry = findEntry(entryID)) creditDates.push_back(entry->date);
    }
    std::sort(creditDates.begin(), creditDates.end());

    static const std::vector<TaxPayment> none;
    std::map<LocalDate, const TaxFiling*> filingOf; // the first filing of each period
    for (const TaxFiling* filing : filings) filingOf.try_emplace(filing->period.start, filing);
    std::vector<TaxReturn> results;
    results.reserve(periods.size());
    for (std::size_t i = 0; i < periods.size(); ++i) {
        const TaxPeriod& period = periods[i];
        const auto firstCredit = std::lower_bound(creditDates.begin(), creditDates.end(), period.start);
        TaxReturn result;
        if (firstCredit != creditDates.end() && *firstCredit <= period.end) {
            result = baseline[i];
            addPaymentCredits(result, leftovers, findEntry);
        } else {
            result = baseline[baselineOf.at(period.start)];
        }
        const auto stored = filingOf.find(period.start);
        const auto found = applied.find(period.start);
        result.filing = shownFiling(stored == filingOf.end() ? nullptr : stored->second,
                                    found == applied.end() ? none : found->second, accountID, period);
        results.push_back(std::move(result));
    }
    return results;
}

} // namespace

std::vector<UnlinkedTaxPayment> unlinkedTaxPayments(const Workspace& books, const Account& account) {
    PaymentsByAccount all = unlinkedPayments(books, {account.id});
    const auto found = all.find(account.id);
    return found == all.end() ? std::vector<UnlinkedTaxPayment>() : std::move(found->second);
}

std::vector<std::vector<TaxReturn>> taxReturnsMatchingPayments(const Workspace& books, const Ledger& ledger,
                                                               std::span<const TaxAccountPeriods> accounts) {
    std::unordered_set<Uuid> accountIDs;
    for (const TaxAccountPeriods& a : accounts) accountIDs.insert(a.taxAccount->account.id);
    PaymentEntries paymentEntries;
    PaymentsByAccount refunds;
    const PaymentsByAccount unlinked = unlinkedPayments(books, accountIDs, &paymentEntries, &refunds);
    static const std::vector<UnlinkedTaxPayment> noPayments;
    const auto paymentsInto = [&](const Uuid& accountID) -> const std::vector<UnlinkedTaxPayment>& {
        const auto found = unlinked.find(accountID);
        return found == unlinked.end() ? noPayments : found->second;
    };
    const auto refundsFrom = [&](const Uuid& accountID) -> const std::vector<UnlinkedTaxPayment>& {
        const auto found = refunds.find(accountID);
        return found == refunds.end() ? noPayments : found->second;
    };

    // Baselines of every period of every account, from one walk: each account leaves its own
    // unlinked payments out of its figures.
    std::vector<TaxPaymentMatch> matches(accounts.size());
    std::vector<TaxReturnRequest> requests;
    for (std::size_t a = 0; a < accounts.size(); ++a) {
        for (const auto* list : {&paymentsInto(accounts[a].taxAccount->account.id),
                                 &refundsFrom(accounts[a].taxAccount->account.id)}) {
            for (const UnlinkedTaxPayment& payment : *list) matches[a].matched.insert(payment.entry.id);
        }
        const TaxPaymentMatch* match = matches[a].matched.empty() ? nullptr : &matches[a];
        for (const TaxPeriod& period : accounts[a].periods) {
            requests.push_back(TaxReturnRequest{accounts[a].taxAccount, period, match});
        }
    }
    std::vector<TaxReturn> baselines = taxReturns(books, ledger, requests);

    std::unordered_map<Uuid, std::vector<const TaxFiling*>> filingsOf;
    for (const TaxFiling& filing : books.taxFilings) {
        if (accountIDs.contains(filing.accountID)) filingsOf[filing.accountID].push_back(&filing);
    }
    std::vector<std::vector<TaxReturn>> results;
    results.reserve(accounts.size());
    auto next = baselines.begin();
    for (const TaxAccountPeriods& a : accounts) {
        const Uuid& accountID = a.taxAccount->account.id;
        const auto end = next + static_cast<std::ptrdiff_t>(a.periods.size());
        std::vector<TaxReturn> baseline(std::make_move_iterator(next), std::make_move_iterator(end));
        next = end;
        results.push_back(matchPayments(paymentEntries, accountID, a.periods, std::move(baseline),
                                        paymentsInto(accountID), refundsFrom(accountID), filingsOf[accountID]));
    }
    return results;
}

std::vector<TaxReturn> taxReturnsMatchingPayments(const Workspace& books, const Account& account,
                                                  const std::vector<TaxCode>& codes,
                                                  std::span<const TaxPeriod> periods) {
    const TaxAccount taxAccount{account, codes};
    const TaxAccountPeriods one{&taxAccount, std::vector<TaxPeriod>(periods.begin(), periods.end())};
    return std::move(taxReturnsMatchingPayments(books, ledgerOf(books), std::span(&one, 1)).front());
}

TaxFiling changeTaxPaymentMatch(Workspace& books, const TaxReturn& taxReturn, const Uuid& entryID) {
    if (!taxReturn.filing || taxReturn.filing->matchedAutomatically != true) {
        throw TaxError(TaxError::Case::notAPayment);
    }
    for (const TaxPaymentCandidate& candidate : taxPaymentCandidates(books, taxReturn)) {
        if (candidate.entry.id != entryID) continue;
        const TaxPayment payment{candidate.entry.id, candidate.amount, candidate.entry.date, std::nullopt};
        return add(books, payment, taxReturn, taxReturn.filing->filedOn, true);
    }
    throw TaxError(TaxError::Case::notAPayment);
}

} // namespace kelvo
