#include "app/views/kit/layout/Scroll.h"

#include <QScrollBar>

#include <algorithm>

namespace kelvo {

ScrollArea::ScrollArea(ViewContext& context, Axis axis, bool showsIndicators, QWidget* parent)
    : QScrollArea(parent), context_(context), axis_(axis), showsIndicators_(showsIndicators) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The controls inside are the stops of Tab, and the area scrolls to the one with the focus;
    // the area itself would be a stop without a name that a screen reader announces as nothing.
    setFocusPolicy(Qt::NoFocus);
    connect(&context_, &ViewContext::changed, this, [this] { follow(); });
    follow();
}

void ScrollArea::setAsksForItsContent(bool asks) {
    asksForItsContent_ = asks;
    updateGeometry();
}

QSize ScrollArea::sizeHint() const {
    QSize hint = QScrollArea::sizeHint();
    if (asksForItsContent_ && axis_ == Axis::vertical && widget())
        hint.setHeight(std::min(widget()->sizeHint().height() + 2 * frameWidth(), maximumHeight()));
    return hint;
}

void ScrollArea::follow() {
    const bool snapshot = context_.isSnapshot();
    const bool vertical = axis_ == Axis::vertical;
    const Qt::ScrollBarPolicy shown = snapshot || !showsIndicators_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setVerticalScrollBarPolicy(vertical ? shown : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOff : shown);
    if (snapshot) {
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(layoutDirection() == Qt::RightToLeft ? horizontalScrollBar()->maximum() : 0);
    }
}

} // namespace kelvo

#include "moc_Scroll.cpp"
