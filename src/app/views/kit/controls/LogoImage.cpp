/*
 * Draws a square logo tile from the first source that is present: a decoded picture, a symbol on a
 * colour, or a letter. setProfile chooses among a profile's pictures and passes the result to
 * setPicture, which decodes it, stores the rest and asks for a repaint; paintEvent works only from
 * those stored values. Both setters remember the data they last looked at, so repeated refreshes
 * with the same bytes decode nothing.
 */
#include "app/views/kit/controls/LogoImage.h"

#include <QPainter>
#include <QPainterPath>

#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/model/ColorPanel.h"

namespace kelvo {

LogoImage::LogoImage(double size, QWidget* parent) : QWidget(parent), size_(size) {
    setFixedSize(qRound(size), qRound(size));
    Painting::followTheme(this);
}

QSize LogoImage::sizeHint() const { return QSize(qRound(size_), qRound(size_)); }

void LogoImage::setCornerShare(double share) {
    cornerShare_ = share;
    update();
}

void LogoImage::setProfile(const BusinessProfile& profile, const QString& name) {
    // The logo is checked only when no app icon hides it and its bytes differ from the last ones
    // checked.
    if (!profile.appIconPNG && profile.logoPNG != checkedLogo_) {
        checkedLogo_ = profile.logoPNG;
        checkedSquare_ = squareLogo(profile).has_value();
    }
    // While an app icon is set, checkedSquare_ may still answer for an earlier logo, so it is not
    // consulted.
    const std::optional<BinaryData> logo = !profile.appIconPNG && checkedSquare_ ? profile.logoPNG : std::nullopt;
    setPicture(profile.appIconPNG ? profile.appIconPNG : logo, profile.logoSymbol, profile.logoColor, name);
}

std::optional<BinaryData> LogoImage::squareLogo(const BusinessProfile& profile) {
    if (!profile.logoPNG || profile.logoPNG->empty()) return std::nullopt;
    QImage decoded;
    // The height is tested before it divides, and the cast keeps the fraction: 159 by 100 gives
    // 1.59 and passes, 160 by 100 gives 1.6 and is refused. Tall pictures pass at any height.
    if (!decoded.loadFromData(profile.logoPNG->bytes().data(), static_cast<int>(profile.logoPNG->size())) ||
        decoded.height() <= 0 || double(decoded.width()) / decoded.height() >= 1.6)
        return std::nullopt;
    return profile.logoPNG;
}

void LogoImage::setPicture(const std::optional<BinaryData>& data, const std::optional<std::string>& symbol,
                           const std::optional<std::string>& color, const QString& name) {
    if (data != shownData_) {
        shownData_ = data;
        // Cleared before decoding, so data that is absent or fails to decode leaves no old picture
        // behind and the symbol or letter shows instead.
        image_ = QImage();
        if (data && !data->empty()) {
            QImage decoded;
            decoded.loadFromData(data->bytes().data(), static_cast<int>(data->size()));
            // The picture fills the square: its centred square is shown.
            const int side = std::min(decoded.width(), decoded.height());
            // A 300 by 200 picture gives a side of 200, cut from x = 50, y = 0. A failed decode
            // has a side of 0 and leaves image_ null.
            if (side > 0) image_ = decoded.copy((decoded.width() - side) / 2, (decoded.height() - side) / 2, side, side);
        }
    }
    symbol_ = symbol ? QString::fromStdString(*symbol) : QString();
    color_ = color ? QString::fromStdString(*color) : QString();
    name_ = name;
    setAccessibleName(name);
    update();
}

void LogoImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(rect());
    // Taken from the actual width: at 64 points and a share of 0.24 the radius is 15.36.
    const double radius = box.width() * cornerShare_;
    QPainterPath clip;
    clip.addRoundedRect(box, radius, radius);
    if (!image_.isNull()) {
        painter.setClipPath(clip);
        painter.drawImage(box, image_);
        return;
    }
    if (!symbol_.isEmpty()) {
        // The icon tile: the white symbol at 0.48 of the side on the business colour, which
        // must be a "#RRGGBB" text (anything else falls back to the accent).
        const std::optional<QColor> colour = ColorPanelModel::colorFromHex(color_.toStdString());
        painter.fillPath(clip, colour.value_or(Theme::color(ColorRole::accent)));
        // The glyph's side is rounded to a whole number, and the same number centres it below, so
        // the two stay in step.
        const int side = qRound(Icons::pixelsForPoints(box.width() * 0.48));
        const QPixmap glyph = Icons::pixmap(symbol_, side, Icons::Weight::semibold, ColorRole::white, layoutDirection(),
                                            devicePixelRatioF());
        painter.drawPixmap(QPointF((box.width() - side) / 2, (box.height() - side) / 2), glyph);
        return;
    }
    // The letter tile keeps to the accent whatever the business colour: the colour belongs to
    // the icon.
    painter.fillPath(clip, Theme::color(ColorRole::accent));
    painter.setFont(Theme::system(box.width() * 0.55, QFont::Bold));
    painter.setPen(Theme::color(ColorRole::onAccent));
    painter.drawText(box, Qt::AlignCenter, InitialAvatar::initial(name_));
}

} // namespace kelvo
