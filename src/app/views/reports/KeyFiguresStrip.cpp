/*
 * Lays out and paints a strip of report key figures as cards in one or more lines. setFigures
 * stores the tiles, asks KeyFigures::rows how they split into lines and fixes the widget's height;
 * painting and tileRect then walk the same lines again at the widget's current width. tileWidths
 * and tileHeight are the shared measures behind all three, and the wrapping helpers serve both
 * measuring and drawing, so a change to a padding or a gap has to be made in the measures and the
 * painting together.
 */
#include "app/views/reports/KeyFiguresStrip.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/reports/ReportTable.h"

namespace kelvo {


// The height policy is fixed because setFigures works the height out from the tiles. The callbacks
// given to exposeRows read the strip's state when they are called, so they answer for the latest
// tiles without being registered again.
KeyFiguresStrip::KeyFiguresStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reportKeyFigures"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
    // Each tile is an element of the strip, said by its words.
    exposeRows(this, {[this] { return static_cast<int>(tiles_.size()); },
                      [this](int tile) { return KeyFigures::spokenText(tiles_[static_cast<std::size_t>(tile)]); },
                      [this](int tile) { return tileRect(tile); }, [](int) { return false; }, [](int) {}});
}

namespace {

// The widths of the tiles of one line across `width`: in a line with an age bar every other
// tile takes the fixed slot and the bar the rest; otherwise the tiles share the line equally,
// a lone tile of lines of two taking half of it.
std::vector<double> tileWidths(const KeyFigureRows& rows, const std::vector<KeyFigure>& tiles,
                               const std::vector<int>& line, double width) {
    // With arrows the gap is 24: 6 clear, the 12 wide arrow, 6 clear. tileRect and paintEvent
    // repeat this sum to step from tile to tile and must agree with it.
    const double gap = rows.arrows ? 6 + 12 + 6 : 12;
    const int count = static_cast<int>(line.size());
    const auto tileAt = [&](int i) -> const KeyFigure& { return tiles[static_cast<std::size_t>(line[static_cast<std::size_t>(i)])]; };
    int bars = 0;
    for (int i = 0; i < count; ++i) bars += tileAt(i).bar ? 1 : 0;
    std::vector<double> widths(static_cast<std::size_t>(count));
    // If slotWidth gives 200 at a width of 1000, one bar beside two plain tiles gets 1000 - 400 -
    // 24 = 576. Several bars share the rest equally. A bar is held to at least 260, even where
    // that makes the line wider than `width`.
    if (bars > 0) {
        const double slot = KeyFigures::slotWidth(width);
        const double rest = std::max(260.0, (width - slot * (count - bars) - gap * (count - 1)) / bars);
        for (int i = 0; i < count; ++i) widths[static_cast<std::size_t>(i)] = tileAt(i).bar ? rest : slot;
        return widths;
    }
    // Counting at least two slots once there are several lines keeps a tile left alone on its line
    // as wide as those in a line of two: at 812 wide it gets (812 - 12) / 2 = 400. A strip of a
    // single line counts just its own tiles.
    const int slots = rows.rows.size() > 1 ? std::max(count, 2) : count;
    double tile = (width - gap * (slots - 1)) / std::max(1, slots);
    // The cap leaves the remainder of the line empty instead of stretching the tile across it.
    if (rows.lone) tile = std::min(tile, 420.0);
    std::fill(widths.begin(), widths.end(), tile);
    return widths;
}

// The legend under an age bar: the swatches of the buckets holding something, then "…: none"
// for the others, which starts a line of its own when the swatches leave it no room.
struct LegendLayout {
    // Borrowed pointers to the segments, so a layout must not outlive the tile it was made from.
    std::vector<const KeyFigure::Segment*> shown;
    QString none;
    // Read by tileHeight to reserve the second line and by paintEvent to move down to it; both
    // have to use the same layout.
    bool noneBelow = false;
};

LegendLayout legendLayout(const std::vector<KeyFigure::Segment>& bar, double width) {
    const QFont legend = Theme::system(11);
    LegendLayout layout;
    const KeyFigures::BarLegend buckets = KeyFigures::legend(bar);
    layout.shown = buckets.held;
    double used = 0;
    // Each entry takes 13 up to its title (the 8 wide swatch and 5 clear), the title, and 14
    // before whatever follows. paintEvent advances by the same amounts.
    for (const KeyFigure::Segment* segment : layout.shown) used += 13 + Painting::textWidth(legend, segment->title) + 14;
    layout.none = KeyFigures::noneText(buckets.empty);
    // With no swatches before it the text stays on the first line however long it is, since a line
    // of its own would give it no more room; paintEvent elides it there.
    layout.noneBelow = !layout.none.isEmpty() && used > 0 && used + Painting::textWidth(legend, layout.none) > width;
    return layout;
}

// The lines of a tile's check sentence beside its mark in a tile `width` wide: two at most, so a
// narrow tile (beside the analysis panel, in a long language) shows the whole sentence.
QStringList checkLines(const KeyFigure& tile, double width) {
    if (!tile.second || tile.second->kind != KeyFigure::Second::Kind::check) return {};
    // The room is what paintEvent leaves for the text: 1 for the half pixel taken off each side of
    // the card, 32 for the side padding and 16 for the mark and its space. A tile 300 wide gives
    // 251. Rounding down and the minimum of 1 keep the wrapping width whole and positive.
    const int room = std::max(1, static_cast<int>(std::floor(width - 1 - 32 - 16)));
    return TextBlock::lines(Theme::uiSmall(), tile.second->text, room, 2);
}

// The lines of a tile's note under its figure in a tile `width` wide, as many as it takes: a long
// period's "nothing sold in …" wraps rather than lose its end.
QStringList noteLines(const KeyFigure& tile, double width) {
    if (!tile.second || tile.second->kind != KeyFigure::Second::Kind::note) return {};
    // As in checkLines but without the 16 for a mark, so a tile 300 wide gives 267.
    const int room = std::max(1, static_cast<int>(std::floor(width - 1 - 32)));
    return TextBlock::lines(Theme::uiSmall(), tile.second->text, room);
}

} // namespace

// Adds up the vertical steps paintEvent takes: padding, label, figure or bar with its legend, the
// line beneath, padding. The line beneath is counted even for a tile without one, so such a tile
// keeps the same base height as its neighbours.
double KeyFiguresStrip::tileHeight(const KeyFigure& tile, double size, double width) const {
    const double small = reportLineHeight(Theme::uiSmall());
    const double legend = reportLineHeight(Theme::system(11));
    const bool twoLines = tile.bar && legendLayout(*tile.bar, width - 32).noneBelow;
    const double middle = tile.bar ? 4 + 10 + 8 + legend + (twoLines ? 4 + legend : 0)
                                   : reportLineHeight(reportFigureFont(size, true));
    // A tile has one kind of second line, so at least one of the two lists is empty. The base
    // height already holds one line: three note lines add two, while a comparison, with both lists
    // empty, gives -1 and is raised to 0. The signed type makes that subtraction work.
    const qsizetype lines = std::max(checkLines(tile, width).size(), noteLines(tile, width).size());
    const double extra = static_cast<double>(std::max<qsizetype>(lines - 1, 0)) * small;
    return 14 + small + 6 + middle + 6 + small + extra + 14;
}

// `index` is a position in tiles_, which the lines refer to, not a place on screen. The rectangle
// has the height of the line's tallest tile, as the painted card does, and an index found in no
// line gives an empty rectangle.
QRect KeyFiguresStrip::tileRect(int index) const {
    const QRectF bounds(rect());
    double top = 0;
    for (const std::vector<int>& line : rows_.rows) {
        const double gap = rows_.arrows ? 6 + 12 + 6 : 12;
        const std::vector<double> widths = tileWidths(rows_, tiles_, line, bounds.width());
        double tallest = 0;
        for (std::size_t i = 0; i < line.size(); ++i)
            tallest =
                std::max(tallest, tileHeight(tiles_[static_cast<std::size_t>(line[i])], rows_.valueSize, widths[i]));
        double x = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == index)
                return reportPlaced(bounds, x, widths[i], top, tallest, layoutDirection() == Qt::RightToLeft).toRect();
            x += widths[i] + gap;
        }
        // The 12 between lines also stands in setFigures and paintEvent; a different value here
        // would move the reported tiles away from the painted ones.
        top += tallest + 12;
    }
    return {};
}

// `width` should be the width the strip will be shown at, because the split into lines and the
// fixed height are worked out for it, while painting uses the actual width. An empty list hides
// the strip at height 0.
void KeyFiguresStrip::setFigures(const Report& report, std::vector<KeyFigure> tiles, double width) {
    tiles_ = std::move(tiles);
    width_ = width;
    // tiles_ has to be in place first: the rows hold indexes into it, and everything below looks
    // tiles up through them.
    rows_ = tiles_.empty() ? KeyFigureRows{} : KeyFigures::rows(report, tiles_, width, ReportFontMeasurer());
    double height = 0;
    for (std::size_t line = 0; line < rows_.rows.size(); ++line) {
        double tallest = 0;
        const std::vector<double> widths = tileWidths(rows_, tiles_, rows_.rows[line], width);
        for (std::size_t i = 0; i < widths.size(); ++i)
            tallest = std::max(tallest, tileHeight(tiles_[static_cast<std::size_t>(rows_.rows[line][i])], rows_.valueSize,
                                                   widths[i]));
        // The space counts only between lines, so two lines of 80 come to 172.
        height += tallest + (line > 0 ? 12 : 0);
    }
    // Rounded up so that a fractional height does not cut off the bottom of the last card.
    height_ = static_cast<int>(std::ceil(height));
    setFixedHeight(height_);
    setVisible(!tiles_.empty());
    // Comes after the tiles, rows and height are set, so that whoever asks for the rows in
    // response gets the new ones.
    rowsChanged(this);
    update();
}

// The width and height of the last setFigures call, not the widget's current size.
QSize KeyFiguresStrip::sizeHint() const { return {static_cast<int>(width_), height_}; }

// Within a line, x runs from the leading edge and reportPlaced is told the direction when a
// rectangle is placed. Within a card, y moves down part by part in the steps tileHeight has
// counted.
void KeyFiguresStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF bounds(rect());
    const QFont small = Theme::uiSmall();
    const int leading = Qt::AlignVCenter | Qt::AlignLeft;
    double top = 0;
    for (const std::vector<int>& line : rows_.rows) {
        const int count = static_cast<int>(line.size());
        const double gap = rows_.arrows ? 6 + 12 + 6 : 12;
        const std::vector<double> widths = tileWidths(rows_, tiles_, line, bounds.width());
        // The cards of a line are all drawn as tall as its tallest, so their borders line up even
        // where one note wraps.
        double tallest = 0;
        for (int i = 0; i < count; ++i)
            tallest = std::max(tallest, tileHeight(tiles_[static_cast<std::size_t>(line[static_cast<std::size_t>(i)])],
                                                   rows_.valueSize, widths[static_cast<std::size_t>(i)]));
        double x = 0;
        for (int i = 0; i < count; ++i) {
            const KeyFigure& tile = tiles_[static_cast<std::size_t>(line[static_cast<std::size_t>(i)])];
            const double tileWidth = widths[static_cast<std::size_t>(i)];
            if (i > 0 && rows_.arrows) {
                const QPixmap arrow = Icons::pixmap(QStringLiteral("arrow.forward"), 12, Icons::Weight::regular,
                                                    ColorRole::textTertiary, layoutDirection(), devicePixelRatioF());
                // Starting 18 before this tile puts the arrow 6 after the previous tile's end and
                // leaves 6 before this one.
                const QRectF box = reportPlaced(bounds, x - 18, 12, top + (tallest - 12) / 2, 12, rtl);
                painter.drawPixmap(box.topLeft(), arrow);
            }
            // The half pixel inset centres the 1 wide border on pixels, which keeps it sharp under
            // antialiasing and inside the tile's own rectangle.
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
                const std::vector<const KeyFigure::Segment*> held = KeyFigures::legend(*tile.bar).held;
                Decimal total;
                for (const KeyFigure::Segment* segment : held) total = total + segment->amount;
                const double whole = total.toDouble();
                double at = 0;
                // The clip rounds the bar's ends and cuts off segments that run past the track,
                // which the minimum width below can cause. It is saved and restored so that the
                // legend is not clipped too.
                painter.save();
                QPainterPath clip;
                clip.addRoundedRect(track, 5, 5);
                painter.setClipPath(clip);
                for (const KeyFigure::Segment* shownSegment : held) {
                    const KeyFigure::Segment& segment = *shownSegment;
                    // A total that is not positive gives every segment a share of 0, and so the
                    // minimum width, instead of dividing by zero.
                    const double share = whole > 0 ? segment.amount.toDouble() / whole : 0;
                    // Each segment gives up 2 for the space after it: half of a 300 wide bar is
                    // drawn 148 wide and the next starts at 150. One percent would leave 1, so it
                    // is drawn 3 wide to stay visible.
                    const double width = std::max(inner.width() * share - 2, 3.0);
                    painter.fillRect(reportPlaced(track, at, width, track.top(), 10, rtl), Theme::color(segment.color));
                    at += width + 2;
                }
                painter.restore();
                y += 10 + 8;
                const QFont legend = Theme::system(11);
                painter.setFont(legend);
                double lx = 0;
                const LegendLayout layout = legendLayout(*tile.bar, tileWidth - 32);
                for (const KeyFigure::Segment* shown : layout.shown) {
                    const KeyFigure::Segment& segment = *shown;
                    const double textWidth = Painting::textWidth(legend, segment.title);
                    // Stops at the first title that would not fit whole, leaving out the later
                    // ones as well; lx stays where the last drawn entry ended.
                    if (lx + 13 + textWidth > inner.width()) break;
                    const QRectF swatch = reportPlaced(inner, lx, 8, y + (reportLineHeight(legend) - 8) / 2, 8, rtl);
                    Painting::roundedBox(painter, swatch, 2, Theme::color(segment.color), Qt::transparent, 0);
                    painter.setPen(Theme::color(ColorRole::textTertiary));
                    painter.drawText(reportPlaced(inner, lx + 13, textWidth, y, reportLineHeight(legend), rtl), leading, segment.title);
                    lx += 13 + textWidth + 14;
                }
                if (!layout.none.isEmpty()) {
                    if (layout.noneBelow) {
                        y += reportLineHeight(legend) + 4;
                        lx = 0;
                    }
                    painter.setPen(Theme::color(ColorRole::textDisabled));
                    const double room = std::max(0.0, inner.width() - lx);
                    painter.drawText(reportPlaced(inner, lx, room, y, reportLineHeight(legend), rtl), leading,
                                     QFontMetricsF(legend).elidedText(layout.none, Qt::ElideRight, room));
                }
                y += reportLineHeight(legend) + 6;
            } else {
                // A figure wider than its tile is drawn smaller, whole.
                const QFont value =
                    Painting::fitting(reportFigureFont(rows_.valueSize, true), {tile.value}, inner.width());
                painter.setFont(value);
                painter.setPen(Theme::color(tile.color));
                // Measured from the fitted font, so a shrunk figure draws the line beneath it
                // closer. tileHeight reserves the full size, and the difference is left at the
                // bottom of the card.
                const double valueHeight = reportLineHeight(value);
                Painting::drawText(painter, QRectF(inner.left(), y, inner.width(), valueHeight), leading, tile.value);
                y += valueHeight + 6;
            }
            if (tile.second) {
                const KeyFigure::Second& second = *tile.second;
                // Covers the first line only; further lines of a note or check step down by
                // smallHeight into the extra height tileHeight has reserved.
                const QRectF under(inner.left(), y, inner.width(), smallHeight);
                switch (second.kind) {
                case KeyFigure::Second::Kind::note: {
                    painter.setFont(small);
                    painter.setPen(Theme::color(ColorRole::textTertiary));
                    double lineTop = under.top();
                    // Wraps at the same tile width tileHeight was given, so the lines drawn are
                    // the lines counted.
                    for (const QString& shown : noteLines(tile, tileWidth)) {
                        Painting::drawText(painter, QRectF(under.left(), lineTop, under.width(), smallHeight), leading,
                                           shown);
                        lineTop += smallHeight;
                    }
                    break;
                }
                case KeyFigure::Second::Kind::check: {
                    const ColorRole role = second.passed ? ColorRole::positive : ColorRole::warning;
                    const QPixmap icon = Icons::pixmap(second.passed ? QStringLiteral("checkmark")
                                                                     : QStringLiteral("exclamationmark.triangle"),
                                                       11, Icons::Weight::semibold, role, layoutDirection(),
                                                       devicePixelRatioF());
                    painter.drawPixmap(reportPlaced(under, 0, 11, under.top() + (smallHeight - 11) / 2, 11, rtl).topLeft(), icon);
                    painter.setFont(small);
                    painter.setPen(Theme::color(role));
                    double lineTop = under.top();
                    for (const QString& shown : checkLines(tile, tileWidth)) {
                        Painting::drawText(painter,
                                           reportPlaced(under, 16, under.width() - 16, lineTop, smallHeight, rtl),
                                           leading, shown);
                        lineTop += smallHeight;
                    }
                    break;
                }
                // With 200 of room and a change 50 wide, the compared figure may take 144: one of
                // 170 shrinks to that and the change starts at 150, while one of 100 keeps its
                // size and the change follows at 106. Raising a negative room to 0 also keeps the
                // clamp's bounds in order.
                case KeyFigure::Second::Kind::compare: {
                    const QFont text = reportFigureFont(11, false);
                    const QFont change = Theme::system(11, QFont::Medium);
                    // The change stays whole; in a tile too narrow for the line the compared
                    // figure before it gives way.
                    const double room =
                        second.change ? under.width() - Painting::textWidth(change, *second.change) - 6 : under.width();
                    // The compared figure is drawn smaller rather than cut where the room is short.
                    const double width =
                        std::clamp<double>(Painting::textWidth(text, second.text), 0, std::max(0.0, room));
                    painter.setFont(Painting::fitting(text, {second.text}, width));
                    painter.setPen(Theme::color(ColorRole::textTertiary));
                    Painting::drawText(painter, reportPlaced(under, 0, width, under.top(), smallHeight, rtl), leading,
                                       second.text);
                    if (second.change) {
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
