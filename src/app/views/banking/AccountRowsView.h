#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "app/views/banking/model/AccountRows.h"

namespace kelvo {

/// The account rows of one group of the Banking list, each followed by its sub-rows, painted
/// in one widget from the rows' values. Its height follows its width (a sub-row takes two lines
/// where one does not fit). Clicks leave through the callbacks; the page owns the selection.
/// The keys work it too (Up and Down move between the lines that take a tap, Return or Space
/// taps), and each line is an element of its own for assistive technologies.
class AccountRowsView : public QWidget {
    Q_OBJECT
public:
    explicit AccountRowsView(QWidget* parent = nullptr);
    void setRows(std::vector<AccountRows::Row> rows);
    [[nodiscard]] const std::vector<AccountRows::Row>& rows() const { return rows_; }

    /// A tap on an account row.
    std::function<void(const Uuid&)> onSelect;
    /// A tap on the sub-row of a currency without a rate.
    std::function<void()> onOpenRates;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    /// Where the row of account `index` lies now (sub-rows not included).
    [[nodiscard]] QRect rowRect(std::size_t index) const;
    /// Whether the sub-row `sub` of row `index` is laid out on two lines at `width`.
    [[nodiscard]] bool subRowIsNarrow(std::size_t index, std::size_t sub, int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // One painted line: an account row, or sub-row `sub` of it.
    struct Line {
        std::size_t row = 0;
        std::optional<std::size_t> sub;
        int top = 0;
        int height = 0;
        bool narrow = false;
    };
    void layOut(int width);
    /// Whether line `index` takes a tap, what it says, and the tap itself (which may delete
    /// this view).
    [[nodiscard]] bool pressable(std::size_t index) const;
    [[nodiscard]] QString spoken(std::size_t index) const;
    void press(std::size_t index);
    [[nodiscard]] int subRowHeight(const AccountRows::SubRow& sub, bool narrow) const;
    void paintRow(QPainter& painter, const AccountRows::Row& row, const QRectF& rect) const;
    void paintSubRow(QPainter& painter, const AccountRows::SubRow& sub, const QRectF& rect, bool narrow) const;
    std::vector<AccountRows::Row> rows_;
    std::vector<Line> lines_;
    int laidOutWidth_ = -1;
    /// The line the keys stand on.
    std::size_t cursor_ = 0;
    int height_ = 0;
};

} // namespace kelvo
