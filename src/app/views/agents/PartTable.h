#pragma once

#include <QWidget>

#include <vector>

#include "app/views/agents/model/PartRows.h"

namespace kelvo {

/// A bordered table of a proposal's part: the head of column titles, then one row per entry of
/// its model, all painted in one widget from the rows' values (a proposal can list hundreds of
/// accounts and a thousand opening lines). Rows are laid out once per model and width; a paint
/// draws only the rows it has to. Its height follows its width (names and values wrap).
class PartTable : public QWidget {
    Q_OBJECT
public:
    explicit PartTable(QWidget* parent = nullptr);
    /// Shows `model`; nothing is laid out again when it equals the one shown.
    void setModel(PartTableModel model);
    [[nodiscard]] const PartTableModel& model() const { return model_; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    /// Where row `index` lies at the present width.
    [[nodiscard]] QRect rowRect(std::size_t index) const;
    /// Where the cells of `column` lie, left to right, at the present width (mirrored in a
    /// right-to-left layout).
    [[nodiscard]] QRect columnSpan(std::size_t column) const;

    /// The head's height.
    static constexpr int headHeight = 30;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Span {
        int x = 0;
        int width = 0;
    };
    // `font` as a painter on this table draws it, so measuring and drawing break lines alike.
    [[nodiscard]] QFont themed(const QFont& font) const { return font.resolve(this->font()); }
    [[nodiscard]] std::vector<Span> spans(int width) const;
    [[nodiscard]] int lineWidth(const PartCell& cell) const;
    [[nodiscard]] const std::vector<int>& oneLineWidths() const;
    void layOut(int width) const;
    [[nodiscard]] int rowHeight(const PartRow& row, const std::vector<Span>& spans) const;
    [[nodiscard]] int cellHeight(const PartCell& cell, int width) const;
    void paintCell(class QPainter& painter, const PartCell& cell, const QRect& rect, bool trailing, bool top) const;

    PartTableModel model_;
    // The tops of the rows (and the end of the last) for `laidOutWidth_`.
    mutable std::vector<int> tops_;
    mutable int laidOutWidth_ = -1;
    // Per column, the widest of its one-line cells in the fonts of the moment when the column
    // fits its cells (else 0); empty until measured.
    mutable std::vector<int> oneLineWidths_;
};

} // namespace kelvo
