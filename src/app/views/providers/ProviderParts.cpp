/*
 * Paints the small themed widgets of the AI settings and makes their bare layouts and labels. The
 * widgets keep colour roles and turn them into colours only while painting, and each constructor
 * hands its widget to Painting::followTheme. Inside a paintEvent the coordinates are plain widget
 * pixels, so the places that depend on the reading direction are worked out by hand from
 * layoutDirection().
 */
#include "app/views/providers/ProviderParts.h"

#include <QEvent>
#include <QStyle>
#include <QTextLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo::ProviderParts {

Box::Box(Look look, QWidget* parent) : QWidget(parent), look_(look) { Painting::followTheme(this); }

void Box::setLook(Look look) {
    look_ = look;
    update();
}

void Box::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor fill = Theme::color(look_.fill);
    // The opacity multiplies the alpha the theme colour already has: a colour at 0.5 with a
    // fillOpacity of 0.08 is painted at 0.04.
    fill.setAlphaF(static_cast<float>(fill.alphaF() * look_.fillOpacity));
    // This look is a plain rectangle: radius and strokeWidth play no part in it, and the stroke
    // role colours only the hairline.
    if (look_.bottomLine) {
        painter.fillRect(rect(), fill);
        if (look_.stroke) Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, *look_.stroke, layoutDirection());
        return;
    }
    Painting::roundedBox(painter, QRectF(rect()), look_.radius, fill,
                         look_.stroke ? Theme::color(*look_.stroke) : QColor(Qt::transparent),
                         look_.stroke ? look_.strokeWidth : 0);
}

SymbolText::SymbolText(const QString& symbol, const QString& shown, const QFont& font, ColorRole role, bool wraps,
                       QWidget* parent)
    : QWidget(parent), symbol_(symbol), role_(role), iconPixels_(Icons::pixelsForPoints(font.pixelSize())) {
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    label_ = text(shown, font, role, wraps, this);
    layout->addWidget(label_, 1);
    // One line never grows taller than itself, so the symbol stays level with the words.
    if (!wraps) setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    placeLabel();
    Painting::followTheme(this);
}

// The symbol's room is on the side where reading starts, so it moves when the direction turns.
void SymbolText::placeLabel() {
    // The symbol's size is cut to whole pixels and 6 are added as the gap: a symbol of 14.6 pixels
    // reserves 14 + 6 = 20.
    const int room = static_cast<int>(iconPixels_) + 6;
    if (layoutDirection() == Qt::RightToLeft)
        layout()->setContentsMargins(0, 0, room, 0);
    else
        layout()->setContentsMargins(room, 0, 0, 0);
}

void SymbolText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) placeLabel();
    QWidget::changeEvent(event);
}

void SymbolText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap icon =
        Icons::pixmap(symbol_, iconPixels_, Icons::Weight::regular, role_, layoutDirection(), devicePixelRatioF());
    const double side = iconPixels_;
    const double x = layoutDirection() == Qt::RightToLeft ? width() - side : 0;
    // The symbol is centred on the height of one line, not of the widget, so beside a wrapped text
    // it stays level with the first line. With a line of 18 and a symbol of 14 it starts at 2.
    const double lineHeight = label_->fontMetrics().height();
    painter.drawPixmap(QRectF(x, (lineHeight - side) / 2, side, side), icon, QRectF(icon.rect()));
}

Dot::Dot(ColorRole role, int diameter, QWidget* parent, bool claudeOrange)
    : QWidget(parent), role_(role), claudeOrange_(claudeOrange) {
    setFixedSize(diameter, diameter);
    Painting::followTheme(this);
}

void Dot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(claudeOrange_ ? claudeOrange() : Theme::color(role_));
    painter.drawEllipse(QRectF(rect()));
}

UsageBar::UsageBar(double used, ColorRole role, int height, double minimum, QWidget* parent)
    : QWidget(parent), used_(std::clamp(used, 0.0, 1.0)), role_(role), minimum_(minimum) {
    setFixedHeight(height);
    Painting::followTheme(this);
}

void UsageBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(ColorRole::bgActive));
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    // The minimum keeps a small use visible, and the width caps both. In a bar 200 wide with a
    // minimum of 6, a use of 0.01 would be 2 long and is drawn 6 long; a use of 0 is drawn 6 long
    // as well.
    const double length = std::min<double>(width(), std::max(minimum_, used_ * width()));
    if (length <= 0) return;
    const double x = layoutDirection() == Qt::RightToLeft ? width() - length : 0;
    painter.setBrush(Theme::color(role_));
    painter.drawRoundedRect(QRectF(x, 0, length, height()), radius, radius);
}

Symbol::Symbol(const QString& name, double points, ColorRole role, Icons::Weight weight, QWidget* parent)
    : QWidget(parent), name_(name), points_(points), role_(role), weight_(weight) {
    // The widget is rounded up to whole pixels and paintEvent centres the exact size in it: a
    // symbol of 15.2 gets a side of 16 and starts at 0.4.
    const int side = static_cast<int>(std::ceil(Icons::pixelsForPoints(points)));
    setFixedSize(side, side);
    Painting::followTheme(this);
}

void Symbol::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double side = Icons::pixelsForPoints(points_);
    const QPixmap icon = Icons::pixmap(name_, side, weight_, role_, layoutDirection(), devicePixelRatioF());
    painter.drawPixmap(QRectF((width() - side) / 2, (height() - side) / 2, side, side), icon, QRectF(icon.rect()));
}

QColor claudeOrange() { return QColor(0xD9, 0x77, 0x57); }

SymbolTile::SymbolTile(const QString& name, ColorRole role, bool claudeOrange, QWidget* parent)
    : QWidget(parent), name_(name), role_(role), claudeOrange_(claudeOrange) {
    setFixedSize(30, 30);
    Painting::followTheme(this);
}

void SymbolTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = claudeOrange_ ? claudeOrange() : Theme::color(role_);
    QColor fill = tint;
    fill.setAlphaF(static_cast<float>(tint.alphaF() * 0.1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), 7, 7);
    const double side = Icons::pixelsForPoints(13);
    QPixmap icon = Icons::pixmap(name_, side, Icons::Weight::regular, role_, layoutDirection(), devicePixelRatioF());
    if (claudeOrange_) {
        // The icon set paints in a role's colour: the orange is put in place of it.
        QPainter recolour(&icon);
        // SourceIn keeps the alpha of the pixels already there and takes the colour from the fill,
        // so only the symbol's shape turns orange. The painter must end before the pixmap is drawn
        // below, which the block's closing brace sees to.
        recolour.setCompositionMode(QPainter::CompositionMode_SourceIn);
        recolour.fillRect(icon.rect(), tint);
    }
    painter.drawPixmap(QRectF((width() - side) / 2, (height() - side) / 2, side, side), icon, QRectF(icon.rect()));
}

QVBoxLayout* column(QWidget* parent, int spacing) {
    // A layout built with a parent installs itself on it, so the parent must not have a layout
    // yet.
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout* row(QWidget* parent, int spacing) {
    auto* layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

FiguredLabel::FiguredLabel(ProvidersSection::FiguredText shown, QFont font, QFont figureFont, ColorRole role,
                           QWidget* parent)
    : QWidget(parent), shown_(std::move(shown)), font_(std::move(font)), figureFont_(std::move(figureFont)), role_(role) {
    // The words are painted and no child label holds them, so this name is what a screen reader
    // gets.
    setAccessibleName(shown_.text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void FiguredLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

// Both sizeHint() and paintEvent() come through here, so the measured width is the painted one.
// The figure ranges count in the UTF-16 units of the text, as QTextLayout does.
void FiguredLabel::layOut(QTextLayout& layout) const {
    layout.setText(shown_.text);
    layout.setFont(font_);
    QTextOption option;
    option.setTextDirection(layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    // From the left of the box whatever the direction; the painter then sets it against its edge.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout.setTextOption(option);
    QList<QTextLayout::FormatRange> ranges;
    for (const auto& [start, length] : shown_.figures) {
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(start);
        range.length = static_cast<int>(length);
        range.format.setFont(figureFont_);
        ranges.append(range);
    }
    layout.setFormats(ranges);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // A width no real text reaches, so the line is not limited and naturalTextWidth() gives its
    // true length.
    if (line.isValid()) line.setLineWidth(1e6);
    layout.endLayout();
}

QSize FiguredLabel::sizeHint() const {
    QTextLayout layout;
    layOut(layout);
    // With no line to measure, the plain font's height keeps the label from collapsing.
    if (layout.lineCount() == 0) return {0, QFontMetrics(font_).height()};
    const QTextLine line = layout.lineAt(0);
    return {static_cast<int>(std::ceil(line.naturalTextWidth())), static_cast<int>(std::ceil(line.height()))};
}

void FiguredLabel::paintEvent(QPaintEvent*) {
    QTextLayout layout;
    layOut(layout);
    if (layout.lineCount() == 0) return;
    const QTextLine line = layout.lineAt(0);
    const double used = line.naturalTextWidth();
    const Qt::Alignment shown = QStyle::visualAlignment(layoutDirection(), alignment_);
    // A text wider than the widget gets a negative start at the right edge: 130 in a width of 100
    // starts at -30, and the clip below cuts the left part.
    const double x = (shown & Qt::AlignRight) ? width() - used : 0;
    QPainter painter(this);
    painter.setPen(Theme::color(role_));
    painter.setClipRect(rect());
    layout.draw(&painter, QPointF(x, (height() - line.height()) / 2));
}

TextLabel* text(const QString& shown, const QFont& font, ColorRole role, bool wraps, QWidget* parent) {
    auto* label = new TextLabel(font, role, parent);
    if (wraps)
        label->setWraps(true);
    else
        label->setElide(Qt::ElideRight);
    label->setText(shown);
    return label;
}

} // namespace kelvo::ProviderParts
