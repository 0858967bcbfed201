#pragma once

#include <utility>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "core/investments/HoldingPositions.h"

namespace kelvo {

/// One figure of the investments page's summary band.
struct InvestmentFigure {
    QString label;
    /// The amount in full and in the short form, used when the full row does not fit.
    QString full;
    QString compact;
    ColorRole color = ColorRole::textPrimary;
    QString note;
    friend bool operator==(const InvestmentFigure&, const InvestmentFigure&) = default;
};

/// One investment type's part of the value, for the allocation bar.
struct AllocationShare {
    InvestmentType type = InvestmentType::other;
    double share = 0;
    friend bool operator==(const AllocationShare&, const AllocationShare&) = default;
};

namespace SummaryBand {

/// The five figures: market value, cost, unrealized gain, realized and income of the year of
/// `today` (its calendar year, whatever the fiscal year).
[[nodiscard]] std::vector<InvestmentFigure> figures(const InvestmentSummary& summary, const CurrencyCode& reporting,
                                                 LocalDate today);

/// The types whose positions are worth more than zero, in type order, with their share of
/// `total`; none when the total is not above zero.
[[nodiscard]] std::vector<AllocationShare> allocation(const std::vector<HoldingPosition>& positions,
                                                      const Decimal& total);

/// The share as the legend writes it after the type's title ("44%", in Arabic "٤٤٪"): a label
/// among words, so the number style's digits and percent sign, whole percent.
[[nodiscard]] QString shareText(const AllocationShare& share);

/// The widths of the bar's segments in `width`: each share of the room left by the 2-point gaps,
/// at least 2.
[[nodiscard]] std::vector<double> segmentWidths(const std::vector<AllocationShare>& shares, double width);

} // namespace SummaryBand

} // namespace kelvo
