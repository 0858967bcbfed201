#include "app/views/kit/controls/AIBadge.h"

#include <QPainter>
#include <QStyle>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"

namespace kelvo {

namespace {
constexpr int maxNameWidth = 200;
}

AIBadge::AIBadge(const QString& name, bool compact, QWidget* parent)
    : QWidget(parent), name_(shortName(name)), compact_(compact) {
    setObjectName(QStringLiteral("aiBadge"));
    // The whole name, as the agent app gives it, in the help and for accessibility.
    const QString help = kelvo::tr("Made by %@", name);
    setToolTip(help);
    setAccessibleName(help);
    setFixedSize(sizeHint());
    Painting::followTheme(this);
}

QString AIBadge::shortName(const QString& name) {
    QString shown = name;
    return shown.remove(QStringLiteral(" Code"));
}

QSize AIBadge::sizeHint() const {
    if (compact_) return QSize(20, 20);
    return QSize(8 + 12 + 4 + std::min(Painting::textWidth(Theme::caption(), name_), maxNameWidth) + 8, 20);
}

void AIBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), height() / 2.0, Painting::tinted(ColorRole::info, 0.14), QColor(), 0);
    const QPixmap spark = Painting::symbol(this, QStringLiteral("sparkles"), 10, Icons::Weight::semibold, ColorRole::info);
    const QSizeF size = QSizeF(spark.size()) / spark.devicePixelRatio();
    if (compact_) {
        painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), spark);
        return;
    }
    const QRect sparkBox = QStyle::visualRect(layoutDirection(), rect(), QRect(8, 0, 12, height()));
    painter.drawPixmap(QPointF(sparkBox.x() + (sparkBox.width() - size.width()) / 2, (height() - size.height()) / 2),
                       spark);
    const QRect textBox = QStyle::visualRect(layoutDirection(), rect(), QRect(24, 0, width() - 32, height()));
    painter.setFont(Theme::caption());
    painter.setPen(Theme::color(ColorRole::info));
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(Theme::caption()).elidedText(name_, Qt::ElideRight, textBox.width()));
}

} // namespace kelvo
