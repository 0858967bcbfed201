#pragma once

#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/documents/model/PanelModel.h"

namespace kelvo {

class RowCursor;

/// The payments and credits of the document panel's payments card, painted as one widget: a
/// document paid in many parts lists each payment without a widget per row. A payment that may
/// be removed has its remove mark at the row's trailing end.
///
/// Assistive technologies read each row by its words as shown (title, line under it, amount),
/// a remove mark as the row's button. By keys the list is a stop of Tab while a row can be
/// removed: Up and Down go from one such row to the next, and Space or Return presses its
/// remove mark.
class PaymentRows : public QWidget {
    Q_OBJECT
public:
    explicit PaymentRows(QWidget* parent = nullptr);

    void setRows(std::vector<PanelModel::MoneyRow> rows);
    /// The remove mark of row `row` in this widget's coordinates; empty when it has none.
    [[nodiscard]] QRect removeRect(int row) const;
    /// The first row that has a remove mark; none when no row has one.
    [[nodiscard]] std::optional<int> firstRemovable() const;

    /// Runs with the payment of a remove mark pressed.
    std::function<void(const Uuid& payment)> onRemove;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    [[nodiscard]] int rowTop(int row) const;
    [[nodiscard]] int rowHeight(int row) const;
    [[nodiscard]] std::optional<int> removeAt(const QPoint& point) const;

    /// Asks to remove the payment of row `row`, as a click on its mark does.
    void remove(int row);

    std::vector<PanelModel::MoneyRow> rows_;
    std::optional<int> hovered_;
    RowCursor* cursor_ = nullptr; ///< a child of this widget
};

} // namespace kelvo
