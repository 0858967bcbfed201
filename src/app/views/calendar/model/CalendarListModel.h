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

/// What the calendar's list shows: a month's events grouped by day, each with the cash after
/// it, and the month's booked net and cash at the foot; and the parts of the compact event row
/// that the day popover and the coming-up panel list.
namespace CalendarListModel {

/// One event of the list and the cash after it; none when the event does not move the
/// balance (no amount, overdue, a draft that moves no cash, an expected item dated today or
/// earlier).
struct Entry {
    /// The event's position in the list's events.
    std::size_t event = 0;
    std::optional<DayCash> cash;
    friend bool operator==(const Entry&, const Entry&) = default;
};
/// The running cash after each of `events` (in their order), from the cash at the end of the
/// day before `month`.
[[nodiscard]] std::vector<Entry> cashAfter(const CalendarBooks& books, LocalDate month,
                                           const std::vector<CalendarEvent>& events);

/// The entries of one day under its heading.
struct Group {
    LocalDate day;
    /// "MON, DEC 7", with " · TODAY" for today.
    QString heading;
    bool isToday = false;
    std::vector<Entry> entries;
};
/// The entries grouped by their event's day, earliest day first, each day keeping their order.
[[nodiscard]] std::vector<Group> groups(const std::vector<Entry>& entries, const std::vector<CalendarEvent>& events,
                                        LocalDate today);

/// The foot of the table: the month's booked net and the cash at its last day (today for the
/// current and later months).
struct Footer {
    /// "December · booked net".
    QString label;
    QString net;
    ColorRole netRole = ColorRole::positive;
    QString cash;
    friend bool operator==(const Footer&, const Footer&) = default;
};
[[nodiscard]] Footer footer(const CalendarBooks& books, LocalDate month, const std::vector<CalendarEvent>& events);

/// The status column of a row: a chip, or the outlined "Expected" in the kind's colour.
struct Status {
    enum class Look : std::uint8_t { warningChip, neutralChip, expected };
    Look look = Look::neutralChip;
    QString text;
    std::optional<QString> symbol;
    /// The outline and text colour of "Expected".
    KindTint tint;
    friend bool operator==(const Status&, const Status&) = default;
};
[[nodiscard]] Status status(const CalendarEvent& event);

/// A figure of a row: its text and colour.
struct Figure {
    QString text;
    ColorRole role = ColorRole::textTertiary;
    friend bool operator==(const Figure&, const Figure&) = default;
};
/// The amount: signed unless a draft that moves no cash; "—" without one.
[[nodiscard]] Figure amount(const CalendarEvent& event, const CurrencyCode& currency);
/// The cash after: "≈ " before a projection; "–" without one.
[[nodiscard]] Figure cash(const std::optional<DayCash>& cash, const CurrencyCode& currency);
/// The symbol's colour in the list: warning when overdue, the kind's for booked money, else
/// tertiary text.
[[nodiscard]] KindTint listSymbolTint(const CalendarEvent& event);
/// The symbol's colour in a compact row: warning when overdue, else tertiary text.
[[nodiscard]] ColorRole compactSymbolRole(const CalendarEvent& event) noexcept;

/// The second line of a compact row: the weekday and date when `dated`, else "Booked" for
/// booked money, then the subtitle, joined by " · ".
[[nodiscard]] QString detail(const CalendarEvent& event, bool dated);

/// The banner over a filtered list: "Showing overdue items" or "Showing drafts that move no
/// cash"; none without a filter.
[[nodiscard]] std::optional<QString> banner(CalendarFilter filter);

// The table's columns and heights.
inline constexpr int statusWidth = 150;
inline constexpr int amountWidth = 140;
inline constexpr int cashWidth = 140;
inline constexpr int actionWidth = 150;
inline constexpr int headerHeight = 34;
inline constexpr int rowHeight = 46;
inline constexpr int footerHeight = 40;
inline constexpr int headingHeight = 33;
inline constexpr int compactRowHeight = 48;

} // namespace CalendarListModel

} // namespace kelvo
