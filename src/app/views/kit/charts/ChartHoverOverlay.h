#pragma once

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/kit/charts/ChartTooltip.h"

class QAbstractSeries;
class QChartView;

namespace kelvo {

/// What a chart shows for its hovered category: an invisible band (bar charts) or a thin
/// line (line charts) carrying the card, and ringed dots on the hovered points.
struct HoverMarks {
    enum class Kind { band, line };
    struct Dot {
        double y = 0;                      ///< the series value at the category
        QColor color;                      ///< the series colour
        QAbstractSeries* series = nullptr; ///< whose axes place the dot; none: the chart's first
    };
    Kind kind = Kind::band;
    bool flip = false;   ///< the card on the leading side of the category
    double spacing = 12; ///< between the category and the card (a line always uses 12)
    std::vector<Dot> dots;
    ChartTooltip tooltip;
};

/// The hover read-out of a chart on a `QChartView` whose categories sit at x = 0, 1, 2 …:
/// watches the pointer over the view, maps its horizontal position to a category, and paints
/// the hovered category's marks and card over the plot, the card kept inside the plot area.
/// A child of the view's viewport, which owns it; takes no mouse itself.
class ChartHoverOverlay : public QWidget {
    Q_OBJECT
public:
    ChartHoverOverlay(QChartView* view, QStringList categories);

    /// Told whenever the hovered category changes (none: the pointer left the plot's categories).
    std::function<void(const std::optional<QString>&)> onHover;
    /// What a click on a hovered category does; none: clicks do nothing and the cursor stays.
    std::function<void(const QString&)> onTap;
    /// The marks of a category; none: nothing is drawn for it.
    std::function<std::optional<HoverMarks>(const QString&)> marks;

    [[nodiscard]] std::optional<QString> hovered() const;
    /// Where the hovered category's card is painted, in the viewport's coordinates.
    [[nodiscard]] std::optional<QRectF> cardRect() const;
    /// The viewport x of category `index`.
    [[nodiscard]] double categoryX(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void hoverAt(QPointF position);
    void setHovered(std::optional<int> index);
    [[nodiscard]] QRectF plotArea() const;
    [[nodiscard]] QPointF toViewport(QPointF value, QAbstractSeries* series) const;
    QPointer<QChartView> view_;
    QStringList categories_;
    std::optional<int> hovered_;
};

} // namespace kelvo
