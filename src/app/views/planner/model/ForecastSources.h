#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/views/kit/model/Colors.h"
#include "app/views/planner/model/ForecastFigures.h"
#include "core/money/ExchangeRates.h"

namespace kelvo {

/// What the forecast is built from: the strip of four source chips under the chart, their
/// popovers, the two forecast settings they change and the scenario compare list.
namespace ForecastSources {

/// The popover keys of the chips.
inline constexpr const char* recurringKey = "recurring";
inline constexpr const char* averageKey = "average";
inline constexpr const char* dueKey = "due";
inline constexpr const char* currenciesKey = "currencies";

/// One chip: its symbol, translated title, detail text and popover key.
struct Chip {
    QString symbol;
    QString title;
    QString detail;
    std::string key;
    friend bool operator==(const Chip&, const Chip&) = default;
};
[[nodiscard]] std::array<Chip, 4> chips(const PlannerBooks& books);

/// The chips' titles and the "Built from" label show from a content width of 1000.
[[nodiscard]] constexpr bool showsTitles(double contentWidth) noexcept { return contentWidth >= 1000; }

/// The newest rate up to `today` of each foreign currency of the books' rate table (of two on
/// one day the later in the table), sorted by code; the reporting currency is left out.
[[nodiscard]] std::vector<ExchangeRate> latestRates(const Workspace& books, LocalDate today);

/// A row of the rates popover: the code and "1 USD = 0.92 EUR".
struct RateRow {
    QString code;
    QString text;
    friend bool operator==(const RateRow&, const RateRow&) = default;
};
[[nodiscard]] std::vector<RateRow> rateRows(const PlannerBooks& books);

/// The recurring popover: the first eight unpaused items by monthly amount, largest first, and
/// "and … more" beyond eight.
struct RecurringList {
    struct Row {
        QString name;
        QString amount;
        friend bool operator==(const Row&, const Row&) = default;
    };
    std::vector<Row> rows;
    std::optional<QString> more;
    friend bool operator==(const RecurringList&, const RecurringList&) = default;
};
[[nodiscard]] RecurringList recurring(const PlannerBooks& books);

/// A row of a settings popover: its label, the trailing figure, whether it is the stored value.
struct Choice {
    QString label;
    QString trailing;
    bool ticked = false;
    friend bool operator==(const Choice&, const Choice&) = default;
};
/// The averaging windows 1, 3, 6 and 12, each with the other spending a month it gives.
inline constexpr std::array<std::int64_t, 4> averageWindows{1, 3, 6, 12};
[[nodiscard]] std::vector<Choice> averageChoices(const PlannerBooks& books);
/// The overdue shares 1, 0.5 and 0.
[[nodiscard]] std::array<Decimal, 3> overdueShares();
[[nodiscard]] std::vector<Choice> overdueChoices(const PlannerBooks& books);

/// A row of the compare popover.
struct CompareRow {
    Uuid id;
    QString name;
    bool on = false;
    bool disabled = false;
    /// The capsule's colour: the scenario's when on, `textDisabled` otherwise.
    ColorRole color = ColorRole::textDisabled;
    QString delta;
    ColorRole deltaColor = ColorRole::textTertiary;
    friend bool operator==(const CompareRow&, const CompareRow&) = default;
};
/// One row per scenario of the books, with what it changes in the cash at the forecast's end.
[[nodiscard]] std::vector<CompareRow> compareRows(const PlannerBooks& books, const ForecastData& data);
/// The compared list after a click on `id`'s row: a ticked id goes entirely, an unticked one is
/// appended unless three are compared already.
[[nodiscard]] std::vector<Uuid> toggled(std::vector<Uuid> compared, const Uuid& id);
/// The list without `id`.
[[nodiscard]] std::vector<Uuid> without(std::vector<Uuid> compared, const Uuid& id);

} // namespace ForecastSources

} // namespace kelvo
