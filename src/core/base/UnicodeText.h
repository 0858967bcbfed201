#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Small Unicode helpers on UTF-8 text for reading what people type (search boxes, period
/// names): trimming blanks, dropping all white space, lower-casing. Built on ICU's character
/// properties; ill-formed UTF-8 bytes count as no white space (`lowercased` turns them into
/// U+FFFD).
namespace kelvo::UnicodeText {

/// Whether a code point is a blank: a space separator (general category Zs) or a tab.
[[nodiscard]] bool isBlank(char32_t codePoint);

/// Whether a code point is a blank or a line break (U+000A to U+000D, U+0085, U+2028, U+2029).
[[nodiscard]] bool isWhitespaceOrNewline(char32_t codePoint);

/// The text without blanks at either end; line breaks are kept.
[[nodiscard]] std::string_view trimmingBlanks(std::string_view text);

/// The text without blanks and line breaks at either end.
[[nodiscard]] std::string_view trimmingWhitespace(std::string_view text);
/// The text with every blank and line break removed, wherever it stands.
[[nodiscard]] std::string removingWhitespace(std::string_view text);

/// The text as it shows, for reading a name, code, amount or date someone sent: in composed
/// form (NFC, so "e" with a combining acute is "é") and without the marks that change neither what shows nor how it reads there: the
/// zero-width space, word joiner, zero-width no-break space (byte order mark) and soft hyphen
/// anywhere; the direction marks (U+200E, U+200F, U+061C) in a text that holds no
/// right-to-left character; the zero-width non-joiner and joiner unless a neighbour is a
/// letter of a script that joins or shapes (Arabic, the Indic scripts, …) or a pictograph (an
/// emoji sequence). Two texts that look the same so read the same. Ill-formed bytes are kept.
[[nodiscard]] std::string asShown(std::string_view text);

/// The text with each mark that shows nothing (a default-ignorable code point: zero-width space,
/// word joiner, soft hyphen, byte order mark, …) written as its escape ("entr\u200Bies"), for a
/// sentence that names a key or a name in which such a mark stands where no one would see it.
[[nodiscard]] std::string hiddenMarksWritten(std::string_view text);

/// The text in lower case by the root locale's full case mapping ("ÉCOLE" -> "école").
[[nodiscard]] std::string lowercased(std::string_view text);
/// The text in upper case by the root locale's full case mapping ("straße" -> "STRASSE").
[[nodiscard]] std::string uppercased(std::string_view text);

/// How a code point reads when a typed text is compared with a shown one: every blank (the
/// no-break space, the narrow one between a number's groups, a thin space, a tab) as a plain
/// space; the typographic apostrophe (a Swiss number's groups, "O’Brien") as the typed one;
/// the marks that only steer the direction of drawn words or have no width (the isolates
/// around a name or a figure, the direction marks) as nothing, since nobody can type what they
/// cannot see. Any other code point reads as itself.
[[nodiscard]] std::optional<char32_t> readAs(char32_t codePoint);

/// The text folded for comparing as people read it: each code point as `readAs` reads it, case
/// folded, and with `ignoreDiacritics` decomposed with its combining marks dropped ("MÜLLER"
/// and "muller" fold alike, "1 234,56" with its narrow spaces as typed with plain ones). Two
/// texts match ignoring case (and diacritics) when their folded forms are equal; one contains
/// the other when its folded form does.
[[nodiscard]] std::string folded(std::string_view text, bool ignoreDiacritics);
/// Whether two texts are equal ignoring letter case (their case-folded forms are equal). Plain
/// ASCII texts, as numbers and codes nearly always are, are compared without folding.
[[nodiscard]] bool equalIgnoringCase(std::string_view a, std::string_view b);
/// Whether `text` contains `part`, ignoring letter case (and diacritics with `ignoreDiacritics`).
[[nodiscard]] bool containsFolded(std::string_view text, std::string_view part, bool ignoreDiacritics);

/// The number of characters as people count them (extended grapheme clusters: an emoji of
/// several code points is one).
[[nodiscard]] std::size_t characterCount(std::string_view text);
/// The first `count` characters (grapheme clusters) of the text; the whole text when it has no more.
[[nodiscard]] std::string prefixCharacters(std::string_view text, std::size_t count);
/// The last `count` characters (grapheme clusters) of the text; the whole text when it has no more.
[[nodiscard]] std::string suffixCharacters(std::string_view text, std::size_t count);
} // namespace kelvo::UnicodeText
