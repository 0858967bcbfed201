#include "core/history/HistoryRecording.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "core/dates/TodayPin.h"
#include "core/history/HistoryDiff.h"
#include "core/history/HistorySummary.h"

namespace kelvo {
namespace {

// Whether the edit's changes may fold into `last`: same author, neither side an undo, the edit
// not one that stands alone, inside the window, and exactly the same record ids (collections,
// counts and order aside).
bool foldsInto(const ChangeSet& last, const std::vector<RecordChange>& changes, const ChangeAuthor& author, double now,
               const ChangeRecording& recording) {
    if (recording.undoes || recording.target || recording.alone || last.author != author || last.undoneBy ||
        last.undoes) {
        return false;
    }
    if (!(now - last.date < historyFoldWindow)) {
        return false;
    }
    std::unordered_set<std::string_view> lastIds;
    lastIds.reserve(last.changes.size());
    for (const RecordChange& change : last.changes) {
        lastIds.insert(change.id);
    }
    std::unordered_set<std::string_view> newIds;
    newIds.reserve(changes.size());
    for (const RecordChange& change : changes) {
        newIds.insert(change.id);
    }
    return lastIds == newIds;
}

// Folds the new changes into `last` in place: each record keeps its first before image and
// takes the after image of the first new change with its id; records back where they started
// drop out.
void fold(ChangeSet& last, const std::vector<RecordChange>& changes, const ChangeAuthor& author, double now) {
    std::unordered_map<std::string_view, const RecordChange*> newById;
    newById.reserve(changes.size());
    for (const RecordChange& change : changes) {
        newById.try_emplace(change.id, &change);
    }
    std::vector<RecordChange> merged;
    merged.reserve(last.changes.size());
    for (RecordChange& change : last.changes) {
        const auto found = newById.find(change.id);
        std::optional<std::string> after = found != newById.end() ? found->second->after : std::nullopt;
        if (change.before != after) {
            merged.push_back(RecordChange{std::move(change.collection), std::move(change.id), std::move(change.before),
                                          std::move(after)});
        }
    }
    last.changes = std::move(merged);
    last.date = now;
    // An agent's further change is a change the user has not seen, whatever the set's flag
    // said before; a user's own change never hides anything.
    if (author.isAgent()) {
        last.reviewed = false;
    }
}

// The moment the retention counts back from: `now`, or, while books that pin a day are open
// (the sample's, see `TodayPin`), the end of that day when it comes first. Their changes are
// stamped with the time they are made, so a clock long past their day would otherwise drop the
// history they come with at their first change; their own day keeps it, on any day.
double retentionFrom(double now) {
    const std::optional<LocalDate> pinned = TodayPin::held();
    // The day after the pinned one is over by its first instant in UTC plus a day, in any zone.
    return pinned ? std::min(now, pinned->addingDays(2).utcDate()) : now;
}

// Drops the sets older than the retention and then the earliest beyond the cap, keeping order.
void prune(RecordList<ChangeSet>& history, double now) {
    const double cutoff = retentionFrom(now) - historyRetention;
    history.eraseIf([cutoff](const ChangeSet& set) { return set.date < cutoff; });
    if (history.size() > historyCap) {
        const auto& elements = history.elements();
        const auto excess = static_cast<std::ptrdiff_t>(elements.size() - historyCap);
        history = RecordList<ChangeSet>::fromElements(
            std::vector<RecordList<ChangeSet>::Element>(elements.begin() + excess, elements.end()));
    }
}

} // namespace

std::optional<ChangeSet> recordChange(Workspace& books, const Workspace& before, const ChangeAuthor& author, double now,
                                      ChangeRecording recording) {
    std::vector<RecordChange> found = changes(before, books);
    if (found.empty()) {
        return std::nullopt;
    }

    RecordList<ChangeSet>& history = books.history;
    if (!history.empty() && foldsInto(history.back(), found, author, now, recording)) {
        ChangeSet last = history.back();
        fold(last, found, author, now);
        const std::size_t lastIndex = history.size() - 1;
        if (last.changes.empty()) {
            history.erase(lastIndex);
            return std::nullopt;
        }
        history.replace(lastIndex, last);
        return last;
    }

    ChangeSummary summary = summarize(found, recording.action);
    if (recording.target) summary.target = std::move(*recording.target);
    if (recording.collection) summary.collection = std::move(*recording.collection);
    ChangeSet set = ChangeSet::make(Uuid::random(), now, author, std::move(summary), std::move(found), std::nullopt,
                                    std::move(recording.prompt), recording.undoes);
    history.append(set);
    // The new set is dated `now`, so neither step can remove it: retention keeps every set
    // dated at or after the cutoff, and the cap removes from the front of at least 3000.
    prune(history, now);
    return set;
}

} // namespace kelvo
