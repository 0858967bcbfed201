/*
 * Shows one month of events as a list grouped by day, in a card with a column header and a footer.
 * CalendarListView::setContent passes the shared content to the table and on to CalendarListItems,
 * which flattens groups and entries into lines and measures the column widths; header and footer
 * then take those widths, so the table must be filled first. ListDelegate reads the items directly
 * when it paints, and shares the columns() arithmetic with header and footer. Positions are worked
 * out left to right and mirrored at drawing. The table's hovered row decides where an action
 * button is painted and can be clicked.
 */
#include "app/views/calendar/CalendarList.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/views/calendar/CalendarPaint.h"
#include "app/views/calendar/CalendarRows.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/model/SpokenText.h"

namespace kelvo {

namespace {

using namespace CalendarListModel;
using Line = CalendarListItems::Line;

// Every line's content stands 20 from the table's sides: a row's 16 inside its hover fill,
// which is 4 inside the table; the header and the footer line up with it.
constexpr int contentInset = 20;
constexpr int emptyHeight = 40;

// At least 46 high; taller where the interface's script has taller lines.
int listRowHeight() { return CalendarPaint::twoLines(Theme::uiMedium(), Theme::system(11), 2, 6, rowHeight); }
// The 14 above and 4 below the text are the 18 that ListDelegate::paint takes off a heading's
// height, so the text box is never shorter than the font. A font 16 high needs 14 + 16 + 4 = 34,
// or headingHeight if that is more.
int listHeadingHeight() { return std::max(headingHeight, 14 + QFontMetrics(Theme::system(11, QFont::DemiBold)).height() + 4); }

QFont headingFont() { return Theme::system(11, QFont::DemiBold); }
QFont listFigureFont() { return Theme::amount(12); }

// The logical x where each trailing column starts, in a line `width` wide with the month's
// column widths.
struct Columns {
    int action;
    int cash;
    int amount;
    int status;
};
// Works back from the trailing edge, each column starting its own width before the next. With
// action at 700 and widths of 90 for status, 80 for amount and 100 for cash, cash starts at 600,
// amount at 520 and status at 430. Header, rows and footer line up only when they pass the same
// line width and the same widths. Nothing is clamped, so a narrow line can give negative starts.
Columns columns(int width, const ColumnWidths& widths) {
    Columns c{};
    c.action = width - contentInset - actionWidth;
    c.cash = c.action - widths.cash;
    c.amount = c.cash - widths.amount;
    c.status = c.amount - widths.status;
    return c;
}

// The status and figure columns of a month: each as wide as its widest chip or figure (the
// footer's too) or its header, and a gap, within the column's full width; the items take the
// rest, so a month of short chips and figures leaves its titles no empty room beside them.
// Made once per content.
ColumnWidths fittedColumns(const CalendarListContent* content) {
    // A figure that fills its trailing-aligned column still stands 16 from the column before it,
    // unless the cap at the end cuts in.
    constexpr int gap = 16;
    const QFont header = Theme::system(11);
    const QFont figure = Theme::amount(12);
    const QFont total = Theme::amount(12, QFont::DemiBold);
    int status = CalendarPaint::width(header, trKit("Status"));
    int amounts = CalendarPaint::width(header, trKit("Amount"));
    int cashes = CalendarPaint::width(header, trKit("Cash after"));
    if (content) {
        for (const Group& group : content->groups) {
            for (const Entry& entry : group.entries) {
                const CalendarEvent& event = content->events[entry.event];
                // Qualified because the local int named status hides the function.
                status = std::max(status, CalendarPaint::statusChipWidth(CalendarListModel::status(event)));
                amounts = std::max(amounts, CalendarPaint::width(figure, amount(event, content->currency).text));
                cashes = std::max(cashes, CalendarPaint::width(figure, cash(entry.cash, content->currency).text));
            }
        }
        if (content->footer) {
            amounts = std::max(amounts, CalendarPaint::width(total, content->footer->net));
            cashes = std::max(cashes, CalendarPaint::width(total, content->footer->cash));
        }
    }
    // A widest chip of 64 gives 64 + 16 = 80, or statusWidth if that is smaller. A figure wider
    // than its cap does not widen the column; CalendarPaint::text fits it to the box when it is
    // drawn.
    return {std::min(statusWidth, status + gap), std::min(amountWidth, amounts + gap), std::min(cashWidth, cashes + gap)};
}

// Draws one event from the leading symbol to the trailing button or chevron. The whole viewport is
// the frame for mirroring, while line is this row's box in left-to-right coordinates. The widths
// must be the ones the header was given.
void paintRow(QPainter& painter, const QWidget* widget, const QRect& whole, const QRect& line,
              const CalendarEvent& event, const Entry& entry, bool hovering, const CurrencyCode& currency,
              const ColumnWidths& widths) {
    const Qt::LayoutDirection direction = widget->layoutDirection();
    // Lines are laid out in their own box, mirrored inside the whole viewport.
    const int left = line.left();
    const auto at = [&](int x, int w) { return QRect(left + x, line.top(), w, line.height()); };
    if (hovering) {
        Painting::roundedBox(painter, QRectF(CalendarPaint::visual(whole, line.adjusted(4, 0, -4, 0), direction)), 6,
                             Theme::color(ColorRole::bgHover), QColor(), 0);
    }
    const Columns c = columns(line.width(), widths);
    int x = contentInset;
    const KindTint symbolTint = listSymbolTint(event);
    painter.save();
    // The pixmap is tinted by role, so a tint with its own light and dark pair is drawn in the
    // warning role here.
    const QPixmap image = Icons::pixmap(event.symbol, qRound(Icons::pixelsForPoints(12)), Icons::Weight::regular,
                                        symbolTint.pair ? ColorRole::warning : symbolTint.role, direction,
                                        widget->devicePixelRatioF());
    const QRect symbolBox = CalendarPaint::visual(whole, at(x, 16), direction);
    const QSizeF size = image.deviceIndependentSize();
    painter.drawPixmap(QPointF(symbolBox.center().x() + 0.5 - size.width() / 2,
                               symbolBox.center().y() + 0.5 - size.height() / 2),
                       image);
    painter.restore();
    // The symbol's 16 and a gap of 10 put the title at 46; ListHeader repeats the sum as
    // contentInset + 26 to stand above it.
    x += 16 + 10;
    const QFont title = Theme::uiMedium();
    const QFont subtitle = Theme::system(11);
    const int titleHeight = QFontMetrics(title).height();
    // Includes the gap of 2 above the subtitle, which the drawing below takes off again; without a
    // subtitle the title is centred alone. In a row 46 high, a title of 16 and a subtitle of 14
    // make 16 + 16 = 32, so the pair starts (46 - 32) / 2 = 7 down.
    const int subtitleHeight = event.subtitle.isEmpty() ? 0 : 2 + QFontMetrics(subtitle).height();
    const int top = line.top() + (line.height() - titleHeight - subtitleHeight) / 2;
    // Ends 10 before the status column; a line too narrow for its columns gives 0, not a negative
    // width.
    const int itemWidth = std::max(0, c.status - 10 - x);
    CalendarPaint::text(painter, whole, QRect(left + x, top, itemWidth, titleHeight), Qt::AlignLeading | Qt::AlignVCenter,
                        event.title, title, Theme::color(ColorRole::textPrimary), direction);
    if (!event.subtitle.isEmpty()) {
        CalendarPaint::text(painter, whole, QRect(left + x, top + titleHeight + 2, itemWidth, subtitleHeight - 2),
                            Qt::AlignLeading | Qt::AlignVCenter, event.subtitle, subtitle,
                            Theme::color(ColorRole::textTertiary), direction);
    }
    // The chip is 20 high. QRect::center() rounds down, so a row from 0 to 45 has its centre at
    // 22, and 22 - 9 = 13 leaves 13 above and 13 below.
    CalendarPaint::statusChip(painter, widget, whole, left + c.status, line.center().y() - 9, status(event), direction);
    const Figure amountFigure = amount(event, currency);
    CalendarPaint::text(painter, whole, at(c.amount, widths.amount), Qt::AlignTrailing | Qt::AlignVCenter,
                        amountFigure.text, listFigureFont(), Theme::color(amountFigure.role), direction);
    const Figure cashFigure = cash(entry.cash, currency);
    CalendarPaint::text(painter, whole, at(c.cash, widths.cash), Qt::AlignTrailing | Qt::AlignVCenter, cashFigure.text,
                        listFigureFont(), Theme::color(cashFigure.role), direction);
    const int trailing = left + line.width() - contentInset;
    // CalendarListTable::actionRect repeats this trailing edge, centre and height of 24 to test
    // clicks; changed in one place only, the painted button and the clickable one would part. A
    // row without an action keeps the chevron even under the pointer.
    if (hovering && event.action) {
        CalendarPaint::actionButton(painter, whole, trailing, line.center().y(), 24, event.action->label, direction);
    } else {
        CalendarPaint::symbol(painter, widget, whole, QRect(trailing - 12, line.top(), 12, line.height()),
                              QStringLiteral("chevron.forward"), 10, Icons::Weight::semibold, ColorRole::textTertiary);
    }
}

// Reads CalendarListItems through the table, so painting does not go through the model's data().
// It is a child of the table and is deleted with it.
class ListDelegate : public QStyledItemDelegate {
public:
    ListDelegate(CalendarListTable& table) : QStyledItemDelegate(&table), table_(table) {}

    // The heights must be those summed by CalendarListTable::sizeHint, or the table would be
    // taller or shorter than its lines. The width of 200 places nothing, since paint() lays a line
    // out across the viewport.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const Line& line = table_.items().line(index.row());
        switch (line.kind) {
        case Line::Kind::heading: return {200, listHeadingHeight()};
        case Line::Kind::empty: return {200, emptyHeight};
        case Line::Kind::row: break;
        }
        return {200, listRowHeight()};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const CalendarListItems& items = table_.items();
        const Line& line = items.line(index.row());
        const QWidget* viewport = table_.viewport();
        const QRect whole = viewport->rect();
        // The option's rectangle is already where the line stands; lay it out from the left.
        const QRect box(0, option.rect.top(), whole.width(), option.rect.height());
        const Qt::LayoutDirection direction = table_.layoutDirection();
        switch (line.kind) {
        case Line::Kind::heading: {
            const Group& group = items.content().groups[line.group];
            CalendarPaint::text(*painter, whole, QRect(16, box.top() + 14, box.width() - 32, box.height() - 18),
                                Qt::AlignLeading | Qt::AlignVCenter, group.heading, headingFont(),
                                Theme::color(group.isToday ? ColorRole::accentText : ColorRole::textTertiary),
                                direction);
            return;
        }
        case Line::Kind::empty:
            CalendarPaint::text(*painter, whole, box.adjusted(16, 0, -16, 0), Qt::AlignLeading | Qt::AlignVCenter,
                                trKit("Nothing booked or scheduled this month."), Theme::uiSmall(),
                                Theme::color(ColorRole::textTertiary), direction);
            return;
        case Line::Kind::row:
            paintRow(*painter, viewport, whole, box, items.eventOf(line), items.entry(line),
                     table_.hoveredRow() == index.row(), items.content().currency, items.columnWidths());
            return;
        }
    }

private:
    CalendarListTable& table_;
};

// The column header of the table, 34 high.
class ListHeader : public QWidget {
public:
    explicit ListHeader(QWidget* parent) : QWidget(parent) {
        setFixedHeight(headerHeight);
        setAccessibleName(SpokenText::joined({trKit("Item"), trKit("Status"), trKit("Amount"), trKit("Cash after")}));
        Painting::followTheme(this);
    }
    /// The columns' widths, as the rows below lay them out.
    void setWidths(const ColumnWidths& widths) {
        // Equal widths skip the repaint; before the first call the header has the columns' full
        // widths.
        if (widths == widths_) return;
        widths_ = widths;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        const QFont font = Theme::system(11);
        const QColor colour = Theme::color(ColorRole::textTertiary);
        const Columns c = columns(width(), widths_);
        CalendarPaint::text(painter, rect(), QRect(contentInset + 26, 0, c.status - contentInset - 26, height()),
                            Qt::AlignLeading | Qt::AlignVCenter, trKit("Item"), font, colour, direction);
        CalendarPaint::text(painter, rect(), QRect(c.status, 0, widths_.status, height()),
                            Qt::AlignLeading | Qt::AlignVCenter, trKit("Status"), font, colour, direction);
        CalendarPaint::text(painter, rect(), QRect(c.amount, 0, widths_.amount, height()),
                            Qt::AlignTrailing | Qt::AlignVCenter, trKit("Amount"), font, colour, direction);
        CalendarPaint::text(painter, rect(), QRect(c.cash, 0, widths_.cash, height()), Qt::AlignTrailing | Qt::AlignVCenter,
                            trKit("Cash after"), font, colour, direction);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, direction);
    }

private:
    ColumnWidths widths_;
};

// The footer of an unfiltered list: the month's booked net and the cash at its end, 40 high.
class ListFooter : public QWidget {
public:
    explicit ListFooter(QWidget* parent) : QWidget(parent) {
        setFixedHeight(footerHeight);
        Painting::followTheme(this);
    }
    // Without a footer the accessible name is cleared and paintEvent() draws nothing.
    void setFooter(const std::optional<Footer>& footer, const ColumnWidths& widths) {
        footer_ = footer;
        widths_ = widths;
        setAccessibleName(footer_ ? SpokenText::joined({footer_->label, footer_->net,
                                                        SpokenText::labelled(trKit("Cash after"), footer_->cash)})
                                  : QString());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!footer_) return;
        QPainter painter(this);
        const Qt::LayoutDirection direction = layoutDirection();
        const Columns c = columns(width(), widths_);
        const QFont figure = Theme::amount(12, QFont::DemiBold);
        // The label may run into the status column.
        CalendarPaint::text(painter, rect(), QRect(contentInset, 0, c.amount - contentInset - 10, height()),
                            Qt::AlignLeading | Qt::AlignVCenter, footer_->label, Theme::uiMedium(),
                            Theme::color(ColorRole::textSecondary), direction);
        CalendarPaint::text(painter, rect(), QRect(c.amount, 0, widths_.amount, height()),
                            Qt::AlignTrailing | Qt::AlignVCenter, footer_->net, figure, Theme::color(footer_->netRole),
                            direction);
        CalendarPaint::text(painter, rect(), QRect(c.cash, 0, widths_.cash, height()), Qt::AlignTrailing | Qt::AlignVCenter,
                            footer_->cash, figure, Theme::color(ColorRole::textPrimary), direction);
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::top, ColorRole::border, direction);
    }

private:
    std::optional<Footer> footer_;
    ColumnWidths widths_;
};

// The card around the table: the surface with its outline, inset 4 at top and bottom.
class TableCard : public QWidget {
public:
    explicit TableCard(QWidget* parent) : QWidget(parent) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Painting::roundedBox(painter, QRectF(rect()), 8, Theme::color(ColorRole::bgSurface),
                             Theme::color(ColorRole::border), 1);
    }
};

} // namespace

CalendarListItems::CalendarListItems(QObject* parent) : QAbstractListModel(parent) {}

// Replaces everything inside one model reset, so a view reads again only when lines, content and
// widths agree. Null content gives no lines at all, while content without groups gives the single
// empty line. Two groups with 2 and 1 entries give five lines: heading, row, row, heading, row.
void CalendarListItems::setContent(std::shared_ptr<const CalendarListContent> content) {
    beginResetModel();
    content_ = std::move(content);
    lines_.clear();
    if (content_) {
        if (content_->groups.empty()) lines_.push_back({Line::Kind::empty, 0, 0});
        for (std::size_t g = 0; g < content_->groups.size(); ++g) {
            lines_.push_back({Line::Kind::heading, g, 0});
            for (std::size_t e = 0; e < content_->groups[g].entries.size(); ++e) lines_.push_back({Line::Kind::row, g, e});
        }
    }
    widths_ = fittedColumns(content_.get());
    endResetModel();
}

// Takes a row line. A heading also carries entry 0, so passing one would return its group's first
// entry without complaint; the callers here check the kind first.
const Entry& CalendarListItems::entry(const Line& line) const {
    return content_->groups[line.group].entries[line.entry];
}

// Two lookups: the line finds its entry, and the entry's index finds the event in the month's
// events.
const CalendarEvent& CalendarListItems::eventOf(const Line& line) const { return content_->events[entry(line).event]; }

int CalendarListItems::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant CalendarListItems::data(const QModelIndex& index, int role) const {
    // Rows past the end are turned away here, because line() uses vector::at and would throw.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Line& shown = line(index.row());
    if (shown.kind != Line::Kind::row) {
        // Headings and the empty note have only spoken text; asked for an id or display text they
        // give an invalid QVariant.
        if (role != Qt::AccessibleTextRole) return {};
        return shown.kind == Line::Kind::heading ? content_->groups[shown.group].heading
                                                 : trKit("Nothing booked or scheduled this month.");
    }
    const CalendarEvent& e = eventOf(shown);
    switch (role) {
    case Qt::UserRole: return QString::fromStdString(e.id);
    case Qt::AccessibleTextRole:
        // Read as it is painted: the item, its status pill, its amount and the cash after it.
        return SpokenText::joined(
            {e.title, e.subtitle, CalendarListModel::status(e).text,
             CalendarListModel::amount(e, content_->currency).text,
             SpokenText::labelled(trKit("Cash after"),
                                  CalendarListModel::cash(entry(shown).cash, content_->currency).text)});
    case Qt::DisplayRole: return e.title + QStringLiteral(", ") + e.subtitle;
    default: return {};
    }
}

// The items and the delegate are children of the table and go with it; the store is held by
// reference and must outlive it.
CalendarListTable::CalendarListTable(AppStore& store, ViewContext& context, QWidget* parent)
    : ListView(parent), store_(store), items_(new CalendarListItems(this)) {
    setObjectName(QStringLiteral("calendarListTable"));
    setAccessibleName(kelvo::tr("Calendar"));
    setModel(items_);
    setItemDelegate(new ListDelegate(*this));
    // Without tracking, move events arrive only while a button is held, and a row would not light
    // up under a passing pointer. The viewport is the widget that receives them.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setAutoFillBackground(false);
    setUniformItemSizes(false);
    // Maximum makes the height of sizeHint() the upper bound: the table does not stretch past its
    // last line, and in less room it shrinks towards minimumSizeHint().
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    followSnapshot(context);
}

// The hovered index is dropped first, as the same number may name another line in the new content;
// it stays -1 until the pointer moves or a click lands on a row. The size hint depends on the
// lines, so the layout must be told to ask again.
void CalendarListTable::setContent(std::shared_ptr<const CalendarListContent> content) {
    hovered_ = -1;
    items_->setContent(std::move(content));
    updateGeometry();
}

// Adds up the heights the delegate gives the lines. With headings of 32 and rows of 46, two days
// holding three events ask for 2 * 32 + 3 * 46 = 202; null content asks for 0.
QSize CalendarListTable::sizeHint() const {
    int height = 0;
    for (int row = 0; row < items_->rowCount(); ++row) {
        switch (items_->line(row).kind) {
        case Line::Kind::heading: height += listHeadingHeight(); break;
        case Line::Kind::empty: height += emptyHeight; break;
        case Line::Kind::row: height += listRowHeight(); break;
        }
    }
    return {400, height};
}

// At most three rows, so 138 for rows of 46, but less when the lines together are shorter: an
// empty month asks for just 40.
QSize CalendarListTable::minimumSizeHint() const { return {200, std::min(sizeHint().height(), 3 * listRowHeight())}; }

// Answers in mirrored coordinates, so a mouse position can be compared directly. A row that is not
// hovered gets nothing, as its button is not on screen. The range check comes before line(), which
// throws on a bad row.
std::optional<QRect> CalendarListTable::actionRect(int row) const {
    if (row < 0 || row >= items_->rowCount() || row != hovered_) return std::nullopt;
    const Line& line = items_->line(row);
    if (line.kind != Line::Kind::row) return std::nullopt;
    const CalendarEvent& event = items_->eventOf(line);
    if (!event.action) return std::nullopt;
    const QRect box = visualRect(items_->index(row));
    const QRect logical = CalendarPaint::actionButtonRect(viewport()->width() - contentInset, box.center().y(), 24,
                                                          event.action->label);
    return CalendarPaint::visual(viewport()->rect(), logical, layoutDirection());
}

// Headings, the empty note and the space below the lines count as -1, no row. Cursor and repaint
// follow only a change of row. The whole viewport is repainted, because the old row must lose its
// fill and the new one gain it.
void CalendarListTable::mouseMoveEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const int row = index.isValid() && items_->line(index.row()).kind == Line::Kind::row ? index.row() : -1;
    if (row != hovered_) {
        hovered_ = row;
        viewport()->setCursor(row >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        viewport()->update();
    }
    QListView::mouseMoveEvent(event);
}

// No move event comes once the pointer is outside, so the row left behind is cleared here.
void CalendarListTable::leaveEvent(QEvent* event) {
    hovered_ = -1;
    viewport()->update();
    QListView::leaveEvent(event);
}

// Needs a valid index: a row of -1 would make line() throw.
bool CalendarListTable::pressable(const QModelIndex& index) const {
    return items_->line(index.row()).kind == Line::Kind::row;
}

// Opens the event even when it has an action; the action button is handled in mouseReleaseEvent().
void CalendarListTable::press(const QModelIndex& index) {
    if (pressable(index)) runLater(store_, items_->eventOf(items_->line(index.row())).open);
}

void CalendarListTable::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    if (!index.isValid() || items_->line(index.row()).kind != Line::Kind::row) return;
    // actionRect() answers only for the hovered row, and hovered_ may still be -1 if the content
    // was replaced under a resting pointer.
    hovered_ = index.row();
    const CalendarEvent& shown = items_->eventOf(items_->line(index.row()));
    const std::optional<QRect> button = actionRect(index.row());
    // A button rectangle exists only for an event with an action, so action is dereferenced only
    // when set. A click elsewhere on the row opens the event.
    runLater(store_, button && button->contains(point) ? shown.action->run : shown.open);
}

// Members are initialised in their declared order, which puts banner_ and card_ before the
// children created inside them.
CalendarListView::CalendarListView(AppStore& store, ViewContext& context, QWidget* parent)
    : QWidget(parent),
      banner_(new QWidget(this)),
      bannerText_(new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, banner_)),
      showAll_(new LinkButton(banner_)),
      card_(new TableCard(this)),
      header_(new ListHeader(card_)),
      table_(new CalendarListTable(store, context, card_)),
      footer_(new ListFooter(card_)) {
    setObjectName(QStringLiteral("calendarList"));
    auto* bannerRow = new QHBoxLayout(banner_);
    bannerRow->setContentsMargins(0, 0, 0, 0);
    bannerRow->setSpacing(8);
    bannerRow->addWidget(bannerText_);
    showAll_->setObjectName(QStringLiteral("calendarShowAll"));
    showAll_->setFont(Theme::uiSmall());
    showAll_->setTitle(trKit("Show all"));
    showAll_->onClick = [this] {
        // The callback is read at click time, so it may be set after construction, and an unset
        // one does nothing. The copy keeps the callable alive if running it replaces
        // onClearFilter.
        if (const std::function<void()> clear = onClearFilter) clear();
    };
    bannerRow->addWidget(showAll_);
    bannerRow->addStretch(1);

    auto* cardColumn = new QVBoxLayout(card_);
    // The 1 at the sides keeps header, table and footer off the outline that TableCard paints
    // beneath them.
    cardColumn->setContentsMargins(1, 4, 1, 4);
    cardColumn->setSpacing(0);
    cardColumn->addWidget(header_);
    cardColumn->addWidget(table_);
    cardColumn->addWidget(footer_);

    auto* note = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, this);
    note->setObjectName(QStringLiteral("calendarListNote"));
    note->setWraps(true);
    note->setText(trKit("Overdue items and drafts don’t change “Cash after” until they’re paid or posted."));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    column->addWidget(banner_);
    column->addWidget(card_);
    column->addWidget(note);
    // Absorbs the height the table does not take, so a short month's card stays at the top with
    // the note right under it.
    column->addStretch(1);
}

// The content must not be null: it is dereferenced here, though the items would accept null. It is
// shared down to the items, not copied.
void CalendarListView::setContent(std::shared_ptr<const CalendarListContent> content) {
    content_ = std::move(content);
    const std::optional<QString> banner = CalendarListModel::banner(content_->filter);
    banner_->setVisible(banner.has_value());
    if (banner) bannerText_->setText(*banner);
    footer_->setVisible(content_->footer.has_value());
    table_->setContent(content_);
    // The widths exist only once the table has measured this content; taken earlier, they would be
    // the previous month's. The casts hold because the constructor creates exactly these two
    // types.
    static_cast<ListFooter*>(footer_)->setFooter(content_->footer, table_->items().columnWidths());
    static_cast<ListHeader*>(header_)->setWidths(table_->items().columnWidths());
}

} // namespace kelvo

#include "moc_CalendarList.cpp"
