/*
 * Lays out a title and an optional symbol in one row, measured by sizeHint and drawn by
 * paintEvent. Both work out the symbol's size and the gap of 4 on their own, so a change to one
 * has to be made in the other too.
 */
#include "app/views/kit/controls/IconLink.h"

#include <QPainter>

#include <cmath>

#include "app/views/kit/Icons.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

IconLink::IconLink(QWidget* parent) : KitButton(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    props_.font = Theme::uiSmall();
    Painting::followTheme(this);
}

void IconLink::setProps(Props props) {
    // The props are replaced whole: a caller that leaves the font out gets QFont's default, not
    // the one set in the constructor.
    props_ = std::move(props);
    setText(props_.title);
    setAccessibleName(props_.title);
    updateGeometry();
    update();
}

QSize IconLink::sizeHint() const {
    // The font needs a size in pixels, since QFont::pixelSize() gives -1 for a font set in points
    // and the symbol is scaled from it.
    const int symbol = props_.symbol ? qRound(Icons::pixelsForPoints(props_.font.pixelSize() * 0.9)) + 4 : 0;
    return withRingRoom({Painting::textWidth(props_.font, props_.title) + symbol, std::max(18, QFontMetrics(props_.font).height() + 2)});
}

void IconLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A link that is off is drawn in the disabled colour, as the kit's other links are.
    const ColorRole color = isEnabled() ? props_.color : ColorRole::textDisabled;
    if (isEnabled()) feedback_.apply(painter);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const RowPaint::Mirror m{QRectF(clearOfRing()), rtl};
    const double side = props_.symbol ? std::round(Icons::pixelsForPoints(props_.font.pixelSize() * 0.9)) : 0;
    const double textWidth = Painting::textWidth(props_.font, props_.title);
    // For a symbol of 12 and a title of 50, a leading symbol puts the title at 16, while a
    // trailing one stands at 54 after a title at 0; both take 66.
    double x = 0;
    if (props_.symbol && !props_.symbolAfter) {
        RowPaint::symbol(painter, m.at(0, 0, side, height()), *props_.symbol, props_.font.pixelSize() * 0.9,
                             color, layoutDirection(), devicePixelRatioF());
        x = side + 4;
    }
    RowPaint::line(painter, m.at(x, 0, textWidth, height()), props_.title, props_.font, color);
    if (props_.symbol && props_.symbolAfter) {
        RowPaint::symbol(painter, m.at(x + textWidth + 4, 0, side, height()), *props_.symbol,
                             props_.font.pixelSize() * 0.9, color, layoutDirection(), devicePixelRatioF());
    }
}

} // namespace kelvo

#include "moc_IconLink.cpp"
