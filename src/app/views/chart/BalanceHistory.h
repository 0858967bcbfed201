#pragma once

#include <QWidget>

#include "app/views/chart/model/BalanceHistoryModel.h"

namespace kelvo {

class AppStore;
class HoverIndex;

/// The panel's bar chart of the twelve months up to the as-of date: month-end balances or
/// monthly totals, a tooltip per month and, for a month with a value, a click into the ledger.
class BalanceHistory : public QWidget {
    Q_OBJECT
public:
    BalanceHistory(AppStore& store, const Account& account, const BalanceHistoryModel::History& history,
                   QWidget* parent = nullptr);

private:
    HoverIndex* hovered_;
};

} // namespace kelvo
