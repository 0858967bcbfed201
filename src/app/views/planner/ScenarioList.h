#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "app/views/planner/model/ScenarioModel.h"

namespace kelvo {

/// The list column of the Scenarios tab: "Scenarios" with their count, one painted row per
/// scenario (its chart dot, name, changes line and effect on cash; the shown one outlined),
/// and the hint on the dots. A click on a dot puts the scenario on the chart or takes it off;
/// a click elsewhere on a row shows that scenario.
class ScenarioList : public QWidget {
    Q_OBJECT
public:
    explicit ScenarioList(QWidget* parent = nullptr);
    void setTab(std::shared_ptr<const ScenarioModel::Tab> tab);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QRectF rowRect(std::size_t index) const;
    [[nodiscard]] QRectF dotRect(std::size_t index) const;

    std::function<void(const Uuid&)> onSelect;
    std::function<void(const Uuid&)> onToggle;

    static constexpr double rowHeight = 52;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::shared_ptr<const ScenarioModel::Tab> tab_;
};

/// The chips of the narrow layout: one capsule per scenario with its dot, name and effect.
class ScenarioChips : public QWidget {
    Q_OBJECT
public:
    explicit ScenarioChips(QWidget* parent = nullptr);
    void setTab(std::shared_ptr<const ScenarioModel::Tab> tab);
    [[nodiscard]] QSize sizeHint() const override;
    std::function<void(const Uuid&)> onSelect;
    std::function<void(const Uuid&)> onToggle;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] std::vector<QRectF> chipRects() const;
    std::shared_ptr<const ScenarioModel::Tab> tab_;
};

} // namespace kelvo
