/*
 * Small widgets that paint themselves: a pill, a key cap, a lettered tile and the program's icon.
 * The pill and the tile draw in static functions that get what they show as arguments; their paint
 * events pass the stored props, so a list can draw the same picture without a widget. The icon
 * image is decoded once for the whole program, while each icon widget keeps its own scaled copy.
 */
#include "app/views/kit/controls/Labels.h"

#include <QFile>
#include <QPainter>

#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/model/LogoFraming.h"
#include "core/help/BrandAssets.h"

namespace kelvo {

namespace {

// The program's own icon among the core's brand images, read once; a null image when the
// resources lack it or its bytes are no image.
const QImage& appIconImage() {
    // The static is filled on the first call and lives until the program ends, so the reference
    // stays valid. A failed read is kept as well: the image then stays null for the whole run.
    static const QImage image = [] {
        const std::optional<std::string_view> bytes = BrandAssets::appIcon();
        if (!bytes) return QImage();
        return QImage::fromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()), "PNG");
    }();
    return image;
}

} // namespace

Badge::Badge(QWidget* parent) : QWidget(parent) {
    setFont(Theme::caption());
    setFixedHeight(20);
    Painting::followTheme(this);
}

void Badge::setProps(const Props& props) {
    // Equal props are skipped only once there is a text to show. Before that, even props equal to
    // the defaults must go through, or shown_ would never be filled.
    if (props == props_ && !shown_.isEmpty()) return;
    props_ = props;
    shown_ = trKit(props.text.toStdString());
    // A screen reader reads the pill as the word it shows.
    setAccessibleName(shown_);
    updateGeometry();
    update();
}

int Badge::widthFor(const Props& props, const QString& shown) {
    // The 14 is the 7 that paint leaves at either end, and the symbol's side and gap of 4 are
    // paint's too. A text of 30 gives 44, or 60 with a symbol of 12.
    int width = 14 + Painting::textWidth(Theme::caption(), shown);
    if (props.symbol) width += qRound(Icons::pixelsForPoints(9)) + 4;
    return width;
}

QSize Badge::sizeHint() const { return QSize(widthFor(props_, shown_), 20); }

// The opacity comes from the argument, not from props.backgroundOpacity, so a direct caller has to
// pass it on. The font and pen set here stay set on the painter.
void Badge::paint(QPainter& painter, const QRect& rect, const Props& props, const QString& shown,
                  Qt::LayoutDirection direction, double devicePixelRatio, double backgroundOpacity) {
    Painting::roundedBox(painter, QRectF(rect), rect.height() / 2.0,
                         Painting::tinted(props.background, backgroundOpacity), QColor(), 0);
    int x = rect.left() + 7;
    if (props.symbol) {
        const int side = qRound(Icons::pixelsForPoints(9));
        painter.drawPixmap(
            QPoint(x, rect.top() + (rect.height() - side) / 2),
            Icons::pixmap(*props.symbol, side, Icons::Weight::bold, props.foreground, direction, devicePixelRatio));
        x += side + 4;
    }
    painter.setFont(Theme::caption());
    painter.setPen(Theme::color(props.foreground));
    // QRect::right() is left + width - 1, hence the + 1: in a pill 44 wide at 0 the text gets 43 -
    // 7 - 7 + 1 = 30, just the width measured for it.
    Painting::drawText(painter, QRect(x, rect.top(), rect.right() - 7 - x + 1, rect.height()),
                       Qt::AlignVCenter | Qt::AlignLeft, shown);
}

void Badge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), props_, shown_, layoutDirection(), devicePixelRatioF(), props_.backgroundOpacity);
}

KeyCap::KeyCap(QWidget* parent) : QWidget(parent) {
    setFont(Theme::system(10, QFont::Medium));
    setFixedHeight(18);
    Painting::followTheme(this);
}

void KeyCap::setKeys(const QString& keys) {
    if (keys == keys_) return;
    keys_ = keys;
    updateGeometry();
    update();
}

QSize KeyCap::sizeHint() const { return QSize(Painting::textWidth(font(), keys_) + 10, 18); }

void KeyCap::paintEvent(QPaintEvent*) {
    // A painter opened on a widget starts with the widget's font, so the keys are drawn in the
    // font that sizeHint measures.
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 4, QColor(Qt::transparent), Theme::color(ColorRole::border), 1);
    painter.setPen(Theme::color(ColorRole::textTertiary));
    Painting::drawText(painter, rect(), Qt::AlignCenter, keys_);
}

InitialAvatar::InitialAvatar(QWidget* parent) : QWidget(parent) {
    Painting::followTheme(this);
    // Gives the tile its default size of 32 before an owner sets any props; assigning props_ to
    // itself on the way changes nothing.
    setProps(props_);
}

void InitialAvatar::setProps(const Props& props) {
    props_ = props;
    // The letter is the name's first: the name, said beside it, is what the tile shows.
    setAccessibleDescription(props.name);
    setFixedSize(qRound(props.size), qRound(props.size));
    update();
}

QString InitialAvatar::initial(const QString& name) { return LogoFraming::initial(name); }

QSize InitialAvatar::sizeHint() const { return QSize(qRound(props_.size), qRound(props_.size)); }

void InitialAvatar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, QRectF(rect()), props_);
}

void InitialAvatar::paint(QPainter& painter, const QRectF& rect, const Props& props) {
    // A delegate goes on using this painter for the rest of its row, so the font and pen are put
    // back at the end.
    painter.save();
    Painting::roundedBox(painter, rect, 4, Theme::color(ColorRole::bgActive), QColor(), 0);
    // The letter scales with props.size, not with rect: a size of 32 gives 15.36, whatever the
    // rectangle.
    painter.setFont(Theme::system(props.size * 0.48, QFont::DemiBold));
    painter.setPen(Theme::color(props.color));
    Painting::drawText(painter, rect, Qt::AlignCenter, initial(props.name));
    painter.restore();
}

KelvoAppIcon::KelvoAppIcon(double size, QWidget* parent) : QWidget(parent), size_(size) {
    setFixedSize(qRound(size), qRound(size));
    setAccessibleName(trKit("Kelvo"));
    Painting::followTheme(this);
}

QSize KelvoAppIcon::sizeHint() const { return QSize(qRound(size_), qRound(size_)); }

void KelvoAppIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!appIconImage().isNull()) {
        // Scaled once to the screen's pixels with a filter over every source pixel: the painter's
        // own smoothing reads only the nearest few, and a large image drawn small would alias.
        const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
        // Scaling is repeated only when the pixel size changes, as on a move to a screen of
        // another ratio: a side of 64 needs 96 pixels at 1.5 and 128 at 2.
        if (scaled_.size() != pixels) {
            scaled_ = appIconImage().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // Without the ratio the painter would take each image pixel for a logical one and draw
            // the 96-pixel copy 96 wide instead of 64.
            scaled_.setDevicePixelRatio(devicePixelRatioF());
        }
        painter.drawImage(QPointF(0, 0), scaled_);
        return;
    }
    Painting::roundedBox(painter, QRectF(rect()), size_ * 0.22, Theme::color(ColorRole::accent), QColor(), 0);
}

} // namespace kelvo

#include "moc_Labels.cpp"
