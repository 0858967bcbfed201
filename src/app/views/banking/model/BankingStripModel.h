#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

#include "app/views/banking/model/BankHoldings.h"
#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// The summary strip across the top of the Banking page: total cash, how it splits by
/// currency and the unrealized exchange result of the month, for the bank and cash accounts
/// (never the cards). With the proportional share bar and the wrapping legend it uses, which
/// the account panel shares.
namespace BankingStripModel {

/// One legend entry of the by-currency column.
struct Legend {
    CurrencyCode currency;
    ColorRole color = ColorRole::chartLine;
    /// The share as a percentage; none for a currency without a rate ("no rate").
    std::optional<QString> share;
    /// "≈ $1,200.00" for a converted foreign currency, the native amount without a rate, the
    /// total for the reporting currency; none below 760 points.
    std::optional<QString> value;
    friend bool operator==(const Legend&, const Legend&) = default;
};

/// One segment of a share bar: its colour and its value.
struct SharePart {
    ColorRole color = ColorRole::chartLine;
    Decimal value;
    friend bool operator==(const SharePart&, const SharePart&) = default;
};

/// Everything the strip shows at one width.
struct Strip {
    /// 24 between columns under 760 points, else 40.
    double spacing = 40;
    /// The total in the reporting currency (compact under 640), and its full text for the hover.
    QString total;
    QString totalHelp;
    /// "+ … not converted", with its "Set rate…" button; none when every balance converts.
    std::optional<QString> notConverted;
    /// The by-currency column (two currencies or more, a total above zero).
    bool showsByCurrency = false;
    std::vector<SharePart> parts;
    std::vector<Legend> legend;
    /// The exchange column (an unrealized result, a revaluation this month or a missing rate).
    bool showsExchange = false;
    QString exchangeTitle;
    QString exchangeAmount;
    ColorRole exchangeColor = ColorRole::textSecondary;
    /// "USD left out · no USD rate Dec 31"; none while every currency has a rate.
    std::optional<QString> leftOut;
    friend bool operator==(const Strip&, const Strip&) = default;
};

/// The strip over `banks` at a page width.
[[nodiscard]] Strip strip(const BankingBooks& figures, std::span<const Account* const> banks, double width);

/// What a screen reader says for `strip`: the total cash and what is not converted, each
/// currency's share and amount as its legend writes it, and the month's exchange result.
[[nodiscard]] QString spokenText(const Strip& strip);

/// The widths of a share bar's segments on a bar `width` wide, drawn 2 apart: each part's share
/// of the positive values' total, times the width, less 2, never below zero (a part not above
/// zero has none); all zero when no part is above zero.
[[nodiscard]] std::vector<double> segmentWidths(std::span<const SharePart> parts, double width);

/// One line of a wrapping row: its items (indices, left to right), width and height.
struct WrapLine {
    std::vector<std::size_t> items;
    double width = 0;
    double height = 0;
    friend bool operator==(const WrapLine&, const WrapLine&) = default;
};
/// Items of the given sizes placed left to right, a new line begun when an item would pass
/// `width` (none: one line); an item wider than the width stands alone on its line.
[[nodiscard]] std::vector<WrapLine> arrange(std::span<const std::pair<double, double>> sizes,
                                            std::optional<double> width, double spacing);
/// The size the lines take: the widest line (at most `width` when given) and their heights
/// with `lineSpacing` between them.
[[nodiscard]] std::pair<double, double> arrangedSize(std::span<const WrapLine> lines, std::optional<double> width,
                                                     double lineSpacing);

} // namespace BankingStripModel

} // namespace kelvo
