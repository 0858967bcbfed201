#include "app/l10n/CountText.h"

#include <unicode/numberformatter.h>

#include <algorithm>
#include <vector>

#include "app/l10n/L10n.h"
#include "core/base/BidiText.h"
#include "core/base/IcuText.h"
#include "core/dates/DayOfMonth.h"
#include "core/money/Format.h"
#include "core/money/IcuLocale.h"
#include "core/money/Placeholders.h"

namespace kelvo::CountText {

std::string dayOfMonth(std::int64_t day) {
    // The labels know Chinese by its language subtag ("zh"), the interface by its table's name
    // ("zh-Hans"); the digits follow the same interface language.
    std::string code = Format::state().language;
    if (code.starts_with("zh")) code = "zh";
    std::string label = DayOfMonth::label(day, code);
    // The label writes the number in Latin digits; the interface language may write others.
    const std::string latin = std::to_string(day);
    if (const std::size_t at = label.find(latin); at != std::string::npos) label.replace(at, latin.size(), L10n::number(day));
    return label;
}

std::string decimal(const Decimal& value, int decimals) {
    const std::vector<FormatArgument> argument{value};
    return Placeholders::fill("%." + std::to_string(decimals) + "f", argument, Format::state().locale);
}

std::string percent(const Decimal& fraction, int maxDecimals, int minDecimals) {
    if (fraction.isNaN()) return {};
    using namespace icu::number;
    // The figure in the number locale's digits and marks, its sign set as every percentage of
    // the interface sets it; built on each call, as these texts are few.
    const LocalizedNumberFormatter formatter =
        NumberFormatter::withLocale(toIcu(Format::state().locale))
            .scale(Scale::powerOfTen(2))
            .precision(
                Precision::minMaxFraction(std::clamp(minDecimals, 0, std::clamp(maxDecimals, 0, Decimal::maxDigits)),
                                          std::clamp(maxDecimals, 0, Decimal::maxDigits)))
            .roundingMode(UNUM_ROUND_HALFUP)
            .grouping(UNUM_GROUPING_OFF)
            .sign(UNUM_SIGN_NEGATIVE);
    const std::string digits = fraction.toString();
    UErrorCode status = U_ZERO_ERROR;
    const FormattedNumber formatted =
        formatter.formatDecimal(icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), status);
    const icu::UnicodeString text = formatted.toString(status);
    if (U_FAILURE(status)) return digits;
    const std::string written = Format::withPercentSign(toUtf8(text));
    // Latin digits and "%" among right-to-left words are one left-to-right piece: a percent sign
    // that ends a sentence ("هامش 26.3%") would otherwise be drawn before the digits.
    if (Format::isRightToLeft(Format::state().language) && Format::writesLatinDigits())
        return std::string(BidiText::leftToRightIsolate) + written + std::string(BidiText::popIsolate);
    return written;
}

} // namespace kelvo::CountText
