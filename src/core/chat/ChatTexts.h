#pragma once

#include <string>
#include <string_view>

/// The fixed texts of the chat that agents and the history read.
namespace kelvo::ChatTexts {

/// The title of a thread from its first question: the first non-empty line (lines end at line
/// feed, carriage return, vertical tab, form feed, U+0085, U+2028 and U+2029), or the whole text
/// when there is none; longer than 48 characters it is cut to 46 and "…". Nothing is trimmed.
[[nodiscard]] std::string title(std::string_view question);

/// The standing instructions of every agent, followed by `languageSentence` (" Always reply in
/// German." or " If you can't tell, use French, the app's language.").
[[nodiscard]] std::string instructions(std::string_view languageSentence);

/// The sentence the instructions end with in Ask only mode.
inline constexpr std::string_view askOnlySentence =
    " The chat is in Ask only mode: you can read the books but not change them. If the user asks for a change, "
    "say what you would do and that they can switch the mode in the chat.";

/// The English name of an interface language code ("de" is "German"); "English" for any other.
[[nodiscard]] std::string_view languageName(std::string_view code);

} // namespace kelvo::ChatTexts
