#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/Decimal.h"
#include "core/money/CurrencyCode.h"
#include "core/money/Locale.h"

/// Amounts spelled out in words for printed documents ("One thousand two hundred thirty-four
/// US dollars and 50/100") and the short size hint shown under a large typed amount
/// ("1.5 million"). The number words and currency names are ICU's locale data for the
/// requested language, so every language ICU can spell is supported; these functions add the
/// currency's name, the minor part, the sign, capitalisation and the few language rules ICU
/// lacks. All functions are pure, never throw and never pass an amount through binary
/// floating point.
namespace kelvo::AmountInWords {

/// The amount in words in `language` (a locale identifier such as "en", "de" or "id"), with
/// the currency's name and the minor part as a fraction.
///
/// The amount is first rounded to the currency's minor units (a half away from zero), so the
/// words always say what the printed figure says: 0.999 USD reads "One US dollar", 1234.5 JPY
/// reads as 1235 yen. The minor part is counted in the currency's own units: none for JPY,
/// "and 50/100" for 1234.50 USD, "and 500/1000" for 1.5 KWD; it is left out when zero and
/// never zero-padded ("5/100"). "and " stands before it only for the language exactly "en".
/// The words and the name are joined by a blank, except in Japanese and Chinese. A negative
/// amount (one that doesn't round to zero) starts with "− " (U+2212 and a blank). The first
/// character is upper-cased with the language's case rules. Whole parts beyond ICU's
/// spell-out range are written as ICU's grouped digits. A NaN amount gives an empty text.
[[nodiscard]] std::string spell(const Decimal& amount, const CurrencyCode& currency, std::string_view language);

/// The size hint of a large amount's magnitude, or nullopt below one million (and for NaN).
///
/// The value is shown in `locale`'s number format, truncated (not rounded) to at most two
/// decimals. Japanese and Chinese scale by 10^12, 10^8 or 10^4 and add the word without a
/// blank ("150万", "2万亿"); other languages scale by a trillion, a billion or a million and add
/// a blank and the word of their row ("2,5 millones", "3,45 Milliarden"), the singular when the
/// shown value is 1; languages without a row use the English words.
[[nodiscard]] std::optional<std::string> size(const Decimal& amount, std::string_view language, const Locale& locale);

/// The currency's full name in `locale`, in the grammatical number of the whole `amount`, ready
/// to stand after a number ("US dollars", "Euro", "euros"): what follows the digits in ICU's
/// full-name currency format, passed through `midSentence`. Indonesian (`language` exactly
/// "id") names IDR "rupiah". Where the name does not follow the digits, or ICU cannot format
/// the code, it is `CurrencyCode::name` in the locale (the code itself when there is none).
[[nodiscard]] std::string currencyName(const CurrencyCode& currency, const Locale& locale, std::string_view language,
                                       const Decimal& amount);

/// `name` with its first letter lower-cased where `language` writes it so inside a sentence:
/// always for Portuguese, Spanish, French, Italian and Indonesian ("Euro" -> "euro"); in German
/// only for an adjective before a noun ("Schweizer Franken" -> "schweizer Franken", but "Euro"
/// and "US-Dollar" stay); never in other languages. A name whose first two letters are
/// capitals ("US dollars") or that doesn't start with a capital is left unchanged.
[[nodiscard]] std::string midSentence(std::string_view name, std::string_view language);

} // namespace kelvo::AmountInWords
