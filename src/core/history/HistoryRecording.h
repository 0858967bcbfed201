#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/base/Uuid.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

struct Workspace;

/// Edits of the same records by the same author less than this many seconds after the last
/// set's date fold into that set.
inline constexpr double historyFoldWindow = 5;
/// A new set removes every set dated more than this many seconds (90 days) before it.
inline constexpr double historyRetention = 90.0 * 86400.0;
/// A new set leaves at most this many sets, removing the earliest appended.
inline constexpr std::size_t historyCap = 3000;

/// The optional parts of a recording.
struct ChangeRecording {
    /// The instruction an agent was given; stored in a new set, ignored by a fold.
    std::optional<std::string> prompt;
    /// The summary's action of a new set (undo passes `undid`); ignored by a fold.
    std::optional<ChangeSummary::Action> action;
    /// The set this edit undoes: such an edit is never folded, and the new set keeps the link.
    /// Nothing is marked on the undone set; that is the undo's work.
    std::optional<Uuid> undoes;
    /// The summary's target and collection of a new set in place of those its changes give (a
    /// restore names its backup); such an edit is never folded.
    std::optional<std::string> target;
    std::optional<std::string> collection;
    /// A step the user asked for on its own, after a question (a removal, a void): never folded
    /// into the last set, so the set it makes is there to undo, as the question said.
    bool alone = false;
};

/// Records the edit that turned `before` into `books` in `books.history`, and returns the set
/// that holds it: a new set appended at the end; or the last set, with its id unchanged, when
/// the edit folds into it; or none when the edit changed nothing tracked (history untouched)
/// or a fold cancelled the last set out (that set is removed).
///
/// An edit folds into the last set when it is no undo, the last set has the same author (kind,
/// name and channel), is neither undone nor an undo itself, is dated less than
/// `historyFoldWindow` seconds before `now` (or after it), and holds exactly the same record
/// ids. A fold keeps each record's first before image and takes the new after image, drops
/// records back where they started, and moves the set's date to `now`; its summary stays that
/// of the first edit. When an agent's edit folds into a set, the set becomes unreviewed again,
/// so no agent change slips past a review the user already made.
///
/// A new set is reviewed unless its author is an agent. Appending it removes every set dated
/// before `now - historyRetention` and then the earliest sets beyond `historyCap`; the new set
/// itself always stays. While a `TodayPin` holds today on the day books pin (the sample's), the
/// retention counts back from the end of that day when it comes before `now`, so those books keep
/// the history they come with on any day. Folds prune nothing. `now` is seconds since 2001-01-01
/// 00:00 UTC; the clock is never read here. Never throws for anything the books hold.
std::optional<ChangeSet> recordChange(Workspace& books, const Workspace& before, const ChangeAuthor& author, double now,
                                      ChangeRecording recording = {});

} // namespace kelvo
