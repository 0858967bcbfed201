#include "core/ledger/CashBasis.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/ledger/ControlAccountLookup.h"
#include "core/ledger/EntryChanges.h"
#include "core/ledger/FollowedTable.h"
#include "core/ledger/JournalIndex.h"

namespace kelvo {

namespace {

/// One account of a document's own postings other than its control account, with the sum of
/// its line values there.
struct Part {
    Uuid accountID;
    Decimal amount;
};

/// The value at `scale` of the lines of `entry` on `account`.
Decimal valueOn(const JournalEntry& entry, const Uuid& account, int scale) {
    Decimal total;
    for (const JournalLine& line : entry.lines) {
        if (line.accountID == account) total += line.reportingAmount(scale);
    }
    return total;
}

/// The shares of `parts` that settle `settled` of the control total `total`, rounded plain to
/// `scale`; the rounding rest goes to the largest share so the shares sum to `settled`. None
/// when a share cannot be computed.
std::optional<std::vector<Decimal>> sharesOf(const std::vector<Part>& parts, const Decimal& settled,
                                             const Decimal& total, int scale) {
    // `total` is never zero here.
    const Decimal fraction = -settled / total;
    if (fraction.isNaN()) return std::nullopt;
    std::vector<Decimal> shares;
    shares.reserve(parts.size());
    Decimal sum;
    for (const Part& part : parts) {
        Decimal share = (part.amount * fraction).rounded(scale, RoundingMode::plain);
        if (share.isNaN()) return std::nullopt;
        sum += share;
        shares.push_back(share);
    }
    const Decimal rest = settled - sum;
    if (!rest.isZero() && !shares.empty()) {
        std::size_t largest = 0;
        for (std::size_t i = 1; i < shares.size(); ++i) {
            if (shares[i].magnitude() > shares[largest].magnitude()) largest = i;
        }
        shares[largest] += rest;
    }
    return shares;
}

/// The ids of the entries the conversion reads by id: every document's postings and payments
/// (a credit note is a document, so the entries of the credits applied are among them). An
/// entry of any other id passes through the conversion as it is.
using ReadIDs = std::unordered_set<Uuid>;

std::shared_ptr<const ReadIDs> readIDs(const BooksView& books) {
    auto ids = std::make_shared<ReadIDs>();
    for (const BusinessDocument& document : books.documents) {
        for (const Uuid& id : document.postedEntryIDs()) ids->insert(id);
        for (const Payment& payment : document.payments) ids->insert(payment.entryID);
    }
    return ids;
}

/// The cash-basis journal of one state of the books: of the journal (whose state the table is
/// found by, `FollowedTable`), the documents and the chart (marks of their states, so the
/// table keeps neither alive), the reporting currency and the chosen accounts.
struct CashBasisJournal {
    std::shared_ptr<const void> documents;
    std::shared_ptr<const void> accounts;
    CurrencyCode reporting;
    ControlAccounts chosen;
    /// Of the documents' state, shared by the tables of the journal's states that follow.
    std::shared_ptr<const ReadIDs> read;
    RecordList<JournalEntry> entries;
    /// Where, in the journal, the entries stand that the conversion leaves out and those it
    /// replaces, each in ascending order.
    std::vector<std::size_t> dropped;
    std::vector<std::size_t> rewritten;

    [[nodiscard]] bool fits(const BooksView& books) const {
        return documents == books.documents.stateMark() && accounts == books.accounts.stateMark() &&
               reporting == books.reporting && chosen == books.controlAccounts;
    }

    /// The table of `after`, a few edits on from `before` (this table's journal), when no entry
    /// the edits changed is one the conversion reads: the entries between the two states'
    /// shared ends then pass through as they are, so they take the place of those before. Null
    /// when the table is to be made afresh.
    [[nodiscard]] std::shared_ptr<const CashBasisJournal> followed(const RecordList<JournalEntry>& before,
                                                                   const RecordList<JournalEntry>& after,
                                                                   const EntryChanges& changes) const {
        const auto reads = [&](const std::vector<std::shared_ptr<const JournalEntry>>& list) {
            return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return read->contains(entry->id); });
        };
        if (reads(changes.removed) || reads(changes.added)) return nullptr;
        const auto [prefix, suffix] = before.sharedEnds(after);
        const std::size_t beforeEnd = before.size() - suffix;
        const std::size_t afterEnd = after.size() - suffix;
        // The span between the shared ends is taken out and put in again element by element;
        // past a few edits' worth (two changes far apart) a fresh conversion costs as much.
        if (beforeEnd - prefix > mostFollowedChanges || afterEnd - prefix > mostFollowedChanges) return nullptr;
        const auto firstFrom = [](const std::vector<std::size_t>& at, std::size_t from) {
            return std::lower_bound(at.begin(), at.end(), from);
        };
        // A dropped or replaced entry in the span would have to be matched again.
        const auto inSpan = [&](const std::vector<std::size_t>& at) {
            const auto first = firstFrom(at, prefix);
            return first != at.end() && *first < beforeEnd;
        };
        if (inSpan(dropped) || inSpan(rewritten)) return nullptr;

        auto made = std::make_shared<CashBasisJournal>(*this);
        if (dropped.empty() && rewritten.empty()) {
            made->entries = after;
            return made;
        }
        const std::size_t at = prefix - static_cast<std::size_t>(firstFrom(dropped, prefix) - dropped.begin());
        for (std::size_t i = prefix; i < beforeEnd; ++i) made->entries.erase(at);
        for (std::size_t i = prefix; i < afterEnd; ++i) made->entries.insert(at + (i - prefix), after.element(i));
        const auto shift = [&](std::vector<std::size_t>& positions) {
            for (auto each = std::lower_bound(positions.begin(), positions.end(), beforeEnd); each != positions.end();
                 ++each) {
                *each = *each - beforeEnd + afterEnd;
            }
        };
        shift(made->dropped);
        shift(made->rewritten);
        return made;
    }
};

/// The books' cash-basis journal, worked out afresh.
std::shared_ptr<const CashBasisJournal> convertedJournal(const BooksView& books) {
    auto journal = std::make_shared<CashBasisJournal>(CashBasisJournal{books.documents.stateMark(),
                                                                       books.accounts.stateMark(), books.reporting,
                                                                       books.controlAccounts, readIDs(books), {}, {}, {}});
    const int scale = books.reporting.minorUnits();

    // Of entries sharing an id the later counts; of documents sharing an id the first.
    const auto latest = [&](const Uuid& id) -> const JournalEntry* {
        const std::vector<std::size_t> at = JournalIndex::positions(books.entries, id);
        return at.empty() ? nullptr : &books.entries[at.back()];
    };
    std::unordered_map<Uuid, const BusinessDocument*> documentByID;
    documentByID.reserve(books.documents.size());
    for (const BusinessDocument& document : books.documents) documentByID.try_emplace(document.id, &document);
    const ControlAccountLookup lookup(books);

    // One payment or credit note entry may settle several documents on one control account;
    // each document then converts the part of the entry's control value that settles it, in
    // proportion to what its payment (or credit) records, so every document's income and
    // expense appear once and in full.
    struct Plan {
        const BusinessDocument* document;
        const Account* control;
        std::vector<Part> parts;
        Decimal total;
        std::vector<std::pair<Uuid, Decimal>> settlements; // entry id, weight
    };
    struct Allocation {
        Uuid control;
        Decimal weight;
        std::size_t count = 0;
        std::size_t done = 0;
        Decimal allocated;
    };
    std::vector<Plan> plans;
    std::unordered_map<Uuid, std::vector<Allocation>> allocations;
    std::unordered_set<Uuid> dropped;

    for (const BusinessDocument& document : books.documents) {
        if (document.status != DocumentStatus::issued || document.isCreditNote() || document.isQuote()) continue;

        // Postings: the document's own posted entries, each once.
        std::vector<const JournalEntry*> postings;
        std::unordered_set<Uuid> postingIDs;
        for (const Uuid& id : document.postedEntryIDs()) {
            const JournalEntry* found = latest(id);
            if (!found || found->status != EntryStatus::posted) continue;
            if (postingIDs.insert(id).second) postings.push_back(found);
        }
        if (postings.empty()) continue;

        const Account* control = lookup.controlAccount(document);
        if (!control) continue;

        Plan plan{&document, control, {}, Decimal(), {}};
        std::unordered_map<Uuid, std::size_t> partIndex;
        for (const JournalEntry* posting : postings) {
            for (const JournalLine& line : posting->lines) {
                const Decimal value = line.reportingAmount(scale);
                if (line.accountID == control->id) {
                    plan.total += value;
                    continue;
                }
                const auto [at, added] = partIndex.try_emplace(line.accountID, plan.parts.size());
                if (added) plan.parts.push_back(Part{line.accountID, Decimal()});
                plan.parts[at->second].amount += value;
            }
        }
        if (plan.total.isZero() || plan.total.isNaN()) continue;
        dropped.insert(postingIDs.begin(), postingIDs.end());

        for (const Payment& payment : document.payments) {
            // The payment's value in the reporting currency weighs it against other documents'.
            const Decimal weight = payment.rate.signum() > 0 ? payment.amount / payment.rate : payment.amount;
            plan.settlements.emplace_back(payment.entryID, weight);
        }
        for (const DocumentCredit& credit : document.credits) {
            const auto note = documentByID.find(credit.creditNoteID);
            if (note == documentByID.end()) continue;
            for (const Uuid& id : note->second->postedEntryIDs()) plan.settlements.emplace_back(id, credit.amount);
        }
        for (const auto& [id, weight] : plan.settlements) {
            std::vector<Allocation>& shared = allocations[id];
            auto found = std::find_if(shared.begin(), shared.end(),
                                      [&](const Allocation& a) { return a.control == control->id; });
            if (found == shared.end())
                found = shared.insert(shared.end(), Allocation{control->id, Decimal(), 0, 0, {}});
            found->weight += weight.magnitude();
            ++found->count;
        }
        plans.push_back(std::move(plan));
    }

    std::unordered_map<Uuid, JournalEntry> rewritten;
    for (const Plan& plan : plans) {
        const BusinessDocument& document = *plan.document;
        const Account* control = plan.control;
        for (const auto& [id, weight] : plan.settlements) {
            const JournalEntry* original = latest(id);
            if (!original || original->status != EntryStatus::posted) continue;
            const Decimal whole = valueOn(*original, control->id, scale);
            if (whole.isZero()) continue;
            Allocation& allocation = *std::find_if(allocations[id].begin(), allocations[id].end(),
                                                   [&](const Allocation& a) { return a.control == control->id; });
            // The last document to settle from the entry takes what is left, so the parts add
            // up to the entry's control value exactly.
            Decimal settled = whole - allocation.allocated;
            if (++allocation.done < allocation.count) {
                const Decimal fraction = allocation.weight.isZero()
                                             ? Decimal(1) / Decimal(static_cast<std::int64_t>(allocation.count))
                                             : weight.magnitude() / allocation.weight;
                settled = (whole * fraction).rounded(scale, RoundingMode::plain);
            }
            if (settled.isNaN()) continue;
            allocation.allocated += settled;
            if (settled.isZero()) continue;
            const std::optional<std::vector<Decimal>> shares = sharesOf(plan.parts, settled, plan.total, scale);
            if (!shares) continue;

            const auto done = rewritten.find(id);
            const JournalEntry& entry = done != rewritten.end() ? done->second : *original;
            std::vector<JournalLine> lines;
            lines.reserve(entry.lines.size() + plan.parts.size());
            for (const JournalLine& line : entry.lines) {
                if (line.accountID != control->id) lines.push_back(line);
            }
            for (std::size_t i = 0; i < plan.parts.size(); ++i) {
                const Decimal& share = (*shares)[i];
                if (share.isZero()) continue;
                JournalLine line;
                line.id = Uuid::random();
                line.accountID = plan.parts[i].accountID;
                line.debit = share.signum() > 0 ? share : Decimal();
                line.credit = share.signum() < 0 ? -share : Decimal();
                line.currency = books.reporting;
                line.rate = Decimal(1);
                line.memo = document.number;
                line.contactID = document.contactID;
                lines.push_back(std::move(line));
            }
            JournalEntry changed = entry;
            changed.lines = std::move(lines);
            rewritten.insert_or_assign(id, std::move(changed));
        }
    }

    if (dropped.empty() && rewritten.empty()) {
        journal->entries = books.entries;
        return journal;
    }
    // Every entry of a dropped id leaves (null) and every entry of a rewritten one is replaced;
    // the others pass through as they are.
    std::vector<std::pair<std::size_t, const JournalEntry*>> changed;
    for (const Uuid& id : dropped) {
        for (const std::size_t at : JournalIndex::positions(books.entries, id)) changed.emplace_back(at, nullptr);
    }
    for (const auto& [id, entry] : rewritten) {
        if (dropped.contains(id)) continue;
        for (const std::size_t at : JournalIndex::positions(books.entries, id)) changed.emplace_back(at, &entry);
    }
    std::sort(changed.begin(), changed.end());
    for (const auto& [at, entry] : changed) (entry ? journal->rewritten : journal->dropped).push_back(at);
    std::vector<RecordList<JournalEntry>::Element> result;
    result.reserve(books.entries.size());
    auto next = changed.begin();
    for (auto each = books.entries.begin(); each != books.entries.end(); ++each) {
        if (next == changed.end() || next->first != static_cast<std::size_t>(each - books.entries.begin())) {
            result.push_back(each.element());
            continue;
        }
        if (next->second) result.push_back(std::make_shared<const JournalEntry>(*next->second));
        ++next;
    }
    journal->entries = RecordList<JournalEntry>::fromElements(std::move(result));
    return journal;
}

} // namespace

RecordList<JournalEntry> cashBasisEntries(const BooksView& books) {
    if (books.documents.empty()) return books.entries;
    const std::shared_ptr<const CashBasisJournal> journal = FollowedTable<CashBasisJournal>::of(
        books.entries, [&](const CashBasisJournal& made) { return made.fits(books); },
        [&](const CashBasisJournal& last, const RecordList<JournalEntry>& lastEntries, const EntryChanges& changes) {
            return last.followed(lastEntries, books.entries, changes);
        },
        [&] { return convertedJournal(books); });
    return journal->entries;
}

} // namespace kelvo
