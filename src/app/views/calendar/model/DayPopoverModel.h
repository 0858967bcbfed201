#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/views/calendar/model/CalendarEvent.h"
#include "app/views/calendar/model/CashProjection.h"
#include "core/money/CurrencyCode.h"

/// What the popover of one day of the month grid shows: the day, how many items it holds and
/// whether all are booked, its net, and at its foot the cash at the end of the day with the
/// day's money in and out. Every cash-moving item that is not overdue counts, whatever the day.
namespace kelvo::DayPopoverModel {

struct View {
    /// "Monday, Dec 7".
    QString title;
    /// "Nothing on this day", "3 items" or "2 items · all booked".
    QString count;
    /// The signed net; none when it is zero.
    std::optional<QString> net;
    ColorRole netRole = ColorRole::positive;
    /// The cash at the end of the day, "≈ " before a projection.
    QString cash;
    /// "+$100.00", or "–" when nothing came in.
    QString moneyIn;
    /// "−$40.00", or "–".
    QString moneyOut;
    /// "+ New on Dec 7".
    QString newButton;
    friend bool operator==(const View&, const View&) = default;
};

[[nodiscard]] View view(LocalDate day, const std::vector<const CalendarEvent*>& events, const DayCash& cashAtEnd,
                        const CurrencyCode& currency);

/// The popover's width.
inline constexpr int width = 340;

} // namespace kelvo::DayPopoverModel
