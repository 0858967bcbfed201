/*
 * Paints the calendar's bars, buttons and empty-month card by hand with QPainter, from state the
 * setters have stored. A setter keeps the new data, renews the accessible name or child widgets
 * that depend on it and asks for a repaint; the paint handlers then read that state and change
 * none of it. Positions are worked out as if the text ran left to right and are turned for the
 * layout direction as they are drawn or set. Sizes are measured with the same fonts and gaps as
 * the painting uses, so a number changed in a size hint has to change in its paint handler too.
 * Presses leave through callbacks, which are checked for being set before they are called.
 */
#include "app/views/calendar/CalendarBars.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/calendar/CalendarPaint.h"
#include "app/views/calendar/model/CalendarText.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

using CalendarPaint::color;

// These fonts are made in one place because measuring and drawing both call them; a size changed
// on one side alone would misplace or squeeze the text.
QFont headlineFont() { return Theme::system(11); }
QFont netFont() { return Theme::amount(22, QFont::DemiBold); }
QFont figureFont() { return Theme::amount(12, QFont::DemiBold); }
QFont pillFont() { return Theme::amount(11); }
constexpr int sidePadding = 20;
constexpr int headlineGap = 2;

// Shared by the size hint, the placing of the pills and the painting: the compact pill row starts
// 8 below this height, so all three must agree on it.
int headlineHeight() { return QFontMetrics(headlineFont()).height() + headlineGap + QFontMetrics(netFont()).height(); }

// The width a figure takes when nothing limits it. The 6 is the gap `drawFigure` leaves between
// label and value, and a missing value is measured as the dash that is drawn for it.
int figureWidth(const QString& label, const std::optional<QString>& value) {
    return CalendarPaint::width(Theme::uiSmall(), label) + 6 + CalendarPaint::width(figureFont(), value.value_or(CalendarText::noAmount));
}

// One figure of the bar: the label, then 6 on the value ("—" in tertiary without one), within
// `room` (the value drawn smaller where it would run past it). Gives the width it took.
int drawFigure(QPainter& painter, const QRect& whole, int x, int y, int h, const QString& label,
               const std::optional<QString>& value, ColorRole role, Qt::LayoutDirection direction, int room) {
    // The label keeps its full width whatever `room` is; the value alone gives way.
    const int labelWidth = CalendarPaint::width(Theme::uiSmall(), label);
    CalendarPaint::text(painter, whole, QRect(x, y, labelWidth, h), Qt::AlignLeading | Qt::AlignVCenter, label, Theme::uiSmall(),
         color(ColorRole::textTertiary), direction);
    const QString shown = value.value_or(CalendarText::noAmount);
    // With a room of 152 and a label 20 wide, the value gets at most 152 - 20 - 6 = 126. The inner
    // bound keeps the width from going negative when the label alone fills the room.
    const int valueWidth = std::min(CalendarPaint::width(figureFont(), shown), std::max(0, room - labelWidth - 6));
    CalendarPaint::text(painter, whole, QRect(x + labelWidth + 6, y, valueWidth, h),
                        Qt::AlignLeading | Qt::AlignVCenter, shown, figureFont(),
                        color(value ? role : ColorRole::textTertiary), direction);
    // The width as drawn, not as wished for, so that a caller can set the next figure right after
    // this one.
    return labelWidth + 6 + valueWidth;
}

// One pill of the summary bar; its look comes from the pill it shows.
class PillButton : public KitButton {
public:
    // The pill is fixed for the life of the button: there is no setter, so the bar makes new
    // buttons when its pills change.
    PillButton(CalendarSummary::Pill pill, QWidget* parent) : KitButton(parent), pill_(std::move(pill)) {
        setObjectName(pill_.filter == CalendarFilter::overdue ? QStringLiteral("calendarOverduePill")
                                                              : QStringLiteral("calendarDraftsPill"));
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(pill_.text);
        Painting::followTheme(this);
    }
    [[nodiscard]] QSize sizeHint() const override {
        // Side padding 7, symbol, gap 4, text, padding 7. `paintEvent` lays out the same run, and
        // the bar counts on the height of 22 when it centres the pills and reserves their row.
        return {7 + qRound(Icons::pixelsForPoints(9)) + 4 + CalendarPaint::width(pillFont(), pill_.text) + 7, 22};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        feedback_.apply(painter);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor foreground = Theme::color(pill_.foreground);
        painter.setBrush(Theme::color(pill_.background));
        // The outline marks a pill that is on; otherwise the fill stands alone.
        painter.setPen(pill_.on ? QPen(foreground, 1) : Qt::NoPen);
        // Half a pixel in on each side keeps the 1 wide outline inside the widget. At a height of
        // 22 the box is 21 high, so a radius of 10.5 makes the ends fully round.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10.5, 10.5);
        const int side = qRound(Icons::pixelsForPoints(9));
        CalendarPaint::symbol(painter, this, rect(), QRect(7, 0, side, height()), pill_.symbol, 9, Icons::Weight::semibold,
                              pill_.foreground);
        // At the hinted width this comes to the measured text width plus 1, a pixel to spare
        // before the text has to be fitted.
        CalendarPaint::text(painter, rect(), QRect(7 + side + 4, 0, width() - 7 - side - 4 - 7 + 1, height()),
             Qt::AlignLeading | Qt::AlignVCenter, pill_.text, pillFont(), foreground, layoutDirection());
    }

private:
    CalendarSummary::Pill pill_;
};

} // namespace

BlueButton::BlueButton(QWidget* parent) : KitButton(parent) {
    setCursor(Qt::PointingHandCursor);
    Painting::followTheme(this);
}

// Equal props return early, so a parent may call this on each of its own updates without causing a
// new layout or repaint.
void BlueButton::setProps(const Props& props) {
    if (props == props_) return;
    props_ = props;
    setEnabled(props_.enabled);
    setAccessibleName(props_.text);
    setCursor(props_.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Text, chevron, inset and height all feed `sizeHint`, so the layout has to ask for it again.
    updateGeometry();
    update();
}

// The chevron adds its gap of 4 and its own width; `paintEvent` computes the same sum.
QSize BlueButton::sizeHint() const {
    const int chevron = props_.chevron ? 4 + qRound(Icons::pixelsForPoints(9)) : 0;
    return {props_.inset + CalendarPaint::width(Theme::uiMedium(), props_.text) + chevron + props_.inset, props_.height};
}

void BlueButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Off by its props or by the books (`BooksLock`).
    const bool on = props_.enabled && isEnabled();
    if (on) feedback_.apply(painter);
    Painting::roundedBox(painter, QRectF(rect()), 6, Theme::color(on ? ColorRole::systemBlue : ColorRole::bgHover), QColor(),
                         0);
    const ColorRole foreground = on ? ColorRole::white : ColorRole::textDisabled;
    const int chevron = props_.chevron ? 4 + qRound(Icons::pixelsForPoints(9)) : 0;
    // A button narrower than its hint takes the loss from the text, never from the chevron or
    // insets. For a width of 100, insets of 10 and a chevron part of 16, the text gets at most 64.
    const int run = std::min(CalendarPaint::width(Theme::uiMedium(), props_.text), this->width() - 2 * props_.inset - chevron);
    // Text and chevron are centred as one run: in that example (100 - 64 - 16) / 2 = 10, which is
    // the inset again. A wider button shares its spare room between both sides.
    const int start = (this->width() - run - chevron) / 2;
    CalendarPaint::text(painter, rect(), QRect(start, 0, run, height()), Qt::AlignLeading | Qt::AlignVCenter, props_.text,
         Theme::uiMedium(), Theme::color(foreground), layoutDirection());
    if (props_.chevron) {
        // Taking the 4 off `chevron` leaves the width of the symbol without its gap.
        CalendarPaint::symbol(painter, this, rect(), QRect(start + run + 4, 0, chevron - 4, height()),
                              QStringLiteral("chevron.forward"), 9, Icons::Weight::bold, foreground);
    }
}

ChevronLink::ChevronLink(QString title, QWidget* parent) : KitButton(parent), title_(std::move(title)) {
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title_);
}

QSize ChevronLink::sizeHint() const {
    // The ring room added around the content is what `paintEvent` skips with `ringRoom` before the
    // text; the 3 is the gap before the chevron in both.
    return withRingRoom({CalendarPaint::width(Theme::uiSmall(), title_) + 3 + qRound(Icons::pixelsForPoints(9)), 20});
}

void ChevronLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    feedback_.apply(painter);
    const int textWidth = CalendarPaint::width(Theme::uiSmall(), title_);
    CalendarPaint::text(painter, rect(), QRect(ringRoom, 0, textWidth, height()), Qt::AlignLeading | Qt::AlignVCenter, title_,
         Theme::uiSmall(), Theme::color(ColorRole::accentText), layoutDirection());
    CalendarPaint::symbol(painter, this, rect(), QRect(ringRoom + textWidth + 3, 0, qRound(Icons::pixelsForPoints(9)), height()),
                          QStringLiteral("chevron.forward"), 9, Icons::Weight::semibold, ColorRole::accentText);
}

CalendarSummaryBar::CalendarSummaryBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("calendarSummary"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

void CalendarSummaryBar::setProps(CalendarSummary::Bar bar, bool compact) {
    // Equal data is not enough to return: buttons must also be there exactly when the bar has
    // pills, or they would be left unbuilt or left over.
    if (bar == bar_ && compact == compact_ && !pills_.empty() == !bar.pills.empty()) return;
    // Has to be worked out before `bar_` is replaced below, since it compares the old pills with
    // the new ones.
    const bool pillsChanged = bar.pills != bar_.pills || pills_.size() != bar.pills.size();
    bar_ = std::move(bar);
    compact_ = compact;
    // Said as it reads: the headline, the net, then money in and out after their labels.
    setAccessibleName(SpokenText::joined({bar_.headline, bar_.net,
                                          SpokenText::labelled(kelvo::tr("In"), bar_.moneyIn.value_or(QString())),
                                          SpokenText::labelled(kelvo::tr("Out"), bar_.moneyOut.value_or(QString()))}));
    if (pillsChanged) {
        // Deleted later, not at once: a press may run `onPill`, whose handler may come back here
        // with new props while the pressed button is still in its own click handler.
        for (QAbstractButton* pill : pills_) pill->deleteLater();
        pills_.clear();
        for (const CalendarSummary::Pill& pill : bar_.pills) {
            auto* button = new PillButton(pill, this);
            // Copied for the callback because `pill` refers into `bar_.pills`, which a later call
            // replaces while the button may still exist.
            const CalendarFilter filter = pill.filter;
            button->onClick = [this, filter] {
                if (onPill) onPill(filter);
            };
            // Needed because a child made after its parent is already on screen stays hidden until
            // it is shown.
            button->show();
            pills_.push_back(button);
        }
    }
    updateGeometry();
    // Called directly, as a change of pills or mode need not change the bar's size and then no
    // resize event would place them.
    arrange();
    update();
}

// The pointer holds until the pills next change, when `setProps` gives up the old buttons; ask
// again rather than keeping it.
QAbstractButton* CalendarSummaryBar::pill(CalendarFilter filter) const {
    // Button and pill match by index, because `setProps` builds the buttons in the order of
    // `bar_.pills`.
    for (std::size_t i = 0; i < pills_.size() && i < bar_.pills.size(); ++i)
        if (bar_.pills[i].filter == filter) return pills_[i];
    return nullptr;
}

QSize CalendarSummaryBar::sizeHint() const {
    if (!compact_) return {800, 68};
    // A gap of 8 and a pill height of 22, the row `arrange` places under the headline. Without
    // pills the compact bar is 30 lower.
    const int pills = bar_.pills.empty() ? 0 : 8 + 22;
    return {600, 12 + headlineHeight() + pills + 12};
}

void CalendarSummaryBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

void CalendarSummaryBar::arrange() {
    // The pills: after the headline and figures on a row of their own when compact, at the
    // trailing end of the row when wide.
    int total = 0;
    for (QAbstractButton* pill : pills_) total += pill->sizeHint().width();
    // Gaps lie between pills, so three pills add 16. The lower bound of 1 makes no pills give 0
    // instead of wrapping the unsigned size around.
    total += 8 * static_cast<int>(std::max<std::size_t>(pills_.size(), 1) - 1);
    // In a wide bar of 800 with pills taking 150 in all, the first starts at 800 - 20 - 150 = 630.
    // It never starts before the leading padding, even when the pills do not fit.
    int x = compact_ ? sidePadding : std::max(sidePadding, width() - sidePadding - total);
    const int y = compact_ ? 12 + headlineHeight() + 8 : (height() - 22) / 2;
    for (QAbstractButton* pill : pills_) {
        const QSize size = pill->sizeHint();
        // `x` keeps running in reading order and just the final rectangle is turned, so the first
        // pill also comes first in a right-to-left layout.
        pill->setGeometry(CalendarPaint::visual(rect(), QRect(QPoint(x, y), size), layoutDirection()));
        x += size.width() + 8;
    }
}

void CalendarSummaryBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    const QRect whole = rect();
    const int lineHeight = QFontMetrics(headlineFont()).height();
    const int netHeight = QFontMetrics(netFont()).height();
    // Fixed at 12 when compact, because the pill row is placed from the same 12; centred when
    // there is one row.
    const int headTop = compact_ ? 12 : (height() - headlineHeight()) / 2;
    // The headline and the net take at most half the bar when compact, else what the bar and the
    // pills beside it leave; a net too wide for that is drawn smaller.
    int pills = 0;
    for (const QAbstractButton* pill : pills_) pills += pill->sizeHint().width() + 8;
    // Wide, the fixed parts come off first: both paddings, 32 before the split bar, its 320, and
    // 16 before the pills. A bar of 800 with 150 for pills and their gaps leaves 800 - 40 - 32 -
    // 320 - 16 - 150 = 242.
    const int headRoom = compact_ ? (width() - 2 * sidePadding) / 2 : width() - 2 * sidePadding - 32 - 320 - 16 - pills;
    // The headline's own width is the least this can be, so a tight or even negative `headRoom`
    // narrows the net but never the headline.
    const int headWidth = std::min(
        std::max(CalendarPaint::width(headlineFont(), bar_.headline), CalendarPaint::width(netFont(), bar_.net)),
        std::max(headRoom, CalendarPaint::width(headlineFont(), bar_.headline)));
    CalendarPaint::text(painter, whole, QRect(sidePadding, headTop, headWidth, lineHeight), Qt::AlignLeading | Qt::AlignVCenter,
         bar_.headline, headlineFont(), color(ColorRole::textTertiary), direction);
    CalendarPaint::text(painter, whole, QRect(sidePadding, headTop + lineHeight + headlineGap, headWidth, netHeight),
         Qt::AlignLeading | Qt::AlignVCenter, bar_.net, netFont(), color(bar_.netRole), direction);

    const QString in = kelvo::tr("In");
    const QString out = kelvo::tr("Out");
    const int figureHeight = QFontMetrics(figureFont()).height();
    if (compact_) {
        // The figures on the headline's bottom line, 16 apart.
        int x = sidePadding + headWidth + 16;
        // The figures end 3 above the bottom of the net's line.
        const int y = headTop + headlineHeight() - figureHeight - 3;
        // What remains after the head is halved, less the gap between the figures. With a width of
        // 400 and a head of 120, `x` is 156 and each figure gets (400 - 20 - 156 - 16) / 2 = 104.
        const int room = (width() - sidePadding - x - 16) / 2;
        // Moves on by the width really drawn, so "Out" follows "In" closely instead of starting at
        // a fixed half.
        x +=
            drawFigure(painter, whole, x, y, figureHeight, in, bar_.moneyIn, ColorRole::positive, direction, room) + 16;
        drawFigure(painter, whole, x, y, figureHeight, out, bar_.moneyOut, ColorRole::negative, direction, room);
    } else {
        const int left = sidePadding + headWidth + 32;
        const int barWidth = 320;
        // Centres the block of figures, gap of 8 and split bar of 5 as a whole.
        const int top = (height() - (figureHeight + 8 + 5)) / 2;
        // Half the bar less 8 gives 152 each, which keeps 16 free between the two figures when
        // both are at their limit.
        const int room = barWidth / 2 - 8;
        drawFigure(painter, whole, left, top, figureHeight, in, bar_.moneyIn, ColorRole::positive, direction, room);
        // The same width `drawFigure` will arrive at while the label fits the room, so the "Out"
        // figure ends flush with the end of the split bar.
        const int outWidth = std::min(figureWidth(out, bar_.moneyOut), room);
        drawFigure(painter, whole, left + barWidth - outWidth, top, figureHeight, out, bar_.moneyOut,
                   ColorRole::negative, direction, room);
        const double first = CalendarSummary::inWidth(bar_.share, barWidth);
        const QRectF inBar(left, top + figureHeight + 8, first, 5);
        // The outgoing part takes the rest after a gap of 2: with 200 for money in, it gets 320 -
        // 200 - 2 = 118. From 318 on nothing is left, and the bound keeps the width at 0.
        const QRectF outBar(left + first + 2, top + figureHeight + 8, std::max(0.0, barWidth - first - 2), 5);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (const auto& [logical, role] : {std::pair{inBar, bar_.empty ? ColorRole::bgActive : ColorRole::chartIn},
                                            std::pair{outBar, bar_.empty ? ColorRole::bgActive : ColorRole::chartOut}}) {
            // A part without width is left out, so a month with money on one side shows a single
            // bar.
            if (logical.width() <= 0) continue;
            // Mirrored here to keep the fractional width: in a bar of 800, a part from 200 to 350
            // is shown from 450 to 600.
            const QRectF shown = direction == Qt::RightToLeft
                                     ? QRectF(width() - logical.right(), logical.top(), logical.width(), logical.height())
                                     : logical;
            painter.setBrush(Theme::color(role));
            painter.drawRoundedRect(shown, 2.5, 2.5);
        }
    }
    // Drawn last so the line lies over whatever reaches the bottom edge.
    Painting::hairline(painter, QRectF(whole), Painting::LineEdge::bottom, ColorRole::border, direction);
}

CalendarLegend::CalendarLegend(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("calendarLegend"));
    setFixedHeight(28);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Painting::followTheme(this);
}

// The swatches say nothing to a screen reader, so the labels joined in order become the accessible
// name.
void CalendarLegend::setItems(std::vector<CalendarPage::LegendItem> items) {
    if (items == items_) return;
    items_ = std::move(items);
    QStringList labels;
    for (const CalendarPage::LegendItem& item : items_) labels << item.label;
    setAccessibleName(SpokenText::joined(labels));
    update();
}

QSize CalendarLegend::sizeHint() const { return {600, 28}; }

void CalendarLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The ground goes down first, since everything after it is painted on top.
    painter.fillRect(rect(), Theme::color(ColorRole::bgSidebar));
    const Qt::LayoutDirection direction = layoutDirection();
    int x = sidePadding;
    painter.setRenderHint(QPainter::Antialiasing);
    for (const CalendarPage::LegendItem& item : items_) {
        const QColor tint = color(item.tint);
        const QRectF swatch = CalendarPaint::visual(rect(), QRect(x, (height() - 9) / 2, 9, 9), direction);
        if (item.filled) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(tint);
            painter.drawRoundedRect(swatch, 2, 2);
        } else {
            painter.setPen(QPen(tint, 1.5));
            painter.setBrush(Qt::NoBrush);
            // A pen of 1.5 spreads 0.75 to each side of its path; moving the path in by that much
            // makes an outlined swatch as large as a filled one, 9 by 9.
            painter.drawRoundedRect(swatch.adjusted(0.75, 0.75, -0.75, -0.75), 2, 2);
        }
        const int labelWidth = CalendarPaint::width(Theme::uiSmall(), item.label);
        CalendarPaint::text(painter, rect(), QRect(x + 9 + 6, 0, labelWidth, height()), Qt::AlignLeading | Qt::AlignVCenter, item.label,
             Theme::uiSmall(), color(ColorRole::textSecondary), direction);
        // Swatch, gap, label and 14 before the next item: a label of 50 moves the next swatch on
        // by 79.
        x += 9 + 6 + labelWidth + 14;
    }
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, direction);
}

CalendarCashStrip::CalendarCashStrip(QWidget* parent) : QWidget(parent), button_(new BlueButton(this)) {
    setObjectName(QStringLiteral("calendarCashStrip"));
    setFixedHeight(40);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button_->setObjectName(QStringLiteral("calendarComingUp"));
    Painting::followTheme(this);
}

void CalendarCashStrip::setStrip(const CalendarPage::CashStrip& strip) {
    if (strip == strip_) return;
    strip_ = strip;
    setAccessibleName(
        SpokenText::joined({SpokenText::labelled(kelvo::tr("Cash today"), strip_.cashToday), strip_.projected}));
    // In the order of `BlueButton::Props`: text, chevron, height 24, inset 10, enabled.
    button_->setProps({strip_.button, true, 24, 10, true});
    // A new text can change the button's width while the strip keeps its size, so the placing is
    // run by hand. There is no real event, hence the null that `resizeEvent` checks for.
    resizeEvent(nullptr);
    update();
}

QSize CalendarCashStrip::sizeHint() const { return {600, 40}; }

void CalendarCashStrip::resizeEvent(QResizeEvent* event) {
    if (event) QWidget::resizeEvent(event);
    const QSize size = button_->sizeHint();
    // Held to the trailing end and centred in height, at its own hinted size.
    button_->setGeometry(CalendarPaint::visual(
        rect(), QRect(width() - sidePadding - size.width(), (height() - size.height()) / 2, size.width(), size.height()),
        layoutDirection()));
}

void CalendarCashStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    const QString label = kelvo::tr("Cash today");
    int x = sidePadding;
    const int labelWidth = CalendarPaint::width(Theme::uiSmall(), label);
    CalendarPaint::text(painter, rect(), QRect(x, 0, labelWidth, height()), Qt::AlignLeading | Qt::AlignVCenter, label, Theme::uiSmall(),
         color(ColorRole::textTertiary), direction);
    x += labelWidth + 10;
    const QFont cashFont = Theme::amount(12, QFont::DemiBold);
    const int cashWidth = CalendarPaint::width(cashFont, strip_.cashToday);
    CalendarPaint::text(painter, rect(), QRect(x, 0, cashWidth, height()), Qt::AlignLeading | Qt::AlignVCenter, strip_.cashToday,
         cashFont, color(ColorRole::textPrimary), direction);
    x += cashWidth + 10;
    // The projection gets what is left between the cash and 8 before the button. With a width of
    // 400, a button of 110 and `x` at 180 that is 400 - 20 - 110 - 8 - 180 = 82; in a strip too
    // narrow for it the width is held at 0.
    const int room = width() - sidePadding - button_->sizeHint().width() - 8 - x;
    CalendarPaint::text(painter, rect(), QRect(x, 0, std::max(0, room), height()), Qt::AlignLeading | Qt::AlignVCenter,
         strip_.projected, Theme::amount(12), color(ColorRole::textSecondary), direction);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, direction);
}

EmptyMonthCard::EmptyMonthCard(QWidget* parent)
    : QWidget(parent),
      title_(new TextLabel(Theme::system(15, QFont::DemiBold), ColorRole::textPrimary, this)),
      message_(new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, this)),
      start_(new StyledButton(this)),
      today_(new BlueButton(this)),
      buttons_(new QWidget(this)) {
    setObjectName(QStringLiteral("calendarEmptyMonth"));
    // The widget is wider than the visible card by the shadow's margin on both sides; whoever
    // places it has to allow for that.
    setFixedWidth(EmptyMonthModel::width + 2 * shadowMargin);
    Painting::followTheme(this);
    title_->setWraps(true);
    message_->setWraps(true);
    start_->setObjectName(QStringLiteral("calendarGoToStart"));
    today_->setObjectName(QStringLiteral("calendarBackToToday"));
    // Reads `view_` at the time of the press, so the handler is set once and still follows each
    // later `setView`.
    start_->onClick = [this] {
        if (onOffset) onOffset(view_.startOffset);
    };
    today_->onClick = [this] {
        if (onOffset) onOffset(0);
    };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(shadowMargin + 20, shadowMargin + 20, shadowMargin + 20, shadowMargin + 20);
    column->setSpacing(8);
    // A button used purely as a picture: mouse events pass through it and it takes no focus, so it
    // can't be pressed or tabbed to.
    auto* symbol = new SymbolButton(QStringLiteral("calendar.badge.exclamationmark"), 20, 16, Icons::Weight::regular, this);
    symbol->setRole(ColorRole::textTertiary);
    symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
    symbol->setFocusPolicy(Qt::NoFocus);
    column->addWidget(symbol, 0, Qt::AlignLeading);
    column->addWidget(title_);
    column->addWidget(message_);
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 6, 0, 0);
    row->setSpacing(8);
    // Adding the buttons to this row's layout makes them children of `buttons_`, so hiding that
    // widget hides both.
    row->addWidget(start_);
    row->addWidget(today_);
    row->addStretch(1);
    column->addWidget(buttons_);
}

void EmptyMonthCard::setView(const EmptyMonthModel::View& view) {
    view_ = view;
    title_->setText(view.title);
    message_->setText(view.message);
    start_->setVisible(view.goToStart.has_value());
    if (view.goToStart) start_->setProps({*view.goToStart});
    today_->setVisible(view.backToToday);
    today_->setProps({trKit("Back to today"), false, 28, 10, true});
    // Hidden as a whole when neither button is offered, so that the row's top margin and the
    // spacing before it take no room.
    buttons_->setVisible(view.goToStart || view.backToToday);
    updateGeometry();
    // Comes last because the size it takes from `sizeHint` depends on the texts and on whether the
    // button row is visible.
    adjustSize();
}

// Added up by hand because the height of the wrapped texts depends on the width they get, which is
// the card's less 20 of padding on each side. Paddings and spacings repeat those of the layout in
// the constructor.
QSize EmptyMonthCard::sizeHint() const {
    const int inner = EmptyMonthModel::width - 40;
    int height = 2 * shadowMargin + 40 + qRound(Icons::pixelsForPoints(16)) + 8 + title_->heightForWidth(inner) + 8 +
                 message_->heightForWidth(inner);
    // Asks whether the row would show along with the card; plain `isVisible` is false until the
    // card itself is on screen, and the first size would come out too low. The sum is the spacing,
    // the row's top margin and the button height.
    if (buttons_->isVisibleTo(this)) height += 8 + 6 + 28;
    return {EmptyMonthModel::width + 2 * shadowMargin, height};
}

void EmptyMonthCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF card = QRectF(rect()).adjusted(shadowMargin, shadowMargin, -shadowMargin, -shadowMargin);
    QPainterPath path;
    // The path starts at the origin because the shadow image has its own margin around the shape;
    // drawing the image one margin up and left of the card lines the two up.
    path.addRoundedRect(QRectF(QPointF(0, 0), card.size()), 10, 10);
    const QImage shadow =
        Painting::floatingShadow(path, card.size().toSize(), shadowMargin, Theme::shadow(FloatingShadow::card));
    painter.drawImage(QPointF(card.left() - shadowMargin, card.top() - shadowMargin), shadow);
    // Painted after the shadow, so the card covers the part of it that lies underneath.
    Painting::roundedBox(painter, card, 10, Theme::color(ColorRole::bgElevated), Theme::color(ColorRole::borderStrong), 1);
}

} // namespace kelvo

#include "moc_CalendarBars.cpp"
