/*
 * Works out which change sets of a history stand undone by following undos of undos, and can write
 * the result back into the sets. The constructor walks from the newest set to the oldest: each set
 * settles whether it is in effect from the undoers already gathered for it, then registers itself
 * with the set it undoes. The query methods read that result and fall back to a set's own links
 * where no later set undoes it; `markUndoStates` stores the differences.
 */
#include "core/history/UndoStates.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace kelvo {

namespace {

/// A later set that undoes a set, or one record of it.
struct Undoer {
    const ChangeSet* set = nullptr;
    /// Itself in effect: not undone in turn.
    bool inEffect = false;
};

bool holds(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

const std::vector<std::string>& noRecords() {
    // Static, so the reference returned outlives the call.
    static const std::vector<std::string> none;
    return none;
}

} // namespace

UndoStates::UndoStates(const RecordList<ChangeSet>& history) {
    const std::size_t count = history.size();
    sets_.reserve(count);
    for (const ChangeSet& set : history) sets_.emplace(set.id, &set);
    // The undoers of each set, newest first, gathered as the pass below comes down to it.
    std::unordered_map<const ChangeSet*, std::vector<Undoer>> undoers;
    std::unordered_map<const ChangeSet*, std::size_t> position;
    position.reserve(count);
    for (std::size_t i = 0; i < count; ++i) position.emplace(&history[i], i);
    // Example: set 1 undoes set 0 and set 2 undoes set 1. Set 2 is in effect, so set 1 is undone
    // and passes `inEffect` false to set 0, which therefore stands.
    for (std::size_t i = count; i-- > 0;) {
        const ChangeSet& set = history[i];
        bool inEffect = !set.isUndone();
        if (const auto found = undoers.find(&set); found != undoers.end()) {
            Read made;
            // Undoers come newest first and each is read before the set it undoes.
            for (const Undoer& undoer : found->second) {
                // An undoer with no entry has no undoers of its own, so it is the newest of its
                // chain.
                const auto read = read_.find(undoer.set->id);
                const ChangeSet* newest = read == read_.end() ? undoer.set : read->second.newest;
                if (!made.newest || position.at(newest) > position.at(made.newest)) made.newest = newest;
            }
            const ChangeSet* lastRecordUndo = nullptr;
            // Oldest first, so records are listed in the order undone, the oldest whole undo in
            // effect wins and `lastRecordUndo` ends on the newest.
            for (auto undoer = found->second.rbegin(); undoer != found->second.rend(); ++undoer) {
                if (!undoer->inEffect) continue;
                if (undoer->set->undoesRecord) {
                    if (!holds(made.undoneRecords, *undoer->set->undoesRecord))
                        made.undoneRecords.push_back(*undoer->set->undoesRecord);
                    lastRecordUndo = undoer->set;
                } else if (!made.undoneBy) {
                    made.undoneBy = undoer->set->id;
                }
            }
            if (!made.undoneBy && lastRecordUndo) {
                // `all_of` is true for no elements, so a set without changes is excluded. With
                // records a and b undone by sets 1 and 2, set 2 becomes the undoer.
                const bool everyRecord =
                    !set.changes.empty() && std::all_of(set.changes.begin(), set.changes.end(), [&](const RecordChange& c) {
                        return holds(made.undoneRecords, c.id);
                    });
                // A set whose last record was undone alone stays undone by that undo while it
                // is in effect, even after an earlier record came back.
                const bool keptByLaterUndo =
                    set.undoneBy && std::any_of(found->second.begin(), found->second.end(), [&](const Undoer& u) {
                        return u.inEffect && u.set->undoesRecord && u.set->id == *set.undoneBy;
                    });
                if (everyRecord) made.undoneBy = lastRecordUndo->id;
                else if (keptByLaterUndo) made.undoneBy = set.undoneBy;
            }
            inEffect = !made.undoneBy;
            read_.emplace(set.id, std::move(made));
            undoers.erase(found);
        }
        if (!set.undoes) continue;
        const auto undone = sets_.find(*set.undoes);
        // An undo counts only for an earlier set, which the pass has yet to reach; so no settled
        // set gains an undoer and links cannot form a loop.
        if (undone == sets_.end() || position.at(undone->second) >= i) continue;
        undoers[undone->second].push_back(Undoer{&set, inEffect});
    }
}

const UndoStates::Read* UndoStates::read(const ChangeSet& set) const {
    const auto found = read_.find(set.id);
    return found == read_.end() ? nullptr : &found->second;
}

bool UndoStates::isUndone(const ChangeSet& set) const { return undoneBy(set).has_value(); }

std::optional<Uuid> UndoStates::undoneBy(const ChangeSet& set) const {
    const Read* known = read(set);
    return known ? known->undoneBy : set.undoneBy;
}

const ChangeSet* UndoStates::undoing(const ChangeSet& set) const {
    const std::optional<Uuid> by = undoneBy(set);
    if (!by) return nullptr;
    const auto found = sets_.find(*by);
    return found == sets_.end() ? nullptr : found->second;
}

const ChangeSet* UndoStates::lastUndoing(const ChangeSet& set) const {
    // `newest` is filled even for a set that is in effect again after a redo, so the undone state
    // is checked first.
    if (!isUndone(set)) return nullptr;
    const Read* known = read(set);
    return known && known->newest ? known->newest : undoing(set);
}

const std::vector<std::string>& UndoStates::undoneRecords(const ChangeSet& set) const {
    if (const Read* known = read(set)) return known->undoneRecords;
    return set.undoneRecords ? *set.undoneRecords : noRecords();
}

bool UndoStates::isUndoneAlone(const ChangeSet& set, std::string_view recordID) const {
    return holds(undoneRecords(set), recordID);
}

std::shared_ptr<const UndoStates> undoStates(const RecordList<ChangeSet>& history) {
    return history.attachment<UndoStates>(
        [](const RecordList<ChangeSet>& list) { return std::make_shared<UndoStates>(list); });
}

void markUndoStates(RecordList<ChangeSet>& history) {
    std::vector<std::pair<std::size_t, ChangeSet>> marked;
    {
        // `states` points into the history, so the changed copies wait in `marked` until it is
        // gone; replacing keeps the positions valid.
        const UndoStates states(history);
        for (std::size_t i = 0; i < history.size(); ++i) {
            const ChangeSet& set = history[i];
            const UndoStates::Read* known = states.read(set);
            if (!known) continue;
            const std::vector<std::string>& stored = set.undoneRecords ? *set.undoneRecords : noRecords();
            if (known->undoneBy == set.undoneBy && known->undoneRecords == stored) continue;
            ChangeSet changed = set;
            // Only a set going from standing to undone is marked; one that merely changes undoer
            // keeps its flag.
            if (known->undoneBy && !set.undoneBy) changed.reviewed = true;
            changed.undoneBy = known->undoneBy;
            // A set that had no record list gets none when there is nothing to store.
            if (set.undoneRecords || !known->undoneRecords.empty()) changed.undoneRecords = known->undoneRecords;
            marked.emplace_back(i, std::move(changed));
        }
    }
    for (auto& [at, set] : marked) history.replace(at, std::move(set));
}

} // namespace kelvo
