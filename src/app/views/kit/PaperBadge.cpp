/*
 * Measures and paints a rounded badge: a symbol, then one line of text, on a pale ground. `paint`
 * takes its box from `size`, so the room a caller reserves is the room filled; both measure text
 * on `PaperText::measureDevice()`. The colours and the symbol follow from `final` alone.
 */
#include "app/views/kit/PaperBadge.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>

#include "app/views/kit/Icons.h"
#include "app/views/kit/PaperText.h"

namespace kelvo::PaperBadge {

namespace {

constexpr double pad = 6;
constexpr double mark = 7;
constexpr double gap = 3;

double textWidth(const QString& text, const QFont& font) {
    return std::ceil(QFontMetricsF(font, PaperText::measureDevice()).horizontalAdvance(text));
}

} // namespace

QSizeF size(const QString& text, const QFont& font) {
    // A text 40 wide gives 6 + 7 + 3 + 40 + 6 = 62. The 6 added to the height is 3 above and 3
    // below, matching the `at.y() + 3` at which `paint` sets the text.
    return {pad + mark + gap + textWidth(text, font) + pad, QFontMetricsF(font, PaperText::measureDevice()).height() + 6};
}

void paint(QPainter& painter, QPointF at, const QString& text, const QFont& font, bool final, bool rightToLeft) {
    const QColor ink = final ? QColor::fromRgbF(0.02f, 0.42f, 0.27f) : QColor::fromRgbF(0.60f, 0.36f, 0.0f);
    const QColor ground = final ? QColor::fromRgbF(0.90f, 0.97f, 0.93f) : QColor::fromRgbF(1.0f, 0.957f, 0.878f);
    const QSizeF box = size(text, font);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(at, box), 3, 3);
    // Measured from the box's leading edge, which is its right edge on a right-to-left page.
    const auto placed = [&](double leading, double width) {
        // In a box 62 wide at x 100, the mark (6 in, 7 wide) starts at 106, or at 100 + 62 - 6 - 7
        // = 149 right to left.
        return rightToLeft ? at.x() + box.width() - leading - width : at.x() + leading;
    };
    const double middle = at.y() + box.height() / 2;
    symbol(painter, final ? QStringLiteral("lock") : QStringLiteral("exclamationmark.circle"),
           QRectF(placed(pad, mark), middle - mark / 2, mark, mark), ink);
    // One more than measured, taken from the trailing padding: with a single line allowed, a text
    // laid out a hair wider than its measure would be elided.
    const double width = textWidth(text, font) + 1;
    const PaperText::Laid laid =
        PaperText::lay(text, font, width, PaperText::Align::leading, rightToLeft,
                       text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, 1);
    painter.setPen(ink);
    PaperText::paint(painter, laid, QPointF(placed(pad + mark + gap, width), at.y() + 3));
    painter.restore();
}

void symbol(QPainter& painter, const QString& name, const QRectF& box, const QColor& ink) {
    const QPixmap pixmap =
        Icons::pixmap(name, box.width(), Icons::Weight::semibold, ColorRole::textPrimary, Qt::LeftToRight, 4);
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter tint(&image);
        // Keeps the symbol's alpha and replaces its colour with `ink`, so the role asked for above
        // does not show.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(image.rect(), ink);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(box, image);
    painter.restore();
}

} // namespace kelvo::PaperBadge
