#pragma once

#include <QColor>
#include <QWidget>

namespace kelvo {

/// A legend entry beside a chart: a swatch for a bar, a line or a dashed line, and its label
/// (shown as given).
class LegendKey : public QWidget {
    Q_OBJECT
public:
    enum class Style { bar, line, dashed };
    LegendKey(QString label, QColor color, Style style, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;
    /// The swatch's width for `style`.
    [[nodiscard]] static int swatchWidth(Style style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label_;
    QColor color_;
    Style style_;
};

} // namespace kelvo
