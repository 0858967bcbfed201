/*
 * Draws and measures the pieces of the calendar: text, symbols, status chips, action buttons and
 * tooltips. Callers give rectangles in left-to-right coordinates together with the whole area, and
 * visual() mirrors them at the moment of drawing. Measuring and painting share the same fonts and
 * size functions, so a column fitted to statusChipWidth() or a click tested against
 * actionButtonRect() matches what is on screen.
 */
#include "app/views/calendar/CalendarPaint.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <algorithm>

#include "app/views/kit/Painting.h"
#include "app/views/kit/charts/ChartTooltip.h"

namespace kelvo::CalendarPaint {

namespace {

ChartTooltip card(const CalendarGrid::Tooltip& tooltip) {
    ChartTooltip result;
    result.title = tooltip.title;
    for (const CalendarGrid::TooltipRow& row : tooltip.rows) {
        // Stays empty for a row without a colour role.
        std::optional<QColor> key;
        if (row.key) key = Theme::color(*row.key);
        result.rows.push_back({row.label, row.value, key, row.isTotal});
    }
    if (!tooltip.hint.isEmpty()) result.hint = tooltip.hint;
    return result;
}

QFont chipFont() { return Theme::amount(11); }
QFont actionFont() { return Theme::system(12, QFont::Medium); }

} // namespace

// Resolves against the current appearance, so a colour kept from an earlier paint would not follow
// a change between light and dark. A colour made from a pair is opaque, as QColor drops the alpha
// of a QRgb.
QColor color(const KindTint& tint) {
    if (tint.pair) {
        QColor resolved(QRgb(Theme::appearance() == Appearance::dark ? tint.pair->dark : tint.pair->light));
        return resolved;
    }
    return Theme::color(tint.role);
}

QColor color(ColorRole role) { return Theme::color(role); }

// Right to left, a box 100 wide at 20 in an area 400 wide lands at 400 - 20 - 100 = 280; left to
// right it is unchanged. A second pass would undo the first, so the drawing functions must be
// given logical rectangles.
QRect visual(const QRect& whole, const QRect& logical, Qt::LayoutDirection direction) {
    return QStyle::visualRect(direction, whole, logical);
}

// The fitted line brings its own font, so that one is set, not the one passed in. The painter
// keeps the new font and pen afterwards.
void text(QPainter& painter, const QRect& whole, const QRect& logical, int alignment, const QString& shown,
          const QFont& font, const QColor& colour, Qt::LayoutDirection direction) {
    const QRect box = visual(whole, logical, direction);
    const Painting::FittedLine line = Painting::keepingFigures(font, shown, box.width());
    painter.setFont(line.font);
    painter.setPen(colour);
    Painting::drawText(painter, box, alignment, line.text);
}

// Lines of 16 and 14 with a gap of 2 and padding of 6 make 16 + 2 + 14 + 12 = 44, so a least of 46
// wins; lines of 20 and 16 make 50.
int twoLines(const QFont& top, const QFont& bottom, int gap, int padding, int least) {
    return std::max(least, QFontMetrics(top).height() + gap + QFontMetrics(bottom).height() + 2 * padding);
}

int width(const QFont& font, const QString& shown) { return Painting::textWidth(font, shown); }

void symbol(QPainter& painter, const QWidget* widget, const QRect& whole, const QRect& logical, const QString& name,
            double points, Icons::Weight weight, ColorRole role) {
    const QRect box = visual(whole, logical, widget->layoutDirection());
    const QPixmap image = Painting::symbol(widget, name, points, weight, role);
    const QSizeF size = image.deviceIndependentSize();
    painter.drawPixmap(QPointF(box.center().x() + 0.5 - size.width() / 2, box.center().y() + 0.5 - size.height() / 2),
                       image);
}

// A text of 40 gives 6 + 40 + 6 = 52; a symbol 11 wide adds 11 + 3, for 66.
int statusChipWidth(const CalendarListModel::Status& status) {
    const int symbol = status.symbol ? qRound(Icons::pixelsForPoints(8)) + 3 : 0;
    return 6 + symbol + width(chipFont(), status.text) + 6;
}

int statusChip(QPainter& painter, const QWidget* widget, const QRect& whole, int leading, int y,
               const CalendarListModel::Status& status, Qt::LayoutDirection direction) {
    using Look = CalendarListModel::Status::Look;
    const int w = statusChipWidth(status);
    const QRect logical(leading, y, w, 20);
    const QRectF box = visual(whole, logical, direction);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    ColorRole foreground = ColorRole::textSecondary;
    if (status.look == Look::expected) {
        const QColor tint = color(status.tint);
        painter.setPen(QPen(tint, 1));
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on its path, so half a pixel inward keeps the 1 wide outline inside
        // the box; the radius shrinks with it from 10 to 9.5.
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 9.5, 9.5);
        text(painter, whole, logical.adjusted(6, 0, -6, 0), Qt::AlignCenter, status.text, chipFont(), tint, direction);
        painter.restore();
        return w;
    }
    const bool warning = status.look == Look::warningChip;
    foreground = warning ? ColorRole::warning : ColorRole::textSecondary;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(warning ? ColorRole::warningSubtle : ColorRole::bgHover));
    painter.drawRoundedRect(box, 10, 10);
    int x = leading + 6;
    if (status.symbol) {
        const int side = qRound(Icons::pixelsForPoints(8));
        symbol(painter, widget, whole, QRect(x, y, side, 20), *status.symbol, 8, Icons::Weight::bold, foreground);
        x += side + 3;
    }
    // The extra 1 is slack for the fitting in text(): a text of 40 has a chip of 52 and a box of
    // 52 - 6 - 6 + 1 = 41.
    text(painter, whole, QRect(x, y, w - (x - leading) - 6 + 1, 20), Qt::AlignLeading | Qt::AlignVCenter, status.text,
         chipFont(), Theme::color(foreground), direction);
    painter.restore();
    return w;
}

// The trailing edge is where the box ends: at 780 with a label of 44 it is 60 wide and starts at
// 720.
QRect actionButtonRect(int trailing, int centreY, int height, const QString& label) {
    const int w = 8 + width(actionFont(), label) + 8;
    return {trailing - w, centreY - height / 2, w, height};
}

// Returns the logical rectangle, not the mirrored one, which needs visual() before it is compared
// with a pointer position.
QRect actionButton(QPainter& painter, const QRect& whole, int trailing, int centreY, int height, const QString& label,
                   Qt::LayoutDirection direction) {
    const QRect logical = actionButtonRect(trailing, centreY, height, label);
    painter.save();
    Painting::roundedBox(painter, QRectF(visual(whole, logical, direction)), 6, Theme::color(ColorRole::systemBlue),
                         QColor(), 0);
    text(painter, whole, logical, Qt::AlignCenter, label, actionFont(), Theme::color(ColorRole::white), direction);
    painter.restore();
    return logical;
}

void tooltip(QPainter& painter, const CalendarGrid::Tooltip& tooltip, const QPointF& origin) {
    card(tooltip).paint(painter, origin);
}

// Builds the same card as tooltip() does, so the size is that of what gets painted.
QSizeF tooltipSize(const CalendarGrid::Tooltip& tooltip) { return card(tooltip).size(); }

} // namespace kelvo::CalendarPaint
