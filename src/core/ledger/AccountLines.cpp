#include "core/ledger/AccountLines.h"

#include <algorithm>
#include <optional>

#include "core/ledger/EntryChanges.h"
#include "core/ledger/FollowedTable.h"

namespace kelvo {

namespace {

// The stored order of lines: by their entry's place, then by their own.
bool storedBefore(const AccountLines::Line& a, const AccountLines::Line& b) {
    return a.position < b.position || (a.position == b.position && a.index < b.index);
}

// Whether every entry both states hold stands at the same place in each: the changes at
// positions `removed` of the state before and `added` of the state after pair up place for
// place, and those left over lie at the end of their state.
bool keepsPlaces(const std::vector<std::size_t>& removed, std::size_t beforeSize, const std::vector<std::size_t>& added,
                 std::size_t afterSize) {
    const std::size_t paired = std::min(removed.size(), added.size());
    if (!std::equal(removed.begin(), removed.begin() + static_cast<std::ptrdiff_t>(paired), added.begin())) return false;
    for (std::size_t i = paired; i < removed.size(); ++i)
        if (removed[i] != beforeSize - (removed.size() - i)) return false;
    for (std::size_t i = paired; i < added.size(); ++i)
        if (added[i] != afterSize - (added.size() - i)) return false;
    return true;
}

} // namespace

// The index of a state an edit or a few after that of `before`, when the edit keeps every other
// entry in its place: the lines of the entries removed taken out of their accounts' runs, those
// of the entries added put in; the runs of every other account are shared with `before`.
class AccountLines::Following {
public:
    explicit Following(const AccountLines& before) : before_(before) {}

    // The index of `after`, which `changes` lead to from `beforeEntries`; null when the edit
    // moves an entry both states hold, or a removed entry's lines are not in the index.
    [[nodiscard]] std::shared_ptr<const AccountLines> follow(const RecordList<JournalEntry>& beforeEntries,
                                                             const RecordList<JournalEntry>& after,
                                                             const EntryChanges& changes) {
        const std::size_t front = after.sharedEnds(beforeEntries).first;
        const std::optional<std::vector<std::size_t>> removed = positionsIn(beforeEntries, changes.removed, front);
        const std::optional<std::vector<std::size_t>> added = positionsIn(after, changes.added, front);
        if (!removed || !added || !keepsPlaces(*removed, beforeEntries.size(), *added, after.size())) return nullptr;
        for (std::size_t k = 0; k < removed->size(); ++k) {
            const JournalEntry* entry = changes.removed[k].get();
            std::vector<Uuid> accounts;
            for (const JournalLine& line : entry->lines) {
                if (std::find(accounts.begin(), accounts.end(), line.accountID) != accounts.end()) continue;
                accounts.push_back(line.accountID);
                if (!takeOut(line.accountID, entry, (*removed)[k])) return nullptr;
            }
        }
        for (std::size_t k = 0; k < added->size(); ++k) {
            const auto& entry = changes.added[k];
            for (std::uint32_t i = 0; i < entry->lines.size(); ++i)
                editor(entry->lines[i].accountID).insert(Line{entry, i, (*added)[k]}, storedBefore);
        }
        const auto made = std::make_shared<AccountLines>();
        made->byAccount_ = before_.byAccount_;
        for (auto& [account, lines] : editors_) {
            Lines finished = std::move(lines).finish();
            if (finished.empty()) {
                made->byAccount_.erase(account);
            } else {
                made->byAccount_[account] = std::move(finished);
            }
        }
        return made;
    }

private:
    Lines::Editor& editor(const Uuid& account) {
        if (const auto found = editors_.find(account); found != editors_.end()) return found->second;
        return editors_.emplace(account, Lines::Editor(before_.lines(account))).first->second;
    }

    // Takes the lines of `entry`, at `position`, off the account; false when it has none.
    bool takeOut(const Uuid& account, const JournalEntry* entry, std::size_t position) {
        Lines::Editor& lines = editor(account);
        bool found = false;
        for (std::size_t r = 0; r < lines.runs(); ++r) {
            const Lines::Run& run = lines.run(r);
            if (run.empty() || run.back().position < position) continue;
            if (position < run.front().position) break;
            const auto first = std::partition_point(run.begin(), run.end(),
                                                    [&](const Line& line) { return line.position < position; });
            const auto last =
                std::partition_point(first, run.end(), [&](const Line& line) { return line.position == position; });
            if (first == last) continue;
            if (first->entry.get() != entry) return false;
            const auto from = first - run.begin();
            const auto to = last - run.begin();
            Lines::Run& changed = lines.change(r);
            changed.erase(changed.begin() + from, changed.begin() + to);
            found = true;
        }
        return found;
    }

    const AccountLines& before_;
    std::unordered_map<Uuid, Lines::Editor> editors_;
};

std::shared_ptr<const AccountLines> AccountLines::of(const RecordList<JournalEntry>& entries) {
    return FollowedTable<AccountLines>::of(
        entries, [](const AccountLines&) { return true; },
        [&](const AccountLines& last, const RecordList<JournalEntry>& lastEntries, const EntryChanges& changes) {
            return Following(last).follow(lastEntries, entries, changes);
        },
        [&] {
            std::unordered_map<Uuid, std::vector<Line>> byAccount;
            for (std::size_t position = 0; position < entries.size(); ++position) {
                const std::shared_ptr<const JournalEntry>& entry = entries.element(position);
                for (std::uint32_t i = 0; i < entry->lines.size(); ++i)
                    byAccount[entry->lines[i].accountID].push_back({entry, i, position});
            }
            const auto index = std::make_shared<AccountLines>();
            for (auto& [account, lines] : byAccount) index->byAccount_.emplace(account, Lines(std::move(lines)));
            return index;
        });
}

const AccountLines::Lines& AccountLines::lines(const Uuid& accountID) const {
    static const Lines none;
    const auto found = byAccount_.find(accountID);
    return found == byAccount_.end() ? none : found->second;
}

std::size_t AccountLines::entryCount(const Uuid& accountID) const {
    std::size_t count = 0;
    const JournalEntry* last = nullptr;
    for (const Line& line : lines(accountID)) {
        if (line.entry.get() == last) continue;
        last = line.entry.get();
        ++count;
    }
    return count;
}

} // namespace kelvo
