#pragma once

#include "app/views/analytics/CardParts.h"
#include "app/views/analytics/model/WhatMovedModel.h"

namespace kelvo {

struct AnalyticsActions;

/// The what-moved card: the selected month's net income with its change, the five largest
/// drivers, the rest folded into one row, and the question for the agent chat.
class WhatMovedCard : public analytics::CardFrame {
    Q_OBJECT
public:
    WhatMovedCard(const WhatMovedModel::Card& card, AnalyticsActions& actions, QWidget* parent = nullptr);
};

} // namespace kelvo
