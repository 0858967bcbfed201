#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "app/views/planner/model/ForecastFigures.h"
#include "core/planning/MonthFigures.h"

namespace kelvo {

/// The forecast chart card: the last actual months and the forecast months as one line of
/// month-end cash, the compared scenarios beside it, and the tooltip of a hovered month.
namespace ForecastChartModel {

/// One month on the chart.
struct Point {
    LocalDate month;
    QString label; ///< the month's identity on the x axis
    Decimal ending;
    Decimal in;
    Decimal out;
    bool forecast = false;
    friend bool operator==(const Point&, const Point&) = default;
};

/// A value at a month label.
struct Mark {
    QString label;
    Decimal value;
    friend bool operator==(const Mark&, const Mark&) = default;
};

/// A compared scenario: its line, and the shaded gap between the forecast and it.
struct Series {
    Uuid id;
    QString name;
    ColorRole color = ColorRole::chartCategory1;
    std::vector<Mark> line;
    /// At each paired month: the forecast's ending cash (`from`) and the scenario's (`to`).
    struct Gap {
        QString label;
        Decimal from;
        Decimal to;
        friend bool operator==(const Gap&, const Gap&) = default;
    };
    std::vector<Gap> gap;
    /// `chartOut` when the scenario ends below the forecast, else `chartIn`.
    ColorRole gapColor = ColorRole::chartIn;
    friend bool operator==(const Series&, const Series&) = default;
};

struct Chart {
    /// Actual months first (at most three, none before the books start), then forecast months.
    std::vector<Point> points;
    std::size_t actualCount = 0;
    /// The forecast line: from the last actual month on, then every forecast month.
    std::vector<Mark> forecastLine;
    std::vector<Series> series;
    /// "Today · …" over the last actual month; empty without actual months.
    QString todayNote;
    friend bool operator==(const Chart&, const Chart&) = default;
};

/// The day the actual months start from: the day after the opening date, else after the
/// closed-through date, else today.
[[nodiscard]] LocalDate startDay(const PlannerBooks& books);

[[nodiscard]] Chart chart(const PlannerBooks& books, const ForecastData& data);

/// The label of the last actual month (the emphasised x label); none without actual months.
[[nodiscard]] std::optional<QString> todayLabel(const Chart& chart);

/// The first point labelled `label`.
[[nodiscard]] std::optional<std::size_t> indexOf(const Chart& chart, const QString& label);

/// The tooltip of the point at `index`: title, rows (label, value, key colour), and whether it
/// stands on the leading side of the hover line (points in the right half).
struct Tooltip {
    struct Row {
        QString label;
        QString value;
        std::optional<ColorRole> key;
        friend bool operator==(const Row&, const Row&) = default;
    };
    QString title;
    std::vector<Row> rows;
    bool flip = false;
    friend bool operator==(const Tooltip&, const Tooltip&) = default;
};
[[nodiscard]] Tooltip tooltip(const Chart& chart, const ForecastData& data, std::size_t index,
                              const CurrencyCode& currency);

/// The title of the "Compare" button for a count of compared ids.
[[nodiscard]] QString compareTitle(std::size_t count);

/// Rounded y-axis values covering `low` to `high` and zero: about four steps.
struct Axis {
    std::vector<double> ticks;
    double low = 0;
    double high = 1;
    friend bool operator==(const Axis&, const Axis&) = default;
};
[[nodiscard]] Axis axis(double low, double high);
/// The axis over every value the chart draws.
[[nodiscard]] Axis axis(const Chart& chart);

} // namespace ForecastChartModel

} // namespace kelvo
