/*
 * Draws a text link and a notice card that breaks its own text into lines. `setProps` hands over
 * to `refresh` when something shown has changed; `relayout` breaks the text for the current width
 * into `lines_` and places the link below, and `paintEvent` draws those lines. `heightForWidth`
 * breaks the text again for the width it is asked about. All of them must use the same font and
 * text width, or the card's height stops matching what is drawn.
 */
#include "app/views/kit/layout/NoticeCard.h"

#include <QPainter>
#include <QPointer>
#include <QStyle>

#include <cmath>

#include "app/views/kit/Painting.h"
#include "app/views/kit/TextBlock.h"

namespace kelvo {

namespace {

using namespace PanelParts;

// Rounded down, so a line broken to this width stays inside a fractional room.
int textWidthIn(int cardWidth) { return static_cast<int>(std::floor(noticeTextWidth(cardWidth))); }

// Rounded up, so a fractional height does not cut the last line or the link.
int cardHeight(const QStringList& lines, bool link) {
    const QFont font = Theme::uiSmall();
    const std::optional<double> linkHeight = link ? std::optional<double>(TextBlock::height(font, 1)) : std::nullopt;
    return static_cast<int>(std::ceil(noticeHeight(TextBlock::height(font, lines.size()), linkHeight)));
}

} // namespace

LinkButton::LinkButton(QWidget* parent) : KitButton(parent) {
    setFont(Theme::uiSmall());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void LinkButton::setTitle(const QString& title) {
    if (title == text()) return;
    setText(title);
    setAccessibleName(title);
    updateGeometry();
    update();
}

// `paintEvent` draws inside `clearOfRing`, which has to take off what `withRingRoom` adds here, or
// a link at its hinted size would be cut with an ellipsis.
QSize LinkButton::sizeHint() const {
    return withRingRoom(QSize(Painting::textWidth(font(), text()), TextBlock::height(font(), 1)));
}

void LinkButton::setRole(ColorRole role) {
    role_ = role;
    update();
}

void LinkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (isEnabled()) feedback_.apply(painter);
    painter.setPen(Theme::color(isEnabled() ? role_ : ColorRole::textDisabled));
    const QRect room = clearOfRing();
    Painting::drawText(painter, room, Qt::AlignLeading | Qt::AlignVCenter,
                       fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}

// Narrower than the least width the text column would vanish.
NoticeCard::NoticeCard(QWidget* parent)
    : WrappingWidget(360, static_cast<int>(2 * noticePaddingX + noticeIconWidth + 2 * noticeSpacing) + 40, parent),
      link_(new LinkButton(this)) {
    setObjectName(QStringLiteral("noticeCard"));
    link_->setObjectName(QStringLiteral("noticeLink"));
    link_->hide();
    // Reads `props_` at the click, so the action set last is the one that runs.
    link_->onClick = [this] {
        // The action may delete this card; it runs from a copy.
        if (const std::function<void()> action = props_.link ? props_.link->action : nullptr) action();
    };
}

void NoticeCard::setProps(Props props) {
    // The action is left out: functions cannot be compared, and a new one changes nothing on
    // screen.
    const bool linkSame =
        props.link.has_value() == props_.link.has_value() && (!props.link || props.link->title == props_.link->title);
    // While `lines_` is empty the props never count as the same, so a first call equal to the
    // defaults still reaches `refresh`.
    const bool same = props.symbol == props_.symbol && props.text == props_.text && props.tone == props_.tone &&
                      props.color == props_.color && linkSame && !lines_.isEmpty();
    // Stored before the early return, so a new action is kept even when the rest is the same; the
    // comparison has to come first because `props` is moved from here.
    props_ = std::move(props);
    if (same) return;
    setAccessibleName(props_.text);
    link_->setTitle(props_.link ? props_.link->title : QString());
    link_->setVisible(props_.link.has_value());
    refresh();
}

PanelParts::NoticeLook NoticeCard::look() const { return noticeLook(props_.tone, props_.color); }

// Leaves `lines_` alone, since a layout may ask about widths it never gives.
int NoticeCard::heightForWidth(int width) const {
    return cardHeight(TextBlock::lines(Theme::uiSmall(), props_.text, textWidthIn(width)), props_.link.has_value());
}

void NoticeCard::relayout() {
    const QFont font = Theme::uiSmall();
    lines_ = TextBlock::lines(font, props_.text, textWidthIn(width()));
    if (!props_.link) return;
    const int x = static_cast<int>(noticePaddingX + noticeIconWidth + noticeSpacing);
    const int y = static_cast<int>(noticePaddingY) + TextBlock::height(font, lines_.size()) + 4;
    // A title wider than the text column gets the column's width, and the link cuts it when
    // painting.
    const QSize size(std::min(link_->sizeHint().width(), textWidthIn(width())), link_->sizeHint().height());
    // Worked out from the left, then mirrored: in a card 300 wide, a link 100 wide at 30 lands at
    // 170 in a right-to-left layout.
    link_->setGeometry(QStyle::visualRect(layoutDirection(), rect(), QRect(QPoint(x, y), size)));
}

void NoticeCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const NoticeLook shown = look();
    Painting::roundedBox(painter, QRectF(rect()), 8, Painting::tinted(shown.fill, shown.fillOpacity),
                         Painting::tinted(shown.stroke, shown.strokeOpacity), 1);
    const Qt::LayoutDirection direction = layoutDirection();
    const QFont font = Theme::uiSmall();
    const int top = static_cast<int>(noticePaddingY);
    const int left = static_cast<int>(noticePaddingX);
    // The icon stands on the first line of the text.
    const QPixmap icon = Painting::symbol(this, props_.symbol, 12, Icons::Weight::regular, shown.icon);
    const int side = qRound(icon.deviceIndependentSize().width());
    const int firstLine = TextBlock::height(font, 1);
    const QRect iconBox(left + (static_cast<int>(noticeIconWidth) - side) / 2, top + (firstLine - side) / 2, side,
                        side);
    painter.drawPixmap(QStyle::visualRect(direction, rect(), iconBox).topLeft(), icon);
    const int textX = left + static_cast<int>(noticeIconWidth + noticeSpacing);
    const QRect textBox(textX, top, textWidthIn(width()), TextBlock::height(font, lines_.size()));
    TextBlock::draw(painter, textBox, rect(), direction, lines_, font, ColorRole::textSecondary, Qt::AlignLeading);
}

} // namespace kelvo

#include "moc_NoticeCard.cpp"
