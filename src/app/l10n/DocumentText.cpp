#include "app/l10n/DocumentText.h"

#include <unicode/numberformatter.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "app/l10n/L10n.h"
#include "core/base/IcuText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/money/IcuLocale.h"
#include "core/money/Locale.h"
#include "core/money/Money.h"

namespace kelvo {
namespace {

namespace number = icu::number;

// The locale of the document's language with Latin digits ("ar@numbers=latn").
Locale languageLocale(AppLanguage language) {
    std::string code(enumName(resolved(language)));
    std::replace(code.begin(), code.end(), '-', '_');
    return Locale(code + "@numbers=latn");
}

Locale separatorsLocale(Separators separators, AppLanguage language) {
    switch (separators) {
    case Separators::language: break;
    case Separators::commaDot: return Locale("en_US");
    case Separators::dotComma: return Locale("de_DE");
    case Separators::spaceComma: return Locale("fr_FR");
    }
    return languageLocale(language);
}

// `value` grouped with exactly `scale` decimals in `locale`; the formatters are built once per
// thread for each locale and scale.
std::string grouped(const Decimal& value, int scale, const Locale& locale) {
    thread_local std::unordered_map<std::string, number::LocalizedNumberFormatter> formatters;
    std::string key = locale.identifier() + '|' + std::to_string(scale);
    auto found = formatters.find(key);
    if (found == formatters.end()) {
        auto formatter = number::NumberFormatter::withLocale(toIcu(locale))
                             .precision(number::Precision::fixedFraction(std::clamp(scale, 0, Decimal::maxDigits)))
                             .roundingMode(UNUM_ROUND_HALFUP);
        found = formatters.emplace(std::move(key), std::move(formatter)).first;
    }
    const std::string digits = value.toString();
    UErrorCode status = U_ZERO_ERROR;
    const number::FormattedNumber formatted =
        found->second.formatDecimal(icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), status);
    const icu::UnicodeString text = formatted.toString(status);
    return U_FAILURE(status) ? digits : toUtf8(text);
}

// Every occurrence of `from` in `text` replaced by `to`, left to right.
std::string replacingAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty() || from == to) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

std::string DocumentText::number(const Decimal& value, int scale) const {
    return grouped(value, scale, separatorsLocale(separators, language));
}

std::string DocumentText::percent(const Decimal& value, int scale) const {
    return number(value, scale) + Format::percentGap(enumName(resolved(language))) + "%";
}

std::string DocumentText::money(const Decimal& amount, const CurrencyCode& currency) const {
    // A right-to-left page writes an amount as English does, sign and symbol in front, in one
    // left-to-right isolate: left to the surrounding text, "1,234.00 US$" would show "$US" on
    // the wrong side.
    const bool rightToLeft = isRightToLeft(resolved(language));
    const Locale locale = rightToLeft ? Locale("en_US") : languageLocale(language);
    std::string text = Money(amount, currency).formatted(locale, currencyDisplay == CurrencyDisplay::code);
    const int scale = currency.minorUnits();
    const Decimal magnitude = amount.magnitude();
    if (separators != Separators::language || rightToLeft)
        text = replacingAll(std::move(text), grouped(magnitude, scale, locale), number(magnitude, scale));
    return rightToLeft ? "\u2066" + text + "\u2069" : text;
}

std::string DocumentText::bankCode(std::string_view code) const {
    // The words a bank's identifier is typed with; letter codes (SWIFT, BIC, IBAN) read the same
    // in every language and stay as typed.
    static constexpr std::array<std::string_view, 4> words{textKey("Routing"), textKey("Bank code"),
                                                           textKey("Sort code"), textKey("Branch code")};
    for (const std::string_view word : words) {
        if (code.size() <= word.size() || code.substr(0, word.size()) != word || code[word.size()] != ' ') continue;
        const std::string rest(code.substr(word.size() + 1));
        const std::string label = L10n::string(word, language);
        if (!isRightToLeft(resolved(language))) return label + " " + rest;
        return label + " \u2066" + rest + "\u2069";
    }
    return std::string(code);
}

} // namespace kelvo
