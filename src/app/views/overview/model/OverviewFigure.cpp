/*
 * Gives each figure its menu texts and carries the user's choice to and from the preferences.
 * Reading, storing and listing all walk the same `enumCases` table: its names are what gets
 * stored, so renaming one turns a saved choice back into `mrr`, and its order is the menu's order.
 */
#include "app/views/overview/model/OverviewFigure.h"

#include "core/base/TextKey.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

OverviewFigureFacts facts(OverviewFigure figure) noexcept {
    using F = OverviewFigure;
    switch (figure) {
    case F::mrr: return {textKey("MRR"), textKey("Monthly income from recurring items"), "arrow.triangle.2.circlepath"};
    case F::revenueTTM: return {textKey("Revenue · last 12 months"), textKey("Income over the past 12 months"), "chart.line.uptrend.xyaxis"};
    case F::profitTTM: return {textKey("Profit · last 12 months"), textKey("Revenue less costs, past 12 months"), "banknote"};
    case F::allTimeRevenue: return {textKey("All-time revenue"), textKey("Everything earned since day one"), "infinity"};
    case F::growth: return {textKey("Growth vs last year"), textKey("This month against a year ago"), "percent"};
    case F::investments: return {textKey("Investments"), textKey("Holdings at market value"), "chart.xyaxis.line"};
    }
    // Reached only by a value outside the enumeration, which gets empty texts.
    return {};
}

OverviewFigure overviewFigure(std::optional<std::string_view> stored) noexcept {
    // A missing text and an unknown one end alike: "MRR" equals no entry's name, so it too gives
    // `mrr`.
    if (stored)
        for (const auto& entry : enumCases(OverviewFigure{}))
            if (entry.name == *stored) return entry.value;
    return OverviewFigure::mrr;
}

OverviewFigure storedOverviewFigure(const Preferences& preferences) {
    const JSONValue value = preferences.value(overviewFigureKey);
    return overviewFigure(value.stringView());
}

void storeOverviewFigure(Preferences& preferences, OverviewFigure figure) {
    // A value without an entry writes nothing, so the earlier choice stays.
    for (const auto& entry : enumCases(OverviewFigure{}))
        if (entry.value == figure) preferences.set(overviewFigureKey, JSONValue(std::string(entry.name)));
}

std::vector<OverviewFigure> figureChoices(bool hasHoldings) {
    std::vector<OverviewFigure> choices;
    // Without holdings five figures remain, `growth` last.
    for (const auto& entry : enumCases(OverviewFigure{}))
        if (entry.value != OverviewFigure::investments || hasHoldings) choices.push_back(entry.value);
    return choices;
}

} // namespace kelvo
