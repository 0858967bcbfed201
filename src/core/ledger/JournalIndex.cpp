#include "core/ledger/JournalIndex.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/base/IdIndex.h"
#include "core/records/NumberingSettings.h"

namespace kelvo {

namespace {

// What one state of the journal has learnt besides its id index (an `IdIndex`, attached to the
// state on its own): how often ids were looked up, and the highest number after each prefix
// asked for. Attached to that state (so it lives and dies with it). Readers of the same state
// on several threads share it: every use holds `mutex`.
struct EntryLookups {
    std::mutex mutex;
    int lookups = 0;
    std::map<std::string, std::int64_t, std::less<>> highest;
};

std::shared_ptr<EntryLookups> lookupsOf(const RecordList<JournalEntry>& entries) {
    return entries.attachment<EntryLookups>(
        [](const RecordList<JournalEntry>&) { return std::make_shared<EntryLookups>(); });
}

// The id index of this state of the journal, built now.
std::shared_ptr<IdIndex> indexOf(const RecordList<JournalEntry>& entries) {
    return entries.attachment<IdIndex>([](const RecordList<JournalEntry>& list) {
        std::vector<Uuid> ids;
        ids.reserve(list.size());
        for (const JournalEntry& entry : list) ids.push_back(entry.id);
        return IdIndex::build(ids);
    });
}

// The ids of one state of the chart.
struct AccountIDs {
    std::unordered_set<Uuid> ids;
};

std::int64_t numberAfter(std::string_view prefix, const std::string& number) {
    return NumberingSettings::highest(prefix, std::span<const std::string>(&number, 1));
}

// The look-ups of `entries` before an edit, copied for the state after it; none when the state
// had none.
std::shared_ptr<EntryLookups> copiedLookups(const RecordList<JournalEntry>& entries) {
    const auto state = entries.attachment<EntryLookups>();
    if (!state) return nullptr;
    auto copy = std::make_shared<EntryLookups>();
    const std::lock_guard lock(state->mutex);
    copy->lookups = state->lookups;
    copy->highest = state->highest;
    return copy;
}

} // namespace

std::optional<std::size_t> JournalIndex::firstPosition(const RecordList<JournalEntry>& entries, const Uuid& id) {
    std::shared_ptr<IdIndex> index = entries.attachment<IdIndex>();
    if (!index) {
        // The first look-up in a state scans; a second builds the index.
        const auto state = lookupsOf(entries);
        const std::lock_guard lock(state->mutex);
        if (++state->lookups > 1) index = indexOf(entries);
    }
    if (index) return index->first(id);
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const JournalEntry& entry) { return entry.id == id; });
    if (found == entries.end()) return std::nullopt;
    return static_cast<std::size_t>(found - entries.begin());
}

namespace {

// Removes the entry at `first`, the first stored with its id, and when `all` every later entry
// with that id too, carrying the look-ups over when no other entry holds the id.
void removeEntries(RecordList<JournalEntry>& entries, std::size_t first, bool all) {
    const Uuid id = entries[first].id;
    const std::string number = entries[first].number;
    const std::shared_ptr<IdIndex> index = entries.attachment<IdIndex>();
    const bool again = index ? index->count(id) > 1
                             : std::any_of(entries.begin() + static_cast<std::ptrdiff_t>(first) + 1, entries.end(),
                                           [&](const JournalEntry& entry) { return entry.id == id; });
    if (again) {
        // Merged or hand-edited books: the changed list starts without look-ups.
        if (all) {
            entries.eraseIf([&](const JournalEntry& entry) { return entry.id == id; });
        } else {
            entries.erase(first);
        }
        return;
    }
    std::shared_ptr<EntryLookups> state = copiedLookups(entries);
    if (state) {
        // The highest number after a prefix stays unless the removed entry held it.
        std::erase_if(state->highest, [&](const auto& known) {
            return known.second != 0 && numberAfter(known.first, number) == known.second;
        });
    }
    entries.erase(first);
    if (index) {
        if (std::shared_ptr<IdIndex> next = index->removing(id)) entries.attach(std::move(next));
    }
    if (state) entries.attach(std::move(state));
}

} // namespace

void JournalIndex::removeAll(RecordList<JournalEntry>& entries, std::size_t first) {
    removeEntries(entries, first, true);
}

void JournalIndex::removeFirst(RecordList<JournalEntry>& entries, std::size_t first) {
    removeEntries(entries, first, false);
}

std::int64_t JournalIndex::highestNumber(const RecordList<JournalEntry>& entries, std::string_view prefix) {
    const auto state = lookupsOf(entries);
    const std::lock_guard lock(state->mutex);
    if (const auto known = state->highest.find(prefix); known != state->highest.end()) return known->second;
    std::int64_t high = 0;
    for (const JournalEntry& entry : entries) high = std::max(high, numberAfter(prefix, entry.number));
    state->highest.emplace(std::string(prefix), high);
    return high;
}

const std::unordered_set<Uuid>& JournalIndex::accountIDs(const RecordList<Account>& accounts) {
    static const std::unordered_set<Uuid> none;
    if (accounts.empty()) return none; // an empty list keeps no attachment to answer from
    return accounts
        .attachment<AccountIDs>([](const RecordList<Account>& list) {
            auto made = std::make_shared<AccountIDs>();
            made->ids.reserve(list.size());
            for (const Account& account : list) made->ids.insert(account.id);
            return made;
        })
        ->ids;
}

void JournalIndex::append(RecordList<JournalEntry>& entries, JournalEntry entry) {
    // The look-ups of the state before follow to the state after, updated by the one entry,
    // whether or not other copies of the books still hold the state before. Held by this list
    // alone, the id index takes the id in place; otherwise the new state gets one derived from it.
    std::shared_ptr<IdIndex> index = entries.takeAttachment<IdIndex>();
    const bool taken = index != nullptr;
    if (!index) index = entries.attachment<IdIndex>();
    std::shared_ptr<EntryLookups> state = copiedLookups(entries);
    if (state) {
        for (auto& [prefix, high] : state->highest) high = std::max(high, numberAfter(prefix, entry.number));
    }
    const Uuid id = entry.id;
    entries.append(std::move(entry));
    if (taken) {
        index->append(id);
        entries.attach(std::move(index));
    } else if (index) {
        entries.attach(index->appending(id));
    }
    if (state) entries.attach(std::move(state));
}

void JournalIndex::replace(RecordList<JournalEntry>& entries, std::size_t at, JournalEntry entry) {
    // The same id at the same place: the id index of the old state answers for the new one.
    const std::shared_ptr<IdIndex> index = entries.attachment<IdIndex>();
    std::shared_ptr<EntryLookups> state;
    if (entries[at].number == entry.number) {
        // The same number too: every look-up of the old state answers for the new one, so both
        // states share them.
        state = entries.attachment<EntryLookups>();
    } else if ((state = copiedLookups(entries))) {
        // A prefix's highest number stays unless the old number held it, and rises by the new.
        const std::string& old = entries[at].number;
        std::erase_if(state->highest, [&](const auto& known) {
            return known.second != 0 && numberAfter(known.first, old) == known.second;
        });
        for (auto& [prefix, high] : state->highest) high = std::max(high, numberAfter(prefix, entry.number));
    }
    entries.replace(at, std::move(entry));
    if (index) entries.attach(index);
    if (state) entries.attach(std::move(state));
}

} // namespace kelvo
