/*
 * Turns one list of calendar events and the books into display-ready cells: texts, colour roles
 * and event positions. grid() takes ownership of the list, groups it by day, asks a projection
 * over the same list for the cash of a day, and hands seven days at a time to week(). Days refer
 * to events by position in Grid::events, so a Day can be read only together with the grid that
 * made it. The chip and spoken-text functions work on these results later and keep no state.
 */
#include "app/views/calendar/model/CalendarGrid.h"

#include <QStringList>

#include <map>

#include "app/l10n/Tr.h"
#include "app/views/calendar/model/CalendarBooks.h"
#include "app/views/calendar/model/CalendarText.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo::CalendarGrid {

// The order of the tests decides the look. Overdue comes first, so an overdue event of kind
// moneyIn gets the warning fill and outline, not the positive fill. The non-cash border is reached
// only by kinds other than moneyIn and moneyOut. A zero amount that moves cash takes the positive
// colour, because only isNegative() is asked.
Chip chip(const CalendarEvent& event, const CurrencyCode& currency) {
    Chip result;
    result.title = event.title;
    result.symbol = event.symbol;
    result.symbolRole = event.isOverdue ? ColorRole::warning : ColorRole::textTertiary;
    if (event.amount) {
        result.amount = CalendarText::whole(*event.amount, currency, !event.isNonCash);
        if (!event.isNonCash) result.amountRole = event.amount->isNegative() ? ColorRole::negative : ColorRole::positive;
    } else {
        result.amount = CalendarText::noAmount;
    }
    if (event.isOverdue) {
        result.fill = ColorRole::warningSubtle;
        result.outline = KindTint{ColorRole::warning, std::nullopt};
    } else if (event.kind == CalendarKind::moneyOut) {
        result.fill = ColorRole::negativeSubtle;
    } else if (event.kind == CalendarKind::moneyIn) {
        result.fill = ColorRole::positiveSubtle;
    } else if (event.isNonCash) {
        result.outline = KindTint{ColorRole::border, std::nullopt};
    } else {
        result.outline = kindTint(event.kind);
    }
    return result;
}

// Works on a copy, so the resting chip stays as it was. chip() sets a fill, an outline or both: a
// money chip gains the strong border here, an outlined one gains the hover fill, and an overdue
// one, which has both, does not change.
Chip hovered(Chip chip) {
    if (!chip.fill) chip.fill = ColorRole::bgHover;
    if (!chip.outline) chip.outline = KindTint{ColorRole::borderStrong, std::nullopt};
    return chip;
}

// `days` must not be empty and must be in date order, since its front and back give the title, the
// tense of the labels and the day the cash stands for.
Week week(const CalendarBooks& books, const std::vector<LocalDate>& days, const std::vector<const CalendarEvent*>& events,
          const DayCash& cash, bool below) {
    const LocalDate today = books.today();
    const CurrencyCode& currency = books.reporting();
    Decimal net;
    Decimal in;
    Decimal out;
    bool leftOut = false;
    for (const CalendarEvent* event : events) {
        // Noted before the skip below, so that an event left out of the sums can still change the
        // hint.
        leftOut = leftOut || event->isOverdue || event->isNonCash;
        // Net, in and out share this one filter, so net equals in plus out. With +500 and −200
        // counted, in is 500, out stays negative at −200 and net is 300.
        if (!event->amount || !(event->isBooked() || event->isExpectedAfter(today))) continue;
        net += *event->amount;
        if (event->amount->signum() > 0) in += *event->amount;
        if (event->amount->signum() < 0) out += *event->amount;
    }
    Week result;
    result.below = below;
    if (net.isZero()) {
        result.net = CalendarText::zeroDash;
    } else {
        result.net = CalendarText::compact(net, currency, true);
        result.netRole = net.isNegative() ? ColorRole::negative : ColorRole::positive;
    }
    const QString projected = cash.projected ? CalendarText::projectedMark : QString();
    const std::optional<LocalDate> start = books.booksStart();
    // Only a week that lies wholly before the start is left without cash: one whose last day is
    // the start day or later shows it, as does a projected one. Books with no start date set no
    // limit.
    if (cash.projected || !start || !(days.back() < *start))
        result.cash = projected + CalendarText::compact(cash.cash, currency, false);

    // True only when the whole week lies ahead. The week that contains today keeps the "Money in"
    // and "Money out" labels even where its sums include expected items.
    const bool future = today < days.front();
    result.tooltip.title =
        tr("Week of %@ – %@", CalendarText::date(days.front(), "MMMd"), CalendarText::date(days.back(), "MMMd"));
    result.tooltip.rows = {
        {future ? tr("Expected in") : tr("Money in"), CalendarText::money(in, currency, true), ColorRole::chartIn, false},
        {future ? tr("Expected out") : tr("Money out"), CalendarText::money(out, currency, true), ColorRole::chartOut,
         false},
        {tr("Cash at end, %@", CalendarText::date(days.back(), "MMMd")),
         projected + CalendarText::money(cash.cash, currency), std::nullopt, true},
    };
    result.tooltip.hint = leftOut ? tr("Overdue invoices and non-cash drafts aren’t counted") : tr("Click to see the list");
    return result;
}

Grid grid(const CalendarBooks& books, LocalDate first, LocalDate gridStart, std::vector<CalendarEvent> events,
          int chipsPerDay) {
    Grid result;
    // Moved in before anything refers to it: the positions in byDay, the projection and the
    // pointers in weekEvents are all made from result.events, which must not change from here on.
    result.events = std::move(events);
    const LocalDate today = books.today();
    std::map<LocalDate, std::vector<std::size_t>> byDay;
    // Pushing positions in ascending order keeps the given order within a day.
    for (std::size_t i = 0; i < result.events.size(); ++i) byDay[result.events[i].date].push_back(i);
    for (int i = 0; i < 7; ++i) result.weekdays.push_back(CalendarText::date(gridStart.addingDays(i), "EEE"));

    // A grid that starts after tomorrow still counts what is expected before it: the projected
    // cash of its days builds on the cash expected on the eve of the grid.
    Decimal before;
    // When the grid starts tomorrow or earlier, no day lies between today and the grid, and
    // `before` stays zero. Otherwise it is the change up to the eve: with 1,000 today and 1,300 on
    // the eve, 300 is added to the projected days.
    if (today.addingDays(1) < gridStart) {
        before = calendarCash(books, gridStart.addingDays(-1)).cash - books.cashOn(today);
    }
    const ProjectedCash projection(books, result.events);
    const auto cashAt = [&](LocalDate day) {
        DayCash cash = projection.at(day);
        // Only projected figures get the addition; a figure that is not projected passes through
        // as it is.
        if (cash.projected) cash.cash += before;
        return cash;
    };

    // Clamped before the cast, as a negative count would turn into a huge unsigned one and show
    // all chips.
    const std::size_t shown = static_cast<std::size_t>(std::max(chipsPerDay, 0));
    for (int row = 0; row < 6; ++row) {
        std::vector<LocalDate> days;
        std::vector<const CalendarEvent*> weekEvents;
        for (int column = 0; column < 7; ++column) {
            Day day;
            day.day = gridStart.addingDays(row * 7 + column);
            days.push_back(day.day);
            day.number = QString::fromStdString(L10n::number(day.day.day()));
            day.isToday = day.day == today;
            // Comparing the month alone is enough, since 42 consecutive days cannot reach the same
            // month of another year.
            day.inMonth = day.day.month() == first.month();
            day.numberRole = day.isToday ? ColorRole::bgApp
                                         : (day.inMonth ? ColorRole::textSecondary : ColorRole::textDisabled);
            if (const auto found = byDay.find(day.day); found != byDay.end()) day.events = found->second;
            for (const std::size_t index : day.events) weekEvents.push_back(&result.events[index]);
            // With 5 events and room for 3, three chips show and the line says "+2 more"; with
            // room for 0 it says "5 items"; with exactly 3 events there is no line. The size test
            // also keeps the unsigned subtraction from wrapping.
            day.shownChips = std::min(shown, day.events.size());
            // With no chip shown the line counts them all.
            if (shown == 0 && !day.events.empty())
                day.more = trn("%ld items", "1 item", day.events.size());
            else if (day.events.size() > shown)
                day.more = trn("+%ld more", "+1 more", day.events.size() - shown);
            day.newHelp = tr("New transaction on %@", CalendarText::date(day.day, "MMMd"));
            day.cashAtEnd = cashAt(day.day);
            result.days.push_back(std::move(day));
        }
        const DayCash cash = cashAt(days.back());
        result.weeks.push_back(week(books, days, weekEvents, cash, row > 2));
    }
    return result;
}

// Enter and leave may arrive in either order when the pointer moves from row 2 to row 3. If 3 is
// entered first, leaving 2 finds 3 as current and keeps it; if 2 is left first, the result is none
// until 3 is entered.
std::optional<int> hoveredWeek(std::optional<int> current, int row, bool entering) noexcept {
    if (entering) return row;
    return current == row ? std::nullopt : current;
}

// `grid` must be the one `day` came from, as the positions index its events. The loop goes over
// all events of the day, not just the first shownChips, so those without a visible chip are spoken
// too.
QString spokenText(const Day& day, const Grid& grid, const CurrencyCode& currency) {
    QStringList parts;
    for (const std::size_t event : day.events) {
        const Chip shown = chip(grid.events[event], currency);
        parts << SpokenText::joined({shown.title, shown.amount});
    }
    parts << day.more.value_or(QString());
    return SpokenText::joined(parts);
}

QString spokenText(const Week& week) { return SpokenText::joined({week.net, week.cash.value_or(QString())}); }

QString spokenText(const Tooltip& tooltip) {
    QStringList parts{tooltip.title};
    for (const TooltipRow& row : tooltip.rows) parts << SpokenText::labelled(row.label, row.value);
    parts << tooltip.hint;
    return SpokenText::joined(parts);
}

QString spokenHeader(const Grid& grid) {
    QStringList parts;
    for (const QString& weekday : grid.weekdays) parts << weekday;
    parts << tr("Week · cash");
    return SpokenText::joined(parts);
}

} // namespace kelvo::CalendarGrid
