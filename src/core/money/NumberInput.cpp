#include "core/money/NumberInput.h"
#include "core/base/IcuText.h"
#include "core/money/IcuLocale.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <unicode/numberformatter.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace kelvo::NumberInput {

namespace {

constexpr UChar32 minusSign = 0x2212;        // −
constexpr UChar32 rightSingleQuote = 0x2019; // ’
constexpr int maximumFractionDigits = 20;

bool isAsciiDigit(UChar32 c) { return c >= '0' && c <= '9'; }

/// The code point at byte `i` of `text`, moving `i` past it; bytes that are not UTF-8 come out
/// as a negative value, which no rule below accepts.
UChar32 nextCodePoint(std::string_view text, std::size_t& i) {
    auto position = static_cast<int32_t>(i);
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), position, static_cast<int32_t>(text.size()), c);
    i = static_cast<std::size_t>(position);
    return c;
}

/// The text without blanks of any kind and without the apostrophes some regions group with,
/// as code points.
std::vector<UChar32> withoutBlanksAndApostrophes(std::string_view text) {
    std::vector<UChar32> kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const UChar32 c = nextCodePoint(text, i);
        if (c >= 0 && (u_isUWhiteSpace(c) || c == '\'' || c == rightSingleQuote)) continue;
        kept.push_back(c);
    }
    return kept;
}

/// Joins an integer part whose groups are split by one kind of mark ("1,234,567" or "1.234");
/// the first group has 1 to 3 digits and every later one exactly 3. Nullopt otherwise.
std::optional<std::string> joinedGroups(std::string_view integerPart) {
    const auto firstMark = integerPart.find_first_of(".,");
    if (firstMark == std::string_view::npos) return std::string(integerPart);
    const char mark = integerPart[firstMark];
    if (integerPart.find(mark == '.' ? ',' : '.') != std::string_view::npos) return std::nullopt;
    std::string digits;
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        const auto end = integerPart.find(mark, start);
        const std::size_t length = (end == std::string_view::npos ? integerPart.size() : end) - start;
        if (first ? (length < 1 || length > 3) : length != 3) return std::nullopt;
        digits.append(integerPart.substr(start, length));
        if (end == std::string_view::npos) return digits;
        start = end + 1;
    }
}

/// The first code point of `mark`, or -1 for an empty mark.
UChar32 firstCodePoint(std::string_view mark) {
    std::size_t i = 0;
    return mark.empty() ? -1 : nextCodePoint(mark, i);
}

/// `codePoints` with the locale's own marks, where they are not the marks of its Latin digits
/// (Arabic's ٫ and ٬), read as the Latin ones: a number pasted or typed in the locale's own
/// writing reads as it does written with ASCII digits.
void readOwnMarks(std::vector<UChar32>& codePoints, const Locale& locale) {
    const UChar32 ownDecimal = firstCodePoint(locale.decimalSeparator());
    const UChar32 ownGrouping = firstCodePoint(locale.groupingSeparator());
    const UChar32 latinDecimal = firstCodePoint(decimalMark(locale));
    const UChar32 latinGrouping = firstCodePoint(groupingMark(locale));
    for (UChar32& c : codePoints) {
        if (c == ownDecimal) c = latinDecimal;
        else if (c == ownGrouping) c = latinGrouping;
    }
}

} // namespace

std::string decimalMark(const Locale& locale) { return latinDigits(locale).decimalSeparator(); }

std::string groupingMark(const Locale& locale) { return latinDigits(locale).groupingSeparator(); }

Locale latinDigits(const Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale icuLocale = toIcu(locale);
    icuLocale.setKeywordValue("numbers", "latn", status);
    return U_SUCCESS(status) ? Locale(icuLocale.getName()) : locale;
}

std::optional<Decimal> parse(std::string_view text, const Locale& locale) {
    const char decimalMark = NumberInput::decimalMark(locale).starts_with(",") ? ',' : '.';
    const char groupingMark = decimalMark == ',' ? '.' : ',';

    std::vector<UChar32> codePoints = withoutBlanksAndApostrophes(text);
    readOwnMarks(codePoints, locale);
    std::size_t begin = 0;
    bool negative = false;
    if (!codePoints.empty() && (codePoints[0] == '-' || codePoints[0] == minusSign || codePoints[0] == '+')) {
        negative = codePoints[0] != '+';
        begin = 1;
    }
    if (begin == codePoints.size()) return std::nullopt;

    std::string body;
    body.reserve(codePoints.size() - begin);
    bool hasDigit = false;
    for (std::size_t i = begin; i < codePoints.size(); ++i) {
        const UChar32 c = codePoints[i];
        if (!isAsciiDigit(c) && c != '.' && c != ',') return std::nullopt;
        hasDigit = hasDigit || isAsciiDigit(c);
        body.push_back(static_cast<char>(c));
    }
    if (!hasDigit) return std::nullopt;

    // Which mark, if any, separates the fraction: decided by how often each mark occurs.
    const auto decimalCount = std::count(body.begin(), body.end(), decimalMark);
    const auto groupingCount = std::count(body.begin(), body.end(), groupingMark);
    std::optional<char> separator;
    if (decimalCount == 1) {
        separator = decimalMark;
    } else if (decimalCount >= 2) {
        if (groupingCount >= 2) return std::nullopt;
        if (groupingCount == 1) separator = groupingMark;
    } else if (groupingCount == 1) {
        // "1,234" groups thousands; "1,5", "12,3456" and "0,123" have a fraction.
        const std::size_t digitsAfter = body.size() - body.find(groupingMark) - 1;
        const bool leadingZeroThenMark = body.size() >= 2 && body[0] == '0' && body[1] == groupingMark;
        if (digitsAfter != 3 || leadingZeroThenMark) separator = groupingMark;
    }

    std::string_view integerPart = body;
    std::string_view fraction;
    if (separator) {
        const auto at = body.find(*separator);
        integerPart = std::string_view(body).substr(0, at);
        fraction = std::string_view(body).substr(at + 1);
        if (fraction.empty() || fraction.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
    }
    std::optional<std::string> integerDigits = joinedGroups(integerPart);
    if (!integerDigits) return std::nullopt;
    if (integerDigits->empty()) {
        if (fraction.empty()) return std::nullopt;
        *integerDigits = "0";
    }

    std::string plain = std::move(*integerDigits);
    if (!fraction.empty()) {
        plain.push_back('.');
        plain.append(fraction);
    }
    const std::optional<Decimal> value = Decimal::parse(plain);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

namespace {

/// One character of typed text as `grouped` reads it.
enum class Typed { digit, decimalMark, otherMark, minus, dropped };

/// A typed character and, for a digit, the digit.
struct TypedChar {
    Typed kind;
    char digit = 0;
};

/// `text` read character by character: ASCII digits, the locale's decimal mark (`decimalMark`,
/// or its own mark where its digits are not Latin), the other of "." and "," (and the locale's
/// own grouping mark, which `parse` reads as that one), minus signs, and everything else.
std::vector<TypedChar> typedChars(std::string_view text, const Locale& locale) {
    const std::string decimalSeparator = decimalMark(locale);
    const std::string ownDecimal = locale.decimalSeparator();
    const char other = decimalSeparator.starts_with(",") ? '.' : ',';
    const UChar32 ownGrouping = firstCodePoint(locale.groupingSeparator());
    const bool ownGroupingIsOther = firstCodePoint(groupingMark(locale)) == other;
    std::vector<TypedChar> read;
    read.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        const std::string& mark = !ownDecimal.empty() && rest.starts_with(ownDecimal) ? ownDecimal : decimalSeparator;
        if (!mark.empty() && rest.starts_with(mark)) {
            read.push_back({Typed::decimalMark});
            i += mark.size();
            continue;
        }
        const UChar32 c = nextCodePoint(text, i);
        if (isAsciiDigit(c)) read.push_back({Typed::digit, static_cast<char>(c)});
        else if (c == other || (ownGroupingIsOther && c == ownGrouping && c >= 0)) read.push_back({Typed::otherMark});
        else if (c == '-' || c == minusSign) read.push_back({Typed::minus});
        else read.push_back({Typed::dropped});
    }
    return read;
}

/// Where in `read` the fraction starts, as `parse` would choose the decimal separator: the
/// first decimal mark; a lone mark of the other kind where there is no decimal mark and it is
/// not followed by exactly three digits (or stands after a lone 0 or nothing), or where there
/// are two decimal marks or more (they group); none otherwise.
std::optional<std::size_t> separatorAt(const std::vector<TypedChar>& read) {
    std::optional<std::size_t> firstDecimal;
    std::optional<std::size_t> lastOther;
    int decimals = 0;
    int others = 0;
    for (std::size_t k = 0; k < read.size(); ++k) {
        if (read[k].kind == Typed::decimalMark) {
            ++decimals;
            if (!firstDecimal) firstDecimal = k;
        } else if (read[k].kind == Typed::otherMark) {
            ++others;
            lastOther = k;
        }
    }
    if (decimals >= 2 && others == 1) return lastOther;
    if (decimals >= 1) return firstDecimal;
    if (others != 1) return std::nullopt;
    int digitsAfter = 0;
    for (std::size_t k = *lastOther + 1; k < read.size(); ++k) digitsAfter += read[k].kind == Typed::digit ? 1 : 0;
    std::string digitsBefore;
    for (std::size_t k = 0; k < *lastOther; ++k)
        if (read[k].kind == Typed::digit) digitsBefore.push_back(read[k].digit);
    if (digitsAfter != 3 || digitsBefore.empty() || digitsBefore == "0") return lastOther;
    return std::nullopt;
}

} // namespace

std::string grouped(std::string_view text, int decimals, const Locale& locale, bool allowsNegative) {
    const std::vector<TypedChar> read = typedChars(text, locale);
    const std::optional<std::size_t> separator = separatorAt(read);

    std::string integerDigits;
    std::string fractionDigits;
    bool negative = false;
    for (std::size_t k = 0; k < read.size(); ++k) {
        const bool inFraction = separator && k > *separator;
        switch (read[k].kind) {
        case Typed::digit:
            if (!inFraction) integerDigits.push_back(read[k].digit);
            else if (static_cast<int>(fractionDigits.size()) < decimals) fractionDigits.push_back(read[k].digit);
            break;
        case Typed::minus:
            if (allowsNegative && !inFraction && integerDigits.empty()) negative = true;
            break;
        default: break; // marks that group, a second separator, blanks, letters, "+"
        }
    }

    if (!integerDigits.empty()) {
        // Leading zeros go, but a lone 0 stays.
        integerDigits.erase(0, std::min(integerDigits.find_first_not_of('0'), integerDigits.size() - 1));
    }
    const bool showsSeparator = separator && decimals > 0;
    if (showsSeparator && integerDigits.empty()) integerDigits = "0";

    const std::string groupingSeparator = groupingMark(locale);
    std::string result = negative ? "-" : "";
    for (std::size_t k = 0; k < integerDigits.size(); ++k) {
        if (k > 0 && (integerDigits.size() - k) % 3 == 0) result += groupingSeparator;
        result.push_back(integerDigits[k]);
    }
    if (showsSeparator) {
        result += decimalMark(locale);
        result += fractionDigits;
    }
    return result;
}

bool hasSeparator(std::string_view text, const Locale& locale) {
    return separatorAt(typedChars(text, locale)).has_value();
}

std::string exact(const Decimal& value, const Locale& locale, int minimumFractionDigits) {
    using namespace icu::number;
    UErrorCode status = U_ZERO_ERROR;
    // ASCII digits whatever the locale's own numbering system, so the text reads back.
    const icu::Locale icuLocale = toIcu(latinDigits(locale));
    const int minimum = std::clamp(minimumFractionDigits, 0, maximumFractionDigits);
    const LocalizedNumberFormatter formatter = NumberFormatter::withLocale(icuLocale)
                                                   .grouping(UNUM_GROUPING_OFF)
                                                   .precision(Precision::minMaxFraction(minimum, maximumFractionDigits))
                                                   .roundingMode(UNUM_ROUND_HALFUP);
    const FormattedNumber formatted = value.isNaN() ? formatter.formatDouble(std::nan(""), status)
                                                    : formatter.formatDecimal(value.toString(), status);
    icu::UnicodeString text;
    if (U_SUCCESS(status)) text = formatted.toString(status);
    if (U_FAILURE(status)) return value.toString(); // ICU out of memory: the plain digits still edit
    // Right-to-left locales put invisible direction marks around the minus; an editable field
    // needs none, and `parse` accepts only visible characters.
    for (const UChar mark : {u'\u061C', u'\u200E', u'\u200F'}) text.findAndReplace(icu::UnicodeString(mark), "");
    return toUtf8(text);
}

std::string exactAmount(const Decimal& amount, int decimals, const Locale& locale) {
    const int places = std::max(decimals, 0);
    return exact(amount.rounded(places, RoundingMode::plain), locale, places);
}

} // namespace kelvo::NumberInput
