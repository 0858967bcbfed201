#include "app/views/reports/KeyFiguresStrip.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/reports/ReportTable.h"

namespace kelvo {


KeyFiguresStrip::KeyFiguresStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reportKeyFigures"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

double KeyFiguresStrip::tileHeight(const KeyFigure& tile, double size) const {
    const double small = reportLineHeight(Theme::uiSmall());
    const double middle = tile.bar ? 4 + 10 + 8 + reportLineHeight(Theme::system(11)) : reportLineHeight(reportFigureFont(size, true));
    return 14 + small + 6 + middle + 6 + small + 14;
}

void KeyFiguresStrip::setFigures(const Report& report, std::vector<KeyFigure> tiles, double width) {
    tiles_ = std::move(tiles);
    width_ = width;
    rows_ = tiles_.empty() ? KeyFigureRows{} : KeyFigures::rows(report, tiles_, width, ReportFontMeasurer());
    double height = 0;
    for (std::size_t line = 0; line < rows_.rows.size(); ++line) {
        double tallest = 0;
        for (const int index : rows_.rows[line])
            tallest = std::max(tallest, tileHeight(tiles_[static_cast<std::size_t>(index)], rows_.valueSize));
        height += tallest + (line > 0 ? 12 : 0);
    }
    height_ = static_cast<int>(std::ceil(height));
    setFixedHeight(height_);
    setVisible(!tiles_.empty());
    update();
}

QSize KeyFiguresStrip::sizeHint() const { return {static_cast<int>(width_), height_}; }

void KeyFiguresStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF bounds(rect());
    const QFont small = Theme::uiSmall();
    const int leading = Qt::AlignVCenter | Qt::AlignLeft;
    double top = 0;
    for (const std::vector<int>& line : rows_.rows) {
        double tallest = 0;
        for (const int index : line)
            tallest = std::max(tallest, tileHeight(tiles_[static_cast<std::size_t>(index)], rows_.valueSize));
        const double gap = rows_.arrows ? 6 + 12 + 6 : 12;
        const int count = static_cast<int>(line.size());
        // Lines of two keep a half-width slot for a lone tile, so tiles of every line line up.
        const int slots = rows_.rows.size() > 1 ? std::max(count, 2) : count;
        double tileWidth = (bounds.width() - gap * (slots - 1)) / std::max(1, slots);
        if (rows_.lone) tileWidth = std::min(tileWidth, 420.0);
        double x = 0;
        for (int i = 0; i < count; ++i) {
            const KeyFigure& tile = tiles_[static_cast<std::size_t>(line[static_cast<std::size_t>(i)])];
            if (i > 0 && rows_.arrows) {
                const QPixmap arrow = Icons::pixmap(QStringLiteral("arrow.right"), 12, Icons::Weight::regular,
                                                    ColorRole::textTertiary, layoutDirection(), devicePixelRatioF());
                const QRectF box = reportPlaced(bounds, x - 18, 12, top + (tallest - 12) / 2, 12, rtl);
                painter.drawPixmap(box.topLeft(), arrow);
            }
            const QRectF card = reportPlaced(bounds, x, tileWidth, top, tallest, rtl).adjusted(0.5, 0.5, -0.5, -0.5);
            Painting::roundedBox(painter, card, 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
            const QRectF inner = card.adjusted(16, 14, -16, -14);
            double y = inner.top();
            painter.setFont(small);
            painter.setPen(Theme::color(ColorRole::textTertiary));
            const double smallHeight = reportLineHeight(small);
            Painting::drawText(painter, QRectF(inner.left(), y, inner.width(), smallHeight), leading,
                               QFontMetricsF(small).elidedText(tile.label, Qt::ElideRight, inner.width()));
            y += smallHeight + 6;
            if (tile.bar) {
                y += 4;
                const QRectF track(inner.left(), y, inner.width(), 10);
                Painting::roundedBox(painter, track, 5, Theme::color(ColorRole::bgActive), Qt::transparent, 0);
                Decimal total;
                for (const KeyFigure::Segment& segment : *tile.bar) total = total + segment.amount;
                const double whole = total.toDouble() > 0 ? total.toDouble() : 0;
                double at = 0;
                painter.save();
                QPainterPath clip;
                clip.addRoundedRect(track, 5, 5);
                painter.setClipPath(clip);
                for (const KeyFigure::Segment& segment : *tile.bar) {
                    const double share = whole > 0 ? segment.amount.toDouble() / whole : 0;
                    const double width = std::max(inner.width() * share - 2, 3.0);
                    painter.fillRect(reportPlaced(track, at, width, track.top(), 10, rtl), Theme::color(segment.color));
                    at += width + 2;
                }
                painter.restore();
                y += 10 + 8;
                const QFont legend = Theme::system(11);
                painter.setFont(legend);
                double lx = 0;
                for (const KeyFigure::Segment& segment : *tile.bar) {
                    const double textWidth = Painting::textWidth(legend, segment.title);
                    if (lx + 13 + textWidth > inner.width()) break;
                    const QRectF swatch = reportPlaced(inner, lx, 8, y + (reportLineHeight(legend) - 8) / 2, 8, rtl);
                    Painting::roundedBox(painter, swatch, 2, Theme::color(segment.color), Qt::transparent, 0);
                    painter.setPen(Theme::color(ColorRole::textTertiary));
                    painter.drawText(reportPlaced(inner, lx + 13, textWidth, y, reportLineHeight(legend), rtl), leading, segment.title);
                    lx += 13 + textWidth + 14;
                }
                y += reportLineHeight(legend) + 6;
            } else {
                const QFont value = reportFigureFont(rows_.valueSize, true);
                painter.setFont(value);
                painter.setPen(Theme::color(tile.color));
                const double valueHeight = reportLineHeight(value);
                Painting::drawText(painter, QRectF(inner.left(), y, inner.width(), valueHeight), leading, tile.value);
                y += valueHeight + 6;
            }
            if (tile.second) {
                const KeyFigure::Second& second = *tile.second;
                const QRectF under(inner.left(), y, inner.width(), smallHeight);
                switch (second.kind) {
                case KeyFigure::Second::Kind::note:
                    painter.setFont(small);
                    painter.setPen(Theme::color(ColorRole::textTertiary));
                    Painting::drawText(painter, under, leading,
                                       QFontMetricsF(small).elidedText(second.text, Qt::ElideRight, under.width()));
                    break;
                case KeyFigure::Second::Kind::check: {
                    const ColorRole role = second.passed ? ColorRole::positive : ColorRole::warning;
                    const QPixmap icon = Icons::pixmap(second.passed ? QStringLiteral("checkmark")
                                                                     : QStringLiteral("exclamationmark.triangle"),
                                                       11, Icons::Weight::semibold, role, layoutDirection(),
                                                       devicePixelRatioF());
                    painter.drawPixmap(reportPlaced(under, 0, 11, under.top() + (smallHeight - 11) / 2, 11, rtl).topLeft(), icon);
                    painter.setFont(small);
                    painter.setPen(Theme::color(role));
                    Painting::drawText(painter, reportPlaced(under, 16, under.width() - 16, under.top(), smallHeight, rtl), leading,
                                       QFontMetricsF(small).elidedText(second.text, Qt::ElideRight, under.width() - 16));
                    break;
                }
                case KeyFigure::Second::Kind::compare: {
                    const QFont text = reportFigureFont(11, false);
                    painter.setFont(text);
                    painter.setPen(Theme::color(ColorRole::textTertiary));
                    const double width = std::min<double>(Painting::textWidth(text, second.text), under.width());
                    Painting::drawText(painter, reportPlaced(under, 0, width, under.top(), smallHeight, rtl), leading, second.text);
                    if (second.change) {
                        const QFont change = Theme::system(11, QFont::Medium);
                        painter.setFont(change);
                        painter.setPen(Theme::color(second.color));
                        Painting::drawText(painter,
                                           reportPlaced(under, width + 6, std::max(0.0, under.width() - width - 6), under.top(),
                                                  smallHeight, rtl),
                                           leading, *second.change);
                    }
                    break;
                }
                }
            }
            x += tileWidth + gap;
        }
        top += tallest + 12;
    }
}

} // namespace kelvo
