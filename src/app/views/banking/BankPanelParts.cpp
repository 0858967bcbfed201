/*
 * Paints the small fixed pieces of the banking panels, each from a few stored values and none with
 * child widgets. Setters store the new value and ask for a repaint with update(), and the paint
 * events do all the drawing, so a value changed by any other route would not show until something
 * else repainted the widget. Each constructor also calls Painting::followTheme, since colours are
 * looked up by role while painting.
 */
#include "app/views/banking/BankPanelParts.h"

#include <QPainter>

#include "app/views/banking/BankingPaint.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/Theme.h"

namespace kelvo {

TextLabel* bankingLabel(const QFont& font, ColorRole role, const QString& text, QWidget* parent, bool wraps) {
    return TextLabel::made(font, role, text, parent, wraps);
}

ShareBarView::ShareBarView(QWidget* parent) : QWidget(parent) {
    setFixedHeight(6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void ShareBarView::setParts(std::vector<BankingStripModel::SharePart> parts) {
    parts_ = std::move(parts);
    update();
}

// The bar takes the smaller of this and its own width: 300 wide with a maximum of 200 gives 200 to
// the segments, while the default of 1e9 leaves the full 300.
void ShareBarView::setMaximum(double width) {
    maximum_ = width;
    update();
}

void ShareBarView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const BankingPaint::Mirror m{QRectF(rect()), layoutDirection() == Qt::RightToLeft};
    const std::vector<double> widths = BankingStripModel::segmentWidths(parts_, std::min<double>(width(), maximum_));
    // The x here is a logical offset that the mirror maps into the widget, so right-to-left
    // layouts need no separate loop. Widths of 30 and 20 start at 0 and 32. Each width is matched
    // to its part by index, so the two lists must keep the same order.
    double x = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (widths[i] > 0) BankingPaint::swatch(painter, m.at(x, 0, widths[i], 6), parts_[i].color);
        x += widths[i] + 2;
    }
}

FigureBox::FigureBox(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }

void FigureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 8, Painting::tinted(ColorRole::bgElevated, 0.5),
                         Theme::color(ColorRole::border), 1);
}

LinedPart::LinedPart(Edge edge, ColorRole role, QWidget* parent) : QWidget(parent), edge_(edge), role_(role) {
    Painting::followTheme(this);
}

void LinedPart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), edge_ == Edge::top ? Painting::LineEdge::top : Painting::LineEdge::bottom,
                       role_, layoutDirection());
}

SwatchView::SwatchView(ColorRole role, double side, QWidget* parent) : QWidget(parent), role_(role) {
    setFixedSize(qRound(side), qRound(side));
    Painting::followTheme(this);
}

void SwatchView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    BankingPaint::swatch(painter, QRectF(rect()), role_);
}

SymbolView::SymbolView(QString symbol, double points, ColorRole role, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), points_(points), role_(role) {
    // The side is rounded to whole pixels and then given 2 more: 15.6 pixels becomes 16, then 18.
    // It depends on the point size alone, which is why show() can swap symbol and role without
    // resizing.
    const int side = qRound(Icons::pixelsForPoints(points)) + 2;
    setFixedSize(side, side);
    // Clicks pass through to the widget beneath, so a symbol laid over a clickable row does not
    // swallow them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Painting::followTheme(this);
}

void SymbolView::show(const QString& symbol, ColorRole role) {
    if (symbol == symbol_ && role == role_) return;
    symbol_ = symbol;
    role_ = role;
    update();
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    BankingPaint::symbol(painter, QRectF(rect()), symbol_, points_, role_, layoutDirection(), devicePixelRatioF());
}

} // namespace kelvo

#include "moc_BankPanelParts.cpp"
