#include "app/views/investments/TypeTile.h"

#include <QPainter>

#include "app/views/investments/model/InvestmentTexts.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

namespace {

// The title's room: the tile less 10 on each side.
constexpr int titleInset = 10;
// The title's size, that of the small interface font, and the smallest share of it a long
// title is drawn at.
constexpr double titleSize = 12;
constexpr double smallestShare = 0.75;

} // namespace

TypeTile::TypeTile(InvestmentType type, QWidget* parent) : TappableRow(parent), type_(type) {
    setObjectName(QStringLiteral("holdingType-") + QString::fromUtf8(enumName(type).data()));
    setFixedHeight(44);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(InvestmentTexts::typeTitle(type));
    Painting::followTheme(this);
}

QFont TypeTile::titleFont() const {
    // The small interface size, 12, stepped down a pixel at a time (fonts take whole pixel
    // sizes) until the title fits.
    const QString title = InvestmentTexts::typeTitle(type_);
    const double room = width() - 2 * titleInset;
    double pixels = titleSize;
    QFont font = Theme::system(pixels);
    while (room > 0 && QFontMetricsF(font).horizontalAdvance(title) > room &&
           pixels - 1 >= titleSize * smallestShare) {
        pixels -= 1;
        font = Theme::system(pixels);
    }
    return font;
}

void TypeTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    const bool chosen = isChecked();
    painter.setOpacity(isEnabled() ? 1 : 0.5);
    Painting::roundedBox(painter, QRectF(rect()), 8,
                         Theme::color(chosen ? ColorRole::accentSubtle : ColorRole::bgSurface),
                         Theme::color(chosen ? ColorRole::accentMark : ColorRole::border), 1);
    const ColorRole text = chosen ? ColorRole::textPrimary : ColorRole::textSecondary;
    const QPixmap icon =
        Painting::symbol(this, QString::fromUtf8(properties(type_).symbol.data()), 13, Icons::Weight::regular, text);
    const QSizeF size = icon.deviceIndependentSize();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    painter.drawPixmap(QPointF(rtl ? width() - titleInset - size.width() : titleInset, 7), icon);
    const QFont font = titleFont();
    painter.setFont(font);
    painter.setPen(Theme::color(text));
    const int room = width() - 2 * titleInset;
    Painting::drawText(painter, QRectF(titleInset, 24, room, 16), Qt::AlignLeading | Qt::AlignVCenter,
                       QFontMetrics(font).elidedText(InvestmentTexts::typeTitle(type_), Qt::ElideRight, room));
}

} // namespace kelvo

#include "moc_TypeTile.cpp"
