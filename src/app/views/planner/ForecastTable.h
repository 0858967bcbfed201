#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "app/views/kit/Painting.h"
#include "app/views/planner/model/ForecastTableModel.h"

namespace kelvo {

class KitButton;
class PlannerBooks;
class RowCursor;
class SymbolButton;

/// The forecast month table: the header with the currency and unit, the show-empty button and
/// the page arrows, then one painted row per shown line; hovering an amount shows its exact
/// value and a click on a source line opens the screen that manages it.
class ForecastTable : public QWidget {
    Q_OBJECT
public:
    explicit ForecastTable(QWidget* parent = nullptr);
    void setData(std::shared_ptr<const PlannerBooks> books, std::shared_ptr<const ForecastData> data, bool paged);
    [[nodiscard]] int heightFor(int width) const;
    [[nodiscard]] const ForecastTableModel::Table& table() const { return table_; }
    [[nodiscard]] bool showsEmpty() const { return showEmpty_; }
    [[nodiscard]] int page() const { return page_; }
    void setShowEmpty(bool show);
    void setPage(int page);
    /// A source line was clicked.
    std::function<void(Screen)> onOpen;
    /// The shown lines changed, and with them the table's height.
    std::function<void()> onHeightChanged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void rebuild();
    void place();
    /// Shares the width between the labels and the figure columns: each column as wide as its
    /// widest figure (measured once per table), its figures drawn smaller where the table is
    /// too narrow for them.
    void fitColumns();
    /// Where the first month's cell begins.
    [[nodiscard]] double cellsLeft() const;
    /// The font of a month's figure (`bold` for a total line) and of a line's total.
    [[nodiscard]] QFont monthFont(bool bold) const;
    [[nodiscard]] QFont totalFont() const;
    [[nodiscard]] double labelRoom(const ForecastTableModel::Line& line) const;
    [[nodiscard]] bool wraps(const ForecastTableModel::Line& line) const;
    [[nodiscard]] double rowHeight(const ForecastTableModel::Line& line) const;
    [[nodiscard]] std::optional<std::size_t> rowAt(double y) const;
    /// Where element `index` of the table stands: 0 the header line, then the shown lines.
    [[nodiscard]] QRect rowRect(int index) const;
    std::shared_ptr<const PlannerBooks> books_;
    std::shared_ptr<const ForecastData> data_;
    bool paged_ = false;
    bool showEmpty_ = false;
    int page_ = 0;
    ForecastTableModel::Table table_;
    /// The widest month figure and the widest total of the table, at full size.
    Painting::Widest months_;
    Painting::Widest totals_;
    double monthWidth_ = 64;
    double totalWidth_ = 84;
    /// The share of their size the figures are drawn at.
    double figureScale_ = 1;
    std::optional<std::size_t> hovering_;
    KitButton* emptyButton_;
    SymbolButton* back_;
    SymbolButton* forward_;
    /// The keys' line, a child of the table.
    RowCursor* cursor_ = nullptr;
};

} // namespace kelvo
