/*
 * Paints the overview's cards by hand, from shared surface, chip and sparkline painting up to a
 * header row and a clickable figure tile. Positions are worked out as for left to right and passed
 * through `CardPaint::visual`, which mirrors them where the widget runs right to left. New props
 * are stored, turned into the accessible name and followed by a repaint, which measures the texts
 * again with the current fonts. The tile's height is the sum of the same rows and gaps its
 * painting steps through, so a change to one must be made in the other.
 */
#include "app/views/kit/cards/OverviewCards.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include "app/l10n/L10n.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

// Mirrors by swapping the distances to the two edges. In bounds from 0 to 200, a rectangle from 12
// to 52 lands at 0 + 200 - 52 = 148 and ends at 188, again 12 from its edge. The size and the
// vertical position stay.
QRectF CardPaint::visual(const QWidget* widget, const QRectF& bounds, const QRectF& rect) {
    if (widget->layoutDirection() == Qt::LeftToRight) return rect;
    QRectF mirrored = rect;
    mirrored.moveLeft(bounds.left() + bounds.right() - rect.right());
    return mirrored;
}

void CardPaint::surface(QPainter& painter, const QRectF& rect, bool hovering) {
    // Half a pixel in, so that the 1 wide outline falls on whole pixels inside `rect` instead of
    // straddling its edge.
    const QRectF box = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    Painting::roundedBox(painter, box, 8, Theme::color(hovering ? ColorRole::bgHover : ColorRole::bgSurface),
                         Theme::color(ColorRole::border), 1);
    // The clip replaces the one the painter had and is left set on return. A caller that must draw
    // outside the card afterwards has to save and restore the painter around this call.
    QPainterPath clip;
    clip.addRoundedRect(rect, 8, 8);
    painter.setClipPath(clip);
}

namespace {

constexpr double chipSymbolPoints = 8;

// The room of a chip's symbol and its padding around its text.
double chipFrame(const CardChip& chip) {
    // 6 of padding at either end, and 3 between the symbol and the text. `chip` steps through the
    // same numbers, so they change together.
    return 12 + (chip.symbol.isEmpty() ? 0 : Icons::pixelsForPoints(chipSymbolPoints) + 3);
}

// The chip's text font, smaller where the text would make the chip wider than `room`.
QFont chipFont(const CardChip& chip, double room) {
    const QFont font = Theme::amount(11);
    // Unbounded room, the default, keeps the font at 11. Otherwise the text has to fit in what the
    // frame leaves: a room of 100 and no symbol give it 88.
    return std::isfinite(room) ? Painting::fitting(font, {chip.text}, room - chipFrame(chip)) : font;
}

} // namespace

QSizeF CardPaint::chipSize(const CardChip& chip, double room) {
    return {chipFrame(chip) + Painting::textWidth(chipFont(chip, room), chip.text), 20};
}

void CardPaint::chip(QPainter& painter, const QWidget* widget, const QPointF& origin, const CardChip& chip,
                     double room) {
    // Both are measured with the same `room`, so the box and the text in it agree even where the
    // font was made smaller.
    const QSizeF size = chipSize(chip, room);
    const QFont font = chipFont(chip, room);
    const QRectF box(origin, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(chipBackground(chip.tone)));
    painter.drawRoundedRect(box, 10, 10);
    const ColorRole foreground = chipForeground(chip.tone);
    const bool rtl = widget->layoutDirection() == Qt::RightToLeft;
    // `x` is the leading edge of whatever is drawn next: it moves right from the left padding, or
    // left from the right padding in right to left. Without a symbol, a chip at 18 with a text 40
    // wide is 52 wide; its text runs from 24 to 64 and leaves 6 before the end at 70.
    double x = rtl ? box.right() - 6 : box.left() + 6;
    if (!chip.symbol.isEmpty()) {
        const QPixmap icon = Painting::symbol(widget, chip.symbol, chipSymbolPoints, Icons::Weight::bold, foreground);
        const QSizeF iconSize = icon.deviceIndependentSize();
        const double left = rtl ? x - iconSize.width() : x;
        painter.drawPixmap(QPointF(left, box.center().y() - iconSize.height() / 2), icon);
        x = rtl ? left - 3 : left + iconSize.width() + 3;
    }
    painter.setFont(font);
    painter.setPen(Theme::color(foreground));
    const double textWidth = Painting::textWidth(font, chip.text);
    const QRectF text(rtl ? x - textWidth : x, box.top(), textWidth, box.height());
    painter.drawText(text, Qt::AlignCenter, chip.text);
    painter.restore();
}

// Draws the area first, then the line over it, then a dot on the last point, so that the dot is
// not crossed by the line. The points are not mirrored here; in right to left the caller moves
// only the box. Values that yield no points draw nothing.
void CardPaint::sparkline(QPainter& painter, const QPointF& origin, const std::vector<double>& values) {
    const std::vector<QPointF> points = Sparkline::points(values);
    if (points.empty()) return;
    painter.save();
    painter.translate(origin);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor line = Theme::color(ColorRole::chartLine);
    QPainterPath area;
    // The outline starts and ends on the bottom edge, under the first and the last point, so that
    // closing it runs along the bottom.
    area.moveTo(points.front().x(), Sparkline::height);
    for (const QPointF& point : points) area.lineTo(point);
    area.lineTo(points.back().x(), Sparkline::height);
    area.closeSubpath();
    QLinearGradient fill(0, 0, 0, Sparkline::height);
    QColor top = line;
    // The fade is relative to the line colour's own opacity: an opaque line gives 0.18 at the top
    // and nothing at the bottom.
    top.setAlphaF(0.18F * line.alphaF());
    QColor bottom = line;
    bottom.setAlphaF(0);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.fillPath(area, fill);
    QPainterPath stroke;
    stroke.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) stroke.lineTo(points[i]);
    painter.setPen(QPen(line, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stroke);
    painter.setPen(Qt::NoPen);
    painter.setBrush(line);
    painter.drawEllipse(points.back(), 2.5, 2.5);
    painter.restore();
}

CardLink::CardLink(QString title, QWidget* parent) : KitButton(parent), title_(std::move(title)) {
    setCursor(Qt::PointingHandCursor);
    // It paints its title; the same text names it to a screen reader.
    setAccessibleName(title_);
    setFixedHeight(20);
}

QSize CardLink::sizeHint() const {
    // The 3 is the gap between title and chevron, which `paintEvent` takes off again; the chevron
    // is measured at the 9 points it is painted in.
    return withRingRoom({Painting::textWidth(Theme::uiSmall(), title_) + 3 + qRound(Icons::pixelsForPoints(9)), 20});
}

void CardLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    const QPixmap chevron = Painting::symbol(this, QStringLiteral("chevron.forward"), 9, Icons::Weight::semibold,
                                             ColorRole::accentText);
    const QSizeF iconSize = chevron.deviceIndependentSize();
    const QRectF bounds(rect());
    const QRectF room(clearOfRing());
    // The title gets all the room but the chevron's, so the chevron stays at the trailing end when
    // the link is wider than its text. Both are mirrored within the whole widget, not within
    // `room`.
    const double textWidth = room.width() - 3 - iconSize.width();
    painter.setFont(Theme::uiSmall());
    painter.setPen(Theme::color(ColorRole::accentText));
    Painting::drawText(painter, CardPaint::visual(this, bounds, QRectF(room.left(), 0, textWidth, height())),
                       Qt::AlignLeading | Qt::AlignVCenter, title_);
    const QRectF icon = CardPaint::visual(this, bounds,
                                          QRectF(room.left() + textWidth + 3, (height() - iconSize.height()) / 2,
                                                 iconSize.width(), iconSize.height()));
    painter.drawPixmap(icon.topLeft(), chevron);
}

CardHeader::CardHeader(QWidget* parent) : QWidget(parent) {
    setFixedHeight(20);
    Painting::followTheme(this);
}

// Builds the link anew on each call, so a pointer taken from `link()` is good only until the next
// one. An absent count leaves an empty text in the spoken name's parts and draws no badge.
void CardHeader::setProps(QString title, std::optional<int> count, QString link, std::function<void()> onLink) {
    title_ = std::move(title);
    count_ = count;
    // Said as drawn: the title, then the count in its badge.
    setAccessibleName(SpokenText::joined({title_, count_ ? QString::fromStdString(L10n::number(*count_)) : QString()}));
    delete link_;
    link_ = nullptr;
    if (!link.isEmpty()) {
        link_ = new CardLink(std::move(link), this);
        link_->onClick = std::move(onLink);
        // A child made after its parent is on screen stays hidden until it is shown, and it has no
        // place until `place` gives it one.
        link_->show();
    }
    place();
    updateGeometry();
    update();
}

QSize CardHeader::sizeHint() const {
    int width = Painting::textWidth(Theme::system(13, QFont::DemiBold), title_) + 8;
    if (link_) width += link_->sizeHint().width();
    return {width, 20};
}

// Runs after the link is made and on each resize, as no layout holds the link. It keeps its hinted
// width at the trailing end.
void CardHeader::place() {
    if (!link_) return;
    const QSize size = link_->sizeHint();
    link_->setGeometry(CardPaint::visual(this, QRectF(rect()),
                                         QRectF(width() - size.width(), 0, size.width(), 20))
                           .toRect());
}

void CardHeader::resizeEvent(QResizeEvent*) { place(); }

void CardHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    const QFont titleFont = Theme::system(13, QFont::DemiBold);
    const double linkWidth = link_ ? link_->width() + 8 : 0;
    // The title ends 8 before the link at the latest: in a header 300 wide with a link of 60, it
    // gets at most 232 and is elided beyond that. The badge follows the title's drawn width.
    const double titleWidth = std::min<double>(Painting::textWidth(titleFont, title_), width() - linkWidth);
    painter.setFont(titleFont);
    painter.setPen(Theme::color(ColorRole::textPrimary));
    const QString shown = QFontMetricsF(titleFont).elidedText(title_, Qt::ElideRight, titleWidth);
    Painting::drawText(painter, CardPaint::visual(this, bounds, QRectF(0, 0, titleWidth, 20)),
                       Qt::AlignLeading | Qt::AlignVCenter, shown);
    if (!count_) return;
    const QFont badgeFont = Theme::system(11, QFont::Medium);
    const QString number = QString::fromStdString(L10n::number(*count_));
    // At least as wide as it is high, so that a single digit sits in a circle: a number 5 wide
    // would need 17 and gets 18, one 20 wide gets 32.
    const double badgeWidth = std::max<double>(18, Painting::textWidth(badgeFont, number) + 12);
    const QRectF badge = CardPaint::visual(this, bounds, QRectF(titleWidth + 8, 1, badgeWidth, 18));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(ColorRole::bgHover));
    painter.drawRoundedRect(badge, 9, 9);
    painter.setFont(badgeFont);
    painter.setPen(Theme::color(ColorRole::textSecondary));
    painter.drawText(badge, Qt::AlignCenter, number);
}

double StatCard::valueHeight() {
    // 30 is the least; a taller font raises it, rounded up to a whole pixel so that the rows below
    // do not land between pixels.
    return std::max(30.0, std::ceil(QFontMetricsF(Theme::amount(24, QFont::Medium)).height()));
}

double StatCard::contextHeight() { return std::max(14.0, std::ceil(QFontMetricsF(Theme::system(11)).height())); }

int StatCard::preferredHeight() {
    // From the top: inset, label row, gap, value, gap, chip, gap, context line, bottom inset. With
    // the least heights that is 14 + 20 + 6 + 30 + 8 + 20 + 8 + 14 + 16 = 136.
    return static_cast<int>(std::ceil(14 + 20 + 6 + valueHeight() + 8 + 20 + 8 + contextHeight() + 16));
}

StatCard::StatCard(QWidget* parent) : KitButton(parent) {
    // Asks Qt for the hover events that `event` turns into `hovering_`.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(preferredHeight());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void StatCard::setProps(Props props) {
    // Equal props end here, so setting them again costs no repaint and no new layout.
    if (props == props_) return;
    props_ = std::move(props);
    nameByWords();
    // Only a wrapped context can change the height with its text; otherwise the height is fixed.
    if (wrapsContext_) updateGeometry();
    update();
}

// Empty parts are dropped so that no stray commas are read: "Sales", "120", a chip "+5%" and no
// context give "Sales 120, +5%". A control's own name is read at this moment, so it should be set
// before the control is handed to `setLabelWidget`.
void StatCard::nameByWords() {
    // The words it shows: its label (or what the control in its place says), the figure, the
    // chip and the line under them.
    const QString label = labelWidget_ ? labelWidget_->accessibleName() : props_.label;
    QStringList words{label + QLatin1Char(' ') + props_.value, props_.chip.text, props_.context};
    words.removeAll(QString());
    setAccessibleName(words.join(QStringLiteral(", ")).trimmed());
}

void StatCard::setLabelWidget(QWidget* label) {
    labelWidget_ = label;
    // Taking a new parent hides a widget, hence the `show` after it. `label` must not be null.
    label->setParent(this);
    label->show();
    nameByWords();
    // Places the control at once, without waiting for a resize; the handler does not look at its
    // event.
    resizeEvent(nullptr);
}

QSize StatCard::sizeHint() const { return {240, heightForWidth(240)}; }

void StatCard::setWrapsContext(bool wraps) {
    wrapsContext_ = wraps;
    if (wraps) {
        // A fixed height sets both the minimum and the maximum, so the maximum has to be released
        // before the card can grow. The policy's flag makes layouts ask `heightForWidth`; the
        // other branch takes all of this back.
        setMinimumHeight(preferredHeight());
        setMaximumHeight(QWIDGETSIZE_MAX);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    } else {
        setFixedHeight(preferredHeight());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    updateGeometry();
}

QStringList StatCard::contextLines(int width) const {
    // The figure block's width: the card's less its insets.
    return TextBlock::lines(Theme::system(11), props_.context, std::max(1, width - 24 - 12));
}

int StatCard::heightForWidth(int width) const {
    if (!wrapsContext_) return preferredHeight();
    const qsizetype lines = contextLines(width).size();
    if (lines <= 1) return preferredHeight();
    // The preferred height already holds one context line, which is taken off before the whole
    // block is added: 136 with a block 42 high and a line of 14 gives 164.
    return preferredHeight() + TextBlock::height(Theme::system(11), lines) - static_cast<int>(contextHeight());
}

void StatCard::resizeEvent(QResizeEvent*) {
    if (!labelWidget_) return;
    const QSize size = labelWidget_->sizeHint();
    // Less the side insets, and less 8 and 20 kept free at the trailing end, where the hover
    // symbol appears. A card 240 wide leaves the control 188.
    const double room = width() - 24 - 8 - 20;
    const QRectF place(12, 14, std::min<double>(size.width(), room), 20);
    labelWidget_->setGeometry(CardPaint::visual(this, QRectF(rect()), place).toRect());
}

bool StatCard::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
        hovering_ = true;
        update();
        break;
    case QEvent::HoverLeave:
        hovering_ = false;
        update();
        break;
    default: break;
    }
    // The base class gets the hover events too; nothing is consumed here.
    return KitButton::event(event);
}

void StatCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF bounds(rect());
    // Comes first, as it covers the card's ground and clips all later painting to the rounded
    // corners.
    CardPaint::surface(painter, bounds, hovering_);
    feedback_.apply(painter);
    const auto vis = [&](const QRectF& r) { return CardPaint::visual(this, bounds, r); };
    const double inner = width() - 24;

    // Label row, 20 high at y 14.
    const double labelTop = 14;
    // Measured even while the pointer is away, so that the label keeps its room and does not shift
    // or shorten when the symbol appears.
    const QPixmap hover = Painting::symbol(this, props_.hoverSymbol.isEmpty() ? QStringLiteral("chevron.forward")
                                                                               : props_.hoverSymbol,
                                           10, Icons::Weight::semibold, ColorRole::textTertiary);
    const QSizeF hoverSize = hover.deviceIndependentSize();
    if (!labelWidget_) {
        double x = 12 + 6;
        if (!props_.symbol.isEmpty()) {
            const QPixmap icon = Painting::symbol(this, props_.symbol, 11, Icons::Weight::regular, ColorRole::textTertiary);
            const QSizeF size = icon.deviceIndependentSize();
            painter.drawPixmap(vis(QRectF(x, labelTop + (20 - size.height()) / 2, size.width(), size.height())).topLeft(),
                               icon);
            x += size.width() + 6;
        }
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textTertiary));
        // Ends 8 before the hover symbol: with a card 240 wide, a symbol 10 wide and no icon, the
        // label runs from 18 to 204 and the symbol starts at 212.
        const double room = 12 + inner - 8 - hoverSize.width() - 6 - x;
        Painting::drawText(painter, vis(QRectF(x, labelTop, room, 20)), Qt::AlignLeading | Qt::AlignVCenter,
                           QFontMetricsF(Theme::uiSmall()).elidedText(props_.label, Qt::ElideRight, room));
    }
    if (hovering_)
        painter.drawPixmap(vis(QRectF(12 + inner - 6 - hoverSize.width(), labelTop + (20 - hoverSize.height()) / 2,
                                      hoverSize.width(), hoverSize.height()))
                               .topLeft(),
                           hover);

    // Figure block, inset 6 more, from y 40.
    const double left = 18;
    const double blockWidth = inner - 12;
    const double valueTop = labelTop + 20 + 6;
    const double valueRow = valueHeight();
    // A single value makes no line, so the figure then has the whole block.
    const bool spark = props_.series.size() >= 2;
    const double valueRoom = blockWidth - (spark ? Sparkline::width + 8 : 0);
    // A figure too wide for the tile is drawn smaller, whole.
    painter.setFont(Painting::fitting(Theme::amount(24, QFont::Medium), {props_.value}, valueRoom));
    painter.setPen(Theme::color(ColorRole::textPrimary));
    Painting::drawText(painter, vis(QRectF(left, valueTop, valueRoom, valueRow)), Qt::AlignLeading | Qt::AlignBottom,
                       props_.value);
    if (spark) {
        const QRectF box = vis(QRectF(left + blockWidth - Sparkline::width, valueTop + valueRow - 7 - Sparkline::height,
                                      Sparkline::width, Sparkline::height));
        CardPaint::sparkline(painter, box.topLeft(), props_.series);
    }
    const double chipTop = valueTop + valueRow + 8;
    // The size is needed before painting, since mirroring the chip takes its width. Both calls
    // must be given the same room.
    const QSizeF chip = CardPaint::chipSize(props_.chip, blockWidth);
    CardPaint::chip(painter, this, vis(QRectF(QPointF(left, chipTop), chip)).topLeft(), props_.chip, blockWidth);
    const double contextTop = chipTop + 20 + 8;
    if (wrapsContext_) {
        const QStringList lines = contextLines(width());
        // A context that fits on one line falls through to the painting below, matching
        // `heightForWidth`, which adds height only from two lines on.
        if (lines.size() > 1) {
            const QFont font = Theme::system(11);
            const QRect box(static_cast<int>(left), static_cast<int>(contextTop), static_cast<int>(blockWidth),
                            TextBlock::height(font, lines.size()));
            TextBlock::draw(painter, box, rect(), layoutDirection(), lines, font, ColorRole::textTertiary,
                            Qt::AlignLeading);
            return;
        }
    }
    // The font and the text come back as a pair and are used together, as the text was fitted in
    // that font.
    const Painting::FittedLine context = Painting::keepingFigures(Theme::system(11), props_.context, blockWidth);
    painter.setFont(context.font);
    painter.setPen(Theme::color(ColorRole::textTertiary));
    Painting::drawText(painter, vis(QRectF(left, contextTop, blockWidth, contextHeight())),
                       Qt::AlignLeading | Qt::AlignVCenter, context.text);
}

} // namespace kelvo

#include "moc_OverviewCards.cpp"
