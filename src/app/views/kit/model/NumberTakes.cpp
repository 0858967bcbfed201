#include "app/views/kit/model/NumberTakes.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <limits>

#include "core/money/NumberInput.h"

namespace kelvo {

namespace {

constexpr UChar32 minusSign = 0x2212; // −

// The code points of `text` in order, bytes that are not UTF-8 as -1.
template <class Visit>
void eachCodePoint(std::string_view text, Visit visit) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < size;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, size, c);
        if (!visit(c)) return;
    }
}

bool blank(std::string_view text) {
    bool onlyBlanks = true;
    eachCodePoint(text, [&](UChar32 c) {
        onlyBlanks = c >= 0 && u_isUWhiteSpace(c);
        return onlyBlanks;
    });
    return onlyBlanks;
}

// Whether the first character that is not blank is a minus.
bool startsWithMinus(std::string_view text) {
    bool minus = false;
    eachCodePoint(text, [&](UChar32 c) {
        if (c >= 0 && u_isUWhiteSpace(c)) return true;
        minus = c == '-' || c == minusSign;
        return false;
    });
    return minus;
}

// `text` without a trailing percent sign and the blank before it.
std::string_view withoutPercent(std::string_view text) {
    for (const std::string_view sign : {std::string_view("%"), std::string_view("\u066A")}) {
        if (!text.ends_with(sign)) continue;
        text.remove_suffix(sign.size());
        for (const std::string_view space : {std::string_view(" "), std::string_view("\u00A0"), std::string_view("\u202F")})
            if (text.ends_with(space)) text.remove_suffix(space.size());
        break;
    }
    return text;
}

// `text` with each decimal digit of another script written as its Latin digit; bytes that are
// not UTF-8 as the replacement character, which no number holds.
std::string withLatinDigits(std::string_view text) {
    std::string latin;
    latin.reserve(text.size());
    eachCodePoint(text, [&](UChar32 c) {
        if (c > '9' && u_isdigit(c)) c = '0' + u_charDigitValue(c);
        if (c < 0) c = 0xFFFD;
        char bytes[U8_MAX_LENGTH];
        int32_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, c);
        latin.append(bytes, static_cast<std::size_t>(length));
        return true;
    });
    return latin;
}

} // namespace

std::optional<Decimal> NumberTakes::held(std::string_view text, const Locale& locale) const {
    if (count) {
        // A whole number as written: no fraction, not even one of zeros ("12.0", "1.000" where
        // the point is the decimal mark), which the style would read as a number of another size
        // than the one the writing meant where it grouped thousands.
        const std::string latin = withLatinDigits(text);
        if (NumberInput::hasSeparator(latin, locale)) return std::nullopt;
        NumberTakes plain = *this;
        plain.count = false;
        const std::optional<Decimal> value = plain.held(latin, locale);
        // A count past what 64 bits hold is no count a form can take.
        if (value && value->magnitude() > Decimal(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return value;
    }
    if (percent) text = withoutPercent(text);
    const std::optional<Decimal> value = NumberInput::parse(text, locale);
    if (!value || value->isNaN()) return std::nullopt;
    if (!negative && startsWithMinus(text)) return std::nullopt;
    if (decimals && value->rounded(std::max(*decimals, 0), RoundingMode::down) != *value) return std::nullopt;
    return value;
}

std::optional<std::int64_t> NumberTakes::heldWhole(std::string_view text, const Locale& locale) const {
    const std::optional<Decimal> value = held(text, locale);
    if (!value || value->rounded(0, RoundingMode::down) != *value ||
        value->magnitude() > Decimal(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return value->toInt64();
}

bool NumberTakes::refuses(std::string_view text, const Locale& locale) const {
    return !blank(text) && !held(text, locale);
}

bool NumberTakes::completes(std::string_view text, const Locale& locale) const {
    if (held(text, locale)) return true;
    // Four keys more finish any group of three a mark opened and start a fraction, so a text
    // that no four of a digit and the two marks make hold a number is held by no longer one.
    static constexpr std::array<char, 3> keys{'0', '.', ','};
    std::string tried(text);
    const std::size_t base = tried.size();
    for (std::size_t length = 1; length <= 4; ++length) {
        std::array<std::size_t, 4> at{};
        for (bool more = true; more;) {
            tried.resize(base);
            for (std::size_t k = 0; k < length; ++k) tried.push_back(keys[at[k]]);
            if (held(tried, locale)) return true;
            more = false;
            for (std::size_t k = 0; k < length && !more; ++k) {
                if (++at[k] < keys.size()) more = true;
                else at[k] = 0;
            }
        }
    }
    return false;
}

std::string NumberTakes::sample(const Locale& locale) const {
    const int shown = std::min(decimals.value_or(2), 2);
    return NumberInput::grouped("1234" + NumberInput::decimalMark(locale) + "56", std::max(shown, 0), locale, false);
}

} // namespace kelvo
