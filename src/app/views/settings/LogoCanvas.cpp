/*
 * Shows a picture with its crop frame and turns mouse drags into callbacks, without ever changing
 * the crop itself. The picture's place follows from the well and the image size, the frame's from
 * the picture, and the handles' from the frame, so painting and hit testing share one geometry. A
 * press picks the handle or frame, moves report it, and a release ends it. The frame on screen
 * moves only when the owner answers with setProps.
 */
#include "app/views/settings/LogoCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

namespace {

// Both the drawn side of a handle and the reach of a press from its centre, so the area that takes
// a press is 22 × 22.
constexpr double canvasHandleSide = 11;
// A drag starts after this much movement, as a press that wobbles is still a click.
constexpr double canvasDragStart = 10;

} // namespace

LogoCanvas::LogoCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("logoCanvas"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(props_.well.toSize());
    // The picture is framed in its own coordinates: the well never mirrors.
    setLayoutDirection(Qt::LeftToRight);
    Painting::followTheme(this);
}

void LogoCanvas::setProps(const Props& props) {
    props_ = props;
    setFixedSize(props_.well.toSize());
    update();
}

QSize LogoCanvas::sizeHint() const { return props_.well.toSize(); }

// Scales by the tighter side and centres the rest: in a 600 × 260 well, a 1200 × 400 picture takes
// min(0.5, 0.65) and lands at (0, 30) as 600 × 200.
QRectF LogoCanvas::pictureRect() const {
    const double iw = props_.picture.isNull() ? 1 : props_.picture.width();
    const double ih = props_.picture.isNull() ? 1 : props_.picture.height();
    const double s = std::min(props_.well.width() / std::max(iw, 1.0), props_.well.height() / std::max(ih, 1.0));
    const QSizeF shown(s * iw, s * ih);
    return QRectF(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
}

// The crop holds fractions of the picture, so x 0.25 and width 0.5 on a picture shown 600 wide
// give a frame from 150 to 450.
QRectF LogoCanvas::cropRect() const {
    const QRectF picture = pictureRect();
    const LogoCrop& c = props_.crop;
    return QRectF(picture.left() + c.x * picture.width(), picture.top() + c.y * picture.height(),
                  c.width * picture.width(), c.height * picture.height());
}

std::vector<QPointF> LogoCanvas::corners() const {
    const QRectF crop = cropRect();
    if (!props_.allCorners) return {crop.bottomRight()};
    return {crop.topLeft(), crop.topRight(), crop.bottomLeft(), crop.bottomRight()};
}

void LogoCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Painting::roundedBox(painter, QRectF(rect()), 8, QColor::fromRgbF(0.2f, 0.2f, 0.2f), QColor(), 0);
    const QRectF picture = pictureRect();
    painter.fillRect(picture, QColor::fromRgbF(0.85f, 0.85f, 0.85f));
    if (!props_.picture.isNull()) painter.drawImage(picture, props_.picture);
    const QRectF crop = cropRect();
    // With the odd-even rule the overlap of the two rectangles counts twice and stays unpainted,
    // which leaves the frame clear.
    QPainterPath dim;
    dim.setFillRule(Qt::OddEvenFill);
    dim.addRect(picture);
    dim.addRect(crop);
    painter.fillPath(dim, QColor(0, 0, 0, 115));
    painter.setPen(QPen(Theme::color(ColorRole::accent), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(crop);
    for (const QPointF& corner : corners()) {
        const QRectF handle(corner.x() - canvasHandleSide / 2, corner.y() - canvasHandleSide / 2, canvasHandleSide,
                            canvasHandleSide);
        Painting::roundedBox(painter, handle, 2, Qt::white, Theme::color(ColorRole::accent), 1.5);
    }
}

void LogoCanvas::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->position();
    dragging_ = false;
    drag_ = Drag::none;
    const std::vector<QPointF> points = corners();
    // Handles are tried before the frame, since a corner also lies in the frame and would
    // otherwise start a move.
    for (std::size_t at = 0; at < points.size(); ++at) {
        const QPointF off = points[at] - pressed_;
        if (std::abs(off.x()) <= canvasHandleSide && std::abs(off.y()) <= canvasHandleSide) {
            drag_ = Drag::handle;
            // The index must match the order of corners(); the single handle is the bottom-right
            // one, hence 3.
            handle_ = props_.allCorners ? int(at) : 3;
            return;
        }
    }
    if (cropRect().contains(pressed_)) drag_ = Drag::frame;
}

void LogoCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == Drag::none) return;
    const QPointF now = event->position();
    // The threshold counts only until the drag begins; afterwards small distances are reported
    // too, so the frame can return to its start.
    if (!dragging_ && std::hypot(now.x() - pressed_.x(), now.y() - pressed_.y()) < canvasDragStart) return;
    dragging_ = true;
    const QRectF picture = pictureRect();
    if (drag_ == Drag::frame) {
        if (onMove) onMove(now.x() - pressed_.x(), now.y() - pressed_.y(), picture.width(), picture.height());
    } else if (onResize) {
        onResize(handle_, now.x() - picture.left(), now.y() - picture.top(), picture.width(), picture.height());
    }
}

void LogoCanvas::mouseReleaseEvent(QMouseEvent*) {
    // The state is cleared before onEnd runs, and a mere click never calls it.
    const bool ended = dragging_;
    drag_ = Drag::none;
    dragging_ = false;
    if (ended && onEnd) onEnd();
}

} // namespace kelvo
