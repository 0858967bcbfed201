/*
 * Turns today's date, a month offset and a list of events into the plain values a calendar screen
 * draws. A month is handled as an offset from today's, which month() turns into dates and
 * offsetOf() recovers from a picked day. The event filters return copies in the order given, and
 * the cash strip takes its figures from calendarCash().
 */
#include "app/views/calendar/model/CalendarPage.h"

#include "app/l10n/Tr.h"
#include "app/views/calendar/model/CalendarBooks.h"
#include "app/views/calendar/model/CalendarText.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "core/base/TextKey.h"

namespace kelvo::CalendarPage {

Month month(LocalDate today, int offset, int weekStart) {
    const LocalDate first = today.startOfMonth().addingMonths(offset);
    // Days to step back to the grid's first weekday; adding 7 before the second remainder keeps it
    // in 0 to 6. A month starting on 1 in a week starting on 2 gives -1, then 6.
    const int back = ((first.weekday() - weekStart) % 7 + 7) % 7;
    const LocalDate start = first.addingDays(-back);
    // Six full weeks always hold the month: at most 6 leading days plus 31 make 37 of the 42
    // cells.
    return {first, start, start.addingDays(41)};
}

int offsetOf(LocalDate picked, LocalDate today) {
    // Days of the month play no part: from December to the next January this is 12 + (1 - 12) = 1.
    return (picked.year() - today.year()) * 12 + (picked.month() - today.month());
}

std::vector<CalendarEvent> inMonth(const std::vector<CalendarEvent>& events, LocalDate first) {
    std::vector<CalendarEvent> month;
    for (const CalendarEvent& event : events)
        if (event.date.year() == first.year() && event.date.month() == first.month()) month.push_back(event);
    return month;
}

std::vector<CalendarEvent> overdue(const std::vector<CalendarEvent>& events, int offset) {
    std::vector<CalendarEvent> late;
    if (offset != 0) return late;
    for (const CalendarEvent& event : events)
        if (event.isOverdue) late.push_back(event);
    return late;
}

std::vector<CalendarEvent> listEvents(const std::vector<CalendarEvent>& monthEvents, const MonthSummary& summary,
                                      CalendarFilter filter) {
    switch (filter) {
    case CalendarFilter::none: return monthEvents;
    // These events were handed to the summary and are not matched against the month, so they may
    // be dated outside it.
    case CalendarFilter::overdue: return summary.overdue;
    case CalendarFilter::drafts: return summary.drafts;
    }
    return monthEvents;
}

Layout layout(double contentWidth) noexcept {
    const bool wide = contentWidth >= 1100;
    return {wide, contentWidth < 900, wide ? 2 : 1};
}

std::vector<LegendItem> legend(bool hasHoldings) {
    std::vector<LegendItem> items = {
        {tr("Money in"), kindTint(CalendarKind::moneyIn), true},
        {tr("Money out"), kindTint(CalendarKind::moneyOut), true},
        {tr("Planned · recurring"), kindTint(CalendarKind::planned), false},
        {tr("Due · invoice or bill"), kindTint(CalendarKind::due), false},
        {tr("Tax deadline"), kindTint(CalendarKind::tax), false},
    };
    if (hasHoldings) items.push_back({tr("Investments"), kindTint(CalendarKind::investment), false});
    return items;
}

int comingUpCount(const std::vector<CalendarEvent>& events, LocalDate today) {
    int count = 0;
    // An overdue event counts whatever its date, while an expected one dated today does not.
    // ComingUpModel::panel() sorts its events by the same test, so the two must change together
    // for their counts to agree.
    for (const CalendarEvent& event : events)
        if (event.isOverdue || (!event.isBooked() && !event.isNonCash && today < event.date)) ++count;
    return count;
}

CashStrip cashStrip(const CalendarBooks& books, const std::vector<CalendarEvent>& comingUpEvents) {
    const LocalDate today = books.today();
    const LocalDate horizon = today.addingDays(14);
    // With a list passed in, calendarCash() fetches nothing, so the list has to reach this horizon
    // or the projection misses items.
    const DayCash projected = calendarCash(books, horizon, &comingUpEvents);
    return {CalendarText::money(books.cashOn(today), books.reporting()),
            CalendarText::projectedMark + tr("%@ by %@", FigureText::piece(CalendarText::money(projected.cash, books.reporting())),
                                             CalendarText::date(horizon, "MMMd")),
            BidiText::joined({tr("Coming up"), QString::fromStdString(L10n::number(comingUpCount(comingUpEvents, today)))})};
}

QString todayNote(LocalDate today) { return tr("Today is %@", CalendarText::date(today, "MMMd")); }

} // namespace kelvo::CalendarPage
