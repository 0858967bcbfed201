#include "app/views/calendar/model/CashProjection.h"

#include "app/views/calendar/model/CalendarBooks.h"
#include "app/views/calendar/model/CalendarEvents.h"

namespace kelvo {

DayCash calendarCash(const CalendarBooks& books, LocalDate day, const std::vector<CalendarEvent>* expected) {
    const LocalDate today = books.today();
    if (!(today < day)) return {books.cashOn(day), false};
    std::vector<CalendarEvent> fetched;
    if (!expected) {
        fetched = calendarEvents(books, today.addingDays(1), day);
        expected = &fetched;
    }
    Decimal cash = books.cashOn(today);
    for (const CalendarEvent& event : *expected) {
        if (event.isExpectedAfter(today) && !(day < event.date)) cash += *event.amount;
    }
    return {cash, true};
}

MonthSummary::MonthSummary(const std::vector<CalendarEvent>& events, std::vector<CalendarEvent> overdueEvents)
    : overdue(std::move(overdueEvents)), isEmpty(events.empty()) {
    for (const CalendarEvent& event : events) {
        if (event.isNonCash) drafts.push_back(event);
        if (!event.isBooked() || !event.amount) continue;
        if (event.amount->signum() > 0) moneyIn += *event.amount;
        if (event.amount->signum() < 0) moneyOut += *event.amount;
    }
}

Decimal amountSum(const std::vector<CalendarEvent>& events) {
    Decimal sum;
    for (const CalendarEvent& event : events)
        if (event.amount) sum += *event.amount;
    return sum;
}

} // namespace kelvo
