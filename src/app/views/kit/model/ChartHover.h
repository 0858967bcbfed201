#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/kit/model/Colors.h"

/// What chart read-outs decide: which category the pointer is over, which half of a chart a
/// column lies in, where the tooltip layer puts a column's card, and how a card's texts look.
namespace kelvo::ChartHover {

/// Whether column `index` of `count` lies in the chart's right half (its card is then aligned
/// to the column's trailing edge): index ≥ count / 2 in whole numbers, so a lone column does.
[[nodiscard]] constexpr bool inRightHalf(int index, int count) noexcept { return index >= count / 2; }

/// The top-left corner of a card `card` in size for the column `slot`, both in the layer's
/// coordinates (`layer` its size): above the column 6 away, aligned to its leading edge (its
/// trailing edge for a column in the right half), kept 8 inside the layer's sides; below the
/// column when there is no room above, kept 8 above the layer's bottom where it fits.
[[nodiscard]] QPointF tooltipOrigin(const QRectF& slot, bool trailing, const QSizeF& card,
                                    const QSizeF& layer) noexcept;

/// The category under a chart x value of a chart whose `count` categories sit at 0, 1, 2 …
/// (as category axes place them): the nearest one; none beyond half a step past either end.
[[nodiscard]] std::optional<int> categoryAt(double x, int count) noexcept;

/// The colour of a tooltip value: positive for "+", negative for the minus sign or a
/// hyphen-minus, else the primary text colour; leading left-to-right isolates are skipped.
[[nodiscard]] ColorRole valueColor(std::string_view value) noexcept;

/// A card's title in capitals by the case rules of `languageCode` ("tr", "de" ...).
[[nodiscard]] std::string upperTitle(std::string_view title, std::string_view languageCode);

/// The positions of `isTotal` flags in display order: the other rows first, then the totals,
/// each kept in its order.
[[nodiscard]] std::vector<std::size_t> displayOrder(const std::vector<bool>& isTotal);

} // namespace kelvo::ChartHover
