#include "app/views/kit/controls/ColorDot.h"

#include <QPainter>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/model/BrandColors.h"
#include "app/views/kit/model/ColorPanel.h"

namespace kelvo {

ColorDot::ColorDot(std::string color, Look look, QWidget* parent)
    : KitButton(parent), color_(std::move(color)), look_(look) {
    const int side = look == Look::palette ? 22 : 24;
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    // Heard by its colour's name; the code is what the field beside it shows and takes.
    setAccessibleName(trKit(BrandColors::nameKey(color_)));
    setAccessibleDescription(QString::fromStdString(color_));
    Painting::followTheme(this);
}

void ColorDot::setChosen(bool chosen) {
    if (chosen == chosen_) return;
    chosen_ = chosen;
    update();
}

void ColorDot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    const QColor unread = look_ == Look::palette ? Theme::color(ColorRole::accent)
                          : look_ == Look::brand ? QColor(Qt::gray)
                                                 : QColor(Qt::white);
    const QColor fill = ColorPanelModel::colorFromHex(color_).value_or(unread);
    const QRectF dot = QRectF(rect()).adjusted(3, 3, -3, -3);
    if (look_ != Look::tile) {
        Painting::roundedBox(painter, dot, dot.width() / 2, fill, QColor(), 0);
        if (chosen_)
            Painting::roundedBox(painter, QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), width() / 2.0,
                                 QColor(Qt::transparent), Theme::color(ColorRole::textPrimary), 1.5);
        return;
    }
    // A tile colour can match the sheet behind it (black on the dark sheet): the strong
    // separator colour keeps its outline visible in either appearance.
    Painting::roundedBox(painter, dot, dot.width() / 2, fill,
                         Theme::color(chosen_ ? ColorRole::accentMark : ColorRole::borderStrong), chosen_ ? 2 : 1);
}

} // namespace kelvo
