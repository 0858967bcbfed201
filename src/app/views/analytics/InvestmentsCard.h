#pragma once

#include "app/views/analytics/CardParts.h"
#include "app/views/analytics/model/InvestmentsCardModel.h"

namespace kelvo {

class AppStore;

/// The investments card: the holdings' value with its gain on cost, the year's realized gains
/// and income, and why they stay out of the page's other figures.
class InvestmentsCard : public analytics::CardFrame {
    Q_OBJECT
public:
    InvestmentsCard(const InvestmentsCardModel::Card& card, AppStore& store, QWidget* parent = nullptr);
};

/// The page the screen shows while nothing is booked: three steps, each leading to where the
/// user adds what a part of the page starts from.
class BlankAnalytics : public analytics::CardFrame {
    Q_OBJECT
public:
    BlankAnalytics(AppStore& store, QWidget* parent = nullptr);
};

} // namespace kelvo
