#pragma once

#include "app/views/analytics/CardParts.h"
#include "app/views/analytics/model/OperatingCostModel.h"

namespace kelvo {

class AppStore;
struct AnalyticsActions;

/// The operating cost card: a table of the expense accounts outside cost of revenue, this month
/// against the month before (and the range's average when wide), with a total row and the note
/// about cost of revenue.
class OperatingCostCard : public analytics::CardFrame {
    Q_OBJECT
public:
    OperatingCostCard(const OperatingCostModel::Table& table, const AnalyticsModel& m, bool wide, double amountExtra,
                      AppStore& store, AnalyticsActions& actions, QWidget* parent = nullptr);
};

} // namespace kelvo
