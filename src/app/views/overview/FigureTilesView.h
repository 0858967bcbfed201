#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "app/views/kit/PopoverHandle.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/overview/model/FigureTiles.h"

namespace kelvo {

class StatCard;

/// The button in the chosen-figure tile's label: the figure's symbol and title and a chevron;
/// a click opens or closes the list of figures below it.
class FigureMenu : public KitButton {
    Q_OBJECT
public:
    explicit FigureMenu(QWidget* parent = nullptr);
    void setFigure(OverviewFigure figure, std::vector<OverviewFigure> choices);
    [[nodiscard]] bool isOpen() const { return popover_.isOpen(); }
    /// Opens the list (a click does the same).
    void openList();
    [[nodiscard]] QSize sizeHint() const override;
    /// A figure was picked from the list.
    std::function<void(OverviewFigure)> onPick;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    OverviewFigure figure_ = OverviewFigure::mrr;
    std::vector<OverviewFigure> choices_;
    bool hovering_ = false;
    PopoverHandle popover_{this};
};

/// The row of four figure tiles: four columns from a page width of 1000, else two rows of two.
class FigureTilesView : public QWidget {
    Q_OBJECT
public:
    explicit FigureTilesView(QWidget* parent = nullptr);
    void setTiles(const std::array<StatTile, 4>& tiles, OverviewFigure figure, std::vector<OverviewFigure> choices,
                  double contentWidth);
    [[nodiscard]] int heightFor(int width) const;
    [[nodiscard]] FigureMenu* menu() const { return menu_; }
    [[nodiscard]] StatCard* card(std::size_t index) const { return cards_.at(index); }
    /// A tile was clicked.
    std::function<void(const TileTarget&)> onOpen;
    std::function<void(OverviewFigure)> onPick;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    /// The height of each row of tiles at `width`: its tallest tile's, every tile's line under
    /// its figure whole.
    [[nodiscard]] std::vector<int> rowHeights(int width) const;
    std::array<StatCard*, 4> cards_{};
    std::array<TileTarget, 4> targets_{};
    FigureMenu* menu_;
    int columns_ = 4;
};

} // namespace kelvo
