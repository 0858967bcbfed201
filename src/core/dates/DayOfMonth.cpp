#include "core/dates/DayOfMonth.h"

namespace kelvo::DayOfMonth {
namespace {

// The English suffix from the number's last two decimal digits (of its magnitude, so that
// -21 reads -21st like 21st).
std::string_view englishSuffix(std::int64_t number) {
    const std::int64_t lastTwo = number % 100 < 0 ? -(number % 100) : number % 100;
    if (lastTwo >= 11 && lastTwo <= 13) return "th";
    switch (lastTwo % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

} // namespace

std::string label(std::int64_t number, std::string_view language) {
    std::string text = std::to_string(number);
    if (language == "en") {
        text += englishSuffix(number);
    } else if (language == "fr") {
        if (number == 1) text += "er";
    } else if (language == "de") {
        text += '.';
    } else if (language == "ja" || language == "zh") {
        text += "\xE6\x97\xA5"; // U+65E5 "日"
    }
    return text;
}

} // namespace kelvo::DayOfMonth
