#pragma once

#include <QWidget>

namespace kelvo {

/// The sign in a filter bar that the books are closed through a date: the lock, and beside it
/// the text when there is room, in the small tertiary font at its natural size. It does nothing
/// on a click; its tooltip says what closed means.
class ClosedChip : public QWidget {
    Q_OBJECT
public:
    explicit ClosedChip(QWidget* parent = nullptr);
    /// Shows `text` beside the lock (empty: the lock alone) with `help` as tooltip.
    void set(const QString& text, const QString& help);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

} // namespace kelvo
