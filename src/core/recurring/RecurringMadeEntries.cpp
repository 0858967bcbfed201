#include "core/recurring/RecurringMadeEntries.h"

#include <algorithm>
#include <optional>

#include "core/ledger/ChangedLists.h"
#include "core/ledger/EntryChanges.h"
#include "core/ledger/FollowedTable.h"

namespace kelvo {

namespace {

// The room left between the orders of two entries in books order, and before the first, when a
// table is made: as many entries as that can come between two before the table is made afresh.
constexpr std::size_t orderGap = std::size_t{1} << 20;

bool isRecurring(const JournalEntry& entry) { return entry.source.kind() == EntrySource::Kind::recurring; }

} // namespace

RecurringMadeEntries::RecurringMadeEntries(const RecordList<JournalEntry>& entries) : nextOrder_(orderGap) {
    std::unordered_map<Uuid, std::shared_ptr<Made>> made;
    for (auto it = entries.begin(); it != entries.end(); ++it, nextOrder_ += orderGap) {
        if (!isRecurring(*it)) continue;
        std::shared_ptr<Made>& list = made[it->source.itemID()];
        if (!list) list = std::make_shared<Made>();
        list->orders.push_back(nextOrder_);
        list->entries.push_back(it.element());
    }
    for (auto& [item, list] : made) made_.emplace(item, std::move(list));
}

std::span<const RecurringMadeEntries::Entry> RecurringMadeEntries::entries(const Uuid& itemID) const {
    const auto found = made_.find(itemID);
    return found == made_.end() ? std::span<const Entry>{} : found->second->entries;
}

std::shared_ptr<const RecurringMadeEntries> RecurringMadeEntries::following(const RecurringMadeEntries& before,
                                                                            const RecordList<JournalEntry>& lastEntries,
                                                                            const EntryChanges& changes,
                                                                            const RecordList<JournalEntry>& entries) {
    const auto made = std::shared_ptr<RecurringMadeEntries>(new RecurringMadeEntries());
    made->made_ = before.made_;
    made->nextOrder_ = before.nextOrder_;
    ChangedLists<Uuid, Made> lists(before.made_);
    // The order of an entry an item made that is listed by now; none when it is not.
    const auto orderOf = [&](const Entry& entry) -> std::optional<std::size_t> {
        const Made* list = lists.find(entry->source.itemID());
        if (!list) return std::nullopt;
        const auto at = std::ranges::find(list->entries, entry);
        if (at == list->entries.end()) return std::nullopt;
        return list->orders[static_cast<std::size_t>(at - list->entries.begin())];
    };

    for (const Entry& entry : changes.removed) {
        if (!isRecurring(*entry)) continue;
        Made& list = lists.change(entry->source.itemID());
        const auto at = std::ranges::find(list.entries, entry);
        if (at == list.entries.end()) return nullptr;
        list.orders.erase(list.orders.begin() + (at - list.entries.begin()));
        list.entries.erase(at);
    }
    if (std::ranges::any_of(changes.added, [](const Entry& entry) { return isRecurring(*entry); })) {
        const std::optional<std::vector<std::size_t>> places =
            positionsIn(entries, changes.added, entries.sharedEnds(lastEntries).first);
        if (!places) return nullptr;
        // An added entry's order lies between those of the entries items made before and after it
        // in the books; one with none after it is numbered past every entry. The added are taken
        // in books order, so those before one are listed by then and those after it not yet.
        for (std::size_t i = 0; i < changes.added.size(); ++i) {
            const Entry& entry = changes.added[i];
            if (!isRecurring(*entry)) continue;
            std::optional<std::size_t> next;
            for (std::size_t at = (*places)[i] + 1, added = i + 1; at < entries.size(); ++at) {
                if (added < places->size() && (*places)[added] == at) {
                    ++added;
                    continue;
                }
                if (!isRecurring(entries[at])) continue;
                next = orderOf(entries.element(at));
                if (!next) return nullptr;
                break;
            }
            std::size_t order = made->nextOrder_;
            if (!next) {
                made->nextOrder_ += orderGap;
            } else {
                std::size_t low = 0;
                for (std::size_t at = (*places)[i]; at-- > 0;) {
                    if (!isRecurring(entries[at])) continue;
                    const std::optional<std::size_t> previous = orderOf(entries.element(at));
                    if (!previous) return nullptr;
                    low = *previous + 1;
                    break;
                }
                if (*next <= low) return nullptr;
                order = low + (*next - low) / 2;
            }
            Made& list = lists.change(entry->source.itemID());
            const auto at = std::ranges::upper_bound(list.orders, order) - list.orders.begin();
            list.orders.insert(list.orders.begin() + at, order);
            list.entries.insert(list.entries.begin() + at, entry);
        }
    }
    std::move(lists).into(made->made_, [](const Made& list) { return list.entries.empty(); });
    return made;
}

std::shared_ptr<const RecurringMadeEntries> RecurringMadeEntries::of(const RecordList<JournalEntry>& entries) {
    return FollowedTable<RecurringMadeEntries>::of(
        entries, [](const RecurringMadeEntries&) { return true; },
        [&](const RecurringMadeEntries& last, const RecordList<JournalEntry>& lastEntries,
            const EntryChanges& changes) { return following(last, lastEntries, changes, entries); },
        [&] { return std::make_shared<const RecurringMadeEntries>(entries); });
}

} // namespace kelvo
