/*
 * Switches one box layout between left-to-right and top-to-bottom according to the width.
 * arrange() makes the choice, and both a resize and a layout request lead to it. The minimum width
 * reported to the parent lets the line become narrow enough to stack.
 */
#include "app/views/kit/layout/FittingLine.h"

#include <QBoxLayout>
#include <QResizeEvent>

#include <algorithm>

namespace kelvo {

FittingLine::FittingLine(QWidget* first, QWidget* second, int spacing, QWidget* parent)
    : FittingLine(first, second, spacing, -1, parent) {}

FittingLine::FittingLine(QWidget* first, QWidget* second, int spacing, int firstLeast, QWidget* parent)
    : QWidget(parent), first_(first), second_(second), firstLeast_(firstLeast),
      layout_(new QBoxLayout(QBoxLayout::LeftToRight, this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(spacing);
    // The line's width decides the arrangement; the layout does not hold the page wider.
    layout_->setSizeConstraint(QLayout::SetNoConstraint);
    first->setParent(this);
    second->setParent(this);
    if (firstLeast_ < 0) {
        layout_->addWidget(first, 0, Qt::AlignLeading);
        layout_->addWidget(second, 0, Qt::AlignLeading);
        layout_->addStretch(1);
    } else {
        layout_->addWidget(first, 1);
        layout_->addWidget(second, 0, Qt::AlignLeading | Qt::AlignVCenter);
    }
}

// Not the sum of both widths, even while they stand side by side: a parent layout would then not
// make the line narrow enough to stack. Groups of at least 200 and 150 give 200.
QSize FittingLine::minimumSizeHint() const {
    return {std::max(first_->minimumSizeHint().width(), second_->minimumSizeHint().width()),
            layout_->minimumSize().height()};
}

void FittingLine::arrange(int width) {
    const QMargins margins = contentsMargins();
    const int firstWidth = firstLeast_ < 0 ? first_->sizeHint().width() : firstLeast_;
    // An exact fit stays on one line: 300 + 12 + 188 goes in 500, while 499 stacks.
    const bool together =
        firstWidth + layout_->spacing() + second_->sizeHint().width() <= width - margins.left() - margins.right();
    const QBoxLayout::Direction wanted = together ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (layout_->direction() != wanted) {
        layout_->setDirection(wanted);
        // The height needed changes with the direction, so the parent's layout is told, but only
        // on a real change.
        updateGeometry();
    }
}

void FittingLine::resizeEvent(QResizeEvent* event) {
    arrange(event->size().width());
    QWidget::resizeEvent(event);
}

bool FittingLine::event(QEvent* event) {
    // A group whose texts changed (another language) asks for room again: the arrangement is
    // chosen again for the line's width.
    if (event->type() == QEvent::LayoutRequest && width() > 0) arrange(width());
    return QWidget::event(event);
}

} // namespace kelvo
