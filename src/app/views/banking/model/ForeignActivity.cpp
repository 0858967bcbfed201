/*
 * Finds the entries that moved a money account in a foreign currency and writes them as display
 * rows. pairs() collects, orders and reduces each entry to one line index without formatting
 * anything; row() does the formatting for one pair, and rows() applies it to them all.
 * toggleTitle() and shownCount() clamp the limit in the same way, so the button and the number of
 * rows agree.
 */
#include "app/views/banking/model/ForeignActivity.h"

#include <algorithm>
#include <unordered_set>

#include "app/l10n/Tr.h"
#include "app/views/banking/model/BankingText.h"
#include "app/views/kit/model/BidiText.h"
#include "core/books/BooksStart.h"

namespace kelvo::ForeignActivity {

namespace {

std::unordered_set<Uuid> moneyIDsOf(const Workspace& books) {
    std::unordered_set<Uuid> ids;
    for (const Account& account : books.accounts) {
        if (account.isBank && !account.isArchived) ids.insert(account.id);
    }
    return ids;
}

// One test serves both the search for entries and the choice of line in pairs(), so each entry
// found there has a line to show. Value adjustments do not count as movements.
bool qualifies(const JournalLine& line, const std::unordered_set<Uuid>& moneyIDs, const CurrencyCode& reporting) {
    return moneyIDs.contains(line.accountID) && line.currency != reporting && !line.valueAdjustment;
}

} // namespace

std::vector<Pair> pairs(const BankingBooks& figures) {
    const Workspace& books = figures.books();
    const std::unordered_set<Uuid> moneyIDs = moneyIDsOf(books);
    // Books without a start use 1900 as the floor. An entry dated on the start day itself is kept.
    const LocalDate start = booksStart(books).value_or(LocalDate(1900, 1, 1));
    // The candidate entries, found through the money accounts' own lines, each once.
    struct Candidate {
        std::shared_ptr<const JournalEntry> entry;
        std::size_t position;
    };
    std::vector<Candidate> candidates;
    std::unordered_set<const JournalEntry*> seen;
    for (const Uuid& id : moneyIDs) {
        if (!figures.hasForeignLines(id)) continue;
        for (const AccountLines::Line& ref : figures.lines(id)) {
            const JournalEntry* entry = ref.entry.get();
            if (entry->status != EntryStatus::posted || entry->date < start) continue;
            if (!qualifies(ref.line(), moneyIDs, books.reporting)) continue;
            // A transfer between two foreign accounts is met through both of them; the set of seen
            // entries lets it in once.
            if (seen.insert(entry).second) candidates.push_back({ref.entry, ref.position});
        }
    }
    // The ids come from an unordered set, so this sort alone fixes the order. Numbers compare as
    // text, which puts "9" ahead of "10" on the same date.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.entry->date != b.entry->date) return b.entry->date < a.entry->date;
        if (a.entry->number != b.entry->number) return b.entry->number < a.entry->number;
        return a.position < b.position;
    });
    std::vector<Pair> result;
    result.reserve(candidates.size());
    for (Candidate& candidate : candidates) {
        const std::vector<JournalLine>& lines = candidate.entry->lines;
        // The scan starts from the entry's first line, so the result does not depend on which
        // account led to the entry.
        for (std::uint32_t i = 0; i < lines.size(); ++i) {
            if (qualifies(lines[i], moneyIDs, books.reporting)) {
                result.push_back({std::move(candidate.entry), i});
                // The entry pointer has been moved into the result, so the loop must end here;
                // another pass could store an empty pointer.
                break;
            }
        }
    }
    return result;
}

Row row(const BankingBooks& figures, const Pair& pair) {
    const Workspace& books = figures.books();
    const JournalEntry& entry = *pair.entry;
    // The index is used unchecked, so the pair must hold an entry and a valid line of it, as those
    // from pairs() do.
    const JournalLine& line = entry.lines[pair.line];
    // Debits count as positive: a credit of 250 gives -250, which is outgoing.
    const Decimal native = line.debit - line.credit;
    const Account* counterpart = nullptr;
    for (const JournalLine& other : entry.lines) {
        if (other.id == line.id) continue;
        const Account* account = figures.account(other.accountID);
        // Other bank accounts are passed over, so a transfer purely between them names no
        // counterpart. An account that cannot be found ends the search with none as well.
        if (!account || !account->isBank) {
            counterpart = account;
            break;
        }
    }
    const Account* own = figures.account(line.accountID);
    Row result;
    result.entryID = entry.id;
    result.lineID = line.id;
    result.date = entry.date;
    result.incoming = native > Decimal();
    result.memo = BidiText::lineOfParts(QString::fromStdString(entry.memo));
    result.subtitle = BidiText::joined({BankingText::date(entry.date, "MMMd"),
                                        own ? QString::fromStdString(own->name) : QString(),
                                        counterpart ? QString::fromStdString(counterpart->displayName()) : QString()});
    result.amount = BankingText::money(line.reportingAmount(books.reporting.minorUnits()), books.reporting, true);
    result.amountColor = result.incoming ? ColorRole::positive : ColorRole::textPrimary;
    result.native = BankingText::money(native, line.currency, true);
    return result;
}

std::vector<Row> rows(const BankingBooks& figures) {
    std::vector<Row> result;
    for (const Pair& pair : pairs(figures)) result.push_back(row(figures, pair));
    return result;
}

std::optional<QString> toggleTitle(std::size_t count, int limit, bool showsAll) {
    // A negative limit counts as zero; cast directly it would become a huge unsigned number. With
    // a limit of 4, four rows need no button and five offer "Show all 5".
    if (static_cast<std::size_t>(std::max(limit, 0)) >= count) return std::nullopt;
    return showsAll ? tr("Show the latest %ld", limit) : tr("Show all %ld", static_cast<long>(count));
}

std::size_t shownCount(std::size_t count, int limit, bool showsAll) {
    return showsAll ? count : std::min(count, static_cast<std::size_t>(std::max(limit, 0)));
}

} // namespace kelvo::ForeignActivity
