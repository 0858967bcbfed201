#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include <QString>

#include "app/views/calendar/model/CalendarEvent.h"
#include "app/views/calendar/model/CalendarGrid.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

class CalendarBooks;

/// What the coming-up panel shows: the items overdue and due in the next 14 days with their
/// totals, the cash card's projection of those days, and the footer that makes the recurring
/// runs due by today.
namespace ComingUpModel {

/// The panel's events and what it derives from them.
struct Panel {
    /// The events from today through 14 days on.
    std::vector<CalendarEvent> events;
    /// Positions in `events`: the overdue ones, and the expected ones after today.
    std::vector<std::size_t> overdue;
    std::vector<std::size_t> upcoming;
    /// The cash at the end of each of the 15 days from today.
    std::vector<std::pair<LocalDate, Decimal>> series;
    /// Overdue and upcoming items together.
    int count = 0;
};
[[nodiscard]] Panel panel(const CalendarBooks& books);

/// A section's header: its title in capitals and its inflow and outflow, each only when not
/// zero, with "·" between them when both show.
struct SectionHeader {
    QString title;
    std::optional<QString> inflow;
    std::optional<QString> outflow;
    friend bool operator==(const SectionHeader&, const SectionHeader&) = default;
};
[[nodiscard]] SectionHeader sectionHeader(const QString& title, const std::vector<const CalendarEvent*>& events,
                                          const CurrencyCode& currency);

/// The cash card: today's cash, the sparkline of the series, the readout and the lowest point.
struct CashCard {
    /// "Cash today · Dec 31".
    QString header;
    QString figure;
    /// The series as plot values.
    std::vector<double> values;
    /// The y range of the plot; never empty.
    double low = 0;
    double high = 1.01;
    /// Today, the middle day and the last day.
    QString middleDate;
    QString lastDate;
    /// "Projected Jan 14" and "≈ $…" for the hovered day, else the last.
    QString projectedLabel;
    QString projectedValue;
    /// "$… Jan 3" or "$… today"; none for an empty series.
    std::optional<QString> lowest;
    /// The hovered day's tooltip.
    std::optional<CalendarGrid::Tooltip> tooltip;
};
/// The card of `series` with the day at `hovered` under the pointer (an index outside the
/// series counts as none).
[[nodiscard]] CashCard cashCard(const std::vector<std::pair<LocalDate, Decimal>>& series, std::optional<int> hovered,
                                LocalDate today, const CurrencyCode& currency);
/// What a screen reader says for `card` of `series`: its header and figure, then each day the
/// sparkline draws with its cash (as the day's hover card writes it), the date labels under it,
/// the readout, the lowest point and the hovered day's card.
[[nodiscard]] QString spokenText(const CashCard& card, const std::vector<std::pair<LocalDate, Decimal>>& series,
                                 LocalDate today, const CurrencyCode& currency);
/// What a screen reader says for a section's header: its title, inflow and outflow.
[[nodiscard]] QString spokenText(const SectionHeader& header);
/// The day under the pointer from the chart's x value: the nearest index, within the series.
[[nodiscard]] std::optional<int> hoveredIndex(std::optional<double> x, std::size_t count) noexcept;

/// The create-drafts footer and its question.
struct DraftsFooter {
    /// "Up to date", "1 recurring item due", "3 recurring items due".
    QString status;
    bool enabled = false;
    QString question;
    struct Row {
        QString label;
        QString amount;
        ColorRole role = ColorRole::positive;
        friend bool operator==(const Row&, const Row&) = default;
    };
    /// The first eight runs.
    std::vector<Row> rows;
    /// "and 3 more" from nine runs on.
    std::optional<QString> more;
    /// "Create 3 drafts".
    QString confirm;
    friend bool operator==(const DraftsFooter&, const DraftsFooter&) = default;
};
[[nodiscard]] DraftsFooter draftsFooter(const std::vector<DueRecurringRow>& preview, const CurrencyCode& currency);

} // namespace ComingUpModel

} // namespace kelvo
