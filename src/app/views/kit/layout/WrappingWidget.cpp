/*
 * Turns a subclass's height for a width into size hints, and calls its relayout on a resize, a
 * change of direction or a new language. The constructor does not lay out, since the subclass's
 * overrides are not in place yet.
 */
#include "app/views/kit/layout/WrappingWidget.h"

#include <QEvent>

#include "app/views/kit/Painting.h"

namespace kelvo {

WrappingWidget::WrappingWidget(int idealWidth, int leastWidth, QWidget* parent)
    : QWidget(parent), idealWidth_(idealWidth), leastWidth_(leastWidth) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    Painting::followTheme(this);
}

QSize WrappingWidget::sizeHint() const { return QSize(idealWidth_, heightForWidth(idealWidth_)); }

QSize WrappingWidget::minimumSizeHint() const { return QSize(leastWidth_, heightForWidth(leastWidth_)); }

void WrappingWidget::refresh() {
    retranslate();
    relayout();
    updateGeometry();
    update();
}

void WrappingWidget::resizeEvent(QResizeEvent* event) {
    relayout();
    QWidget::resizeEvent(event);
}

void WrappingWidget::changeEvent(QEvent* event) {
    // Mirroring leaves the size as it is, so no resize event would come to place the children
    // again.
    if (event->type() == QEvent::LayoutDirectionChange) relayout();
    if (event->type() == QEvent::LanguageChange) refresh();
    QWidget::changeEvent(event);
}

} // namespace kelvo

#include "moc_WrappingWidget.cpp"
