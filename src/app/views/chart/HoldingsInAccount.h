#pragma once

#include <QWidget>

#include "app/views/chart/model/HoldingsInAccountModel.h"

namespace kelvo {

class AppStore;

/// The read-only box of an investment account's panel: the holdings booked to the account with
/// their book values, whether they agree with its balance, and a way to the investments page
/// filtered to it. Made afresh with the panel's content; it keeps nothing but what it shows.
class HoldingsInAccount : public QWidget {
    Q_OBJECT
public:
    HoldingsInAccount(AppStore& store, const Uuid& accountID, const HoldingsInAccountModel::Block& block,
                      QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvo
