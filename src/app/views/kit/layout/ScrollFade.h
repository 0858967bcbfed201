#pragma once

#include <algorithm>

#include <QPointer>
#include <QWidget>

#include "app/views/kit/model/Colors.h"

class QScrollArea;

namespace kelvo {

/// A fade over the edge of a vertical scroll area where more of its list lies beyond: at the
/// bottom while rows lie below, at the top once scrolled. A popover list cut at its height so
/// shows that it scrolls, scroll bar or not (a snapshot shows none). Painted in `ground`, the
/// colour the list stands on; lets the mouse through. A child of `area`, owned by it.
class ScrollFade : public QWidget {
public:
    ScrollFade(QScrollArea* area, ColorRole ground);

    /// The height of each fade.
    static constexpr int depth = 28;
    /// Whether a fade shows now at the top and at the bottom (for tests).
    [[nodiscard]] bool fadesTop() const;
    [[nodiscard]] bool fadesBottom() const;
    /// The height each fade takes in a viewport `height` tall.
    [[nodiscard]] static int reach(int height) { return std::min(depth, height / 3); }

    /// Scrolls `area` as little as it takes for `row` (in the coordinates of the area's widget)
    /// to lie clear of the fades, so a row the keys reach is never washed out.
    static void reveal(QScrollArea* area, const QRect& row);
    /// Scrolls `area` so `row` stands in the middle of its viewport, as far as the list reaches:
    /// the chosen row of a list that opens.
    static void centre(QScrollArea* area, const QRect& row);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    QScrollArea* area_;
    // The area's viewport, which the fade follows. Its own events are watched through this
    // pointer rather than through the area: while the area is being destroyed (its scroll area
    // part already gone) the viewport still tells of its last moves.
    QPointer<QWidget> viewport_;
    ColorRole ground_;
};

} // namespace kelvo
