/*
 * Shows a brand in one of three ways, chosen afresh by `shows()` from the decoded picture and the
 * current props rather than stored. `setProps` decodes the logo and switches the child tile on or
 * off; the child draws the icon, while `paintEvent` draws the logo plate or the letter tile. The
 * size hint depends on the same choice, so each change of props also asks for a new layout.
 */
#include "app/views/kit/logo/BrandLogoThumb.h"

#include <QHBoxLayout>
#include <QPainter>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/LogoImage.h"
#include "app/views/kit/model/ColorPanel.h"
#include "app/views/kit/model/LogoFraming.h"
#include "app/views/kit/model/LogoProcessing.h"

namespace kelvo {

namespace {

// A logo plate is 24 + 2 × 5 = 34 high, the same as the tile side, so rows keep their height
// whichever picture they show.
constexpr double thumbLogoHeight = 24;
constexpr double thumbLogoCap = 76;
constexpr double thumbPlatePadding = 5;
constexpr double thumbTileSide = 34;
constexpr int thumbLeastWidth = 86;

} // namespace

BrandLogoThumb::BrandLogoThumb(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("brandLogoThumb"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* centre = new QHBoxLayout(this);
    centre->setContentsMargins(0, 0, 0, 0);
    // The tile is a child centred by the layout and stays hidden until `setProps` finds that an
    // icon is to be shown.
    tile_ = new LogoImage(thumbTileSide, this);
    tile_->setCornerShare(0.24);
    centre->addWidget(tile_, 0, Qt::AlignCenter);
    tile_->hide();
    Painting::followTheme(this);
}

void BrandLogoThumb::setProps(const Props& props) {
    // Props with a null name always go through: default props equal the initial `props_`, and the
    // first call would otherwise be skipped.
    if (props == props_ && !props.name.isNull()) return;
    // This compares with the old `props_`, so it must come before the assignment. Bytes that gave
    // no picture are decoded again on the next call that gets this far.
    if (props.logo != props_.logo || image_.isNull()) image_ = LogoProcessing::decoded(props.logo);
    props_ = props;
    // `shows()` reads both `image_` and `props_`, so it may be asked only once both are new.
    const bool icon = shows() == Shows::icon;
    tile_->setVisible(icon);
    if (icon) {
        tile_->setPicture(std::nullopt, props.symbol, props.color, props.name);
    }
    setAccessibleName(props.name);
    updateGeometry();
    update();
}

// A logo that does not decode falls through to the symbol, then to the letter, so broken data
// still gives a picture.
BrandLogoThumb::Shows BrandLogoThumb::shows() const {
    if (!image_.isNull() && image_.height() > 0) return Shows::logo;
    if (props_.symbol) return Shows::icon;
    return Shows::letter;
}

double BrandLogoThumb::logoFrameWidth() const {
    if (shows() != Shows::logo) return 0;
    return LogoFraming::logoWidth(image_.width(), image_.height(), thumbLogoHeight, thumbLogoCap);
}

QSize BrandLogoThumb::sizeHint() const {
    const double picture = shows() == Shows::logo ? logoFrameWidth() + 2 * thumbPlatePadding : thumbTileSide;
    const double high = shows() == Shows::logo ? thumbLogoHeight + 2 * thumbPlatePadding : thumbTileSide;
    // A logo frame 60 wide needs 70 with its plate and is raised to 86; a frame of 76 needs
    // exactly 86. Fractions round up so the plate is not cut.
    return QSize(std::max(thumbLeastWidth, int(std::ceil(picture))), int(std::ceil(high)));
}

void BrandLogoThumb::paintEvent(QPaintEvent*) {
    const Shows what = shows();
    if (what == Shows::icon) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (what == Shows::logo) {
        const double frame = logoFrameWidth();
        // The plate is centred on the widget: at 86 × 34 with a frame of 60 it starts at (8, 0)
        // and measures 70 × 34.
        const QRectF plate((width() - frame) / 2 - thumbPlatePadding,
                           (height() - thumbLogoHeight) / 2 - thumbPlatePadding, frame + 2 * thumbPlatePadding,
                           thumbLogoHeight + 2 * thumbPlatePadding);
        Painting::roundedBox(painter, plate, 6, Qt::white, QColor(), 0);
        // The logo keeps its aspect inside the frame, at its leading edge as printed.
        const double scale = std::min(frame / image_.width(), thumbLogoHeight / image_.height());
        const QSizeF size(image_.width() * scale, image_.height() * scale);
        const QRectF inner =
            plate.adjusted(thumbPlatePadding, thumbPlatePadding, -thumbPlatePadding, -thumbPlatePadding);
        const double left = layoutDirection() == Qt::RightToLeft ? inner.right() - size.width() : inner.left();
        painter.drawImage(QRectF(QPointF(left, inner.top() + (inner.height() - size.height()) / 2), size), image_);
        return;
    }
    const QRectF tile((width() - thumbTileSide) / 2, (height() - thumbTileSide) / 2, thumbTileSide, thumbTileSide);
    // A missing colour, or one that yields no value, leaves `fill` empty: the tile then takes the
    // accent colour and the letter is white.
    const std::optional<QColor> fill = props_.color ? ColorPanelModel::colorFromHex(*props_.color) : std::nullopt;
    Painting::roundedBox(painter, tile, 8, fill.value_or(Theme::color(ColorRole::accent)), QColor(), 0);
    painter.setFont(Theme::system(15, QFont::Bold));
    painter.setPen(fill && LogoFraming::blackLetter(props_.color) ? QColor(Qt::black) : QColor(Qt::white));
    painter.drawText(tile, Qt::AlignCenter, LogoFraming::initial(props_.name));
}

} // namespace kelvo
