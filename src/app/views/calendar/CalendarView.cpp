/*
 * Builds the calendar screen once and from then on refills its parts from a little state: the
 * month's offset from today, the mode, the filter and a cached reading of the books. Controls and
 * store signals change that state and ask for a refresh, which works out layout, month and events
 * anew and hands them to the header, the summary, the grid or list and the coming-up panel. The
 * cached books are dropped only when the workspace or the day changes, so moving between months or
 * modes reuses them. What comes up is shown in a side column on a wide layout, and otherwise in a
 * popover opened from the cash strip.
 */
#include "app/views/calendar/CalendarView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "app/l10n/RegionPreferences.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/HeaderActions.h"
#include "app/views/calendar/CalendarBars.h"
#include "app/views/calendar/CalendarGridView.h"
#include "app/views/calendar/CalendarList.h"
#include "app/views/calendar/ComingUpPanel.h"
#include "app/views/calendar/model/CalendarBooks.h"
#include "app/views/calendar/model/CalendarEvents.h"
#include "app/views/calendar/model/CalendarGrid.h"
#include "app/views/calendar/model/CalendarListModel.h"
#include "app/views/calendar/model/ComingUpModel.h"
#include "app/views/calendar/model/EmptyMonthModel.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/pickers/MonthSwitcher.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

using CalendarPage::Mode;

// "Today": plain, outlined, its text disabled while the current month is shown.
class TodayButton : public KitButton {
public:
    explicit TodayButton(QWidget* parent) : KitButton(parent) {
        setObjectName(QStringLiteral("calendarToday"));
        setFixedHeight(28);
        setAccessibleName(trKit("Today"));
    }
    // Measured at each call, so the translated word sets the width: a word 36 wide gives a button
    // of 56 by 28.
    [[nodiscard]] QSize sizeHint() const override {
        return {10 + Painting::textWidth(Theme::uiMedium(), trKit("Today")) + 10, 28};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Only an enabled button shows feedback; a disabled one keeps its outline and changes just
        // its text colour.
        if (isEnabled()) feedback_.apply(painter);
        Painting::roundedBox(painter, QRectF(rect()), 6, QColor(0, 0, 0, 0), Theme::color(ColorRole::border), 1);
        painter.setFont(Theme::uiMedium());
        painter.setPen(Theme::color(isEnabled() ? ColorRole::textSecondary : ColorRole::textDisabled));
        Painting::drawText(painter, rect(), Qt::AlignCenter, trKit("Today"));
    }
};

// The body's left part: the grid or the list, and over it, centred, the empty-month card.
class BodyStack : public QWidget {
public:
    // The three widgets are made without a parent, and this stack becomes their owner. It has no
    // layout, since they overlap.
    BodyStack(QWidget* grid, QWidget* list, QWidget* card, QWidget* parent)
        : QWidget(parent), grid_(grid), list_(list), card_(card) {
        grid_->setParent(this);
        list_->setParent(this);
        card_->setParent(this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // Runs on each resize, and from refresh when the card's content has changed. Grid and list
    // both get the whole area, the hidden one too, so a change of mode needs no new geometry.
    void place() {
        grid_->setGeometry(rect());
        list_->setGeometry(rect());
        const QSize size = card_->sizeHint();
        // A card of 300 by 200 in a body of 900 by 700 lands at (300, 250). One larger than the
        // body gets a negative origin and sticks out equally on opposite sides.
        card_->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
        card_->raise();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        place();
    }

private:
    QWidget* grid_;
    QWidget* list_;
    QWidget* card_;
};

// The inline coming-up column: the panel 340 wide, 16 from the trailing side and from the top
// and bottom, on the app background with a line at its leading edge.
class SideColumn : public QWidget {
public:
    explicit SideColumn(QWidget* panel, QWidget* parent) : QWidget(parent) {
        // 340 for the panel and 16 for the margin beside it make 356.
        setFixedWidth(CalendarPage::comingUpWidth + 16);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 16, 16, 16);
        column->addWidget(panel);
        Painting::followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::color(ColorRole::bgApp));
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::leading, ColorRole::border, layoutDirection());
    }
};

// The coming-up panel in the cash strip's popover: 340 by 640, padded 12.
class PopoverPanel : public QWidget {
public:
    PopoverPanel(ComingUpPanel* panel, QWidget* parent = nullptr) : QWidget(parent) {
        setObjectName(QStringLiteral("comingUpPopover"));
        // The outer size is 364 by 664, which leaves the panel its 340 by 640 inside the margins.
        // The panel becomes a child here and is deleted with the popover.
        setFixedSize(CalendarPage::comingUpWidth + 24, 640 + 24);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(12, 12, 12, 12);
        panel->setParent(this);
        column->addWidget(panel);
    }
};

} // namespace

CalendarView::CalendarView(AppStore& store, ViewContext& context, int offset, Mode mode, QWidget* parent)
    : ScreenBase(context, parent), store_(store), offset_(offset), mode_(mode) {
    setObjectName(QStringLiteral("calendarPage"));
    buildHeader();

    auto* top = new QWidget(this);
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(0, 0, 0, 0);
    topColumn->setSpacing(0);
    summary_ = new CalendarSummaryBar(top);
    summary_->onPill = [this](CalendarFilter filter) { pressPill(filter); };
    topColumn->addWidget(summary_);
    legend_ = new CalendarLegend(top);
    topColumn->addWidget(legend_);
    strip_ = new CalendarCashStrip(top);
    strip_->comingUpButton()->onClick = [this] { toggleComingUp(); };
    comingUp_.setOpener(strip_->comingUpButton());
    topColumn->addWidget(strip_);
    setSummary(top);

    grid_ = new CalendarGridView(store_);
    grid_->onOpenList = [this] { setMode(Mode::list); };
    // How many chips fit a day depends on the grid's height, so a change of its room needs the
    // grid's content worked out again.
    grid_->onRoomChanged = [this] { requestRefresh(); };
    list_ = new CalendarListView(store_, context);
    list_->onClearFilter = [this] { setFilter(CalendarFilter::none); };
    empty_ = new EmptyMonthCard;
    empty_->onOffset = [this](int value) { setOffset(value); };
    auto* body = new QWidget(this);
    auto* bodyRow = new QHBoxLayout(body);
    bodyRow->setContentsMargins(0, 0, 0, 0);
    bodyRow->setSpacing(0);
    // The stretch gives the stack all the width the fixed side column leaves, and the whole row
    // while that column is hidden.
    bodyRow->addWidget(new BodyStack(grid_, list_, empty_, body), 1);
    panel_ = new ComingUpPanel(store_, context);
    panel_->onOpenList = [this] { setMode(Mode::list); };
    side_ = new SideColumn(panel_, body);
    bodyRow->addWidget(side_);
    setBody(body);

    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        books_.reset();
        requestRefresh();
    });
    // The cached books were read for one particular day, so a new day makes them as stale as an
    // edit does.
    connect(&store_, &AppStore::todayChanged, this, [this] {
        books_.reset();
        requestRefresh();
    });
    // These change what the header shows or how texts and figures are written, not the books, so
    // the cache is kept.
    for (auto signal : {&AppStore::backStackChanged, &AppStore::forwardStackChanged, &AppStore::isChatOpenChanged,
                        &AppStore::languageChanged, &AppStore::formatVersionChanged})
        connect(&store_, signal, this, &CalendarView::requestRefresh);
    // Comes last because refresh writes to the parts made above without checking them for null.
    // The direct call fills the page before the constructor returns.
    refresh();
}

CalendarView::~CalendarView() = default;

void CalendarView::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);

    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    switcher_ = new MonthSwitcher(trailing);
    switcher_->setObjectName(QStringLiteral("calendarMonth"));
    // The picked date is kept only as a distance from today's month. A page left at offset 0
    // therefore moves on to the new month when the day does.
    switcher_->onPick = [this](LocalDate picked) { setOffset(CalendarPage::offsetOf(picked, store_.today())); };
    row->addWidget(switcher_);
    auto* today = new TodayButton(trailing);
    today->onClick = [this] { setOffset(0); };
    today_ = today;
    row->addWidget(today_);
    row->addStretch(1);
    modes_ = new ASegmented(trailing);
    modes_->setObjectName(QStringLiteral("calendarMode"));
    modes_->setFixedWidth(130);
    // The index follows the order of the labels given in refresh: 0 for Month, 1 for List.
    modes_->onPick = [this](std::size_t index) { setMode(index == 0 ? Mode::month : Mode::list); };
    row->addWidget(modes_);
    newTransaction_ = new HeaderButton(HeaderButton::Kind::primary, trailing);
    newTransaction_->setObjectName(QStringLiteral("calendarNewTransaction"));
    BooksLock::mark(newTransaction_);
    newTransaction_->setProps({textKey("New transaction"), QStringLiteral("plus"), ColorRole::systemBlue,
                               ColorRole::white, false, true});
    newTransaction_->onClick = [this] { store_.setSheet(EditorSheet(sheets::Entry{})); };
    row->addWidget(newTransaction_);
    bar->setTrailing(trailing);
}

// Reads the books on the first call after a reset and returns the same reading until the next one.
// The reference ends with the cached object, so it must not be kept across a change of the store.
const CalendarBooks& CalendarView::books() {
    if (!books_) books_ = CalendarBooks::of(store_.books(), store_.today());
    return *books_;
}

// Like the two setters after it, does nothing for an unchanged value, so a control reporting the
// current choice causes no refresh.
void CalendarView::setOffset(int offset) {
    if (offset == offset_) return;
    offset_ = offset;
    requestRefresh();
}

void CalendarView::setMode(Mode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    requestRefresh();
}

void CalendarView::setFilter(CalendarFilter filter) {
    if (filter == filter_) return;
    filter_ = filter;
    requestRefresh();
}

void CalendarView::pressPill(CalendarFilter pressed) {
    // The model decides from the current and the pressed filter what applies next and whether the
    // list must come forward. The mode matters because the filter narrows the list's events, while
    // the grid is always given them unfiltered.
    const CalendarSummary::Toggle toggle = CalendarSummary::toggle(filter_, pressed);
    setFilter(toggle.filter);
    if (toggle.showsList) setMode(Mode::list);
}

void CalendarView::toggleComingUp() {
    if (comingUp_.isOpen()) {
        comingUp_.close();
        return;
    }
    const QPointer<CalendarView> self(this);
    // The popover gets a panel of its own, filled before it is shown, because `panel_` belongs to
    // the side column.
    comingUp_.open(strip_->comingUpButton(), Edge::bottom, [self]() -> QWidget* {
        auto* panel = new ComingUpPanel(self->store_, self->context());
        // The view may be gone when this runs, hence the check. Closing comes last, as it may take
        // down the panel whose callback is still running.
        panel->onOpenList = [self] {
            if (!self) return;
            self->setMode(Mode::list);
            self->comingUp_.close();
        };
        panel->setPanel(std::make_shared<const ComingUpModel::Panel>(ComingUpModel::panel(self->books())));
        return new PopoverPanel(panel);
    });
}

// Sets everything from the current state in one pass, so a handler need only change the state and
// request a refresh, without knowing which parts depend on it.
void CalendarView::refresh() {
    const CalendarBooks& calendar = books();
    const LocalDate today = store_.today();
    const CurrencyCode& currency = store_.workspace().reporting;
    const CalendarPage::Layout layout = CalendarPage::layout(context().contentWidth());
    const CalendarPage::Month month =
        CalendarPage::month(today, offset_, RegionPreferences::weekStart(store_.preferences(), context().isSnapshot()));

    header()->setProps({textKey("Calendar"), true, !store_.backStack().empty(), !store_.forwardStack().empty(),
                        store_.isChatOpen()});
    MonthSwitcherProps switcher;
    switcher.month = month.first;
    switcher.current = today.startOfMonth();
    switcher.note = CalendarPage::todayNote(today);
    switcher.contentWidth = context().contentWidth();
    switcher_->setProps(switcher);
    today_->setEnabled(offset_ != 0);
    modes_->setProps({{kelvo::tr("Month"), kelvo::tr("List")}, mode_ == Mode::month ? 0U : 1U, false});
    newTransaction_->setHeaderCompact(layout.compactNewButton);

    // These cover the whole grid, days of the neighbouring months included. The totals, the list
    // and the empty card go by `monthEvents`, which holds the shown month alone.
    std::vector<CalendarEvent> events = calendarEvents(calendar, month.gridStart, month.gridEnd);
    const std::vector<CalendarEvent> monthEvents = CalendarPage::inMonth(events, month.first);
    // The overdue part is taken from the grid's wider range of events and depends on the offset,
    // so it is worked out apart from the month's own events.
    const MonthSummary summary(monthEvents, CalendarPage::overdue(events, offset_));

    summary_->setProps(CalendarSummary::bar(month.first, summary, filter_, currency), !layout.wide);
    legend_->setItems(CalendarPage::legend(!store_.workspace().holdings.empty()));

    // Built in both layouts: the side panel shows it when wide, and the cash strip needs its
    // events when not.
    const auto panel = std::make_shared<const ComingUpModel::Panel>(ComingUpModel::panel(calendar));
    strip_->setVisible(!layout.wide);
    if (!layout.wide) strip_->setStrip(CalendarPage::cashStrip(calendar, panel->events));
    side_->setVisible(layout.wide);
    if (layout.wide) {
        // The side column now shows the same content, and the strip holding the popover's button
        // has just been hidden.
        comingUp_.close();
        panel_->setPanel(panel);
    }

    // A local despite its trailing underscore; `month` already names the month being shown.
    const bool month_ = mode_ == Mode::month;
    // Only the visible one of the two is filled below. The other keeps its older content until
    // setMode asks for the refresh that shows it again.
    grid_->setVisible(month_);
    list_->setVisible(!month_);
    if (month_) {
        // As many chips a day as the width allows and the grid's height holds.
        const int chips = std::min(layout.chipsPerDay, grid_->chipsThatFit());
        // With 4 chips allowed by the width and 3 by the height, a day gets 3. `events` is moved
        // away here, so nothing after this may read it; `monthEvents` is a separate vector and
        // stays usable.
        grid_->setGrid(std::make_shared<const CalendarGrid::Grid>(
                           CalendarGrid::grid(calendar, month.first, month.gridStart, std::move(events), chips)),
                       chips, currency);
    } else {
        auto content = std::make_shared<CalendarListContent>();
        content->events = CalendarPage::listEvents(monthEvents, summary, filter_);
        // The cash figures and the groups are worked out from the same filtered events, so both
        // describe the rows the list shows.
        content->groups = CalendarListModel::groups(CalendarListModel::cashAfter(calendar, month.first, content->events),
                                                    content->events, today);
        // A filtered list is only part of the month, so it gets no footer.
        if (filter_ == CalendarFilter::none)
            content->footer = CalendarListModel::footer(calendar, month.first, content->events);
        content->filter = filter_;
        content->currency = currency;
        list_->setContent(std::move(content));
    }

    // Judged before the filter: a filter that matches nothing does not bring up the card, while a
    // month without events shows it in either mode.
    empty_->setVisible(monthEvents.empty());
    if (monthEvents.empty()) {
        empty_->setView(EmptyMonthModel::view(calendar, month.first, offset_));
        // A new view can change the card's size hint without any resize of the stack, so it is
        // placed again by hand. BodyStack declares no Q_OBJECT, which rules out qobject_cast.
        if (auto* stack = dynamic_cast<BodyStack*>(empty_->parentWidget())) stack->place();
    }
}

} // namespace kelvo

#include "moc_CalendarView.cpp"
