#pragma once

#include <optional>
#include <vector>

#include "app/views/kit/model/Colors.h"
#include "core/dates/LocalDate.h"

/// What the month switcher and its month menu decide, as pure functions of first days of months.
namespace kelvo::MonthSwitch {

/// The months that may be reached: from `earliest`'s month through `latest`'s, both included;
/// none is no bound on that side.
struct Bounds {
    std::optional<LocalDate> earliest;
    std::optional<LocalDate> latest;
};

/// Whether the month starting on `first` may be reached.
[[nodiscard]] bool allowed(LocalDate first, const Bounds& bounds) noexcept;

/// Whether the menu may page from `year` to the year before (`by` −1) or after (`by` +1).
[[nodiscard]] bool canPage(int year, int by, const Bounds& bounds) noexcept;

/// One month cell of the menu's grid.
struct Cell {
    LocalDate first;
    bool selected = false; ///< the shown month
    bool current = false;  ///< today's month
    bool enabled = true;
    bool strong = false; ///< semibold: selected or current
    ColorRole text = ColorRole::textSecondary;
    friend bool operator==(const Cell&, const Cell&) = default;
};

/// The twelve cells of `year`, given the shown `month` and today's month `current`.
[[nodiscard]] std::vector<Cell> cells(int year, LocalDate month, LocalDate current, const Bounds& bounds);

/// The date template of the switcher's title: the abbreviated month below 1000 points of
/// content width, the full name from there on.
[[nodiscard]] constexpr const char* titleTemplate(double contentWidth) noexcept {
    return contentWidth < 1000 ? "yMMM" : "yMMMM";
}

} // namespace kelvo::MonthSwitch
