#pragma once

#include <string_view>

#include <QString>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

/// The amount, number and date texts of the analytics cards, in the number locale and the
/// interface language of the moment.
namespace kelvo::AnalyticsText {

/// The amount in `currency`; "+" before a positive one when `signedText`.
[[nodiscard]] QString money(const Decimal& amount, const CurrencyCode& currency, bool signedText = false);
/// The short amount ("$1.5K") in `currency`.
[[nodiscard]] QString compact(const Decimal& amount, const CurrencyCode& currency, bool signedText = false);
/// The short number without a currency ("+1.5K").
[[nodiscard]] QString compactNumber(const Decimal& amount, bool signedText = false);
/// The fraction as a whole percent ("26%"), right to left in a left-to-right isolate.
[[nodiscard]] QString percent(const Decimal& fraction);
/// A percentage (already times 100) with one decimal: "+" above zero, U+2212 below, nothing at zero.
[[nodiscard]] QString signedPercent(const Decimal& percent);
/// The number with exactly `decimals` decimals in the number locale, halves away from zero,
/// U+2212 before a negative one.
[[nodiscard]] QString number(const Decimal& value, int decimals);
/// The date written with a date template in the interface language.
[[nodiscard]] QString date(LocalDate day, std::string_view dateTemplate, bool standalone = true);
/// A sign and a number joined so that the sign stays in front in a right-to-left interface.
[[nodiscard]] QString signedNumber(std::string_view sign, const QString& number);
/// `text` in a left-to-right isolate in a right-to-left interface; unchanged otherwise.
[[nodiscard]] QString isolated(const QString& text);
/// True while the interface language reads right to left.
[[nodiscard]] bool isRightToLeft();

} // namespace kelvo::AnalyticsText
