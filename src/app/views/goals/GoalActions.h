#pragma once

#include <functional>

#include "app/store/Confirmation.h"
#include "core/base/Uuid.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Goal.h"

namespace kelvo {

class AppStore;

/// The goal operations the page offers on its rows and panel: open, edit, archive or restore,
/// delete. Every change of the books goes through the store's edit path, one undoable step
/// each. Holds the store by reference: it must not outlive it.
class GoalActions {
public:
    GoalActions(AppStore& store, std::function<void(const Uuid&)> open, std::function<void(const Uuid&)> closeIf);

    /// Selects the goal on the page.
    void open(const Uuid& id) const;
    /// Opens the goal editor on `goal`.
    void edit(const Goal& goal) const;
    /// Archives (`archive` true) or restores the goal, then offers to undo it in a toast.
    void archive(const Goal& goal, bool archive) const;
    /// Asks before deleting; offers "Archive instead" for a goal not archived.
    void remove(const Goal& goal) const;

    /// The question asked before `goal` is deleted, named as in `currency`: its title, message
    /// and destructive button. The asker sets what Delete and "Archive instead" then do.
    [[nodiscard]] static Confirmation deleteQuestion(const Goal& goal, const CurrencyCode& currency);

private:
    AppStore* store_;
    std::function<void(const Uuid&)> open_;
    std::function<void(const Uuid&)> closeIf_;
};

} // namespace kelvo
