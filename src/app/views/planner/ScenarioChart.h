#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "app/views/planner/model/ScenarioModel.h"

namespace kelvo {

class ASegmented;
class ChartKeys;
struct ChartTooltip;
class KitButton;
class SymbolButton;

/// "Projected cash": the forecast and the charted scenarios month by month, as month-end cash
/// or as net cash flow, with the gap to the shown scenario shaded (cash only), the end of each
/// line annotated and the hovered month's figures; or, with Table on, the shown scenario by
/// groups of three months. Tab reaches the chart, whose months the arrows walk as the pointer
/// hovers them; a screen reader hears its title, the notes at the lines' ends, each month's
/// figures and the axes, or the table's rows.
class ScenarioChart : public QWidget {
    Q_OBJECT
public:
    explicit ScenarioChart(QWidget* parent = nullptr);
    void setTab(std::shared_ptr<const ScenarioModel::Tab> tab);
    [[nodiscard]] int heightFor(int width) const;
    void setHovered(std::optional<QString> label);
    void setNet(bool net);
    void setTable(bool table);
    std::function<void(const Uuid&)> onUncompare;
    std::function<void()> onHeightChanged;

    static constexpr int chartHeight = 240;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void place();
    [[nodiscard]] bool showsQuarters() const;
    [[nodiscard]] QRectF plot() const;
    [[nodiscard]] double slotCentre(std::size_t index) const;
    [[nodiscard]] double yOf(double value) const;
    void paintChart(QPainter& painter);
    void paintQuarters(QPainter& painter);
    /// Where the month at `index` lies, across the plot and its label.
    [[nodiscard]] QRect monthRect(std::size_t index) const;
    [[nodiscard]] ChartTooltip tooltipAt(std::size_t index) const;
    [[nodiscard]] std::optional<std::size_t> indexOf(const QString& label) const;
    /// What a screen reader says of the chart: its title and what it draws now.
    void describe();
    std::shared_ptr<const ScenarioModel::Tab> tab_;
    bool net_ = false;
    bool table_ = false;
    std::optional<QString> hovered_;
    ASegmented* measure_;
    KitButton* tableButton_;
    std::vector<SymbolButton*> removers_;
    ChartKeys* keys_;
    std::vector<double> ticks_;
    double low_ = 0;
    double high_ = 1;
};

} // namespace kelvo
