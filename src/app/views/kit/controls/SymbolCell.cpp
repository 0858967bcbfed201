#include "app/views/kit/controls/SymbolCell.h"

#include <QPainter>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

SymbolCell::SymbolCell(QString symbol, int height, double points, QWidget* parent)
    : KitButton(parent), symbol_(std::move(symbol)), points_(points) {
    setFixedHeight(height);
    setMinimumWidth(24);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(symbol_);
    Painting::followTheme(this);
}

void SymbolCell::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    update();
}

void SymbolCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    if (selected_)
        Painting::roundedBox(painter, QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 6,
                             Theme::color(ColorRole::bgActive), Theme::color(ColorRole::accentMark), 1.5);
    const QPixmap glyph = Painting::symbol(this, symbol_, points_, Icons::Weight::regular,
                                           selected_ ? ColorRole::textPrimary : ColorRole::textSecondary);
    const QSizeF size = QSizeF(glyph.size()) / glyph.devicePixelRatio();
    painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), glyph);
}

} // namespace kelvo
