#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/base/EnumCases.h"

namespace kelvo {

class Preferences;

/// The figure the user picks for the overview's third tile.
enum class OverviewFigure : std::uint8_t { mrr, revenueTTM, profitTTM, allTimeRevenue, growth, investments };

constexpr auto enumCases(OverviewFigure) {
    using F = OverviewFigure;
    return std::to_array<EnumCase<F>>({{F::mrr, "mrr"},
                                       {F::revenueTTM, "revenueTTM"},
                                       {F::profitTTM, "profitTTM"},
                                       {F::allTimeRevenue, "allTimeRevenue"},
                                       {F::growth, "growth"},
                                       {F::investments, "investments"}});
}

/// What the figure menu shows of a figure: English source texts and a symbol name.
struct OverviewFigureFacts {
    std::string_view title;
    std::string_view subtitle;
    std::string_view symbol;
};

[[nodiscard]] OverviewFigureFacts facts(OverviewFigure figure) noexcept;

/// The preference key of the chosen figure.
inline constexpr std::string_view overviewFigureKey = "overviewFigure";

/// The figure a stored text names, matched exactly (letter case counts); `mrr` for none.
[[nodiscard]] OverviewFigure overviewFigure(std::optional<std::string_view> stored) noexcept;
/// The chosen figure in `preferences` (`mrr` when nothing readable is stored).
[[nodiscard]] OverviewFigure storedOverviewFigure(const Preferences& preferences);
/// Stores `figure` as the chosen one.
void storeOverviewFigure(Preferences& preferences, OverviewFigure figure);

/// The figures the menu offers, in order: all six, `investments` only when the books hold a
/// holding.
[[nodiscard]] std::vector<OverviewFigure> figureChoices(bool hasHoldings);

} // namespace kelvo
