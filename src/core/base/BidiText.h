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
/// U+2069 POP DIRECTIONAL ISOLATE, in UTF-8.
inline constexpr std::string_view popIsolate = "\xE2\x81\xA9";
/// U+200F RIGHT-TO-LEFT MARK, in UTF-8.
inline constexpr std::string_view rightToLeftMark = "\xE2\x80\x8F";

/// Joins a sign ("−", "-", "+") and a formatted number so the sign stays in front of the
/// digits. In a right-to-left layout with a non-empty sign, the sign and the run from the first
/// to the last ASCII digit go into one left-to-right isolate, and any currency sign or code
/// before or after the digits stays outside it ("$" U+2066 "−1,234.56" U+2069); a number
/// without ASCII digits goes into the isolate whole. Otherwise: sign followed by number.
[[nodiscard]] std::string signedNumber(std::string_view sign, std::string_view number, bool rightToLeft);

/// The text with U+200F RIGHT-TO-LEFT MARK in front when, in a right-to-left layout, its
/// first alphabetic character (isolate controls and non-alphabetic characters skipped) is not
/// Arabic script. A text that already starts its direction with U+061C or U+200F, or has no
/// alphabetic character, is returned unchanged. Only ever adds one mark, at the front.
[[nodiscard]] std::string withBaseDirection(std::string_view text, bool rightToLeft);

} // namespace kelvo::BidiText
