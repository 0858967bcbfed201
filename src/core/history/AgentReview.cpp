#include "core/history/AgentReview.h"

#include <unordered_set>

#include "core/books/WorkspaceCore.h"
#include "core/history/UndoStates.h"

namespace kelvo {

namespace {

/// A set that still stands for what its records are now: not undone (read through every undo and
/// redo after it, whatever links older books left on it), and not itself an undo (an undo only
/// takes an earlier change back, so the mark belongs to what came before).
bool isInForce(const UndoStates& states, const ChangeSet& set) { return !set.undoes && !states.isUndone(set); }

} // namespace

RecordList<ChangeSet> awaitingReview(const Workspace& books) {
    std::vector<RecordList<ChangeSet>::Element> waiting;
    const std::shared_ptr<const UndoStates> states = undoStates(books.history);
    for (const auto& element : books.history.elements()) {
        if (element->author.isAgent() && !element->reviewed && !states->isUndone(*element)) waiting.push_back(element);
    }
    return RecordList<ChangeSet>::fromElements(std::move(waiting));
}

void markReviewed(Workspace& books, const std::vector<Uuid>& ids) {
    if (ids.empty()) return;
    const std::unordered_set<Uuid> wanted(ids.begin(), ids.end());
    for (std::size_t i = 0; i < books.history.size(); ++i) {
        const ChangeSet& set = books.history[i];
        if (set.reviewed || !wanted.contains(set.id)) continue;
        ChangeSet seen = set;
        seen.reviewed = true;
        books.history.replace(i, std::move(seen));
    }
}

std::optional<ChangeSet> lastChange(const Workspace& books, const Uuid& recordID) {
    const std::shared_ptr<const UndoStates> states = undoStates(books.history);
    const auto& sets = books.history.elements();
    for (auto it = sets.rbegin(); it != sets.rend(); ++it) {
        const ChangeSet& set = **it;
        if (isInForce(*states, set) && set.touches(recordID)) return set;
    }
    return std::nullopt;
}

std::optional<ChangeSet> agentMark(const Workspace& books, const Uuid& recordID) {
    auto set = lastChange(books, recordID);
    if (set && set->author.isAgent()) return set;
    return std::nullopt;
}

LastChangeIndex::LastChangeIndex(const Workspace& books) {
    const std::shared_ptr<const UndoStates> states = undoStates(books.history);
    const auto& sets = books.history.elements();
    for (auto it = sets.rbegin(); it != sets.rend(); ++it) {
        if (!isInForce(*states, **it)) continue;
        for (const RecordChange& change : (*it)->changes) {
            // Record ids are matched as exact upper-case texts; anything else names no record.
            const auto id = Uuid::parse(change.id);
            if (!id || id->toString() != change.id) continue;
            byRecord_.try_emplace(*id, *it); // the newest set wins: it was seen first
        }
    }
}

const ChangeSet* LastChangeIndex::lastChange(const Uuid& recordID) const {
    const auto found = byRecord_.find(recordID);
    return found == byRecord_.end() ? nullptr : found->second.get();
}

const ChangeSet* LastChangeIndex::agentMark(const Uuid& recordID) const {
    const ChangeSet* set = lastChange(recordID);
    return set && set->author.isAgent() ? set : nullptr;
}

} // namespace kelvo
