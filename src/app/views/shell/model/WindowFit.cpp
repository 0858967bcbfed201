/*
 * Computes window sizes and positions that respect a least width or size first and the screen's
 * free area second.
 */
#include "app/views/shell/model/WindowFit.h"

#include <algorithm>

namespace kelvo {

QRect widenedFrame(const QRect& frame, const std::optional<QRect>& screenArea, bool canMove, int leastWidth) {
    if (frame.width() >= leastWidth) return frame;
    QRect wider(frame.topLeft(), QSize(leastWidth, frame.height()));
    if (canMove && screenArea && wider.right() > screenArea->right()) {
        // `QRect::right()` is left + width - 1, hence the + 1. On an area from 0 to 1919 a width
        // of 1050 gives left 870, and the right edge lands on 1919.
        const int left = std::max(screenArea->left(), screenArea->right() + 1 - leastWidth);
        wider.moveLeft(left);
    }
    return wider;
}

QSize openingSize(QSize wanted, const std::optional<QRect>& screenArea, QSize least) {
    // The least size is applied last and so wins: 1400 wanted on a 1000-point screen with a least
    // width of 1050 gives 1050.
    if (screenArea) wanted = wanted.boundedTo(screenArea->size());
    return wanted.expandedTo(least);
}

} // namespace kelvo
