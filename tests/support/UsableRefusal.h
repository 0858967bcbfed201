#pragma once

// Whether an agent tool's refusal of a text argument is a sentence the agent can act on: it
// starts with a word (never with a blank where the subject of the sentence is missing, as
// " isn't issued" did) and names the argument, or is the sentence of the reader that looks the
// text up and echoes it as sent ("No account with code . Call list_accounts …").

#include <array>
#include <string>
#include <string_view>

#include "core/base/UnicodeText.h"

namespace kelvo::test {

/// Empty when `refusal`, the answer to the argument `argument` sent as the text `sent`, is
/// usable; else why it is not.
inline std::string unusableRefusal(std::string_view refusal, std::string_view argument, std::string_view sent) {
    if (refusal.empty()) return "no sentence";
    const unsigned char first = static_cast<unsigned char>(refusal.front());
    if (!(std::isalnum(first) || first == '"' || first >= 0x80)) return "starts with no word";
    const std::string folded = UnicodeText::lowercased(refusal);
    std::string spoken(argument);
    for (char& c : spoken)
        if (c == '_') c = ' ';
    if (folded.find(argument) != std::string::npos || folded.find(spoken) != std::string::npos) return {};
    // The readers of the books' records and of dates: their sentences echo what was sent.
    static constexpr std::array<std::string_view, 8> readers{
        "No account with code ", "No entry ",           "No invoice or bill ", "No contact named ",
        "No scenario named ",    "Unknown metric ",     "Unknown step ",       "Dates must be YYYY-MM-DD, got ",
    };
    const std::string trimmed(UnicodeText::trimmingWhitespace(sent));
    for (const std::string_view reader : readers) {
        if (!refusal.starts_with(reader)) continue;
        const std::string_view rest = refusal.substr(reader.size());
        if (rest.starts_with(sent) || rest.starts_with(trimmed)) return {};
    }
    return "names neither the argument nor the text sent";
}

} // namespace kelvo::test
