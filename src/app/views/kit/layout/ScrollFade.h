#pragma once

#include <algorithm>

#include <QPointer>
#include <QWidget>

#include "app/views/kit/model/Colors.h"

class QScrollArea;
class QScrollBar;

namespace kelvo {

/// A fade over the edge of a scroll area where more of its content lies beyond. Vertical: at
/// the bottom while rows lie below, at the top once scrolled. Horizontal: at the left or the
/// right edge while columns lie beyond it, in either direction of the interface. A popover list
/// cut at its height, or a wide table cut at its width, so shows that it scrolls, scroll bar or
/// not (a snapshot shows none). Painted in `ground`, the colour the content stands on; lets the
/// mouse through. A child of `area`, owned by it.
class ScrollFade : public QWidget {
public:
    ScrollFade(QScrollArea* area, ColorRole ground, Qt::Orientation orientation = Qt::Vertical);

    /// The depth of each fade.
    static constexpr int depth = 28;
    /// Whether a fade shows now at the top and at the bottom (for tests); horizontal, at the
    /// left and at the right.
    [[nodiscard]] bool fadesTop() const;
    [[nodiscard]] bool fadesBottom() const;
    /// The length each fade takes in a viewport `height` long (its width, for a horizontal fade).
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
    // The area's bar along `orientation_`, whose place says which edges fade.
    [[nodiscard]] QScrollBar* bar() const;
    QScrollArea* area_;
    // The area's viewport, which the fade follows. Its own events are watched through this
    // pointer rather than through the area: while the area is being destroyed (its scroll area
    // part already gone) the viewport still tells of its last moves.
    QPointer<QWidget> viewport_;
    ColorRole ground_;
    Qt::Orientation orientation_;
};

} // namespace kelvo
