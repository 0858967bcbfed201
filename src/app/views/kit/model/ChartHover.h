#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

/// Where chart read-outs go: which half of a chart a column lies in, and where the tooltip
/// layer puts a column's card.
namespace kelvo::ChartHover {

/// Whether column `index` of `count` lies in the chart's right half (its card is then aligned
/// to the column's trailing edge): index ≥ count / 2 in whole numbers, so a lone column does.
[[nodiscard]] constexpr bool inRightHalf(int index, int count) noexcept { return index >= count / 2; }

/// The top-left corner of a card `card` in size for the column `slot`, both in the layer's
/// coordinates (`layer` its size): above the column 6 away, aligned to its leading edge (its
/// trailing edge for a column in the right half), kept 8 inside the layer's sides; below the
/// column when there is no room above, kept 8 above the layer's bottom where it fits.
[[nodiscard]] QPointF tooltipOrigin(const QRectF& slot, bool trailing, const QSizeF& card, const QSizeF& layer) noexcept;

} // namespace kelvo::ChartHover
