/*
 * Prepares the rows of the calendar's list in two steps: cashAfter() walks the events once with a
 * running balance, and groups() then sorts the resulting entries under day headings. Entries carry
 * positions, not events, so both steps and whoever draws the rows must use the same event vector.
 * footer() works out its figures separately from the books and the events. The remaining functions
 * choose the text and colour of a single cell from one event or cash figure and hold no state.
 */
#include "app/views/calendar/model/CalendarListModel.h"

#include <map>

#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/calendar/model/CalendarBooks.h"
#include "app/views/calendar/model/CalendarText.h"
#include "app/views/kit/model/BidiText.h"

namespace kelvo::CalendarListModel {

// The balance follows the order of `events`, so they need to be sorted by date for a figure to
// mean the cash after that event. Starting from 1,000, a booked −200 gives 800, an overdue item
// gets no cash and leaves 800, and an expected +50 gives 850, marked as projected.
std::vector<Entry> cashAfter(const CalendarBooks& books, LocalDate month, const std::vector<CalendarEvent>& events) {
    const LocalDate today = books.today();
    Decimal running = calendarCash(books, month.addingDays(-1)).cash;
    std::vector<Entry> entries;
    entries.reserve(events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const CalendarEvent& event = events[i];
        Entry entry{i, std::nullopt};
        if (event.isBooked() && event.amount) {
            running += *event.amount;
            entry.cash = DayCash{running, false};
        } else if (event.isExpectedAfter(today)) {
            running += *event.amount;
            entry.cash = DayCash{running, true};
        }
        // Added even when the event moved nothing, so entries match events one for one.
        entries.push_back(entry);
    }
    return entries;
}

// A part of the entries can be passed as well: position and cash travel inside the entry, so
// leaving some out does not alter the others. Days without entries get no group.
std::vector<Group> groups(const std::vector<Entry>& entries, const std::vector<CalendarEvent>& events, LocalDate today) {
    std::map<LocalDate, std::vector<Entry>> byDay;
    for (const Entry& entry : entries) byDay[events[entry.event].date].push_back(entry);
    std::vector<Group> result;
    result.reserve(byDay.size());
    // The map yields the days in ascending order. The reference is not const, so that the entries
    // can be moved out of the map, which is not read again.
    for (auto& [day, dayEntries] : byDay) {
        Group group;
        group.day = day;
        group.isToday = day == today;
        group.heading = CalendarText::upper(CalendarText::date(day, "EEE")) + QString::fromStdString(ListText::dateComma()) +
                        CalendarText::upper(CalendarText::date(day, "MMMd"));
        if (group.isToday) group.heading = BidiText::joined({group.heading, CalendarText::upper(tr("Today"))});
        group.entries = std::move(dayEntries);
        result.push_back(std::move(group));
    }
    return result;
}

Footer footer(const CalendarBooks& books, LocalDate month, const std::vector<CalendarEvent>& events) {
    Decimal net;
    for (const CalendarEvent& event : events)
        if (event.isBooked() && event.amount) net += *event.amount;
    // Relies on `month` being the first of its month: December 1 becomes January 1, and one day
    // less is December 31.
    const LocalDate last = month.addingMonths(1).addingDays(-1);
    // The earlier of the two days, so the foot does not look past today. With today on December
    // 10, November is read at November 30, while December and January are both read at December
    // 10.
    const LocalDate end = books.today() < last ? books.today() : last;
    const CurrencyCode& currency = books.reporting();
    return {BidiText::joined({CalendarText::date(month, "LLLL", true), tr("booked net")}),
            CalendarText::money(net, currency, true), net.isNegative() ? ColorRole::negative : ColorRole::positive,
            CalendarText::money(calendarCash(books, end).cash, currency)};
}

// The tests run from the strongest statement to the weakest, and the first match wins: overdue,
// then non-cash, then the state of a tax return, then expected or booked. Moving the last test up
// would label a return that is already filed or paid as expected whenever its event is not booked.
Status status(const CalendarEvent& event) {
    using L = Status::Look;
    if (event.isOverdue) return {L::warningChip, tr("Overdue"), QStringLiteral("exclamationmark.circle"), {}};
    if (event.isNonCash) return {L::neutralChip, tr("Draft · not cash"), QStringLiteral("pencil"), {}};
    // A deadline gone by is no longer expected: it says where its return stands, as its line does.
    if (event.returnStatus) {
        using R = TaxReturn::Status;
        switch (*event.returnStatus) {
        case R::paid: return {L::neutralChip, tr("Paid"), std::nullopt, {}};
        case R::refunded: return {L::neutralChip, tr("Refunded"), std::nullopt, {}};
        case R::filed:
        case R::changed: return {L::neutralChip, tr("Filed"), std::nullopt, {}};
        case R::nothingToPay: return {L::neutralChip, tr("Nothing to pay"), std::nullopt, {}};
        case R::partPaid: return {L::warningChip, tr("Part paid"), QStringLiteral("exclamationmark.circle"), {}};
        case R::overdue: return {L::warningChip, tr("Overdue"), QStringLiteral("exclamationmark.circle"), {}};
        case R::collecting:
        // These two states have no chip of their own: they leave the switch and are labelled
        // expected or booked like other events.
        case R::due: break;
        }
    }
    if (!event.isBooked()) return {L::expected, tr("Expected"), std::nullopt, kindTint(event.kind)};
    return {L::neutralChip, tr("Booked"), std::nullopt, {}};
}

// The missing amount is handled first because the lines below read it. Zero counts as positive in
// colour.
Figure amount(const CalendarEvent& event, const CurrencyCode& currency) {
    if (!event.amount) return {CalendarText::noAmount, ColorRole::textTertiary};
    const QString text = CalendarText::money(*event.amount, currency, !event.isNonCash);
    if (event.isNonCash) return {text, ColorRole::textTertiary};
    return {text, event.amount->isNegative() ? ColorRole::negative : ColorRole::positive};
}

Figure cash(const std::optional<DayCash>& cash, const CurrencyCode& currency) {
    if (!cash) return {CalendarText::noAmount, ColorRole::textTertiary};
    return {(cash->projected ? CalendarText::projectedMark : QString()) + CalendarText::money(cash->cash, currency),
            ColorRole::textSecondary};
}

// Overdue is asked before booked and so wins over it. What is neither, such as an expected item,
// stays in the muted text colour.
KindTint listSymbolTint(const CalendarEvent& event) {
    if (event.isOverdue) return {ColorRole::warning, std::nullopt};
    if (event.isBooked()) return kindTint(event.kind);
    return {ColorRole::textTertiary, std::nullopt};
}

ColorRole compactSymbolRole(const CalendarEvent& event) noexcept {
    return event.isOverdue ? ColorRole::warning : ColorRole::textTertiary;
}

// A dated line never says "Booked", even for booked money, as the date takes that place. An
// undated event that is not booked shows its subtitle alone.
QString detail(const CalendarEvent& event, bool dated) {
    QStringList parts;
    if (dated)
        parts << CalendarText::weekdayAndDay(event.date);
    else if (event.isBooked())
        parts << tr("Booked");
    if (!event.subtitle.isEmpty()) parts << event.subtitle;
    return BidiText::joined(parts);
}

std::optional<QString> banner(CalendarFilter filter) {
    switch (filter) {
    case CalendarFilter::none: return std::nullopt;
    case CalendarFilter::overdue: return tr("Showing overdue items");
    case CalendarFilter::drafts: return tr("Showing drafts that move no cash");
    }
    // Reached only when `filter` matches none of the cases above; it then counts as no filter.
    return std::nullopt;
}

} // namespace kelvo::CalendarListModel
