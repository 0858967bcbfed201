#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "core/planning/MonthFigures.h"

namespace kelvo {

class OverviewBooks;
class Preferences;

/// The "Cash in vs out" card: money in and out of the bank accounts by month.
namespace CashChartModel {

/// The preference key of the months shown.
inline constexpr std::string_view spanKey = "overviewChartMonths";
/// The months shown from the preference: 12 when 12 is stored, else 6.
[[nodiscard]] int storedSpan(const Preferences& preferences);
void storeSpan(Preferences& preferences, int span);

/// One of the three figures of the current month over the chart.
struct HeaderFigure {
    QString label;
    QString amount;
    std::optional<ColorRole> legend;
    ColorRole amountColor = ColorRole::textPrimary;
    friend bool operator==(const HeaderFigure&, const HeaderFigure&) = default;
};

/// One month's pair of bars.
struct Month {
    LocalDate month;
    QString label; ///< the abbreviated stand-alone month name, the month's identity on the chart
    double in = 0;
    double out = 0;
    bool isCurrent = false;
    bool beforeBooks = false;
    friend bool operator==(const Month&, const Month&) = default;
};

struct Chart {
    int span = 6;
    double barWidth = 30;
    /// The current month's full name and its In, Out and Net; empty without months.
    QString currentName;
    std::vector<HeaderFigure> figures;
    std::vector<Month> months;
    /// The history behind the bars, for the tooltips.
    std::vector<MonthFigures> history;
    friend bool operator==(const Chart&, const Chart&) = default;
};

/// The chart of the books on their day over the last `span` months.
[[nodiscard]] Chart chart(const OverviewBooks& books, int span);

/// A bar's opacity: full for the current and the hovered month, else 0.35.
[[nodiscard]] double opacity(const Month& month, const std::optional<QString>& hovered);

/// The first month labelled `label`; none.
[[nodiscard]] std::optional<std::size_t> indexOf(const Chart& chart, const QString& label);

/// The tooltip of the month at `index`: its title, rows (label, value, series colour, total)
/// and hint, and whether it sits on the bar's leading side.
struct Tooltip {
    struct Row {
        QString label;
        QString value;
        std::optional<ColorRole> key;
        bool isTotal = false;
        friend bool operator==(const Row&, const Row&) = default;
    };
    QString title;
    std::vector<Row> rows;
    std::optional<QString> hint;
    bool flip = false;
};
[[nodiscard]] Tooltip tooltip(const Chart& chart, std::size_t index, const CurrencyCode& currency);

/// The month a click on `label` opens on the transactions screen; none for a month before the
/// books or a label the chart does not have.
[[nodiscard]] std::optional<LocalDate> clickTarget(const Chart& chart, const QString& label);

/// The y axis: rounded steps from 0 to at least the highest bar, and the height it spans.
struct Axis {
    std::vector<double> ticks;
    double top = 1;
};
[[nodiscard]] Axis axis(const Chart& chart);

} // namespace CashChartModel

} // namespace kelvo
