#include "core/ledger/JournalIndex.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/IdIndex.h"
#include "core/base/UnicodeText.h"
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
    int numberLookups = 0;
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

// The key an entry number is found by: two numbers have equal keys exactly when they are equal
// ignoring case as `UnicodeText::equalIgnoringCase` compares them (plain ASCII lowered, any
// other text case folded; ICU folds ASCII as it is lowered here).
std::string numberKey(std::string_view number) {
    if (std::all_of(number.begin(), number.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string key(number);
        for (char& c : key) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return key;
    }
    return UnicodeText::folded(number, false);
}

// Which entry each entry number (by its key) first belongs to in one state of the journal, by
// id, and how many entries hold it: a table built once over an earlier state, a sorted run of
// the keys changed since it was built (`settled`), and a short sorted run of the keys changed
// since that run was made (`changes`), each run naming a count of 0 for a key no entry holds any
// more. Ids, not positions, so removals move nothing; an id leads to its entry through the id
// index. The table and the settled run are shared by the indexes of the states edited since;
// each derived index copies only the changes, one flat block (an entry number is mostly short
// enough to be held in place). The changes join the settled run once they outgrow about twice
// the square root of the table, and the run joins the table once it outgrows an eighth of it,
// so an edit copies O(sqrt n) amortised and the table is copied once in n / 8 edits. Immutable
// once attached, but for the one an append takes from a list that alone held it.
struct NumberIndex {
    struct Slot {
        Uuid id;
        std::size_t count = 0;
    };
    using Table = std::unordered_map<std::string, Slot>;
    using Change = std::pair<std::string, Slot>;
    using Run = std::vector<Change>;
    std::shared_ptr<const Table> table;
    std::shared_ptr<const Run> settled = std::make_shared<const Run>();
    Run changes;

    // The key's first entry and count; null when no entry holds it.
    [[nodiscard]] const Slot* find(const std::string& key) const {
        for (const Run* run : {&changes, settled.get()}) {
            if (const auto changed = changeOf(*run, key); changed != run->end() && changed->first == key)
                return changed->second.count > 0 ? &changed->second : nullptr;
        }
        const auto found = table->find(key);
        return found != table->end() ? &found->second : nullptr;
    }
    // An entry of id `id` numbered with `key` was appended.
    void appended(const std::string& key, const Uuid& id) {
        const Slot* known = find(key);
        change(key, known ? Slot{known->id, known->count + 1} : Slot{id, 1});
        settle();
    }
    // The entry of id `id` numbered with `key` was removed; false when the index cannot follow
    // (the key's first entry left while others hold it, or the key was not known).
    [[nodiscard]] bool removed(const std::string& key, const Uuid& id) {
        const Slot* known = find(key);
        if (!known || (known->id == id && known->count > 1)) return false;
        change(key, Slot{known->id, known->count - 1});
        settle();
        return true;
    }

private:
    [[nodiscard]] static Run::const_iterator changeOf(const Run& run, const std::string& key) {
        return std::lower_bound(run.begin(), run.end(), key,
                                [](const Change& change, const std::string& wanted) { return change.first < wanted; });
    }
    void change(const std::string& key, Slot slot) {
        const auto at = changes.begin() + (changeOf(changes, key) - changes.cbegin());
        if (at != changes.end() && at->first == key) {
            at->second = slot;
        } else {
            changes.insert(at, Change{key, slot});
        }
    }
    void settle() {
        const auto size = static_cast<double>(table->size());
        if (static_cast<double>(changes.size()) <= 2 * std::sqrt(size) + 16) return;
        // The changes join the settled run, a change standing for the settled key it repeats.
        auto run = std::make_shared<Run>();
        run->reserve(settled->size() + changes.size());
        const auto before = [](const Change& a, const Change& b) { return a.first < b.first; };
        auto from = settled->begin();
        for (Change& change : changes) {
            const auto past = std::lower_bound(from, settled->end(), change, before);
            run->insert(run->end(), from, past);
            from = past != settled->end() && past->first == change.first ? past + 1 : past;
            run->push_back(std::move(change));
        }
        run->insert(run->end(), from, settled->end());
        changes.clear();
        if (static_cast<double>(run->size()) <= size / 8 + 64) {
            settled = std::move(run);
            return;
        }
        auto merged = std::make_shared<Table>(*table);
        for (const auto& [key, slot] : *run) {
            if (slot.count == 0) {
                merged->erase(key);
            } else {
                (*merged)[key] = slot;
            }
        }
        table = std::move(merged);
        settled = std::make_shared<const Run>();
    }
};

// The number index of this state of the journal, built now.
std::shared_ptr<NumberIndex> numbersOf(const RecordList<JournalEntry>& entries) {
    return entries.attachment<NumberIndex>([](const RecordList<JournalEntry>& list) {
        auto table = std::make_shared<NumberIndex::Table>();
        table->reserve(list.size());
        for (const JournalEntry& entry : list) {
            auto [slot, added] = table->try_emplace(numberKey(entry.number), NumberIndex::Slot{entry.id, 0});
            ++slot->second.count;
        }
        auto made = std::make_shared<NumberIndex>();
        made->table = std::move(table);
        return made;
    });
}

// The number index of `entries` before an edit, copied for the state after it (taken when this
// list alone holds it); none when the state has none.
std::shared_ptr<NumberIndex> numbersToChange(RecordList<JournalEntry>& entries) {
    if (std::shared_ptr<NumberIndex> taken = entries.takeAttachment<NumberIndex>()) return taken;
    const std::shared_ptr<NumberIndex> shared = entries.attachment<NumberIndex>();
    return shared ? std::make_shared<NumberIndex>(*shared) : nullptr;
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
    copy->numberLookups = state->numberLookups;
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

std::vector<std::size_t> JournalIndex::positions(const RecordList<JournalEntry>& entries, const Uuid& id) {
    const std::optional<std::size_t> first = firstPosition(entries, id);
    if (!first) return {};
    const std::shared_ptr<IdIndex> index = entries.attachment<IdIndex>();
    if (index && index->count(id) == 1) return {*first};
    std::vector<std::size_t> found;
    for (std::size_t at = *first; at < entries.size(); ++at) {
        if (entries[at].id == id) found.push_back(at);
    }
    return found;
}

const JournalEntry* JournalIndex::firstWithID(const RecordList<JournalEntry>& entries, const Uuid& id) {
    const std::optional<std::size_t> at = firstPosition(entries, id);
    return at ? &entries[*at] : nullptr;
}

std::optional<std::size_t> JournalIndex::firstNumbered(const RecordList<JournalEntry>& entries,
                                                       std::string_view number) {
    std::shared_ptr<NumberIndex> index = entries.attachment<NumberIndex>();
    if (!index) {
        // As with ids: the first look-up in a state scans, a second builds the index.
        const auto state = lookupsOf(entries);
        const std::lock_guard lock(state->mutex);
        if (++state->numberLookups > 1) index = numbersOf(entries);
    }
    if (index) {
        const std::string key = numberKey(number);
        const NumberIndex::Slot* slot = index->find(key);
        if (!slot) return std::nullopt;
        // Books with an id stored twice may lead the id elsewhere: those are read in full.
        const std::optional<std::size_t> at = firstPosition(entries, slot->id);
        if (at && numberKey(entries[*at].number) == key) return at;
    }
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const JournalEntry& entry) {
        return UnicodeText::equalIgnoringCase(entry.number, number);
    });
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
    std::shared_ptr<NumberIndex> numbers = numbersToChange(entries);
    if (numbers && !numbers->removed(numberKey(number), id)) numbers.reset();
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
    if (numbers) entries.attach(std::move(numbers));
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
    std::shared_ptr<NumberIndex> numbers = numbersToChange(entries);
    std::shared_ptr<EntryLookups> state = copiedLookups(entries);
    if (state) {
        for (auto& [prefix, high] : state->highest) high = std::max(high, numberAfter(prefix, entry.number));
    }
    const Uuid id = entry.id;
    if (numbers) numbers->appended(numberKey(entry.number), entry.id);
    entries.append(std::move(entry));
    if (taken) {
        index->append(id);
        entries.attach(std::move(index));
    } else if (index) {
        entries.attach(index->appending(id));
    }
    if (numbers) entries.attach(std::move(numbers));
    if (state) entries.attach(std::move(state));
}

void JournalIndex::moveToEnd(RecordList<JournalEntry>& entries, std::size_t first, JournalEntry entry) {
    std::map<std::string, std::int64_t, std::less<>> held;
    if (entries[first].number == entry.number) {
        if (const auto state = entries.attachment<EntryLookups>()) {
            const std::lock_guard lock(state->mutex);
            held = state->highest;
        }
    }
    removeAll(entries, first);
    append(entries, std::move(entry));
    if (held.empty()) return;
    // The removal forgot the highest numbers the entry held; it is back with the same number.
    // The look-ups after an edit are the changed list's own copy.
    if (const auto state = entries.attachment<EntryLookups>()) {
        const std::lock_guard lock(state->mutex);
        for (const auto& [prefix, high] : held) state->highest.try_emplace(prefix, high);
    }
}

void JournalIndex::replace(RecordList<JournalEntry>& entries, std::size_t at, JournalEntry entry) {
    // The same id at the same place: the id index of the old state answers for the new one.
    const std::shared_ptr<IdIndex> index = entries.attachment<IdIndex>();
    std::shared_ptr<EntryLookups> state;
    std::shared_ptr<NumberIndex> numbers;
    if (entries[at].number == entry.number) {
        // The same number too: every look-up of the old state answers for the new one, so both
        // states share them.
        state = entries.attachment<EntryLookups>();
        numbers = entries.attachment<NumberIndex>();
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
    if (numbers) entries.attach(std::move(numbers));
    if (state) entries.attach(std::move(state));
}

} // namespace kelvo
