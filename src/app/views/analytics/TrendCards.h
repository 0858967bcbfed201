#pragma once

#include <array>
#include <functional>

#include <QWidget>

#include "app/views/analytics/model/TrendTiles.h"

namespace kelvo {

class StatCard;

/// The first row of the analytics screen: revenue, profit, cash and net cash flow as figure
/// tiles, in one row or as a 2 × 2 grid, 16 apart.
class TrendCards : public QWidget {
    Q_OBJECT
public:
    TrendCards(const std::array<TrendTile, 4>& tiles, bool grid, QWidget* parent = nullptr);
    /// A tile was clicked.
    std::function<void(TrendTile::Target target)> onOpen;
    [[nodiscard]] StatCard* card(std::size_t index) const { return cards_.at(index); }

private:
    std::array<StatCard*, 4> cards_{};
};

} // namespace kelvo
