#pragma once

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "core/records/Journal.h"

namespace kelvo {

struct Workspace;

/// The one-line restatement of an entry at the top of the void sheet. Pure.
namespace VoidSummary {

struct Line {
    QString symbol;
    /// The date ("Dec 18, 2026") and the number, joined by " · ".
    QString heading;
    /// Where the money went, as the card lays it out: the account at the leading end, the arrow
    /// between the two (pointing the way the money went on screen, also right to left) and the
    /// account at the trailing end, each a column of its own so a long name wraps in its place.
    QString from;
    QString arrow;
    QString to;
    QString amount;
    /// The amount's colour; the symbol's too, except that the primary text colour is drawn
    /// tertiary for the symbol.
    ColorRole color = ColorRole::textPrimary;
    friend bool operator==(const Line&, const Line&) = default;
    /// The accounts and the arrow on one line: "1010 · Checking  →  6100 · Software".
    [[nodiscard]] QString flow() const { return from + QStringLiteral("  ") + arrow + QStringLiteral("  ") + to; }
};

/// The summary of `entry` in `books`.
[[nodiscard]] Line line(const JournalEntry& entry, const Workspace& books);
/// The void sheet's title: "Void %@ · %@?" with the number and the memo.
[[nodiscard]] QString title(const JournalEntry& entry);

} // namespace VoidSummary

} // namespace kelvo
