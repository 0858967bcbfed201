#pragma once

#include <optional>
#include <string_view>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/HoldingTexts.h"
#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Holding.h"

/// The number, money, date and name texts the investment screens write, in the number locale
/// and the interface language of the moment, and the colours they give investment types and
/// signed figures.
namespace kelvo::InvestmentTexts {

// The numbers, quantities and unit words are the kit's: the chart's account panel writes them
// too. Money is the kit's figure: one left-to-right isolate in a right-to-left interface.
using HoldingTexts::neededDecimals;
using HoldingTexts::number;
using HoldingTexts::quantityText;
using HoldingTexts::unitsText;
using HoldingTexts::unitWord;
using FigureText::money;

/// `value` with the decimals it needs (at most 8): a figure, or a count beside words (a lot's
/// quantity, a split's ratio).
[[nodiscard]] QString exactNumber(const Decimal& value);

/// The short money text ("$1.5K") with the same sign rules.
[[nodiscard]] QString compact(const Decimal& amount, const CurrencyCode& currency, bool showPlus = false);
/// A date by a date template in the interface language.
[[nodiscard]] QString date(LocalDate day, std::string_view dateTemplate, bool standalone = false);
/// A percentage given in per cent with one decimal: "+" above zero, U+2212 below, nothing at
/// zero, kept in one piece in a right-to-left interface; the number style's digits and marks.
[[nodiscard]] QString signedPercent(const Decimal& percent);
/// `signedPercent` set into a sentence ("+20% on $100.00 cost"): the number style's digits and
/// percent sign (`CountText::percent`), one decimal at most, the sign kept in front.
[[nodiscard]] QString sentencePercent(const Decimal& percent);
/// A name the user gave (a holding's, where one is held, a group) set into a sentence: in a
/// right-to-left interface in a first-strong isolate, so a Latin name keeps its own order and
/// cannot carry the sentence's quotation marks or question mark off to its side.
[[nodiscard]] QString sentenceName(std::string_view name);
/// A coupon or interest rate in per cent set into a sentence ("4.5% a year"): the number style's
/// digits and percent sign, the decimals the rate has (at most eight).
[[nodiscard]] QString sentenceRate(const Decimal& rate);
/// A coupon or interest rate in per cent: two decimals, more when the rate needs them (at most
/// eight). The caller adds "%".
[[nodiscard]] QString couponRate(const Decimal& rate);
/// `couponRate` with "%" after it, kept in one piece in a right-to-left interface.
[[nodiscard]] QString ratePercent(const Decimal& rate);

/// A price of the holding: bonds the number with two decimals (per 100 of face value), else
/// money in its currency without a sign.
[[nodiscard]] QString priceText(const Holding& holding, const Decimal& price);
/// The singular of a unit word (share, unit, coin); any other word unchanged.
[[nodiscard]] std::string unitSingular(std::string_view unit);

/// The type's title, translated.
[[nodiscard]] QString typeTitle(InvestmentType type);

/// The colour of an investment type in the allocation bar, the type groups and charts: a role
/// of the palette, or a value of its own per appearance.
struct TypeColour {
    std::optional<ColorRole> role;
    ColorPair pair{};
    friend bool operator==(const TypeColour&, const TypeColour&) = default;
};
[[nodiscard]] TypeColour typeColour(InvestmentType type);

/// The colour of a signed figure: positive above zero, negative below, tertiary at zero.
[[nodiscard]] ColorRole signRole(const Decimal& amount);

/// The realized share of cost (R ÷ S × 100) or the gain of a group as per cent of its cost,
/// rounded to one decimal half away from zero; none when the base is not above zero.
[[nodiscard]] std::optional<Decimal> percentOf(const Decimal& part, const Decimal& base);

} // namespace kelvo::InvestmentTexts
