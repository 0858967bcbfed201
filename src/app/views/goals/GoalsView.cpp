/*
 * Runs the goals page as one build step: refresh reads the books, day, width, tab and selection,
 * has GoalsPage work out a view from them, and puts it into widgets. Handlers either change tab_
 * or selectedID_ and request a refresh, or go through the store, actions_ or GoalNavigation. The
 * constructor makes the lasting widgets first and calls refresh last, since refresh uses them.
 * Cards are rebuilt on each refresh that has goals to show, while the panel is kept as long as the
 * same goal stays selected.
 */
#include "app/views/goals/GoalsView.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/HeaderActions.h"
#include "app/views/goals/GoalPanel.h"
#include "app/views/goals/GoalParts.h"
#include "app/views/goals/GoalRowList.h"
#include "app/views/goals/GoalsEmpty.h"
#include "app/views/goals/GoalNavigation.h"
#include "app/views/goals/model/GoalPanelModel.h"
#include "app/views/goals/model/GoalsPage.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/Scroll.h"
#include "core/analytics/AnalyticsBooks.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/planning/GoalSuggestions.h"

namespace kelvo {

namespace {

// The header's trailing controls: the tabs at the leading end, the caption and "New goal" at
// the trailing end.
QWidget* trailingRow(Tabs* tabs, TextLabel* checked, HeaderButton* button) {
    auto* row = new QWidget;
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(tabs);
    layout->addStretch(1);
    layout->addWidget(checked);
    layout->addWidget(button);
    return row;
}

} // namespace

GoalsView::GoalsView(AppStore& store, ViewContext& context, GoalsServices services, std::optional<Uuid> selectedID,
                     std::string tab, QWidget* parent)
    : ScreenBase(context, parent), store_(store), services_(std::move(services)),
      actions_(store, {}, {}), tab_(std::move(tab)), selectedID_(selectedID) {
    setObjectName(QStringLiteral("goalsPage"));
    // actions_ starts with empty callbacks in the initialiser list and is replaced here, once
    // there is a page to point at. The callbacks hold a QPointer, so a call after the page is gone
    // does nothing.
    QPointer<GoalsView> page(this);
    actions_ = GoalActions(
        store, [page](const Uuid& id) { if (page) page->setSelectedID(id); },
        [page](const Uuid& id) {
            // Clears the selection only when it is the given goal: with goal A open, a call for
            // goal B leaves A's panel alone.
            if (page && page->selectedID_ == id) page->setSelectedID(std::nullopt);
        });
    buildHeader();

    auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical, true, this);
    scroll->setObjectName(QStringLiteral("goalsScroll"));
    scroll->setAccessibleName(kelvo::tr("Goals"));
    content_ = new QWidget;
    contentLayout_ = new QVBoxLayout(content_);
    contentLayout_->setContentsMargins(0, 0, 0, 0);
    contentLayout_->setSpacing(0);
    emptyHost_ = new QWidget(content_);
    auto* emptyLayout = new QHBoxLayout(emptyHost_);
    emptyLayout->setContentsMargins(24, 140, 24, 64);
    empty_ = new EmptyGoals(store_, emptyHost_);
    emptyLayout->addStretch(1);
    // The introduction gets ten parts of the width against one on each side, up to its own maximum
    // width; beyond that the two stretches share the rest and keep it centred.
    emptyLayout->addWidget(empty_, 10);
    emptyLayout->addStretch(1);
    contentLayout_->addWidget(emptyHost_);
    main_ = new QWidget(content_);
    mainLayout_ = new QHBoxLayout(main_);
    mainLayout_->setSpacing(20);
    contentLayout_->addWidget(main_);
    contentLayout_->addStretch(1);
    scroll->setWidget(content_);
    scroll->setWidgetResizable(true);
    setBody(scroll);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape counts only while the focus is on the page or a widget inside it, so pressing it
    // elsewhere in the window leaves the panel open.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { setSelectedID(std::nullopt); });

    // The index must be marked stale before the refresh. GoalBooksIndex::of notices by itself only
    // another list of entries, so after an edit to a goal alone it would hand back the index over
    // the earlier books.
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        index_.invalidate();
        requestRefresh();
    });
    connect(&store_, &AppStore::todayChanged, this, [this] {
        index_.invalidate();
        requestRefresh();
    });
    // These signals and a changed context affect the header or the width, not the books, so they
    // request a refresh without discarding the index.
    for (auto signal : {&AppStore::backStackChanged, &AppStore::forwardStackChanged, &AppStore::isChatOpenChanged})
        connect(&store_, signal, this, &GoalsView::requestRefresh);
    connect(&context, &ViewContext::changed, this, &GoalsView::requestRefresh);
    refresh();
}

GoalsView::~GoalsView() = default;

GoalPanel* GoalsView::panel() const { return panel_.data(); }

void GoalsView::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);
    tabs_ = new Tabs;
    tabs_->setObjectName(QStringLiteral("goalsTabs"));
    tabs_->onSelect = [this](const QString& tab) { setTab(tab.toStdString()); };
    checked_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary);
    checked_->setObjectName(QStringLiteral("goalsChecked"));
    newGoal_ = new HeaderButton(HeaderButton::Kind::primary);
    newGoal_->setObjectName(QStringLiteral("newGoal"));
    BooksLock::mark(newGoal_);
    newGoal_->setProps({QString::fromUtf8(textKey("New goal")), QStringLiteral("plus")});
    newGoal_->onClick = [this] { store_.setSheet(EditorSheet{sheets::EditGoal{}}); };
    bar->setTrailing(trailingRow(tabs_, checked_, newGoal_));
}

void GoalsView::setTab(std::string tab) {
    // Choosing the tab already shown must do nothing: going on would drop the selection and close
    // its panel.
    if (tab == tab_) return;
    tab_ = std::move(tab);
    // A change of tab always closes the panel.
    selectedID_.reset();
    requestRefresh();
}

void GoalsView::setSelectedID(std::optional<Uuid> id) {
    if (id == selectedID_) return;
    selectedID_ = id;
    requestRefresh();
}

// The click carries only an id, so the goal is looked up among the list's own rows; an id that is
// not there opens no menu.
void GoalsView::openRowMenu(GoalRowList* list, const Uuid& id, QRect anchor) {
    for (const GoalRowView& row : list->rows()) {
        if (row.id != id) continue;
        openDropdownMenu(list, anchor, QString::fromStdString(row.status.goal.name), goalMenuItems(actions_, row.status.goal, true),
                         220);
        return;
    }
}

void GoalsView::refresh() {
    // This reference points into index_ and ends when a later call makes a new index, so it serves
    // this refresh only. The handlers below outlive it and ask index_ again on each click.
    const AnalyticsBooks& books = index_.of(store_.books());
    const double width = context().contentWidth();
    const LocalDate today = store_.today();
    header()->setProps({textKey("Goals"), true, !store_.backStack().empty(), !store_.forwardStack().empty(),
                        store_.isChatOpen()});
    const GoalsInputs inputs{&books, today, width};
    const GoalsPageView page = GoalsPage::build(inputs, tab_, selectedID_);
    // A selected goal that left the books (deleted from its editor, or by an agent) is no
    // longer selected.
    if (selectedID_ && !page.panel) selectedID_.reset();

    Tabs::Props tabs;
    tabs.items = {QString::fromLatin1(GoalsPage::active), QString::fromLatin1(GoalsPage::achievedTab),
                  QString::fromLatin1(GoalsPage::archivedTab)};
    tabs.selection = QString::fromStdString(tab_);
    tabs.counts[tabs.items[0]] = page.activeCount;
    tabs.counts[tabs.items[1]] = page.achievedCount;
    // Archived goals get a count only when there are some, while the first two tabs carry theirs
    // even at zero.
    if (page.archivedCount > 0) tabs.counts[tabs.items[2]] = page.archivedCount;
    tabs_->setProps(tabs);
    checked_->setVisible(page.checked.has_value());
    if (page.checked) checked_->setText(*page.checked);

    emptyHost_->setVisible(page.empty);
    main_->setVisible(!page.empty);
    // An empty page ends the refresh here. Cards of an earlier build stay, hidden with main_,
    // until a build with goals replaces them. The panel is deleted and panelGoal_ cleared by hand,
    // because only the QPointer turns null by itself.
    if (page.empty) {
        empty_->setSuggestions(GoalsPage::suggestions(inputs));
        if (panel_) delete panel_.data();
        panelGoal_.reset();
        return;
    }
    const int side = page.narrow ? 24 : 32;
    mainLayout_->setContentsMargins(side, 24, side, 24);

    // The cards are made afresh: they are few, and their rows are painted by one widget each.
    delete cards_;
    // The container just deleted took its cards, rows and handlers with it and left mainLayout_ by
    // itself. On the first build there was none, and deleting null does nothing.
    cards_ = new QWidget(main_);
    cards_->setObjectName(QStringLiteral("goalsCards"));
    auto* column = new QVBoxLayout(cards_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    const CurrencyCode& currency = books.books().reporting;
    QPointer<GoalsView> self(this);
    for (const GoalCardView& cardView : page.cards) {
        auto* card = new GoalCard(cards_);
        if (cardView.allReached) {
            const GoalsPage::AllReachedView reached = GoalsPage::allReached(page.achieved, currency, page.tight);
            card->setObjectName(QStringLiteral("goalsTargetsCard"));
            card->setHeader(kelvo::tr("Targets"), 0, reached.tally, kelvo::tr("See achieved"));
            card->onLink = [self] { if (self) self->setTab(GoalsPage::achievedTab); };
            auto* content = new AllReached(reached, card);
            // Copied out of page, which ends with this refresh, because the handler runs later.
            // With no achieved goal it stays empty and the click does nothing.
            const std::optional<Goal> first =
                page.achieved.empty() ? std::nullopt : std::optional<Goal>(page.achieved.front().goal);
            AppStore* store = &store_;
            content->onNext = [self, store, first] {
                if (!self || !first) return;
                const AnalyticsBooks& now = self->index_.of(store->books());
                store->setSheet(EditorSheet{sheets::EditGoal{nextTarget(now, *first, store->today())}});
            };
            card->setContent(content);
            column->addWidget(card);
            continue;
        }
        card->setHeader(cardView.title, cardView.count, cardView.tally, cardView.linkTitle);
        const GoalCardLink link = cardView.link;
        AppStore* store = &store_;
        card->onLink = [self, store, link] {
            if (!self) return;
            switch (link) {
            case GoalCardLink::planner: GoalNavigation::go(*store, {GoalDestination::Kind::scenarios}); break;
            case GoalCardLink::overview: GoalNavigation::go(*store, {GoalDestination::Kind::overview}); break;
            // The base is chosen at the click, from the books and the selection of that moment,
            // not from what the card was built with. Without a base no editor opens.
            case GoalCardLink::nextTarget: {
                const AnalyticsBooks& now = self->index_.of(store->books());
                const std::optional<Goal> base =
                    GoalsPage::nextTargetBase(goalLists(now, store->today()), self->selectedID_);
                if (base) store->setSheet(EditorSheet{sheets::EditGoal{nextTarget(now, *base, store->today())}});
                break;
            }
            case GoalCardLink::none: break;
            }
        };
        auto* body = new QWidget(card);
        auto* bodyLayout = new QVBoxLayout(body);
        bodyLayout->setContentsMargins(0, 0, 0, 0);
        bodyLayout->setSpacing(0);
        if (cardView.emptyLine) {
            TextLabel* line = TextLabel::made(Theme::uiSmall(), ColorRole::textTertiary, *cardView.emptyLine, body, true);
            line->keepLeading(Qt::AlignTop);
            line->setContentsMargins(16, 16, 16, 16);
            bodyLayout->addWidget(line);
        }
        if (!cardView.rows.empty()) {
            auto* rows = new GoalRowList(body);
            rows->setAccessibleName(cardView.title);
            rows->setRows(cardView.rows, page.compactRows);
            // A click on the row of the open goal closes its panel; a click on another row moves
            // the selection there.
            rows->onOpen = [self](const Uuid& id) {
                if (self) self->setSelectedID(self->selectedID_ == id ? std::nullopt : std::optional<Uuid>(id));
            };
            rows->onHoverButton = [self, rows](const Uuid& id) {
                if (!self) return;
                for (const GoalRowView& row : rows->rows()) {
                    if (row.id != id) continue;
                    // The goal is copied out of the row first, so the action keeps a whole goal
                    // even if the rows are replaced meanwhile.
                    const Goal goal = row.status.goal;
                    if (goal.isArchived) self->actions_.archive(goal, false);
                    else self->actions_.edit(goal);
                    return;
                }
            };
            rows->onMenu = [self, rows](const Uuid& id, QRect anchor) {
                if (self) self->openRowMenu(rows, id, anchor);
            };
            bodyLayout->addWidget(rows);
        }
        card->setContent(body);
        column->addWidget(card);
    }
    column->addStretch(1);
    // Inserted at 0 because a kept panel is still in the layout: appending would put the new cards
    // after it.
    mainLayout_->insertWidget(0, cards_, 1, Qt::AlignTop);

    if (!page.panel) {
        if (panel_) delete panel_.data();
        panelGoal_.reset();
        return;
    }
    // The panel starts afresh for another goal.
    if (!panel_ || panelGoal_ != page.panel->goal.id) {
        if (panel_) delete panel_.data();
        panel_ = new GoalPanel(store_, actions_, services_, main_);
        panel_->onClose = [self] { if (self) self->setSelectedID(std::nullopt); };
        mainLayout_->addWidget(panel_, 0, Qt::AlignTop);
        panelGoal_ = page.panel->goal.id;
    }
    // Runs for a kept panel too: when the books change while goal A is open, the same panel gets
    // the new figures instead of being rebuilt.
    panel_->setView(*page.panel, GoalPanelModel::build(books, *page.panel, today));
}

} // namespace kelvo

#include "moc_GoalsView.cpp"
