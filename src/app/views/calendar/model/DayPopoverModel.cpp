/*
 * Turns one day's events and closing cash into ready-made popover text. A single pass over the
 * events sums money in and money out apart, and the net, its colour and the foot figures are all
 * formatted from those two sums.
 */
#include "app/views/calendar/model/DayPopoverModel.h"

#include "app/l10n/Tr.h"
#include "app/views/calendar/model/CalendarText.h"

namespace kelvo::DayPopoverModel {

View view(LocalDate day, const std::vector<const CalendarEvent*>& events, const DayCash& cashAtEnd,
          const CurrencyCode& currency) {
    Decimal in;
    Decimal out;
    long booked = 0;
    for (const CalendarEvent* event : events) {
        // Booked is counted before the cash filter, so an event that moves no cash still counts
        // towards "all booked". Past the filter the amount is dereferenced, so movesCash() must
        // imply that it is set.
        if (event->isBooked()) ++booked;
        if (!event->movesCash()) continue;
        if (event->amount->signum() > 0) in += *event->amount;
        if (event->amount->signum() < 0) out += *event->amount;
    }
    View result;
    result.title = CalendarText::weekdayAndDay(day, "EEEE");
    const long count = static_cast<long>(events.size());
    if (events.empty())
        result.count = tr("Nothing on this day");
    else
        result.count = booked == count ? trn("%ld items · all booked", "1 item · booked", count) : trn("%ld items", "1 item", count);
    // `out` is already negative, so adding gives the net: 100 in and −40 out make 60.
    const Decimal net = in + out;
    if (!net.isZero()) {
        result.net = CalendarText::money(net, currency, true);
        result.netRole = net.isNegative() ? ColorRole::negative : ColorRole::positive;
    }
    result.cash = (cashAtEnd.projected ? CalendarText::projectedMark : QString()) +
                  CalendarText::money(cashAtEnd.cash, currency);
    result.moneyIn = in.isZero() ? CalendarText::zeroDash : CalendarText::money(in, currency, true);
    result.moneyOut = out.isZero() ? CalendarText::zeroDash : CalendarText::money(out, currency);
    result.newButton = QStringLiteral("+ ") + tr("New on %@", CalendarText::date(day, "MMMd"));
    return result;
}

} // namespace kelvo::DayPopoverModel
