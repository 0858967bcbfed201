#pragma once

#include "app/views/analytics/CardParts.h"
#include "app/views/analytics/model/RevenueCardModel.h"

namespace kelvo {

class AppStore;

/// The revenue card: the recurring share with its bar and legend, the recurring items that
/// started or ended, the top sources and the recurring box. Its clicks only navigate.
class RevenueCard : public analytics::CardFrame {
    Q_OBJECT
public:
    RevenueCard(const RevenueCardModel::Card& card, AppStore& store, QWidget* parent = nullptr);
};

} // namespace kelvo
