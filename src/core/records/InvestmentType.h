#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/base/TextKey.h"

#include "core/base/EnumCases.h"

namespace kelvo {

// The enumerations of the investment records. Each is stored as its case name; any other text
// fails the reading of the books.

/// What an income trade was.
enum class InvestmentIncomeKind : std::uint8_t { dividend, coupon, interest, staking, rent, other };

/// The income kinds in their fixed order, with their stored texts.
constexpr auto enumCases(InvestmentIncomeKind) {
    using K = InvestmentIncomeKind;
    return std::to_array<EnumCase<K>>({{K::dividend, "dividend"},
                                       {K::coupon, "coupon"},
                                       {K::interest, "interest"},
                                       {K::staking, "staking"},
                                       {K::rent, "rent"},
                                       {K::other, "other"}});
}

/// The English title of an income kind (the source text that screens translate).
[[nodiscard]] constexpr std::string_view incomeKindTitle(InvestmentIncomeKind kind) noexcept {
    switch (kind) {
    case InvestmentIncomeKind::dividend: return "Dividend";
    case InvestmentIncomeKind::coupon: return "Coupon";
    case InvestmentIncomeKind::interest: return "Interest";
    case InvestmentIncomeKind::staking: return "Staking reward";
    case InvestmentIncomeKind::rent: return "Rent";
    case InvestmentIncomeKind::other: return "Other income";
    }
    return {};
}

/// The kind of a holding.
enum class InvestmentType : std::uint8_t { stocks, funds, bonds, deposits, metals, crypto, realEstate, other };

/// The types in their fixed order, with their stored texts.
constexpr auto enumCases(InvestmentType) {
    using T = InvestmentType;
    return std::to_array<EnumCase<T>>({{T::stocks, "stocks"},
                                       {T::funds, "funds"},
                                       {T::bonds, "bonds"},
                                       {T::deposits, "deposits"},
                                       {T::metals, "metals"},
                                       {T::crypto, "crypto"},
                                       {T::realEstate, "realEstate"},
                                       {T::other, "other"}});
}

/// The fixed facts of one investment type.
struct InvestmentTypeProperties {
    /// The type's name on screen (English source text).
    std::string_view title;
    /// The preferred four-digit code of the asset account made for the type.
    std::string_view accountCode;
    /// The name of that account (English, stored through the books' language).
    TextKey accountName;
    /// The word for what a quantity of the type counts.
    std::string_view unit;
    /// The name of the icon that stands for the type.
    std::string_view symbol;
    /// Prices are a percent of face value (bonds).
    bool pricedInPercent;
    /// The quantity is an amount of money rather than a count of units (bonds, deposits).
    bool countsMoney;
    /// Valued at market unless the books or the holding say otherwise.
    bool marketByDefault;
    /// The income kinds offered for income of the type, in offer order.
    std::span<const InvestmentIncomeKind> incomeKinds;
};

namespace detail {
using IK = InvestmentIncomeKind;
inline constexpr std::array<IK, 2> stockIncome{IK::dividend, IK::interest};
inline constexpr std::array<IK, 2> bondIncome{IK::coupon, IK::interest};
inline constexpr std::array<IK, 1> depositIncome{IK::interest};
inline constexpr std::array<IK, 1> metalIncome{IK::other};
inline constexpr std::array<IK, 2> cryptoIncome{IK::staking, IK::interest};
inline constexpr std::array<IK, 1> realEstateIncome{IK::rent};
inline constexpr std::array<IK, 3> otherIncome{IK::other, IK::dividend, IK::interest};

/// Indexed by `InvestmentType`.
inline constexpr std::array<InvestmentTypeProperties, 8> investmentTypeTable{{
    {"Stocks & ETFs", "1610", TextKey("Stocks & ETFs"), "shares", "chart.line.uptrend.xyaxis", false, false, true, stockIncome},
    {"Funds", "1620", TextKey("Funds"), "units", "square.stack.3d.up", false, false, true, stockIncome},
    {"Bonds & notes", "1630", TextKey("Bonds & notes"), "face value", "doc.text", true, true, false, bondIncome},
    {"Term deposits", "1640", TextKey("Term deposits"), "amount", "building.columns", false, true, false, depositIncome},
    {"Gold & metals", "1645", TextKey("Gold & metals"), "oz", "diamond", false, false, true, metalIncome},
    {"Crypto", "1650", TextKey("Crypto"), "coins", "bitcoinsign.circle", false, false, true, cryptoIncome},
    {"Real estate", "1660", TextKey("Real estate"), "property", "house", false, false, false, realEstateIncome},
    {"Other", "1690", TextKey("Other investments"), "units", "shippingbox", false, false, false, otherIncome},
}};
} // namespace detail

/// The fixed facts of `type`. A value outside the enumeration reads as `other`.
[[nodiscard]] constexpr const InvestmentTypeProperties& properties(InvestmentType type) noexcept {
    const auto index = static_cast<std::size_t>(type);
    return detail::investmentTypeTable[index < detail::investmentTypeTable.size() ? index : 7];
}

/// What a trade does.
enum class TradeKind : std::uint8_t {
    buy,     ///< Units bought.
    sell,    ///< Units sold.
    income,  ///< A payment the holding made: dividend, coupon, interest, staking reward, rent.
    fee,     ///< A fee charged on the holding.
    opening, ///< What was already held when the books start.
    split,   ///< A change in the number of units.
};

/// The trade kinds in their fixed order, with their stored texts.
constexpr auto enumCases(TradeKind) {
    using K = TradeKind;
    return std::to_array<EnumCase<K>>({{K::buy, "buy"},
                                       {K::sell, "sell"},
                                       {K::income, "income"},
                                       {K::fee, "fee"},
                                       {K::opening, "opening"},
                                       {K::split, "split"}});
}

/// The English title of a trade kind (the source text that screens translate).
[[nodiscard]] constexpr std::string_view tradeKindTitle(TradeKind kind) noexcept {
    switch (kind) {
    case TradeKind::buy: return "Buy";
    case TradeKind::sell: return "Sell";
    case TradeKind::income: return "Income";
    case TradeKind::fee: return "Fee";
    case TradeKind::opening: return "Already held";
    case TradeKind::split: return "Split";
    }
    return {};
}

/// The kinds offered first; `opening` and `split` are offered apart.
inline constexpr std::array<TradeKind, 4> everydayTradeKinds{TradeKind::buy, TradeKind::sell, TradeKind::income,
                                                             TradeKind::fee};

/// How a holding is valued.
enum class InvestmentValuation : std::uint8_t {
    market, ///< At the latest price.
    cost,   ///< At what it cost.
};

/// The valuations in their fixed order, with their stored texts.
constexpr auto enumCases(InvestmentValuation) {
    return std::to_array<EnumCase<InvestmentValuation>>(
        {{InvestmentValuation::market, "market"}, {InvestmentValuation::cost, "cost"}});
}

/// How the cost of units sold is taken.
enum class CostMethod : std::uint8_t {
    average, ///< The average cost of the units held.
    fifo,    ///< The cost of the earliest units first.
};

/// The cost methods in their fixed order, with their stored texts.
constexpr auto enumCases(CostMethod) {
    return std::to_array<EnumCase<CostMethod>>({{CostMethod::average, "average"}, {CostMethod::fifo, "fifo"}});
}

/// Which of a holding's two free names an operation works on.
enum class HoldingNameKind : std::uint8_t {
    heldAt, ///< Where it is held.
    group,  ///< The user's own group.
};

/// The name kinds in their fixed order, with their stored texts.
constexpr auto enumCases(HoldingNameKind) {
    return std::to_array<EnumCase<HoldingNameKind>>(
        {{HoldingNameKind::heldAt, "heldAt"}, {HoldingNameKind::group, "group"}});
}

} // namespace kelvo
