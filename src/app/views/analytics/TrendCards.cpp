/*
 * Makes one StatCard per tile in the constructor and routes their clicks into the single onOpen
 * callback, each with its tile's target.
 */
#include "app/views/analytics/TrendCards.h"

#include <QGridLayout>

#include "app/views/kit/cards/OverviewCards.h"

namespace kelvo {

TrendCards::TrendCards(const std::array<TrendTile, 4>& tiles, bool grid, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("analyticsTrends"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const TrendTile& tile = tiles[i];
        auto* card = new StatCard(this);
        card->setObjectName(QStringLiteral("analyticsTrend%1").arg(i));
        card->setProps({tile.label, tile.symbol, tile.value, tile.chip, tile.context, tile.series,
                        QStringLiteral("chevron.forward")});
        // The note under the figure says how to read it: whole, the row of cards growing for it.
        card->setWrapsContext(true);
        // Copied, because the click comes after the constructor's reference to the tiles may have
        // ended.
        const TrendTile::Target target = tile.target;
        card->onClick = [this, target] {
            // onOpen is read at the click, not at construction, so it can be assigned later; while
            // it is unset a click does nothing.
            if (onOpen) onOpen(target);
        };
        const int index = static_cast<int>(i);
        // In the grid, tile 2 goes to row 1, column 0 and tile 3 to row 1, column 1.
        if (grid)
            layout->addWidget(card, index / 2, index % 2);
        else
            layout->addWidget(card, 0, index);
        cards_[i] = card;
    }
}

} // namespace kelvo

#include "moc_TrendCards.cpp"
