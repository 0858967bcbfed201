#pragma once

#include <string>
#include <string_view>

/// Unicode directional controls for texts shown in a right-to-left layout. Left to the
/// bidirectional algorithm alone, a minus sign jumps to the wrong end of a number and a text
/// that begins with a Latin word is laid out left to right inside a right-to-left screen.
/// Both functions return their input unchanged in a left-to-right layout. Texts are UTF-8.
namespace kelvo::BidiText {

/// U+2066 LEFT-TO-RIGHT ISOLATE, in UTF-8.
inline constexpr std::string_view leftToRightIsolate = "\xE2\x81\xA6";
/// U+2068 FIRST STRONG ISOLATE, in UTF-8.
inline constexpr std::string_view firstStrongIsolate = "\xE2\x81\xA8";
/// U+2069 POP DIRECTIONAL ISOLATE, in UTF-8.
inline constexpr std::string_view popIsolate = "\xE2\x81\xA9";
/// U+200F RIGHT-TO-LEFT MARK, in UTF-8.
inline constexpr std::string_view rightToLeftMark = "\xE2\x80\x8F";

/// Joins a sign ("−", "-", "+") and a formatted number so the sign stays in front of its digits.
/// In a right-to-left layout with a non-empty sign, sign and number go into one first-strong
/// isolate: the whole amount, currency sign and compact suffix included, is laid out as one
/// piece in its own direction (left to right for Latin digits and signs, "+$3,645.38"; right to
/// left for a number written in Arabic) and the text around it cannot pull any of it apart.
/// There the sign stands right before the digits where a space parts them from a currency's
/// code or sign ahead of them ("SAR +221.00"), else in front ("−$1,234.56", "+1.234,56 €").
/// Otherwise: sign followed by number.
[[nodiscard]] std::string signedNumber(std::string_view sign, std::string_view number, bool rightToLeft);

/// The text with U+200F RIGHT-TO-LEFT MARK in front when, in a right-to-left layout, its
/// first alphabetic character (isolate controls and non-alphabetic characters skipped) is not
/// Arabic script. A text that already starts its direction with U+061C or U+200F, or has no
/// alphabetic character, is returned unchanged. Only ever adds one mark, at the front.
[[nodiscard]] std::string withBaseDirection(std::string_view text, bool rightToLeft);

/// `text` with each run of left-to-right words (from a Latin letter to the last one before an
/// Arabic letter, with what clings to its end: "Inc.", "(v2)", and a number after its last word
/// that no Arabic letter follows: "card purchase 1", "Dec 2026") in a first-strong isolate, when it
/// holds an Arabic letter too, outside the isolates it already has; unchanged otherwise. A line
/// that mixes the two ("Sold 40 سهم · أرامكو السعودية") then reads right to left as one line of
/// a right-to-left interface, whichever script it starts with, each English part in its own
/// order and with its own punctuation.
[[nodiscard]] std::string mixedLine(std::string_view text);

/// `text` in a first-strong isolate (laid out in its own first letter's direction: a Latin
/// name left to right; a line mixing Arabic and English, its English parts isolated by
/// `mixedLine`, right to left) when it holds a left-to-right letter outside the isolates it already
/// has, so it cannot take the punctuation of the right-to-left sentence it is put into into its
/// own run; and when it holds a number written in groups of Western digits parted by spaces,
/// hyphens, plus signs or brackets (a tax number "47-3816205", a phone "+1 415 555 0136", an
/// account "8420 1937"), which such a sentence would set group by group from the right. A text
/// with neither (Arabic words, a number, an amount, a time, a list of names each isolated
/// already) cannot be turned round, and is returned unchanged.
[[nodiscard]] std::string isolatedValue(std::string_view text);

} // namespace kelvo::BidiText
