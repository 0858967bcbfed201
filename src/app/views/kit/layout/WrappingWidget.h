#pragma once

#include <QWidget>

namespace kelvo {

/// Base of the kit's painted parts whose height follows their width, as text that wraps does:
/// layouts ask it for its height at a width; it lays itself out again when resized, mirrored or
/// translated.
class WrappingWidget : public QWidget {
    Q_OBJECT
public:
    /// `idealWidth` is the width of its size hint; `leastWidth` the narrowest that still shows
    /// every part.
    WrappingWidget(int idealWidth, int leastWidth, QWidget* parent = nullptr);
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    /// Breaks the texts and places the children for the current size and direction.
    virtual void relayout() = 0;
    /// Sets what follows the interface language outside painting (accessible names).
    virtual void retranslate() {}
    /// After new props, or a new language: retranslates, lays out, tells the layout and repaints.
    void refresh();
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int idealWidth_;
    int leastWidth_;
};

} // namespace kelvo
