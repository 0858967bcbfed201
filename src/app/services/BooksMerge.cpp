#include "app/services/BooksMerge.h"

#include <algorithm>
#include <unordered_map>

#include "core/history/HistoryDiff.h"
#include "core/history/TrackedRecords.h"

namespace kelvo {
namespace {

// Takes this side's value of a part it changed; otherwise the disk's value stays.
template <typename T>
void takeChanged(T& merged, const T& base, const T& mine) {
    if (!(mine == base)) {
        merged = mine;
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
    BooksMergeResult result{theirs, {}};
    Workspace& merged = result.books;

    takeChanged(merged.agentSettings, base.agentSettings, mine.agentSettings);
    takeChanged(merged.forecastSettings, base.forecastSettings, mine.forecastSettings);
    takeChanged(merged.valuation, base.valuation, mine.valuation);
    takeChanged(merged.statementMappings, base.statementMappings, mine.statementMappings);
    takeChanged(merged.tradeMappings, base.tradeMappings, mine.tradeMappings);
    if (!mine.setupNotes.sharesStorageWith(base.setupNotes)) {
        takeChanged(merged.setupNotes, base.setupNotes, mine.setupNotes);
    }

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
    return result;
}

} // namespace kelvo
