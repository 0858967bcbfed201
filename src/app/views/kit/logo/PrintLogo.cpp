/*
 * Prepares a logo when its data changes and only scales it when painting. `setProps` keeps the
 * decoded picture, whether it has transparency, and a white silhouette if so; `paintEvent` picks
 * between picture and silhouette and adds a plate for an opaque logo on a band. `fitted` does the
 * scaling for both the size hint and the painting.
 */
#include "app/views/kit/logo/PrintLogo.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "app/views/kit/Painting.h"
#include "app/views/kit/model/LogoProcessing.h"

namespace kelvo {

namespace {

// The white plate behind an opaque logo on a colour band.
constexpr double printPlatePadding = 4;
constexpr double printPlateRadius = 4;

} // namespace

PrintLogo::PrintLogo(QWidget* parent) : QWidget(parent) {
    // Clicks reach whatever lies under the logo.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PrintLogo::setProps(const Props& props) {
    if (props == props_) return;
    // Has to be worked out before `props_` is overwritten. A change of size or of `white` alone
    // reuses the decoded picture.
    const bool newData = props.data != props_.data;
    props_ = props;
    if (newData) {
        image_ = LogoProcessing::decoded(props.data);
        transparent_ = !image_.isNull() && LogoProcessing::hasTransparency(image_);
        silhouette_ = QImage();
        if (transparent_) {
            // The shape of the logo filled with white, as a colour band prints it.
            silhouette_ = image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&silhouette_);
            // SourceIn keeps the alpha already in the picture and replaces its colour, so a
            // half-transparent edge pixel becomes half-transparent white and edges stay smooth.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(silhouette_.rect(), Qt::white);
        }
    }
    updateGeometry();
    update();
}

QSizeF PrintLogo::fitted(QSizeF room) const {
    if (image_.isNull() || image_.height() <= 0 || room.isEmpty()) return QSizeF();
    // The smaller ratio wins: a 340 × 100 picture in 170 × 34 scales by 0.34, not 0.5, to 115.6 ×
    // 34. Small pictures are enlarged the same way.
    const double scale = std::min(room.width() / image_.width(), room.height() / image_.height());
    return QSizeF(image_.width() * scale, image_.height() * scale);
}

QSize PrintLogo::sizeHint() const {
    if (image_.isNull()) return QSize(0, 0);
    // The full height is claimed even when a wide logo is limited by `maxWidth` and comes out
    // lower; painting centres it vertically.
    return QSize(int(std::ceil(fitted(QSizeF(props_.maxWidth, props_.height)).width())), int(std::ceil(props_.height)));
}

void PrintLogo::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool plate = props_.white && !transparent_;
    const double inset = plate ? printPlatePadding : 0;
    // The plate's padding comes out of the room, so plate and logo together stay within the
    // widget. A widget too small for the padding leaves an empty room, and nothing is drawn.
    const QSizeF room(std::min<double>(props_.maxWidth, width()) - 2 * inset,
                      std::min<double>(props_.height, height()) - 2 * inset);
    const QSizeF size = fitted(room);
    if (size.isEmpty()) return;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double left = rtl ? width() - size.width() - inset : inset;
    const QRectF box(left, (height() - size.height()) / 2, size.width(), size.height());
    if (plate)
        Painting::roundedBox(painter, box.adjusted(-inset, -inset, inset, inset), printPlateRadius, Qt::white, QColor(),
                             0);
    painter.drawImage(box, props_.white && transparent_ ? silhouette_ : image_);
}

} // namespace kelvo
