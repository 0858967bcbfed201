#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include <QString>
#include <QStringList>

#include "app/store/Screen.h"
#include "app/views/kit/model/CardChip.h"
#include "app/views/overview/model/OverviewFigure.h"
#include "core/planning/MonthFigures.h"

namespace kelvo {

class OverviewBooks;

/// The sheet that edits the books' company value rule.
struct CompanyValueSheet {
    friend bool operator==(const CompanyValueSheet&, const CompanyValueSheet&) = default;
};
/// What a tile opens when clicked: a screen, or the company value sheet.
using TileTarget = std::variant<Screen, CompanyValueSheet>;

/// One figure tile, finished texts only.
struct StatTile {
    QString label;  ///< shown; empty for the chosen-figure tile, whose menu takes its place
    QString symbol; ///< before the label
    bool figureMenu = false;
    QString value;
    CardChip chip;
    QString context;
    std::vector<double> series; ///< a sparkline from two values
    QString hoverSymbol;
    TileTarget target = Screen::overview;

    friend bool operator==(const StatTile&, const StatTile&) = default;
};

/// The four tiles of the overview: Cash, Runway, the chosen figure, Company value.
namespace FigureTiles {

/// The four tiles, in order, computed from the books on their day.
[[nodiscard]] std::array<StatTile, 4> tiles(const OverviewBooks& books, OverviewFigure figure);

[[nodiscard]] StatTile cashTile(const OverviewBooks& books, const std::vector<double>& cashSeries);
[[nodiscard]] StatTile runwayTile(const BurnFigures& burn, const CurrencyCode& currency,
                                  const std::vector<double>& cashSeries);
[[nodiscard]] StatTile figureTile(const OverviewBooks& books, OverviewFigure figure,
                                  const std::vector<MonthFigures>& history);
[[nodiscard]] StatTile companyValueTile(const OverviewBooks& books, const std::vector<double>& revenueSeries);

/// The one-line description of the books' company value rule; empty without one.
[[nodiscard]] QString valuationLine(const OverviewBooks& books);
/// What the rule adds to its base ("Plus cash, less debts · plus investments"); none when nothing.
[[nodiscard]] std::optional<QString> valuationExtras(const Workspace& books);

/// The tile grid's columns at a page width: 4 from 1000, else 2.
[[nodiscard]] int columns(double contentWidth) noexcept;

} // namespace FigureTiles

} // namespace kelvo
