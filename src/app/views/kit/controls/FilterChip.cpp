/*
 * Measures and draws a chip from the props it was last given. setProps stores them, passes their
 * state on to the button and asks for a new layout and paint. sizeHint and paintEvent then work
 * from those props with the same insets, gaps and fonts, and must go on agreeing or the contents
 * no longer fit. A click leaves the props alone, so the chip looks different only once its owner
 * calls setProps again.
 */
#include "app/views/kit/controls/FilterChip.h"

#include <QPainter>

#include "app/l10n/L10n.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"

namespace kelvo {

namespace {
constexpr int chipHeight = 28;
constexpr int chipInset = 9;
constexpr int chipSpacing = 6;
constexpr double chipSymbol = 11;

QFont chipFont() {
    QFont font = Theme::uiSmall();
    font.setWeight(QFont::Medium);
    return font;
}
} // namespace

FilterChip::FilterChip(QWidget* parent) : KitButton(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // An unset onToggle is skipped, as calling an empty std::function would throw.
    onClick = [this] {
        if (props_.enabled && onToggle) onToggle(!props_.on);
    };
    Painting::followTheme(this);
}

void FilterChip::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    setEnabled(props_.enabled);
    const QString title = trKit(props_.title.toStdString());
    // The page's help wins; without it a compact chip is named by the title it does not draw, and
    // a full chip has no tooltip.
    setToolTip(!props_.help.isEmpty() ? props_.help : props_.compact ? title : QString());
    setAccessibleName(title);
    // The count it shows beside its title.
    setAccessibleDescription(countText(props_.count).isEmpty() ? QString() : countWords(props_.count));
    setCheckable(true);
    setChecked(props_.on);
    updateGeometry();
    update();
}

QString FilterChip::countText(const std::optional<int>& count) {
    // Unset, zero and negative counts all give an empty text, for which neither sizeHint nor
    // paintEvent reserves a gap.
    return count && *count > 0 ? QString::fromStdString(L10n::number(*count)) : QString();
}

QSize FilterChip::sizeHint() const {
    // With a symbol of 15 pixels, a title of 40 and a count of 10, the width is 18 + 15 + 6 + 40 +
    // 6 + 10 = 95.
    int width = chipInset * 2 + qRound(Icons::pixelsForPoints(chipSymbol));
    if (!props_.compact) width += chipSpacing + Painting::textWidth(chipFont(), trKit(props_.title.toStdString()));
    const QString count = countText(props_.count);
    if (!count.isEmpty()) width += chipSpacing + Painting::textWidth(Theme::uiSmall(), count);
    return {width, chipHeight};
}

void FilterChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(props_.enabled ? 1.0 : 0.45);
    const bool on = props_.on;
    Painting::roundedBox(painter, QRectF(rect()), 6,
                         on ? Theme::color(ColorRole::accentSubtle) : QColor(Qt::transparent),
                         Theme::color(on ? ColorRole::accentMark : ColorRole::border), 1);
    const ColorRole content = on ? ColorRole::accentText : ColorRole::textSecondary;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    double x = chipInset;
    // Here x counts from the leading edge in both directions, so items must be placed in reading
    // order. In a chip 95 wide, an icon of 15 starts at 9, or at 95 - 9 - 15 = 71 from right to
    // left; x then moves on to 30 for the next item.
    const auto place = [&](double w) {
        const QRectF at(rtl ? width() - x - w : x, 0, w, height());
        x += w + chipSpacing;
        return at;
    };
    const QPixmap icon = Painting::symbol(this, on ? QStringLiteral("checkmark") : props_.symbol, chipSymbol,
                                          Icons::Weight::regular, content);
    const QSizeF iconSize = icon.deviceIndependentSize();
    const QRectF iconAt = place(iconSize.width());
    painter.drawPixmap(QPointF(iconAt.x(), (height() - iconSize.height()) / 2), icon);
    if (!props_.compact) {
        const QString title = trKit(props_.title.toStdString());
        painter.setFont(chipFont());
        painter.setPen(Theme::color(content));
        Painting::drawText(painter, place(Painting::textWidth(chipFont(), title)), Qt::AlignVCenter | Qt::AlignLeading,
                           title);
    }
    const QString count = countText(props_.count);
    if (!count.isEmpty()) {
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textTertiary));
        painter.drawText(place(Painting::textWidth(Theme::uiSmall(), count)), Qt::AlignCenter, count);
    }
}

} // namespace kelvo

#include "moc_FilterChip.cpp"
