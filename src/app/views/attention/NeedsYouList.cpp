/*
 * Shows attention items as lines painted in one widget, so a line is an index into `lines_` rather
 * than a widget. `setItems` rebuilds the lines and their tops, and painting, hit testing, the rows
 * exposed to assistive technologies and the key cursor all read those same two tables. Mouse, keys
 * and assistive presses meet in `activate`, which runs an item at once or opens its question
 * first. Line indexes last only until the next `setItems`, so an open question is remembered by
 * item id and its line looked up again when needed.
 */
#include "app/views/attention/NeedsYouList.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

#include "app/views/attention/AttentionRow.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"

namespace kelvo {

NeedsYouList::NeedsYouList(std::function<void()> close, QWidget* parent)
    : QWidget(parent), close_(std::move(close)), anchor_(new QWidget(this)) {
    setObjectName(QStringLiteral("needsYouList"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    anchor_->setObjectName(QStringLiteral("actionSlot"));
    // The anchor lies over the action pill, so it must let the mouse through or it would take the
    // clicks meant for the row.
    anchor_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Tab reaches the rows; a click acts on its row without taking the keys there.
    setFocusPolicy(Qt::TabFocus);
    Painting::followTheme(this);
    const auto line = [this](int index) -> const NeedsYouLine& { return lines_.at(static_cast<std::size_t>(index)); };
    // The callbacks read `lines_`, `items_` and `tops_` when called, not now, so they may be set
    // up while the list is still empty. Whoever changes those must call `rowsChanged` afterwards.
    exposeRows(this, {.count = [this] { return static_cast<int>(lines_.size()); },
                      .text = [this, line](int index) {
                          if (line(index).isHeading) return groupHeading(line(index).group);
                          const AttentionItem& item = items_[line(index).item];
                          QStringList words{item.title, item.sub, item.amount.value_or(QString())};
                          // An item without a sub or an amount gives just its title, with no stray
                          // commas: "Title", "" and "" become "Title".
                          words.removeAll(QString());
                          return words.join(QStringLiteral(", "));
                      },
                      .rect = [this](int index) { return lineRect(static_cast<std::size_t>(index)); },
                      .pressable = [line](int index) { return !line(index).isHeading; },
                      .press = [this](int index) { activate(static_cast<std::size_t>(index)); },
                      .heading = [line](int index) { return line(index).isHeading; }});
    cursor_ = new RowCursor(this);
    // Named once its rows are exposed: naming makes its interface for assistive technologies.
    setAccessibleName(trKit(needsYouTab));
}

// The popover's callback is not wanted once the list goes, so it is dropped without an answer.
NeedsYouList::~NeedsYouList() { dropPopoverOf(confirmation_); }

// The order matters: the lines hold indexes into `items_`, and the heights need both the lines and
// `slotWidth_`, so each is renewed before the next uses it. The hovered and pressed lines are
// forgotten because their indexes belong to the old lines; a press begun before the change can't
// activate another item on release.
void NeedsYouList::setItems(std::vector<AttentionItem> items) {
    items_ = std::move(items);
    lines_ = needsYouLines(items_);
    slotWidth_ = AttentionRowPaint::slotWidth(items_);
    hovered_.reset();
    pressed_.reset();
    if (asking_ && !lineOf(*asking_)) {
        // The item's condition no longer holds: its question goes with it.
        asking_.reset();
        // Closing it this way calls no answer, which is why `asking_` is cleared by hand above.
        closePopoverOf(confirmation_);
    }
    // Before the list is first laid out it stands at the width its popover gives it.
    layOut(testAttribute(Qt::WA_Resized) ? width() : attentionListWidth);
    update();
    // Told last, once lines and tops agree, since both listeners may ask for a row's rect or words
    // straight away.
    rowsChanged(this);
    cursor_->rowsChanged();
}

// One top per line plus a last entry, the end of the list. A 30 high heading and two rows of 50
// give 0, 30, 80, 130. The end entry is needed even for an empty list, as the callers read
// `back()`.
std::vector<int> NeedsYouList::topsAt(int width) const {
    return needsYouTops(lines_,
                        [&](std::size_t item) { return AttentionRowPaint::height(items_[item], width, slotWidth_); });
}

int NeedsYouList::heightForWidth(int width) const { return topsAt(width).back(); }

void NeedsYouList::layOut(int width) {
    // Set before the height: `setFixedHeight` can call `resizeEvent` at once, which would lay out
    // again if it still saw the old width.
    laidOutWidth_ = width;
    tops_ = topsAt(width);
    setFixedHeight(tops_.back());
    placeAnchor();
    updateGeometry();
}

QRect NeedsYouList::lineRect(std::size_t index) const {
    return QRect(0, tops_[index], width(), tops_[index + 1] - tops_[index]);
}

std::optional<std::size_t> NeedsYouList::lineAt(QPoint point) const {
    if (lines_.empty() || point.y() < 0 || point.y() >= tops_.back()) return std::nullopt;
    const auto after = std::upper_bound(tops_.begin(), tops_.end(), point.y());
    return static_cast<std::size_t>(after - tops_.begin()) - 1;
}

std::optional<std::size_t> NeedsYouList::lineOf(const std::string& id) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (!lines_[i].isHeading && items_[lines_[i].item].id == id) return i;
    return std::nullopt;
}

// `tops_` stays empty until the first `setItems`, hence the height 0.
QSize NeedsYouList::sizeHint() const { return QSize(attentionListWidth, tops_.empty() ? 0 : tops_.back()); }

QVariant NeedsYouList::inputMethodQuery(Qt::InputMethodQuery query) const {
    // The row the keys are on is where the focus is: a scroll area brings it into view.
    if (query == Qt::ImCursorRectangle) return cursor_->rect();
    return QWidget::inputMethodQuery(query);
}

void NeedsYouList::paintEvent(QPaintEvent* event) {
    if (lines_.empty()) return;
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    const std::optional<std::size_t> askingLine = asking_ ? lineOf(*asking_) : std::nullopt;
    // Only the lines the event asks for: a long list costs what shows.
    const std::size_t first = lineAt(QPoint(0, event->rect().top())).value_or(0);
    // `bottom()` is the last pixel inside the rect, so a line starting exactly there still shows
    // and is painted.
    for (std::size_t i = first; i < lines_.size() && tops_[i] <= event->rect().bottom(); ++i) {
        const QRect rect = lineRect(i);
        const NeedsYouLine& line = lines_[i];
        if (line.isHeading) {
            painter.setFont(Theme::system(11, QFont::DemiBold));
            painter.setPen(Theme::color(ColorRole::textTertiary));
            const QRect text = QStyle::visualRect(direction, rect, rect.adjusted(16, 8, -16, 0));
            Painting::drawText(painter, text, Qt::AlignLeading | Qt::AlignVCenter, groupHeading(line.group));
            continue;
        }
        // The row the keys are on shows its action as the one under the pointer does.
        const bool keys = hasFocus() && cursor_->row() == static_cast<int>(i);
        AttentionRowPaint::paint(painter, rect, items_[line.item], slotWidth_, hovered_ == i || keys, askingLine == i,
                                 direction, devicePixelRatioF());
        Painting::hairline(painter, QRectF(rect), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    }
    // Drawn after the lines so that no row background covers it.
    cursor_->paint(painter);
}

void NeedsYouList::setHovered(std::optional<std::size_t> line) {
    // A heading does nothing on a click, so it counts as no line: no hover and the plain arrow.
    if (line && lines_[*line].isHeading) line.reset();
    if (line == hovered_) return;
    const auto repaint = [this](std::optional<std::size_t> at) {
        if (at && *at < lines_.size()) update(lineRect(*at));
    };
    // Only the row left and the row entered are repainted, not the whole list.
    repaint(hovered_);
    hovered_ = line;
    repaint(hovered_);
    setCursor(line ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void NeedsYouList::mouseMoveEvent(QMouseEvent* event) { setHovered(lineAt(event->position().toPoint())); }

void NeedsYouList::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    setHovered(std::nullopt);
}

void NeedsYouList::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = lineAt(event->position().toPoint());
}

void NeedsYouList::mouseReleaseEvent(QMouseEvent* event) {
    // Any release ends the press, whichever button it is. A click counts only when the left button
    // goes down and up on the same line, so dragging off a row cancels it.
    const std::optional<std::size_t> pressed = std::exchange(pressed_, std::nullopt);
    if (event->button() != Qt::LeftButton || !pressed) return;
    if (lineAt(event->position().toPoint()) == pressed) activate(*pressed);
}

void NeedsYouList::activate(std::size_t index) {
    if (index >= lines_.size() || lines_[index].isHeading) return;
    const AttentionItem& item = items_[lines_[index].item];
    if (!item.confirm) {
        runAttentionItem(item, close_);
        return;
    }
    // One question at a time: while one is open, activating any item that asks does nothing.
    if (asking_) return;
    // Set before `placeAnchor`, which finds the row through it and does nothing while it is empty.
    asking_ = item.id;
    placeAnchor();
    // The question points at the row: bring it into view first (a click always sees it).
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            scroll->ensureWidgetVisible(anchor_, 0, attentionRowHeight);
            break;
        }
    }
    update(lineRect(index));
    const QPointer<NeedsYouList> self(this);
    // The callback keeps the id, not the index or the item, because `setItems` may reorder the
    // list while the question is open. The item is looked up again on a yes, so its current
    // version runs, and nothing runs if it is gone.
    confirmation_ = openConfirmation(anchor_, item, [self, id = item.id](bool confirmed) {
        if (!self) return;
        self->asking_.reset();
        self->update();
        if (!confirmed) return;
        if (const std::optional<std::size_t> line = self->lineOf(id))
            runAttentionItem(self->items_[self->lines_[*line].item], self->close_);
    });
}

void NeedsYouList::placeAnchor() {
    const std::optional<std::size_t> line = asking_ ? lineOf(*asking_) : std::nullopt;
    if (!line) return;
    anchor_->setGeometry(
        AttentionRowPaint::trailingSlot(lineRect(*line), items_[lines_[*line].item], layoutDirection()));
}

void NeedsYouList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A row's texts wrap at the list's width: another width, other heights.
    if (width() != laidOutWidth_) {
        layOut(width());
        update();
        rowsChanged(this);
        cursor_->rowsChanged();
        return;
    }
    placeAnchor();
}

} // namespace kelvo

#include "moc_NeedsYouList.cpp"
