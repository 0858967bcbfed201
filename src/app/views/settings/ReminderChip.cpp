/*
 * Draws a choice as a capsule that sizes itself to its label and reports clicks without changing
 * its own choice. The owner passes the new state to `setState`, which both `sizeHint` and
 * `paintEvent` then read, so the two must agree on insets, check mark and spacing.
 */
#include "app/views/settings/ReminderChip.h"

#include <QPainter>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

namespace {

constexpr int chipHeight = 24;
constexpr int inset = 10;
constexpr int spacing = 4;
constexpr double checkPoints = 9;

QFont labelFont() { return Theme::system(11.5, QFont::Medium); }

int checkSide() { return qRound(Icons::pixelsForPoints(checkPoints)); }

} // namespace

ReminderChip::ReminderChip(QWidget* parent) : KitButton(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedHeight(chipHeight);
    setCursor(Qt::PointingHandCursor);
    setCheckable(true);
    onClick = [this] {
        if (isEnabled() && onToggle) onToggle();
    };
    Painting::followTheme(this);
}

void ReminderChip::setState(const QString& label, bool chosen, bool enabled) {
    label_ = label;
    setAccessibleName(label);
    setChecked(chosen);
    setEnabled(enabled);
    // Label and check mark both change the natural width, so the layout has to ask `sizeHint`
    // again.
    updateGeometry();
    update();
}

QSize ReminderChip::sizeHint() const {
    // The label is never shortened: the chip is as wide as its content.
    int width = inset * 2 + Painting::textWidth(labelFont(), label_);
    if (chosen()) width += checkSide() + spacing;
    return {width, chipHeight};
}

void ReminderChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    feedback_.apply(painter);
    // Multiplied, not set, so that any opacity `feedback_` has applied is kept.
    painter.setOpacity(painter.opacity() * (isEnabled() ? 1.0 : 0.5));
    const bool on = chosen();
    // Half a pixel in, the outline 1 wide falls on whole pixels and is not clipped at the edge.
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    Painting::roundedBox(painter, capsule, capsule.height() / 2,
                         on ? Theme::color(ColorRole::accentSubtle) : QColor(Qt::transparent),
                         Theme::color(on ? ColorRole::accentMark : ColorRole::border), 1);
    const ColorRole content = on ? ColorRole::accentText : ColorRole::textSecondary;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    double x = inset;
    // Hands out slots from the leading edge. In a right-to-left chip 80 wide, a first slot of 12
    // starts at 80 - 10 - 12 = 58, and the next ends 4 before it.
    const auto place = [&](double w) {
        const QRectF at(rtl ? width() - x - w : x, 0, w, chipHeight);
        x += w + spacing;
        return at;
    };
    if (on) {
        const QPixmap check =
            Painting::symbol(this, QStringLiteral("checkmark"), checkPoints, Icons::Weight::bold, content);
        const QSizeF size = check.deviceIndependentSize();
        const QRectF at = place(size.width());
        painter.drawPixmap(QPointF(at.x(), (chipHeight - size.height()) / 2), check);
    }
    painter.setFont(labelFont());
    painter.setPen(Theme::color(content));
    const int w = Painting::textWidth(labelFont(), label_);
    Painting::drawText(painter, place(w), Qt::AlignCenter, label_);
}

} // namespace kelvo

#include "moc_ReminderChip.cpp"
