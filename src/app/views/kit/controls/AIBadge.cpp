/*
 * Measures and paints a rounded pill with a sparkle icon and, unless compact, an agent's name. The
 * widget's own painting goes through the static `paint`, which reads no widget state, so a caller
 * without a widget gets the same badge. `sizeFor` and `paint` share their insets by number only
 * and must change together.
 */
#include "app/views/kit/controls/AIBadge.h"

#include <QPainter>
#include <QStyle>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/model/AgentName.h"

namespace kelvo {

namespace {
// Caps the name's width, so a full badge is at most 232 wide; `paint` elides a longer name.
constexpr int maxNameWidth = 200;
}

AIBadge::AIBadge(const QString& name, bool compact, QWidget* parent) : QWidget(parent), name_(name), compact_(compact) {
    setObjectName(QStringLiteral("aiBadge"));
    // The whole name, as the agent app gives it, in the help and for accessibility.
    const QString help = kelvo::tr("Made by %@", name);
    setToolTip(help);
    setAccessibleName(help);
    // The size is taken once, from the name and mode set in the initializer list.
    setFixedSize(sizeHint());
    Painting::followTheme(this);
}

QSize AIBadge::sizeHint() const { return sizeFor(name_, compact_); }

QSize AIBadge::sizeFor(const QString& name, bool compact) {
    if (compact) return QSize(20, 20);
    // Padding, icon box, gap, name, padding: a name 50 wide gives 82.
    return QSize(8 + 12 + 4 + std::min(Painting::textWidth(Theme::caption(), agentName(name)), maxNameWidth) + 8, 20);
}

void AIBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), name_, compact_, layoutDirection(), devicePixelRatioF());
}

void AIBadge::paint(QPainter& painter, const QRect& rect, const QString& name, bool compact,
                    Qt::LayoutDirection direction, double devicePixelRatio) {
    painter.save();
    // A radius of half the height rounds the ends fully; a compact badge of 20 by 20 becomes a
    // circle.
    Painting::roundedBox(painter, QRectF(rect), rect.height() / 2.0, Painting::tinted(ColorRole::info, 0.14), QColor(), 0);
    const QPixmap spark = Icons::pixmap(QStringLiteral("sparkles"), qRound(Icons::pixelsForPoints(10)),
                                        Icons::Weight::semibold, ColorRole::info, direction, devicePixelRatio);
    const QSizeF size = spark.deviceIndependentSize();
    if (compact) {
        painter.drawPixmap(QPointF(rect.left() + (rect.width() - size.width()) / 2,
                                   rect.top() + (rect.height() - size.height()) / 2),
                           spark);
        // This early return needs its own restore to balance the save above.
        painter.restore();
        return;
    }
    // In a badge 82 wide starting at 0, the icon box starts at 8, or at 62 when mirrored.
    const QRect sparkBox = QStyle::visualRect(direction, rect, QRect(rect.left() + 8, rect.top(), 12, rect.height()));
    painter.drawPixmap(QPointF(sparkBox.x() + (sparkBox.width() - size.width()) / 2,
                               rect.top() + (rect.height() - size.height()) / 2),
                       spark);
    // Takes off the same 32 that `sizeFor` adds, so 82 leaves 50 for the name.
    const QRect textBox =
        QStyle::visualRect(direction, rect, QRect(rect.left() + 24, rect.top(), rect.width() - 32, rect.height()));
    painter.setFont(Theme::caption());
    painter.setPen(Theme::color(ColorRole::info));
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(Theme::caption()).elidedText(agentName(name), Qt::ElideRight, textBox.width()));
    painter.restore();
}

} // namespace kelvo
