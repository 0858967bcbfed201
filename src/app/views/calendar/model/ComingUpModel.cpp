/*
 * Prepares a panel of overdue and upcoming items, its cash projection and a footer for due
 * recurring items, then words parts of it for a screen reader. panel() gathers events and a 15-day
 * series from the books. The series feeds cashCard(), which picks the figures, plot range and
 * tooltip for a pointed day, and hoveredIndex() turns a chart position into that day's index. The
 * card's spoken text calls cashCard() again for each day, so speech and tooltip share one wording.
 */
#include "app/views/calendar/model/ComingUpModel.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

#include "app/l10n/Tr.h"
#include "app/views/calendar/model/CalendarBooks.h"
#include "app/views/calendar/model/CalendarEvents.h"
#include "app/views/calendar/model/CalendarText.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/model/FigureText.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo::ComingUpModel {

Panel panel(const CalendarBooks& books) {
    Panel result;
    const LocalDate today = books.today();
    // The sections store positions in this list, so it must not be reordered or trimmed after they
    // are filled.
    result.events = calendarEvents(books, today, today.addingDays(14));
    for (std::size_t i = 0; i < result.events.size(); ++i) {
        const CalendarEvent& event = result.events[i];
        if (event.isOverdue)
            result.overdue.push_back(i);
        else if (!event.isBooked() && !event.isNonCash && today < event.date)
            result.upcoming.push_back(i);
    }
    // Built once over the list already fetched, so the 15 lookups below neither fetch nor sum the
    // events again.
    const ProjectedCash projection(books, result.events);
    for (int day = 0; day <= 14; ++day) {
        const LocalDate date = today.addingDays(day);
        result.series.emplace_back(date, projection.at(date).cash);
    }
    result.count = static_cast<int>(result.overdue.size() + result.upcoming.size());
    return result;
}

SectionHeader sectionHeader(const QString& title, const std::vector<const CalendarEvent*>& events,
                            const CurrencyCode& currency) {
    Decimal inflow;
    Decimal outflow;
    // Inflow and outflow are kept apart instead of netted: 500 and -200 show as two figures, not
    // as 300. The pointers are read unchecked and must not be null.
    for (const CalendarEvent* event : events) {
        if (!event->amount) continue;
        if (event->amount->signum() > 0) inflow += *event->amount;
        if (event->amount->signum() < 0) outflow += *event->amount;
    }
    SectionHeader header{CalendarText::upper(title), std::nullopt, std::nullopt};
    if (!inflow.isZero()) header.inflow = CalendarText::money(inflow, currency, true);
    if (!outflow.isZero()) header.outflow = CalendarText::money(outflow, currency);
    return header;
}

CashCard cashCard(const std::vector<std::pair<LocalDate, Decimal>>& series, std::optional<int> hovered, LocalDate today,
                  const CurrencyCode& currency) {
    CashCard card;
    card.header = tr("Cash today · %@", CalendarText::date(today, "MMMd"));
    card.figure = CalendarText::money(series.empty() ? Decimal() : series.front().second, currency);
    // Leaving here keeps the code below from reading the first, last or lowest entry of an empty
    // series.
    if (series.empty()) {
        card.projectedLabel = tr("Projected %@", QString());
        card.projectedValue = CalendarText::projectedMark + CalendarText::money(Decimal(), currency);
        return card;
    }
    // The day under the pointer, -1 for none (an index outside the series counts as none).
    const long count = static_cast<long>(series.size());
    const long pointed = hovered && *hovered >= 0 && *hovered < count ? *hovered : -1;

    std::size_t lowest = 0;
    for (std::size_t i = 0; i < series.size(); ++i) {
        card.values.push_back(series[i].second.toDouble());
        // The strict comparison keeps the earliest of several equally low days.
        if (series[i].second < series[lowest].second) lowest = i;
    }
    const auto [least, most] = std::minmax_element(card.values.begin(), card.values.end());
    // 2 % of room under the lowest point and 1 % over the highest, whatever their signs.
    card.low = *least - std::fabs(*least) * 0.02;
    // Taking the absolute value pushes the bounds outward for negative cash too: values from -100
    // to 200 give a range of -102 to 202.
    card.high = *most + std::fabs(*most) * 0.01;
    // A series of all zeros gets no room from percentages, so the range is opened to 0 through 1
    // and never has zero height.
    if (!(card.low < card.high)) card.high = card.low + 1;
    // For 15 days this is index 7, one week after the first.
    card.middleDate = CalendarText::date(series[series.size() / 2].first, "MMMd");
    card.lastDate = CalendarText::date(series.back().first, "MMMd");

    const std::size_t shown = pointed >= 0 ? static_cast<std::size_t>(pointed) : series.size() - 1;
    card.projectedLabel = tr("Projected %@", CalendarText::date(series[shown].first, "MMMd"));
    card.projectedValue = CalendarText::projectedMark + CalendarText::money(series[shown].second, currency);
    // Index 0 is taken to be today, so the series has to start there for this wording to hold.
    card.lowest = FigureText::piece(CalendarText::money(series[lowest].second, currency)) + QStringLiteral(" ") +
                  (lowest != 0 ? CalendarText::date(series[lowest].first, "MMMd") : tr("today"));
    if (pointed >= 0) {
        const QString money = CalendarText::money(series[shown].second, currency);
        card.tooltip = CalendarGrid::Tooltip{
            CalendarText::weekdayAndDay(series[shown].first),
            {{tr("Cash"), shown > 0 ? CalendarText::projectedMark + money : money, std::nullopt, false}},
            QString()};
    }
    return card;
}

std::optional<int> hoveredIndex(std::optional<double> x, std::size_t count) noexcept {
    // The zero check also protects `count - 1` below, which would wrap around for an unsigned
    // zero.
    if (!x || count == 0 || !std::isfinite(*x)) return std::nullopt;
    const double rounded = std::round(*x);
    // Clamping comes before the cast so that a far-off position still fits an int. With 15 days,
    // 3.6 becomes 4, -2 becomes 0 and 20 becomes 14.
    return static_cast<int>(std::clamp(rounded, 0.0, static_cast<double>(count - 1)));
}

DraftsFooter draftsFooter(const std::vector<DueRecurringRow>& preview, const CurrencyCode& currency) {
    DraftsFooter footer;
    const long count = static_cast<long>(preview.size());
    if (count == 0)
        footer.status = tr("Up to date");
    else
        footer.status = trn("%ld recurring items due", "1 recurring item due", count);
    footer.enabled = count > 0;
    const long atOnce = static_cast<long>(
        std::count_if(preview.begin(), preview.end(), [](const DueRecurringRow& run) { return run.recordsAtOnce; }));
    // Items set to post or issue are posted or issued by the same press: the question says so.
    if (atOnce == 0) {
        footer.question = trn("Create %ld drafts for recurring items due by today?",
                              "Create 1 draft for recurring items due by today?", count);
        footer.confirm = trn("Create %ld drafts", "Create 1 draft", count);
    } else {
        // Of 3 runs with 1 recorded at once, the question names 3 items, then says 1 is posted or
        // issued and the rest become drafts.
        const QString what = atOnce == count
                                 ? trn("All %ld are posted or issued at once.", "It is posted or issued at once.", count)
                                 : trn("%ld are posted or issued at once; the rest become drafts.",
                                       "1 is posted or issued at once; the rest become drafts.", atOnce);
        footer.question = trn("Run %ld recurring items due by today?", "Run 1 recurring item due by today?", count) +
                          QLatin1Char(' ') + what;
        footer.confirm = trn("Run %ld items", "Run 1 item", count);
    }
    // The cap of 8 has to match the remainder worked out after the loop: 11 runs give 8 rows and
    // "and 3 more".
    for (std::size_t i = 0; i < preview.size() && i < 8; ++i) {
        const DueRecurringRow& run = preview[i];
        footer.rows.push_back({BidiText::joined({QString::fromStdString(run.name), CalendarText::date(run.date, "MMMd")}),
                               CalendarText::money(run.amount, currency, true),
                               run.amount.isNegative() ? ColorRole::negative : ColorRole::positive});
    }
    if (count > 8) footer.more = tr("and %ld more", count - 8);
    return footer;
}

QString spokenText(const CashCard& card, const std::vector<std::pair<LocalDate, Decimal>>& series, LocalDate today,
                   const CurrencyCode& currency) {
    const auto dayCard = [](const CalendarGrid::Tooltip& tooltip) {
        QStringList parts{tooltip.title};
        for (const CalendarGrid::TooltipRow& row : tooltip.rows) parts << SpokenText::labelled(row.label, row.value);
        return SpokenText::joined(parts);
    };
    QStringList parts{card.header, card.figure};
    for (std::size_t day = 0; day < series.size(); ++day)
        if (const std::optional<CalendarGrid::Tooltip> tooltip =
                cashCard(series, static_cast<int>(day), today, currency).tooltip)
            parts << dayCard(*tooltip);
    if (!series.empty()) parts << tr("Today") << card.middleDate << card.lastDate;
    parts << SpokenText::labelled(card.projectedLabel, card.projectedValue)
          << (card.lowest ? SpokenText::labelled(tr("Lowest point"), *card.lowest) : QString());
    // A hovered day is therefore spoken twice, once in its place in the series and again at the
    // end.
    if (card.tooltip) parts << dayCard(*card.tooltip);
    return SpokenText::joined(parts);
}

QString spokenText(const SectionHeader& header) {
    // An absent inflow or outflow is passed on as an empty string, keeping title, inflow and
    // outflow in fixed positions.
    return SpokenText::joined({header.title, header.inflow.value_or(QString()), header.outflow.value_or(QString())});
}

} // namespace kelvo::ComingUpModel
