/*
 * Small building blocks for the tax views: labels, symbols, text links, boxes and edge lines, and
 * two rows composed of them. Setters store what to show and ask for a repaint, and the paint
 * handlers read that state with colour roles resolved as they draw. Widgets made here are children
 * of the widget they sit in, so Qt deletes them with it and the pointers kept to them own nothing.
 */
#include "app/views/taxes/TaxWidgets.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo {

// The label belongs to `parent`. Wrapped text hangs from the top of its space so that it lines up
// with a symbol beside its first line; a single line is centred vertically.
TextLabel* taxLabel(const QString& text, const QFont& font, ColorRole role, QWidget* parent, bool wraps) {
    auto* label = new TextLabel(font, role, parent);
    label->setText(text);
    if (wraps) label->setWraps(true);
    else label->setElide(Qt::ElideRight);
    label->keepLeading(wraps ? Qt::AlignTop : Qt::AlignVCenter);
    return label;
}

TaxSymbol::TaxSymbol(double points, QWidget* parent) : QWidget(parent), points_(points) {
    // Mouse events go to the widget beneath, so a symbol doesn't block clicks on the row it sits
    // in.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void TaxSymbol::setSymbol(const QString& name, ColorRole role, Icons::Weight weight) {
    if (name == name_ && role == role_ && weight == weight_) return;
    name_ = name;
    role_ = role;
    weight_ = weight;
    // A repaint is enough, with no new layout: the size hint depends on `points_` alone, which
    // never changes.
    update();
}

QSize TaxSymbol::sizeHint() const {
    // Two pixels more than the symbol's nominal size, one on each side: 14 gives a square of 16.
    // An empty symbol keeps this space too.
    const int side = qRound(Icons::pixelsForPoints(points_)) + 2;
    return QSize(side, side);
}

void TaxSymbol::paintEvent(QPaintEvent*) {
    if (name_.isEmpty()) return;
    QPainter painter(this);
    const QPixmap symbol = Painting::symbol(this, name_, points_, weight_, role_);
    // The size in logical pixels, as `width()` is: a pixmap 30 pixels wide at a device ratio of 2
    // counts as 15. Centring by raw pixels would shift it on scaled screens.
    const QSizeF size = symbol.deviceIndependentSize();
    painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), symbol);
}

TaxTextLine::TaxTextLine(const QFont& font, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // `pixelSize()` is -1 for a font set in points, in which case 11 is used. A font of 20 pixels
    // gives a mark of 18.
    mark_ = new TaxSymbol(font.pixelSize() > 0 ? font.pixelSize() * 0.9 : 11, this);
    row->addWidget(mark_, 0, Qt::AlignTop);
    text_ = taxLabel({}, font, ColorRole::textSecondary, this, true);
    row->addWidget(text_, 1);
}

void TaxTextLine::setLine(const TaxStatusLine& line, std::optional<ColorRole> textRole) {
    mark_->setSymbol(line.symbol, line.color);
    // `textRole` recolours the text alone; the symbol keeps the line's colour.
    text_->setRole(textRole.value_or(line.color));
    if (text_->text() != line.text) text_->setText(line.text);
}

TaxLink::TaxLink(const QFont& font, ColorRole role, QWidget* parent) : KitButton(parent), role_(role) {
    setFont(font);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void TaxLink::setTitle(const QString& title, const QString& symbol, bool symbolAfter) {
    if (title == text() && symbol == symbol_ && symbolAfter == after_) return;
    setText(title);
    setAccessibleName(title);
    symbol_ = symbol;
    after_ = symbolAfter;
    // The width follows the title and symbol, so the layout has to ask for the size hint again.
    updateGeometry();
    update();
}

QSize TaxLink::sizeHint() const {
    int width = Painting::textWidth(font(), text());
    // The gap of 4 matches the one in `paintEvent`; change both together or the title and symbol
    // no longer fit the width.
    if (!symbol_.isEmpty()) width += qRound(Icons::pixelsForPoints(font().pixelSize() * 0.85)) + 4;
    return withRingRoom(QSize(width, QFontMetrics(font()).height() + 4));
}

void TaxLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    // `setOpacity` replaces the painter's opacity instead of multiplying it, so coming after
    // `apply` it decides how a disabled link looks.
    if (!isEnabled()) painter.setOpacity(0.4);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int textWidth = Painting::textWidth(font(), text());
    int symbolWidth = 0;
    QPixmap symbol;
    if (!symbol_.isEmpty()) {
        symbol = Painting::symbol(this, symbol_, font().pixelSize() * 0.85, Icons::Weight::semibold, role_);
        symbolWidth = qRound(symbol.deviceIndependentSize().width()) + 4;
    }
    // Logical positions from the leading edge, clear of the keys' ring, mirrored in a
    // right-to-left interface.
    const int textAt = after_ || symbol_.isEmpty() ? 0 : symbolWidth;
    const int symbolAt = after_ ? textWidth + 4 : 0;
    // Turns a distance from the leading edge into a left coordinate. Take a width of 100, ring
    // room of 2, text 80 wide and a symbol of 12 after it, at 84. Left to right, the text starts
    // at 2 and the symbol at 86; right to left, the symbol starts at 100 - 2 - 84 - 12 = 2 and the
    // text at 18.
    const auto x = [&](int at, int w) { return rtl ? width() - ringRoom - at - w : ringRoom + at; };
    painter.setFont(font());
    painter.setPen(Theme::color(role_));
    Painting::drawText(painter, QRectF(x(textAt, textWidth), 0, textWidth, height()), Qt::AlignVCenter | Qt::AlignLeft,
                       text());
    if (!symbol.isNull()) {
        const QSizeF size = symbol.deviceIndependentSize();
        painter.drawPixmap(QPointF(x(symbolAt, qRound(size.width())), (height() - size.height()) / 2), symbol);
    }
}

TaxBox::TaxBox(Look look, QWidget* parent) : QWidget(parent), look_(look) {
    column_ = new QVBoxLayout(this);
    // No padding of its own: whoever fills the column sets the margins, or the contents touch the
    // outline.
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    Painting::followTheme(this);
}

void TaxBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor fill = look_.fill ? Painting::tinted(*look_.fill, look_.fillOpacity) : QColor(Qt::transparent);
    const QColor outline =
        look_.outline ? Painting::tinted(*look_.outline, look_.outlineOpacity) : QColor(Qt::transparent);
    // A missing fill or outline is passed as transparent, and a missing outline also as zero
    // width.
    Painting::roundedBox(painter, QRectF(rect()), look_.radius, fill, outline, look_.outline ? look_.outlineWidth : 0);
}

TaxFooterView::TaxFooterView(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 12, 24, 12);
    row->setSpacing(8);
    mark_ = new TaxSymbol(11, this);
    row->addWidget(mark_, 0, Qt::AlignTop);
    text_ = taxLabel({}, Theme::uiSmall(), ColorRole::textSecondary, this, true);
    // The stretch gives the sentence all the width the symbol and link leave, so it is the part
    // that wraps.
    row->addWidget(text_, 1);
    link_ = new TaxLink(Theme::uiSmall(), ColorRole::accentText, this);
    row->addWidget(link_, 0, Qt::AlignTop);
}

void TaxFooterView::setLine(const QString& symbol, const QString& text, const QString& link) {
    mark_->setSymbol(symbol, ColorRole::textTertiary);
    text_->setText(text);
    // The arrow is placed after the title by `TaxLink`, which also mirrors its position in a
    // right-to-left interface.
    link_->setTitle(link, QStringLiteral("arrow.forward"), true);
}

TaxEdgeBar::TaxEdgeBar(bool top, ColorRole role, QWidget* parent) : QWidget(parent), top_(top), role_(role) {
    Painting::followTheme(this);
}

void TaxEdgeBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Only the line is drawn; the rest of the bar is left unfilled.
    Painting::hairline(painter, QRectF(rect()), top_ ? Painting::LineEdge::top : Painting::LineEdge::bottom, role_,
                       layoutDirection());
}

} // namespace kelvo

#include "moc_TaxWidgets.cpp"
