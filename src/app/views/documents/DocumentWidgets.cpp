/*
 * Builds and paints the small widgets that document views are composed of. The free functions
 * return kit controls already set up for a given parent, while the classes paint themselves. Those
 * classes keep colour roles rather than colours and look them up in the theme at each paint, so a
 * repaint is enough to show changed colours. Setters store a value and ask for a repaint, and also
 * for a new layout where the size hint depends on it. A card is shared work: the frame draws the
 * outline, and each row clips its own background to it.
 */
#include "app/views/documents/DocumentWidgets.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVBoxLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/SymbolCaption.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo {

QString interfaceDirected(const QString& text) {
    // An empty text stays empty, so a caller's test for emptiness still holds.
    if (!QGuiApplication::isRightToLeft() || text.isEmpty()) return text;
    return QChar(0x200F) + text; // a right-to-left mark sets the paragraph's direction
}

TextLabel* textLabel(const QString& text, const QFont& font, ColorRole role, QWidget* parent, bool wraps) {
    auto* label = new TextLabel(font, role, parent);
    label->setText(text);
    if (wraps) {
        // AlignAbsolute stops Qt from mirroring left and right a second time, since the side is
        // already chosen from the label's direction here.
        label->setWraps(true);
        // A wrapped label aligns by its text's own direction; names and other Latin text in a
        // right-to-left window still start at the window's leading edge.
        label->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                            (label->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    } else {
        label->setElide(Qt::ElideRight);
    }
    return label;
}

QWidget* symbolMark(const QString& name, double points, ColorRole role, QWidget* parent, Icons::Weight weight,
                    int side) {
    // A picture beside words, no button: a screen reader passes it by as it does an image.
    const int box = side > 0 ? side : qRound(Icons::pixelsForPoints(points)) + 2;
    // Without an explicit side the box is the symbol's rounded pixel size plus 2, so a 14 pixel
    // symbol gets a 16 pixel box. Mouse events pass through to the widget beneath, which keeps a
    // clickable row clickable over its symbol.
    auto* mark = new SymbolIcon(name, points, role, weight, parent);
    mark->setFixedSize(box, box);
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    return mark;
}

SymbolButton* iconButton(const QString& symbol, const QString& help, QWidget* parent, std::function<void()> onClick,
                         double points) {
    auto* button = new SymbolButton(symbol, 24, points, Icons::Weight::regular, parent);
    button->setRole(ColorRole::textTertiary);
    iconHelp(button, help);
    button->onClick = std::move(onClick);
    return button;
}

TextButton::TextButton(const QString& title, ColorRole role, const QFont& font, QWidget* parent)
    : KitButton(parent), role_(role) {
    setFont(font);
    setText(title);
    setAccessibleName(title);
    // The fixed policy keeps layouts from stretching the button, which would widen its hit area
    // beyond the text.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    Painting::followTheme(this);
}

void TextButton::setTitle(const QString& title) {
    if (title == text()) return;
    setText(title);
    setAccessibleName(title);
    // The size hint is measured from the title, so the layout must be told before the repaint;
    // setRole changes only colour and skips this.
    updateGeometry();
    update();
}

void TextButton::setRole(ColorRole role) {
    if (role == role_) return;
    role_ = role;
    update();
}

void TextButton::setSymbol(const QString& symbol, bool trailing, double points) {
    symbol_ = symbol;
    trailing_ = trailing;
    points_ = points;
    updateGeometry();
    update();
}

// Must reserve what paintEvent uses: the same rounded symbol size and the same gap of 4. A 60
// pixel title with a 14 pixel symbol needs 78, before the room for the focus ring is added.
QSize TextButton::sizeHint() const {
    int width = Painting::textWidth(font(), text());
    if (!symbol_.isEmpty()) width += qRound(Icons::pixelsForPoints(points_)) + 4;
    return withRingRoom(QSize(width, std::max(TextBlock::height(font(), 1), 18)));
}

void TextButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) update();
    KitButton::changeEvent(event);
}

void TextButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    if (!isEnabled()) painter.setOpacity(0.4);
    const Qt::LayoutDirection direction = layoutDirection();
    const QRect room = clearOfRing();
    int x = room.left();
    const int side = symbol_.isEmpty() ? 0 : qRound(Icons::pixelsForPoints(points_));
    const int textWidth = std::max(0, room.width() - (side > 0 ? side + 4 : 0));
    // Positions are worked out left to right and mirrored within the room for right-to-left
    // layouts. In a room of 78 from 0 with a 14 pixel symbol, a leading symbol sits at 0 and the
    // text at 18; a trailing one leaves the text at 0 and sits at 64.
    const auto place = [&](int at, int w) { return QStyle::visualRect(direction, room, QRect(at, 0, w, height())); };
    if (side > 0 && !trailing_) {
        const QRect box = place(x, side);
        painter.drawPixmap(QPointF(box.left(), (height() - side) / 2.0),
                           Painting::symbol(this, symbol_, points_, Icons::Weight::regular, role_));
        x += side + 4;
    }
    painter.setPen(Theme::color(role_));
    painter.setFont(font());
    Painting::drawText(painter, place(x, textWidth), Qt::AlignLeading | Qt::AlignVCenter,
                       fontMetrics().elidedText(text(), Qt::ElideRight, textWidth));
    x += textWidth + 4;
    if (side > 0 && trailing_) {
        const QRect box = place(x, side);
        painter.drawPixmap(QPointF(box.left(), (height() - side) / 2.0),
                           Painting::symbol(this, symbol_, points_, Icons::Weight::semibold, role_));
    }
}

PaperChip::PaperChip(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("paperChip"));
    setFont(Theme::amount(11));
    setContentsMargins(6, 2, 6, 2);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void PaperChip::setTint(std::optional<ColorRole> tint) {
    if (tint == tint_) return;
    tint_ = tint;
    update();
}

// Replaces QLabel's own painting, so the label's alignment, wrapping and rich text have no effect
// here. The contents margins set in the constructor count in the size hint and keep the text off
// the chip's edge.
void PaperChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ColorRole role = tint_.value_or(ColorRole::textPrimary);
    Painting::roundedBox(painter, QRectF(rect()), 4, Painting::tinted(role, 0.12), QColor(), 0);
    painter.setPen(Theme::color(role));
    painter.setFont(font());
    painter.drawText(contentsRect(), Qt::AlignCenter, text());
}

RoundedBox::RoundedBox(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }

void RoundedBox::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void RoundedBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Without a fill the opacity is ignored and only the outline shows.
    const QColor fill = look_.fill ? Painting::tinted(*look_.fill, look_.fillOpacity) : QColor(Qt::transparent);
    Painting::roundedBox(painter, QRectF(rect()), look_.radius, fill, Theme::color(look_.outline), look_.outlineWidth);
}

CardFrame::CardFrame(QWidget* parent) : QWidget(parent), rows_(new QVBoxLayout(this)) {
    // Child rows paint after the frame, so without this margin their backgrounds would cover the
    // outline.
    rows_->setContentsMargins(1, 1, 1, 1);
    rows_->setSpacing(0);
    Painting::followTheme(this);
}

void CardFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 8, QColor(Qt::transparent), Theme::color(ColorRole::border), 1);
}

CardRow::CardRow(QWidget* parent, int horizontal, int vertical, bool hairline, std::optional<ColorRole> background)
    : QWidget(parent), content_(new QHBoxLayout(this)), hairline_(hairline), background_(background) {
    content_->setContentsMargins(horizontal, vertical, horizontal, vertical);
    content_->setSpacing(10);
    Painting::followTheme(this);
}

void CardRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_) {
        // Inside the card's rounded outline, which the card draws around its rows.
        QPainterPath shape;
        if (const QWidget* card = parentWidget()) {
            // The card's area in this row's coordinates, which requires the card to be the row's
            // direct parent. For a row at (1, 41) in a card of 300 by 120 it starts at (-1, -41);
            // inset by the outline it becomes 298 by 118 from (0, -40), with radius 7 inside the
            // frame's 8. Only rows reaching the card's corners are visibly rounded.
            const QRect area(mapFromParent(QPoint(0, 0)), card->size());
            shape.addRoundedRect(QRectF(area).adjusted(1, 1, -1, -1), 7, 7);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setClipPath(shape);
        }
        painter.fillRect(rect(), Theme::color(*background_));
        // The hairline below is drawn unclipped, with or without a background.
        painter.setClipping(false);
    }
    if (hairline_)
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
}

Rule::Rule(ColorRole role, bool vertical, QWidget* parent) : QWidget(parent), role_(role) {
    // A vertical rule has a fixed length of 14; a horizontal one fixes only its height and takes
    // its width from the layout.
    if (vertical) setFixedSize(1, 14);
    else setFixedHeight(1);
    Painting::followTheme(this);
}

void Rule::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Theme::color(role_));
}

} // namespace kelvo

#include "moc_DocumentWidgets.cpp"
