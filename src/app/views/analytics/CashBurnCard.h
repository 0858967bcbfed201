#pragma once

#include "app/views/analytics/CardParts.h"
#include "app/views/analytics/model/CashBurnModel.h"

namespace kelvo {

struct AnalyticsActions;
class HoverIndex;

/// The cash and burn card: net cash flow of twelve months as bars about an axis, and the
/// selected month's net cash flow, three-month average and the two runways.
class CashBurnCard : public analytics::CardFrame {
    Q_OBJECT
public:
    CashBurnCard(const CashBurnModel::Card& card, LocalDate month, LocalDate asOf, AnalyticsActions& actions,
                 QWidget* parent = nullptr);
    [[nodiscard]] HoverIndex* hovered() const { return hovered_; }

private:
    HoverIndex* hovered_;
};

} // namespace kelvo
