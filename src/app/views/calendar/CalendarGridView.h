#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/calendar/model/CalendarGrid.h"
#include "app/views/kit/PopoverHandle.h"

namespace kelvo {

class AppStore;
class DayPopover;
class CalendarGridView;

/// One day of the month grid: its number (today in a filled circle), its first chips and
/// "+N more", and, while the pointer is over it, the "+" for a new transaction on the day. A
/// click on a chip opens its event; anywhere else, the day's popover. The keys reach one day
/// of the grid (the grid moves that stop): the arrows go to the days around it, Return or
/// Space opens its popover.
class DayCellView : public QWidget {
    Q_OBJECT
public:
    DayCellView(AppStore& store, CalendarGridView& grid, QWidget* parent);
    /// Shows day `index` of the grid.
    void show(const CalendarGrid::Grid* grid, std::size_t index, const CurrencyCode& currency);
    [[nodiscard]] const CalendarGrid::Day& day() const { return grid_->days[index_]; }
    /// Opens the day's popover (a click on the cell).
    void openPopover();
    /// Closes it, if open.
    void closePopover();
    [[nodiscard]] bool isPopoverOpen() const { return popover_.isOpen(); }
    /// Sets the new-entry date to the day and opens the entry editor.
    void newOnDay();
    /// The "+" button's place while hovered and a chip's place (tests, drives).
    [[nodiscard]] QRect plusRect() const;
    [[nodiscard]] QRect chipRect(std::size_t chip) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] std::optional<std::size_t> chipAt(const QPoint& point) const;
    AppStore& store_;
    CalendarGridView& owner_;
    const CalendarGrid::Grid* grid_ = nullptr;
    std::size_t index_ = 0;
    CurrencyCode currency_;
    bool hovering_ = false;
    std::optional<std::size_t> hoveredChip_;
    PopoverHandle popover_{this};
};

/// The cell closing a week row: the week's net and its cash at the end; a click opens the list.
/// The keys reach it from the day before it in its row (the grid moves its stop here too): Up
/// and Down go to the weeks around it, back to the row's last day, and Return or Space opens the
/// list, as a click does; while it has the keys its breakdown shows as on hover.
class WeekCellView : public QWidget {
    Q_OBJECT
public:
    WeekCellView(CalendarGridView& grid, int row, QWidget* parent);
    void show(const CalendarGrid::Week* week);
    [[nodiscard]] bool isHovering() const { return hovering_; }
    /// Opens the list of the grid's days (Return or a click on the week).
    void open();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CalendarGridView& owner_;
    int row_;
    const CalendarGrid::Week* week_ = nullptr;
    bool hovering_ = false;
};

/// The month grid: the weekday header with "Week · cash", then six rows of seven day cells and
/// a week cell. The hovered week's breakdown is drawn over the rows, reaching beyond its own.
class CalendarGridView : public QWidget {
    Q_OBJECT
public:
    CalendarGridView(AppStore& store, QWidget* parent = nullptr);
    ~CalendarGridView() override;
    /// Shows `grid` (its cells keep pointers into it until the next call).
    void setGrid(std::shared_ptr<const CalendarGrid::Grid> grid, int chipsPerDay, const CurrencyCode& currency);
    /// Runs on a click of a week cell.
    std::function<void()> onOpenList;

    [[nodiscard]] int chipsPerDay() const { return chipsPerDay_; }
    /// How many chips a day's cell has room for at the grid's height, above the line that
    /// counts the day's other events; none in a grid too short for one.
    [[nodiscard]] int chipsThatFit() const { return chipsThatFit_; }
    /// Runs when a resize changes `chipsThatFit`.
    std::function<void()> onRoomChanged;
    [[nodiscard]] DayCellView* cell(std::size_t index) const { return cells_.at(index); }
    [[nodiscard]] WeekCellView* week(std::size_t row) const { return weeks_.at(row); }
    [[nodiscard]] std::optional<int> hoveredWeek() const { return hoveredWeek_; }
    /// Told by week row `row`'s cell when the pointer entered or left it.
    void weekHovered(int row, bool entering);
    /// Makes day `index` the grid's one stop for the keys, and gives it the focus when `focus`;
    /// from `dayCount` on, week row `index - dayCount`.
    void makeStop(std::size_t index, bool focus);
    /// The week cell's row that has the keys, if one has.
    [[nodiscard]] std::optional<int> focusedWeek() const;
    /// Told by week row `row`'s cell when it took or lost the keys: its breakdown shows.
    void weekFocused();
    static constexpr std::size_t dayCount = 42;

    static constexpr int headerHeight = 28;
    static constexpr int weekWidth = 90;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    void showTooltip();
    /// The cell of stop `index`: a day, or from `dayCount` on a week.
    [[nodiscard]] QWidget* stopCell(std::size_t index) const;
    AppStore& store_;
    std::shared_ptr<const CalendarGrid::Grid> grid_;
    int chipsPerDay_ = 2;
    int chipsThatFit_ = 0;
    std::vector<DayCellView*> cells_;
    std::vector<WeekCellView*> weeks_;
    std::optional<int> hoveredWeek_;
    /// The keys moved to or from a week after the pointer last did.
    bool keysLast_ = false;
    std::size_t stop_ = 0;
    class WeekTooltip* tooltip_;
};

} // namespace kelvo
