#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "app/store/Screen.h"
#include "app/views/kit/model/Colors.h"
#include "app/views/planner/model/ForecastFigures.h"

namespace kelvo {

/// The forecast month table: one column per month and a totals column, one line per source of
/// money in and out with their sums, the net, the ending cash and one line per compared
/// scenario, every amount in one unit chosen so that the numbers fit their columns.
namespace ForecastTableModel {

/// The unit amounts are written in: whole units, thousands, millions or billions.
struct Unit {
    Decimal divisor = Decimal(1);
    std::optional<QString> name;
    /// The first unit in which every month value measures at most `monthChars` characters and
    /// every total at most `totalChars`, signed texts measured by `measure`, so the same in
    /// every interface language; billions when none fits.
    [[nodiscard]] static Unit choose(const std::vector<std::vector<Decimal>>& months, const std::vector<Decimal>& totals,
                                     int monthChars = 8, int totalChars = 11);
    /// The amount in this unit: no decimals in whole units, one otherwise, "−" before a
    /// negative amount and "+" before a positive one when `showPlus`; an amount that rounds to
    /// zero in this unit shows no sign.
    [[nodiscard]] QString text(const Decimal& amount, bool showPlus) const;
    /// The amount as this unit shows it: divided and rounded to its decimals, a half away from
    /// zero as `Format::whole` rounds, so the table writes the figure the cards above it write.
    [[nodiscard]] Decimal shown(const Decimal& amount) const;
    friend bool operator==(const Unit&, const Unit&) = default;
};

/// The characters of `text` as a reader counts them: grapheme clusters, combining marks within
/// them; the invisible direction controls (isolates, right-to-left marks) are not counted.
[[nodiscard]] int measure(const QString& text);

enum class Style { scenario, head, line, net, ending };

/// One line of the table.
struct Line {
    std::string id;
    QString label;
    std::optional<QString> chip;
    std::vector<Decimal> values;
    Style style = Style::line;
    /// The scenario's colour, for scenario lines.
    std::optional<ColorRole> tint;
    bool total = true;
    std::optional<Screen> open;
    friend bool operator==(const Line&, const Line&) = default;
};

/// Every line, in the table's order.
[[nodiscard]] std::vector<Line> lines(const PlannerBooks& books, const ForecastData& data);

/// A source line all of whose values are zero.
[[nodiscard]] bool isEmpty(const Line& line);

/// What the table shows with its view state.
struct Table {
    std::vector<Line> shown;
    std::size_t emptyCount = 0;
    /// The positions of the shown months.
    std::vector<std::size_t> months;
    std::vector<QString> monthLabels;
    QString totalsHeading;
    Unit unit;
    /// The reporting currency's code and the unit's name.
    QString unitTitle;
    /// The text of the show-empty button; none when no line is empty.
    std::optional<QString> emptyButton;
    bool paged = false;
    bool backEnabled = false;
    bool forwardEnabled = false;
};
[[nodiscard]] Table table(std::vector<Line> lines, const std::vector<ForecastMonth>& forecast, bool paged, int page,
                          bool showEmpty, const CurrencyCode& currency);

/// A value cell: text, colour and the exact amount shown as its tooltip.
struct Cell {
    QString text;
    ColorRole color = ColorRole::textPrimary;
    QString exact;
    friend bool operator==(const Cell&, const Cell&) = default;
};
[[nodiscard]] Cell cell(const Line& line, const Decimal& amount, const Unit& unit, const CurrencyCode& currency);

/// The sum of the line's values at `months`.
[[nodiscard]] Decimal total(const Line& line, const std::vector<std::size_t>& months);

/// The chip's text: "Open …" while the pointer is over a line that opens a screen.
[[nodiscard]] QString chipText(const Line& line, bool hovering);

/// What a screen reader says for the table's header line: the currency and unit, the months
/// shown and the totals' heading.
[[nodiscard]] QString spokenHeader(const Table& table);
/// What a screen reader says for `line` of `table`: its label and chip, then each month's cell
/// after the month's heading and the total after its heading, as drawn.
[[nodiscard]] QString spokenText(const Table& table, const Line& line, const CurrencyCode& currency);

/// The table is paged below a content width of 1100.
[[nodiscard]] constexpr bool isPaged(double contentWidth) noexcept { return contentWidth < 1100; }

} // namespace ForecastTableModel

} // namespace kelvo
