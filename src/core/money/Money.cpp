#include "core/money/Money.h"
#include "core/base/IcuText.h"
#include "core/money/IcuLocale.h"
#include "core/money/NumberFormatters.h"

#include <unicode/currunit.h>
#include <unicode/numberformatter.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "core/base/HashCombine.h"

namespace kelvo {

constexpr auto Money::jsonFields() {
    return jsonFieldList(jsonRequired<&Money::amount>("amount"), jsonRequired<&Money::currency>("currency"));
}

template struct RecordCoding<Money>;

namespace {

namespace number = icu::number;

// One character of a UTF-8 text: where it starts, how many bytes it takes, its code point.
struct Character {
    std::size_t offset;
    std::size_t length;
    UChar32 codePoint;
};

std::vector<Character> characters(std::string_view text) {
    std::vector<Character> result;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < size) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, size, c);
        result.push_back({static_cast<std::size_t>(start), static_cast<std::size_t>(i - start), c});
    }
    return result;
}

bool isDigit(UChar32 c) { return c >= 0 && u_isdigit(c); }

icu::StringPiece piece(const std::string& text) {
    return icu::StringPiece(text.data(), static_cast<int32_t>(text.size()));
}

// Formats the decimal's own digits (never through a double); nullopt when ICU refuses.
std::optional<std::string> formatDecimalDigits(const number::LocalizedNumberFormatter& formatter, const Decimal& value) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string digits = value.toString();
    number::FormattedNumber result = formatter.formatDecimal(piece(digits), status);
    if (U_FAILURE(status)) return std::nullopt;
    icu::UnicodeString text = result.toString(status);
    if (U_FAILURE(status)) return std::nullopt;
    return toUtf8(text);
}

// A ready currency formatter and whether it lays out the "XXX" stand-in code.
struct CurrencyFormatter {
    number::LocalizedNumberFormatter formatter;
    bool standIn = false;
};

// Currency formatters are made once per locale, currency and presentation and shared: lists
// write thousands of amounts, and ICU's formatters are immutable and safe from any thread.
std::shared_ptr<const CurrencyFormatter> currencyFormatter(const CurrencyCode& currency, const Locale& locale,
                                                           bool isoCode) {
    static std::shared_mutex mutex;
    static std::map<std::string, std::shared_ptr<const CurrencyFormatter>, std::less<>> cache;
    std::string key = locale.identifier();
    key.append(1, ' ').append(currency.rawValue()).append(isoCode ? " code" : " sign");
    {
        std::shared_lock lock(mutex);
        if (auto found = cache.find(key); found != cache.end()) return found->second;
    }
    auto formatter = number::NumberFormatter::withLocale(toIcu(locale))
                         .precision(number::Precision::fixedFraction(currency.minorUnits()))
                         .roundingMode(UNUM_ROUND_HALFUP);
    auto made = std::make_shared<CurrencyFormatter>(CurrencyFormatter{formatter, false});
    if (!currency.rawValue().empty()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::CurrencyUnit unit(piece(currency.rawValue()), status);
        made->standIn = U_FAILURE(status);
        if (made->standIn) {
            status = U_ZERO_ERROR;
            unit = icu::CurrencyUnit(u"XXX", status);
        }
        made->formatter =
            formatter.unit(unit).unitWidth(isoCode || made->standIn ? UNUM_UNIT_WIDTH_ISO_CODE : UNUM_UNIT_WIDTH_SHORT);
    }
    std::unique_lock lock(mutex);
    return cache.try_emplace(std::move(key), std::move(made)).first->second;
}

// The currency text of `amount` with exactly the currency's minor units, in the standard
// presentation (the locale's sign) or with the letter code. Codes ICU cannot take (not three
// invariant characters) are laid out as the "XXX" code and put in its place afterwards.
std::string currencyText(const Decimal& amount, const CurrencyCode& currency, const Locale& locale, bool isoCode) {
    const auto made = currencyFormatter(currency, locale, isoCode);
    if (currency.rawValue().empty()) // no code to show: the bare number
        return formatDecimalDigits(made->formatter, amount).value_or(amount.toString());
    std::optional<std::string> text = formatDecimalDigits(made->formatter, amount);
    if (!text) return currency.rawValue() + " " + amount.toString();
    if (made->standIn) {
        if (const auto at = text->find("XXX"); at != std::string::npos) text->replace(at, 3, currency.rawValue());
    }
    return *text;
}

std::size_t spacingLength(std::string_view text) {
    for (std::string_view space : {std::string_view(" "), std::string_view("\u00A0"), std::string_view("\u202F")})
        if (text.starts_with(space)) return space.size();
    return 0;
}

bool endsInLetter(const std::string& text) {
    const auto chars = characters(text);
    return !chars.empty() && u_isalpha(chars.back().codePoint);
}

// Puts the currency's known sign where the locale wrote the bare letter code: "SGD 1,234.56"
// becomes "S$1,234.56", while "KES 500.00" becomes "KSh 500.00" (a sign of more than two
// characters ending in a letter keeps its space before the digits).
std::string withKnownSign(std::string text, const CurrencyCode& currency) {
    const std::string sign = currency.symbol();
    const std::string& code = currency.rawValue();
    if (sign == code) return text;
    const auto at = text.find(code);
    if (at == std::string::npos) return text;
    const std::size_t afterCode = at + code.size();
    std::size_t afterSpacing = afterCode;
    while (const std::size_t length = spacingLength(std::string_view(text).substr(afterSpacing)))
        afterSpacing += length;
    std::size_t end = afterCode;
    if (afterSpacing < text.size()) {
        const auto next = characters(std::string_view(text).substr(afterSpacing, 4));
        const bool keepsSpace = characters(sign).size() > 2 && endsInLetter(sign);
        if (!next.empty() && isDigit(next.front().codePoint) && !keepsSpace) end = afterSpacing;
    }
    text.replace(at, end - at, sign);
    return text;
}

std::string standardCurrencyText(const Decimal& amount, const CurrencyCode& currency, const Locale& locale) {
    return withKnownSign(currencyText(amount, currency, locale, false), currency);
}

} // namespace

MoneyError::MoneyError(Case errorCase, CurrencyCode left, CurrencyCode right)
    : WrittenError("An amount in " + left.rawValue() + " cannot be combined with one in " + right.rawValue() +
                   " without converting it first."),
      case_(errorCase),
      left_(std::move(left)),
      right_(std::move(right)) {}

Money Money::rounded() const { return Money(amount.rounded(currency.minorUnits(), RoundingMode::plain), currency); }

std::string Money::description() const { return currency.rawValue() + " " + amount.toString(); }

std::string Money::formatted(const Locale& locale, bool code) const {
    if (code) return currencyText(amount, currency, locale, true);
    return standardCurrencyText(amount, currency, locale);
}

std::string Money::compactFormatted(const Locale& locale, const std::optional<Locale>& separatorsFrom) const {
    return compactFormatted(locale, locale, separatorsFrom);
}

std::string Money::compactFormatted(const Locale& layout, const Locale& words,
                                    const std::optional<Locale>& separatorsFrom) const {
    std::string pattern = standardCurrencyText(Decimal(1), currency, layout);
    const auto chars = characters(pattern);
    std::optional<std::size_t> first;
    std::size_t end = 0;
    for (const Character& c : chars) {
        if (!isDigit(c.codePoint)) continue;
        if (!first) first = c.offset;
        end = c.offset + c.length;
    }
    if (!first) return pattern;
    pattern.replace(*first, end - *first, kelvo::compactFormatted(amount.magnitude(), words, separatorsFrom));
    return pattern;
}

Money operator+(const Money& left, const Money& right) {
    if (left.currency != right.currency)
        throw MoneyError(MoneyError::Case::currencyMismatch, left.currency, right.currency);
    return Money(left.amount + right.amount, left.currency);
}

Money operator-(const Money& left, const Money& right) {
    if (left.currency != right.currency)
        throw MoneyError(MoneyError::Case::currencyMismatch, left.currency, right.currency);
    return Money(left.amount - right.amount, left.currency);
}

std::string compactFormatted(const Decimal& value, const Locale& locale, const std::optional<Locale>& separatorsFrom) {
    if (value.isNaN()) return value.toString();
    const Decimal magnitude = value.magnitude();
    const Decimal whole = magnitude.rounded(0, RoundingMode::plain);
    const Decimal thousand(1000);
    const auto wholeText = [&] {
        const auto& formatter = sharedNumberFormatter(locale.identifier() + " whole", [&] {
            return number::NumberFormatter::withLocale(toIcu(locale))
                .precision(number::Precision::integer())
                .roundingMode(UNUM_ROUND_HALFUP);
        });
        return formatDecimalDigits(formatter, whole);
    };
    std::optional<std::string> text;
    if (whole < thousand) {
        text = wholeText();
    } else {
        const auto& formatter = sharedNumberFormatter(locale.identifier() + " compact", [&] {
            return number::NumberFormatter::withLocale(toIcu(locale))
                .notation(number::Notation::compactShort())
                .precision(number::Precision::minMaxFraction(0, 1))
                .roundingMode(UNUM_ROUND_HALFUP);
        });
        text = formatDecimalDigits(formatter, magnitude < thousand ? thousand : magnitude);
        const auto hasWord = [](const std::optional<std::string>& written) {
            const auto chars = written ? characters(*written) : std::vector<Character>{};
            return std::any_of(chars.begin(), chars.end(), [](const Character& c) { return u_isalpha(c.codePoint); });
        };
        // A language that shortens only larger figures (Japanese and Chinese from 万, German
        // from a million) gives the figure itself, where a tenth ("6168,4") means nothing: it
        // is written whole, grouped as the language groups it ("6,168", "15.300"). One whose
        // first word is ten thousand would step its figures below ten of them by a thousand
        // ("1.7万" for 16,900) where the languages that shorten thousands step by a hundred
        // ("16.9K"): those are written whole too ("16,900").
        if (text && !hasWord(text)) text = wholeText();
        else if (text && whole < Decimal(100000) && !hasWord(formatDecimalDigits(formatter, thousand)))
            text = wholeText();
    }
    if (!text) return whole.toString();
    if (separatorsFrom) return swappingNumberMarks(*text, locale, *separatorsFrom);
    return *text;
}

int exchangeRateScale(const Decimal& rate) {
    if (rate.isNaN() || rate.signum() <= 0) return 4;
    if (rate >= Decimal(100)) return 0;
    if (rate >= Decimal(1)) return 4;
    const Decimal tenth = Decimal(1) / Decimal(10);
    int count = 4;
    Decimal scaled = rate;
    while (scaled < tenth && count <= 11) {
        scaled *= Decimal(10);
        ++count;
    }
    return count;
}

std::string swappingNumberMarks(std::string_view text, const Locale& from, const Locale& to) {
    const std::string fromDecimal = from.decimalSeparator();
    const std::string fromGrouping = from.groupingSeparator();
    const std::string toDecimal = to.decimalSeparator();
    const std::string toGrouping = to.groupingSeparator();
    const auto chars = characters(text);
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::string_view character = text.substr(chars[i].offset, chars[i].length);
        const bool flanked =
            i > 0 && i + 1 < chars.size() && isDigit(chars[i - 1].codePoint) && isDigit(chars[i + 1].codePoint);
        if (flanked && character == fromDecimal)
            result += toDecimal;
        else if (flanked && character == fromGrouping)
            result += toGrouping;
        else
            result += character;
    }
    return result;
}

} // namespace kelvo

std::size_t std::hash<kelvo::Money>::operator()(const kelvo::Money& money) const noexcept {
    std::size_t seed = money.amount.hashValue();
    kelvo::hashCombine(seed, std::hash<kelvo::CurrencyCode>{}(money.currency));
    return seed;
}
