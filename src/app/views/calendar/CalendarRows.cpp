/*
 * Turns a calendar target into a change of screen, sheet or focused record, and paints and drives
 * the column of compact event rows that leads to those targets. The rows are not widgets:
 * painting, hit testing and the exposed row elements work out a row's place from its index and one
 * common height, so these must stay in step. The hovered row links mouse and paint, since it
 * decides where an action button exists. Mouse and keyboard both hand a target over for the next
 * turn of the event loop and then call the list's callback.
 */
#include "app/views/calendar/CalendarRows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>

#include "app/store/AppStoreCore.h"
#include "app/store/ScreenHandOver.h"
#include "app/store/state/RecurringScreenState.h"
#include "app/views/calendar/CalendarPaint.h"
#include "app/views/calendar/model/CalendarListModel.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/PaintedRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

// At least 48 high; taller where the interface's script has taller lines.
int compactHeight() {
    // Line heights of 17 and 14 give 17 + 2 + 14 + 16 = 49, which beats the minimum. paintEvent
    // stacks the same two fonts with the same gap of 2, so a change here must be made there too.
    return CalendarPaint::twoLines(Theme::uiMedium(), Theme::system(11), 2, 8, CalendarListModel::compactRowHeight);
}
constexpr int inset = 16;
constexpr int chevronWidth = 12;

QFont amountFont() { return Theme::amount(12); }

} // namespace

void follow(AppStore& store, const CalendarTarget& target) {
    using K = CalendarTarget::Kind;
    const Uuid& id = target.id;
    switch (target.kind) {
    case K::entry:
        ScreenHandOver::showEntry(store, id);
        return;
    case K::recurring:
        store.editState<RecurringScreenState>([&](RecurringScreenState& state) { state.focusRecurringID = id; });
        store.setScreen(Screen::recurring);
        return;
    case K::invoice:
    case K::bill:
        // Only invoice and bill reach this line, so whatever is not a bill is an invoice.
        ScreenHandOver::showDocument(store, id, target.kind == K::bill ? DocumentKind::bill : DocumentKind::invoice);
        return;
    // The screen is not changed: the payment comes as a sheet.
    case K::payment: store.setSheet(EditorSheet(sheets::Payment{id})); return;
    case K::taxes: store.setScreen(Screen::taxes); return;
    case K::holding:
        store.setFocusRecordID(id);
        store.setScreen(Screen::investments);
        return;
    }
}

void runLater(AppStore& store, std::function<void(AppStore&)> action) {
    // Calling an empty std::function throws, so it is turned away before a timer is set.
    if (!action) return;
    QPointer<AppStore> guard(&store);
    // The timer's context is the store and not the widget that asked, so the action still runs
    // when that widget is gone by then, and is dropped when the store is.
    QTimer::singleShot(0, &store, [guard, action = std::move(action)] {
        if (guard) action(*guard);
    });
}

void runLater(AppStore& store, std::optional<CalendarTarget> target) {
    if (!target) return;
    // The target is captured by value because the event it came from may be gone when the timer
    // fires.
    runLater(store, [target = *target](AppStore& on) { follow(on, target); });
}

CalendarRowList::CalendarRowList(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("calendarRows"));
    // Without tracking, Qt sends move events only while a button is held, and the hover would not
    // follow the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
    // Each row is an element said by its words, pressed to open its event.
    exposeRows(this,
               {[this] { return static_cast<int>(rows_.size()); },
                [this](int row) {
                    const Row& shown = rows_[static_cast<std::size_t>(row)];
                    // The words come from the same detail and amount functions as the painted
                    // ones, so what is spoken matches what is shown.
                    return SpokenText::joined(
                        {shown.event.title, CalendarListModel::detail(shown.event, shown.dated),
                         shown.event.amount ? CalendarListModel::amount(shown.event, currency_).text : QString()});
                },
                [this](int row) { return rowRect(static_cast<std::size_t>(row)); }, [](int) { return true; },
                [this](int row) {
                    // A press through the row element opens the event and never runs its action,
                    // wherever the pointer is. `done` is copied before the call because the call
                    // may destroy the list and its member with it.
                    runLater(store_, rows_[static_cast<std::size_t>(row)].event.open);
                    // `done` may close the popover that holds this list.
                    if (const std::function<void()> after = done) after();
                }});
    // Tab reaches the rows; the arrows go from one to the next and Return or Space opens it.
    cursor_ = new RowCursor(this);
    setFocusPolicy(Qt::TabFocus);
}

QVariant CalendarRowList::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Qt asks for this rectangle to find the focused spot inside a widget, for example when a
    // scroll area brings it into view; the keys' row is given instead of the whole tall list.
    if (query == Qt::ImCursorRectangle) return cursor_->rect();
    return QWidget::inputMethodQuery(query);
}

void CalendarRowList::setRows(std::vector<Row> rows, const CurrencyCode& currency) {
    rows_ = std::move(rows);
    currency_ = currency;
    // The old index could point past the end or at another event; the next mouse move sets it
    // again.
    hovered_.reset();
    // The new rows are stored before anyone is told, as the row callbacks read `rows_`.
    rowsChanged(this);
    cursor_->rowsChanged();
    setFixedHeight(static_cast<int>(rows_.size()) * compactHeight());
    updateGeometry();
    update();
}

QSize CalendarRowList::sizeHint() const { return {300, static_cast<int>(rows_.size()) * compactHeight()}; }

// With a height of 48, row 2 starts at y 96. It spans the full width, so it needs no mirroring.
QRect CalendarRowList::rowRect(std::size_t row) const {
    return {0, static_cast<int>(row) * compactHeight(), width(), compactHeight()};
}

bool CalendarRowList::offersAction(std::size_t row) const {
    if (row >= rows_.size() || !rows_[row].event.action) return false;
    // Recording a payment changes the books: not offered while they take no change, as the
    // row's other way, opening what it is about, still is.
    return rows_[row].event.action->run.kind != CalendarTarget::Kind::payment || BooksLock::reasonIn(this).isEmpty();
}

std::optional<QRect> CalendarRowList::actionRect(std::size_t row) const {
    // Comparing an empty `hovered_` with an index gives false, so without a hover no row has a
    // button.
    if (!offersAction(row) || hovered_ != row) return std::nullopt;
    // The edge, centre and height of 22 are those paintEvent draws with, so the click area lies on
    // the painted button. The result is mirrored because mouse points are real widget coordinates.
    const QRect logical = CalendarPaint::actionButtonRect(width() - inset, rowRect(row).center().y(), 22,
                                                          rows_[row].event.action->label);
    return CalendarPaint::visual(rect(), logical, layoutDirection());
}

std::optional<std::size_t> CalendarRowList::rowAt(const QPoint& point) const {
    if (point.y() < 0 || !rect().contains(point)) return std::nullopt;
    // With a height of 48, y 95 falls in row 1 and y 96 in row 2.
    const auto row = static_cast<std::size_t>(point.y() / compactHeight());
    return row < rows_.size() ? std::optional(row) : std::nullopt;
}

void CalendarRowList::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<std::size_t> row = rowAt(event->position().toPoint());
    // Moves within one row cause no repaint.
    if (row != hovered_) {
        hovered_ = row;
        setCursor(row ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void CalendarRowList::leaveEvent(QEvent* event) {
    hovered_.reset();
    update();
    QWidget::leaveEvent(event);
}

void CalendarRowList::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    const std::optional<std::size_t> row = rowAt(point);
    if (!row) return;
    // A release can come with no move before it, such as after setRows cleared the hover. Without
    // this line actionRect would find no button on the clicked row.
    hovered_ = row;
    const CalendarEvent& shown = rows_[*row].event;
    const std::optional<QRect> button = actionRect(*row);
    // A button rectangle exists only where offersAction held, so the action is there to be read.
    runLater(store_, button && button->contains(point) ? shown.action->run : shown.open);
    // `done` may close the popover that holds this list: nothing of it is touched after.
    if (const std::function<void()> after = done) after();
}

void CalendarRowList::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    const QRect whole = rect();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const QRect row = rowRect(i);
        if (!row.intersects(event->rect())) continue;
        const CalendarEvent& shown = rows_[i].event;
        const bool hovering = hovered_ == i;
        if (hovering) painter.fillRect(row, Theme::color(ColorRole::bgHover));
        int x = inset;
        CalendarPaint::symbol(painter, this, whole, QRect(x, row.top(), 16, row.height()), shown.symbol, 12,
                              Icons::Weight::regular, CalendarListModel::compactSymbolRole(shown));
        x += 16 + 10;
        // The chevron's room is kept even while the button replaces it, so the words do not shift
        // on hover.
        int trailing = width() - inset - chevronWidth;
        if (shown.amount) {
            const CalendarListModel::Figure figure = CalendarListModel::amount(shown, currency_);
            // At most three fifths of the row's words' room, drawn smaller beyond.
            const int w = std::min(CalendarPaint::width(amountFont(), figure.text), (trailing - x) * 3 / 5);
            // In a list 340 wide, `trailing` starts at 312 and `x` is 42, so the amount gets at
            // most 270 * 3 / 5 = 162. Its left edge is then 140, and the title gets 140 - 10 - 42
            // = 88.
            trailing -= 10 + w;
            CalendarPaint::text(painter, whole, QRect(trailing, row.top(), w, row.height()),
                                Qt::AlignTrailing | Qt::AlignVCenter, figure.text, amountFont(),
                                Theme::color(figure.role), direction);
        }
        // In a very narrow list the difference would be negative.
        const int textWidth = std::max(0, trailing - 10 - x);
        const QFont title = Theme::uiMedium();
        const QFont detail = Theme::system(11);
        const int titleHeight = QFontMetrics(title).height();
        const int detailHeight = QFontMetrics(detail).height();
        // Centres title, gap and detail as one block: in a row of 48 with lines of 16 and 14, the
        // title starts 8 below the row's top.
        const int top = row.top() + (row.height() - titleHeight - 2 - detailHeight) / 2;
        CalendarPaint::text(painter, whole, QRect(x, top, textWidth, titleHeight), Qt::AlignLeading | Qt::AlignVCenter,
                            shown.title, title, Theme::color(ColorRole::textPrimary), direction);
        CalendarPaint::text(painter, whole, QRect(x, top + titleHeight + 2, textWidth, detailHeight),
                            Qt::AlignLeading | Qt::AlignVCenter, CalendarListModel::detail(shown, rows_[i].dated),
                            detail, Theme::color(ColorRole::textTertiary), direction);
        // The same conditions as in actionRect, so a button is drawn exactly where a click can
        // find one.
        if (hovering && offersAction(i)) {
            CalendarPaint::actionButton(painter, whole, width() - inset, row.center().y(), 22, shown.action->label,
                                        direction);
        } else {
            CalendarPaint::symbol(painter, this, whole, QRect(width() - inset - chevronWidth, row.top(), chevronWidth,
                                                              row.height()),
                                  QStringLiteral("chevron.forward"), 10, Icons::Weight::semibold,
                                  ColorRole::textTertiary);
        }
    }
    // Painted last, so that no row's hover fill covers it.
    cursor_->paint(painter);
}

} // namespace kelvo

#include "moc_CalendarRows.cpp"
