/*
 * Works out colours, fractions and positions for notices, payment bars, facts and empty states
 * from its arguments alone, keeping no state between calls. Text heights come from the caller, so
 * the width functions go first: text is wrapped to `noticeTextWidth` or `emptyStateColumnWidth`,
 * and its height then goes to `noticeHeight` or `emptyStateLayout`.
 */
#include "app/views/kit/model/PanelParts.h"

#include <algorithm>

namespace kelvo::PanelParts {

NoticeLook noticeLook(NoticeTone tone, std::optional<ColorRole> iconColor) noexcept {
    NoticeLook look;
    switch (tone) {
    case NoticeTone::neutral: break;
    case NoticeTone::info:
        look.icon = ColorRole::info;
        look.fill = ColorRole::info;
        look.fillOpacity = 0.1;
        look.stroke = ColorRole::info;
        look.strokeOpacity = 0.25;
        break;
    case NoticeTone::warning: look.icon = ColorRole::warning; break;
    }
    // Comes after the switch so that it overrides the tone's icon colour; fill and stroke keep the
    // tone's.
    if (iconColor) look.icon = *iconColor;
    return look;
}

double noticeTextWidth(double cardWidth) noexcept {
    // The text column sits between the icon and a flexible space, a gap on either side.
    return std::max(0.0, cardWidth - 2 * noticePaddingX - noticeIconWidth - 2 * noticeSpacing);
}

double noticeHeight(double textHeight, std::optional<double> linkHeight) noexcept {
    return 2 * noticePaddingY + textHeight + (linkHeight ? 4 + *linkHeight : 0);
}

double paidFraction(const Decimal& paid, const Decimal& total) {
    // Tested before dividing, so the divisor is a positive number.
    if (total.isNaN() || total.signum() <= 0) return 0;
    const double fraction = (paid / total).toDouble();
    // Written so that a quotient that is not a number (an overflow) counts as nothing paid.
    if (!(fraction > 0)) return 0;
    // Overpayment fills the bar: 150 of 100 gives 1.5, cut to 1.
    return std::min(fraction, 1.0);
}

double factValueWidth(double width) noexcept { return std::max(0.0, width - factValueX()); }

double emptyStateColumnWidth(double width) noexcept { return std::clamp(width, 0.0, emptyStateMaxWidth); }

EmptyStateLayout emptyStateLayout(double width, double height, double titleHeight, std::optional<double> messageHeight,
                                  std::optional<double> buttonHeight) noexcept {
    constexpr double spacing = 10;
    EmptyStateLayout layout;
    layout.columnWidth = emptyStateColumnWidth(width);
    layout.columnX = (width - layout.columnWidth) / 2;
    // This sum must use the same gaps as the placement below, or the column sits off centre. In a
    // height of 400, title 20, message 30 and button 28 total 152, so the tile starts at 124, the
    // title at 174, the message at 204 and the button at 248, ending at 276.
    double total = emptyStateTile + spacing + titleHeight;
    if (messageHeight) total += spacing + *messageHeight;
    if (buttonHeight) total += spacing + 4 + *buttonHeight;
    double y = std::max(0.0, (height - total) / 2);
    layout.tile = {y, emptyStateTile};
    y += emptyStateTile + spacing;
    layout.title = {y, titleHeight};
    y += titleHeight;
    if (messageHeight) {
        y += spacing;
        layout.message = Span{y, *messageHeight};
        y += *messageHeight;
    }
    if (buttonHeight) layout.button = Span{y + spacing + 4, *buttonHeight};
    return layout;
}

} // namespace kelvo::PanelParts
