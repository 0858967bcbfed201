#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QString>

#include "app/views/kit/model/CardChip.h"
#include "app/views/kit/model/Colors.h"
#include "core/base/RecordList.h"
#include "core/planning/CashForecast.h"
#include "core/planning/Scenarios.h"
#include "core/records/RecurringItem.h"

namespace kelvo {

class PlannerBooks;

/// What the Scenarios tab shows: the list of scenarios with their effect on cash, the shown
/// scenario's outcome sentences and figure tiles, its chart with the compared scenarios, the
/// quarter table and its changes.
namespace ScenarioModel {

/// The number of forecast months the tab works on.
inline constexpr int horizon = 18;

/// The list column stands beside the detail from a content width of 1000.
[[nodiscard]] constexpr bool isWide(double contentWidth) noexcept { return contentWidth >= 1000; }

/// The ids drawn on the chart: the shown scenario first, then the compared ones that still name
/// another scenario of `all`, in their order, each once, three in all at most (one per colour).
[[nodiscard]] std::vector<Uuid> charted(const Scenario& shown, const std::vector<Uuid>& compared,
                                        const RecordList<Scenario>& all);
/// The compared list after a click on `id`'s dot: the shown scenario stays; a compared one goes
/// (every occurrence); another joins unless the chart already holds three.
[[nodiscard]] std::vector<Uuid> toggled(std::vector<Uuid> compared, const Uuid& id, const std::vector<Uuid>& charted,
                                        const Uuid& shown);
/// The chart colour of `id`: by its first position in `charted`; none when not charted.
[[nodiscard]] std::optional<ColorRole> color(const Uuid& id, const std::vector<Uuid>& charted);
/// What `scenario` changes in the cash at the end of `base`.
[[nodiscard]] Decimal diff(const Scenario& scenario, const std::vector<ForecastMonth>& base, const Decimal& cash);
/// "2 of 3 changes on · on chart" and its kin.
[[nodiscard]] QString changesLine(const Scenario& scenario, bool onChart);

/// A row of the list (and a chip of the narrow layout).
struct Row {
    Uuid id;
    QString name;
    QString changes;
    /// "—" at zero, else the signed compact amount.
    QString effect;
    ColorRole effectColor = ColorRole::textTertiary;
    /// The signed compact amount, zero included (the chips).
    QString chipEffect;
    std::optional<ColorRole> dot;
    QString dotTip;
    bool shown = false;
    friend bool operator==(const Row&, const Row&) = default;
};

/// A figure tile of the detail.
struct Tile {
    QString label;
    QString value;
    CardChip chip;
    QString context;
    friend bool operator==(const Tile&, const Tile&) = default;
};

/// A series of the chart.
struct Series {
    Uuid id;
    QString name;
    ColorRole color = ColorRole::chartCategory1;
    std::vector<ForecastMonth> months;
    friend bool operator==(const Series&, const Series&) = default;
};

/// One change of the changes card.
struct Change {
    Adjustment adjustment;
    QString title;
    QString detail;
    QString amount;
    QString effect;
    ColorRole effectColor = ColorRole::textTertiary;
    friend bool operator==(const Change&, const Change&) = default;
};

/// Everything the tab draws for one shown scenario.
struct Tab {
    Scenario scenario;
    std::vector<ForecastMonth> base;
    Decimal cash;
    std::vector<Uuid> charted;
    std::vector<Row> rows;
    QString summary;
    std::array<Tile, 4> tiles;
    std::vector<Series> series;
    std::vector<Change> changes;
    QString changesCount;
    QString byHeading;
    CurrencyCode currency;
};
[[nodiscard]] Tab tab(const PlannerBooks& books, const Scenario& shown, const std::vector<Uuid>& compared);

/// The outcome sentences of a scenario.
[[nodiscard]] QString summary(const Scenario& scenario, const std::vector<ForecastMonth>& base,
                              const std::vector<ForecastMonth>& applied, const ScenarioOutcome& outcome,
                              const CurrencyCode& currency);
/// The comparison chip of a tile: "same" at zero, else the signed compact difference.
[[nodiscard]] CardChip delta(const Decimal& difference, const CurrencyCode& currency);

/// The value a month is drawn at: its net cash flow, or its ending cash.
[[nodiscard]] Decimal value(const ForecastMonth& month, bool net);

/// The tooltip rows of the month at `index` of the base: label, value, key colour, total.
struct TooltipRow {
    QString label;
    QString value;
    std::optional<ColorRole> key;
    bool isTotal = false;
    friend bool operator==(const TooltipRow&, const TooltipRow&) = default;
};
struct Tooltip {
    QString title;
    std::vector<TooltipRow> rows;
    bool flip = false;
};
[[nodiscard]] Tooltip tooltip(const Tab& tab, std::size_t index, bool net);
/// The end annotation of a series: its name (cut past 22 characters) and its last value, set
/// apart as the forecast note's.
[[nodiscard]] QString endNote(const QString& name, const Decimal& value, const CurrencyCode& currency);
/// The annotation of the forecast line's end: "Forecast $274.7K", the amount set apart left to
/// right in an Arabic interface so its currency sign stays in front of the digits.
[[nodiscard]] QString forecastNote(const Decimal& value, const CurrencyCode& currency);

/// The quarter table: groups of three months of the main series against the forecast.
struct QuarterRow {
    QString label;
    std::vector<QString> cells;
    std::vector<ColorRole> colors;
    bool bold = false;
};
struct Quarters {
    QString title;
    std::vector<QString> headings;
    std::vector<QuarterRow> rows;
};
[[nodiscard]] Quarters quarters(const Tab& tab);

/// The effect of one change on the ending cash: the scenario with it on less with it off.
[[nodiscard]] Decimal impact(const Scenario& scenario, const Adjustment& change, const std::vector<ForecastMonth>& base,
                             const Decimal& cash);
/// A change as its row shows it.
[[nodiscard]] Change change(const PlannerBooks& books, const Scenario& scenario, const Adjustment& adjustment,
                            const std::vector<ForecastMonth>& base);
/// The new change "Add change" proposes: a monthly expense from next month.
[[nodiscard]] Adjustment newChange(LocalDate today);

/// The starters of an empty tab.
/// A quarter of the average monthly cash out of the last three months, at least 1, rounded up.
[[nodiscard]] Decimal hireCost(const PlannerBooks& books);
/// The unpaused income item with the largest monthly amount (the first of equals).
[[nodiscard]] const RecurringItem* candidate(const PlannerBooks& books);
[[nodiscard]] Scenario hireStarter(const PlannerBooks& books);
[[nodiscard]] std::optional<Scenario> clientStarter(const PlannerBooks& books);
[[nodiscard]] Scenario raiseStarter(const PlannerBooks& books);
/// The request sent for a typed question (blank: ask the user what they consider).
[[nodiscard]] QString askRequest(const QString& question);

} // namespace ScenarioModel

} // namespace kelvo
