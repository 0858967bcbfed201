/*
 * Draws and lays out the dashboard's lower cards and the rows inside them. A screen hands a card
 * its model data through a setter; the setter fills the header, builds child rows where the card
 * has them, and asks for a new layout or repaint. Positions are worked out from the leading edge
 * and turned into widget coordinates by CardPaint::visual at the moment of drawing or placing. The
 * height a card reports and the positions it gives its contents come from the same fixed numbers,
 * so the two have to be changed together. Clicks travel from a row, a header link or the card
 * itself to a callback the owner sets, which is looked up at click time and may be left empty.
 */
#include "app/views/overview/DashboardCards.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/model/GoalTexts.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/base/TextKey.h"

namespace kelvo {

namespace {

// One line drawn at a leading-based rect of `widget`: words cut short, an amount drawn smaller.
void paintText(QPainter& painter, const QWidget* widget, const QRectF& rect, const QFont& font, ColorRole role,
          const QString& value, int align = Qt::AlignLeading) {
    // The fit may change the font as well as the words, so the painter takes both from the result
    // and not from the arguments.
    const Painting::FittedLine line = Painting::keepingFigures(font, value, rect.width());
    painter.setFont(line.font);
    painter.setPen(Theme::color(role));
    // Callers pass a horizontal alignment; the text is centred vertically in the rect whatever
    // they pass.
    Painting::drawText(painter, CardPaint::visual(widget, QRectF(widget->rect()), rect), align | Qt::AlignVCenter,
                       line.text);
}

// Draws the arrow that ends a row. `right` is its trailing edge measured from the leading side,
// and `centreY` the middle of the line it belongs to.
void chevron(QPainter& painter, const QWidget* widget, double right, double centreY) {
    const QPixmap icon =
        Painting::symbol(widget, QStringLiteral("chevron.forward"), 10, Icons::Weight::semibold, ColorRole::textTertiary);
    // The size in logical pixels: on a dense screen the pixmap holds more pixels than this, and
    // using its raw size would push the arrow out of place.
    const QSizeF size = icon.deviceIndependentSize();
    painter.drawPixmap(CardPaint::visual(widget, QRectF(widget->rect()),
                                         QRectF(right - size.width(), centreY - size.height() / 2, size.width(),
                                                size.height()))
                           .topLeft(),
                       icon);
}

// The hairlines over the bottom edges of a card's rows, painted above them.
class RowLines : public QWidget {
public:
    // This widget covers the whole card and lies above the rows, so it has to let the pointer
    // through or no row under it could be hovered or clicked.
    explicit RowLines(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    // The y just past each divided row, in the card's coordinates; filled by StackCard::place.
    std::vector<int> bottoms;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The line takes the last pixel inside the row: a row from 42 with height 86 ends at 128,
        // and its line is drawn at 127.
        for (const int y : bottoms) painter.fillRect(QRect(0, y - 1, width(), 1), Theme::color(ColorRole::borderSubtle));
    }
};

// A quiet sentence in place of an empty list.
class NoteRow : public QWidget {
public:
    NoteRow(QString note, QMargins margins, QWidget* parent)
        : QWidget(parent), note_(std::move(note)), margins_(margins) {
        setAccessibleName(note_);
    }
    [[nodiscard]] QSize sizeHint() const override { return {200, heightForWidth(200)}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // The note wraps onto as many lines as the card's width needs.
    [[nodiscard]] int heightForWidth(int width) const override {
        // Measured with the font, margins and wrapping that paintEvent uses, so the height fits
        // what is drawn. The 10000 leaves the height open, and the floor of 40 keeps a very narrow
        // card from wrapping in no width at all.
        const QRect lines = QFontMetrics(Theme::uiSmall())
                                .boundingRect(QRect(0, 0, std::max(40, width - margins_.left() - margins_.right()), 10000),
                                              Qt::TextWordWrap, note_);
        return margins_.top() + lines.height() + margins_.bottom();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(Theme::uiSmall());
        painter.setPen(Theme::color(ColorRole::textTertiary));
        painter.drawText(rect().marginsRemoved(margins_), Qt::AlignLeading | Qt::AlignTop | Qt::TextWordWrap, note_);
    }

private:
    QString note_;
    QMargins margins_;
};

// A clickable row that lights while the pointer is over it.
class HoverRow : public TappableRow {
public:
    explicit HoverRow(QWidget* parent) : TappableRow(parent) {
        // Without this attribute Qt sends no HoverEnter or HoverLeave, and the row would never
        // light up.
        setAttribute(Qt::WA_Hover);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
            hovering_ = event->type() == QEvent::HoverEnter;
            update();
        }
        // The hover events are noted, not consumed: the base class still sees every event that
        // comes through here.
        return TappableRow::event(event);
    }
    // Subclasses call this first in their paintEvent, so the highlight lies under their text.
    void paintHover(QPainter& painter) const {
        if (hovering_) painter.fillRect(rect(), Theme::color(ColorRole::bgHover));
    }
    bool hovering_ = false;
};

// One target: name and percent on the first line, the progress bar with its expected mark under
// it, then the facts and a chip. The bands are fixed offsets in the painting code.
class TargetRow : public HoverRow {
public:
    TargetRow(TargetsModel::Row row, QWidget* parent) : HoverRow(parent), row_(std::move(row)) {
        setObjectName(QStringLiteral("overviewTarget"));
        setAccessibleName(row_.name + QLatin1Char(' ') + row_.percent);
        setAccessibleDescription(row_.chip.text.isEmpty() ? row_.facts : row_.facts + QStringLiteral(", ") + row_.chip.text);
    }
    // The height is the sum of the bands painted below: 10 above, 18 for the name, 8, 12 for the
    // bar, 8, 20 for the facts and 10 beneath, which makes 86.
    [[nodiscard]] QSize sizeHint() const override { return {240, 86}; }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            // The mark is 2 wide, too thin to point at, so 3 pixels are added on each side.
            // marker() is already in widget coordinates and can be compared with the pointer
            // directly.
            if (marker().adjusted(-3, -3, 3, 3).contains(help->pos()))
                QToolTip::showText(help->globalPos(), row_.expectedTip, this);
            else
                QToolTip::hideText();
            // The tooltip event ends here whether a tip was shown or not; a tip left from the mark
            // is hidden when the pointer rests elsewhere on the row.
            return true;
        }
        return HoverRow::event(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintHover(painter);
        // The width between the side margins of 16; most of the offsets below are built on it.
        const double inner = width() - 32;
        const ColorRole accent = row_.needsAttention ? ColorRole::warning : ColorRole::textTertiary;
        const QFont percentFont = Theme::amount(11);
        const double percentWidth = Painting::textWidth(percentFont, row_.percent);
        chevron(painter, this, 16 + inner, 10 + 9);
        // The percent keeps its full width, left of 12 for the arrow and a gap of 8. The name
        // takes what remains: with inner 368 and a percent 30 wide, the percent starts at 334 and
        // the name ends at 318.
        paintText(painter, this, QRectF(16 + inner - 12 - 8 - percentWidth, 10, percentWidth, 18), percentFont, accent,
             row_.percent);
        paintText(painter, this, QRectF(16, 10, inner - percentWidth - 36, 18), Theme::uiMedium(), ColorRole::textPrimary,
             row_.name);

        const QRectF bounds(rect());
        // Top of the 12 high bar band. The track is 6 high and starts 3 down, so the expected
        // mark, which fills the band, stands out 3 above and below it. marker() repeats this sum
        // and must change with it.
        const double barTop = 10 + 18 + 8;
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::color(ColorRole::bgActive));
        painter.drawRoundedRect(CardPaint::visual(this, bounds, QRectF(16, barTop + 3, inner, 6)), 3, 3);
        const double fill = TargetsModel::fillWidth(row_.progress, inner);
        // With no progress nothing is drawn over the track.
        if (fill > 0) {
            painter.setBrush(Theme::color(row_.needsAttention ? ColorRole::warning : ColorRole::chartLine));
            painter.drawRoundedRect(CardPaint::visual(this, bounds, QRectF(16, barTop + 3, fill, 6)), 3, 3);
        }
        if (row_.expected) {
            painter.setBrush(Theme::color(ColorRole::textPrimary));
            // Drawn after the fill, so that the mark stays visible on a bar that has already
            // passed it. The rect is not sent through CardPaint::visual again, as marker() has
            // done that.
            painter.drawRoundedRect(marker(), 1, 1);
        }

        const double detailTop = barTop + 12 + 8;
        // The chip may take up to half the row, and the same limit is passed when it is drawn, so
        // the size measured here is the size painted. The facts then get the rest, less a gap of
        // 8.
        const QSizeF chip = CardPaint::chipSize(row_.chip, inner / 2);
        CardPaint::chip(
            painter, this,
            CardPaint::visual(this, bounds, QRectF(QPointF(16 + inner - chip.width(), detailTop), chip)).topLeft(),
            row_.chip, inner / 2);
        const double factsRoom = inner - chip.width() - 8;
        const Painting::FittedLine facts = Painting::keepingFigures(Theme::system(11), row_.facts, factsRoom);
        paintText(painter, this, QRectF(16, detailTop, factsRoom, 20), facts.font, ColorRole::textTertiary, facts.text);
    }

private:
    // Where the expected mark stands, in widget coordinates, for both painting and the tooltip; an
    // empty rect when the target has no expected pace.
    [[nodiscard]] QRectF marker() const {
        if (!row_.expected) return {};
        const double inner = width() - 32;
        return CardPaint::visual(this, QRectF(rect()),
                                 QRectF(16 + TargetsModel::markerOffset(*row_.expected, inner), 10 + 18 + 8, 2, 12));
    }
    TargetsModel::Row row_;
};

class AccountRow : public HoverRow {
public:
    // `amounts`: the widest amount of the card, whose width the amounts of its rows all take.
    AccountRow(AccountsModel::Row row, Painting::Widest amounts, QWidget* parent)
        : HoverRow(parent), row_(std::move(row)), amounts_(std::move(amounts)) {
        setObjectName(QStringLiteral("overviewAccount"));
        setAccessibleName(row_.name + QLatin1Char(' ') + row_.amount);
        setAccessibleDescription(row_.currencies);
    }
    [[nodiscard]] QSize sizeHint() const override { return {240, 32}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintHover(painter);
        const double inner = width() - 32;
        chevron(painter, this, 16 + inner, 16);
        // The amounts of the card take the width of the widest of them, up to half the row, and
        // are drawn smaller, whole, where that is too narrow.
        const double amountWidth = std::min<double>(amounts_.width, inner / 2);
        // The font is chosen for the widest amount of the card and not for this row's own, so all
        // account rows of a card shrink alike.
        const QFont amountFont = amounts_.font(Theme::amount(12), amountWidth);
        // The amounts end 18 before the inner edge, which leaves 10 for the arrow and a gap of 8.
        // GroupLine ends its total at the same place, width less 34, so the figures line up.
        const double amountRight = 16 + inner - 10 - 8;
        paintText(painter, this, QRectF(amountRight - amountWidth, 0, amountWidth, 32), amountFont,
             row_.muted ? ColorRole::negative : ColorRole::textPrimary, row_.amount, Qt::AlignTrailing);
        const QFont badgeFont = Theme::amount(9, QFont::DemiBold);
        const double badgeWidth = row_.currencies.isEmpty() ? 0 : Painting::textWidth(badgeFont, row_.currencies) + 10;
        // What is left for the name once amount and badge have their room. In a row 400 wide the
        // amounts end at 366; with 80 for the amount and a badge of 30 the name gets 366 - 80 - 8
        // - 16 - 38 = 224.
        const double nameRoom = amountRight - amountWidth - 8 - 16 - (badgeWidth > 0 ? badgeWidth + 8 : 0);
        // The name takes no more than it needs, so the badge follows 8 after its last letter; a
        // longer name is held to its room and the badge stays clear of the amount.
        const double nameWidth = std::min<double>(Painting::textWidth(Theme::ui(), row_.name), nameRoom);
        paintText(painter, this, QRectF(16, 0, nameWidth, 32), Theme::ui(), ColorRole::textPrimary, row_.name);
        if (badgeWidth > 0) {
            const QRectF badge = CardPaint::visual(this, QRectF(rect()), QRectF(16 + nameWidth + 8, 8, badgeWidth, 16));
            Painting::roundedBox(painter, badge.adjusted(0.5, 0.5, -0.5, -0.5), 4, QColor(0, 0, 0, 0),
                                 Theme::color(ColorRole::border), 1);
            painter.setFont(badgeFont);
            painter.setPen(Theme::color(ColorRole::textTertiary));
            painter.drawText(badge, Qt::AlignCenter, row_.currencies);
        }
    }

private:
    AccountsModel::Row row_;
    Painting::Widest amounts_;
};

// A group's title ("Bank", "Cards") or the total line under the bank accounts.
class GroupLine : public QWidget {
public:
    GroupLine(QString label, QString amount, QWidget* parent, Painting::Widest amounts = {})
        : QWidget(parent), label_(std::move(label)), amount_(std::move(amount)), amounts_(std::move(amounts)) {
        setAccessibleName(SpokenText::joined({label_, amount_}));
    }
    [[nodiscard]] QSize sizeHint() const override { return {200, amount_.isEmpty() ? 24 : 34}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (amount_.isEmpty()) {
            paintText(painter, this, QRectF(16, 8, width() - 32, 14), Theme::system(11), ColorRole::textTertiary, label_);
            return;
        }
        const double right = width() - 16 - 18;
        const double amountWidth = std::min<double>(amounts_.width, (width() - 32) / 2.0);
        const QFont amountFont = Painting::fitting(Theme::amount(12, QFont::DemiBold), {amount_}, amountWidth);
        paintText(painter, this, QRectF(right - amountWidth, 0, amountWidth, 34), amountFont, ColorRole::textPrimary, amount_,
             Qt::AlignTrailing);
        paintText(painter, this, QRectF(16, 0, right - amountWidth - 24, 34), Theme::system(13, QFont::DemiBold),
             ColorRole::textPrimary, label_);
    }

private:
    QString label_;
    QString amount_;
    Painting::Widest amounts_;
};

// The height a row needs at `width`. Rows that wrap, such as NoteRow, are asked for that width;
// the others give the fixed height of their size hint.
int rowHeight(const QWidget* row, int width) {
    return row->hasHeightForWidth() ? row->heightForWidth(width) : row->sizeHint().height();
}

double stackHeight(const std::vector<QWidget*>& rows, int width) {
    double height = 0;
    for (const QWidget* row : rows) height += rowHeight(row, width);
    return height;
}

} // namespace

StackCard::StackCard(QWidget* parent) : QWidget(parent), header_(new CardHeader(this)), lines_(new RowLines(this)) {
    Painting::followTheme(this);
}

// Has to add up the same parts as place(). With the default spacing and three targets of 86 it is
// 16 + 20 + 6 + 258 + 6 = 306.
int StackCard::heightFor(int width) const { return static_cast<int>(top_ + 20 + gap_ + stackHeight(rows_, width) + bottom_); }

// Takes ownership of the rows. The rows held so far are deleted first, so the new list must not
// contain any of them.
void StackCard::setRows(std::vector<QWidget*> rows, bool dividers) {
    for (QWidget* row : rows_) delete row;
    rows_ = std::move(rows);
    dividers_ = dividers;
    for (QWidget* row : rows_) {
        row->setParent(this);
        // Qt keeps a child hidden when it is added to a parent that is already on screen, so each
        // row is shown by hand.
        row->show();
    }
    place();
    update();
}

void StackCard::resizeEvent(QResizeEvent*) { place(); }

// Runs on each resize and after the rows change. A subclass that overrides it can call this one
// for the header and place its own children afterwards.
void StackCard::place() {
    header_->setGeometry(16, static_cast<int>(top_), width() - 32, 20);
    double y = top_ + 20 + gap_;
    // The member is a plain QWidget pointer because RowLines is local to this source file; the
    // constructor always creates a RowLines, which makes the cast valid.
    auto* lines = static_cast<RowLines*>(lines_);
    lines->bottoms.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int height = rowHeight(rows_[i], width());
        rows_[i]->setGeometry(0, static_cast<int>(y), width(), height);
        y += height;
        if (dividers_ && i + 1 < rows_.size()) lines->bottoms.push_back(static_cast<int>(y));
    }
    lines_->setGeometry(rect());
    // New rows are stacked above older children, so the lines are raised again after each layout;
    // otherwise the rows' highlights would cover them.
    lines_->raise();
    lines_->update();
}

void StackCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The hover state is kept here for all cards, but MonthProfitCard is the one that changes it.
    CardPaint::surface(painter, QRectF(rect()), hovering_);
}

NeedsAttentionCard::NeedsAttentionCard(QWidget* parent) : StackCard(parent) {
    setObjectName(QStringLiteral("overviewAttention"));
    gap_ = 8;
    bottom_ = 0;
}

// Takes ownership of `rows`. `total` decides the header's count and link and whether hairlines are
// drawn, while an empty `rows` is what brings up the note.
void NeedsAttentionCard::setItems(std::vector<QWidget*> rows, std::size_t total) {
    const OverviewLayout::Attention header = OverviewLayout::attention(total);
    header_->setProps(kelvo::tr("Needs attention"), header.count, header.opensAll ? kelvo::tr("Open all") : QString(),
                      [this] {
                          if (onOpenAll) onOpenAll();
                      });
    // The header has a link or not depending on the props just set, so it is looked up after
    // setProps and tested for null.
    if (header_->link()) header_->link()->setObjectName(QStringLiteral("overviewAttentionAll"));
    if (rows.empty())
        rows.push_back(new NoteRow(kelvo::tr("All clear. Nothing needs you right now."), QMargins(16, 16, 16, 16), this));
    StackCard::setRows(std::move(rows), total > 0);
}

// This card has no row widgets: the base class places the header and paints the surface, and
// paintEvent draws the three lines itself.
MonthProfitCard::MonthProfitCard(QWidget* parent) : StackCard(parent) {
    setObjectName(QStringLiteral("overviewMonthProfit"));
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // The card is one control: Tab reaches it and the keys open it as a click does.
    setFocusPolicy(Qt::StrongFocus);
    gap_ = 10;
    bottom_ = 16;
}

void MonthProfitCard::setCard(const MonthProfitModel::Card& card) {
    card_ = card;
    // Measured in the net line's font, the largest of the three, so one column serves the revenue,
    // cost and net amounts.
    amounts_ =
        Painting::Widest::of(Theme::amount(13, QFont::DemiBold), {card_.revenue.amount, card_.cost.amount, card_.net});
    header_->setProps(card_.title, std::nullopt, kelvo::tr("Analytics"), [this] {
        if (onOpen) onOpen();
    });
    setAccessibleName(card_.title + QLatin1Char(' ') + card_.net);
    // The lines it paints under its title, as they read.
    QStringList lines;
    for (const MonthProfitModel::Line* figure : {&card_.revenue, &card_.cost}) {
        QStringList words{figure->label, figure->chip ? figure->chip->text : QString(), figure->amount};
        // Empty parts are dropped before joining; a figure without a chip would otherwise be read
        // with a double space between label and amount.
        words.removeAll(QString());
        lines << words.join(QLatin1Char(' '));
    }
    QStringList net{kelvo::tr("Net income"), card_.margin, card_.net};
    net.removeAll(QString());
    lines << net.join(QLatin1Char(' '));
    setAccessibleDescription(lines.join(QStringLiteral(", ")));
    update();
}

// Two lines of 40 and a net line of 42, as paintEvent draws them: 16 + 20 + 10 + 122 + 16 = 184,
// whatever the width.
int MonthProfitCard::heightFor(int) const { return static_cast<int>(top_ + 20 + gap_ + 40 + 40 + 42 + bottom_); }

bool MonthProfitCard::event(QEvent* event) {
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        hovering_ = event->type() == QEvent::HoverEnter;
        update();
    }
    return StackCard::event(event);
}

void MonthProfitCard::mouseReleaseEvent(QMouseEvent* event) {
    // The click counts on release and inside the card, so a press can be called off by dragging
    // out before letting go.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onOpen) onOpen();
}

void MonthProfitCard::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The Enter key of the number pad carries the keypad modifier, which is masked out here. With
    // Ctrl, Shift or another modifier the key goes on to the base class.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        // A key held down is accepted each time but opens once. Nothing after the callback touches
        // the card or the event, since the card may be gone by then.
        if (!event->isAutoRepeat() && onOpen) onOpen(); // may rebuild the overview
        return;
    }
    StackCard::keyPressEvent(event);
}

void MonthProfitCard::focusInEvent(QFocusEvent* event) {
    StackCard::focusInEvent(event);
    // The focus ring is part of paintEvent, so gaining or losing the focus needs a repaint.
    update();
}

void MonthProfitCard::focusOutEvent(QFocusEvent* event) {
    StackCard::focusOutEvent(event);
    update();
}

void MonthProfitCard::paintEvent(QPaintEvent* event) {
    // The base class paints the surface with a painter of its own, which has ended before the next
    // one starts; a widget takes one active painter at a time.
    StackCard::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    const double inner = width() - 32;
    double y = top_ + 20 + gap_;
    // The amounts take the width of the widest of them, up to three fifths of the card; where even
    // that is too narrow they are drawn smaller, whole.
    const double column = std::clamp<double>(amounts_.width, 120, inner * 0.6);
    const QFont netFont = Painting::fitting(Theme::amount(13, QFont::DemiBold), {card_.net}, column);
    // Draws one figure from its trailing end: the amount in the shared column, the chip before it,
    // the label in what is left. It moves `y` down by 40, so the calls must keep the order of the
    // lines.
    const auto line = [&](const MonthProfitModel::Line& figure) {
        const double amountLeft = 16 + inner - column;
        paintText(painter, this, QRectF(amountLeft, y, column, 40),
                  Painting::fitting(Theme::amount(12), {figure.amount}, column), figure.color, figure.amount,
                  Qt::AlignTrailing);
        double chipLeft = amountLeft;
        if (figure.chip) {
            // The chip keeps the label a little room and is drawn smaller rather than over it.
            const double room = std::max(0.0, amountLeft - 8 - 16 - 60);
            const QSizeF size = CardPaint::chipSize(*figure.chip, room);
            chipLeft = amountLeft - 8 - size.width();
            CardPaint::chip(painter, this,
                            CardPaint::visual(this, bounds, QRectF(QPointF(chipLeft, y + 10), size)).topLeft(),
                            *figure.chip, room);
        }
        paintText(painter, this, QRectF(16, y, chipLeft - 4 - 16, 40), Theme::ui(), ColorRole::textSecondary, figure.label);
        y += 40;
    };
    line(card_.revenue);
    line(card_.cost);
    painter.fillRect(CardPaint::visual(this, bounds, QRectF(16, y, inner, 1)), Theme::color(ColorRole::border));
    paintText(painter, this, QRectF(16 + inner - column, y, column, 42), netFont, card_.netColor, card_.net,
              Qt::AlignTrailing);
    // The label's room shrinks by the margin text and a gap when there is one: 368 - 120 - 8 =
    // 240, or 172 with a margin 60 wide.
    double labelRoom = inner - column - 8;
    if (!card_.margin.isEmpty()) {
        const double marginWidth = Painting::textWidth(Theme::uiSmall(), card_.margin);
        paintText(painter, this, QRectF(16 + inner - column - 8 - marginWidth, y, marginWidth, 42), Theme::uiSmall(),
                  ColorRole::textTertiary, card_.margin);
        labelRoom -= marginWidth + 8;
    }
    paintText(painter, this, QRectF(16, y, labelRoom, 42), Theme::uiMedium(), ColorRole::textPrimary, kelvo::tr("Net income"));
    // The keys are on the card: the focus ring of the fields.
    if (hasFocus())
        Painting::roundedBox(painter, bounds.adjusted(1, 1, -1, -1), 8, QColor(Qt::transparent),
                             Theme::color(ColorRole::accent), 2);
}

TargetsCard::TargetsCard(QWidget* parent) : StackCard(parent) { setObjectName(QStringLiteral("overviewTargets")); }

// Builds the rows anew when something has changed, then hands them to StackCard::setRows, which it
// hides by name and so has to call in full.
void TargetsCard::setRows(const std::vector<TargetsModel::Row>& rows, const CurrencyCode& currency) {
    header_->setProps(kelvo::tr("Targets"), std::nullopt, kelvo::tr("Goals"), [this] {
        if (onOpen) onOpen();
    });
    // Unchanged data keeps the present widgets and their hover state. The test on rows_ matters
    // for the first call: an empty list equals the initial shown_, and without the test the note
    // might never be made.
    if (rows == shown_ && currency == shownIn_ && !rows_.empty()) return;
    shown_ = rows;
    shownIn_ = currency;
    std::vector<QWidget*> widgets;
    for (const TargetsModel::Row& row : rows) {
        auto* widget = new TargetRow(row, this);
        widget->onClick = [this] {
            if (onOpen) onOpen();
        };
        widgets.push_back(widget);
    }
    if (widgets.empty())
        widgets.push_back(new NoteRow(kelvo::tr("No targets yet. Set one in Goals, like %@ MRR by June.",
                                                exampleTarget(Decimal(50000), currency)),
                                      QMargins(16, 8, 16, 8), this));
    StackCard::setRows(std::move(widgets), !rows.empty());
}

AccountsCard::AccountsCard(QWidget* parent) : StackCard(parent) { setObjectName(QStringLiteral("overviewAccounts")); }

// This card keeps its rows in bank_ and cards_ and leaves the base class's rows_ empty, so it also
// deletes, shows and places them itself.
void AccountsCard::setCard(const AccountsModel::Card& card, bool columns) {
    header_->setProps(kelvo::trc("Accounts", "money accounts"), std::nullopt, kelvo::tr("Banking"), [this] {
        if (onOpen) onOpen();
    });
    // Once filled, bank_ holds at least its title and the total line, so an empty bank_ means that
    // the card has not been filled yet.
    if (card == card_ && columns == columns_ && !bank_.empty()) return;
    card_ = card;
    columns_ = columns;
    for (QWidget* widget : bank_) delete widget;
    for (QWidget* widget : cards_) delete widget;
    bank_.clear();
    cards_.clear();
    std::vector<QString> amounts{card_.totalCash};
    for (const auto* rows : {&card_.bank, &card_.cards})
        for (const AccountsModel::Row& row : *rows) amounts.push_back(row.amount);
    // The total is measured with the rows because it shares their column, and in its semibold
    // font, which is the wider one. Each row gets a copy of the result.
    const Painting::Widest widest = Painting::Widest::of(Theme::amount(12, QFont::DemiBold), amounts);
    const auto rowOf = [this, &widest](const AccountsModel::Row& row) {
        auto* widget = new AccountRow(row, widest, this);
        widget->onClick = [this] {
            if (onOpen) onOpen();
        };
        return widget;
    };
    bank_.push_back(new GroupLine(kelvo::tr("Bank"), {}, this));
    for (const AccountsModel::Row& row : card_.bank) bank_.push_back(rowOf(row));
    bank_.push_back(new GroupLine(kelvo::tr("Total cash"), card_.totalCash, this, widest));
    if (!card_.cards.empty()) {
        cards_.push_back(new GroupLine(kelvo::tr("Cards"), {}, this));
        for (const AccountsModel::Row& row : card_.cards) cards_.push_back(rowOf(row));
    }
    for (QWidget* widget : bank_) widget->show();
    for (QWidget* widget : cards_) widget->show();
    place();
    update();
}

int AccountsCard::heightFor(int width) const {
    const double bank = stackHeight(bank_, width);
    const double cards = stackHeight(cards_, width);
    // Side by side the taller group counts; stacked, both count with 4 between them. Two bank
    // accounts take 24 + 64 + 34 = 122 and one card 24 + 32 = 56, giving 122 or 182.
    const double groups = columns_ ? std::max(bank, cards) : bank + (cards_.empty() ? 0 : 4 + cards);
    return static_cast<int>(top_ + 20 + gap_ + groups + bottom_);
}

void AccountsCard::place() {
    // With rows_ empty this places the header and clears the hairlines; the groups follow below.
    StackCard::place();
    const double top = top_ + 20 + gap_;
    // Without card accounts there is no second column, and the bank group takes the full width
    // even when columns were asked for.
    const bool split = columns_ && !cards_.empty();
    const int groupWidth = split ? width() / 2 : width();
    const QRectF bounds(rect());
    // Places widgets one under the other from (x, y) and returns the y after the last, from which
    // the stacked layout starts the card accounts.
    const auto stack = [&](const std::vector<QWidget*>& widgets, double x, double y) {
        for (QWidget* widget : widgets) {
            const int height = widget->sizeHint().height();
            widget->setGeometry(CardPaint::visual(this, bounds, QRectF(x, y, groupWidth, height)).toRect());
            y += height;
        }
        return y;
    };
    const double afterBank = stack(bank_, 0, top);
    if (split)
        stack(cards_, groupWidth, top);
    else
        stack(cards_, 0, afterBank + 4);
}

SetupCard::SetupCard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("overviewSetupCard"));
    button_ = new HeaderButton(HeaderButton::Kind::secondary, this);
    button_->setObjectName(QStringLiteral("overviewContinueSetup"));
    button_->setProps({textKey("Continue setup"), std::nullopt});
    button_->onClick = [this] {
        if (onContinue) onContinue();
    };
    Painting::followTheme(this);
}

void SetupCard::setSetup(const AccountsModel::Setup& setup) {
    setup_ = setup;
    update();
}

// Room for the button or a line of 20, whichever is taller, with 10 above and below.
QSize SetupCard::sizeHint() const { return {600, 10 + std::max(button_->sizeHint().height(), 20) + 10}; }

void SetupCard::resizeEvent(QResizeEvent*) {
    const QSize size = button_->sizeHint();
    // The button sits 16 from the trailing edge, centred in the height. paintEvent reads its width
    // back to know where the text must stop.
    button_->setGeometry(CardPaint::visual(this, QRectF(rect()),
                                           QRectF(width() - 16 - size.width(), (height() - size.height()) / 2.0,
                                                  size.width(), size.height()))
                             .toRect());
}

void SetupCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    Painting::roundedBox(painter, bounds.adjusted(0.5, 0.5, -0.5, -0.5), 8, Theme::color(ColorRole::bgSurface),
                         Theme::color(ColorRole::border), 1);
    const double centre = height() / 2.0;
    const QPixmap icon = Painting::symbol(this, QStringLiteral("checklist"), 13, Icons::Weight::regular, ColorRole::accentText);
    const QSizeF iconSize = icon.deviceIndependentSize();
    painter.drawPixmap(
        CardPaint::visual(this, bounds, QRectF(16, centre - iconSize.height() / 2, iconSize.width(), iconSize.height()))
            .topLeft(),
        icon);
    double x = 16 + iconSize.width() + 14;
    const QString title = kelvo::tr("Finish setting up your books");
    const double titleWidth = Painting::textWidth(Theme::uiMedium(), title);
    paintText(painter, this, QRectF(x, 0, titleWidth, height()), Theme::uiMedium(), ColorRole::textPrimary, title);
    x += titleWidth + 14;
    const QRectF track = CardPaint::visual(this, bounds, QRectF(x, centre - 2, 140, 4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::color(ColorRole::bgActive));
    painter.drawRoundedRect(track, 2, 2);
    // The test on steps guards the division, and with nothing done no fill is drawn. Three steps
    // of five fill 140 * 0.6 = 84; the share is capped at 1 so the fill cannot run past the track.
    if (setup_.done > 0 && setup_.steps > 0) {
        const double share = std::min(1.0, static_cast<double>(setup_.done) / setup_.steps);
        painter.setBrush(Theme::color(ColorRole::chartLine));
        painter.drawRoundedRect(CardPaint::visual(this, bounds, QRectF(x, centre - 2, 140 * share, 4)), 2, 2);
    }
    x += 140 + 14;
    // The text ends 14 before the button; until the button has a width, 120 stands in. A negative
    // result is raised to 0 when the text is drawn.
    const double room = button_->geometry().width() > 0 ? width() - 16 - button_->width() - 14 - x : 120;
    paintText(painter, this, QRectF(x, 0, std::max(0.0, room), height()), Theme::uiSmall(), ColorRole::textTertiary, setup_.text);
}

} // namespace kelvo

#include "moc_DashboardCards.cpp"
