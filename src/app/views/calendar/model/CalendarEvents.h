#pragma once

#include <vector>

#include "app/views/calendar/model/CalendarEvent.h"

namespace kelvo {

class CalendarBooks;

/// Every money event of the books from `from` through `through`, both included: posted
/// entries by their effect on cash, drafts, the runs of recurring items still to be made, the
/// open installments of invoices and bills (overdue ones on today, while today is in the
/// range), tax filing deadlines, and the cash investments are expected to bring. Runs and
/// investment cash start the day after today. Sorted by date, then overdue first, booked money,
/// expected items, drafts that move no cash, then the larger amount first; events that tie
/// keep that order of sources.
[[nodiscard]] std::vector<CalendarEvent> calendarEvents(const CalendarBooks& books, LocalDate from, LocalDate through);

/// The expected investment cash of the range: coupons, interest and repayments of bonds and
/// deposits, and last year's dividends of holdings still held. Unsorted, in that order.
[[nodiscard]] std::vector<CalendarEvent> investmentEvents(const CalendarBooks& books, LocalDate from,
                                                          LocalDate through);

} // namespace kelvo
