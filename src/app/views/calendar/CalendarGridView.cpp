/*
 * Shows a month as six rows of seven day cells and one week cell each, with a weekday header and a
 * floating breakdown of one week. `setGrid` takes shared ownership of the data and hands the cells
 * raw pointers into it, which they read on painting, hit testing and key handling. The cells
 * report hover, focus and arrow moves back to the grid view, which keeps the single keyboard stop
 * and decides whose breakdown shows. Positions are worked out from the leading edge and mapped
 * through `CalendarPaint::visual`, so painting and hit testing must use the same numbers. A resize
 * lays the cells out again and tells the owner when the number of chips that fit has changed.
 */
#include "app/views/calendar/CalendarGridView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <QPointer>
#include <algorithm>

#include "app/store/AppStoreCore.h"
#include "app/store/state/EntryState.h"
#include "app/views/calendar/CalendarPaint.h"
#include "app/views/calendar/CalendarRows.h"
#include "app/views/calendar/DayPopover.h"
#include "app/views/calendar/model/CalendarText.h"
#include "app/views/calendar/model/DayPopoverModel.h"
#include "app/views/kit/AccessibleFactories.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"

namespace kelvo {

// The breakdown of the hovered week, over the whole grid, taking no mouse.
class WeekTooltip : public QWidget {
public:
    explicit WeekTooltip(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("calendarWeekTooltip"));
    }
    // Hides `QWidget::show` and leaves the widget's visibility alone: a null `week` merely makes
    // it paint nothing. The pointer is borrowed, so the week must stay alive until the next call.
    void show(const CalendarGrid::Week* week, QRect cell) {
        week_ = week;
        cell_ = cell;
        // The breakdown it draws is said while it shows.
        setAccessibleName(week_ ? CalendarGrid::spokenText(week_->tooltip) : QString());
        // The cells are siblings of this widget, so it has to be on top of them for the card to
        // reach over their area.
        raise();
        update();
    }
    // `QRect::right()` is one less than the true edge, hence the + 1. Left to right, a week cell
    // from 610 to 700 has `right()` 699, so the card ends at 700 - 108 = 592, which is 18 clear of
    // the cell. Right to left, a cell starting at 0 gives a card starting at 108.
    [[nodiscard]] std::optional<QRectF> cardRect() const {
        if (!week_) return std::nullopt;
        const QSizeF size = CalendarPaint::tooltipSize(week_->tooltip);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        // The card's trailing edge 108 towards the leading side of the cell's trailing edge.
        const double x = rtl ? cell_.left() + 108 : cell_.right() + 1 - 108 - size.width();
        // With `below` set the card's bottom is 6 above the cell's bottom and it grows upwards;
        // otherwise its top is 6 under the cell's top and it grows downwards.
        const double y = week_->below ? cell_.bottom() + 1 - 6 - size.height() : cell_.top() + 6;
        return QRectF(QPointF(x, y), size);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (const std::optional<QRectF> card = cardRect()) {
            QPainter painter(this);
            CalendarPaint::tooltip(painter, week_->tooltip, card->topLeft());
        }
    }

private:
    const CalendarGrid::Week* week_ = nullptr;
    QRect cell_;
};

namespace {

constexpr int cellPadding = 6;
// Height of the row with the day's number and the "+". The first chip starts under it at 6 + 20 +
// 3 = 29.
constexpr int topLine = 20;
constexpr int chipGap = 3;
// The line under the chips that counts the day's other events.
constexpr int moreLine = 13;

QFont chipTitleFont() { return Theme::system(11, QFont::DemiBold); }
QFont chipAmountFont() { return Theme::amount(11); }
// Fixed line boxes, so a chip is as high in every language (taller scripts still fit).
constexpr int chipTitleLine = 14;
constexpr int chipAmountLine = 14;
// 3 + 14 + 1 + 14 + 3 = 35. `paintChip` insets its content by the same 3 and puts the same 1
// between the two lines, so these numbers have to change together.
int chipHeight() { return 3 + chipTitleLine + 1 + chipAmountLine + 3; }

// The chips a cell `height` high holds whole, with room left for the line under them.
int chipsFitting(int height) {
    // Each chip takes 35 + 3 = 38, its gap included, and 42 is fixed. A height of 118 leaves 76
    // and holds two chips, 117 leaves 75 and holds one. The clamp keeps a very short cell from
    // giving a negative count.
    return std::max(0, (height - cellPadding - topLine - chipGap - moreLine) / (chipHeight() + chipGap));
}

// `whole` is the cell and `logical` the chip's place in it measured from the leading edge. The box
// is mapped here, while the text and symbol helpers get both rectangles and the direction, so
// `logical` must not be mapped before the call.
void paintChip(QPainter& painter, const QWidget* widget, const QRect& whole, const QRect& logical,
               const CalendarGrid::Chip& chip) {
    const Qt::LayoutDirection direction = widget->layoutDirection();
    const QRectF box = CalendarPaint::visual(whole, logical, direction);
    // The box's antialiasing, brush and pen are confined to this save and restore, so they do not
    // carry over into the text or the next chip.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(chip.fill ? QBrush(Theme::color(*chip.fill)) : Qt::NoBrush);
    painter.setPen(chip.outline ? QPen(CalendarPaint::color(*chip.outline), 1) : Qt::NoPen);
    // Moving the edges in by half a pixel centres the one pixel outline on whole pixels, keeping
    // it sharp and inside the chip.
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.restore();
    const int titleHeight = chipTitleLine;
    const int lineHeight = chipAmountLine;
    const QRect inner = logical.adjusted(5, 3, -5, -3);
    CalendarPaint::text(painter, whole, QRect(inner.left(), inner.top(), inner.width(), titleHeight),
                        Qt::AlignLeading | Qt::AlignVCenter, chip.title, chipTitleFont(),
                        Theme::color(ColorRole::textPrimary), direction);
    const int lineTop = inner.top() + titleHeight + 1;
    // The symbol is sized in points, so its width in pixels is worked out first and the amount
    // starts 3 after it.
    const int side = qRound(Icons::pixelsForPoints(8));
    CalendarPaint::symbol(painter, widget, whole, QRect(inner.left(), lineTop, side, lineHeight), chip.symbol, 8,
                          Icons::Weight::semibold, chip.symbolRole);
    CalendarPaint::text(painter, whole, QRect(inner.left() + side + 3, lineTop, inner.width() - side - 3, lineHeight),
                        Qt::AlignLeading | Qt::AlignVCenter, chip.amount, chipAmountFont(),
                        Theme::color(chip.amountRole), direction);
}

// A day or a week of the grid to assistive technologies: a button called by its date, what it
// holds said after it, whose action opens it as Return does (a day's popover, a week's list).
class GridCellAccessible : public QAccessibleWidget {
public:
    explicit GridCellAccessible(QWidget* cell) : QAccessibleWidget(cell, QAccessible::Button) {}
    [[nodiscard]] QStringList actionNames() const override {
        // The press action is put before the inherited ones; `doAction` must handle what is added
        // here, since other names go to the base class.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name != pressAction()) return QAccessibleWidget::doAction(name);
        if (auto* day = qobject_cast<DayCellView*>(widget())) day->openPopover();
        else if (auto* week = qobject_cast<WeekCellView*>(widget())) week->open();
    }
};

// Returning null for other objects leaves them to the other accessibility factories. The static
// cast is sound because both cell types derive from `QWidget`.
QAccessibleInterface* gridCellFactory(const QString&, QObject* object) {
    if (qobject_cast<DayCellView*>(object) || qobject_cast<WeekCellView*>(object))
        return new GridCellAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void installGridCellAccessibility() {
    // The static is initialised once, so the factory is installed a single time although each
    // cell's constructor calls this.
    static const bool installed = [] {
        installAccessibleFactory(&gridCellFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

DayCellView::DayCellView(AppStore& store, CalendarGridView& grid, QWidget* parent)
    : QWidget(parent), store_(store), owner_(grid) {
    installGridCellAccessibility();
    // Without tracking, moves would arrive only while a button is held, and the chip under the
    // pointer could not be highlighted.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    // Tab skips the cell until `makeStop` gives it `StrongFocus`; that way Tab enters the grid at
    // one cell instead of walking through 42 days.
    setFocusPolicy(Qt::ClickFocus);
    Painting::followTheme(this);
}

void DayCellView::keyPressEvent(QKeyEvent* event) {
    // Right to left, the next day lies to the left, so the horizontal arrows swap their steps.
    const int along = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    const auto go = [this](int by) {
        // On from a row's last day is its week.
        if (by == 1 && index_ % 7 == 6) {
            // Index 13 gives 42 + 1, the stop of week row 1. Only a step of +1 does this: going
            // back from index 7 lands on day 6 and passes over the week between them.
            owner_.makeStop(CalendarGridView::dayCount + index_ / 7, true);
            return;
        }
        // Signed, so that Up from index 3 gives -4 and is rejected below instead of wrapping to a
        // huge index. Steps off either end of the grid do nothing.
        const auto to = static_cast<std::ptrdiff_t>(index_) + by;
        if (to >= 0 && to < 42) owner_.makeStop(static_cast<std::size_t>(to), true);
    };
    switch (event->key()) {
    case Qt::Key_Left: go(-along); return;
    case Qt::Key_Right: go(along); return;
    case Qt::Key_Up: go(-7); return;
    case Qt::Key_Down: go(7); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: openPopover(); return;
    default: QWidget::keyPressEvent(event);
    }
}

void DayCellView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The focus ring is drawn from `hasFocus()`, so gaining or losing the keys needs a repaint.
    update();
}

void DayCellView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// Hides `QWidget::show`. `grid` is borrowed and must outlive its use here, and `index` must be
// valid in its `days`. The pointer and index are stored first because `day()` reads both without a
// check.
void DayCellView::show(const CalendarGrid::Grid* grid, std::size_t index, const CurrencyCode& currency) {
    grid_ = grid;
    index_ = index;
    currency_ = currency;
    // The object name carries the date, so it changes whenever the cell is given another day.
    setObjectName(QStringLiteral("calendarDay-") + QString::fromStdString(day().day.toString()));
    setAccessibleName(CalendarText::date(day().day, "yMMMd"));
    setAccessibleDescription(CalendarGrid::spokenText(day(), *grid_, currency_));
    update();
}

// The hit area of the "+". `paintEvent` draws the symbol in the same logical rectangle, so the two
// must be kept equal.
QRect DayCellView::plusRect() const {
    return CalendarPaint::visual(rect(), QRect(width() - cellPadding - 18, cellPadding + 1, 18, 18), layoutDirection());
}

// Chip 0 starts at 29 and chip 1 at 29 + 38 = 67. `paintEvent` repeats this sum for drawing; if
// the two differ, clicks open the wrong event.
QRect DayCellView::chipRect(std::size_t chip) const {
    const int top = cellPadding + topLine + chipGap + static_cast<int>(chip) * (chipHeight() + chipGap);
    return CalendarPaint::visual(rect(), QRect(cellPadding, top, width() - 2 * cellPadding, chipHeight()),
                                 layoutDirection());
}

// Looks only at the chips that are drawn. The gaps between them and the "+N more" line give no
// chip, so a click there falls through to the popover.
std::optional<std::size_t> DayCellView::chipAt(const QPoint& point) const {
    if (!grid_) return std::nullopt;
    for (std::size_t i = 0; i < day().shownChips; ++i)
        if (chipRect(i).contains(point)) return i;
    return std::nullopt;
}

void DayCellView::enterEvent(QEnterEvent* event) {
    hovering_ = true;
    update();
    QWidget::enterEvent(event);
}

void DayCellView::leaveEvent(QEvent* event) {
    hovering_ = false;
    // No more moves arrive once the pointer has left, so a chip left set here would stay
    // highlighted.
    hoveredChip_.reset();
    update();
    QWidget::leaveEvent(event);
}

void DayCellView::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<std::size_t> chip = chipAt(event->position().toPoint());
    // Repaints only when the pointer crosses into another chip or out of one, not on each move.
    if (chip != hoveredChip_) {
        hoveredChip_ = chip;
        update();
    }
    const bool pointing = chip || plusRect().contains(event->position().toPoint());
    setCursor(pointing ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

bool DayCellView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && grid_) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (hovering_ && plusRect().contains(help->pos())) {
            // Passing the rectangle makes Qt hide the tip as soon as the pointer leaves the "+",
            // even though it is still in the same widget.
            QToolTip::showText(help->globalPos(), day().newHelp, this, plusRect());
        } else {
            QToolTip::hideText();
            // Ignoring the event lets Qt offer it to the parent, while returning true keeps the
            // base class from handling it as well.
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void DayCellView::mouseReleaseEvent(QMouseEvent* event) {
    // Qt keeps sending mouse events to the pressed widget, so a release can lie outside the cell;
    // dragging off it before letting go cancels the click.
    if (event->button() != Qt::LeftButton || !grid_ || !rect().contains(event->position().toPoint())) return;
    const QPoint point = event->position().toPoint();
    // The order decides what a click means: the "+" first, then a chip, then the rest of the cell.
    if (hovering_ && plusRect().contains(point)) {
        newOnDay();
        return;
    }
    if (const std::optional<std::size_t> chip = chipAt(point)) {
        // Two steps of indexing: the chip's position picks an entry of the day's `events`, which
        // is itself an index into the grid's `events`. With day events 4 and 9, chip 1 opens grid
        // event 9.
        runLater(store_, grid_->events[day().events[*chip]].open);
        return;
    }
    openPopover();
}

void DayCellView::newOnDay() {
    if (!grid_) return;
    // Copied out, so the edit below does not read the grid through this cell.
    const LocalDate date = day().day;
    // The date is put into the state before the sheet is set, so it is already there when the
    // entry editor opens.
    store_.editState<EntryState>([&](EntryState& state) { state.newEntryDate = date; });
    store_.setSheet(EditorSheet(sheets::Entry{}));
}

void DayCellView::openPopover() {
    if (!grid_ || popover_.isOpen()) return;
    const CalendarGrid::Day& shown = day();
    std::vector<CalendarEvent> events;
    // The events are copied by value because the popover's contents must not depend on `grid_`,
    // which the next `setGrid` replaces.
    for (const std::size_t index : shown.events) events.push_back(grid_->events[index]);
    // The popover stands beside the cell on its leading side where the window has room for it,
    // else on the other.
    const QWidget* window = this->window();
    // The room on either side is measured in window coordinates, as the popover may reach beyond
    // the grid.
    const QPoint origin = mapTo(window, QPoint(0, 0));
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int room = DayPopoverModel::width + 24;
    const bool leftFits = origin.x() >= room;
    const bool rightFits = window->width() - origin.x() - width() >= room;
    // Left to right, the left side is taken when it fits and also when neither does. Right to
    // left, it is taken only when it fits and the right does not. With no room on either side the
    // leading side is therefore used in both directions.
    const bool left = rtl ? !rightFits && leftFits : leftFits || !rightFits;
    AppStore& store = store_;
    const LocalDate date = shown.day;
    const DayCash cash = shown.cashAtEnd;
    const CurrencyCode currency = currency_;
    // The popover's callbacks may run after this cell is gone; the `QPointer` then reads as null
    // and they do nothing.
    QPointer<DayCellView> self(this);
    popover_.open(this, left ? Edge::leading : Edge::trailing, [&store, date, events, cash, currency, self]() {
        auto* popover = new DayPopover(store, date, events, cash, currency);
        popover->onClose = [self] {
            if (self) self->closePopover();
        };
        popover->onNewOnDay = [self] {
            if (!self) return;
            // The popover is closed before the editor sheet is asked for, so the two are not open
            // together.
            self->closePopover();
            self->newOnDay();
        };
        return popover;
    });
}

void DayCellView::closePopover() { popover_.close(); }

// Paints from back to front: background, number, "+", chips, the count line, borders, and the
// focus ring last so nothing covers it.
void DayCellView::paintEvent(QPaintEvent*) {
    if (!grid_) return;
    QPainter painter(this);
    const CalendarGrid::Day& shown = day();
    const Qt::LayoutDirection direction = layoutDirection();
    const QRect whole = rect();
    // Today's background takes precedence over the hover one. The cell of an open popover keeps
    // the hover look after the pointer has moved away.
    if (shown.isToday)
        painter.fillRect(whole, Theme::color(ColorRole::bgActive));
    else if (hovering_ || popover_.isOpen())
        painter.fillRect(whole, Theme::color(ColorRole::bgHover));

    const QRect circle = CalendarPaint::visual(whole, QRect(cellPadding, cellPadding, 20, 20), direction);
    if (shown.isToday) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(ColorRole::textPrimary));
        painter.drawEllipse(QRectF(circle));
        painter.restore();
    }
    painter.setFont(Theme::system(11, shown.isToday ? QFont::Bold : QFont::Medium));
    painter.setPen(Theme::color(shown.numberRole));
    painter.drawText(circle, Qt::AlignCenter, shown.number);
    if (hovering_) {
        CalendarPaint::symbol(painter, this, whole, QRect(width() - cellPadding - 18, cellPadding + 1, 18, 18),
                              QStringLiteral("plus"), 10, Icons::Weight::semibold, ColorRole::textSecondary);
    }
    // `shownChips` must not exceed the size of the day's `events`, which is indexed here without a
    // check.
    for (std::size_t i = 0; i < shown.shownChips; ++i) {
        CalendarGrid::Chip chip = CalendarGrid::chip(grid_->events[shown.events[i]], currency_);
        // An empty `hoveredChip_` equals no index, so without a hovered chip each one keeps its
        // plain look.
        if (hoveredChip_ == i) chip = CalendarGrid::hovered(std::move(chip));
        const int top = cellPadding + topLine + chipGap + static_cast<int>(i) * (chipHeight() + chipGap);
        paintChip(painter, this, whole, QRect(cellPadding, top, width() - 2 * cellPadding, chipHeight()), chip);
    }
    if (shown.more) {
        // The count line stands where the next chip would start: after two chips at 29 + 2 * 38 =
        // 105. `chipsFitting` reserves its 13 below the last gap.
        const int top =
            cellPadding + topLine + chipGap + static_cast<int>(shown.shownChips) * (chipHeight() + chipGap);
        CalendarPaint::text(painter, whole, QRect(cellPadding, top, width() - 2 * cellPadding, moreLine),
                            Qt::AlignLeading | Qt::AlignVCenter, *shown.more, Theme::system(10, QFont::Medium),
                            Theme::color(ColorRole::accentText), direction);
    }
    // Lines are drawn on the trailing and bottom edges only, so neighbouring cells share one line
    // instead of doubling it.
    Painting::hairline(painter, QRectF(whole), Painting::LineEdge::trailing, ColorRole::borderSubtle, direction);
    Painting::hairline(painter, QRectF(whole), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    // The day the keys stand on: the focus ring of the fields.
    if (hasFocus())
        Painting::roundedBox(painter, QRectF(whole).adjusted(1.5, 1.5, -1.5, -1.5), 4, QColor(Qt::transparent),
                             Theme::color(ColorRole::accent), 2);
}

WeekCellView::WeekCellView(CalendarGridView& grid, int row, QWidget* parent) : QWidget(parent), owner_(grid), row_(row) {
    installGridCellAccessibility();
    setObjectName(QStringLiteral("calendarWeek-") + QString::number(row));
    setAttribute(Qt::WA_Hover);
    // A week is one of the grid's cells, reached by keys from the grid's stop as the days are.
    setFocusPolicy(Qt::ClickFocus);
    Painting::followTheme(this);
}

// Hides `QWidget::show` and borrows the pointer. A null week leaves the accessible texts as they
// were, and the cell then paints only its background, border and focus ring.
void WeekCellView::show(const CalendarGrid::Week* week) {
    week_ = week;
    if (week_) {
        setAccessibleName(week_->tooltip.title);
        setAccessibleDescription(CalendarGrid::spokenText(*week_));
    }
    update();
}

void WeekCellView::keyPressEvent(QKeyEvent* event) {
    const int along = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    const auto week = [this](int row) {
        // Up from row 0 and Down from row 5 do nothing. Row 2 becomes stop 44.
        if (row >= 0 && row < 6) owner_.makeStop(CalendarGridView::dayCount + static_cast<std::size_t>(row), true);
    };
    // Back from the week is its row's last day.
    const auto back = [this] { owner_.makeStop(static_cast<std::size_t>(row_) * 7 + 6, true); };
    switch (event->key()) {
    case Qt::Key_Left:
        // Only the arrow pointing at the days moves; the one pointing out of the grid is consumed
        // without effect.
        if (along == 1) back();
        return;
    case Qt::Key_Right:
        if (along == -1) back();
        return;
    case Qt::Key_Up: week(row_ - 1); return;
    case Qt::Key_Down: week(row_ + 1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Holding the key down opens the list once, not again on each repeat.
        if (!event->isAutoRepeat()) open();
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void WeekCellView::open() {
    // The copy keeps the callable alive while it runs, even if the call replaces `onOpenList`. As
    // the cell may not survive the call, callers of `open` should touch no member afterwards.
    if (const std::function<void()> list = owner_.onOpenList) list(); // may rebuild the grid
}

void WeekCellView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    owner_.weekFocused();
    update();
}

void WeekCellView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // Qt has already moved the focus when this event arrives, so `focusedWeek()` no longer finds
    // this row and the breakdown can go or move on.
    owner_.weekFocused();
    update();
}

void WeekCellView::enterEvent(QEnterEvent* event) {
    // Set before the grid is told, because `showTooltip` asks this cell `isHovering()`; in the
    // other order the breakdown would be chosen from the old state. `leaveEvent` keeps the same
    // order.
    hovering_ = true;
    setCursor(Qt::PointingHandCursor);
    update();
    owner_.weekHovered(row_, true);
    QWidget::enterEvent(event);
}

void WeekCellView::leaveEvent(QEvent* event) {
    hovering_ = false;
    unsetCursor();
    update();
    owner_.weekHovered(row_, false);
    QWidget::leaveEvent(event);
}

void WeekCellView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    open();
}

void WeekCellView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(hovering_ ? ColorRole::bgHover : ColorRole::bgSidebar));
    const Qt::LayoutDirection direction = layoutDirection();
    if (week_) {
        const QFont net = Theme::amount(11, QFont::DemiBold);
        const QFont cash = Theme::amount(11);
        const int netHeight = QFontMetrics(net).height();
        // The figures end 10 before the trailing edge and start 8 down; the cash line follows 3
        // under the net, by the measured height of its font.
        const QRect column(0, 8, width() - 10, height() - 8);
        CalendarPaint::text(painter, rect(), QRect(column.left(), column.top(), column.width(), netHeight),
                            Qt::AlignTrailing | Qt::AlignVCenter, week_->net, net, Theme::color(week_->netRole),
                            direction);
        if (week_->cash) {
            CalendarPaint::text(painter, rect(),
                                QRect(column.left(), column.top() + netHeight + 3, column.width(),
                                      QFontMetrics(cash).height()),
                                Qt::AlignTrailing | Qt::AlignVCenter, *week_->cash, cash,
                                Theme::color(ColorRole::textTertiary), direction);
        }
    }
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    // The week the keys stand on: the focus ring of the days.
    if (hasFocus())
        Painting::roundedBox(painter, QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, QColor(Qt::transparent),
                             Theme::color(ColorRole::accent), 2);
}

// The children are owned through their Qt parent; the vectors only refer to them. Days are stored
// row by row, so the cell of row r and column c has index r * 7 + c. Until the first `setGrid`, no
// cell can be reached by Tab.
CalendarGridView::CalendarGridView(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("calendarGrid"));
    Painting::followTheme(this);
    for (std::size_t i = 0; i < 42; ++i) cells_.push_back(new DayCellView(store_, *this, this));
    for (int row = 0; row < 6; ++row) weeks_.push_back(new WeekCellView(*this, row, this));
    tooltip_ = new WeekTooltip(this);
}

CalendarGridView::~CalendarGridView() = default;

// `grid` must not be null and must hold 42 days and six weeks, since the cells index into it
// unchecked.
void CalendarGridView::setGrid(std::shared_ptr<const CalendarGrid::Grid> grid, int chipsPerDay,
                            const CurrencyCode& currency) {
    // A popover copies what it shows; it closes when its day's cell shows other data.
    for (DayCellView* cell : cells_) cell->closePopover();
    // This may free the previous grid while the cells and the tooltip still point into it. Nothing
    // may paint or handle input until the loops below and `showTooltip` have replaced those
    // pointers, so no event processing belongs in between.
    grid_ = std::move(grid);
    chipsPerDay_ = chipsPerDay;
    for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->show(grid_.get(), i, currency);
    for (std::size_t row = 0; row < weeks_.size(); ++row) weeks_[row]->show(&grid_->weeks[row]);
    setAccessibleDescription(CalendarGrid::spokenHeader(*grid_));
    // The keys' stop: today where the month shows it, else the month's first day; a week that
    // had the keys keeps them.
    std::size_t stop = 0;
    // With the month starting at index 3 and today at 17, the stop goes 0, 3, 17. Once it is on a
    // day of the month, only today can move it, so without today it stays at 3.
    for (std::size_t i = 0; i < grid_->days.size() && i < cells_.size(); ++i)
        if (grid_->days[i].isToday || (grid_->days[i].inMonth && !grid_->days[stop].inMonth)) stop = i;
    if (stop_ >= dayCount) stop = stop_;
    // Read before `makeStop` changes `stop_`. Focus moves to the new stop only if the current one
    // has it, so new data does not take the keys from another part of the window.
    const bool focused = stopCell(stop_)->hasFocus();
    makeStop(stop, focused);
    showTooltip();
    update();
}

// Stops 0 to 41 are days and 42 to 47 are week rows 0 to 5. `at` throws for an index beyond that.
QWidget* CalendarGridView::stopCell(std::size_t index) const {
    if (index >= dayCount) return weeks_.at(index - dayCount);
    return cells_.at(index);
}

// Keeps exactly one cell reachable by Tab. The previous stop is demoted while `stop_` still names
// it, as that is the only record of it. An index past the last week is ignored.
void CalendarGridView::makeStop(std::size_t index, bool focus) {
    if (index >= dayCount + weeks_.size()) return;
    stopCell(stop_)->setFocusPolicy(Qt::ClickFocus);
    stop_ = index;
    QWidget* stop = stopCell(stop_);
    stop->setFocusPolicy(Qt::StrongFocus);
    if (focus) stop->setFocus(Qt::TabFocusReason);
}

// Asks the widgets instead of keeping a copy, so the answer follows the real focus.
std::optional<int> CalendarGridView::focusedWeek() const {
    for (std::size_t row = 0; row < weeks_.size(); ++row)
        if (weeks_[row]->hasFocus()) return static_cast<int>(row);
    return std::nullopt;
}

void CalendarGridView::weekFocused() {
    keysLast_ = true;
    showTooltip();
}

void CalendarGridView::weekHovered(int row, bool entering) {
    hoveredWeek_ = CalendarGrid::hoveredWeek(hoveredWeek_, row, entering);
    // Leaving clears this too. A week that still has the keys then gets its breakdown back, since
    // no hovered week is left.
    keysLast_ = false;
    showTooltip();
}

void CalendarGridView::showTooltip() {
    // The week the pointer or the keys came to last, else the other one.
    std::optional<int> hovered;
    // The stored row counts only while its cell still reports the pointer over it.
    if (hoveredWeek_ && weeks_[static_cast<std::size_t>(*hoveredWeek_)]->isHovering()) hovered = hoveredWeek_;
    const std::optional<int> focused = focusedWeek();
    // With the keys on row 1 and the pointer over row 3, row 1 shows if the keys moved last and
    // row 3 if the pointer did. When only one of them is on a week, that week shows either way.
    const std::optional<int> week = keysLast_ ? (focused ? focused : hovered) : (hovered ? hovered : focused);
    if (week && grid_) {
        const auto shown = static_cast<std::size_t>(*week);
        // The cell's geometry is in the grid's coordinates. The tooltip covers the grid from its
        // origin, so the rectangle needs no conversion.
        tooltip_->show(&grid_->weeks[shown], weeks_[shown]->geometry());
    } else {
        tooltip_->show(nullptr, {});
    }
}

void CalendarGridView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void CalendarGridView::layOut() {
    // The tooltip spans the whole grid because its card reaches beyond the week cell it belongs
    // to.
    tooltip_->setGeometry(rect());
    const int days = std::max(0, width() - weekWidth);
    const int rows = std::max(0, height() - headerHeight);
    const Qt::LayoutDirection direction = layoutDirection();
    for (int row = 0; row < 6; ++row) {
        // Each edge is computed from the total, not by adding up a rounded size, so rows meet
        // without gaps and the last one ends at the bottom. Columns do the same: 500 across gives
        // edges 0, 71, 142, 214, 285, 357, 428 and 500.
        const int top = headerHeight + rows * row / 6;
        const int bottom = headerHeight + rows * (row + 1) / 6;
        for (int column = 0; column < 7; ++column) {
            const int left = days * column / 7;
            const int right = days * (column + 1) / 7;
            cells_[static_cast<std::size_t>(row * 7 + column)]->setGeometry(
                CalendarPaint::visual(rect(), QRect(left, top, right - left, bottom - top), direction));
        }
        weeks_[static_cast<std::size_t>(row)]->setGeometry(
            CalendarPaint::visual(rect(), QRect(days, top, weekWidth, bottom - top), direction));
    }
    tooltip_->raise();
    // Rows differ by a pixel at most; the shortest one decides.
    const int fitting = chipsFitting(rows / 6);
    // A grid 736 high leaves 708 for rows, 118 each, so two chips fit. The listener runs only on a
    // change, after the cells are placed and the new count is stored, so it can read
    // `chipsThatFit()` at once. The count starts at 0, so a first layout with no room for a chip
    // does not call it.
    if (fitting != chipsThatFit_) {
        chipsThatFit_ = fitting;
        if (onRoomChanged) onRoomChanged();
    }
}

// Paints only the header, as the rows are child widgets. Without a grid just the line under the
// header is drawn.
void CalendarGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    const QRect header(0, 0, width(), headerHeight);
    if (grid_) {
        const int days = std::max(0, width() - weekWidth);
        for (int column = 0; column < 7; ++column) {
            // The same division as in `layOut`, so each heading stands over its column; the two
            // have to change together.
            const int left = days * column / 7;
            const int right = days * (column + 1) / 7;
            CalendarPaint::text(painter, rect(), QRect(left + 8, 0, right - left - 8, headerHeight),
                                Qt::AlignLeading | Qt::AlignVCenter, grid_->weekdays[static_cast<std::size_t>(column)],
                                Theme::caption(), Theme::color(ColorRole::textTertiary), direction);
        }
        // The week column's heading is drawn smaller where its words are longer than the column
        // ("Woche · Liquidität"), never cut.
        const QString week = trKit("Week · cash");
        CalendarPaint::text(painter, rect(), QRect(days, 0, weekWidth - 10, headerHeight),
                            Qt::AlignTrailing | Qt::AlignVCenter, week,
                            Painting::fitting(Theme::caption(), {week}, weekWidth - 10),
                            Theme::color(ColorRole::textTertiary), direction);
    }
    Painting::hairline(painter, QRectF(header), Painting::LineEdge::bottom, ColorRole::border, direction);
}

} // namespace kelvo

#include "moc_CalendarGridView.cpp"
