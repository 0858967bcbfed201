#pragma once

#include <string_view>

#include <QString>

#include "app/views/kit/model/FigureText.h"
#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"

/// The number, amount and date texts of the overview's cards, in the number locale and the
/// interface language of the moment.
namespace kelvo::OverviewText {

/// The amount in `currency`, with "+" before a positive one when `showPlus`.
[[nodiscard]] QString money(const Decimal& amount, const CurrencyCode& currency, bool showPlus = false);
/// The short amount ("$1.5K") in `currency`.
[[nodiscard]] QString compact(const Decimal& amount, const CurrencyCode& currency, bool showPlus = false);
/// The short number without a currency ("1.5K"), for chart axes.
[[nodiscard]] QString compactNumber(const Decimal& amount);
/// A percentage with one decimal: "+" above zero, U+2212 below, nothing at zero ("+12.5%").
[[nodiscard]] QString signedPercent(const Decimal& percent);
/// The number with exactly `decimals` decimals in the number locale.
[[nodiscard]] QString number(const Decimal& value, int decimals);
/// A figure placed among words ("ARR %@", "%@ of %@") is the kit's figure piece (`FigureText::piece`).
using FigureText::piece;
/// The date written with a date template in the interface language.
[[nodiscard]] QString date(LocalDate day, std::string_view dateTemplate, bool standalone);

} // namespace kelvo::OverviewText
