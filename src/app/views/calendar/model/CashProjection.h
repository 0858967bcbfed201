#pragma once

#include <vector>

#include "app/views/calendar/model/CalendarEvent.h"

namespace kelvo {

class CalendarBooks;

/// The cash at the end of a day, and whether it is a projection (a day after today).
struct DayCash {
    Decimal cash;
    bool projected = false;
    friend bool operator==(const DayCash&, const DayCash&) = default;
};

/// The cash at the end of `day`: for today and earlier the booked balance of the money
/// accounts; for a later day the booked balance at its end (entries dated after today count on
/// their dates) plus the expected items with an amount dated after today through the day
/// (neither booked, nor overdue, nor drafts that move no cash), projected. `expected` is an event list the caller holds already (events it holds outside
/// that span, or that the projection does not count, are passed over); without one the
/// events from tomorrow through the day are computed.
[[nodiscard]] DayCash calendarCash(const CalendarBooks& books, LocalDate day,
                                   const std::vector<CalendarEvent>* expected = nullptr);

/// The cash at the end of many days over one event list, each in O(log n): what
/// `calendarCash` gives for the list, with the expected amounts summed once in date order.
/// Keeps a reference to `books`, which must outlive it.
class ProjectedCash {
public:
    ProjectedCash(const CalendarBooks& books, const std::vector<CalendarEvent>& events);
    /// `calendarCash(books, day, &events)`.
    [[nodiscard]] DayCash at(LocalDate day) const;

private:
    const CalendarBooks& books_;
    // The days after today with expected amounts, ascending, and the sum through each.
    std::vector<LocalDate> days_;
    std::vector<Decimal> sums_;
};

/// A month's booked money in and out, its overdue items and its drafts that move no cash.
struct MonthSummary {
    /// The positive amounts of the month's booked events.
    Decimal moneyIn;
    /// The negative amounts of the month's booked events: zero or below.
    Decimal moneyOut;
    /// The overdue events handed in.
    std::vector<CalendarEvent> overdue;
    /// The month's drafts that move no cash, in order.
    std::vector<CalendarEvent> drafts;
    /// The month has no events at all.
    bool isEmpty = true;

    /// The summary of the events of one month and the overdue list it shows.
    MonthSummary(const std::vector<CalendarEvent>& events, std::vector<CalendarEvent> overdue);
    /// Neither money in nor money out.
    [[nodiscard]] bool hasNoBookedMoney() const { return moneyIn.isZero() && moneyOut.isZero(); }
};

/// The sum of the amounts of the events that have one, sign kept.
[[nodiscard]] Decimal amountSum(const std::vector<CalendarEvent>& events);

} // namespace kelvo
