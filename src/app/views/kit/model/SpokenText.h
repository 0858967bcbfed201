#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/// What a screen reader says for a row, a card or a figure that paints its words itself: the
/// words it shows, each part that shows something, in the order the eye meets them, as plain
/// text.
namespace kelvo::SpokenText {

/// `parts` that say something, joined by ", " (a screen reader pauses there): an empty part and
/// one of no letter or digit (the dash that stands for none) are left out.
[[nodiscard]] QString joined(const QStringList& parts);

/// `label` and `value` as one part, as a column's heading and its cell or a figure's label and
/// figure are read ("Balance $81,474.27"); `value` alone without a label, nothing for a value
/// that says nothing (empty, or the dash of none).
[[nodiscard]] QString labelled(const QString& label, const QString& value);

/// `title` before what is said under it, as the interface language writes a label before its
/// value: "Cash: $1,200", "Trésorerie : …", "现金：…"; the title alone when nothing is said.
[[nodiscard]] QString titled(const QString& title, const QString& said);

/// `text` as the accessibility tree gives it: without the marks that only steer the direction
/// of drawn text (the isolates around a name or a figure, the direction marks), which a screen
/// reader does not say and a braille display would show, and with the spaces that only set how
/// wide a gap is drawn (an en space, a thin space) as plain spaces, none left at either end, and
/// the narrow no-break space (a number's groups, before a time's "PM") as the no-break space.
[[nodiscard]] QString plain(const QString& text);

/// `plain` of a text, with where each of its characters stands in the text: for an element whose
/// text a screen reader walks by offsets (a field's, a label's), which mean the same places in
/// the words told and in the text drawn.
struct Plain {
    QString text;
    /// The offset in the drawn text of each character of `text`, then the end of the last.
    std::vector<qsizetype> places;
    /// The offset in the drawn text of offset `offset` of `text` (its end past the last).
    [[nodiscard]] qsizetype inText(qsizetype offset) const;
    /// The offset in `text` of offset `offset` of the drawn text: of the first character told at
    /// or after it.
    [[nodiscard]] qsizetype inPlain(qsizetype offset) const;
};
[[nodiscard]] Plain plainWithPlaces(const QString& text);

/// `items` read one after another (a chart's columns, its notes), parted as the interface
/// language parts a list of sentences: "Jan: $1; Feb: $2", in Chinese with "；", in French
/// with " ; ".
[[nodiscard]] QString listed(const QStringList& items);

} // namespace kelvo::SpokenText
