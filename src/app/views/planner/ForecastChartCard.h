#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/charts/ChartTooltip.h"
#include "app/views/planner/model/ForecastChartModel.h"

namespace kelvo {

class AppStore;
class BuiltFrom;
class ChartKeys;
class KitButton;
class PlannerBooks;
class SymbolButton;

/// "Ending cash by month": the last actual months and the forecast as one line with the area
/// under the forecast shaded, the compared scenarios as lines of their own with their gap to
/// the forecast shaded, the today marker, red points below zero and the hovered month's
/// tooltip; its header carries the legend, a removable chip per compared scenario and the
/// "Compare" button with its popover; the sources strip sits at its foot. Tab reaches the chart,
/// whose months the arrows walk as the pointer hovers them; a screen reader hears its title, then
/// the figures of each month, the scale and the months along its foot.
class ForecastChartCard : public QWidget {
    Q_OBJECT
public:
    ForecastChartCard(AppStore& store, QWidget* parent = nullptr);
    void setData(std::shared_ptr<const PlannerBooks> books, std::shared_ptr<const ForecastData> data,
                 double contentWidth);
    /// The month under the pointer, by its label (the snapshot renderer sets one).
    void setHovered(std::optional<QString> label);
    [[nodiscard]] const std::optional<QString>& hovered() const { return hovered_; }
    [[nodiscard]] int heightFor(int width) const;
    [[nodiscard]] const ForecastChartModel::Chart& chart() const { return chart_; }
    /// Opens the compare popover (a click on "Compare").
    void toggleCompare();

    /// The compared list changed (a chip's remove button, the popover).
    std::function<void(std::vector<Uuid>)> onCompare;
    std::function<void()> onOpenScenarios;

    static constexpr int chartHeight = 190;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    [[nodiscard]] QRectF plot() const;
    [[nodiscard]] double slotCentre(std::size_t index) const;
    [[nodiscard]] double yOf(double value) const;
    [[nodiscard]] std::optional<QString> labelAt(const QPointF& point) const;
    /// Where the month at `index` lies, across the plot and its label.
    [[nodiscard]] QRect monthRect(std::size_t index) const;
    [[nodiscard]] ChartTooltip tooltipAt(std::size_t index) const;
    /// What a screen reader says of the chart: its title and the figures it draws.
    void describe();
    [[nodiscard]] QWidget* comparePopover();
    void place();
    void paintChart(QPainter& painter);
    AppStore& store_;
    std::shared_ptr<const PlannerBooks> books_;
    std::shared_ptr<const ForecastData> data_;
    ForecastChartModel::Chart chart_;
    ForecastChartModel::Axis axis_;
    std::optional<QString> hovered_;
    std::vector<SymbolButton*> removers_;
    KitButton* compare_;
    BuiltFrom* builtFrom_;
    ChartKeys* keys_;
    PopoverHandle popover_{this};
};

} // namespace kelvo
