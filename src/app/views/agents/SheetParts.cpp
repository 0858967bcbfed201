/*
 * Measures wrapped text and paints the small pieces the agents' sheets are put together from. Each
 * widget keeps what it shows in members and derives its size and its drawing from them, so the
 * paddings used for measuring and for painting have to agree. The banner is the one built from
 * children: it paints only the card, and its mark and label are drawn over that.
 */
#include "app/views/agents/SheetParts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTextLayout>

#include "app/views/kit/Painting.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"

namespace kelvo {

// The last line adds its full height and the ones before it add the line spacing: three lines with
// a spacing of 18 and a height of 15 take 2 * 18 + 15 = 51.
int wrappedTextHeight(const QFont& font, const QString& text, int width, int maxLines) {
    const QFontMetrics metrics(font);
    int lines = 0;
    if (!text.isEmpty()) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // A width of zero or less, as before a first layout, is measured as one pixel.
            line.setLineWidth(std::max(1, width));
            ++lines;
        }
        layout.endLayout();
    }
    // An empty text made no lines above and still counts as one; a limit of 0 or less leaves the
    // count uncapped.
    lines = std::max(lines, 1);
    if (maxLines > 0) lines = std::min(lines, maxLines);
    return (lines - 1) * metrics.lineSpacing() + metrics.height();
}

SymbolMark::SymbolMark(QString symbol, double points, ColorRole role, std::optional<Tile> tile, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), points_(points), role_(role), tile_(tile) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(sizeHint());
    Painting::followTheme(this);
}

QSize SymbolMark::sizeHint() const {
    if (tile_) return QSize(tile_->side, tile_->side);
    // The two extra pixels leave one on either side of the centred symbol.
    const int side = qRound(Icons::pixelsForPoints(points_)) + 2;
    return QSize(side, side);
}

void SymbolMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (tile_) {
        Painting::roundedBox(painter, QRectF(rect()), tile_->radius, Painting::tinted(tile_->role, tile_->opacity),
                             QColor(), 0);
    }
    const QPixmap icon = Painting::symbol(this, symbol_, points_, Icons::Weight::regular, role_);
    // The pixmap counts device pixels while the painter works in logical ones: 48 pixels at a
    // ratio of 2 are centred as 24.
    const QSizeF size = QSizeF(icon.size()) / icon.devicePixelRatioF();
    painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), icon);
}

Banner::Banner(ColorRole color, QWidget* parent) : QWidget(parent), color_(color) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    row->addWidget(new SymbolMark(QStringLiteral("exclamationmark.triangle"), 12, color, std::nullopt, this), 0,
                   Qt::AlignTop);
    label_ = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, this);
    label_->setWraps(true);
    label_->keepLeading(Qt::AlignTop);
    row->addWidget(label_, 1);
    Painting::followTheme(this);
}

void Banner::setText(const QString& text, const std::optional<QString>& help) {
    label_->setText(text);
    setToolTip(help.value_or(QString()));
}

QString Banner::text() const { return label_->text(); }

void Banner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), 6, Painting::tinted(color_, 0.1), QColor(), 0);
}

Chip::Chip(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

// The 16 is the 8 that `paintEvent` takes off at either end; change both together or the text no
// longer fits.
QSize Chip::sizeHint() const { return QSize(Painting::textWidth(Theme::caption(), text_) + 16, 22); }

void Chip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::roundedBox(painter, QRectF(rect()), height() / 2.0, QColor(Qt::transparent),
                         Theme::color(ColorRole::border), 1);
    painter.setFont(Theme::caption());
    painter.setPen(Theme::color(ColorRole::textSecondary));
    Painting::drawText(painter, rect().adjusted(8, 0, -8, 0), Qt::AlignCenter, text_);
}

} // namespace kelvo

#include "moc_SheetParts.cpp"
