/*
 * Lays a month out in week rows and labels its seven columns. `of` works out three counts and
 * `dayAt` derives each cell from them alone, while `weekdayHeaders` is independent of any grid, so
 * headers and days line up only when both are given the same `weekStart`.
 */
#include "app/views/kit/model/MonthGrid.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <set>

#include "core/money/Format.h"

namespace kelvo {

MonthGrid MonthGrid::of(LocalDate month, int weekStart) {
    const LocalDate first = month.startOfMonth();
    MonthGrid grid;
    // The second modulo keeps the result from 0 to 6: a month starting on Sunday (1) with weeks
    // from Monday (2) gives -1, then 6.
    grid.lead = ((first.weekday() - weekStart) % 7 + 7) % 7;
    grid.days = LocalDate::daysInMonth(first.year(), first.month());
    // Adding 6 rounds up to whole weeks: 6 blanks and 30 days make 6 rows, 0 and 28 make 4.
    grid.rows = (grid.lead + grid.days + 6) / 7;
    return grid;
}

std::optional<int> MonthGrid::dayAt(int row, int column) const {
    const int day = row * 7 + column - lead + 1;
    if (day < 1 || day > days) return std::nullopt;
    return day;
}

namespace {

// The first `count` code points of UTF-8 text.
std::string firstCharacters(const std::string& text, int count) {
    std::size_t at = 0;
    for (int i = 0; i < count && at < text.size(); ++i) {
        UChar32 c = 0;
        auto offset = static_cast<std::int32_t>(at);
        // Advances `offset` past a whole character, so the cut never splits one.
        U8_NEXT(text.data(), offset, static_cast<std::int32_t>(text.size()), c);
        at = static_cast<std::size_t>(offset);
    }
    return text.substr(0, at);
}

} // namespace

std::vector<std::string> MonthGrid::weekdayHeaders(std::string_view language, int weekStart) {
    // Sunday 4 October 2026 is weekday 1: the first weekday and the six days after it.
    const LocalDate first = LocalDate::fromISO("2026-10-04").addingDays(((weekStart - 1) % 7 + 7) % 7);
    std::vector<std::string> headers;
    for (int i = 0; i < 7; ++i)
        headers.push_back(firstCharacters(Format::formatted(first.addingDays(i), "EEE", false, language), 2));
    if (std::set<std::string>(headers.begin(), headers.end()).size() == headers.size()) return headers;
    for (int i = 0; i < 7; ++i)
        headers[static_cast<std::size_t>(i)] = Format::formatted(first.addingDays(i), "EEEEEE", false, language);
    return headers;
}

} // namespace kelvo
