/*
 * Draws a full ring with a shorter round-ended arc over it, and a repeating timer moves the arc's
 * angle and asks for a repaint.
 */
#include "app/views/kit/controls/Spinner.h"

#include <QPainter>

#include "app/views/kit/Theme.h"

namespace kelvo {

Spinner::Spinner(QWidget* parent, int side) : QWidget(parent) {
    setFixedSize(side, side);
    timer_.setInterval(60);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        // Steps of 30 degrees every 60 ms make a full turn in about 720 ms.
        angle_ = (angle_ + 30) % 360;
        update();
    });
    if (!Theme::isSnapshot()) timer_.start();
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double line = width() / 7.0;
    const QRectF box = QRectF(rect()).adjusted(line, line, -line, -line);
    painter.setPen(QPen(Theme::color(ColorRole::borderStrong), line));
    painter.drawEllipse(box);
    painter.setPen(QPen(Theme::color(ColorRole::textSecondary), line, Qt::SolidLine, Qt::RoundCap));
    // Qt takes sixteenths of a degree, counterclockwise when positive, so the minus sign turns the
    // arc clockwise.
    painter.drawArc(box, -angle_ * 16, 100 * 16);
}

} // namespace kelvo

#include "moc_Spinner.cpp"
