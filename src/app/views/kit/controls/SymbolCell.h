#pragma once

#include <QString>

#include "app/views/kit/controls/Buttons.h"

namespace kelvo {

/// One symbol to pick in an icon grid: an equal share of its row, `height` high, the symbol at
/// `points` in the centre. Selected it shows the primary text colour on the active fill inside
/// a 1.5-point accent-mark outline with 6-point corners; unselected, the secondary text colour
/// alone.
class SymbolCell : public KitButton {
    Q_OBJECT
public:
    SymbolCell(QString symbol, int height, double points, QWidget* parent = nullptr);
    void setSelected(bool selected);
    [[nodiscard]] bool selected() const { return selected_; }
    [[nodiscard]] const QString& symbol() const { return symbol_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    double points_;
    bool selected_ = false;
};

} // namespace kelvo
