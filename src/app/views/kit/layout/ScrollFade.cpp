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
    connect(bar(), &QScrollBar::valueChanged, this, [this] { update(); });
    connect(bar(), &QScrollBar::rangeChanged, this, [this] { update(); });
    viewport_->installEventFilter(this);
    Painting::followTheme(this);
    follow();
}

QScrollBar* ScrollFade::bar() const {
    return orientation_ == Qt::Vertical ? area_->verticalScrollBar() : area_->horizontalScrollBar();
}

// A horizontal bar's value counts from the content's left edge in either direction: the
// start is the left of a left-to-right table and the right of a mirrored one.
bool ScrollFade::fadesTop() const { return bar()->value() > bar()->minimum(); }

bool ScrollFade::fadesBottom() const { return bar()->value() < bar()->maximum(); }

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
    const bool across = orientation_ == Qt::Horizontal;
    const int length = across ? width() : height();
    const int reach = ScrollFade::reach(length);
    // The band from `at` along the scroll direction, from the ground at its edge of the viewport
    // (`edgeFirst`: the band's start) to clear.
    const auto fade = [&](int at, bool edgeFirst) {
        QLinearGradient gradient =
            across ? QLinearGradient(at, 0, at + reach, 0) : QLinearGradient(0, at, 0, at + reach);
        gradient.setColorAt(0, edgeFirst ? solid : clear);
        gradient.setColorAt(1, edgeFirst ? clear : solid);
        painter.fillRect(across ? QRect(at, 0, reach, height()) : QRect(0, at, width(), reach), gradient);
    };
    if (fadesTop()) fade(0, true);
    if (fadesBottom()) fade(length - reach, false);
}

} // namespace kelvo
