#include "app/views/kit/layout/ScrollFade.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

ScrollFade::ScrollFade(QScrollArea* area, ColorRole ground, Qt::Orientation orientation)
    : QWidget(area), area_(area), viewport_(area->viewport()), ground_(ground), orientation_(orientation) {
    setObjectName(QStringLiteral("scrollFade"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QScrollBar* bar = orientation == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this] { update(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this] { update(); });
    viewport_->installEventFilter(this);
    Painting::followTheme(this);
    follow();
}

// A horizontal bar's value counts from the content's left edge in either direction: the
// start is the left of a left-to-right table and the right of a mirrored one.
bool ScrollFade::fadesTop() const {
    const QScrollBar* bar = orientation_ == Qt::Vertical ? area_->verticalScrollBar() : area_->horizontalScrollBar();
    return bar->value() > bar->minimum();
}

bool ScrollFade::fadesBottom() const {
    const QScrollBar* bar = orientation_ == Qt::Vertical ? area_->verticalScrollBar() : area_->horizontalScrollBar();
    return bar->value() < bar->maximum();
}

void ScrollFade::reveal(QScrollArea* area, const QRect& row) {
    const int clearance = reach(area->viewport()->height()) + 2;
    area->ensureVisible(row.center().x(), row.center().y(), 0, row.height() / 2 + clearance);
}

void ScrollFade::centre(QScrollArea* area, const QRect& row) {
    area->verticalScrollBar()->setValue(row.center().y() - area->viewport()->height() / 2);
}

bool ScrollFade::eventFilter(QObject* watched, QEvent* event) {
    if (viewport_ && watched == viewport_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) follow();
    return QWidget::eventFilter(watched, event);
}

void ScrollFade::follow() {
    // Over the viewport only, so a scroll bar beside it stays clear.
    if (!viewport_) return;
    setGeometry(viewport_->geometry());
    raise();
    update();
}

void ScrollFade::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor solid = Theme::color(ground_);
    QColor clear = solid;
    clear.setAlpha(0);
    if (orientation_ == Qt::Horizontal) {
        const int reach = ScrollFade::reach(width());
        if (fadesTop()) {
            QLinearGradient fade(0, 0, reach, 0);
            fade.setColorAt(0, solid);
            fade.setColorAt(1, clear);
            painter.fillRect(QRect(0, 0, reach, height()), fade);
        }
        if (fadesBottom()) {
            QLinearGradient fade(width() - reach, 0, width(), 0);
            fade.setColorAt(0, clear);
            fade.setColorAt(1, solid);
            painter.fillRect(QRect(width() - reach, 0, reach, height()), fade);
        }
        return;
    }
    const int reach = ScrollFade::reach(height());
    if (fadesTop()) {
        QLinearGradient fade(0, 0, 0, reach);
        fade.setColorAt(0, solid);
        fade.setColorAt(1, clear);
        painter.fillRect(QRect(0, 0, width(), reach), fade);
    }
    if (fadesBottom()) {
        QLinearGradient fade(0, height() - reach, 0, height());
        fade.setColorAt(0, clear);
        fade.setColorAt(1, solid);
        painter.fillRect(QRect(0, height() - reach, width(), reach), fade);
    }
}

} // namespace kelvo
