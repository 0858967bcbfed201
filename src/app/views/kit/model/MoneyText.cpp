#include "app/views/kit/model/MoneyText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

#include "app/views/kit/model/NumberTakes.h"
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

// `text` without the digits of other scripts, which the field takes no more than its reader.
std::string withoutOtherDigits(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < size;) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, size, c);
        if (c >= 0 && u_isdigit(c) && (c < '0' || c > '9')) continue;
        kept.append(text, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
    }
    return kept;
}

bool continuationByte(const std::string& text, std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// The bytes `a` and `b` begin with alike, cut back to a whole character.
std::size_t commonStart(const std::string& a, const std::string& b) {
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t kept = 0;
    while (kept < shorter && a[kept] == b[kept]) ++kept;
    while (kept > 0 && (continuationByte(a, kept) || continuationByte(b, kept))) --kept;
    return kept;
}

// The bytes `a` and `b` end with alike, at most `most`, cut back to a whole character.
std::size_t commonEnd(const std::string& a, const std::string& b, std::size_t most) {
    std::size_t kept = 0;
    while (kept < most && a[a.size() - 1 - kept] == b[b.size() - 1 - kept]) ++kept;
    while (kept > 0 && continuationByte(b, b.size() - kept)) --kept;
    return kept;
}

// Whether `text` is written as the field writes what it tidies: grouped by threes with the
// number style's marks, one decimal mark.
bool ownWriting(const std::string& text, const Locale& locale) {
    return NumberInput::grouped(text, 20, locale, true) == text;
}

// `text` without the number style's grouping marks between bytes `from` and `to`.
std::string withoutGrouping(const std::string& text, std::size_t from, std::size_t to, const Locale& locale) {
    const std::string grouping = NumberInput::groupingMark(locale);
    if (grouping.empty()) return text;
    std::string kept = text.substr(0, from);
    for (std::size_t at = from; at < to;) {
        if (text.compare(at, grouping.size(), grouping) == 0 && at + grouping.size() <= to) {
            at += grouping.size();
            continue;
        }
        kept.push_back(text[at++]);
    }
    return kept + text.substr(to);
}

// The keys behind `proposed`, an edit inside `before.shown`: the grouping marks the field wrote
// (those of a text in its own writing, before and after the part the edit put in) were never
// the user's, those the user put in are.
std::string typedInside(const Typing& before, const std::string& proposed, const Locale& locale) {
    if (!ownWriting(before.shown, locale)) return proposed;
    const std::size_t start = commonStart(before.shown, proposed);
    const std::size_t end =
        commonEnd(before.shown, proposed, std::min(before.shown.size(), proposed.size()) - start);
    const std::string front = withoutGrouping(proposed, 0, start, locale);
    const std::size_t back = front.size() - end;
    return withoutGrouping(front, back, front.size(), locale);
}

// The field's writing of `keys`, which hold `value`: the keys regrouped where that reads
// `value` ("12.50" stays "12.50"), else `value` itself written in the number style
// ("1.234.567" typed in American English reads 1234567 and shows "1,234,567").
std::string tidied(const std::string& keys, const Decimal& value, int decimals, bool allowsNegative,
                   const Locale& locale) {
    const std::string grouped = NumberInput::grouped(keys, decimals, locale, allowsNegative);
    if (NumberInput::parse(grouped, locale) == value) return grouped;
    return NumberInput::grouped(NumberInput::exact(value, locale, 0), decimals, locale, allowsNegative);
}

} // namespace

Typing typing(const std::string& shown, const Locale& locale) {
    if (!ownWriting(shown, locale)) return {shown, shown};
    return {shown, withoutGrouping(shown, 0, shown.size(), locale)};
}

Typing update(const Typing& before, const std::string& edited, const CurrencyCode& currency, bool allowsNegative,
              int extraDecimals, const Locale& locale) {
    const std::string proposed = withoutOtherDigits(edited);
    if (proposed == before.shown) return before;
    const NumberTakes takes = NumberTakes::amount(currency, allowsNegative, extraDecimals);
    const int decimals = *takes.decimals;
    const UChar32 separator = firstCodePoint(NumberInput::decimalMark(locale));
    const std::u32string old = digitString(before.shown, separator);
    const std::u32string now = digitString(proposed, separator);
    const bool continuation = old.size() <= now.size() ? now.starts_with(old) : old.starts_with(now);
    if (!continuation) return {proposed, typedInside(before, proposed, locale)};

    // What the field shows for `keys`; `oneKey`: they are those before and one more at the end.
    const auto shownFor = [&](const std::string& keys, bool oneKey) {
        if (const std::optional<Decimal> value = takes.held(keys, locale))
            return tidied(keys, *value, decimals, allowsNegative, locale);
        const std::string grouped = NumberInput::grouped(keys, decimals, locale, allowsNegative);
        const bool reads = NumberInput::parse(keys, locale).has_value();
        if (oneKey && grouped == before.shown && NumberInput::hasSeparator(keys, locale)) {
            // A key in the fraction past the decimals the field keeps shows nothing: the amount
            // shown stays, as do keys that would only ever read with a longer fraction.
            const bool onlyTheDecimals = reads && NumberTakes{std::nullopt, allowsNegative}.held(keys, locale);
            if (onlyTheDecimals || (!reads && takes.completes(keys, locale))) return before.shown;
        }
        // Being typed, tidied so far as it goes: "12.", "1," as "1." where the reader takes the
        // comma as the decimal mark, a lone minus.
        if (!reads && takes.completes(keys, locale) && !NumberInput::parse(grouped, locale)) return grouped;
        return keys;
    };

    const std::size_t kept = commonStart(before.shown, proposed);
    std::string typed;
    bool oneKey = false;
    if (kept == before.shown.size()) {
        // Keys added at the end join those typed before.
        const std::string added = proposed.substr(kept);
        typed = before.typed + added;
        int32_t length = 0;
        U8_FWD_1(reinterpret_cast<const uint8_t*>(added.data()), length, static_cast<int32_t>(added.size()));
        oneKey = static_cast<std::size_t>(length) == added.size();
    } else if (kept == proposed.size()) {
        // Keys deleted at the end take off the keys that showed them, and those after them that
        // showed nothing (surplus decimals, a mark a currency without decimals drops).
        typed = typing(proposed, locale).typed;
        const std::u32string wanted = digitString(proposed, separator);
        for (std::size_t length = before.typed.size(); length-- > 0;) {
            if (continuationByte(before.typed, length)) continue;
            const std::string shorter = before.typed.substr(0, length);
            if (digitString(shownFor(shorter, false), separator) == wanted) {
                typed = shorter;
                break;
            }
        }
    } else {
        typed = typing(proposed, locale).typed; // a mark put back ("1234" from "1,234")
    }
    return {shownFor(typed, oneKey), std::move(typed)};
}

std::string settled(const Typing& typing, const CurrencyCode& currency, bool allowsNegative, int extraDecimals,
                    const Locale& locale, bool completesDecimals) {
    const NumberTakes takes = NumberTakes::amount(currency, allowsNegative, extraDecimals);
    const int decimals = *takes.decimals;
    const auto write = [&](const std::string& keys, const Decimal& value) {
        if (completesDecimals) {
            const std::string full = NumberInput::exact(value, locale, currency.minorUnits());
            return NumberInput::grouped(full, decimals, locale, allowsNegative);
        }
        return tidied(keys, value, decimals, allowsNegative, locale);
    };
    if (const std::optional<Decimal> value = takes.held(typing.typed, locale)) return write(typing.typed, *value);
    if (const std::optional<Decimal> value = takes.held(typing.shown, locale)) return write(typing.shown, *value);
    return typing.shown;
}

std::string regrouped(const std::string& text, const CurrencyCode& currency, bool allowsNegative, int extraDecimals,
                      const Locale& locale) {
    return settled(typing(text, locale), currency, allowsNegative, extraDecimals, locale);
}

std::string completed(const std::string& text, const CurrencyCode& currency, bool allowsNegative, int extraDecimals,
                      const Locale& locale) {
    return settled(typing(text, locale), currency, allowsNegative, extraDecimals, locale, true);
}

int caretKeepingDistanceFromEnd(const std::u16string& before, int caret, const std::u16string& after) noexcept {
    const int fromEnd = std::max(0, static_cast<int>(before.size()) - caret);
    return std::clamp(static_cast<int>(after.size()) - fromEnd, 0, static_cast<int>(after.size()));
}

std::string zeroPlaceholder(const CurrencyCode& currency, const Locale& locale) {
    return NumberInput::exactAmount(Decimal(0), currency.minorUnits(), locale);
}

} // namespace kelvo::MoneyText
