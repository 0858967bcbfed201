#include "app/views/kit/model/MoneyText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "core/money/NumberInput.h"

namespace kelvo::MoneyText {

namespace {

// The characters of `text` that are numbers (any script) or the decimal mark, in order.
std::u32string digitString(const std::string& text, UChar32 separator) {
    std::u32string result;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < size) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, size, c);
        if (c < 0) continue;
        if (c == separator || u_getNumericValue(c) != U_NO_NUMERIC_VALUE) result.push_back(static_cast<char32_t>(c));
    }
    return result;
}

UChar32 firstCodePoint(const std::string& text) {
    if (text.empty()) return '.';
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t i = 0;
    UChar32 c = 0;
    U8_NEXT(bytes, i, static_cast<int32_t>(text.size()), c);
    return c < 0 ? '.' : c;
}

} // namespace

std::string regrouped(const std::string& text, const CurrencyCode& currency, bool allowsNegative, int extraDecimals,
                      const Locale& locale) {
    return NumberInput::grouped(text, currency.minorUnits() + extraDecimals, locale, allowsNegative);
}

std::string completed(const std::string& text, const CurrencyCode& currency, bool allowsNegative, int extraDecimals,
                      const Locale& locale) {
    const std::string grouped = regrouped(text, currency, allowsNegative, extraDecimals, locale);
    const std::optional<Decimal> value = NumberInput::parse(grouped, locale);
    if (!value) return grouped;
    return regrouped(NumberInput::exact(*value, locale, currency.minorUnits()), currency, allowsNegative, extraDecimals,
                     locale);
}

std::string update(const std::string& before, const std::string& proposed, const CurrencyCode& currency,
                   bool allowsNegative, int extraDecimals, const Locale& locale) {
    const UChar32 separator = firstCodePoint(NumberInput::decimalMark(locale));
    const std::u32string old = digitString(before, separator);
    const std::u32string now = digitString(proposed, separator);
    const bool continuation = old.size() <= now.size() ? now.starts_with(old) : old.starts_with(now);
    if (continuation) return regrouped(proposed, currency, allowsNegative, extraDecimals, locale);
    return proposed;
}

int caretKeepingDistanceFromEnd(const std::u16string& before, int caret, const std::u16string& after) noexcept {
    const int fromEnd = std::max(0, static_cast<int>(before.size()) - caret);
    return std::clamp(static_cast<int>(after.size()) - fromEnd, 0, static_cast<int>(after.size()));
}

std::string zeroPlaceholder(const CurrencyCode& currency, const Locale& locale) {
    return NumberInput::exactAmount(Decimal(0), currency.minorUnits(), locale);
}

} // namespace kelvo::MoneyText
