/*
 * Builds the side panel that shows projected cash above a scrolling list of due events, with a
 * strip at the foot for creating recurring drafts. Data enters through ComingUpPanel::setPanel(),
 * which passes the series to the cash card, the count to the list header, and rebuilds the section
 * widgets from scratch. The cash card keeps the raw series and derives its texts and plotted
 * values again whenever the series or the hovered day changes; painting only reads that result.
 * Layouts are written for left-to-right and handed to CalendarPaint together with the layout
 * direction. Actions that change the store go through runLater(), while leaving for the list goes
 * through a callback.
 */
#include "app/views/calendar/ComingUpPanel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <QPointer>
#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/views/calendar/CalendarBars.h"
#include "app/views/calendar/CalendarPaint.h"
#include "app/views/calendar/CalendarRows.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/model/SpokenText.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

// Used by the row layout, the link's position, the plot and the painting alike, so the card's
// parts keep the same side edges.
constexpr int cardPadding = 16;
constexpr int chartHeight = 56;

// These are functions rather than constants, so each measurement and each paint asks Theme for the
// font at that moment.
QFont cardFigureFont() { return Theme::amount(22, QFont::DemiBold); }
QFont cardReadoutFont() { return Theme::amount(12, QFont::DemiBold); }
QFont cardLabelFont() { return Theme::system(10); }

// The card's rows from the top: header, figure, chart, date labels, readout lines.
struct CardRows {
    int header;
    int figure;
    int chart;
    int labels;
    int projected;
    int lowest;
    int bottom;
};
// Walks y down the card, adding each row's height and gap, so sizing, hit testing and painting
// share one set of positions. With a figure line of 28 and a label line of 12: header 16, figure
// 44, chart 80, labels 144, projected 164, lowest 186. The bottom is then 220 with the lowest line
// and 198 without it. The lowest position is filled in either way, but room is reserved for it
// only when the flag is true.
CardRows cardRows(bool lowest) {
    CardRows rows{};
    int y = cardPadding;
    rows.header = y;
    y += 20 + 8;
    rows.figure = y;
    y += QFontMetrics(cardFigureFont()).height() + 8;
    rows.chart = y;
    y += chartHeight + 8;
    rows.labels = y;
    y += QFontMetrics(cardLabelFont()).height() + 8;
    rows.projected = y;
    y += 18;
    rows.lowest = y + 4;
    if (lowest) y += 4 + 18;
    rows.bottom = y + cardPadding;
    return rows;
}

void surface(QPainter& painter, const QRectF& box) {
    Painting::roundedBox(painter, box, 8, Theme::color(ColorRole::bgSurface), Theme::color(ColorRole::border), 1);
}

// A section's header: its title in capitals, then its inflow and outflow at the trailing end.
class SectionHeaderView : public QWidget {
public:
    SectionHeaderView(ComingUpModel::SectionHeader header, QWidget* parent)
        : QWidget(parent), header_(std::move(header)) {
        setFixedHeight(8 + 16 + 2);
        setAccessibleName(ComingUpModel::spokenText(header_));
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        // At a width of 340 this is 308 wide, from 16 to 324, which leaves the figures at most
        // about 205.
        const QRect line(16, 8, width() - 32, 16);
        // The figures take at most two thirds of the line, drawn smaller beyond, all at one size.
        std::vector<QString> figures;
        // Either figure may be absent, so only those present take part in finding the common font
        // size.
        for (const std::optional<QString>* shown : {&header_.outflow, &header_.inflow})
            if (*shown) figures.push_back(**shown);
        // The 12 plus the dot's width is the room between the two figures: a gap of 6 on each side
        // of the dot.
        const QFont amount = Painting::sharing(Theme::amount(11), figures,
                                               6 * 2 + CalendarPaint::width(Theme::system(11), QStringLiteral("·")),
                                               line.width() * 2 / 3.0);
        // QRect::right() is the last pixel inside the rectangle, so one is added to get the edge
        // itself: 323 + 1 = 324 at a width of 340.
        int trailing = line.right() + 1;
        // Places one text against the trailing limit, then moves that limit inwards by the text's
        // width and a gap of 6. The calls below therefore run from the outer edge inwards:
        // outflow, dot, inflow.
        const auto figure = [&](const QString& shown, const QFont& font, ColorRole role) {
            const int w = CalendarPaint::width(font, shown);
            trailing -= w;
            CalendarPaint::text(painter, rect(), QRect(trailing, line.top(), w, line.height()),
                                Qt::AlignTrailing | Qt::AlignVCenter, shown, font, Theme::color(role), direction);
            trailing -= 6;
        };
        if (header_.outflow) figure(*header_.outflow, amount, ColorRole::negative);
        // The dot is a separator, so it appears only when there is a figure on both sides of it.
        if (header_.inflow && header_.outflow) figure(QStringLiteral("·"), Theme::system(11), ColorRole::textTertiary);
        if (header_.inflow) figure(*header_.inflow, amount, ColorRole::positive);
        // The title comes last because its width is whatever the figures have left, with the gap
        // of 6 already taken off.
        CalendarPaint::text(painter, rect(), QRect(line.left(), line.top(), trailing - line.left(), line.height()),
                            Qt::AlignLeading | Qt::AlignVCenter, header_.title, Theme::system(11, QFont::DemiBold),
                            Theme::color(ColorRole::textTertiary), direction);
    }

private:
    ComingUpModel::SectionHeader header_;
};

// The list card's header: "Coming up", the count and the "List" link.
class ListCardHeader : public QWidget {
public:
    explicit ListCardHeader(QWidget* parent) : QWidget(parent), list_(new ChevronLink(trKit("List"), this)) {
        setFixedHeight(44);
        list_->setObjectName(QStringLiteral("comingUpList"));
        Painting::followTheme(this);
    }
    // The accessible name carries the count, so it is rebuilt here along with the repaint; a
    // screen reader would otherwise keep the old number.
    void setCount(int count) {
        count_ = count;
        setAccessibleName(SpokenText::joined({trKit("Coming up"), QString::fromStdString(L10n::number(count_))}));
        update();
    }
    // Public so that the panel can attach its own click action.
    ChevronLink* list_;

protected:
    // The link is not in a layout, so its place is worked out again on each resize: 16 in from the
    // trailing edge and centred vertically.
    void resizeEvent(QResizeEvent*) override {
        const QSize size = list_->sizeHint();
        list_->setGeometry(CalendarPaint::visual(
            rect(), QRect(width() - 16 - size.width(), (height() - size.height()) / 2, size.width(), size.height()),
            layoutDirection()));
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        const QString title = trKit("Coming up");
        const QFont titleFont = Theme::system(13, QFont::DemiBold);
        const int titleWidth = CalendarPaint::width(titleFont, title);
        CalendarPaint::text(painter, rect(), QRect(16, 0, titleWidth, height()), Qt::AlignLeading | Qt::AlignVCenter,
                            title, titleFont, Theme::color(ColorRole::textPrimary), direction);
        const QString count = QString::fromStdString(L10n::number(count_));
        // The count starts 8 after the measured title, so it moves with the length of the
        // translated text.
        CalendarPaint::text(painter, rect(), QRect(16 + titleWidth + 8, 0, 60, height()),
                            Qt::AlignLeading | Qt::AlignVCenter, count, Theme::system(11, QFont::Medium),
                            Theme::color(ColorRole::textTertiary), direction);
    }

private:
    int count_ = 0;
};

// The list card: its surface behind the header, the sections and the footer.
class ListCard : public QWidget {
public:
    explicit ListCard(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        surface(painter, QRectF(rect()));
    }
};

// The question of the create-drafts footer: what will be made, "Cancel" (Return) and the
// button that makes them.
class DraftsQuestion : public QWidget {
public:
    // Takes the footer by reference only to fill the labels and keeps none of it. Cancel is stored
    // as a member because both the button and the Return key use it; create belongs to its button
    // alone.
    DraftsQuestion(const ComingUpModel::DraftsFooter& footer, std::function<void()> cancel,
                   std::function<void()> create)
        : cancel_(std::move(cancel)) {
        setObjectName(QStringLiteral("createDraftsQuestion"));
        setFixedWidth(340);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(10);
        auto* question = new TextLabel(Theme::system(13, QFont::DemiBold), ColorRole::textPrimary, this);
        question->setWraps(true);
        question->setText(footer.question);
        column->addWidget(question);
        for (const ComingUpModel::DraftsFooter::Row& row : footer.rows) {
            auto* line = new QHBoxLayout;
            line->setSpacing(8);
            auto* label = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, this);
            label->setElide(Qt::ElideRight);
            label->setText(row.label);
            // The label takes the stretch and elides, so a long name gives way before the amount
            // does.
            line->addWidget(label, 1);
            auto* amount = new TextLabel(Theme::amount(12), row.role, this);
            amount->setText(row.amount);
            line->addWidget(amount);
            column->addLayout(line);
        }
        if (footer.more) {
            auto* more = new TextLabel(Theme::system(11), ColorRole::textTertiary, this);
            more->setText(*footer.more);
            column->addWidget(more);
        }
        auto* buttons = new QHBoxLayout;
        buttons->setContentsMargins(0, 4, 0, 0);
        buttons->setSpacing(8);
        // The stretch in front pushes both buttons to the trailing end.
        buttons->addStretch(1);
        auto* cancelButton = new StyledButton(this);
        cancelButton->setObjectName(QStringLiteral("createDraftsCancel"));
        cancelButton->setProps({textKey("Cancel"), true});
        cancelButton->onClick = [this] { cancel_(); };
        buttons->addWidget(cancelButton);
        auto* createButton = new StyledButton(this);
        createButton->setObjectName(QStringLiteral("createDraftsConfirm"));
        createButton->setProps({footer.confirm});
        createButton->onClick = std::move(create);
        buttons->addWidget(createButton);
        column->addLayout(buttons);
        // The widget itself must be able to hold the focus, or Return would not arrive in
        // keyPressEvent().
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // Return answers "Cancel", the default button.
    void keyPressEvent(QKeyEvent* event) override {
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning here keeps the
        // event from the base class, which would ignore it and let it travel on to the parent
        // widget.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            cancel_();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        // Takes the focus as soon as the question appears, so that Return answers Cancel without a
        // click first.
        setFocus();
    }

private:
    std::function<void()> cancel_;
};

} // namespace

CashCardView::CashCardView(AppStore& store, QWidget* parent)
    : QWidget(parent), store_(store), cashFlow_(new ChevronLink(trKit("Cash flow"), this)) {
    setObjectName(QStringLiteral("cashCard"));
    // Without tracking, Qt sends move events only while a button is held, and hovering would not
    // work.
    setMouseTracking(true);
    // The width may grow, but the height is the one setSeries() fixes from the card's rows.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cashFlow_->setObjectName(QStringLiteral("cashCardCashFlow"));
    // The lambda given to runLater() receives the store as its argument and captures nothing, so
    // it does not depend on this card.
    cashFlow_->onClick = [this] { runLater(store_, [](AppStore& s) { s.setScreen(Screen::cashFlow); }); };
    Painting::followTheme(this);
}

// The hovered day is kept across a new series, and setHovered() is called to rebuild the card's
// content from it. That has to happen before the height is set, because the height depends on
// whether the new card has a lowest point.
void CashCardView::setSeries(std::vector<std::pair<LocalDate, Decimal>> series) {
    series_ = std::move(series);
    setHovered(hovered_);
    setFixedHeight(cardRows(card_.lowest.has_value()).bottom);
}

// The one place where the card's content is derived, used for new data as well as for pointer
// moves. The content and its spoken text are made from the same series, date and currency, so they
// stay in step. The index is stored as given; paintEvent() checks it against the number of values
// before using it.
void CashCardView::setHovered(std::optional<int> index) {
    hovered_ = index;
    card_ = ComingUpModel::cashCard(series_, hovered_, store_.today(), store_.workspace().reporting);
    setAccessibleName(ComingUpModel::spokenText(card_, series_, store_.today(), store_.workspace().reporting));
    update();
}

QSize CashCardView::sizeHint() const { return {340, cardRows(card_.lowest.has_value()).bottom}; }

// The chart's top moves with the fonts, so it is taken from cardRows(). At a width of 340 the plot
// starts at 16 and is 308 wide.
QRect CashCardView::plotRect() const {
    return {cardPadding, cardRows(card_.lowest.has_value()).chart, width() - 2 * cardPadding, chartHeight};
}

void CashCardView::resizeEvent(QResizeEvent*) {
    const QSize size = cashFlow_->sizeHint();
    cashFlow_->setGeometry(CalendarPaint::visual(
        rect(), QRect(width() - cardPadding - size.width(), cardPadding, size.width(), 20), layoutDirection()));
}

void CashCardView::mouseMoveEvent(QMouseEvent* event) {
    const QRect plot = CalendarPaint::visual(rect(), plotRect(), layoutDirection());
    const QPoint point = event->position().toPoint();
    // A series with fewer than two points has no span to map the pointer onto. Leaving the plot
    // clears the hover, but only when there is one, so moves elsewhere on the card cost no
    // rebuild.
    if (!plot.contains(point) || series_.size() < 2) {
        if (hovered_ && !plot.contains(point)) setHovered(std::nullopt);
        return;
    }
    // The chart runs from its leading edge, as its date labels do.
    const int along = layoutDirection() == Qt::RightToLeft ? plot.right() - point.x() : point.x() - plot.left();
    // Turns the distance into a fractional position in the series. With 15 points on a plot 308
    // wide, 154 pixels gives 154 / 308 * 14 = 7.0, and the last pixel gives 307 / 308 * 14, about
    // 13.95. hoveredIndex() makes a day of it.
    const double x = double(along) / std::max(1, plot.width()) * double(series_.size() - 1);
    const std::optional<int> index = ComingUpModel::hoveredIndex(x, series_.size());
    // Many moves stay on the same day, so the texts are rebuilt only when the day changes.
    if (index != hovered_) setHovered(index);
}

// Once the pointer is outside the widget no more move events come, so the hover has to be cleared
// here.
void CashCardView::leaveEvent(QEvent* event) {
    setHovered(std::nullopt);
    QWidget::leaveEvent(event);
}

// Paints from back to front: surface, texts, chart, readouts, and the tooltip last so that it
// covers whatever lies under it. Everything comes from card_ and hovered_, and nothing is changed
// while painting.
void CashCardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Qt::LayoutDirection direction = layoutDirection();
    surface(painter, QRectF(rect()));
    const CardRows rows = cardRows(card_.lowest.has_value());
    const QRect whole = rect();
    const int inner = width() - 2 * cardPadding;
    // The header text ends 8 before the cash flow link, a child widget that draws itself over this
    // line.
    CalendarPaint::text(painter, whole, QRect(cardPadding, rows.header, inner - cashFlow_->width() - 8, 20),
                        Qt::AlignLeading | Qt::AlignVCenter, card_.header, Theme::uiSmall(),
                        Theme::color(ColorRole::textTertiary), direction);
    CalendarPaint::text(painter, whole,
                        QRect(cardPadding, rows.figure, inner, QFontMetrics(cardFigureFont()).height()),
                        Qt::AlignLeading | Qt::AlignVCenter, card_.figure, cardFigureFont(),
                        Theme::color(ColorRole::textPrimary), direction);

    // The sparkline runs from today at the leading edge, as its date labels do.
    const QRectF plot(CalendarPaint::visual(rect(), plotRect(), direction));
    const std::size_t count = card_.values.size();
    const bool rtl = direction == Qt::RightToLeft;
    // Maps a point's index and value to a position. Indexes are spread evenly, and a single point
    // sits in the middle, which also avoids dividing by zero. Values are measured up from the
    // bottom because y grows downwards: with low 100, high 200 and a plot 56 high, 150 lies 28
    // above the bottom.
    const auto at = [&](std::size_t i, double value) {
        const double along = count > 1 ? plot.width() * double(i) / double(count - 1) : plot.width() / 2;
        const double x = rtl ? plot.right() - along : plot.left() + along;
        const double y = plot.bottom() - (value - card_.low) / (card_.high - card_.low) * plot.height();
        return QPointF(x, y);
    };
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor line = Theme::color(ColorRole::chartLine);
    // An empty series has no minimum and no first value, so the whole chart is skipped for it.
    if (count > 0) {
        // The filled area rests on the lowest plotted value, which need not be the same as the
        // scale's lower end, card_.low.
        const double base = *std::min_element(card_.values.begin(), card_.values.end());
        // Two paths are needed: the curve is only stroked, while the area also has sides and a
        // base that must not get an outline.
        QPainterPath curve;
        QPainterPath area;
        for (std::size_t i = 0; i < count; ++i) {
            const QPointF point = at(i, card_.values[i]);
            if (i == 0) {
                curve.moveTo(point);
                // The area begins on the base line under the first point, follows the curve, and
                // drops back to the base after the loop.
                area.moveTo(at(0, base));
            }
            if (i > 0) curve.lineTo(point);
            area.lineTo(point);
        }
        area.lineTo(at(count - 1, base));
        area.closeSubpath();
        QLinearGradient fill(QPointF(0, plot.top()), QPointF(0, plot.bottom()));
        QColor top = line;
        top.setAlphaF(0.22f);
        // The lower colour is the line's own with no opacity, so the fill fades out without
        // changing hue.
        QColor bottom = line;
        bottom.setAlphaF(0);
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        painter.fillPath(area, fill);
        painter.setPen(QPen(line, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(curve);
        // The pen is switched off so that the dot marking today is a plain filled disc.
        painter.setPen(Qt::NoPen);
        painter.setBrush(line);
        painter.drawEllipse(at(0, card_.values.front()), 2.2, 2.2);
        // The hovered index can outlive its series when a shorter one arrives. The cast turns a
        // negative index into a huge number, so this one comparison covers both ends of the range.
        if (hovered_ && static_cast<std::size_t>(*hovered_) < count) {
            const QPointF point = at(static_cast<std::size_t>(*hovered_), card_.values[*hovered_]);
            painter.setPen(QPen(Theme::color(ColorRole::textTertiary), 1));
            painter.drawLine(QPointF(point.x(), plot.top()), QPointF(point.x(), plot.bottom()));
            painter.setPen(Qt::NoPen);
            painter.setBrush(line);
            painter.drawEllipse(point, 2.7, 2.7);
        }
    }

    const int labelHeight = QFontMetrics(cardLabelFont()).height();
    const QColor tertiary = Theme::color(ColorRole::textTertiary);
    CalendarPaint::text(painter, whole, QRect(cardPadding, rows.labels, inner / 3, labelHeight),
                        Qt::AlignLeading | Qt::AlignVCenter, trKit("Today"), cardLabelFont(), tertiary, direction);
    CalendarPaint::text(painter, whole, QRect(cardPadding + inner / 3, rows.labels, inner / 3, labelHeight),
                        Qt::AlignCenter, card_.middleDate, cardLabelFont(), tertiary, direction);
    // The last third takes what integer division leaves over. With an inner width of 308 the first
    // two cells are 102 wide, while this one starts at 16 + 205 and is 103 wide, ending exactly at
    // 324.
    CalendarPaint::text(painter, whole, QRect(cardPadding + 2 * inner / 3, rows.labels, inner - 2 * inner / 3, labelHeight),
                        Qt::AlignTrailing | Qt::AlignVCenter, card_.lastDate, cardLabelFont(), tertiary, direction);

    // Measures the value first and gives the label the rest, less a gap of 8. With an inner width
    // of 308 and a value 60 wide, the label gets 240 and the value runs from 264 to 324.
    const auto readout = [&](int y, const QString& label, const QString& value) {
        const int valueWidth = CalendarPaint::width(cardReadoutFont(), value);
        CalendarPaint::text(painter, whole, QRect(cardPadding, y, inner - valueWidth - 8, 18),
                            Qt::AlignLeading | Qt::AlignVCenter, label, Theme::uiSmall(),
                            Theme::color(ColorRole::textSecondary), direction);
        CalendarPaint::text(painter, whole, QRect(cardPadding + inner - valueWidth, y, valueWidth, 18),
                            Qt::AlignTrailing | Qt::AlignVCenter, value, cardReadoutFont(),
                            Theme::color(ColorRole::textPrimary), direction);
    };
    readout(rows.projected, card_.projectedLabel, card_.projectedValue);
    if (card_.lowest) readout(rows.lowest, trKit("Lowest point"), *card_.lowest);

    // The hovered day's card above its point, kept inside the chart's card.
    if (card_.tooltip && hovered_ && static_cast<std::size_t>(*hovered_) < count) {
        const QPointF point = at(static_cast<std::size_t>(*hovered_), card_.values[*hovered_]);
        const QSizeF size = CalendarPaint::tooltipSize(*card_.tooltip);
        // Centred on the point, then held 4 inside the card. At a width of 340 a tooltip 120 wide
        // may start between 4 and 216, so a point at 324 gives 216 rather than 264. The inner
        // maximum keeps the upper limit from falling below the lower one, which std::clamp does
        // not allow, when the tooltip is wider than the card.
        const double x = std::clamp(point.x() - size.width() / 2, 4.0, std::max(4.0, width() - 4 - size.width()));
        // Sits 8 above the point; near the top it stops at 4 and may then cover the point.
        const double y = std::max(4.0, point.y() - 8 - size.height());
        CalendarPaint::tooltip(painter, *card_.tooltip, QPointF(x, y));
    }
}

CreateDraftsFooter::CreateDraftsFooter(AppStore& store, QWidget* parent)
    : QWidget(parent),
      store_(store),
      status_(new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this)),
      button_(new BlueButton(this)) {
    setObjectName(QStringLiteral("createDraftsFooter"));
    setFixedHeight(48);
    status_->setElide(Qt::ElideRight);
    button_->setObjectName(QStringLiteral("createDrafts"));
    BooksLock::mark(button_);
    button_->onClick = [this] { ask(); };
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    row->addWidget(status_, 1);
    row->addSpacing(8);
    row->addWidget(button_);
    Painting::followTheme(this);
    // Comes last because it writes to the label and the button, and gives both their first
    // content.
    refresh();
}

// Takes a fresh preview from the store and stores it, so that ask() later works from the same
// state the label and button show. A question already open keeps the copy it was made with.
void CreateDraftsFooter::refresh() {
    footer_ = ComingUpModel::draftsFooter(store_.dueRecurringPreview(), store_.workspace().reporting);
    status_->setText(footer_.status);
    button_->setProps({trKit("Create drafts…"), false, 26, 10, footer_.enabled});
}

void CreateDraftsFooter::ask() {
    // The check is repeated here because ask() is public and can be called without the button. It
    // also keeps a second question from opening over the first.
    if (!footer_.enabled || asking_.isOpen()) return;
    // The callbacks belong to the question and may run after this footer is gone, so they reach it
    // through a QPointer, which becomes null when the widget is destroyed.
    const QPointer<CreateDraftsFooter> self(this);
    AppStore& store = store_;
    // A copy, so the question lists the runs as they stood when it was asked, even if refresh()
    // replaces footer_ meanwhile.
    const ComingUpModel::DraftsFooter footer = footer_;
    asking_.open(button_, Edge::bottom, [self, &store, footer]() -> QWidget* {
        return new DraftsQuestion(
            footer,
            [self] {
                if (self) self->asking_.close();
            },
            [self, &store] {
                // The question is closed before the creation is handed to runLater(). The store is
                // captured separately from the footer, so the null check guards only the closing.
                if (self) self->asking_.close();
                runLater(store, [](AppStore& s) { s.createDueRecurring(); });
            });
    });
}

void CreateDraftsFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::top, ColorRole::border, layoutDirection());
}

ComingUpPanel::ComingUpPanel(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent), store_(store), cashCard_(new CashCardView(store, this)), listCard_(new ListCard(this)) {
    setObjectName(QStringLiteral("comingUpPanel"));
    auto* header = new ListCardHeader(listCard_);
    // Kept as a plain QWidget because its class is local to this file and the header cannot name
    // it; setPanel() casts it back.
    listHeader_ = header;
    header->list_->onClick = [this] {
        // The callback is read at the time of the click, so it can be set after construction, and
        // an empty one does nothing. Calling a local copy keeps the function alive even if the
        // handler replaces onOpenList or destroys the panel.
        if (const std::function<void()> open = onOpenList) open();
    };
    auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical, true, listCard_);
    scroll->setObjectName(QStringLiteral("comingUpScroll"));
    scroll->setAccessibleName(kelvo::tr("Coming up"));
    // Makes the content follow the viewport's width, so that the rows fill it and the empty text
    // can wrap.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The viewport and its content leave their backgrounds unfilled so that the card's painted
    // surface shows through.
    scroll->viewport()->setAutoFillBackground(false);
    sections_ = new QWidget;
    sections_->setAutoFillBackground(false);
    sectionsColumn_ = new QVBoxLayout(sections_);
    sectionsColumn_->setContentsMargins(0, 0, 0, 0);
    sectionsColumn_->setSpacing(0);
    // The content widget was made without a parent; the scroll area takes ownership of it here.
    scroll->setWidget(sections_);
    drafts_ = new CreateDraftsFooter(store, listCard_);

    auto* cardColumn = new QVBoxLayout(listCard_);
    // One pixel at each side keeps the children from painting over the card's border.
    cardColumn->setContentsMargins(1, 0, 1, 0);
    cardColumn->setSpacing(0);
    cardColumn->addWidget(listHeader_);
    // Only the scroll area stretches, so the header and footer keep their fixed heights and stay
    // in view while the sections scroll.
    cardColumn->addWidget(scroll, 1);
    cardColumn->addWidget(drafts_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(cashCard_);
    column->addWidget(listCard_, 1);
}

// The panel must not be null, since it is read at once. Holding the shared pointer keeps its
// events alive while the section headers are built from pointers into them.
void ComingUpPanel::setPanel(std::shared_ptr<const ComingUpModel::Panel> panel) {
    panel_ = std::move(panel);
    cashCard_->setSeries(panel_->series);
    // The cast relies on the constructor having put a ListCardHeader, and nothing else, in this
    // member.
    static_cast<ListCardHeader*>(listHeader_)->setCount(panel_->count);
    drafts_->refresh();

    // takeAt() hands over the layout item but not its widget, so each is disposed of separately.
    // The closing stretch has no widget, hence the check. deleteLater() waits for the event loop,
    // so a row whose own handler led to this call is not destroyed while that handler is still
    // running.
    while (QLayoutItem* item = sectionsColumn_->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        delete item;
    }
    const CurrencyCode& currency = store_.workspace().reporting;
    if (panel_->overdue.empty() && panel_->upcoming.empty()) {
        auto* empty = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, sections_);
        empty->setObjectName(QStringLiteral("comingUpEmpty"));
        empty->setWraps(true);
        empty->setText(trKit("Nothing due in the next two weeks."));
        empty->setContentsMargins(16, 16, 16, 16);
        sectionsColumn_->addWidget(empty);
    }
    // Adds one header and its list of rows, or nothing when there are no positions. The positions
    // index panel_->events, so one event array serves both sections. Each row's flag is true for
    // upcoming events and false for overdue ones.
    const auto section = [&](const QString& title, const std::vector<std::size_t>& positions, bool overdue,
                             const char* name) {
        if (positions.empty()) return;
        std::vector<const CalendarEvent*> events;
        std::vector<CalendarRowList::Row> rows;
        for (const std::size_t i : positions) {
            events.push_back(&panel_->events[i]);
            rows.push_back({panel_->events[i], !overdue});
        }
        sectionsColumn_->addWidget(new SectionHeaderView(ComingUpModel::sectionHeader(title, events, currency), sections_));
        auto* list = new CalendarRowList(store_, sections_);
        list->setObjectName(QString::fromLatin1(name));
        list->setAccessibleName(title);
        list->setRows(std::move(rows), currency);
        sectionsColumn_->addWidget(list);
    };
    section(kelvo::tr("Overdue"), panel_->overdue, true, "comingUpOverdue");
    section(kelvo::tr("Next 14 days"), panel_->upcoming, false, "comingUpNext");
    // Takes up the spare height so that a short list stays at the top; it is removed with the
    // other items on the next call.
    sectionsColumn_->addStretch(1);
}

// The panel draws nothing itself; its two cards paint their own surfaces, with the gap of 12
// between them left empty.
void ComingUpPanel::paintEvent(QPaintEvent*) {}

} // namespace kelvo

#include "moc_ComingUpPanel.cpp"
