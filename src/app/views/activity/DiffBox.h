#pragma once

#include <QWidget>

#include <vector>

#include "app/views/activity/model/ChangePanelModel.h"

class QLabel;

namespace kelvo {

class TextLabel;

/// A record card's "from → to" rows on the elevated surface: each row's field name, its old
/// value struck through, an arrow and its new value. The names take the width of the longest
/// (up to a limit, past which it is cut), and the old and the new values share the rest of the
/// room as `DiffColumns` says, the same columns in every row so the arrows line up, and each wraps
/// in its column (within a word too long for it) rather than being cut. Made for one card and owned by it.
class DiffBox : public QWidget {
public:
    DiffBox(const std::vector<DiffRow>& rows, QWidget* parent = nullptr);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    /// Where row `row`'s old and new values lie now, in the box's coordinates (for tests).
    [[nodiscard]] QRect beforeRect(std::size_t row) const;
    [[nodiscard]] QRect afterRect(std::size_t row) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Row {
        TextLabel* name;
        TextLabel* before;
        QLabel* arrow;
        TextLabel* after;
    };
    /// Lays the rows out in `width`, placing the labels when `place`; gives the height used.
    int arrange(int width, bool place) const;

    std::vector<Row> rows_;
    int nameWidth_ = 0;
    int beforeNeed_ = 0;
    int afterNeed_ = 0;
};

} // namespace kelvo
