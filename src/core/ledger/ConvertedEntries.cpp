/*
 * Absorbs rounding differences by solving for an exchange rate: a line's target value is worked
 * out first, then the rate that converts its unchanged amount to exactly that value. `withRateFor`
 * does this for both uses, balancing a whole entry (`balancedAtScale` and its callers) and
 * clearing a document's control account (`clearing`, called by `settling`). Values are signed,
 * debits positive and credits negative, so a balanced entry or a cleared account sums to zero.
 * When no rate fits, the input comes back unchanged or the result is empty, and `settling` alone
 * can add a line instead.
 */
#include "core/ledger/ConvertedEntries.h"

#include "core/ledger/JournalIndex.h"

#include <algorithm>
#include <unordered_set>

namespace kelvo {

namespace {

/// One unit at `scale` decimals: 0.01 at 2, 1 at 0. NaN for a scale beyond the decimal range.
Decimal unitAt(int scale) { return Decimal::fromParts(false, 1, -scale); }

/// A rate a line can be converted with: a number above 0. Drafts may hold anything.
bool usableRate(const Decimal& rate) { return !rate.isNaN() && rate.signum() > 0; }

/// The amount of a line without its side, when it is a number above 0.
std::optional<Decimal> positiveAmount(const JournalLine& line) {
    const Decimal amount = line.debit + line.credit;
    if (amount.isNaN() || amount.signum() <= 0) return std::nullopt;
    return amount;
}

/// `line` with the rate that converts its amount to exactly `target` at `scale`, when one does.
std::optional<JournalLine> withRateFor(const JournalLine& line, const Decimal& amount, const Decimal& target,
                                       int scale) {
    // `target` is never zero here, so the division is defined.
    JournalLine changed = line;
    // The rate counts units of the line's currency per reporting unit, so it is amount over value:
    // 100.00 that must be worth 92.59 gives about 1.08003. The magnitude keeps the rate positive
    // whichever side the line is on.
    changed.rate = amount / target.magnitude();
    if (!usableRate(changed.rate)) return std::nullopt;
    // Converting back proves the rate, since both the division and the conversion round. The
    // comparison is signed, so a target on the other side from the line fails here too.
    const std::optional<Decimal> value = changed.checkedReportingAmount(scale);
    if (!value || *value != target) return std::nullopt;
    return changed;
}

/// The ids of the entries that post `document`, its payments and the credit notes applied to it
/// (the first document with each credit note's id), without repeats, in that order.
std::vector<Uuid> settlementEntryIDs(const BooksView& books, const BusinessDocument& document) {
    std::vector<Uuid> ids = document.postedEntryIDs();
    for (const Payment& payment : document.payments) ids.push_back(payment.entryID);
    if (!document.credits.empty()) {
        std::unordered_set<Uuid> creditNoteIDs;
        for (const DocumentCredit& credit : document.credits) creditNoteIDs.insert(credit.creditNoteID);
        std::unordered_map<Uuid, const BusinessDocument*> creditNotes;
        for (const BusinessDocument& candidate : books.documents) {
            // Indexing just the credit notes this document names takes one pass over the
            // documents, instead of one search for each credit.
            if (creditNoteIDs.contains(candidate.id)) creditNotes.try_emplace(candidate.id, &candidate);
        }
        for (const DocumentCredit& credit : document.credits) {
            const auto found = creditNotes.find(credit.creditNoteID);
            if (found == creditNotes.end()) continue;
            for (const Uuid& id : found->second->postedEntryIDs()) ids.push_back(id);
        }
    }
    std::unordered_set<Uuid> seen;
    // Keeps the first occurrence of each id. `controlBalance` relies on this: an entry named by
    // two payments would otherwise add its lines twice.
    std::erase_if(ids, [&](const Uuid& id) { return !seen.insert(id).second; });
    return ids;
}

} // namespace

JournalEntry balancedAtScale(const JournalEntry& entry, int scale, const CurrencyCode& reporting,
                             const std::optional<Uuid>& anchor) {
    const Decimal unit = unitAt(scale);
    if (unit.isNaN()) return entry;

    std::vector<Decimal> values;
    values.reserve(entry.lines.size());
    Decimal diff;
    for (const JournalLine& line : entry.lines) {
        const std::optional<Decimal> value = line.checkedReportingAmount(scale);
        // One line without a value makes the sum meaningless, so nothing is changed, even if the
        // other lines could be balanced.
        if (!value) return entry;
        values.push_back(*value);
        diff += *value;
    }
    if (diff.isZero() || diff.isNaN()) return entry;
    // Each line's own rounding can add only a small error, so the allowance grows with the lines:
    // three lines at scale 2 may miss by 0.03. A larger gap is taken as a real imbalance and is
    // not hidden in a rate.
    if (diff.magnitude() > unit * Decimal(entry.lines.size())) return entry;

    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < entry.lines.size(); ++i) {
        const JournalLine& line = entry.lines[i];
        if (anchor && line.id == *anchor) continue;
        // A line in the reporting currency has no rate to bend, and a line with a value adjustment
        // does not get its value from the rate alone.
        if (line.valueAdjustment || line.currency == reporting || !usableRate(line.rate)) continue;
        if (!positiveAmount(line)) continue;
        candidates.push_back(i);
    }
    // The same shift bends the rate of a large value proportionally less than that of a small one.
    // The stable sort keeps stored order among equal magnitudes, so the same entry gives the same
    // repair each time.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](std::size_t a, std::size_t b) { return values[a].magnitude() > values[b].magnitude(); });

    for (const std::size_t i : candidates) {
        // Taking the whole difference out of one line brings the sum to zero: values 100.00,
        // -60.01 and -40.00 differ by -0.01, so the second line's target is -60.00.
        const Decimal target = values[i] - diff;
        // A positive rate can neither bring a line to zero nor move it to the other side; skipping
        // a zero target also keeps the division in `withRateFor` defined.
        if (target.isZero() || (target.signum() > 0) != (values[i].signum() > 0)) continue;
        const JournalLine& line = entry.lines[i];
        if (auto changed = withRateFor(line, *positiveAmount(line), target, scale)) {
            JournalEntry repaired = entry;
            repaired.lines[i] = std::move(*changed);
            return repaired;
        }
    }
    return entry;
}

JournalEntry balancedForRounding(const BooksView& books, const JournalEntry& entry, const std::optional<Uuid>& anchor) {
    std::optional<Uuid> kept = anchor;
    if (!kept && !entry.lines.empty()) kept = entry.lines.front().id;
    return balancedAtScale(entry, books.reporting.minorUnits(), books.reporting, kept);
}

std::vector<JournalEntry> entriesOutOfBalance(const BooksView& books) {
    const int scale = books.reporting.minorUnits();
    std::vector<JournalEntry> result;
    for (const JournalEntry& entry : books.entries) {
        if (entry.status == EntryStatus::posted && !entry.isBalanced(scale)) result.push_back(entry);
    }
    return result;
}

std::optional<JournalEntry> proposedRepair(const BooksView& books, const JournalEntry& entry) {
    const int scale = books.reporting.minorUnits();
    if (entry.isBalanced(scale)) return std::nullopt;
    std::optional<Uuid> anchor;
    if (!entry.lines.empty()) anchor = entry.lines.front().id;
    JournalEntry candidate = balancedForRounding(books, entry, anchor);
    // `balancedForRounding` hands back the entry unchanged when it finds no repair, so balance is
    // tested again to tell a repair from a failure.
    if (!candidate.isBalanced(scale)) return std::nullopt;
    return candidate;
}

Decimal controlBalance(const BooksView& books, const BusinessDocument& document, const Account& account) {
    const int scale = books.reporting.minorUnits();
    Decimal balance;
    // The ids are distinct; each is looked up through the journal's index, so the cost
    // follows the document's postings, not the size of the journal.
    for (const Uuid& id : settlementEntryIDs(books, document)) {
        const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, id);
        if (!at) continue;
        const JournalEntry& entry = books.entries[*at];
        // Drafts and void entries leave the balance alone even when the document still names them.
        if (entry.status != EntryStatus::posted) continue;
        for (const JournalLine& line : entry.lines) {
            if (line.accountID == account.id) balance += line.reportingAmount(scale);
        }
    }
    return balance;
}

bool settles(const BooksView& books, const BusinessDocument& document, const Decimal& amount, bool refund) {
    if (document.currency == books.reporting || document.status != DocumentStatus::issued || document.isCreditNote()) {
        return false;
    }
    const std::vector<TaxCode> codes(books.taxCodes.begin(), books.taxCodes.end());
    const Decimal open = document.subtotal() + document.tax(codes) - document.amountPaid() - document.amountCredited();
    // An overpaid document has a negative open amount: with -20 open, a refund of 20 gives zero
    // and settles it.
    return (refund ? open + amount : open - amount).isZero();
}

std::optional<std::vector<JournalLine>> clearing(const BooksView& books, const Decimal& balance, std::size_t lineIndex,
                                                 const std::vector<JournalLine>& lines) {
    if (lineIndex >= lines.size()) return std::nullopt;
    // The line must carry the opposite of the balance: 92.59 left in debit needs a line worth
    // -92.59, which only a credit line can give.
    const Decimal target = -balance;
    if (target.isZero() || target.isNaN()) return std::nullopt;
    const JournalLine& line = lines[lineIndex];
    const std::optional<Decimal> amount = positiveAmount(line);
    if (!amount) return std::nullopt;
    const bool debitLine = line.debit.signum() > 0;
    if (debitLine != (target.signum() > 0)) return std::nullopt;
    auto changed = withRateFor(line, *amount, target, books.reporting.minorUnits());
    if (!changed) return std::nullopt;
    std::vector<JournalLine> result = lines;
    result[lineIndex] = std::move(*changed);
    return result;
}

std::vector<JournalLine> settling(const BooksView& books, const BusinessDocument& document, const Account& control,
                                  std::size_t lineIndex, const std::vector<JournalLine>& lines) {
    if (lineIndex >= lines.size()) return lines;
    // `lines` must not yet be among the postings counted here; otherwise their value would enter
    // the rest twice, once in `before` and once in `paid`.
    const Decimal before = controlBalance(books, document, control);
    if (auto cleared = clearing(books, before, lineIndex, lines)) return std::move(*cleared);

    const int scale = books.reporting.minorUnits();
    // A control line whose value cannot be computed (a rate of 0 on a draft) leaves no
    // meaningful rest to round away.
    const std::optional<Decimal> paid = lines[lineIndex].checkedReportingAmount(scale);
    if (!paid) return lines;
    const Decimal rest = before + *paid;
    // The allowance is one unit per posting: two payments and one credit note give four postings,
    // so up to 0.04 at two decimals.
    const std::size_t postings = document.payments.size() + 1 + document.credits.size();
    if (rest.isZero() || rest.isNaN() || rest.magnitude() > unitAt(scale) * Decimal(postings)) return lines;

    JournalLine rounding;
    rounding.id = Uuid::random();
    rounding.accountID = control.id;
    rounding.currency = document.currency;
    rounding.rate = Decimal(1);
    rounding.memo = "Rounding left on " + document.number;
    rounding.contactID = document.contactID;
    // The sign is reversed to cancel the rest: a balance of 100.00 and a line worth -99.99 leave
    // 0.01, so the adjustment is -0.01.
    rounding.valueAdjustment = -rest;
    std::vector<JournalLine> result = lines;
    result.push_back(std::move(rounding));
    return result;
}

} // namespace kelvo
