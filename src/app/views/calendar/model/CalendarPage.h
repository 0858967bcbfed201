#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/views/calendar/model/CalendarEvent.h"
#include "app/views/calendar/model/CashProjection.h"

namespace kelvo {

class CalendarBooks;

/// What the calendar screen derives from its state on every refresh: the month and its grid,
/// the events shown, how the parts are laid out at a width, the legend and the cash strip.
namespace CalendarPage {

/// Month grid or list.
enum class Mode : std::uint8_t { month, list };

/// The month shown and the 42 days of its grid.
struct Month {
    /// Day 1 of the month shown.
    LocalDate first;
    /// The configured first weekday on or before `first`.
    LocalDate gridStart;
    /// 41 days after `gridStart`.
    LocalDate gridEnd;
    friend bool operator==(const Month&, const Month&) = default;
};
/// The month `offset` months from today's, its grid starting on `weekStart` (1 Sunday to 7
/// Saturday).
[[nodiscard]] Month month(LocalDate today, int offset, int weekStart);
/// The offset of the month of `picked` from the month of `today`, counted in calendar months.
[[nodiscard]] int offsetOf(LocalDate picked, LocalDate today);

/// The events dated in the year and month of `first`, in order.
[[nodiscard]] std::vector<CalendarEvent> inMonth(const std::vector<CalendarEvent>& events, LocalDate first);
/// The overdue events when the current month is shown (offset 0), else none.
[[nodiscard]] std::vector<CalendarEvent> overdue(const std::vector<CalendarEvent>& events, int offset);
/// What the list shows under `filter`: the month's events, the summary's overdue ones or the
/// month's drafts that move no cash.
[[nodiscard]] std::vector<CalendarEvent> listEvents(const std::vector<CalendarEvent>& monthEvents,
                                                    const MonthSummary& summary, CalendarFilter filter);

/// How the screen lays its parts out at a content width.
struct Layout {
    /// 1100 and wider: the full summary bar, the coming-up panel beside the calendar, two chips
    /// a day; narrower: the compact bar, the cash strip with the panel in its popover, one chip.
    bool wide = false;
    /// Below 900: "New transaction" shows its symbol only.
    bool compactNewButton = false;
    int chipsPerDay = 1;
    friend bool operator==(const Layout&, const Layout&) = default;
};
[[nodiscard]] Layout layout(double contentWidth) noexcept;

/// The width of the inline coming-up panel's column and of its popover.
inline constexpr int comingUpWidth = 340;

/// One item of the legend.
struct LegendItem {
    QString label;
    KindTint tint;
    bool filled = false;
    friend bool operator==(const LegendItem&, const LegendItem&) = default;
};
/// Money in, money out, planned, due and tax, then investments when the books hold any.
[[nodiscard]] std::vector<LegendItem> legend(bool hasHoldings);

/// The number of items coming up among events from today through 14 days on: overdue ones,
/// and expected ones dated after today that are not drafts that move no cash.
[[nodiscard]] int comingUpCount(const std::vector<CalendarEvent>& events, LocalDate today);

/// The texts of the cash strip of narrow windows.
struct CashStrip {
    QString cashToday;
    /// "≈ $12,400.00 by Jan 14".
    QString projected;
    /// "Coming up · 3".
    QString button;
    friend bool operator==(const CashStrip&, const CashStrip&) = default;
};
/// The strip over `comingUpEvents`, the events from today through 14 days on.
[[nodiscard]] CashStrip cashStrip(const CalendarBooks& books, const std::vector<CalendarEvent>& comingUpEvents);

/// The month menu's note: "Today is Dec 31".
[[nodiscard]] QString todayNote(LocalDate today);

} // namespace CalendarPage

} // namespace kelvo
