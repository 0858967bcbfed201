#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/views/goals/model/GoalsPage.h"

namespace kelvo {

class RowCursor;

/// The goal rows of one card, painted in one widget, in the wide one-line layout or the
/// stacked two-line one. A click opens the row's goal; in the wide layout an "Edit" (or
/// "Restore") button shows on the row under the pointer; a right click asks for the menu. Tab
/// reaches the rows, the arrows go from one to the next and Return or Space opens its goal.
class GoalRowList : public QWidget {
    Q_OBJECT
public:
    explicit GoalRowList(QWidget* parent = nullptr);
    void setRows(std::vector<GoalRowView> rows, bool compact);
    std::function<void(const Uuid&)> onOpen;
    std::function<void(const Uuid&)> onHoverButton;
    std::function<void(const Uuid&, QRect)> onMenu;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QRect rowRect(std::size_t index) const;
    /// The hover button of a wide row, in the widget's coordinates.
    [[nodiscard]] QRect hoverButtonRect(std::size_t index) const;
    [[nodiscard]] const std::vector<GoalRowView>& rows() const { return rows_; }
    /// Lights a row as if the pointer were over it (the snapshot renderer shows the hover button).
    void setHovered(std::optional<std::size_t> index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    [[nodiscard]] double rowHeight(const GoalRowView& row, double width) const;
    [[nodiscard]] bool nameWraps(const GoalRowView& row, double width) const;
    [[nodiscard]] std::optional<std::size_t> rowAt(QPoint point) const;
    void paintWide(class QPainter& painter, const GoalRowView& row, const QRectF& box, bool hovered) const;
    void paintTwoLine(class QPainter& painter, const GoalRowView& row, const QRectF& box) const;
    std::vector<GoalRowView> rows_;
    std::vector<double> tops_;
    bool compact_ = false;
    std::optional<std::size_t> hovered_;
    RowCursor* cursor_ = nullptr; // a child, owned by the widget
};

} // namespace kelvo
