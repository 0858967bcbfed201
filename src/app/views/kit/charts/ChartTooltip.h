#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;
class QPointF;

namespace kelvo {

/// The card of one hovered chart column or point: a capitalised title, rows of label and
/// value with an optional series dot, total rows under a divider, and an optional hint of what
/// a click does. Texts are shown as given: the caller translates and formats them. Painted by
/// whoever shows it (the chart's hover overlay, the tooltip layer); it takes no mouse.
struct ChartTooltip {
    struct Row {
        QString label; ///< may be empty: the value is then a note line
        QString value;
        std::optional<QColor> key; ///< the series colour, drawn as a dot
        bool isTotal = false;
        friend bool operator==(const Row&, const Row&) = default;
    };
    QString title;
    std::vector<Row> rows;
    std::optional<QString> hint;
    friend bool operator==(const ChartTooltip&, const ChartTooltip&) = default;

    /// The card's own size: at least 220 wide, never cut to fit.
    [[nodiscard]] QSizeF size() const;
    /// Paints the card with its top-left corner at `origin`.
    void paint(QPainter& painter, const QPointF& origin) const;
    /// The title as the card shows it: in capitals by the interface language's rules.
    [[nodiscard]] QString shownTitle() const;
    /// The rows as one line for assistive technologies: "label value", joined by ", ".
    [[nodiscard]] QString spokenRows() const;
    /// The card as one line for assistive technologies: its title and its rows ("May 2026: Money
    /// in $12,300.00, Money out $8,100.00"); the title alone without rows.
    [[nodiscard]] QString spoken() const;
};

/// A whole chart as one text for assistive technologies, the figures it draws column by
/// column: each column's card as `ChartTooltip::spoken` says it, joined by "; ".
[[nodiscard]] QString spokenChart(const std::vector<ChartTooltip>& columns);

} // namespace kelvo
