/*
 * Draws the small pieces from which the recurring panel is put together. The widgets ask for their
 * colours while painting and follow the theme, so a theme change needs no new widgets. Rows and
 * bars pass their layout direction on or test it themselves, which is what mirrors them in
 * right-to-left languages. The functions at the end wrap the kit's buttons and labels with the
 * settings the panel repeats, and the parent passed in owns what they return.
 */
#include "app/views/recurring/RecurringParts.h"

#include <QHBoxLayout>
#include <QPainter>

#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo::RecurringParts {

Bar::Bar(int height, Painting::LineEdge edge, ColorRole line, QWidget* parent)
    : QWidget(parent), edge_(edge), line_(line) {
    setFixedHeight(height);
    Painting::followTheme(this);
}

void Bar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), edge_, line_, layoutDirection());
}

Box::Box(ColorRole fill, ColorRole stroke, double radius, QWidget* parent, double strokeOpacity)
    : QWidget(parent), fill_(fill), stroke_(stroke), radius_(radius), strokeOpacity_(strokeOpacity) {
    Painting::followTheme(this);
}

void Box::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), radius_, Theme::color(fill_), Painting::tinted(stroke_, strokeOpacity_), 1);
}

CardLine::CardLine(bool last, QWidget* parent) : QWidget(parent), last_(last) { Painting::followTheme(this); }

// Repaints only when the value changes, as the hairline is all that depends on it.
void CardLine::setLast(bool last) {
    if (last == last_) return;
    last_ = last;
    update();
}

void CardLine::paintEvent(QPaintEvent*) {
    if (last_) return;
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, layoutDirection());
}

CardButton::CardButton(bool last, QWidget* parent) : TappableRow(parent), last_(last), row_(new QHBoxLayout(this)) {
    row_->setSpacing(10);
    setCursor(Qt::PointingHandCursor);
    Painting::followTheme(this);
}

// Both hints come from the row's layout, so the button is as large as the content the caller puts
// into `row()`.
QSize CardButton::sizeHint() const { return row_->sizeHint(); }

QSize CardButton::minimumSizeHint() const { return row_->minimumSize(); }

void CardButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (underMouse()) painter.fillRect(rect(), Theme::color(ColorRole::bgHover));
    if (!last_) Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, layoutDirection());
}

FittingAmount::FittingAmount(QString text, ColorRole role, double size, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), role_(role), size_(size) {
    Painting::followTheme(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize FittingAmount::sizeHint() const {
    // Asks for the width at full size; the height is 1.35 times the size, cut to a whole number. A
    // size of 26 gives 35.
    return {Painting::textWidth(Theme::amount(size_, QFont::Medium), text_), static_cast<int>(size_ * 1.35)};
}

// The small width lets a layout squeeze the amount below its text width, which is what brings the
// shrinking in `paintEvent` into play. The height does not change with it.
QSize FittingAmount::minimumSizeHint() const { return {40, sizeHint().height()}; }

void FittingAmount::paintEvent(QPaintEvent*) {
    const int full = Painting::textWidth(Theme::amount(size_, QFont::Medium), text_);
    double size = size_;
    // Scales the font by the room there is, but not below 0.6 of the full size. At size 26 with a
    // text 260 wide, a width of 200 gives 26 * 200 / 260 = 20. A text 520 wide would need 10 and
    // gets 15.6, so its end may be cut off.
    if (full > width()) size = std::max(size_ * 0.6, size_ * width() / std::max(1, full));
    QPainter painter(this);
    painter.setFont(Theme::amount(size, QFont::Medium));
    painter.setPen(Theme::color(role_));
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The side is already chosen from the direction, so `AlignAbsolute` keeps Qt from mirroring it
    // a second time.
    painter.drawText(rect(), int((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter), text_);
}

// Uses the kit's symbol button only for its drawing. Clicks pass through to whatever lies below,
// such as a card's line, and the Tab key skips it.
SymbolButton* icon(const QString& symbol, int side, double points, ColorRole role, QWidget* parent, Icons::Weight weight) {
    auto* button = new SymbolButton(symbol, side, points, weight, parent);
    button->setRole(role);
    button->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

TextLabel* label(const QFont& font, ColorRole role, const QString& text, QWidget* parent, bool wraps) {
    auto* shown = new TextLabel(font, role, parent);
    if (wraps) shown->setWraps(true);
    else shown->setElide(Qt::ElideRight);
    shown->setText(text);
    // Wrapped text starts at the top of its room; a single elided line is centred in it.
    shown->keepLeading(wraps ? Qt::AlignTop : Qt::AlignVCenter);
    return shown;
}

namespace {

// A link: its title and an optional symbol after it, in the accent text colour.
class Link : public KitButton {
public:
    Link(QString title, std::optional<QString> symbol, QWidget* parent)
        : KitButton(parent), title_(std::move(title)), symbol_(std::move(symbol)) {
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setAccessibleName(title_);
        Painting::followTheme(this);
    }
    // The extra 14 holds the gap of 3 and the 10-point symbol. The room for the focus ring is
    // added here and taken off again by `clearOfRing` in `paintEvent`, so the two belong together.
    [[nodiscard]] QSize sizeHint() const override {
        return withRingRoom({Painting::textWidth(font(), title_) + (symbol_ ? 14 : 0), 18});
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFont shown = Theme::system(12, QFont::Medium);
        painter.setFont(shown);
        painter.setPen(Theme::color(ColorRole::accentText));
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const int textWidth = Painting::textWidth(shown, title_);
        const QRect room = clearOfRing();
        // `QRect::right()` is the last pixel inside, hence the + 1. With a room from 2 and 60
        // wide, `right()` is 61, so a text 40 wide starts at 22 and ends flush at 62.
        const QRect textRect(rtl ? room.right() + 1 - textWidth : room.left(), 0, textWidth, height());
        painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignHCenter, title_);
        if (symbol_) {
            const QPixmap arrow = Painting::symbol(this, *symbol_, 10, Icons::Weight::semibold, ColorRole::accentText);
            // The size in logical pixels, since on a high-density screen the pixmap holds more
            // pixels than it covers.
            const QSizeF size = arrow.deviceIndependentSize();
            const double x = rtl ? room.left() : room.left() + textWidth + 3;
            painter.drawPixmap(QPointF(x, (height() - size.height()) / 2), arrow);
        }
    }
    // Hides `QWidget::font()`, so `sizeHint` measures with the same font that `paintEvent` draws
    // with.
    [[nodiscard]] QFont font() const { return Theme::system(12, QFont::Medium); }

private:
    QString title_;
    std::optional<QString> symbol_;
};

} // namespace

KitButton* link(const QString& title, const char* objectName, QWidget* parent, std::optional<QString> trailingSymbol) {
    auto* button = new Link(title, std::move(trailingSymbol), parent);
    button->setObjectName(QString::fromLatin1(objectName));
    return button;
}

} // namespace kelvo::RecurringParts
