/*
 * Paints the chat's small building blocks and supplies the layout, opacity and focus helpers its
 * views share. The widgets keep theme roles rather than finished colours and look them up in
 * paintEvent, so a theme change needs only a repaint. Setters that alter looks alone call
 * update(), while those that can alter a button's size also call updateGeometry(). Sizes from
 * symbol pixmaps are converted to logical pixels before anything is placed. The keys' ring is a
 * separate child widget that watches its owner from outside, so the owner needs no painting code
 * for it.
 */
#include "app/views/chat/ChatParts.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "app/views/kit/KeysWatch.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo::ChatParts {

// The orange tint is a fixed RGB value that ignores the theme; other tints resolve their role at
// the moment of the call. Callers that keep the result would hold a stale colour after a theme
// change.
QColor color(ChatTint tint) {
    if (tint.claudeOrange) return QColor::fromRgb(ChatTint::orange);
    return Theme::color(tint.role);
}

Box::Box(BoxLook look, QWidget* parent) : QWidget(parent), look_(look) { Painting::followTheme(this); }

// A look changes only painting, so no new layout is requested, and an equal look costs no repaint.
void Box::setLook(BoxLook look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void Box::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor fill = look_.fill ? Painting::tinted(*look_.fill, look_.fillOpacity) : QColor(Qt::transparent);
    const QColor stroke = look_.stroke ? Painting::tinted(*look_.stroke, look_.strokeOpacity) : QColor(Qt::transparent);
    // A capsule ignores the look's own radius: a box 24 high gets 12, and the ends stay round when
    // the height changes.
    const double radius = look_.capsule ? height() / 2.0 : look_.radius;
    Painting::roundedBox(painter, QRectF(rect()), radius, fill, stroke, look_.stroke ? 1 : 0);
}

Symbol::Symbol(QString name, double points, ColorRole role, Icons::Weight weight, QWidget* parent, int side)
    : QWidget(parent), name_(std::move(name)), points_(points), role_(role), weight_(weight),
      side_(side > 0 ? side : static_cast<int>(std::ceil(Icons::pixelsForPoints(points)))) {
    // The frame is fixed from the first size in points, or from a positive `side`. A later
    // setSymbol() therefore swaps the picture without moving the neighbours.
    setFixedSize(side_, side_);
    Painting::followTheme(this);
}

void Symbol::setSymbol(const QString& name) {
    if (name == name_) return;
    name_ = name;
    update();
}

void Symbol::setRole(ColorRole role) {
    if (role == role_) return;
    role_ = role;
    update();
}

QSize Symbol::sizeHint() const { return {side_, side_}; }

void Symbol::paintEvent(QPaintEvent*) {
    // An empty name leaves the square blank but still takes up its room in the layout.
    if (name_.isEmpty()) return;
    QPainter painter(this);
    const QPixmap pixmap = Painting::symbol(this, name_, points_, weight_, role_);
    // The pixmap's size is in device pixels: 32 at a ratio of 2 is 16 logical pixels, which in a
    // frame of 20 leaves 2 on either side.
    const QSizeF size = QSizeF(pixmap.size()) / pixmap.devicePixelRatio();
    painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), pixmap);
}

Dot::Dot(ChatTint tint, int diameter, QWidget* parent) : QWidget(parent), tint_(tint) {
    setFixedSize(diameter, diameter);
    Painting::followTheme(this);
}

void Dot::setTint(ChatTint tint) {
    if (tint == tint_) return;
    tint_ = tint;
    update();
}

void Dot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color(tint_));
    painter.drawEllipse(QRectF(rect()));
}

TextButton::TextButton(const QString& text, const QFont& font, ColorRole role, QWidget* parent)
    : KitButton(parent), text_(text), role_(role) {
    setFont(font);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void TextButton::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    // The accessible name follows the shown text; without this a screen reader would go on saying
    // the old one.
    setAccessibleName(text);
    updateGeometry();
    update();
}

void TextButton::setSymbol(const QString& symbol, double points, int gap, Icons::Weight weight) {
    symbol_ = symbol;
    symbolPoints_ = points;
    gap_ = gap;
    weight_ = weight;
    updateGeometry();
    update();
}

void TextButton::setRole(ColorRole role) {
    if (role == role_) return;
    role_ = role;
    update();
}

void TextButton::setHeight(int height) {
    height_ = height;
    updateGeometry();
}

QSize TextButton::sizeHint() const {
    int width = text_.isEmpty() ? 0 : Painting::textWidth(font(), text_);
    // The gap counts only between a symbol and a text. A symbol 14 wide, a gap of 4 and a text of
    // 40 make 58; the symbol alone makes 14. The room for the focus ring is added at the end.
    if (symbol_) width += static_cast<int>(std::ceil(Icons::pixelsForPoints(symbolPoints_))) + (text_.isEmpty() ? 0 : gap_);
    const int height = height_ > 0 ? height_ : QFontMetrics(font()).height() + 2;
    return withRingRoom({width, height});
}

void TextButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(0.4);
    feedback_.apply(painter);
    const QRect room = clearOfRing();
    int x = room.left();
    // Positions are worked out left to right and mirrored here for right-to-left layouts: in a
    // room 100 wide starting at 0, a box 14 wide at 0 lands at 86.
    const auto visual = [&room, this](const QRect& box) { return QStyle::visualRect(layoutDirection(), room, box); };
    if (symbol_) {
        const QPixmap pixmap = Painting::symbol(this, *symbol_, symbolPoints_, weight_, role_);
        const QSizeF size = QSizeF(pixmap.size()) / pixmap.devicePixelRatio();
        const QRect box = visual(QRect(x, 0, static_cast<int>(std::ceil(size.width())), height()));
        painter.drawPixmap(QPointF(box.left(), (height() - size.height()) / 2), pixmap);
        x += box.width() + gap_;
    }
    if (text_.isEmpty()) return;
    painter.setPen(Theme::color(role_));
    painter.setFont(font());
    // QRect::right() is the last pixel inside, hence the 1. A room starting at 2 and 100 wide has
    // right() 101, so a text starting at 2 gets the full 100.
    const int textWidth = room.right() + 1 - x;
    Painting::drawText(painter, visual(QRect(x, 0, textWidth, height())), Qt::AlignLeading | Qt::AlignVCenter,
                       QFontMetrics(font()).elidedText(text_, Qt::ElideRight, textWidth));
}

TextLabel* label(const QString& text, const QFont& font, ColorRole role, bool wraps, QWidget* parent) {
    auto* result = new TextLabel(font, role, parent);
    result->setText(text);
    if (wraps)
        result->setWraps(true);
    else
        result->setElide(Qt::ElideRight);
    result->keepLeading(wraps ? Qt::AlignTop : Qt::AlignVCenter);
    return result;
}

int heightAt(const QLayout* layout, int width) {
    return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
}

QHBoxLayout* row(QWidget* owner, int spacing) {
    // Passing the owner installs the layout on it, so the owner must not have a layout yet.
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QVBoxLayout* column(QWidget* owner, int spacing) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

void setOpacity(QWidget* widget, double opacity) {
    if (opacity >= 1) {
        // Full opacity removes the effect rather than setting it to 1, which spares the widget the
        // detour through an offscreen picture. setGraphicsEffect() deletes the effect it replaces,
        // so repeated calls leave none behind.
        widget->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(opacity);
    widget->setGraphicsEffect(effect);
}

namespace {

// The ring over its owner, shown while the owner has the keys by keys.
class KeysRing : public QWidget {
public:
    explicit KeysRing(QWidget* owner) : QWidget(owner) {
        setObjectName(QStringLiteral("keysRing"));
        // The ring lies over the owner's parts, so it must let clicks through to them and stay out
        // of the focus order.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        owner->installEventFilter(this);
        // The user can turn from mouse to keys while the focus stays put, which sends the owner no
        // focus event; this signal covers that case.
        connect(&KeysWatch::instance(), &KeysWatch::changed, this, &KeysRing::follow);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Qt has already moved the focus or applied the new size when these events arrive, so
        // follow() reads the current state even though a filter runs before the owner's own
        // handler. Returning false lets the owner handle the event too.
        if (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::Resize) follow();
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::keysRing(painter, QRectF(rect()));
    }

private:
    void follow() {
        QWidget* owner = parentWidget();
        const bool shown = owner->hasFocus() && KeysWatch::byKeys();
        if (shown) {
            setGeometry(owner->rect());
            // Parts added to the owner after the ring would otherwise be stacked above it.
            raise();
        }
        setVisible(shown);
    }
};

} // namespace

// The new ring belongs to its owner and goes with it, so no pointer is kept. A second call for the
// same owner would add a second ring.
void showsKeysRing(QWidget* owner) { (void)new KeysRing(owner); }

// The search starts at `widget` itself and climbs until it reaches a window, which is not tried.
// Parts that take focus by click alone are passed over, as are hidden or disabled ones. With no
// match, or a null `widget`, the focus stays where it is.
void giveKeysToHolder(QWidget* widget) {
    for (QWidget* up = widget; up && !up->isWindow(); up = up->parentWidget())
        if ((up->focusPolicy() & Qt::TabFocus) && up->isVisible() && up->isEnabled()) {
            up->setFocus(Qt::OtherFocusReason);
            return;
        }
}

} // namespace kelvo::ChatParts
