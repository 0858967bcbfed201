/*
 * Lays out a chart card, paints it and turns the same content into text for assistive
 * technologies. Measuring and painting are separate passes over the rows that share the constants
 * and font helpers below, so a change to a gap or a font in one pass has to be matched in the
 * other, or content runs past the box. Painting asks for the measured size first, draws the box,
 * then moves a y cursor down through title, rows and hint. The spoken text takes the rows in their
 * stored order, while painting takes them in display order.
 */
#include "app/views/kit/charts/ChartTooltip.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "app/l10n/L10n.h"
#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/model/ChartHover.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

constexpr double padX = 14;
constexpr double padY = 12;
constexpr double spacing = 8;
constexpr double minWidth = 220;
constexpr double rowHeight = 16;

QFont titleFont() {
    QFont font = Theme::system(10.5, QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    return font;
}
QFont labelFont(bool total) { return Theme::system(12, total ? QFont::DemiBold : QFont::Normal); }
// A row without a label is a note, so it gets the plain text font even when it is flagged as a
// total.
QFont valueFont(const ChartTooltip::Row& row) {
    if (row.label.isEmpty()) return Theme::system(12);
    return Theme::amount(12, row.isTotal ? QFont::Bold : QFont::DemiBold);
}

// One flag per row in stored order, so the positions `displayOrder` returns index `rows` directly.
std::vector<bool> totals(const std::vector<ChartTooltip::Row>& rows) {
    std::vector<bool> flags;
    flags.reserve(rows.size());
    for (const ChartTooltip::Row& row : rows) flags.push_back(row.isTotal);
    return flags;
}

// The 16 after the label is the least gap to the value: both are drawn in one rectangle, from
// opposite edges, and would touch without it.
double rowWidth(const ChartTooltip::Row& row) {
    double width = row.key ? 8 + spacing : 0;
    if (!row.label.isEmpty()) width += Painting::textWidth(labelFont(row.isTotal), row.label) + 16;
    return width + Painting::textWidth(valueFont(row), row.value);
}

bool hasTotals(const std::vector<ChartTooltip::Row>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const ChartTooltip::Row& row) { return row.isTotal; });
}

} // namespace

QString ChartTooltip::shownTitle() const {
    const std::string code(enumName(resolved(L10n::language())));
    return QString::fromStdString(ChartHover::upperTitle(title.toStdString(), code));
}

QString ChartTooltip::spokenRows() const {
    QStringList parts;
    for (const Row& row : rows) parts << row.label + QLatin1Char(' ') + row.value;
    return parts.join(QStringLiteral(", "));
}

// Uses the title as given, not in capitals. Trimming removes the space that an empty label leaves
// at the start of the line.
QString ChartTooltip::spoken() const {
    const QString said = spokenRows().trimmed();
    return SpokenText::titled(title, said);
}

QString spokenChart(const std::vector<ChartTooltip>& columns) {
    QStringList parts;
    for (const ChartTooltip& column : columns) parts << column.spoken();
    return SpokenText::listed(parts);
}

// Adds up the same steps `paint` takes. Two plain rows, one total and a hint give 16 + 3 * 24 + 9
// + 32 + 24 = 153 high.
QSizeF ChartTooltip::size() const {
    double width = Painting::textWidth(titleFont(), shownTitle());
    double height = rowHeight;
    for (const Row& row : rows) {
        width = std::max(width, rowWidth(row));
        height += spacing + rowHeight;
    }
    // Counted once however many totals there are, as only one divider is drawn.
    if (hasTotals(rows)) height += spacing + 1;
    if (hint) {
        // 13 is the width reserved for the hint's icon and 6 the gap after it; `paint` places the
        // text by the icon's real width, so a change of icon size has to be carried over here.
        width = std::max(width, 13 + 6 + static_cast<double>(Painting::textWidth(Theme::system(11), *hint)));
        height += spacing + 8 + rowHeight;
    }
    // The minimum applies to the whole card, padding included: a widest line of 180 makes 208 and
    // is raised to 220, one of 200 makes 228.
    return {std::max(minWidth, width + 2 * padX), height + 2 * padY};
}

void ChartTooltip::paint(QPainter& painter, const QPointF& origin) const {
    const QSizeF card = size();
    const QRectF box(origin, card);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Painting::roundedBox(painter, box, 10, Theme::color(ColorRole::bgElevated), Theme::color(ColorRole::borderStrong),
                         1);
    const double left = box.left() + padX;
    const double right = box.right() - padX;
    double y = box.top() + padY;
    painter.setFont(titleFont());
    painter.setPen(Theme::color(ColorRole::textTertiary));
    Painting::drawText(painter, QRectF(left, y, right - left, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       shownTitle());
    y += rowHeight;
    bool dividerDrawn = false;
    for (const std::size_t index : ChartHover::displayOrder(totals(rows))) {
        const Row& row = rows[index];
        y += spacing;
        // The flag keeps later totals from drawing another divider.
        if (row.isTotal && !dividerDrawn) {
            painter.fillRect(QRectF(left, y, right - left, 1), Theme::color(ColorRole::border));
            y += 1 + spacing;
            dividerDrawn = true;
        }
        double x = left;
        if (row.key) {
            // The dot leaves the painter without a pen, so the text below has to set its own each
            // time.
            painter.setPen(Qt::NoPen);
            painter.setBrush(*row.key);
            painter.drawEllipse(QRectF(x, y + (rowHeight - 8) / 2, 8, 8));
            x += 8 + spacing;
        }
        const QRectF line(x, y, right - x, rowHeight);
        if (row.label.isEmpty()) {
            painter.setFont(valueFont(row));
            painter.setPen(Theme::color(ColorRole::textSecondary));
            Painting::drawText(painter, line, Qt::AlignLeft | Qt::AlignVCenter, row.value);
        } else {
            painter.setFont(labelFont(row.isTotal));
            painter.setPen(Theme::color(row.isTotal ? ColorRole::textPrimary : ColorRole::textSecondary));
            Painting::drawText(painter, line, Qt::AlignLeft | Qt::AlignVCenter, row.label);
            painter.setFont(valueFont(row));
            // The colour follows from the value's text, not from whether the row is a total.
            painter.setPen(Theme::color(ChartHover::valueColor(row.value.toStdString())));
            Painting::drawText(painter, line, Qt::AlignRight | Qt::AlignVCenter, row.value);
        }
        y += rowHeight;
    }
    if (hint) {
        y += spacing;
        painter.fillRect(QRectF(left, y, right - left, 1), Theme::color(ColorRole::border));
        y += 8;
        // Rendered at the device's pixel ratio to stay sharp, then measured in logical units,
        // which the layout uses.
        const QPixmap click = Icons::pixmap(QStringLiteral("cursorarrow.click"), qRound(Icons::pixelsForPoints(10)),
                                            Icons::Weight::regular, ColorRole::textTertiary, Qt::LeftToRight,
                                            painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
        const double side = click.deviceIndependentSize().width();
        painter.drawPixmap(QPointF(left, y + (rowHeight - side) / 2), click);
        painter.setFont(Theme::system(11));
        painter.setPen(Theme::color(ColorRole::textTertiary));
        Painting::drawText(painter, QRectF(left + side + 6, y, right - left - side - 6, rowHeight),
                           Qt::AlignLeft | Qt::AlignVCenter, *hint);
    }
    painter.restore();
}

} // namespace kelvo
