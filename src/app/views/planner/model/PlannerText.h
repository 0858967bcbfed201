#pragma once

#include <string_view>

#include <QString>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

/// The number, amount and date texts of the planner, in the number locale and the interface
/// language of the moment, all in the number style's digits. Amounts and percentages, right to
/// left, sit in a left-to-right isolate, so a sentence around them cannot move their signs.
namespace kelvo::PlannerText {

/// The amount in `currency`, "+" before a positive one when `showPlus`.
[[nodiscard]] QString money(const Decimal& amount, const CurrencyCode& currency, bool showPlus = false);
/// The amount in whole units of `currency`.
[[nodiscard]] QString whole(const Decimal& amount, const CurrencyCode& currency, bool showPlus = false);
/// The short amount ("$1.5K") in `currency`.
[[nodiscard]] QString compact(const Decimal& amount, const CurrencyCode& currency, bool showPlus = false);
/// A fraction as whole percent in the number locale (0.5 gives "50%"): a figure standing on its
/// own (a table cell, a chip beside amounts).
[[nodiscard]] QString percent(const Decimal& fraction);
/// A fraction as whole percent set among words ("88% of $17,250.00"): the number style's
/// percent sign, as the counts beside it (`CountText::percent`).
[[nodiscard]] QString percentInWords(const Decimal& fraction);
/// A change in percent, already times 100, with its sign ("+15%", "−2%", "+0%") as one figure.
[[nodiscard]] QString signedPercent(const Decimal& percent);
/// The date written with a date template in the interface language.
[[nodiscard]] QString date(LocalDate day, std::string_view dateTemplate, bool standalone);
/// The short stand-alone month name, a blank and the two-digit year ("Mar 26", in Arabic
/// "مارس 26" with a Latin number style): the identity of a month on the planner's charts,
/// unique within any run of months shorter than a century.
[[nodiscard]] QString monthLabel(LocalDate month);
/// True while the interface reads right to left.
[[nodiscard]] bool rightToLeft();

} // namespace kelvo::PlannerText
