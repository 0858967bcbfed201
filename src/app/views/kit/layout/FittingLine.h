#pragma once

#include <QWidget>

class QBoxLayout;

namespace kelvo {

/// Two groups of controls side by side where the line is wide enough for both, else the second
/// under the first: a narrow window keeps the whole form in view instead of widening the page.
/// Takes both groups as its children.
class FittingLine : public QWidget {
public:
    /// Beside each other while both fit at their preferred widths.
    FittingLine(QWidget* first, QWidget* second, int spacing, QWidget* parent = nullptr);
    /// Beside each other while the first keeps at least `firstLeast` beside the second's
    /// preferred width; the first (a column of wrapping texts, say) takes the room left.
    FittingLine(QWidget* first, QWidget* second, int spacing, int firstLeast, QWidget* parent = nullptr);

    /// As wide as the wider group; as tall as the arrangement it has.
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    /// Side by side or the second under the first, for the line `width` wide.
    void arrange(int width);
    QWidget* first_;
    QWidget* second_;
    /// The first's least width beside the second; none (−1): its preferred width.
    int firstLeast_;
    QBoxLayout* layout_;
};

} // namespace kelvo
