// The prompts that ask before a step: deleting a draft entry and undoing recorded changes.
// Each builder is pure apart from setting `confirmation`; the texts are made in the interface
// language when the prompt is built, and the actions hold the store weakly.

#include <QPointer>

#include "app/l10n/MomentText.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EntryHistory.h"
#include "app/views/kit/model/BidiText.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryError.h"
#include "core/history/HistoryUndo.h"
#include "core/history/RecordImage.h"
#include "core/history/UndoStates.h"
#include "core/ledger/JournalIndex.h"
#include "core/money/Format.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

void AppStore::confirmDeleteDraft(const Uuid& id, std::function<void()> then) {
    const JournalEntry* entry = JournalIndex::firstWithID(workspace_.entries, id);
    Confirmation prompt;
    prompt.title = kelvo::tr("Delete draft %@?", entry ? entry->number : std::string());
    prompt.message = kelvo::tr("You can undo this from Activity.");
    prompt.button = kelvo::tr("Delete");
    prompt.destructive = true;
    prompt.action = [self = QPointer<AppStore>(this), id, then = std::move(then)] {
        if (self) self->deleteDraft(id);
        if (then) then();
    };
    setConfirmation(std::move(prompt));
}

void AppStore::confirmUndo(const std::vector<ChangeSet>& sets) {
    if (sets.empty()) return;
    if (sets.size() == 1) {
        const ChangeSet& set = sets.front();
        // The user's own recording of one entry: the entry's removal prompt, which can offer
        // to void it instead, where its undo would go through.
        if (!UndoChecks(workspace_).problem(set) && set.author.kind != ChangeAuthor::Kind::agent &&
            set.summary.action == ChangeSummary::Action::posted &&
            set.changes.size() == 1 && set.summary.collection == "entries") {
            if (const std::optional<Uuid> id = Uuid::parse(set.changes.front().id)) {
                if (const JournalEntry* entry = JournalIndex::firstWithID(workspace_.entries, *id)) {
                    confirmRemoveRecording(*entry, set.id);
                    return;
                }
            }
        }
        confirmUndo(set.id, false);
        return;
    }
    long total = 0;
    std::vector<Uuid> waiting;
    const std::shared_ptr<const UndoStates> states = undoStates(workspace_.history);
    for (const ChangeSet& set : sets) {
        total += static_cast<long>(set.changes.size());
        // A set already undone when the prompt is built is left out.
        if (!states->isUndone(set)) waiting.push_back(set.id);
    }
    Confirmation prompt;
    prompt.title = kelvo::tr("Undo all %ld?", total);
    prompt.message =
        kelvo::tr("Every record these changes touched goes back the way it was, each as a change you can redo.");
    prompt.button = kelvo::tr("Undo all");
    prompt.destructive = true;
    prompt.action = [self = QPointer<AppStore>(this), waiting] {
        for (const Uuid& id : waiting) {
            if (!self) return;
            self->undoChange(id, false);
        }
    };
    setConfirmation(std::move(prompt));
}

void AppStore::confirmUndo(const Uuid& id, bool force) {
    const ChangeSet* found = nullptr;
    for (const ChangeSet& set : workspace_.history) {
        if (set.id == id) {
            found = &set;
            break;
        }
    }
    if (found == nullptr) return;
    // No question promises an undo the books refuse: the refusal is said at once, and a change
    // whose records changed since is asked about as the undo that overwrites them, as Activity
    // offers it, where that keeps each later change whole.
    {
        UndoChecks checks(workspace_);
        std::optional<HistoryError> problem = checks.problem(*found);
        if (problem && problem->errorCase() == HistoryError::Case::changedSince) {
            problem = checks.forcedProblem(*found);
            force = force || !problem;
        }
        if (problem) {
            setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t undo"), describe(*problem)});
            return;
        }
    }
    const QString who = authorName(found->author);
    QString message = kelvo::tr(
        "%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.",
        who, MomentText::dayAndTime(found->date, "yMMMd"));
    if (found->changes.size() >= 2) {
        message += QLatin1Char(' ') + kelvo::tr("Records it touches: %ld.", static_cast<long>(found->changes.size()));
    }
    if (force) message += QLatin1Char(' ') + kelvo::tr("Later changes to the same records are overwritten.");
    Confirmation prompt;
    // In its own isolate the quotation marks around a mixed title keep their places in Arabic.
    prompt.title = kelvo::tr("Undo “%@”?", BidiText::firstStrong(changeTitle(*found)));
    prompt.message = message;
    prompt.button = force ? kelvo::tr("Undo anyway") : kelvo::tr("Undo change");
    prompt.destructive = force;
    prompt.action = [self = QPointer<AppStore>(this), id, force] {
        if (self) self->undoChange(id, force);
    };
    setConfirmation(std::move(prompt));
}

void AppStore::confirmRemoveRecording(const JournalEntry& entry, const Uuid& change) {
    // The undo puts back the entry as the change found it: a change that posted a draft leaves
    // the draft, one that created the entry takes it out. The question says which.
    bool backToDraft = false;
    const std::string idText = entry.id.toString();
    for (const ChangeSet& set : workspace_.history) {
        if (set.id != change) continue;
        for (const RecordChange& record : set.changes)
            if (record.collection == "entries" && record.id == idText) {
                const std::optional<JournalEntry> before = readRecordSide<JournalEntry>(record.before);
                backToDraft = before && before->status == EntryStatus::draft;
                break;
            }
        break;
    }
    const std::string name = entry.number + " · " + entry.memo;
    Confirmation prompt;
    if (backToDraft) {
        prompt.title = kelvo::tr("Return %@ to draft?", name);
        prompt.message = kelvo::tr(
            "Undoing makes it a draft again, so it no longer counts in the books. To keep a trace, void it instead.");
        prompt.button = kelvo::tr("Return to draft");
    } else {
        prompt.title = kelvo::tr("Remove %@?", name);
        prompt.message = kelvo::tr("Undoing takes it out of the books completely. To keep a trace, void it instead.");
        prompt.button = kelvo::tr("Remove");
    }
    prompt.destructive = true;
    prompt.action = [self = QPointer<AppStore>(this), change] {
        if (self) self->undoChange(change, false);
    };
    if (entry.status == EntryStatus::posted && !entryLock(workspace_, entry)) {
        prompt.secondary =
            Confirmation::Secondary{kelvo::tr("Void instead"), [self = QPointer<AppStore>(this), id = entry.id] {
                                        if (self) self->setSheet(EditorSheet{sheets::VoidEntry{id}});
                                    }};
    }
    setConfirmation(std::move(prompt));
}

} // namespace kelvo
