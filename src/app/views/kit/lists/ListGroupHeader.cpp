/*
 * Measures, places and paints the header line of a list group, for the widget itself and for
 * callers that only have a painter. Both ways measure the texts with the same function and pass
 * the widths to place(), which yields slots counted from left to right. The widget keeps its
 * placement for placement() to report, but painting works it out again from the props and the
 * rectangle it is given. Mirroring happens only when a slot is turned into a rectangle to paint
 * in.
 */
#include "app/views/kit/lists/ListGroupHeader.h"

#include <QPainter>
#include <QStyle>

#include <cmath>

#include "app/views/kit/Painting.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

using namespace GroupHeaderModel;

// Shared by measuring and painting, so the total is drawn in the font its slot was measured for.
QFont totalFont() { return Theme::amount(12); }

} // namespace

ListGroupHeader::ListGroupHeader(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("listGroupHeader"));
    setFixedHeight(static_cast<int>(GroupHeaderModel::height));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
    // setProps returns early for props equal to the defaults, so the first placement has to be
    // made here.
    relayout();
}

void ListGroupHeader::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    const std::optional<std::string> count = countText(props_.count);
    // Must be set before relayout() and updateGeometry(), since both the placement and the size
    // hints measure this text.
    count_ = count ? QString::fromStdString(*count) : QString();
    setAccessibleName(spokenText(props_));
    relayout();
    updateGeometry();
    update();
}

// An absent part is left unset rather than 0, because a part that is set also brings its spacing
// into the sums of the size hints.
Widths ListGroupHeader::widths(const Props& props, const QString& count) {
    Widths widths;
    widths.title = Painting::textWidth(Theme::uiMedium(), props.title);
    if (!count.isEmpty()) widths.count = Painting::textWidth(Theme::uiSmall(), count);
    if (props.note) widths.note = Painting::textWidth(Theme::uiSmall(), *props.note);
    if (props.total) widths.total = Painting::textWidth(totalFont(), *props.total);
    return widths;
}

QSize ListGroupHeader::sizeHint() const {
    const Widths w = widths(props_, count_);
    // With a title of 80, a count of 12 and neither note nor total, this gives 2 * padding +
    // iconWidth + 80 + 12 + 3 * spacing + minGap. A fraction is rounded up, so the hint never
    // falls below the sum.
    const double ideal = 2 * padding + iconWidth + spacing + w.title + (w.count ? spacing + *w.count : 0) + spacing +
                         minGap + (w.note ? spacing + *w.note : 0) + (w.total ? spacing + *w.total : 0);
    return QSize(static_cast<int>(std::ceil(ideal)), height());
}

QSize ListGroupHeader::minimumSizeHint() const {
    // The title and the note may shrink to nothing; the rest keeps its width.
    Widths w = widths(props_, count_);
    w.title = 0;
    // Set to 0 but not reset: the note still counts as present, so its spacing stays in the sum.
    if (w.note) w.note = 0;
    const double least = 2 * padding + iconWidth + spacing + (w.count ? spacing + *w.count : 0) + spacing + minGap +
                         (w.note ? spacing : 0) + (w.total ? spacing + *w.total : 0);
    return QSize(static_cast<int>(std::ceil(least)), height());
}

void ListGroupHeader::resizeEvent(QResizeEvent* event) {
    relayout();
    QWidget::resizeEvent(event);
}

void ListGroupHeader::relayout() { placement_ = place(width(), widths(props_, count_)); }

void ListGroupHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), props_, layoutDirection(), devicePixelRatioF());
}

QString ListGroupHeader::spokenText(const Props& props) {
    const std::optional<std::string> count = countText(props.count);
    return SpokenText::joined({props.title, count ? QString::fromStdString(*count) : QString(),
                               props.note.value_or(QString()), props.total.value_or(QString())});
}

void ListGroupHeader::paint(QPainter& painter, const QRect& rect, const Props& props, Qt::LayoutDirection direction,
                            double devicePixelRatio) {
    const std::optional<std::string> countText = GroupHeaderModel::countText(props.count);
    const QString count = countText ? QString::fromStdString(*countText) : QString();
    const Placement placement = place(rect.width(), widths(props, count));
    // A delegate paints many items with one painter, so the font and pen set below must not leak
    // out to its caller.
    painter.save();
    painter.fillRect(rect, Theme::color(ColorRole::bgSidebar));
    Painting::hairline(painter, QRectF(rect), Painting::LineEdge::bottom, ColorRole::borderSubtle, direction);
    // Drops the fractions of the slot, then mirrors it within `rect`. In a rectangle 300 wide
    // starting at 0, a slot at 12.6 of width 18.9 becomes 12 to 30, or 270 to 288 from right to
    // left.
    const auto box = [&](const Slot& slot) {
        const QRect logical(rect.left() + static_cast<int>(std::floor(slot.x)), rect.top(),
                            static_cast<int>(std::floor(slot.width)), rect.height());
        return QStyle::visualRect(direction, rect, logical);
    };
    const auto text = [&](const Slot& slot, const QString& shown, const QFont& font, ColorRole role) {
        const QRect area = box(slot);
        const Painting::FittedLine line = Painting::keepingFigures(font, shown, area.width());
        // The font comes from the fitted line, not from the argument, so that text and font belong
        // together.
        painter.setFont(line.font);
        painter.setPen(Theme::color(role));
        Painting::drawText(painter, area, Qt::AlignLeading | Qt::AlignVCenter, line.text);
    };
    const int side = qRound(Icons::pixelsForPoints(11));
    const QPixmap icon = Icons::pixmap(props.symbol, side, Icons::Weight::regular, props.color, direction,
                                       devicePixelRatio);
    // Centring needs logical units: a pixmap of 30 device pixels at ratio 2 counts as 15.
    const QSizeF size = icon.deviceIndependentSize();
    const QRect iconBox = box(placement.icon);
    painter.drawPixmap(
        QPointF(iconBox.left() + (iconBox.width() - size.width()) / 2, rect.top() + (rect.height() - size.height()) / 2),
        icon);
    text(placement.title, props.title, Theme::uiMedium(), ColorRole::textPrimary);
    if (placement.count) text(*placement.count, count, Theme::uiSmall(), ColorRole::textTertiary);
    if (placement.note && props.note) text(*placement.note, *props.note, Theme::uiSmall(), ColorRole::textTertiary);
    if (placement.total && props.total) text(*placement.total, *props.total, totalFont(), props.totalColor);
    painter.restore();
}

} // namespace kelvo

#include "moc_ListGroupHeader.cpp"
