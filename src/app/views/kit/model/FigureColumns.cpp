/*
 * Splits a table's width between words and figures, shrinking the figures only when the words
 * would fall below their least room.
 */
#include "app/views/kit/model/FigureColumns.h"

#include <algorithm>
#include <numeric>

namespace kelvo {

FigureColumns FigureColumns::fit(double width, const std::vector<double>& needs, double gap, double labelLeast) {
    FigureColumns columns;
    columns.widths = needs;
    const double gaps = gap * static_cast<double>(needs.size());
    const double figures = std::accumulate(needs.begin(), needs.end(), 0.0);
    const double least = std::clamp(labelLeast, 0.0, std::max(0.0, width / 2));
    columns.label = width - gaps - figures;
    if (columns.label >= least || figures <= 0) return columns;
    // With width 300, gap 10, needs 100 and 100 and `labelLeast` 120, the scale is (300 - 20 -
    // 120) / 200 = 0.8.
    columns.scale = std::max(0.0, width - gaps - least) / figures;
    for (double& column : columns.widths) column *= columns.scale;
    columns.label = least;
    return columns;
}

} // namespace kelvo
