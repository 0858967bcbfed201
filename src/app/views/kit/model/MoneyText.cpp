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

Typing typing(const std::string& shown, const Locale& locale) {
    const std::string grouping = NumberInput::groupingMark(locale);
    std::string typed = shown;
    if (!grouping.empty())
        for (std::size_t at = typed.find(grouping); at != std::string::npos; at = typed.find(grouping, at))
            typed.erase(at, grouping.size());
    return {shown, std::move(typed)};
}

namespace {

// `text` without the marks a number is written with ("." and ",", and the locale's own where its
// digits are not Latin): keys typed after the decimal separator, which never make a second one.
std::string withoutMarks(const std::string& text, const Locale& locale) {
    const UChar32 ownDecimal = firstCodePoint(locale.decimalSeparator());
    const UChar32 ownGrouping = firstCodePoint(locale.groupingSeparator());
    std::string kept;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < size;) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, size, c);
        if (c == '.' || c == ',' || c == ownDecimal || c == ownGrouping) continue;
        kept.append(text, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
    }
    return kept;
}

// The bytes `a` and `b` begin with alike, cut back to a whole character.
std::size_t commonStart(const std::string& a, const std::string& b) {
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t kept = 0;
    while (kept < shorter && a[kept] == b[kept]) ++kept;
    const auto continuationByte = [](const std::string& text, std::size_t at) {
        return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    while (kept > 0 && (continuationByte(a, kept) || continuationByte(b, kept))) --kept;
    return kept;
}

} // namespace

Typing update(const Typing& before, const std::string& proposed, const CurrencyCode& currency, bool allowsNegative,
              int extraDecimals, const Locale& locale) {
    if (proposed == before.shown) return before;
    const UChar32 separator = firstCodePoint(NumberInput::decimalMark(locale));
    const std::u32string old = digitString(before.shown, separator);
    const std::u32string now = digitString(proposed, separator);
    const bool continuation = old.size() <= now.size() ? now.starts_with(old) : old.starts_with(now);
    if (!continuation) return typing(proposed, locale);
    const auto shownFor = [&](const std::string& typed) {
        return regrouped(typed, currency, allowsNegative, extraDecimals, locale);
    };
    const std::size_t kept = commonStart(before.shown, proposed);
    std::string typed;
    if (kept == before.shown.size()) {
        // Keys added at the end join those typed before; after the decimal separator a mark
        // makes no second one.
        const std::string added = proposed.substr(kept);
        typed = before.typed + (NumberInput::hasSeparator(before.typed, locale) ? withoutMarks(added, locale) : added);
    } else if (kept == proposed.size()) {
        // Keys deleted at the end take off the keys that showed them, and those after them that
        // showed nothing (surplus decimals, a mark a currency without decimals drops).
        typed = typing(proposed, locale).typed;
        const std::u32string wanted = digitString(proposed, separator);
        for (std::size_t length = before.typed.size(); length-- > 0;) {
            if ((static_cast<unsigned char>(before.typed[length]) & 0xC0) == 0x80) continue;
            const std::string shorter = before.typed.substr(0, length);
            if (digitString(shownFor(shorter), separator) == wanted) {
                typed = shorter;
                break;
            }
        }
    } else {
        typed = typing(proposed, locale).typed; // a mark put back ("1234" from "1,234")
    }
    return {shownFor(typed), std::move(typed)};
}

int caretKeepingDistanceFromEnd(const std::u16string& before, int caret, const std::u16string& after) noexcept {
    const int fromEnd = std::max(0, static_cast<int>(before.size()) - caret);
    return std::clamp(static_cast<int>(after.size()) - fromEnd, 0, static_cast<int>(after.size()));
}

std::string zeroPlaceholder(const CurrencyCode& currency, const Locale& locale) {
    return NumberInput::exactAmount(Decimal(0), currency.minorUnits(), locale);
}

} // namespace kelvo::MoneyText
