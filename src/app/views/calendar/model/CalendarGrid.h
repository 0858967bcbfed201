#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QString>

#include "app/views/calendar/model/CalendarEvent.h"
#include "app/views/calendar/model/CashProjection.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

class CalendarBooks;

/// What the month grid shows: the weekday header, 42 day cells with their chips, and six week
/// cells with the week's net, its cash at the end and the breakdown shown on hover. Made once
/// per refresh of the calendar from the 42 days' events: the events are grouped by day once,
/// and every cash figure of the grid is worked out from that one list.
namespace CalendarGrid {

/// One event as a chip in a day cell.
struct Chip {
    QString title;
    QString symbol;
    ColorRole symbolRole = ColorRole::textTertiary;
    /// Whole units, signed unless a draft that moves no cash; "—" without an amount.
    QString amount;
    ColorRole amountRole = ColorRole::textTertiary;
    std::optional<ColorRole> fill;
    std::optional<KindTint> outline;
    friend bool operator==(const Chip&, const Chip&) = default;
};
[[nodiscard]] Chip chip(const CalendarEvent& event, const CurrencyCode& currency);
/// The chip's fill and outline while the pointer is over it: a missing fill becomes the hover
/// colour, a missing outline the strong border.
[[nodiscard]] Chip hovered(Chip chip);

/// One day cell.
struct Day {
    LocalDate day;
    /// The day of the month in ASCII digits.
    QString number;
    bool isToday = false;
    bool inMonth = true;
    ColorRole numberRole = ColorRole::textSecondary;
    /// The positions of the day's events in `Grid::events`, in order.
    std::vector<std::size_t> events;
    /// How many of them show as chips.
    std::size_t shownChips = 0;
    /// "+2 more" when some do not; "2 items" when none does.
    std::optional<QString> more;
    /// The "+" button's help: "New transaction on Dec 7".
    QString newHelp;
    /// The cash at the end of the day, for its popover.
    DayCash cashAtEnd;
};

/// One row of the week cell's breakdown.
struct TooltipRow {
    QString label;
    QString value;
    std::optional<ColorRole> key;
    bool isTotal = false;
    friend bool operator==(const TooltipRow&, const TooltipRow&) = default;
};
/// The week cell's breakdown shown on hover.
struct Tooltip {
    QString title;
    std::vector<TooltipRow> rows;
    QString hint;
    friend bool operator==(const Tooltip&, const Tooltip&) = default;
};

/// One week cell.
struct Week {
    /// The net of the week's moves, or "–".
    QString net;
    ColorRole netRole = ColorRole::textTertiary;
    /// The cash at the end of the week ("≈ " when projected); none for a week that ends
    /// before the books start.
    std::optional<QString> cash;
    Tooltip tooltip;
    /// One of the lower three rows: the breakdown opens upward.
    bool below = false;
};

/// The week of `days` (seven) with its `events`, the cash at the end of its last day and
/// whether it is one of the lower rows.
[[nodiscard]] Week week(const CalendarBooks& books, const std::vector<LocalDate>& days,
                        const std::vector<const CalendarEvent*>& events, const DayCash& cash, bool below);

/// The whole grid.
struct Grid {
    /// Seven abbreviated weekday names from the grid's first day.
    std::vector<QString> weekdays;
    std::vector<Day> days;
    std::vector<Week> weeks;
    /// The events of the 42 days, in the order they were given.
    std::vector<CalendarEvent> events;
};
/// The grid of the month starting `first`, from `gridStart`, over the events of its 42 days,
/// showing `chipsPerDay` chips a day (with none, a day's line counts its events: "3 items"). The projected cash of a grid that starts after tomorrow
/// includes what is expected from tomorrow to the grid's first day.
[[nodiscard]] Grid grid(const CalendarBooks& books, LocalDate first, LocalDate gridStart,
                        std::vector<CalendarEvent> events, int chipsPerDay);

/// What a screen reader says besides a day's date: each of its events as its chip writes it
/// (title and amount), then the line under the chips.
[[nodiscard]] QString spokenText(const Day& day, const Grid& grid, const CurrencyCode& currency);
/// What a screen reader says for a week cell: its net and its cash at the end.
[[nodiscard]] QString spokenText(const Week& week);
/// What a screen reader says for a breakdown: its title, each row's label and value, its hint.
[[nodiscard]] QString spokenText(const Tooltip& tooltip);
/// What a screen reader says for the weekday header: the weekdays, then the week cells' title.
[[nodiscard]] QString spokenHeader(const Grid& grid);

/// The week row under the pointer after the pointer entered (`entering`) or left row `row`:
/// leaving keeps a row that another row's enter already set.
[[nodiscard]] std::optional<int> hoveredWeek(std::optional<int> current, int row, bool entering) noexcept;

} // namespace CalendarGrid

} // namespace kelvo
