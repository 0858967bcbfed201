#include "core/money/AmountInWords.h"
#include "core/base/IcuText.h"
#include "core/money/IcuLocale.h"

#include <unicode/currunit.h>
#include <unicode/fmtable.h>
#include <unicode/fpositer.h>
#include <unicode/numberformatter.h>
#include <unicode/rbnf.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace kelvo::AmountInWords {
namespace {

// The first two characters of a language identifier ("de" of "de_CH"); only they pick the
// language rules below.
std::string_view prefixOf(std::string_view language) { return language.substr(0, 2); }

bool writesWithoutBlanks(std::string_view language) { return language.starts_with("ja") || language.starts_with("zh"); }

Decimal powerOfTen(int exponent) { return Decimal::fromParts(false, 1, exponent); }

// The spell-out words of a whole, non-negative number. ICU spells an int64 from its rules;
// a larger whole number goes to ICU as its exact digits, which ICU writes as grouped digits
// where its rules end. Soft hyphens (German compounds) are dropped so that printed words never
// break at a hidden hyphen. ICU's failure leaves the plain digits.
icu::UnicodeString spelledWhole(const Decimal& whole, const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString words;
    icu::RuleBasedNumberFormat formatter(icu::URBNF_SPELLOUT, locale, status);
    if (U_SUCCESS(status)) {
        icu::Formattable number;
        if (whole <= Decimal(std::numeric_limits<std::int64_t>::max())) {
            number.setInt64(whole.toInt64());
        } else {
            const std::string digits = whole.toString();
            number.setDecimalNumber(digits, status);
        }
        icu::FieldPosition position;
        if (U_SUCCESS(status)) formatter.format(number, words, position, status);
    }
    if (U_FAILURE(status) || words.isEmpty()) return icu::UnicodeString::fromUTF8(whole.toString());
    words.findAndReplace(icu::UnicodeString(static_cast<char16_t>(0x00AD)), icu::UnicodeString());
    return words;
}

// `text` with its first code point upper-cased under `locale`'s case rules (full mapping, so
// a first "ß" would become "SS"); the rest stays as it is.
icu::UnicodeString withFirstUpperCased(const icu::UnicodeString& text, const icu::Locale& locale) {
    if (text.isEmpty()) return text;
    const int32_t firstLength = U16_LENGTH(text.char32At(0));
    icu::UnicodeString first(text, 0, firstLength);
    first.toUpper(locale);
    return first + icu::UnicodeString(text, firstLength);
}

bool isNumberCharacter(UChar32 c) {
    const int8_t type = u_charType(c);
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

bool isSpacing(UChar32 c) { return u_isUWhiteSpace(c) || c == 0x00A0 || c == 0x202F; }

// Only three ASCII letters make an ISO code ICU's currency unit accepts.
bool isIsoShaped(const std::string& code) {
    if (code.size() != 3) return false;
    for (const char c : code) {
        if (c < 'A' || c > 'Z') return false;
    }
    return true;
}

// What follows the last digit of ICU's full-name currency text of `amount` (as a whole
// number), trimmed; empty when ICU can't format the code or writes the name before the number.
icu::UnicodeString nameAfterDigits(const CurrencyCode& currency, const icu::Locale& locale, const Decimal& amount) {
    if (!isIsoShaped(currency.rawValue()) || amount.isNaN()) return {};
    UErrorCode status = U_ZERO_ERROR;
    const std::string& letters = currency.rawValue();
    const char16_t code[4] = {char16_t(letters[0]), char16_t(letters[1]), char16_t(letters[2]), u'\0'};
    const icu::CurrencyUnit unit(code, status);
    if (U_FAILURE(status)) return {};
    const std::string digits = amount.toString();
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(locale)
                                        .unit(unit)
                                        .unitWidth(UNUM_UNIT_WIDTH_FULL_NAME)
                                        .precision(icu::number::Precision::integer())
                                        .roundingMode(UNUM_ROUND_HALFUP)
                                        .formatDecimal(digits, status)
                                        .toString(status);
    if (U_FAILURE(status)) return {};

    int32_t afterLastDigit = -1;
    for (int32_t i = 0; i < text.length(); i += U16_LENGTH(text.char32At(i))) {
        const UChar32 c = text.char32At(i);
        if (isNumberCharacter(c)) afterLastDigit = i + U16_LENGTH(c);
    }
    if (afterLastDigit < 0) return {};
    int32_t start = afterLastDigit;
    int32_t end = text.length();
    while (start < end && isSpacing(text.char32At(start))) start += U16_LENGTH(text.char32At(start));
    while (end > start && isSpacing(text.char32At(end - 1))) end = text.moveIndex32(end, -1);
    return icu::UnicodeString(text, start, end - start);
}

// One row of the size hint's words: singular and plural of 10^6, 10^9 and 10^12.
struct SizeWords {
    std::string_view prefix;
    std::array<std::string_view, 2> million;
    std::array<std::string_view, 2> billion;
    std::array<std::string_view, 2> trillion;
};

constexpr std::array<SizeWords, 7> sizeWordRows = {{
    {"en", {"million", "million"}, {"billion", "billion"}, {"trillion", "trillion"}},
    {"id", {"juta", "juta"}, {"miliar", "miliar"}, {"triliun", "triliun"}},
    {"es", {"millón", "millones"}, {"mil millones", "mil millones"}, {"billón", "billones"}},
    {"fr", {"million", "millions"}, {"milliard", "milliards"}, {"billion", "billions"}},
    {"de", {"Million", "Millionen"}, {"Milliarde", "Milliarden"}, {"Billion", "Billionen"}},
    {"pt", {"milhão", "milhões"}, {"bilhão", "bilhões"}, {"trilhão", "trilhões"}},
    {"ar", {"مليون", "مليون"}, {"مليار", "مليار"}, {"تريليون", "تريليون"}},
}};

const SizeWords& sizeWordsFor(std::string_view prefix) {
    for (const SizeWords& row : sizeWordRows) {
        if (row.prefix == prefix) return row;
    }
    return sizeWordRows[0];
}

// One row of the East Asian scales: the power of ten and its word in Japanese and Chinese.
struct EastAsianScale {
    int exponent;
    std::string_view japanese;
    std::string_view chinese;
};

constexpr std::array<EastAsianScale, 3> eastAsianScales = {{
    {12, "兆", "万亿"},
    {8, "億", "亿"},
    {4, "万", "万"},
}};

// `value` truncated to two decimals in `locale`'s number format with 0 to 2 fraction digits.
std::string truncatedNumberText(const Decimal& value, const Locale& locale) {
    const Decimal shown = value.rounded(2, RoundingMode::down);
    const std::string digits = shown.toString();
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(toIcu(locale))
                                        .precision(icu::number::Precision::minMaxFraction(0, 2))
                                        .roundingMode(UNUM_ROUND_DOWN)
                                        .formatDecimal(digits, status)
                                        .toString(status);
    return U_SUCCESS(status) ? toUtf8(text) : digits;
}

} // namespace

std::string spell(const Decimal& amount, const CurrencyCode& currency, std::string_view language) {
    if (amount.isNaN()) return {};
    const Locale locale{std::string(language)};
    const icu::Locale icuLocale = toIcu(locale);

    // Round to the currency's own minor units first, so a carry (0.999 USD) lands in the whole
    // part instead of reading "100/100", and a JPY amount is never given hundredths.
    const int minorUnits = std::clamp(currency.minorUnits(), 0, 18);
    const Decimal rounded = amount.magnitude().rounded(minorUnits, RoundingMode::plain);
    if (rounded.isNaN()) return {};
    const Decimal whole = rounded.rounded(0, RoundingMode::down);
    // A zero fraction may carry a huge exponent (1e40 - 1e40); it has no minor part to convert.
    const Decimal fraction = rounded - whole;
    const std::int64_t minor = fraction.isZero() ? 0 : (fraction * powerOfTen(minorUnits)).toInt64();

    icu::UnicodeString text = spelledWhole(whole, icuLocale);
    if (!writesWithoutBlanks(language)) text += u' ';
    text += icu::UnicodeString::fromUTF8(currencyName(currency, locale, language, whole));

    if (minor > 0) {
        std::string minorText = " ";
        if (language == "en") minorText += "and ";
        minorText += std::to_string(minor) + "/" + powerOfTen(minorUnits).toString();
        text += icu::UnicodeString::fromUTF8(minorText);
    }
    // An amount that rounds to zero reads as zero, without a sign.
    if (amount.isNegative() && !rounded.isZero()) text.insert(0, u"\u2212 ");
    return toUtf8(withFirstUpperCased(text, icuLocale));
}

std::optional<std::string> size(const Decimal& amount, std::string_view language, const Locale& locale) {
    if (amount.isNaN()) return std::nullopt;
    const Decimal x = amount.magnitude();
    if (x < powerOfTen(6)) return std::nullopt;

    const std::string_view prefix = prefixOf(language);
    if (prefix == "ja" || prefix == "zh") {
        for (const EastAsianScale& scale : eastAsianScales) {
            if (x < powerOfTen(scale.exponent)) continue;
            return truncatedNumberText(x / powerOfTen(scale.exponent), locale) +
                   std::string(prefix == "ja" ? scale.japanese : scale.chinese);
        }
        return std::nullopt; // unreachable: x is at least 10^6
    }

    const SizeWords& words = sizeWordsFor(prefix);
    int exponent = 6;
    const std::array<std::string_view, 2>* forms = &words.million;
    if (x >= powerOfTen(12)) {
        exponent = 12;
        forms = &words.trillion;
    } else if (x >= powerOfTen(9)) {
        exponent = 9;
        forms = &words.billion;
    }
    // The word agrees with the number shown: 1,009,999 reads "1 millón", not "1 millones".
    const Decimal value = x / powerOfTen(exponent);
    const bool singular = value.rounded(2, RoundingMode::down) == Decimal(1);
    return truncatedNumberText(value, locale) + " " + std::string((*forms)[singular ? 0 : 1]);
}

std::string currencyName(const CurrencyCode& currency, const Locale& locale, std::string_view language,
                         const Decimal& amount) {
    if (currency.rawValue() == "IDR" && language == "id") return "rupiah";
    const icu::UnicodeString name = nameAfterDigits(currency, toIcu(locale), amount);
    if (!name.isEmpty()) return midSentence(toUtf8(name), language);
    return currency.name(locale.identifier());
}

std::string midSentence(std::string_view name, std::string_view language) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(name);
    const int32_t blank = text.indexOf(u' ');
    const icu::UnicodeString firstPiece = blank < 0 ? text : icu::UnicodeString(text, 0, blank);
    if (firstPiece.isEmpty() || !u_isupper(firstPiece.char32At(0))) return std::string(name);
    const int32_t second = firstPiece.moveIndex32(0, 1);
    if (second < firstPiece.length() && u_isupper(firstPiece.char32At(second))) return std::string(name);

    const std::string_view prefix = prefixOf(language);
    bool lowerFirst = prefix == "pt" || prefix == "es" || prefix == "fr" || prefix == "it" || prefix == "id";
    if (prefix == "de") {
        // German lower-cases only an adjective before its noun ("Schweizer Franken"), never a
        // noun standing alone ("Euro") or a compound ("US-Dollar").
        lowerFirst = blank >= 0 && firstPiece.indexOf(u'-') < 0 &&
                     (firstPiece.endsWith(u"e") || firstPiece.endsWith(u"en") || firstPiece.endsWith(u"er") ||
                      firstPiece.endsWith(u"es"));
    }
    if (!lowerFirst) return std::string(name);
    icu::UnicodeString first(text, 0, second);
    first.toLower(icu::Locale::getRoot());
    return toUtf8(first + icu::UnicodeString(text, second));
}

} // namespace kelvo::AmountInWords
