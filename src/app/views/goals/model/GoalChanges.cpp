/*
 * Edits goals in the books by id: a changed copy replaces the stored goal at its own index, so the
 * list keeps its order.
 */
#include "app/views/goals/model/GoalChanges.h"

#include "app/views/kit/model/RecordGone.h"

namespace kelvo::GoalChanges {

namespace {

// `stored` with the fields the editor edits taken from `draft`.
Goal edited(Goal stored, const Goal& draft) {
    // The stored goal comes in by value, so the caller's one is untouched: save writes the result
    // back, while changes only compares it.
    stored.name = draft.name;
    stored.kind = draft.kind;
    stored.metric = draft.metric;
    stored.direction = draft.direction;
    stored.target = draft.target;
    stored.deadline = draft.deadline;
    stored.countFromStart = draft.countFromStart;
    return stored;
}

} // namespace

void add(Workspace& books, const Goal& goal) { books.goals.append(goal); }

void save(Workspace& books, const Goal& draft) {
    for (std::size_t i = 0; i < books.goals.size(); ++i) {
        if (books.goals[i].id != draft.id) continue;
        books.goals.replace(i, edited(books.goals[i], draft));
        return;
    }
    throw RecordGone();
}

bool changes(const Goal& stored, const Goal& draft) { return edited(stored, draft) != stored; }

void setArchived(Workspace& books, const Uuid& id, bool archived) {
    for (std::size_t i = 0; i < books.goals.size(); ++i) {
        if (books.goals[i].id != id) continue;
        Goal changed = books.goals[i];
        changed.isArchived = archived;
        books.goals.replace(i, std::move(changed));
        return;
    }
    throw RecordGone();
}

void remove(Workspace& books, const Uuid& id) {
    // An id that no goal has leaves the list as it is, where save and setArchived throw.
    books.goals.eraseIf([&id](const Goal& goal) { return goal.id == id; });
}

} // namespace kelvo::GoalChanges
