/*
 * Breaks a text into lines with `QTextLayout`. Measuring and painting each build a fresh layout
 * from the same text and font and pass it through `laidOut`, so no lines are kept between calls
 * and those painted match the height given for that width.
 */
#include "app/views/activity/WrappedText.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

namespace {

// Lays `layout` out in lines `width` wide for an interface running `direction`; gives the
// height the lines take, at least one line's.
double laidOut(QTextLayout& layout, int width, Qt::LayoutDirection direction, Qt::LayoutDirection neutral) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Painting::textDirection(layout.text(), neutral));
    // `AlignAbsolute` makes left and right mean just that. Without it Qt swaps them for a
    // right-to-left text, and an Arabic text in an English interface would move to the right edge.
    option.setAlignment((direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    layout.setTextOption(option);
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return std::max(height, double(QFontMetrics(layout.font()).height()));
}

} // namespace

WrappedText::WrappedText(QString text, QFont font, ColorRole role, Qt::LayoutDirection neutral, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), font_(std::move(font)), role_(role), neutral_(neutral) {
    setAccessibleName(text_);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    Painting::followTheme(this);
}

int WrappedText::heightForWidth(int width) const {
    QTextLayout layout(text_, font_);
    // Rounded up, so 31.2 becomes 32 and the last line's bottom stays inside the widget.
    return qCeil(laidOut(layout, width, layoutDirection(), neutral_));
}

QSize WrappedText::sizeHint() const {
    const int width = Painting::textWidth(font_, text_) + 1;
    return {width, heightForWidth(width)};
}

QSize WrappedText::minimumSizeHint() const {
    const int width = QFontMetrics(font_).horizontalAdvance(QLatin1Char('W')) * 4;
    return {width, QFontMetrics(font_).height()};
}

void WrappedText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Theme::color(role_));
    // A new layout has no lines, so `laidOut` must run before `draw`; its height is of no use
    // here.
    QTextLayout layout(text_, font_);
    (void)laidOut(layout, width(), layoutDirection(), neutral_);
    layout.draw(&painter, QPointF(0, 0));
}

} // namespace kelvo
