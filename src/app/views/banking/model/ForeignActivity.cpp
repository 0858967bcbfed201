#include "app/views/banking/model/ForeignActivity.h"

#include <algorithm>
#include <unordered_set>

#include "app/l10n/Tr.h"
#include "app/views/banking/model/BankingText.h"

namespace kelvo::ForeignActivity {

std::vector<Row> rows(const BankingBooks& figures) {
    const Workspace& books = figures.books();
    std::unordered_set<Uuid> moneyIDs;
    for (const Account& account : books.accounts) {
        if (account.isBank && !account.isArchived) moneyIDs.insert(account.id);
    }
    const LocalDate start = books.profile.openingDate ? books.profile.openingDate->addingDays(1)
                            : books.closedThrough      ? books.closedThrough->addingDays(1)
                                                       : LocalDate(1900, 1, 1);
    // The candidate entries, found through the money accounts' own lines, each once.
    struct Candidate {
        const JournalEntry* entry;
        std::size_t position;
    };
    std::vector<Candidate> candidates;
    std::unordered_set<const JournalEntry*> seen;
    for (const Uuid& id : moneyIDs) {
        for (const AccountLines::Line& ref : figures.lines(id)) {
            const JournalEntry* entry = ref.entry.get();
            if (entry->status != EntryStatus::posted || entry->date < start) continue;
            if (ref.line().currency == books.reporting || ref.line().valueAdjustment) continue;
            if (seen.insert(entry).second) candidates.push_back({entry, ref.position});
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.entry->date != b.entry->date) return b.entry->date < a.entry->date;
        if (a.entry->number != b.entry->number) return b.entry->number < a.entry->number;
        return a.position < b.position;
    });
    const int scale = books.reporting.minorUnits();
    std::vector<Row> result;
    result.reserve(candidates.size());
    for (const Candidate& candidate : candidates) {
        const JournalEntry& entry = *candidate.entry;
        const auto pair = std::find_if(entry.lines.begin(), entry.lines.end(), [&](const JournalLine& line) {
            return moneyIDs.contains(line.accountID) && line.currency != books.reporting && !line.valueAdjustment;
        });
        if (pair == entry.lines.end()) continue;
        const Decimal native = pair->debit - pair->credit;
        const Account* counterpart = nullptr;
        for (const JournalLine& other : entry.lines) {
            if (other.id == pair->id) continue;
            const Account* account = figures.account(other.accountID);
            if (!account || !account->isBank) {
                counterpart = account;
                break;
            }
        }
        const Account* own = figures.account(pair->accountID);
        Row row;
        row.entryID = entry.id;
        row.lineID = pair->id;
        row.date = entry.date;
        row.incoming = native > Decimal();
        row.memo = QString::fromStdString(entry.memo);
        row.subtitle = BankingText::dotted({BankingText::date(entry.date, "MMMd"),
                                            own ? QString::fromStdString(own->name) : QString(),
                                            counterpart ? QString::fromStdString(counterpart->displayName()) : QString()});
        row.amount = BankingText::money(pair->reportingAmount(scale), books.reporting, true);
        row.amountColor = row.incoming ? ColorRole::positive : ColorRole::textPrimary;
        row.native = BankingText::money(native, pair->currency, true);
        result.push_back(std::move(row));
    }
    return result;
}

std::optional<QString> toggleTitle(std::size_t count, int limit, bool showsAll) {
    if (static_cast<std::size_t>(std::max(limit, 0)) >= count) return std::nullopt;
    return showsAll ? tr("Show the latest %ld", limit) : tr("Show all %ld", static_cast<long>(count));
}

std::size_t shownCount(std::size_t count, int limit, bool showsAll) {
    return showsAll ? count : std::min(count, static_cast<std::size_t>(std::max(limit, 0)));
}

} // namespace kelvo::ForeignActivity
