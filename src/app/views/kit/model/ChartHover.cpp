#include "app/views/kit/model/ChartHover.h"

#include <algorithm>

namespace kelvo::ChartHover {

QPointF tooltipOrigin(const QRectF& slot, bool trailing, const QSizeF& card, const QSizeF& layer) noexcept {
    double x = trailing ? slot.right() - card.width() : slot.left();
    x = std::max(x, 8.0);
    x = std::min(x, std::max(layer.width() - card.width() - 8, 8.0));
    double y = slot.top() - 6 - card.height();
    if (y < 8) y = std::min(slot.bottom() + 6, std::max(layer.height() - card.height() - 8, 8.0));
    return {x, y};
}

} // namespace kelvo::ChartHover
