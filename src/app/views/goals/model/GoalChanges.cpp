#include "app/views/goals/model/GoalChanges.h"

namespace kelvo::GoalChanges {

void put(Workspace& books, const Goal& goal) {
    for (std::size_t i = 0; i < books.goals.size(); ++i) {
        if (books.goals[i].id != goal.id) continue;
        books.goals.replace(i, goal);
        return;
    }
    books.goals.append(goal);
}

void setArchived(Workspace& books, const Uuid& id, bool archived) {
    for (std::size_t i = 0; i < books.goals.size(); ++i) {
        if (books.goals[i].id != id) continue;
        Goal changed = books.goals[i];
        changed.isArchived = archived;
        books.goals.replace(i, std::move(changed));
        return;
    }
}

void remove(Workspace& books, const Uuid& id) {
    books.goals.eraseIf([&id](const Goal& goal) { return goal.id == id; });
}

} // namespace kelvo::GoalChanges
