#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/calendar/model/CalendarEvent.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

class AppStore;
class RowCursor;

/// Follows `target` now: selects or focuses its record first and shows its screen second, so
/// that the screen finds the record when it opens.
void follow(AppStore& store, const CalendarTarget& target);
/// Runs `action` on the store one turn of the event loop later, so that a screen the action
/// leaves (and the control that asked for it) may go away meanwhile; nothing when empty.
void runLater(AppStore& store, std::function<void(AppStore&)> action);
/// Follows `target` in the same way; nothing for none.
void runLater(AppStore& store, std::optional<CalendarTarget> target);

/// A column of compact event rows, painted as one widget (the day popover's and the coming-up
/// panel's lists): the symbol, the title over its detail line, the amount and the chevron, or
/// the event's action button while the row is under the pointer. A click on a row opens its
/// event, on the button runs the action; either then calls `done`.
class CalendarRowList : public QWidget {
    Q_OBJECT
public:
    struct Row {
        CalendarEvent event;
        /// The second line begins with the weekday and date.
        bool dated = false;
    };
    CalendarRowList(AppStore& store, QWidget* parent = nullptr);
    void setRows(std::vector<Row> rows, const CurrencyCode& currency);
    /// Runs after a row's click or its action.
    std::function<void()> done;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }
    [[nodiscard]] std::size_t rowCount() const { return rows_.size(); }
    /// Whether row `row`'s action is offered: it has one, and the books take it.
    [[nodiscard]] bool offersAction(std::size_t row) const;
    /// The row's rectangle, and its action button's while it is hovered (tests, drives).
    [[nodiscard]] QRect rowRect(std::size_t row) const;
    [[nodiscard]] std::optional<QRect> actionRect(std::size_t row) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    [[nodiscard]] std::optional<std::size_t> rowAt(const QPoint& point) const;
    AppStore& store_;
    std::vector<Row> rows_;
    CurrencyCode currency_;
    std::optional<std::size_t> hovered_;
    /// The keys' row, a child of the list.
    RowCursor* cursor_ = nullptr;
};

} // namespace kelvo
