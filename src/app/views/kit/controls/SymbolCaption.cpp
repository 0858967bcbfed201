/*
 * Paints a symbol centred in a fixed square, and puts such a symbol in a row with a text label.
 * The icon keeps its name and role and fetches its pixmap at each paint, so a change of either
 * needs only a repaint. The caption builds its row once in the constructor; afterwards a new role
 * for the symbol goes through the icon alone and leaves the label untouched.
 */
#include "app/views/kit/controls/SymbolCaption.h"

#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo {

SymbolIcon::SymbolIcon(const QString& name, double points, ColorRole role, Icons::Weight weight, QWidget* parent)
    : QWidget(parent), name_(name), points_(points), role_(role), weight_(weight) {
    // Rounded up so that a fractional size is not cut off: 15.2 pixels give a side of 16.
    const int side = static_cast<int>(std::ceil(Icons::pixelsForPoints(points)));
    setFixedSize(side, side);
    Painting::followTheme(this);
}

void SymbolIcon::setSymbol(const QString& name, ColorRole role) {
    if (name == name_ && role == role_) return;
    name_ = name;
    role_ = role;
    update();
}

void SymbolIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap icon = Painting::symbol(this, name_, points_, weight_, role_);
    const QSizeF size = QSizeF(icon.size()) / icon.devicePixelRatioF();
    painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), icon);
}

SymbolCaption::SymbolCaption(const QString& symbol, const QString& text, const QFont& font, ColorRole role, bool wraps,
                       QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // QFont::pixelSize() is -1 for a font set in points; 12 stands in then.
    symbol_ = new SymbolIcon(symbol, font.pixelSize() > 0 ? font.pixelSize() : 12, role, Icons::Weight::regular, this);
    label_ = new TextLabel(font, role, this);
    label_->setText(text);
    label_->setWraps(wraps);
    label_->keepLeading(Qt::AlignTop);
    // The symbol stands level with the first line of the text.
    const int lineHeight = QFontMetrics(font).height();
    symbol_->setContentsMargins(0, 0, 0, 0);
    auto* symbolBox = new QWidget(this);
    // The box is at least one text line high and the symbol is centred in it: with a line of 18
    // and a symbol of 14, the symbol starts 2 down. Aligned to the top like the label, the box
    // keeps its place when the text wraps onto more lines.
    symbolBox->setFixedSize(symbol_->width(), std::max(lineHeight, symbol_->height()));
    symbol_->setParent(symbolBox);
    symbol_->move(0, (symbolBox->height() - symbol_->height()) / 2);
    layout->addWidget(symbolBox, 0, Qt::AlignTop);
    layout->addWidget(label_, wraps ? 1 : 0, Qt::AlignTop);
    // Text on one line gets no stretch of its own, so this takes the spare width and keeps symbol
    // and text together at the leading edge.
    if (!wraps) layout->addStretch(1);
    if (!wraps) setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void SymbolCaption::setSymbolRole(ColorRole role) { symbol_->setSymbol(symbol_->name(), role); }

} // namespace kelvo

#include "moc_SymbolCaption.cpp"
