#include "app/views/kit/lists/ListGroupHeader.h"

#include <QPainter>
#include <QStyle>

#include <cmath>

#include "app/views/kit/Painting.h"

namespace kelvo {

namespace {

using namespace GroupHeaderModel;

QFont totalFont() { return Theme::amount(12); }

} // namespace

ListGroupHeader::ListGroupHeader(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("listGroupHeader"));
    setFixedHeight(static_cast<int>(GroupHeaderModel::height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
    relayout();
}

void ListGroupHeader::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    const std::optional<std::string> count = countText(props_.count);
    count_ = count ? QString::fromStdString(*count) : QString();
    setAccessibleName(props_.title);
    setAccessibleDescription(props_.total.value_or(QString()));
    relayout();
    updateGeometry();
    update();
}

Widths ListGroupHeader::widths() const {
    Widths widths;
    widths.title = Painting::textWidth(Theme::uiMedium(), props_.title);
    if (!count_.isEmpty()) widths.count = Painting::textWidth(Theme::uiSmall(), count_);
    if (props_.note) widths.note = Painting::textWidth(Theme::uiSmall(), *props_.note);
    if (props_.total) widths.total = Painting::textWidth(totalFont(), *props_.total);
    return widths;
}

QSize ListGroupHeader::sizeHint() const {
    const Widths w = widths();
    const double ideal = 2 * padding + iconWidth + spacing + w.title + (w.count ? spacing + *w.count : 0) + spacing +
                         minGap + (w.note ? spacing + *w.note : 0) + (w.total ? spacing + *w.total : 0);
    return QSize(static_cast<int>(std::ceil(ideal)), height());
}

QSize ListGroupHeader::minimumSizeHint() const {
    // The title and the note may shrink to nothing; the rest keeps its width.
    Widths w = widths();
    w.title = 0;
    if (w.note) w.note = 0;
    const double least = 2 * padding + iconWidth + spacing + (w.count ? spacing + *w.count : 0) + spacing + minGap +
                         (w.note ? spacing : 0) + (w.total ? spacing + *w.total : 0);
    return QSize(static_cast<int>(std::ceil(least)), height());
}

void ListGroupHeader::resizeEvent(QResizeEvent* event) {
    relayout();
    QWidget::resizeEvent(event);
}

void ListGroupHeader::relayout() { placement_ = place(width(), widths()); }

void ListGroupHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    painter.fillRect(rect(), Theme::color(ColorRole::bgSidebar));
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    const auto box = [&](const Slot& slot) {
        const QRect logical(static_cast<int>(std::floor(slot.x)), 0, static_cast<int>(std::floor(slot.width)),
                            height());
        return QStyle::visualRect(direction, rect(), logical);
    };
    const auto text = [&](const Slot& slot, const QString& shown, const QFont& font, ColorRole role) {
        painter.setFont(font);
        painter.setPen(Theme::color(role));
        const QRect area = box(slot);
        Painting::drawText(painter, area, Qt::AlignLeading | Qt::AlignVCenter,
                           QFontMetrics(font).elidedText(shown, Qt::ElideRight, area.width()));
    };

    const QPixmap icon = Painting::symbol(this, props_.symbol, 11, Icons::Weight::regular, props_.color);
    const QSizeF side = icon.deviceIndependentSize();
    const QRect iconBox = box(placement_.icon);
    painter.drawPixmap(QPointF(iconBox.left() + (iconBox.width() - side.width()) / 2, (height() - side.height()) / 2),
                       icon);
    text(placement_.title, props_.title, Theme::uiMedium(), ColorRole::textPrimary);
    if (placement_.count) text(*placement_.count, count_, Theme::uiSmall(), ColorRole::textTertiary);
    if (placement_.note && props_.note) text(*placement_.note, *props_.note, Theme::uiSmall(), ColorRole::textTertiary);
    if (placement_.total && props_.total) text(*placement_.total, *props_.total, totalFont(), props_.totalColor);
}

} // namespace kelvo

#include "moc_ListGroupHeader.cpp"
