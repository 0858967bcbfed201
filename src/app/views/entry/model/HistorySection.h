#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/store/EntryHistory.h"
#include "core/records/Journal.h"

namespace kelvo {

struct Workspace;

/// The "History" block of an entry's detail pane: the newest five steps with their titles,
/// differences and notes, the count of all steps, the link to the rest and whether the newest
/// step may be undone. Pure functions of the entry's history, the books and the clock.
namespace HistorySection {

/// How many steps are shown.
inline constexpr std::size_t shownSteps = 5;

/// What the undo button of the newest step does.
enum class Undo {
    none,            ///< no button
    confirmUndo,     ///< asks before undoing the whole change set
    removeRecording, ///< asks before taking the user's recording out of the books
};

/// One shown step.
struct Step {
    Uuid changeID;
    EntryEvent::Kind kind = EntryEvent::Kind::changed;
    QString symbol;
    QString title;
    /// The agent's name for an agent's step (its badge).
    std::optional<QString> agent;
    QString when;
    std::vector<EditDiff> diffs;
    std::optional<QString> note;
    bool undone = false;
    Undo undo = Undo::none;
};

/// The section; none for an entry without history (it then takes no room).
struct Model {
    QString count; ///< "1 change" or "%ld changes", of all steps
    std::vector<Step> steps;
    /// "%ld earlier changes in Activity" when there are more than five steps.
    std::optional<QString> earlier;
};

/// The title of a step: "Recorded by you", "Changed by %@", ...
[[nodiscard]] QString title(const EntryEvent& event);
/// The note of a step: the quoted reason of a voiding, the summary of a recording.
[[nodiscard]] std::optional<QString> note(const EntryEvent& event, const Workspace& books);
/// Whether the step may be undone now, and how: `now` is the clock, `entry` the entry's
/// current version.
[[nodiscard]] Undo undo(const EntryEvent& event, const JournalEntry& entry, const Workspace& books, double now);
/// The section of `entry` over its `history` (newest first).
[[nodiscard]] std::optional<Model> build(const JournalEntry& entry, const std::vector<EntryEvent>& history,
                                         const Workspace& books, double now);

} // namespace HistorySection

} // namespace kelvo
