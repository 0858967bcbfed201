/*
 * Decides which months can be reached and how the twelve cells of a year look. Bounds count as
 * whole months: an `earliest` of 15 March still admits 1 March. `cells` asks `allowed` about each
 * month, while `canPage` compares years only.
 */
#include "app/views/kit/model/MonthSwitch.h"

namespace kelvo::MonthSwitch {

bool allowed(LocalDate first, const Bounds& bounds) noexcept {
    if (bounds.earliest && first < bounds.earliest->startOfMonth()) return false;
    if (bounds.latest && bounds.latest->startOfMonth() < first) return false;
    return true;
}

bool canPage(int year, int by, const Bounds& bounds) noexcept {
    // Strict, so with `earliest` in 2024 the menu pages back from 2025 but not from 2024.
    if (by < 0) return !bounds.earliest || bounds.earliest->year() < year;
    return !bounds.latest || year < bounds.latest->year();
}

std::vector<Cell> cells(int year, LocalDate month, LocalDate current, const Bounds& bounds) {
    std::vector<Cell> result;
    result.reserve(12);
    for (int m = 1; m <= 12; ++m) {
        Cell cell;
        cell.first = *LocalDate::make(year, m, 1);
        cell.selected = month.year() == year && month.month() == m;
        cell.current = current.year() == year && current.month() == m;
        cell.enabled = allowed(cell.first, bounds);
        cell.strong = cell.selected || cell.current;
        // The order decides: the selected month keeps the primary colour even out of bounds, and
        // today's month out of bounds reads as disabled, not accented.
        cell.text = cell.selected   ? ColorRole::textPrimary
                    : !cell.enabled ? ColorRole::textDisabled
                    : cell.current  ? ColorRole::accentText
                                    : ColorRole::textSecondary;
        result.push_back(cell);
    }
    return result;
}

} // namespace kelvo::MonthSwitch
