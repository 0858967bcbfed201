/*
 * Draws the small parts the contacts screens share, and holds forms with wrapping text at the
 * height their layout needs. The painted widgets look their colours up by role while painting
 * instead of storing them, so a change of theme needs a repaint and no new values. The setters
 * skip a value already set, and ask for a new layout just where the size depends on it.
 * FormColumn::fitHeight() runs on layout requests, on changes of width and from dropMeasures(),
 * which first clears what the layouts remember.
 */
#include "app/views/contacts/ContactWidgets.h"

#include <QLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

#include "app/l10n/Tr.h"

namespace kelvo {

PlainTextButton::PlainTextButton(const QFont& font, ColorRole role, QWidget* parent) : KitButton(parent), role_(role) {
    setFont(font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    Painting::followTheme(this);
}

// Gaining or losing a symbol changes sizeHint() just as a new title does, so the symbol counts in
// the comparison and the layout is told along with the repaint.
void PlainTextButton::setTitle(const QString& title, const std::optional<QString>& symbol) {
    if (title == text() && symbol == symbol_) return;
    setText(title);
    setAccessibleName(title);
    symbol_ = symbol;
    updateGeometry();
    update();
}

QSize PlainTextButton::sizeHint() const {
    const QFontMetrics metrics(font());
    int width = Painting::textWidth(font(), text());
    // Side and gap are worked out as in paintEvent(): a side of 14 adds 18. If the two differ, the
    // title is cut short or leaves a gap.
    if (symbol_) width += qRound(Icons::pixelsForPoints(font().pixelSize() * 0.9)) + 4;
    return withRingRoom(QSize(width, std::max(metrics.height(), 18)));
}

void PlainTextButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    if (!isEnabled()) painter.setOpacity(0.4);
    const Qt::LayoutDirection direction = layoutDirection();
    const QRect room = clearOfRing();
    int x = room.left();
    if (symbol_) {
        const double points = font().pixelSize() * 0.9;
        const int side = qRound(Icons::pixelsForPoints(points));
        // Positions are counted from the left and mirrored inside the room for right-to-left: in a
        // room from 0 to 99, a box 14 wide at 0 lands at 86.
        const QRect box = QStyle::visualRect(direction, room, QRect(x, (height() - side) / 2, side, side));
        painter.drawPixmap(box.topLeft(), Painting::symbol(this, *symbol_, points, Icons::Weight::regular, role_));
        x += side + 4;
    }
    painter.setFont(font());
    painter.setPen(Theme::color(role_));
    // QRect::right() is the last column inside the rectangle, hence the 1: a room from 0 to 99
    // with x at 18 leaves 82 for the title.
    const QRect area = QStyle::visualRect(direction, room, QRect(x, 0, room.right() + 1 - x, height()));
    Painting::drawText(painter, area, Qt::AlignLeading | Qt::AlignVCenter,
                       QFontMetrics(font()).elidedText(text(), Qt::ElideRight, area.width()));
}

Glyph::Glyph(const QString& symbol, double points, ColorRole role, QWidget* parent)
    : QWidget(parent), symbol_(symbol), points_(points), role_(role) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void Glyph::setSymbol(const QString& symbol) {
    if (symbol == symbol_) return;
    symbol_ = symbol;
    update();
}

void Glyph::setRole(ColorRole role) {
    if (role == role_) return;
    role_ = role;
    update();
}

// The side follows from points_ alone, which is why setSymbol() and setRole() repaint without
// updateGeometry().
QSize Glyph::sizeHint() const {
    const int side = qRound(Icons::pixelsForPoints(points_)) + 2;
    return {side, side};
}

void Glyph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap pixmap = Painting::symbol(this, symbol_, points_, Icons::Weight::regular, role_);
    // The size in layout units, not raw pixels: a 32-pixel pixmap at a device ratio of 2 counts as
    // 16 and starts at 1 in a glyph 18 wide.
    const QSizeF size = pixmap.deviceIndependentSize();
    painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), pixmap);
}

BoxFrame::BoxFrame(double radius, std::optional<ColorRole> fill, ColorRole outline, QWidget* parent)
    : QWidget(parent), radius_(radius), fill_(fill), outline_(outline) {
    Painting::followTheme(this);
}

void BoxFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), radius_, fill_ ? Theme::color(*fill_) : QColor(Qt::transparent),
                         Theme::color(outline_), 1);
}

EdgeBar::EdgeBar(Painting::LineEdge edge, int height, QWidget* parent) : QWidget(parent), edge_(edge) {
    setFixedHeight(height);
    Painting::followTheme(this);
}

void EdgeBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), edge_, ColorRole::borderSubtle, layoutDirection());
}

FormColumn::FormColumn(int expectedWidth, QWidget* parent) : QWidget(parent), expectedWidth_(expectedWidth) {}

void FormColumn::fitHeight() {
    if (!layout() || !layout()->hasHeightForWidth()) return;
    // Until it shows, its width is a layout's guess: the sheet's own width is the better one.
    const int width = isVisible() && this->width() > 0 ? this->width() : expectedWidth_;
    const int height = layout()->totalHeightForWidth(width);
    // Setting the height can set off another layout pass; the comparison ends the round once the
    // measured height is the one already held.
    if (height != minimumHeight()) setMinimumHeight(height);
}

bool FormColumn::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) fitHeight();
    return handled;
}

// A new minimum height can resize the column again; as that changes its height alone, it is not
// measured a second time.
void FormColumn::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A new width may wrap the texts onto more or fewer lines.
    if (event->oldSize().width() != event->size().width()) fitHeight();
}

Confirmation changedWhileEditing(const QString& name, std::function<void()> saveMine) {
    Confirmation confirmation;
    confirmation.title = kelvo::tr("%@ changed while you were editing", name);
    confirmation.message = kelvo::tr("Someone else saved a change to it after you opened this editor. Save yours "
                                     "over it, or cancel and look at their change first.");
    confirmation.button = kelvo::tr("Save mine");
    confirmation.destructive = true;
    confirmation.action = std::move(saveMine);
    return confirmation;
}

void dropMeasures(QWidget* root) {
    // The layouts keep each child's size hint until the child says it changed.
    for (QWidget* child : root->findChildren<QWidget*>()) child->updateGeometry();
    for (QLayout* inner : root->findChildren<QLayout*>()) inner->invalidate();
    // Comes last, because fitHeight() asks the layouts for a height and would otherwise get a
    // remembered one. findChildren() leaves out root itself, so a FormColumn passed as root is not
    // measured here.
    for (FormColumn* column : root->findChildren<FormColumn*>()) column->fitHeight();
}

RuleLine::RuleLine(Qt::Orientation orientation, QWidget* parent) : QWidget(parent) {
    if (orientation == Qt::Horizontal) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    Painting::followTheme(this);
}

void RuleLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(ColorRole::border));
}

} // namespace kelvo

#include "moc_ContactWidgets.cpp"
