#pragma once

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
