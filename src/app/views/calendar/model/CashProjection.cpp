/*
 * Works out cash at the end of a day as the booked balance plus, for days after today, the amounts
 * still expected. calendarCash() answers for one day by walking the events, while ProjectedCash
 * sums them once and then looks days up. Both pick events by isExpectedAfter() and must keep doing
 * so to agree.
 */
#include "app/views/calendar/model/CashProjection.h"

#include <algorithm>

#include "app/views/calendar/model/CalendarBooks.h"
#include "app/views/calendar/model/CalendarEvents.h"

namespace kelvo {

DayCash calendarCash(const CalendarBooks& books, LocalDate day, const std::vector<CalendarEvent>* expected) {
    const LocalDate today = books.today();
    if (!(today < day)) return {books.cashOn(day), false};
    // Declared outside the branch because `expected` may point at it until the loop ends.
    std::vector<CalendarEvent> fetched;
    if (!expected) {
        fetched = calendarEvents(books, today.addingDays(1), day);
        expected = &fetched;
    }
    // The entries booked through the day, those dated after today too, and what is expected.
    Decimal cash = books.cashOn(day);
    for (const CalendarEvent& event : *expected) {
        // The amount is read unchecked, so isExpectedAfter() may hold only for events that have
        // one.
        if (event.isExpectedAfter(today) && !(day < event.date)) cash += *event.amount;
    }
    return {cash, true};
}

ProjectedCash::ProjectedCash(const CalendarBooks& books, const std::vector<CalendarEvent>& events) : books_(books) {
    std::vector<std::pair<LocalDate, Decimal>> expected;
    for (const CalendarEvent& event : events)
        if (event.isExpectedAfter(books.today())) expected.emplace_back(event.date, *event.amount);
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Decimal sum;
    for (const auto& [day, amount] : expected) {
        sum += amount;
        // Days sharing a date collapse into one entry holding the running sum: 100 and -40 on the
        // 3rd, then 20 on the 5th, store 60 and 80.
        if (!days_.empty() && days_.back() == day) {
            sums_.back() = sum;
        } else {
            days_.push_back(day);
            sums_.push_back(sum);
        }
    }
}

DayCash ProjectedCash::at(LocalDate day) const {
    if (!(books_.today() < day)) return {books_.cashOn(day), false};
    // Finds the first stored day later than `day`; the sum before it applies. With the 3rd and 5th
    // stored, the 4th takes the 3rd's sum, and the 2nd takes zero.
    const auto after = std::upper_bound(days_.begin(), days_.end(), day);
    const Decimal expected = after == days_.begin() ? Decimal() : sums_[static_cast<std::size_t>(after - days_.begin()) - 1];
    return {books_.cashOn(day) + expected, true};
}

MonthSummary::MonthSummary(const std::vector<CalendarEvent>& events, std::vector<CalendarEvent> overdueEvents)
    : overdue(std::move(overdueEvents)), isEmpty(events.empty()) {
    for (const CalendarEvent& event : events) {
        if (event.isNonCash) drafts.push_back(event);
        // Booked events without an amount add nothing, yet still make the month non-empty.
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
