/*
 * Paints a swatch and a label side by side in a widget of fixed size. `sizeHint` and `paintEvent`
 * both build on `swatchWidth` plus a gap of 5, so the room asked for matches what is drawn; change
 * them together. Positions are worked out left to right and mirrored just before drawing.
 */
#include "app/views/kit/charts/LegendKey.h"

#include <QPainter>
#include <QStyle>

#include "app/views/kit/Painting.h"

namespace kelvo {

LegendKey::LegendKey(QString label, QColor color, Style style, QWidget* parent)
    : QWidget(parent), label_(std::move(label)), color_(std::move(color)), style_(style) {
    setAccessibleName(label_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

int LegendKey::swatchWidth(Style style) {
    switch (style) {
    case Style::bar: return 8;
    case Style::line: return 12;
    // Three dashes of 3 with two gaps of 2 make 13, where the last dash ends in `paintEvent` (10 +
    // 3).
    case Style::dashed: return 3 * 3 + 2 * 2;
    }
    return 8;
}

QSize LegendKey::sizeHint() const {
    return QSize(swatchWidth(style_) + 5 + Painting::textWidth(Theme::uiSmall(), label_), 16);
}

void LegendKey::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Qt::LayoutDirection direction = layoutDirection();
    const double middle = height() / 2.0;
    // Fractional edges grow to whole pixels, then the box is mirrored for right to left: in a key
    // 60 wide, the bar at 0 lands at 52.
    const auto visual = [&](const QRectF& r) {
        return QRectF(QStyle::visualRect(direction, rect(), r.toAlignedRect()));
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    switch (style_) {
    case Style::bar: painter.drawRoundedRect(visual(QRectF(0, middle - 4, 8, 8)), 2, 2); break;
    case Style::line: painter.drawRoundedRect(visual(QRectF(0, middle - 1, 12, 2)), 1, 1); break;
    case Style::dashed:
        for (int i = 0; i < 3; ++i) painter.drawRoundedRect(visual(QRectF(i * 5, middle - 1, 3, 2)), 1, 1);
        break;
    }
    painter.setFont(Theme::uiSmall());
    painter.setPen(Theme::color(ColorRole::textSecondary));
    const int left = swatchWidth(style_) + 5;
    Painting::drawText(painter, QStyle::visualRect(direction, rect(), QRect(left, 0, width() - left, height())),
                       Qt::AlignLeading | Qt::AlignVCenter, label_);
}

} // namespace kelvo

#include "moc_LegendKey.cpp"
