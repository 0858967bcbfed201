#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

#include "core/base/BidiText.h"

/// Isolates for interface texts: a name, a code or a figure placed inside a sentence or a line
/// of parts keeps its own order, and cannot pull the words around it out of theirs. The
/// interface's direction is the formatting language's (`Format::state()`), so these read the
/// same in a model without widgets as on screen.
namespace kelvo::BidiText {

/// Which isolate a text goes into.
enum class Isolate {
    firstStrong, ///< its own direction, by its first letter (a name from the books)
    leftToRight, ///< left to right whatever it holds (a figure, a code, a path)
};

/// True while the interface reads right to left.
[[nodiscard]] bool interfaceIsRightToLeft();

/// `text` inside `kind`'s isolate and its end, whatever the interface; empty stays empty.
[[nodiscard]] QString isolated(const QString& text, Isolate kind = Isolate::firstStrong);
[[nodiscard]] std::string isolated(std::string_view text, Isolate kind = Isolate::firstStrong);

/// In a right-to-left interface, `text` in a first-strong isolate; unchanged otherwise.
[[nodiscard]] QString firstStrong(const QString& text);
/// In a right-to-left interface, `text` in a left-to-right isolate; unchanged otherwise.
[[nodiscard]] QString leftToRight(const QString& text);

/// `text` without the isolate (and its end) that wraps it whole, outer ones first; a text not
/// wrapped whole ("⁨a⁩ · ⁨b⁩") is given back as it is.
[[nodiscard]] QString unwrapped(const QString& text);

/// The separator between the parts of a line ("A · B"). In a right-to-left interface its
/// spaces are wider, so the dot does not read as an Arabic-Indic zero beside a digit.
[[nodiscard]] QString separator();

/// The separator to set between `before` and `after`: `separator()`, but in a right-to-left
/// interface where it stands between two numbers in Arabic-Indic digits (`before` ends in one,
/// `after` starts with one, isolate marks aside) an Arabic comma ("٣، ١٢"): the zero of those
/// digits is a dot, so a dot between them ("٣ · ١٢") reads as one more digit however it is
/// spaced. Beside words the wide dot stays; English and the other languages keep theirs.
[[nodiscard]] QString separatorBetween(const QString& before, const QString& after);

/// The steps of a path ("Settings › Fiscal year & closing", "1010 · Assets › Cash and bank")
/// joined by a mark that points along the reading direction. In a right-to-left interface each
/// step goes into a first-strong isolate, so the steps run from the right, and the mark is a
/// leftwards arrow: whether a chevron ("›", a mirrored character) turns there depends on the
/// font that draws it, and the Arabic face has no chevron of its own, so the same text would
/// point one way in a label and the other in a painted row. A step already wrapped whole in an
/// isolate is not wrapped again.
[[nodiscard]] QString path(const QStringList& steps);

/// A folder's or a file's path shown inside a sentence: in a right-to-left interface in `kind`'s
/// isolate (left to right, as a path reads; a file name alone may take its first letter's), and
/// held together so a wrapping label breaks it only after one of its slashes, never inside a name
/// ("Dental Care", "kelvo-2026"): a name broken there would set its two pieces at the far ends of
/// two lines. Unchanged in a left-to-right interface. For the screen only: the marks it adds name
/// no file, so a path handed to a program or the clipboard is the plain one.
[[nodiscard]] QString filePath(const QString& path, Isolate kind = Isolate::leftToRight);

/// The arrow from one value to the one after it (" → "), spaced; leftwards (" ← ") in a
/// right-to-left interface, so it points along the reading direction. Arrows are not mirrored
/// characters: the one chosen is the one drawn, in any font and any run.
[[nodiscard]] QString arrow();

/// `from`, `arrow()` and `to` ("Feb 2027 → Mar 2027"); in a right-to-left interface each end in
/// a first-strong isolate, so the ends run from the right as the steps of `path` do. An empty end
/// leaves the arrow out; an end already wrapped whole in an isolate is not wrapped again.
[[nodiscard]] QString span(const QString& from, const QString& to);

/// The non-empty `parts` joined by `separatorBetween` each two; in a right-to-left interface each
/// part in a first-strong isolate, so a Latin part keeps its order and the parts their places. A
/// part already wrapped whole in an isolate is not wrapped again.
[[nodiscard]] QString joined(const QStringList& parts);

/// A stored line of parts set apart by " · " (an entry's memo, the program's "Sold 40 shares ·
/// Toyota" or the user's own) as `joined` shows its parts: in a right-to-left interface each part
/// in its isolate, so an English part and an Arabic name keep their reading order ("Sold 40 سهم ·
/// أرامكو السعودية" does not read "40 السعودية"). Unchanged in a left-to-right interface, and
/// where the line holds no right-to-left letter: "Payroll · Nov 2026" reads as the English it is.
[[nodiscard]] QString lineOfParts(const QString& line);

} // namespace kelvo::BidiText
