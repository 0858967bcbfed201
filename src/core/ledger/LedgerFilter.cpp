/*
 * Turns the typed text into up to three search keys and tests ledger rows against them. The
 * constructor normalises the text once, tries to read an amount from it and, if that amount is
 * whole, keeps its digits too. Matching then goes from text to numbers: substring tests on the
 * row's names come first, and the amounts are looked at only when those fail and the text was
 * readable as a number. Matching changes no state, so one filter can serve many rows.
 */
#include "core/ledger/LedgerFilter.h"

#include <unicode/utf8.h>

#include <cstdint>

#include "core/base/UnicodeText.h"

namespace kelvo {
namespace {

// Characters trimmed from both ends of a typed amount: currency signs, the letters of
// "Rp" in either case and the signs.
bool isAmountDecoration(UChar32 c) {
    switch (c) {
    case U'$':
    case U'€':
    case U'£':
    case U'¥':
    case U'r':
    case U'p':
    case U'R':
    case U'P':
    case U'+':
    case U'-':
    case U'−': return true;
    default: return false;
    }
}

// Works by code point because signs such as "€" and "−" take several bytes in UTF-8. A malformed
// sequence decodes to a negative value, which is no decoration, so trimming stops there. Text made
// only of decorations comes back empty.
std::string_view trimmingDecoration(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::int32_t begin = 0;
    auto end = static_cast<std::int32_t>(text.size());
    while (begin < end) {
        std::int32_t next = begin;
        UChar32 c = 0;
        U8_NEXT(bytes, next, end, c);
        if (!isAmountDecoration(c)) break;
        begin = next;
    }
    while (end > begin) {
        std::int32_t previous = end;
        UChar32 c = 0;
        // Reads back no further than `begin`, so the two trims can't overlap.
        U8_PREV(bytes, begin, previous, c);
        if (!isAmountDecoration(c)) break;
        end = previous;
    }
    return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == ',' || c == '.'; }

std::string digitsOnly(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (isDigit(c)) digits += c;
    }
    return digits;
}

// The whole digits of a magnitude, rounded down ("5120" for -5,120.75).
std::string wholeDigits(const Decimal& value) { return value.magnitude().rounded(0, RoundingMode::down).toString(); }

bool contains(std::string_view haystack, std::string_view needle) {
    return haystack.find(needle) != std::string_view::npos;
}

} // namespace

std::optional<Decimal> LedgerFilter::amount(std::string_view text) {
    // Apostrophes group as blanks do ("64'000.00", the Swiss "64’000.00").
    std::string compact = UnicodeText::removingWhitespace(text);
    for (const std::string_view apostrophe : {std::string_view("'"), std::string_view("\u2019")})
        for (std::size_t at = compact.find(apostrophe); at != std::string::npos; at = compact.find(apostrophe, at))
            compact.erase(at, apostrophe.size());
    const std::string_view core = trimmingDecoration(compact);
    // Only ASCII digits can be read as a number; any other character, a digit of another
    // script included, leaves the text without an amount.
    bool hasDigit = false;
    for (const char c : core) {
        if (isDigit(c))
            hasDigit = true;
        else if (!isSeparator(c))
            return std::nullopt;
    }
    if (!hasDigit) return std::nullopt;

    const std::size_t last = core.find_last_of(",.");
    if (last == std::string_view::npos) return Decimal::parse(core);
    // Two kinds of separator settle the reading: "1.234,567" gives 1234.567, while "1,234,567" has
    // one kind and three final digits, so it gives 1234567.
    const bool oneKindOfSeparator = core.find(core[last] == ',' ? '.' : ',') == std::string_view::npos;
    if (oneKindOfSeparator && core.size() - last - 1 == 3) return Decimal::parse(digitsOnly(core));
    // Separators before the last are dropped as grouping: "1,2,3" becomes "12.3".
    return Decimal::parse(digitsOnly(core.substr(0, last)) + "." + digitsOnly(core.substr(last + 1)));
}

// `text_` must stay declared before `amount_`, which is read from it during initialisation.
LedgerFilter::LedgerFilter(std::string_view typed)
    : text_(UnicodeText::lowercased(UnicodeText::trimmingBlanks(typed))), amount_(amount(text_)) {
    // "1000.00" equals its rounded value and keeps "1000"; 12.5 doesn't, so it can match by
    // equality only.
    if (amount_ && *amount_ == amount_->rounded(0, RoundingMode::plain)) digits_ = wholeDigits(*amount_);
}

bool LedgerFilter::matches(std::string_view memo, std::string_view number, const std::optional<std::string>& contact,
                           std::span<const std::string> accounts, std::span<const Decimal> amounts) const {
    if (text_.empty()) return true;
    if (contains(UnicodeText::lowercased(memo), text_)) return true;
    if (contains(UnicodeText::lowercased(number), text_)) return true;
    if (contact && contains(UnicodeText::lowercased(*contact), text_)) return true;
    for (const std::string& account : accounts) {
        if (contains(UnicodeText::lowercased(account), text_)) return true;
    }
    if (!amount_) return false;
    for (const Decimal& value : amounts) {
        // The typed sign was trimmed, so the row's sign must be dropped as well: "-50" finds both
        // 50 and -50.
        if (value.magnitude() == *amount_) return true;
        if (digits_ && contains(wholeDigits(value), *digits_)) return true;
    }
    return false;
}

} // namespace kelvo
