#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/views/calendar/model/CalendarEvent.h"
#include "app/views/calendar/model/CashProjection.h"
#include "core/money/CurrencyCode.h"

/// The bar under the calendar's header: the month's booked net, its money in and out over a
/// split bar, and the overdue and draft pills that filter the list.
namespace kelvo::CalendarSummary {

struct Pill {
    CalendarFilter filter = CalendarFilter::none;
    QString symbol;
    QString text;
    ColorRole foreground = ColorRole::textSecondary;
    ColorRole background = ColorRole::bgHover;
    /// Outlined: the list shows this filter.
    bool on = false;
    friend bool operator==(const Pill&, const Pill&) = default;
};

struct Bar {
    /// "December · booked net".
    QString headline;
    /// The signed net, or "—" for a month without booked money.
    QString net;
    ColorRole netRole = ColorRole::textTertiary;
    /// None when the month has no booked money ("—" is shown).
    std::optional<QString> moneyIn;
    std::optional<QString> moneyOut;
    /// The money-in share of the split bar, 0.5 when nothing moved.
    double share = 0.5;
    /// Both halves in `bgActive`.
    bool empty = true;
    std::vector<Pill> pills;
    friend bool operator==(const Bar&, const Bar&) = default;
};

/// The bar of the month starting `month`.
[[nodiscard]] Bar bar(LocalDate month, const MonthSummary& summary, CalendarFilter filter,
                      const CurrencyCode& currency);

/// What pressing a pill does: the filter it sets and whether the screen switches to its list.
struct Toggle {
    CalendarFilter filter = CalendarFilter::none;
    bool showsList = false;
    friend bool operator==(const Toggle&, const Toggle&) = default;
};
/// Pressing the pill of `pressed` while the list shows `current`: off again when it was on
/// (the mode stays), else on, with the list.
[[nodiscard]] Toggle toggle(CalendarFilter current, CalendarFilter pressed) noexcept;

/// The width of the first capsule of a split bar `available` wide (2 between the capsules).
[[nodiscard]] double inWidth(double share, double available) noexcept;

} // namespace kelvo::CalendarSummary
