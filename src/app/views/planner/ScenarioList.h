#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "app/views/planner/model/ScenarioModel.h"

namespace kelvo {

/// What the scenario list and the chips share: the tab's scenarios, each said by its words
/// with its dot beside it (the dot puts the scenario on the chart or takes it off, the rest of
/// it shows the scenario), and the keys: Tab reaches the widget, the arrows and Home and End
/// move among the scenarios, Return or Enter shows the one the keys are on, Space puts it on the
/// chart or takes it off. The scenario the keys are on has the focus ring and is the focused
/// element for assistive technologies; it is scrolled into view in the scroll area around.
class ScenarioPicker : public QWidget {
    Q_OBJECT
public:
    void setTab(std::shared_ptr<const ScenarioModel::Tab> tab);
    /// The scenario the keys are on; none without scenarios.
    [[nodiscard]] std::optional<std::size_t> cursor() const;

    std::function<void(const Uuid&)> onSelect;
    std::function<void(const Uuid&)> onToggle;

protected:
    explicit ScenarioPicker(QWidget* parent);
    /// Where scenario `index` and its dot stand, in the widget.
    [[nodiscard]] virtual QRectF scenarioRect(std::size_t index) const = 0;
    [[nodiscard]] virtual QRectF dotBox(std::size_t index) const = 0;
    /// The words scenario `index` shows besides its dot.
    [[nodiscard]] virtual QString scenarioText(const ScenarioModel::Row& row) const = 0;
    /// The words before and after the scenarios, and where they stand; none by default.
    [[nodiscard]] virtual QString heading() const { return {}; }
    [[nodiscard]] virtual QRect headingRect() const { return {}; }
    [[nodiscard]] virtual QString hint() const { return {}; }
    [[nodiscard]] virtual QRect hintRect() const { return {}; }
    /// The focus ring's corner radius.
    [[nodiscard]] virtual double ringRadius() const = 0;
    /// The tab changed (sizes, what is shown).
    virtual void tabChanged() {}
    /// Draws the focus ring around the scenario the keys are on while the widget has the focus.
    void paintRing(QPainter& painter) const;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    std::shared_ptr<const ScenarioModel::Tab> tab_;

private:
    /// One element for assistive technologies: the heading, a scenario's dot, the scenario, the hint.
    struct Element {
        enum class Kind { heading, dot, scenario, hint } kind;
        std::size_t index = 0;
    };
    void listElements();
    void moveTo(std::size_t index);
    void reveal();
    std::vector<Element> elements_;
    std::size_t cursor_ = 0;
};

/// The list column of the Scenarios tab: "Scenarios" with their count, one painted row per
/// scenario (its chart dot, name, changes line and effect on cash; the shown one outlined),
/// and the hint on the dots. A click on a dot puts the scenario on the chart or takes it off;
/// a click elsewhere on a row shows that scenario.
class ScenarioList : public ScenarioPicker {
    Q_OBJECT
public:
    explicit ScenarioList(QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QRectF rowRect(std::size_t index) const;
    [[nodiscard]] QRectF dotRect(std::size_t index) const;

    static constexpr double rowHeight = 52;

protected:
    [[nodiscard]] QRectF scenarioRect(std::size_t index) const override { return rowRect(index); }
    [[nodiscard]] QRectF dotBox(std::size_t index) const override { return dotRect(index); }
    [[nodiscard]] QString scenarioText(const ScenarioModel::Row& row) const override;
    [[nodiscard]] QString heading() const override;
    [[nodiscard]] QRect headingRect() const override;
    [[nodiscard]] QString hint() const override;
    [[nodiscard]] QRect hintRect() const override;
    [[nodiscard]] double ringRadius() const override { return 8; }
    void tabChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
};

/// The chips of the narrow layout: one capsule per scenario with its dot, name and effect.
class ScenarioChips : public ScenarioPicker {
    Q_OBJECT
public:
    explicit ScenarioChips(QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    [[nodiscard]] QRectF scenarioRect(std::size_t index) const override;
    [[nodiscard]] QRectF dotBox(std::size_t index) const override;
    [[nodiscard]] QString scenarioText(const ScenarioModel::Row& row) const override;
    [[nodiscard]] double ringRadius() const override { return 14; }
    void tabChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// The chips' capsules left to right, before mirroring.
    [[nodiscard]] std::vector<QRectF> chipRects() const;
};

} // namespace kelvo
