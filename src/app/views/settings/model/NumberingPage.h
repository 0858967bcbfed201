#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "core/dates/LocalDate.h"
#include "core/documents/DocumentNumbering.h"
#include "core/records/NumberingSettings.h"

namespace kelvo {

struct Workspace;

// What the numbering settings show and check: the widths of the table's columns, the rows of
// the three series with their next and last numbers, the hint of yearly numbering, and the
// checks of a typed prefix and next number. Plain functions over the books.
namespace NumberingPage {

/// The fixed columns of the table, in points; "Document" takes the rest.
struct Columns {
    double prefix = 120;
    double digits = 80;
    double next = 110;
    double preview = 130;
    friend bool operator==(const Columns&, const Columns&) = default;
};
/// The columns for a page `pageWidth` wide: 120, 80, 110 and 130 times (pageWidth − 210) ÷ 440
/// taken between 0.6 and 1, rounded down; the digits never below 62, the others then sharing
/// what the digits leave, so the four never add up to more than the page's room (from a page
/// of 488 up).
[[nodiscard]] Columns columns(double pageWidth);

/// The stored series of `series` in the settings.
[[nodiscard]] NumberingSettings::Series& series(NumberingSettings& numbering, NumberSeries series);
[[nodiscard]] const NumberingSettings::Series& series(const NumberingSettings& numbering, NumberSeries series);

/// One row of the table.
struct Row {
    NumberSeries series = NumberSeries::invoices;
    const char* title = "";  ///< English key
    const char* symbol = ""; ///< symbol name
    /// The number the next document or entry gets today ("—" when the series has none left).
    QString preview;
    /// The highest number used with today's prefix; none when none is.
    std::optional<QString> last;
    int digits = 4;
};
/// The rows of invoices, bills and journal entries, on `today`.
[[nodiscard]] std::vector<Row> rows(const Workspace& books, LocalDate today);

/// The hint of "Start again each year": when it starts with the first of the coming year, or
/// what it does.
[[nodiscard]] QString yearlyHint(const NumberingSettings& numbering, LocalDate today);

/// What committing a typed value does: nothing (it is the stored one), save a value, or show a
/// problem under the field.
template <typename Value>
struct Commit {
    std::optional<Value> save;
    std::optional<QString> problem;
};
/// Checks a typed prefix for `series`: trimmed of spaces and tabs; the stored prefix changes
/// nothing; an empty one and one another series uses are refused.
[[nodiscard]] Commit<std::string> commitPrefix(const Workspace& books, NumberSeries series, const std::string& typed);
/// Checks a typed next number for `series` on `today`, read as its field reads a count
/// (`NumberTakes::wholeNumber`): the current value changes nothing; it must be a whole number
/// above 0 and at least one above the highest number used.
[[nodiscard]] Commit<std::int64_t> commitNext(const Workspace& books, NumberSeries series, LocalDate today,
                                              const std::string& typed);
/// The next number as its field shows it, in the number style; `commitNext` reads it back, as
/// it reads a count typed in the digits of any script.
[[nodiscard]] QString nextText(std::int64_t next);
/// The value the next number of `series` takes on `today`; none when the series has none left.
[[nodiscard]] std::optional<std::int64_t> nextValue(const Workspace& books, NumberSeries series, LocalDate today);

} // namespace NumberingPage

} // namespace kelvo
