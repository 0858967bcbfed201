#include "core/ledger/JournalIndex.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/records/NumberingSettings.h"

namespace kelvo {

namespace {

// The look-ups of one state of the journal, attached to that state (so it lives and dies with
// it). Readers of the same state on several threads share it: every use holds `mutex`.
struct EntryLookups {
    std::mutex mutex;
    bool indexed = false;
    int lookups = 0;
    std::unordered_map<Uuid, std::size_t> firstPosition;
    // Ids stored more than once, known while `indexed`.
    std::unordered_set<Uuid> repeated;
    std::map<std::string, std::int64_t, std::less<>> highest;
};

std::shared_ptr<EntryLookups> lookupsOf(const RecordList<JournalEntry>& entries) {
    return entries.attachment<EntryLookups>(
        [](const RecordList<JournalEntry>&) { return std::make_shared<EntryLookups>(); });
}

// The ids of one state of the chart.
struct AccountIDs {
    std::unordered_set<Uuid> ids;
};

std::int64_t numberAfter(std::string_view prefix, const std::string& number) {
    return NumberingSettings::highest(prefix, std::span<const std::string>(&number, 1));
}

} // namespace

std::optional<std::size_t> JournalIndex::firstPosition(const RecordList<JournalEntry>& entries, const Uuid& id) {
    const auto state = lookupsOf(entries);
    const std::lock_guard lock(state->mutex);
    if (!state->indexed && ++state->lookups > 1) {
        state->firstPosition.reserve(entries.size());
        std::size_t i = 0;
        for (const JournalEntry& entry : entries) {
            if (!state->firstPosition.try_emplace(entry.id, i).second) state->repeated.insert(entry.id);
            ++i;
        }
        state->indexed = true;
    }
    if (state->indexed) {
        const auto found = state->firstPosition.find(id);
        if (found == state->firstPosition.end()) return std::nullopt;
        return found->second;
    }
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const JournalEntry& entry) { return entry.id == id; });
    if (found == entries.end()) return std::nullopt;
    return static_cast<std::size_t>(found - entries.begin());
}

void JournalIndex::removeAll(RecordList<JournalEntry>& entries, std::size_t first) {
    const Uuid id = entries[first].id;
    std::optional<bool> repeated;
    if (const auto state = entries.attachment<EntryLookups>()) {
        const std::lock_guard lock(state->mutex);
        if (state->indexed) repeated = state->repeated.contains(id);
    }
    const bool again = repeated ? *repeated
                                : std::any_of(entries.begin() + static_cast<std::ptrdiff_t>(first) + 1, entries.end(),
                                              [&](const JournalEntry& entry) { return entry.id == id; });
    // Positions after `first` move: the changed list starts without look-ups.
    if (again) {
        entries.eraseIf([&](const JournalEntry& entry) { return entry.id == id; });
    } else {
        entries.erase(first);
    }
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
    // Held by this list alone, the look-ups follow the list; otherwise the new state starts
    // without them.
    const std::shared_ptr<EntryLookups> state = entries.takeAttachment<EntryLookups>();
    const Uuid id = entry.id;
    const std::string number = entry.number;
    entries.append(std::move(entry));
    if (!state) return;
    if (state->indexed && !state->firstPosition.try_emplace(id, entries.size() - 1).second) {
        state->repeated.insert(id);
    }
    for (auto& [prefix, high] : state->highest) high = std::max(high, numberAfter(prefix, number));
    entries.attach(state);
}

void JournalIndex::replace(RecordList<JournalEntry>& entries, std::size_t at, JournalEntry entry) {
    // The same id and number at the same place: the look-ups of the old state answer for the
    // new one too, so both states share them.
    const std::shared_ptr<EntryLookups> state = entries.attachment<EntryLookups>();
    entries.replace(at, std::move(entry));
    if (state) entries.attach(state);
}

} // namespace kelvo
