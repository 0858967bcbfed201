#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <QString>

#include "app/store/Screen.h"
#include "app/views/kit/model/CardChip.h"
#include "core/planning/CashForecast.h"
#include "core/planning/ForecastAccuracy.h"
#include "core/records/Scenario.h"

namespace kelvo {

class PlannerBooks;

/// A compared scenario with its own run of the forecast.
struct AppliedScenario {
    Scenario scenario;
    std::vector<ForecastMonth> months;
};

/// What the Forecast tab draws, worked out once per books state, day and compared list: twelve
/// forecast months from today's cash, the compared scenarios run over them, and last month's
/// accuracy.
struct ForecastData {
    Decimal cash;
    std::vector<ForecastMonth> forecast;
    std::vector<AppliedScenario> applied;
    std::optional<ForecastAccuracy> accuracy;
    /// The compared ids as read (those of existing scenarios), for the colours.
    std::vector<Uuid> compareIDs;
};

/// The Forecast tab's figures: its four figure cards and the data behind the chart and table.
namespace ForecastFigures {

/// The data of the books over `months` months with the compared ids (unknown ones skipped).
[[nodiscard]] ForecastData data(const PlannerBooks& books, const std::vector<Uuid>& compareIDs, int months = 12);

/// Where a figure card leads: a screen, or the cash flow report over a period.
struct Click {
    std::optional<Screen> screen;
    std::optional<std::pair<LocalDate, LocalDate>> cashFlow;
    friend bool operator==(const Click&, const Click&) = default;
};

/// One figure card: label with its symbol, value, chip, context and where a click leads (none:
/// the click does nothing).
struct Card {
    QString label;
    QString symbol;
    QString value;
    CardChip chip;
    QString context;
    std::optional<Click> click;
    friend bool operator==(const Card&, const Card&) = default;
};

/// The four cards: cash in six and in twelve months, the average net cash flow and last month's
/// accuracy. The forecast must have twelve months (fewer: the cards read the last one there is).
[[nodiscard]] std::array<Card, 4> cards(const PlannerBooks& books, const ForecastData& data);

/// The cards stand in one row from a content width of 1100, else two by two.
[[nodiscard]] constexpr bool cardsInOneRow(double contentWidth) noexcept { return contentWidth >= 1100; }

} // namespace ForecastFigures

} // namespace kelvo
