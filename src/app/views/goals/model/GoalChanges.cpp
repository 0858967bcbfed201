#include "app/views/goals/model/GoalChanges.h"

#include "app/views/kit/model/RecordGone.h"

namespace kelvo::GoalChanges {

void add(Workspace& books, const Goal& goal) { books.goals.append(goal); }

void save(Workspace& books, const Goal& draft) {
    for (std::size_t i = 0; i < books.goals.size(); ++i) {
        if (books.goals[i].id != draft.id) continue;
        Goal changed = books.goals[i];
        changed.name = draft.name;
        changed.kind = draft.kind;
        changed.metric = draft.metric;
        changed.direction = draft.direction;
        changed.target = draft.target;
        changed.deadline = draft.deadline;
        changed.countFromStart = draft.countFromStart;
        books.goals.replace(i, std::move(changed));
        return;
    }
    throw RecordGone();
}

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
    books.goals.eraseIf([&id](const Goal& goal) { return goal.id == id; });
}

} // namespace kelvo::GoalChanges
