/*
 * Turns an entry's event list, newest first, into the texts and flags of its history block. build
 * drives the rest: for each shown event it asks symbolOf, title and note for the wording, then
 * asks undo about the first one alone. Whether a step counts as undone comes from the undo states
 * of books.history, not from the entry. The clock is passed in as now, so the same arguments give
 * the same section.
 */
#include "app/views/entry/model/HistorySection.h"

#include "app/l10n/MomentText.h"
#include "app/l10n/Tr.h"
#include "app/store/ChangeTexts.h"
#include "app/views/entry/model/EntryNotes.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/HistoryUndo.h"
#include "core/history/UndoStates.h"

namespace kelvo::HistorySection {

namespace {

using Kind = EntryEvent::Kind;

QString symbolOf(Kind kind) {
    switch (kind) {
    case Kind::recorded: return QStringLiteral("plus");
    case Kind::changed: return QStringLiteral("pencil");
    case Kind::voided: return QStringLiteral("nosign");
    case Kind::restored: return QStringLiteral("arrow.uturn.backward");
    case Kind::removed: return QStringLiteral("trash");
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new kind lacks a symbol.
    return QStringLiteral("pencil");
}

} // namespace

QString title(const EntryEvent& event) {
    const bool agent = event.change->author.isAgent();
    const QString name = authorName(event.change->author);
    switch (event.kind()) {
    case Kind::recorded: return agent ? kelvo::tr("Recorded by %@", name) : kelvo::tr("Recorded by you");
    case Kind::changed: return agent ? kelvo::tr("Changed by %@", name) : kelvo::tr("Changed by you");
    case Kind::voided: return agent ? kelvo::tr("Voided by %@", name) : kelvo::tr("Voided by you");
    case Kind::restored: return agent ? kelvo::tr("Restored by %@", name) : kelvo::tr("Restored by you");
    case Kind::removed: return agent ? kelvo::tr("Removed by %@", name) : kelvo::tr("Removed by you");
    }
    return {};
}

std::optional<QString> note(const EntryEvent& event, const Workspace& books) {
    switch (event.kind()) {
    case Kind::voided:
        // A missing reason and an empty one both give no note, so a step never shows a pair of
        // empty quotes.
        if (event.after && event.after->voidNote && !event.after->voidNote->empty())
            return ChangeTexts::quoted(QString::fromStdString(*event.after->voidNote));
        return std::nullopt;
    case Kind::recorded:
        if (event.after) return recordedSummary(books, *event.after);
        return std::nullopt;
    default: return std::nullopt;
    }
}

Undo undo(const EntryEvent& event, const JournalEntry& entry, const Workspace& books, double now) {
    const ChangeSet& set = *event.change;
    // The two refusals come first and apply to every kind: a set already undone, or one that
    // undoProblem objects to, gets no button whoever made it.
    if (undoStates(books.history)->isUndone(set)) return Undo::none;
    if (undoProblem(books, set)) return Undo::none;
    // Past this line only the user's own recordings remain. An agent's recording takes the same
    // confirmed undo as a change, voiding, restoring or removal.
    if (event.kind() != Kind::recorded || set.author.isAgent()) return Undo::confirmUndo;
    // Compares local calendar days, not elapsed hours: a recording made at 23:50 no longer counts
    // as today at 00:10.
    const bool today = MomentText::local(set.date).date() == MomentText::local(now).date();
    // Removal needs a set with exactly one change, so nothing else recorded in the same step is
    // touched, and an entry without a lock. A recording that misses any of the three conditions
    // gets no button at all.
    if (today && set.changes.size() == 1 && !entryLock(books, entry)) return Undo::removeRecording;
    return Undo::none;
}

std::optional<Model> build(const JournalEntry& entry, const std::vector<EntryEvent>& history, const Workspace& books,
                           double now) {
    if (history.empty()) return std::nullopt;
    Model model;
    model.count = kelvo::trn("%ld changes", "1 change", static_cast<long>(history.size()));
    // Undone as the activity log reads it, through the undos and redos after each step.
    const std::shared_ptr<const UndoStates> states = undoStates(books.history);
    // With 7 events the loop shows 5 and earlier below reports 2; with 3 it shows 3 and earlier
    // stays empty.
    const std::size_t shown = std::min(history.size(), shownSteps);
    for (std::size_t i = 0; i < shown; ++i) {
        const EntryEvent& event = history[i];
        Step step;
        step.changeID = event.id();
        step.kind = event.kind();
        step.symbol = symbolOf(step.kind);
        step.title = title(event);
        if (event.change->author.isAgent()) step.agent = QString::fromStdString(event.change->author.name);
        step.when = EntryNotes::when(event.change->date, now);
        // Differences need both versions of the entry. For the other kinds diffs stays empty.
        if (step.kind == Kind::changed && event.before && event.after)
            step.diffs = editDiffs(books, *event.before, *event.after);
        step.note = note(event, books);
        step.undone = states->isUndone(*event.change);
        // Only the newest step offers its undo.
        if (i == 0) step.undo = undo(event, entry, books, now);
        model.steps.push_back(std::move(step));
    }
    // The sizes are unsigned, so the subtraction is valid only behind this check: 3 - 5 would wrap
    // to a huge count.
    if (history.size() > shownSteps)
        model.earlier = kelvo::trn("%ld earlier changes in Activity", "1 earlier change in Activity",
                                   static_cast<long>(history.size() - shownSteps));
    return model;
}

} // namespace kelvo::HistorySection
