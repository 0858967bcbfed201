/*
 * Measures and paints a whole table in one widget, without child widgets for its cells. Column
 * spans come first, then row heights from those spans, then the running tops of the rows, which
 * sizing, hit rectangles and painting all read. Two caches carry this: the row tops for one width,
 * and the widest one-line cell per column; a new model or a change of font, language or direction
 * drops both. Measuring and painting repeat the same gaps, fonts and minimum heights, so a change
 * to one side has to be made on the other.
 */
#include "app/views/agents/PartTable.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "app/views/agents/SheetParts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Labels.h"

namespace kelvo {

namespace {

constexpr int padding = 12; // on either side of the row
constexpr int gap = 12;     // between cells
// Above and below the cells: rowHeight adds it twice and paintEvent takes it off again on both
// sides.
constexpr int rowPadding = 8;
// Also the least height of a line that holds a pill, in cellHeight and in paintCell alike.
constexpr int pillHeight = 20;
// Between a text, its pill and its aside; lineWidth measures with it and paintCell places with it.
constexpr int inlineGap = 8;

QFont fontOf(PartCell::Font font) {
    switch (font) {
    case PartCell::Font::ui: return Theme::ui();
    case PartCell::Font::uiSmall: return Theme::uiSmall();
    case PartCell::Font::uiMedium: return Theme::uiMedium();
    case PartCell::Font::digits: return Theme::amount(12);
    }
    // Reached when no case matched, so a value outside the enumerators still gets a usable font.
    return Theme::ui();
}

int wrappedHeight(const QFont& font, const QString& text, int width) { return wrappedTextHeight(font, text, width); }

Badge::Props badgeOf(const PartPill& pill) { return Badge::Props{pill.text, pill.foreground, pill.background, {}}; }

} // namespace

PartTable::PartTable(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Painting::followTheme(this);
}

void PartTable::setModel(PartTableModel model) {
    if (model == model_) return;
    model_ = std::move(model);
    // No asked width is expected to equal -1, so the next layOut works the rows out again. The
    // column widths go too, as they were measured from the old cells.
    laidOutWidth_ = -1;
    oneLineWidths_.clear();
    updateGeometry();
    update();
}

int PartTable::lineWidth(const PartCell& cell) const {
    // What a one-line cell draws on its line: its text, then its pill and its aside, a gap apart.
    int w = cell.text.isEmpty() ? 0 : Painting::textWidth(themed(fontOf(cell.font)), cell.text);
    // The gap goes in only after something already on the line: a text of 50 and a pill of 60 make
    // 50 + 8 + 60 = 118, while a pill alone makes 60.
    const auto after = [&w](int part) { w += (w > 0 ? inlineGap : 0) + part; };
    // Measured on the translated text, as that is what the badge paints.
    if (cell.pill) after(Badge::widthFor(badgeOf(*cell.pill), trKit(cell.pill->text.toStdString())));
    if (!cell.aside.isEmpty()) after(Painting::textWidth(themed(Theme::uiSmall()), cell.aside));
    return w;
}

const std::vector<int>& PartTable::oneLineWidths() const {
    if (!oneLineWidths_.empty() || model_.columns.empty()) return oneLineWidths_;
    oneLineWidths_.assign(model_.columns.size(), 0);
    // A row may have fewer or more cells than there are columns; the extra ones on either side are
    // passed over. Wrapping cells do not count, since they grow in height instead of widening the
    // column.
    for (const PartRow& row : model_.rows)
        for (std::size_t i = 0; i < row.cells.size() && i < oneLineWidths_.size(); ++i)
            if (model_.columns[i].fitsCells && !row.cells[i].wraps)
                oneLineWidths_[i] = std::max(oneLineWidths_[i], lineWidth(row.cells[i]));
    return oneLineWidths_;
}

std::vector<PartTable::Span> PartTable::spans(int width) const {
    // A fixed column that fits its cells is widened to the widest one-line one: a longer word of
    // another language ("Capitaux propres") shows whole, and the flexible column gives the room.
    const std::vector<int>& needed = oneLineWidths();
    // -1 marks a column without a width of its own, which takes the flexible room below.
    std::vector<int> widths(model_.columns.size(), -1);
    int fixed = 0;
    for (std::size_t i = 0; i < model_.columns.size(); ++i) {
        if (!model_.columns[i].width) continue;
        // The model's width acts as a minimum: 80 with a widest cell of 95 gives 95, with one of
        // 60 it stays 80.
        widths[i] = std::max(*model_.columns[i].width, i < needed.size() ? needed[i] : 0);
        fixed += widths[i];
    }
    const int gaps = model_.columns.empty() ? 0 : gap * static_cast<int>(model_.columns.size() - 1);
    // What the fixed columns, the gaps and both paddings leave, but at least 40. At width 400 with
    // one flexible and one fixed column of 100: 400 - 24 - 100 - 12 = 264, so the spans are 12 to
    // 276 and 288 to 388, which leaves the padding of 12 at the end.
    const int flexible = std::max(40, width - 2 * padding - fixed - gaps);
    std::vector<Span> result;
    int x = padding;
    for (const int fixedWidth : widths) {
        const int w = fixedWidth < 0 ? flexible : fixedWidth;
        result.push_back(Span{x, w});
        x += w + gap;
    }
    return result;
}

// The height of the cell's content alone, without row padding. A one-line cell takes the font's
// height whatever its width, as its text is elided rather than wrapped.
int PartTable::cellHeight(const PartCell& cell, int width) const {
    const QFont font = themed(fontOf(cell.font));
    int height = cell.wraps ? wrappedHeight(font, cell.text, width) : QFontMetrics(font).height();
    if (cell.pill) height = std::max(height, pillHeight);
    // The 2 is the space between the main line and the second text; paintCell leaves the same.
    if (!cell.second.isEmpty()) height += 2 + wrappedHeight(themed(Theme::uiSmall()), cell.second, width);
    return height;
}

// The tallest cell sets the row: cells of 16, 20 and 34 give 34 + 2 * 8 = 50.
int PartTable::rowHeight(const PartRow& row, const std::vector<Span>& spans) const {
    int height = 0;
    for (std::size_t i = 0; i < row.cells.size() && i < spans.size(); ++i)
        height = std::max(height, cellHeight(row.cells[i], spans[i].width));
    return height + 2 * rowPadding;
}

// Fills the tops for one width at a time, so asking for another width replaces them. Code that
// reads tops_ therefore calls this first with the width it means.
void PartTable::layOut(int width) const {
    if (width == laidOutWidth_) return;
    laidOutWidth_ = width;
    const std::vector<Span> columns = spans(width);
    tops_.clear();
    tops_.reserve(model_.rows.size() + 1);
    int y = headHeight;
    for (const PartRow& row : model_.rows) {
        tops_.push_back(y);
        y += rowHeight(row, columns);
    }
    // One entry more than there are rows: the end of the last row, which is also the table's
    // height. With no rows it is the head's height, and tops_ still has an entry.
    tops_.push_back(y);
}

int PartTable::heightForWidth(int width) const {
    layOut(width);
    return tops_.back();
}

QSize PartTable::sizeHint() const {
    // A widget narrower than 400 is measured as if it were 400 wide, so that texts wrapped into a
    // narrow width do not inflate the preferred height.
    const int width = std::max(this->width(), 400);
    return QSize(width, heightForWidth(width));
}

QSize PartTable::minimumSizeHint() const { return QSize(200, headHeight); }

QRect PartTable::rowRect(std::size_t index) const {
    layOut(width());
    // The last entry of tops_ is an end, not a row: with 3 rows there are 4 entries, and index 3
    // gives an empty rectangle.
    if (index + 1 >= tops_.size()) return {};
    return QRect(0, tops_[index], width(), tops_[index + 1] - tops_[index]);
}

QRect PartTable::columnSpan(std::size_t column) const {
    const std::vector<Span> columns = spans(width());
    if (column >= columns.size()) return {};
    const Span& span = columns[column];
    // Spans are kept in left-to-right terms and mirrored here: in a width of 400, a span at 12 of
    // width 264 moves to 400 - 12 - 264 = 124.
    const int x = layoutDirection() == Qt::RightToLeft ? width() - span.x - span.width : span.x;
    return QRect(x, 0, span.width, height());
}

void PartTable::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut(width());
}

void PartTable::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::LanguageChange) {
        // A font or a language changes the measured texts, pills included, so neither the row tops
        // nor the column widths can be kept.
        laidOutWidth_ = -1;
        oneLineWidths_.clear();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

void PartTable::paintCell(QPainter& painter, const PartCell& cell, const QRect& rect, bool trailing, bool top) const {
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int own = cellHeight(cell, rect.width());
    // Centred in the row by the cell's own height, unless the row is top aligned: content of 20 in
    // a rectangle of 40 starts 10 down.
    const int y = top ? rect.top() : rect.top() + (rect.height() - own) / 2;
    QFont font = themed(fontOf(cell.font));
    font.setStrikeOut(cell.struck);
    const QFontMetrics metrics(font);
    // A box of `w` at logical offset `from` of the cell's leading edge.
    const auto box = [&](int from, int w, int boxTop, int h) {
        // QRect::right() is the last pixel inside, hence the + 1 to reach the edge. For a
        // rectangle at 100 of width 200, a box of 50 at offset 0 starts at 250 when mirrored.
        return QRect(rtl ? rect.right() + 1 - from - w : rect.left() + from, boxTop, w, h);
    };
    const auto pillBox = [&](int from, const QString& shown, const Badge::Props& props, int lineHeight) {
        const int w = Badge::widthFor(props, shown);
        return box(from, w, y + (lineHeight - pillHeight) / 2, pillHeight);
    };

    // A pill without text sits at the cell's leading or trailing edge and is cut to the cell's
    // width, rather than following an empty line of text.
    if (cell.text.isEmpty() && cell.pill) {
        const Badge::Props props = badgeOf(*cell.pill);
        const QString shown = trKit(cell.pill->text.toStdString());
        const int w = std::min(rect.width(), Badge::widthFor(props, shown));
        Badge::paint(painter, pillBox(trailing ? rect.width() - w : 0, shown, props, own), props, shown,
                     layoutDirection(), devicePixelRatioF());
        return;
    }

    painter.setFont(font);
    painter.setPen(Theme::color(cell.role));
    const int align = (trailing ? Qt::AlignRight : Qt::AlignLeft);
    int lineHeight = metrics.height();
    if (cell.wraps) {
        const int h = wrappedHeight(font, cell.text, rect.width());
        Painting::drawText(painter, QRect(rect.left(), y, rect.width(), h), align | Qt::AlignTop | Qt::TextWordWrap,
                           cell.text);
        lineHeight = h;
    } else {
        // The pill and the aside follow the text on its line; the text gives way to them.
        std::optional<Badge::Props> props;
        QString pillText;
        int extras = 0;
        if (cell.pill) {
            props = badgeOf(*cell.pill);
            pillText = trKit(cell.pill->text.toStdString());
            extras += inlineGap + Badge::widthFor(*props, pillText);
            lineHeight = std::max(lineHeight, pillHeight);
        }
        const QFont small = themed(Theme::uiSmall());
        const int asideWidth = cell.aside.isEmpty() ? 0 : Painting::textWidth(small, cell.aside);
        if (asideWidth) extras += inlineGap + asideWidth;
        // In a cell of 200 with a pill of 60, the text keeps 200 - 68 = 132 and is elided beyond
        // that. Without text nothing has to give way.
        const int room = std::max(0, rect.width() - (cell.text.isEmpty() ? 0 : extras));
        const QString shown = metrics.elidedText(cell.text, Qt::ElideRight, room);
        // A trailing text takes all its room, so it ends right before the pill and the pill ends
        // at the cell's edge. A leading one takes just its own width, so the pill follows closely.
        const int textWidth = trailing ? room : std::min(room, Painting::textWidth(font, shown));
        Painting::drawText(painter, box(0, textWidth, y, lineHeight), align | Qt::AlignVCenter, shown);
        int from = cell.text.isEmpty() ? 0 : textWidth + inlineGap;
        if (props) {
            Badge::paint(painter, pillBox(from, pillText, *props, lineHeight), *props, pillText, layoutDirection(),
                         devicePixelRatioF());
            from += Badge::widthFor(*props, pillText) + inlineGap;
        }
        if (asideWidth) {
            painter.setFont(small);
            painter.setPen(Theme::color(ColorRole::textTertiary));
            Painting::drawText(painter, box(from, asideWidth, y, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                               cell.aside);
        }
    }
    // Starts below whatever height the main line took, wrapped or not, which is why both branches
    // above leave it in lineHeight.
    if (!cell.second.isEmpty()) {
        const QFont small = themed(Theme::uiSmall());
        painter.setFont(small);
        painter.setPen(Theme::color(ColorRole::textTertiary));
        const int h = wrappedHeight(small, cell.second, rect.width());
        Painting::drawText(painter, QRect(rect.left(), y + lineHeight + 2, rect.width(), h),
                           align | Qt::AlignTop | Qt::TextWordWrap, cell.second);
    }
}

void PartTable::paintEvent(QPaintEvent* event) {
    // The tops may stand for another width that heightForWidth was asked about since the last
    // resize.
    layOut(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the border's 1 pixel pen falls on whole pixels. The same shape clips the
    // row backgrounds to the rounded corners.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(frame, 8, 8);
    painter.setClipPath(shape);

    const std::vector<Span> columns = spans(width());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const auto cellRect = [&](std::size_t i, int top, int height) {
        const Span& span = columns[i];
        return QRect(rtl ? width() - span.x - span.width : span.x, top, span.width, height);
    };

    // The head: the titles, upper-cased already, in the caption font.
    painter.setFont(themed(Theme::caption()));
    painter.setPen(Theme::color(ColorRole::textTertiary));
    for (std::size_t i = 0; i < model_.columns.size(); ++i) {
        const PartColumn& column = model_.columns[i];
        if (column.title.isEmpty()) continue;
        const QRect cell = cellRect(i, 0, headHeight);
        Painting::drawText(painter, cell, (column.trailing ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                           QFontMetrics(themed(Theme::caption())).elidedText(column.title, Qt::ElideRight, cell.width()));
    }
    Painting::hairline(painter, QRectF(0, 0, width(), headHeight), Painting::LineEdge::bottom, ColorRole::borderSubtle,
                       layoutDirection());

    // Only the rows the paint reaches.
    const QRect dirty = event->rect();
    // Finds the first row that starts below the dirty top, then steps back to the one that holds
    // it. With tops 30, 66, 102 and the end 138, a dirty top of 70 finds 102 and starts at row 1;
    // a dirty top inside the head starts at row 0.
    const auto first = std::upper_bound(tops_.begin(), tops_.end() - 1, dirty.top());
    std::size_t index = first == tops_.begin() ? 0 : static_cast<std::size_t>(first - tops_.begin() - 1);
    for (; index < model_.rows.size() && tops_[index] <= dirty.bottom(); ++index) {
        const PartRow& row = model_.rows[index];
        const QRect whole(0, tops_[index], width(), tops_[index + 1] - tops_[index]);
        if (row.background) painter.fillRect(whole, Painting::tinted(*row.background, row.tint));
        const QRect inner = whole.adjusted(0, rowPadding, 0, -rowPadding);
        for (std::size_t i = 0; i < row.cells.size() && i < columns.size(); ++i) {
            const bool trailing = i < model_.columns.size() && model_.columns[i].trailing;
            paintCell(painter, row.cells[i], cellRect(i, inner.top(), inner.height()), trailing, row.topAligned);
        }
        Painting::hairline(painter, QRectF(whole), Painting::LineEdge::bottom, ColorRole::borderSubtle,
                           layoutDirection());
    }

    // The border comes last, over the row backgrounds, and unclipped: the clip runs along the
    // middle of its line and would cut off the outer half.
    painter.setClipping(false);
    painter.setPen(QPen(Theme::color(ColorRole::border), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 8, 8);
}

} // namespace kelvo

#include "moc_PartTable.cpp"
