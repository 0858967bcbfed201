/*
 * Turns decimals, dates, names and investment types into the strings and colours the investment
 * screens draw. The number functions first settle how many decimals to show, then leave digits and
 * marks to the shared formatters and convert the result to `QString`. A percentage set into a
 * sentence is put together from a sign and unsigned digits. The functions keep no state of their
 * own, but the language is read at the moment of the call, so a finished text does not follow a
 * later language change.
 */
#include "app/views/investments/model/InvestmentTexts.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/l10n/CountText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/GoalTexts.h"
#include "core/base/BidiText.h"
#include "core/base/TextKey.h"
#include "core/investments/HoldingFacts.h"
#include "core/money/Format.h"

namespace kelvo::InvestmentTexts {

namespace {

// The type titles, as keys of the translation tables, in the order of the types.
constexpr std::array typeKeys{textKey("Stocks & ETFs"), textKey("Funds"),   textKey("Bonds & notes"),
                              textKey("Term deposits"), textKey("Gold & metals"), textKey("Crypto"),
                              textKey("Real estate"),   textKey("Other")};

} // namespace

QString exactNumber(const Decimal& value) { return number(value, neededDecimals(value)); }

QString compact(const Decimal& amount, const CurrencyCode& currency, bool showPlus) {
    return FigureText::piece(QString::fromStdString(Format::compact(amount, currency, showPlus)));
}

QString date(LocalDate day, std::string_view dateTemplate, bool standalone) {
    return QString::fromStdString(Format::date(day, dateTemplate, standalone));
}


namespace {

// The sign of a percentage, which follows the value itself: a small loss still reads as a loss
// at one decimal.
std::string percentSign(const Decimal& percent) {
    if (percent.signum() > 0) return "+";
    if (percent.signum() < 0) return std::string(Format::minusSign);
    return {};
}

} // namespace

QString signedPercent(const Decimal& percent) { return QString::fromStdString(Format::signedPercent(percent, 1)); }

QString sentencePercent(const Decimal& percent) {
    // One decimal always, so a row's percentages line up ("+27.0%", "+4.3%").
    const std::string digits = CountText::percent(percent.magnitude() / Decimal(100), 1, 1);
    return QString::fromStdString(
        BidiText::signedNumber(percentSign(percent), digits, Format::isRightToLeft(Format::state().language)));
}

QString sentenceName(std::string_view name) {
    return BidiText::firstStrong(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

QString sentenceRate(const Decimal& rate) {
    // A rate that needs one decimal is raised to two here, one that needs four keeps four.
    return QString::fromStdString(CountText::percent(rate / Decimal(100), std::clamp(neededDecimals(rate), 2, 8), 2));
}

QString couponRate(const Decimal& rate) { return number(rate, std::max(2, neededDecimals(rate))); }

QString ratePercent(const Decimal& rate) {
    // Uses the same decimals as `couponRate`, so a rate reads alike in both: 4.5 gets two, 4.125
    // gets three.
    const std::string text = Format::percentFigure(rate, std::max(2, neededDecimals(rate)));
    if (!Format::isRightToLeft(Format::state().language)) return QString::fromStdString(text);
    // Digits and the percent sign stay one left-to-right piece inside right-to-left text.
    return QString::fromStdString(BidiText::isolated(text, BidiText::Isolate::leftToRight));
}

QString priceText(const Holding& holding, const Decimal& price) {
    if (holding.type == InvestmentType::bonds) return number(price, 2);
    return money(price.magnitude(), holding.currency);
}

// Matches whole words exactly, case included, so "Shares" comes back unchanged.
std::string unitSingular(std::string_view unit) {
    if (unit == "shares") return "share";
    if (unit == "units") return "unit";
    if (unit == "coins") return "coin";
    return std::string(unit);
}

QString typeTitle(InvestmentType type) {
    // The enumerator's value is the index, so a new type needs its key at the same position in
    // `typeKeys`; a value past the end takes the last title.
    const auto index = static_cast<std::size_t>(type);
    return kelvo::tr(index < typeKeys.size() ? typeKeys[index] : typeKeys.back());
}

TypeColour typeColour(InvestmentType type) {
    switch (type) {
    case InvestmentType::stocks: return {ColorRole::chartLine};
    case InvestmentType::funds: return {ColorRole::info};
    case InvestmentType::bonds: return {std::nullopt, {0x56CCF2, 0x0E7490}};
    case InvestmentType::deposits: return {ColorRole::positive};
    case InvestmentType::metals: return {ColorRole::warning};
    case InvestmentType::crypto: return {std::nullopt, {0xF2994A, 0xC2410C}};
    case InvestmentType::realEstate: return {std::nullopt, {0xBB87FC, 0x7C3AED}};
    case InvestmentType::other: return {ColorRole::textTertiary};
    }
    // Reached only by a value outside the listed types. With no `default`, compilers can warn
    // about a type the switch leaves out.
    return {ColorRole::textTertiary};
}

ColorRole signRole(const Decimal& amount) {
    if (amount.signum() > 0) return ColorRole::positive;
    if (amount.signum() < 0) return ColorRole::negative;
    return ColorRole::textTertiary;
}

std::optional<Decimal> percentOf(const Decimal& part, const Decimal& base) {
    // A negative base would turn the sign round: a gain of 50 on −200 would read as −25%.
    if (base.signum() <= 0) return std::nullopt;
    // Rounding comes after scaling, so 1 of 3 gives 33.3.
    return (part / base * Decimal(100)).rounded(1, RoundingMode::plain);
}

} // namespace kelvo::InvestmentTexts
