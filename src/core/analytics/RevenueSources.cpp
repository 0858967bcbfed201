/*
 * Groups the revenue rows of a range into sources, preferring the contact, then the recurring
 * item, then the memo. A first pass links entries to the repeating invoices behind them, and the
 * main loop adds up amounts, counts and recurring parts. The recurring flag and the removal of
 * non-positive sources wait until the totals are final.
 */
#include "core/analytics/RevenueSources.h"

#include <algorithm>
#include <unordered_map>

#include "core/analytics/ProfitPeriods.h"
#include "core/records/Contact.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

std::vector<RevenueSource> revenueSources(const AnalyticsBooks& books, LocalDate from, LocalDate to) {
    const std::vector<RevenueRow> rows = revenueByEntry(books, from, to);
    // The repeating invoice behind an entry: the first document, in the books' order, that posted it.
    std::unordered_map<Uuid, std::optional<Uuid>> repeatOfEntry;
    for (const BusinessDocument& d : books.books().documents) {
        // `try_emplace` keeps the first document's value even when that document has no repeat, so
        // a later one cannot replace it.
        if (d.entryID) repeatOfEntry.try_emplace(*d.entryID, d.repeatID);
    }
    std::vector<RevenueSource> sources;
    std::vector<Decimal> recurringAmounts;
    std::unordered_map<std::string, std::size_t> byKey;
    for (const RevenueRow& row : rows) {
        const JournalEntry& entry = *row.entry;
        std::optional<Uuid> itemID;
        if (entry.source.kind() == EntrySource::Kind::recurring) {
            itemID = entry.source.itemID();
        } else if (const auto found = repeatOfEntry.find(entry.id); found != repeatOfEntry.end()) {
            itemID = found->second;
        }
        const Contact* contact = entry.contactID ? books.contact(*entry.contactID) : nullptr;
        const RecurringItem* item = itemID ? books.recurringItem(*itemID) : nullptr;
        std::string name = contact               ? contact->name
                           : item                ? item->name
                           : !entry.memo.empty() ? entry.memo
                                                 : std::string("Other income");
        // The prefixes keep the three kinds of key apart, so a memo can never merge with a contact
        // or an item. An entry with an empty memo shares its source with entries whose memo reads
        // "Other income".
        const std::string key = contact ? "c-" + contact->id.toString()
                                : item  ? "r-" + item->id.toString()
                                        : "m-" + name;
        // The current size is the index a new source will take. `sources` and `recurringAmounts`
        // must grow together because they share that index.
        auto [it, added] = byKey.try_emplace(key, sources.size());
        if (added) {
            RevenueSource source;
            source.name = std::move(name);
            if (contact) source.contactID = contact->id;
            if (item) source.recurringItemID = item->id;
            sources.push_back(std::move(source));
            recurringAmounts.emplace_back();
        }
        RevenueSource& source = sources[it->second];
        source.amount += row.amount;
        ++source.count;
        if (!source.recurringItemID && item) source.recurringItemID = item->id;
        if (row.recurring) recurringAmounts[it->second] += row.amount;
    }
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // The comparison is strict: of an amount of 100, a recurring part of 50 is not enough, but
        // 51 is.
        sources[i].isRecurring = sources[i].amount < Decimal(2) * recurringAmounts[i];
    }
    // This must follow the loop above, since erasing shifts the sources out of step with
    // `recurringAmounts`.
    std::erase_if(sources, [](const RevenueSource& s) { return s.amount <= Decimal(); });
    std::stable_sort(sources.begin(), sources.end(),
                     [](const RevenueSource& a, const RevenueSource& b) { return a.amount > b.amount; });
    return sources;
}

} // namespace kelvo
