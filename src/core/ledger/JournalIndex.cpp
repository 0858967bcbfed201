#include "core/ledger/JournalIndex.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/records/NumberingSettings.h"

namespace kelvo {

namespace {

struct Memo {
    // The journal the memo answers for; holding it keeps its storage from changing unseen.
    RecordList<JournalEntry> entries;
    bool indexed = false;
    int lookups = 0;
    std::unordered_map<Uuid, std::size_t> firstPosition;
    // Ids stored more than once, known while `indexed`.
    std::unordered_set<Uuid> repeated;
    std::map<std::string, std::int64_t, std::less<>> highest;

    RecordList<Account> accounts;
    bool accountsKnown = false;
    std::unordered_set<Uuid> accountIDs;

    void restart(const RecordList<JournalEntry>& list) {
        entries = list;
        indexed = false;
        lookups = 0;
        firstPosition.clear();
        repeated.clear();
        highest.clear();
    }
    void follow(const RecordList<JournalEntry>& list) {
        if (!entries.sharesStorageWith(list)) restart(list);
    }
};

Memo& memo() {
    thread_local Memo state;
    return state;
}

std::int64_t numberAfter(std::string_view prefix, const std::string& number) {
    return NumberingSettings::highest(prefix, std::span<const std::string>(&number, 1));
}

} // namespace

std::optional<std::size_t> JournalIndex::firstPosition(const RecordList<JournalEntry>& entries, const Uuid& id) {
    Memo& state = memo();
    state.follow(entries);
    if (!state.indexed && ++state.lookups > 1) {
        state.firstPosition.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!state.firstPosition.try_emplace(entries[i].id, i).second) state.repeated.insert(entries[i].id);
        }
        state.indexed = true;
    }
    if (state.indexed) {
        const auto found = state.firstPosition.find(id);
        if (found == state.firstPosition.end()) return std::nullopt;
        return found->second;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].id == id) return i;
    }
    return std::nullopt;
}

void JournalIndex::removeAll(RecordList<JournalEntry>& entries, std::size_t first) {
    Memo& state = memo();
    const Uuid id = entries[first].id;
    bool again = true;
    if (state.indexed && state.entries.sharesStorageWith(entries)) {
        again = state.repeated.contains(id);
    } else {
        again = std::any_of(entries.begin() + static_cast<std::ptrdiff_t>(first) + 1, entries.end(),
                            [&](const JournalEntry& entry) { return entry.id == id; });
    }
    // Positions after `first` move: the memo starts again with the changed list.
    state.entries = {};
    if (again) {
        entries.eraseIf([&](const JournalEntry& entry) { return entry.id == id; });
    } else {
        entries.erase(first);
    }
}

std::int64_t JournalIndex::highestNumber(const RecordList<JournalEntry>& entries, std::string_view prefix) {
    Memo& state = memo();
    state.follow(entries);
    if (const auto known = state.highest.find(prefix); known != state.highest.end()) return known->second;
    std::int64_t high = 0;
    for (const JournalEntry& entry : entries) high = std::max(high, numberAfter(prefix, entry.number));
    state.highest.emplace(std::string(prefix), high);
    return high;
}

const std::unordered_set<Uuid>& JournalIndex::accountIDs(const RecordList<Account>& accounts) {
    Memo& state = memo();
    if (!state.accountsKnown || !state.accounts.sharesStorageWith(accounts)) {
        state.accounts = accounts;
        state.accountIDs.clear();
        for (const Account& account : accounts) state.accountIDs.insert(account.id);
        state.accountsKnown = true;
    }
    return state.accountIDs;
}

void JournalIndex::append(RecordList<JournalEntry>& entries, JournalEntry entry) {
    Memo& state = memo();
    const bool current = state.entries.sharesStorageWith(entries);
    state.entries = {}; // let an unshared list grow in place
    const Uuid id = entry.id;
    const std::string number = entry.number;
    entries.append(std::move(entry));
    if (!current) {
        state.restart(entries);
        return;
    }
    state.entries = entries;
    if (state.indexed) state.firstPosition.try_emplace(id, entries.size() - 1);
    for (auto& [prefix, high] : state.highest) high = std::max(high, numberAfter(prefix, number));
}

void JournalIndex::replace(RecordList<JournalEntry>& entries, std::size_t at, JournalEntry entry) {
    Memo& state = memo();
    const bool current = state.entries.sharesStorageWith(entries);
    state.entries = {};
    entries.replace(at, std::move(entry));
    if (current) {
        state.entries = entries;
    } else {
        state.restart(entries);
    }
}

} // namespace kelvo
