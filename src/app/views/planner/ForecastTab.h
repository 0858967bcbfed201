#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "app/views/planner/model/ForecastFigures.h"

namespace kelvo {

class AppStore;
class ForecastChartCard;
class ForecastTable;
class PlannerBooks;
class StatCard;

/// The Forecast tab: four figure cards (in one row from 1100 wide, else two by two), the chart
/// card and the month table. It is as tall as its content and changes nothing in the books.
class ForecastTab : public QWidget {
    Q_OBJECT
public:
    ForecastTab(AppStore& store, QWidget* parent = nullptr);
    void setData(std::shared_ptr<const PlannerBooks> books, std::shared_ptr<const ForecastData> data,
                 double contentWidth);
    [[nodiscard]] ForecastChartCard* chart() const { return chart_; }
    [[nodiscard]] ForecastTable* table() const { return table_; }
    [[nodiscard]] StatCard* card(std::size_t index) const { return cards_[index]; }
    [[nodiscard]] const std::array<ForecastFigures::Card, 4>& figures() const { return figures_; }

    std::function<void(std::vector<Uuid>)> onCompare;
    std::function<void()> onOpenScenarios;
    std::function<void(const ForecastFigures::Click&)> onClick;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    std::array<StatCard*, 4> cards_{};
    std::array<ForecastFigures::Card, 4> figures_;
    ForecastChartCard* chart_;
    ForecastTable* table_;
    bool oneRow_ = true;
};

} // namespace kelvo
