#pragma once

#include <QString>
#include <QStringView>

#include <string>

/// The mark that parts two pieces of a right-to-left line ("A · B") where a piece beside it is
/// a number in Arabic-Indic digits. The zero of those digits is a dot: a middle dot one space
/// from such a digit reads as its zero ("٣ · ٤" as "٣٠٤"), and between two such numbers it
/// reads as one more digit however it is spaced. The view kit's joined lines and the filled
/// interface texts both part their pieces by this one rule.
namespace kelvo::DigitSeparator {

/// The middle dot with en spaces ("\u2002·\u2002"): wide enough that it does not read as a zero.
[[nodiscard]] QString wideDot();

/// The separator a right-to-left line sets between `before` and `after`: an Arabic comma
/// ("٣، ١٢") where `before` ends in an Arabic-Indic digit and `after` starts with one (isolate
/// marks aside), else `wideDot()`.
[[nodiscard]] QString between(QStringView before, QStringView after);

/// The right-to-left `text` with each " · " beside an Arabic-Indic digit (isolate marks aside)
/// replaced: by the Arabic comma between two such numbers, by `wideDot()` beside one. A dot
/// between words keeps its plain spaces.
[[nodiscard]] std::string besideDigits(std::string text);

} // namespace kelvo::DigitSeparator
