#pragma once

#include <QWidget>

#include "app/views/kit/model/Colors.h"

namespace kelvo {

/// A plain text wrapping onto as many lines as its width needs: at spaces where it can, within
/// a word too long for a line (a web address, an e-mail), so nothing is ever cut. It is measured
/// and painted by the same text layout, so a text mixing right-to-left and left-to-right words
/// never runs past its edge. Laid out in its own direction (`neutral` for a text without
/// letters), at the interface's leading edge. Follows the theme.
class WrappedText : public QWidget {
public:
    WrappedText(QString text, QFont font, ColorRole role, Qt::LayoutDirection neutral, QWidget* parent = nullptr);

    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] const QFont& textFont() const { return font_; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    /// Its whole text on one line.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QFont font_;
    ColorRole role_;
    Qt::LayoutDirection neutral_;
};

} // namespace kelvo
