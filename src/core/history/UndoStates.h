#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

/// The undo state of every change set of one history, read through all the undos and redos
/// that followed it, however many: a set stands undone when an undo of it is itself still in
/// effect (not undone in turn), or when each of its records stands undone alone. So a change
/// undone, redone and undone again reads undone, whatever links the sets carry. A set that no
/// later set of the history undoes reads as its own links say.
///
/// Worked out in one pass over the history, newest first (an undo always comes after the set
/// it undid). Points into the history it was made from: valid while that state of the list is
/// held (`undoStates` keeps it with that state).
class UndoStates {
public:
    explicit UndoStates(const RecordList<ChangeSet>& history);

    /// Whether `set`, a set of the history, stands undone as a whole.
    [[nodiscard]] bool isUndone(const ChangeSet& set) const;
    /// The set whose undo leaves `set` undone; none while `set` is in effect.
    [[nodiscard]] std::optional<Uuid> undoneBy(const ChangeSet& set) const;
    /// That set, when the history holds it; null otherwise.
    [[nodiscard]] const ChangeSet* undoing(const ChangeSet& set) const;
    /// The newest set of the undos over `set` while it stands undone: the undo itself, or a later
    /// undo of the undos after it (Ctrl+Z of a redo), the last step that left it undone, whose
    /// author and time are those of its undoing as it stands. Null while `set` is in effect; the
    /// set `undoing` names when no later set of the history undoes it.
    [[nodiscard]] const ChangeSet* lastUndoing(const ChangeSet& set) const;
    /// The record ids of `set` that stand undone one at a time, in the order they were undone.
    [[nodiscard]] const std::vector<std::string>& undoneRecords(const ChangeSet& set) const;
    /// Whether the record `recordID` of `set` stands undone alone.
    [[nodiscard]] bool isUndoneAlone(const ChangeSet& set, std::string_view recordID) const;

private:
    /// The state of a set some later set undoes.
    struct Read {
        std::optional<Uuid> undoneBy;
        std::vector<std::string> undoneRecords;
        /// The newest set of the undos over the set, and of the undos over those.
        const ChangeSet* newest = nullptr;
    };
    friend void markUndoStates(RecordList<ChangeSet>& history);

    [[nodiscard]] const Read* read(const ChangeSet& set) const;

    std::unordered_map<Uuid, const ChangeSet*> sets_;
    std::unordered_map<Uuid, Read> read_;
};

/// The states of this state of the history: made on first need and kept with it.
[[nodiscard]] std::shared_ptr<const UndoStates> undoStates(const RecordList<ChangeSet>& history);

/// Writes each set's state into its own undo links (`undoneBy`, `undoneRecords`) where they
/// differ, and marks reviewed each set that thereby becomes undone: after an undo, every set of
/// the chain it ends carries the state the books are in. Touches only the sets that differ.
void markUndoStates(RecordList<ChangeSet>& history);

} // namespace kelvo
