/*
 * Holds the small painted widgets and layout helpers that the reconciliation page's cards and
 * lists are built from. The widgets take their colours from the theme by role while painting, so a
 * theme change needs no more than a repaint. Those that lay something out from the leading edge
 * mirror it themselves for right-to-left layouts.
 */
#include "app/views/reconciliation/ReconciliationParts.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>

#include "app/views/kit/Painting.h"
#include "app/views/kit/RowPaint.h"
#include "app/views/kit/Theme.h"
#include "app/views/reconciliation/model/ReconciliationEmpty.h"

namespace kelvo {

namespace {

// Used both to measure the currency code and to draw it, so the margin kept free matches the text
// painted there.
QFont codeFont() { return Theme::system(11, QFont::Medium); }

} // namespace

// Made without a parent: the caller has to install it on a widget or add it to another layout,
// which then owns it.
QHBoxLayout* rowLayout(int spacing) {
    auto* made = new QHBoxLayout;
    made->setContentsMargins(0, 0, 0, 0);
    made->setSpacing(spacing);
    return made;
}

QVBoxLayout* columnLayout(int spacing) {
    auto* made = new QVBoxLayout;
    made->setContentsMargins(0, 0, 0, 0);
    made->setSpacing(spacing);
    return made;
}

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void ProgressBar::setValue(double value, ColorRole tint) {
    // Pages set the same figures again at each render, so an unchanged value and tint ask for no
    // repaint.
    if (value == value_ && tint == tint_) return;
    value_ = value;
    tint_ = tint;
    update();
}

double ProgressBar::filled() const { return ReconciliationEmpty::filled(value_); }

void ProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF track(rect());
    Painting::roundedBox(painter, track, 2, Theme::color(ColorRole::bgActive), {}, 0);
    // A track 200 wide at 0.25 gets a filled part 50 wide. At 0 the method stops after the track,
    // so no empty capsule is drawn.
    const double width = track.width() * filled();
    if (width <= 0) return;
    const RowPaint::Mirror m{track, layoutDirection() == Qt::RightToLeft};
    Painting::roundedBox(painter, m.at(0, 0, width, track.height()), 2, Theme::color(tint_), {}, 0);
}

CurrencyMoneyField::CurrencyMoneyField(QWidget* parent) : MoneyField(parent) { placeMargins(); }

// Hides QWidget::show(). currency_ has to be set before placeMargins, which measures its code.
void CurrencyMoneyField::show(const std::string& text, const CurrencyCode& currency, double size) {
    currency_ = currency;
    Props props;
    props.text = text;
    props.currency = currency;
    props.placeholder = QString();
    props.allowsNegative = true;
    props.size = size;
    props.alignment = Qt::AlignTrailing;
    setProps(props);
    // The code it shows beside the amount.
    setAccessibleDescription(QString::fromStdString(currency.rawValue()));
    placeMargins();
    update();
}

void CurrencyMoneyField::placeMargins() {
    // Keeps the typed amount clear of the code: one 24 wide gives a margin of 34, the 10 it is set
    // in and its own width. Text margins are physical left and right, so the side is chosen by
    // hand for each direction.
    const int code = Painting::textWidth(codeFont(), QString::fromStdString(currency_.rawValue())) + 10;
    if (layoutDirection() == Qt::RightToLeft) {
        editor()->setTextMargins(0, 0, code, 0);
    } else {
        editor()->setTextMargins(code, 0, 0, 0);
    }
}

void CurrencyMoneyField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) placeMargins();
    MoneyField::changeEvent(event);
}

void CurrencyMoneyField::paintEvent(QPaintEvent* event) {
    MoneyField::paintEvent(event);
    QPainter painter(this);
    const QString code = QString::fromStdString(currency_.rawValue());
    const RowPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
    RowPaint::line(painter, m.at(10, 0, Painting::textWidth(codeFont(), code) + 1, height()), code, codeFont(),
                   ColorRole::textTertiary);
}

SessionCardFrame::SessionCardFrame(Look look, QWidget* parent) : QWidget(parent), look_(look) { Painting::followTheme(this); }

void SessionCardFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The box insets its own stroke by half its width, so the outline is the frame's outer pixel
    // row, whole: a further inset would split it over two rows, the inner one under the lines'
    // fills (the balance card's bold last line).
    Painting::roundedBox(painter, QRectF(rect()), look_.radius,
                         Painting::tinted(look_.fill, look_.fillOpacity),
                         look_.stroke ? Painting::tinted(*look_.stroke, look_.strokeOpacity) : QColor(Qt::transparent),
                         look_.stroke ? 1 : 0);
}

LinedRow::LinedRow(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }

void LinedRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::borderSubtle, layoutDirection());
}

BoxedSymbol::BoxedSymbol(QString symbol, double points, ColorRole role, QSize box, double lowered, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), points_(points), role_(role), lowered_(lowered) {
    setFixedSize(box);
    // Clicks pass through to what lies under the symbol, such as the row that holds it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Painting::followTheme(this);
}

void BoxedSymbol::setSymbol(const QString& symbol, ColorRole role) {
    if (symbol == symbol_ && role == role_) return;
    symbol_ = symbol;
    role_ = role;
    update();
}

void BoxedSymbol::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The symbol's box is 1.6 times its point size, cut to what is left under `lowered_`. With 10
    // points in a box 20 high, lowered by 6, that is the smaller of 16 and 14, so 14.
    const double side = points_ * 1.6;
    RowPaint::symbol(painter, QRectF(0, lowered_, width(), std::min<double>(height() - lowered_, side)), symbol_, points_,
                     role_, layoutDirection(), devicePixelRatioF());
}

} // namespace kelvo

#include "moc_ReconciliationParts.cpp"
