#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/store/EntryHistory.h"
#include "app/views/kit/model/Colors.h"
#include "core/records/Journal.h"

namespace kelvo {

struct Workspace;

/// The sentence that states an entry's condition in its detail pane, and the short time stamps
/// of its history. Pure functions of the entry, the books and the clock.
namespace EntryNotes {

/// The note card: a symbol, a sentence and the symbol's colour.
struct Note {
    QString symbol;
    QString text;
    ColorRole color = ColorRole::textSecondary;
    friend bool operator==(const Note&, const Note&) = default;
};

/// The moment of the entry's latest voiding in `history` (newest first), none when the history
/// no longer holds one.
[[nodiscard]] std::optional<double> voidedOn(const std::vector<EntryEvent>& history);
/// The note of `entry`: a draft and who drafted it, a lock and its owner, a reconciliation
/// match, or a voiding with its day and reason; none for a posted entry that can change freely.
/// `history` is the entry's history, newest first.
[[nodiscard]] std::optional<Note> stateNote(const JournalEntry& entry, const Workspace& books,
                                            const std::vector<EntryEvent>& history);
/// A change's short time stamp: "today 9:41 AM" for a moment of today, else day and month, in
/// the interface language; the time is the one time-of-day text of every list and panel. Both
/// moments are seconds since 2001-01-01 00:00 UTC, taken in this computer's time zone.
[[nodiscard]] QString when(double date, double now);

} // namespace EntryNotes

} // namespace kelvo
