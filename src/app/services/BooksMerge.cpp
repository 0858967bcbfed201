#include "app/services/BooksMerge.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

#include "core/history/HistoryDiff.h"
#include "core/history/TrackedRecords.h"
#include "core/records/AgentProposal.h"
#include "core/records/PendingChange.h"
#include "core/records/ProposalOutcome.h"

namespace kelvo {
namespace {

// Takes this side's value of a part it changed; otherwise the disk's value stays. A part the
// disk changed too, to another value, is named in `conflicts`.
template <typename T>
void takeChanged(T& merged, const T& base, const T& mine, const char* part, std::vector<std::string>& conflicts) {
    if (mine == base) {
        return;
    }
    if (!(merged == base) && !(merged == mine)) {
        conflicts.emplace_back(part);
    }
    merged = mine;
}

// Joins a map of remembered layouts key by key: keys this side added, changed or removed are
// carried over; a key the disk changed too, to another value, keeps this side's value and
// names the part in `conflicts` (once).
template <typename Key, typename Value>
void joinByKey(std::map<Key, Value>& merged, const std::map<Key, Value>& base, const std::map<Key, Value>& mine,
               const char* part, std::vector<std::string>& conflicts) {
    if (mine == base) {
        return;
    }
    bool clashed = false;
    const auto clash = [&](const Key& key, const std::optional<Value>& value) {
        const auto before = base.find(key);
        const auto there = merged.find(key);
        const bool diskChanged = (before == base.end()) != (there == merged.end()) ||
                                 (before != base.end() && there != merged.end() && !(before->second == there->second));
        const bool diskAgrees = value ? (there != merged.end() && there->second == *value) : there == merged.end();
        clashed = clashed || (diskChanged && !diskAgrees);
    };
    for (const auto& [key, value] : mine) {
        const auto before = base.find(key);
        if (before != base.end() && before->second == value) continue;
        clash(key, value);
        merged.insert_or_assign(key, value);
    }
    for (const auto& [key, value] : base) {
        if (mine.contains(key)) continue;
        clash(key, std::nullopt);
        merged.erase(key);
    }
    if (clashed) conflicts.emplace_back(part);
}

// Joins the setup notes, which have no id: notes this side wrote are appended to the disk's,
// notes it removed leave them. Notes are few; they are compared as values.
void joinNotes(RecordList<SetupNote>& merged, const RecordList<SetupNote>& base, const RecordList<SetupNote>& mine) {
    if (mine.sharesStorageWith(base)) {
        return;
    }
    const auto holds = [](const RecordList<SetupNote>& list, const SetupNote& note) {
        return std::find(list.begin(), list.end(), note) != list.end();
    };
    merged.eraseIf([&](const SetupNote& note) { return holds(base, note) && !holds(mine, note); });
    for (const SetupNote& note : mine) {
        if (!holds(base, note) && !holds(merged, note)) merged.append(note);
    }
}

// Joins the list `merged` (the disk's) with what this side did to the same list since `base`,
// matching records by id: records this side added are appended, records it changed replace the
// disk's (or come back when the disk dropped them), records it removed are removed.
template <typename T>
void joinByID(RecordList<T>& merged, const RecordList<T>& base, const RecordList<T>& mine) {
    if (mine.sharesStorageWith(base)) {
        return;
    }
    std::unordered_map<Uuid, std::size_t> inBase;
    inBase.reserve(base.size());
    for (std::size_t i = 0; i < base.size(); ++i) {
        inBase.emplace(base[i].id, i);
    }
    std::unordered_map<Uuid, std::size_t> inMerged;
    inMerged.reserve(merged.size());
    for (std::size_t i = 0; i < merged.size(); ++i) {
        inMerged.emplace(merged[i].id, i);
    }
    std::unordered_map<Uuid, bool> kept;
    kept.reserve(mine.size());
    for (std::size_t i = 0; i < mine.size(); ++i) {
        const T& record = mine[i];
        kept.emplace(record.id, true);
        const auto before = inBase.find(record.id);
        const bool unchanged = before != inBase.end() &&
                               (base.element(before->second) == mine.element(i) || base[before->second] == record);
        if (unchanged) {
            continue;
        }
        const auto there = inMerged.find(record.id);
        if (there != inMerged.end()) {
            merged.replace(there->second, record);
        } else {
            merged.append(mine.element(i));
        }
    }
    // Records this side removed leave the merged list too.
    merged.eraseIf([&](const T& record) { return inBase.contains(record.id) && !kept.contains(record.id); });
}

} // namespace

BooksMergeResult mergeBooks(const Workspace& base, const Workspace& mine, const Workspace& theirs) {
    BooksMergeResult result{theirs, {}, {}};
    Workspace& merged = result.books;

    std::vector<std::string>& parts = result.partConflicts;
    takeChanged(merged.reporting, base.reporting, mine.reporting, "reporting", parts);
    takeChanged(merged.agentSettings, base.agentSettings, mine.agentSettings, "agentSettings", parts);
    takeChanged(merged.forecastSettings, base.forecastSettings, mine.forecastSettings, "forecastSettings", parts);
    takeChanged(merged.valuation, base.valuation, mine.valuation, "valuation", parts);
    joinByKey(merged.statementMappings, base.statementMappings, mine.statementMappings, "statementMappings", parts);
    joinByKey(merged.tradeMappings, base.tradeMappings, mine.tradeMappings, "tradeMappings", parts);
    joinNotes(merged.setupNotes, base.setupNotes, mine.setupNotes);

    const std::vector<RecordChange> ours = changes(base, mine);
    if (!ours.empty()) {
        TrackedRecords records(merged);
        for (const RecordChange& change : ours) {
            const std::optional<std::string> onDisk = records.current(change);
            if (onDisk == change.after) {
                continue;
            }
            if (onDisk != change.before) {
                result.conflicts.push_back(change);
            }
            records.apply(change, change.after);
        }
        records.commit();
    }

    joinByID(merged.pending, base.pending, mine.pending);
    joinByID(merged.proposals, base.proposals, mine.proposals);
    joinByID(merged.proposalOutcomes, base.proposalOutcomes, mine.proposalOutcomes);
    if (!mine.history.sharesStorageWith(base.history)) {
        joinByID(merged.history, base.history, mine.history);
        std::vector<RecordList<ChangeSet>::Element> sets = merged.history.elements();
        if (!std::is_sorted(sets.begin(), sets.end(), [](const auto& a, const auto& b) { return a->date < b->date; })) {
            std::stable_sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) { return a->date < b->date; });
            merged.history = RecordList<ChangeSet>::fromElements(std::move(sets));
        }
    }
    if (!ours.empty()) result.renumbered = renumberClashes(merged, base, mine, ours);
    return result;
}

} // namespace kelvo
