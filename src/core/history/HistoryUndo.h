#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/base/Uuid.h"
#include "core/history/HistoryError.h"
#include "core/history/RecordPlace.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

struct Workspace;
class UndoStates;

/// The undo tests of `undoProblem` over one state of the books, for a screen or tool that asks
/// about many sets: the index of the records by id and the set of reconciled lines are built
/// once, on first need, and serve every question, so listing all the sets of large books costs
/// one pass over each list touched, not one per set. Refers to `books`, which must outlive it
/// and stay unchanged while it is used.
class UndoChecks {
public:
    explicit UndoChecks(const Workspace& books);
    ~UndoChecks();
    UndoChecks(const UndoChecks&) = delete;
    UndoChecks& operator=(const UndoChecks&) = delete;

    /// `undoProblem(books, set)`.
    [[nodiscard]] std::optional<HistoryError> problem(const ChangeSet& set);
    /// Why `set` cannot be undone even by force: as `problem`, except that records changed
    /// since pass unless overwriting them would take back half of a later change
    /// (`splitsLater`); none when `undo` with force would go on.
    [[nodiscard]] std::optional<HistoryError> forcedProblem(const ChangeSet& set);
    /// `undoProblem(books, set, recordID)`.
    [[nodiscard]] std::optional<HistoryError> problem(const ChangeSet& set, std::string_view recordID);
    /// The undo state of each set of the books' history, read through the undos after it.
    [[nodiscard]] const UndoStates& states();

    /// The tests themselves; defined in the source file.
    class Tests;

private:
    std::unique_ptr<Tests> tests_;
};

/// Why the whole set `set` cannot be undone in `books`, or none when it can. In this order:
/// `alreadyUndone` (the set was undone); the reconciliation test and then, when the books are
/// closed, the closed-period test of each record not yet undone alone; `changedSince(n)` when
/// n of those records show another image than the set left. Never `unreadable` or `linked`.
/// Read-only; look-ups by id through an index, so large books cost one pass per list touched.
[[nodiscard]] std::optional<HistoryError> undoProblem(const Workspace& books, const ChangeSet& set);

/// Why the one record `recordID` of `set` cannot be undone alone, or none when it can. In this
/// order: `alreadyUndone` (the set, or that record, was undone); `unreadable` (the set is
/// itself an undo, whose records go back only together, or it holds no such record); `linked`;
/// the reconciliation test; the closed-period test; `changedSince(1)`. Read-only.
[[nodiscard]] std::optional<HistoryError> undoProblem(const Workspace& books, const ChangeSet& set,
                                                      std::string_view recordID);

/// The reconciliation test of one record: `reconciled` with the entry number when `change` is
/// of a journal entry whose lines are matched in a finished reconciliation and undoing it would
/// change, date differently or remove one of those lines; none otherwise.
[[nodiscard]] std::optional<HistoryError> reconciledProblem(const Workspace& books, const RecordChange& change);

/// Whether `change` and another record of `set` still live in it refer to each other (one's
/// image holds the other's id), like an invoice and the entry it posted. "settings" records
/// are never linked.
[[nodiscard]] bool isLinked(const RecordChange& change, const ChangeSet& set);

/// Undoes the whole set `setID` of the history: puts back the before images of its records
/// not yet undone alone (from its last record change to its first) and records that as a new
/// set by `author` at time `now` (seconds since 2001-01-01 UTC), summary action `undid` with
/// the undone set's description as target, reviewed, `undoes` naming the set. The undone set
/// gets `undoneBy` and is marked reviewed; undoing an undo (a redo) takes back the links the
/// undo left, and so on down the chain (`markUndoStates`): a change undone, redone and undone
/// again is undone again. A record the set removed goes back at its place in `places` (where
/// it stood before the set) when that lies inside its list, else at the end. Whether the set
/// and its records stand undone is read through the chains of undos (`UndoStates`). Returns
/// the new set.
///
/// Throws `HistoryError`: `unreadable` for an id not in the history or an image that no longer
/// reads; the problem of `undoProblem` (with `force`, `changedSince` is let through, nothing
/// else, unless a later change to those records also changed another that still shows it:
/// `splitsLater`, for the books would keep half of that change); `dependedOn`; `numberTaken` when an entry or document would come back under a number
/// another one took since (a redo after the next entry was numbered); `alreadyUndone` when
/// putting back changed nothing. On any error `books` is left
/// exactly as it was.
ChangeSet undo(Workspace& books, const Uuid& setID, const ChangeAuthor& author, bool force, double now,
               std::span<const RecordPlace> places = {});

/// Undoes the one record `recordID` of the set `setID`: puts its before image back and records
/// that as a new set (as `undo`), whose target is the record's label and whose `undoesRecord`
/// is `recordID`. The record joins the set's `undoneRecords`; when every record of the set is
/// then undone, the set gets `undoneBy` and is marked reviewed. A removed record goes back at
/// its place in `places`, as with `undo`. Returns the new set.
///
/// Throws `HistoryError`: `unreadable` for a set or record that is not there; the problem of
/// `undoProblem(books, set, recordID)` (no force); `dependedOn`; `numberTaken`, as with `undo`;
/// `alreadyUndone` when nothing changed. On any
/// error `books` is left exactly as it was.
ChangeSet undoRecord(Workspace& books, std::string_view recordID, const Uuid& setID, const ChangeAuthor& author,
                     double now, std::span<const RecordPlace> places = {});

/// The one-line description of a summary: the action's name, a space, then the target when the
/// count is 1, else the count and the collection ("changed 3 entries").
[[nodiscard]] std::string describe(const ChangeSummary& summary);

/// The display label of a changed record: its collection's label of the after image, else of
/// the before image. None for "settings" records, unknown collections and unreadable images.
[[nodiscard]] std::optional<std::string> recordLabel(const RecordChange& change);

} // namespace kelvo
