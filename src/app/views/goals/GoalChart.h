#pragma once

#include <memory>
#include <vector>

#include <QWidget>

#include "app/views/goals/model/GoalChartModel.h"

class QHBoxLayout;

namespace kelvo {

class HoverIndex;
class HoverSlot;

/// A goal's months as a small column chart: the legend, the plot (one hover column per
/// month, with the required path, the target line and the today mark drawn over them) and
/// the first and last months under it. Reads only the detail it is given.
class GoalChart : public QWidget {
    Q_OBJECT
public:
    explicit GoalChart(double height, QWidget* parent = nullptr);
    ~GoalChart() override;
    void setDetail(const GoalDetail& detail, const CurrencyCode& reporting);
    [[nodiscard]] const GoalChartModel* model() const { return model_.get(); }
    [[nodiscard]] HoverIndex& hovered() const { return *hovered_; }

private:
    void rebuildLegend();
    double height_;
    std::unique_ptr<GoalChartModel> model_;
    HoverIndex* hovered_;
    QHBoxLayout* legend_ = nullptr;
    QWidget* plot_ = nullptr;
    QHBoxLayout* columns_ = nullptr;
    QWidget* overlay_ = nullptr;
    QWidget* months_ = nullptr;
    std::vector<HoverSlot*> slots_;
};

} // namespace kelvo
