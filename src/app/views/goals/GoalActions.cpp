#include "app/views/goals/GoalActions.h"

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/goals/model/GoalChanges.h"
#include "app/views/kit/model/GoalTexts.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

GoalActions::GoalActions(AppStore& store, std::function<void(const Uuid&)> open,
                         std::function<void(const Uuid&)> closeIf)
    : store_(&store), open_(std::move(open)), closeIf_(std::move(closeIf)) {}

void GoalActions::open(const Uuid& id) const {
    if (open_) open_(id);
}

void GoalActions::edit(const Goal& goal) const { store_->setSheet(EditorSheet{sheets::EditGoal{goal}}); }

void GoalActions::archive(const Goal& goal, bool archive) const {
    const QString name = goalDisplayName(goal, store_->workspace().reporting);
    const Uuid id = goal.id;
    const QString title = QString::fromUtf8(archive ? textKey("Couldn’t archive") : textKey("Couldn’t restore"));
    const auto lastChange = [this]() -> std::optional<Uuid> {
        const RecordList<ChangeSet>& history = store_->workspace().history;
        return history.empty() ? std::nullopt : std::optional<Uuid>(history.back().id);
    };
    const std::optional<Uuid> before = lastChange();
    if (!store_->perform(title, [&](Workspace& books) { GoalChanges::setArchived(books, id, archive); })) return;
    // The change set of its own the archive made; none when it folded into an edit of the goal
    // made a moment before, which an undo of that set would take back too.
    const std::optional<Uuid> made = lastChange() != before ? lastChange() : std::nullopt;
    if (archive && closeIf_) closeIf_(id);
    Toast toast;
    toast.symbol = archive ? QStringLiteral("archivebox") : QStringLiteral("arrow.uturn.backward");
    toast.text = archive ? kelvo::tr("Archived “%@”", name) : kelvo::tr("Restored “%@”", name);
    toast.actionTitle = kelvo::tr("Undo");
    // The toast can outlive the page; it reaches the store, which lives for the program. The
    // undo is a change of its own in the history, as every undo is: a plain edit back would
    // fold into the archive's set and leave no trace of either.
    AppStore* store = store_;
    toast.action = [store, id, archive, made] {
        if (made) {
            (void)store->undoChange(*made, false);
            return;
        }
        store->perform(QString::fromUtf8(textKey("Couldn’t undo")),
                       [&](Workspace& books) { GoalChanges::setArchived(books, id, !archive); });
    };
    store_->setToast(std::move(toast));
}

Confirmation GoalActions::deleteQuestion(const Goal& goal, const CurrencyCode& currency) {
    Confirmation confirmation;
    confirmation.title = kelvo::tr("Delete “%@”?", goalDisplayName(goal, currency));
    confirmation.message = kelvo::tr(
        "It leaves Goals and Overview. You can undo this from Activity, or archive it instead to keep it out of the way.");
    confirmation.button = kelvo::tr("Delete");
    confirmation.destructive = true;
    return confirmation;
}

void GoalActions::remove(const Goal& goal) const {
    Confirmation confirmation = deleteQuestion(goal, store_->workspace().reporting);
    AppStore* store = store_;
    const Uuid id = goal.id;
    // Copies: the confirmation runs after the page may have been rebuilt.
    const GoalActions self = *this;
    confirmation.action = [store, id, self] {
        store->perform(QString::fromUtf8(textKey("Couldn’t delete")),
                       [&](Workspace& books) { GoalChanges::remove(books, id); });
        if (self.closeIf_) self.closeIf_(id);
    };
    if (!goal.isArchived)
        confirmation.secondary = Confirmation::Secondary{kelvo::tr("Archive instead"), [self, goal] { self.archive(goal, true); }};
    store_->setConfirmation(std::move(confirmation));
}

} // namespace kelvo
