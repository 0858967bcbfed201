#pragma once

#include <QWidget>

#include <vector>

#include "app/views/reports/model/KeyFigures.h"

namespace kelvo {

/// The strip of key-figure tiles above the report table, painted from the tiles and their line
/// layout at the strip's width; as tall as its lines.
class KeyFiguresStrip : public QWidget {
    Q_OBJECT
public:
    explicit KeyFiguresStrip(QWidget* parent = nullptr);
    /// Shows `tiles` of `report` laid out for `width`.
    void setFigures(const Report& report, std::vector<KeyFigure> tiles, double width);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The height of `tile` at the value size `size` in a tile `width` wide.
    [[nodiscard]] double tileHeight(const KeyFigure& tile, double size, double width) const;
    /// Where tile `index` stands in the strip; empty for a tile not laid out.
    [[nodiscard]] QRect tileRect(int index) const;
    std::vector<KeyFigure> tiles_;
    KeyFigureRows rows_;
    double width_ = 0;
    int height_ = 0;
};

} // namespace kelvo
