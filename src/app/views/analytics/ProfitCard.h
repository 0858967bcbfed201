#pragma once

#include "app/views/analytics/CardParts.h"
#include "app/views/analytics/model/ProfitChart.h"

namespace kelvo {

struct AnalyticsActions;
class HoverIndex;

/// The card of revenue, costs and profit over the range: a legend and the profit and loss link,
/// the selected period's figures, the chart of months or quarters, and how to read it.
class ProfitCard : public analytics::CardFrame {
    Q_OBJECT
public:
    ProfitCard(const ProfitChart::Card& card, const CurrencyCode& currency, AnalyticsActions& actions,
               QWidget* parent = nullptr);
    /// The column under the pointer, shared by the columns.
    [[nodiscard]] HoverIndex* hovered() const { return hovered_; }

private:
    HoverIndex* hovered_;
};

} // namespace kelvo
