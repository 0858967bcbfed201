/*
 * Builds the activity page's widgets once, then fills them again and again from two sources: the
 * page state and the facts read from the books. A handler leaves the other controls alone: it
 * edits a copy of the state, which setPageState stores before it asks for a refresh. The refresh
 * runs one way, from the filtered change sets to rows, from the rows to the selection that may
 * stay, and from that selection to the list's lines and the panel, so its steps can't be reordered
 * freely. Requests for a tab or a change arrive through the store and are taken once.
 */
#include "app/views/activity/ActivityView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/HeaderActions.h"
#include "app/store/state/ActivityState.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/activity/ActivityList.h"
#include "app/views/activity/ChangePanel.h"
#include "app/views/activity/model/ActivityRows.h"
#include "app/views/activity/model/ChangePanelModel.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/ActionEmptyState.h"
#include "app/views/kit/layout/DetailSplit.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/layout/NoResultsState.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "core/base/TextKey.h"
#include "core/history/UndoStates.h"
#include "core/books/WorkspaceCore.h"
#include "core/history/AgentReview.h"
#include "core/json/JSONValue.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

namespace {

// A bar with a hairline along its bottom edge, on an optional fill.
class Bar : public QWidget {
public:
    Bar(std::optional<ColorRole> fill, QWidget* parent) : QWidget(parent), fill_(fill) { Painting::followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (fill_) painter.fillRect(rect(), Theme::color(*fill_));
        Painting::hairline(painter, QRectF(rect()), Painting::LineEdge::bottom, ColorRole::border, layoutDirection());
    }

private:
    std::optional<ColorRole> fill_;
};

// The header's trailing part: the tabs, a flexible space and "Agent settings".
QWidget* trailing(Tabs* tabs, HeaderButton* button) {
    auto* holder = new QWidget;
    // Expanding lets the holder take spare width; without it the stretch below could have nothing
    // to fill, and the button would sit right beside the tabs.
    holder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(tabs);
    row->addStretch(1);
    row->addWidget(button);
    return holder;
}

} // namespace

// The arguments are only the fallback: a remembered change in the store overrides both, and a
// pending request overrides that. The basis stays null until the refresh on the last line, though
// the list's handlers dereference it, so none of them may run before then.
ActivityView::ActivityView(AppStore& store, ViewContext& context, std::string tab, std::optional<Uuid> selectedID,
                           QWidget* parent)
    : ScreenBase(context, parent), store_(store) {
    setObjectName(QStringLiteral("activityPage"));
    state_.tab = std::move(tab);
    state_.selectedID = selectedID;
    // Back from a record opened from its panel: the change it was opened from, on its tab.
    if (const ActivityState& left = store_.state<ActivityState>(); left.openedFromID) {
        state_.tab = left.openedFromTab;
        state_.selectedID = left.openedFromID;
        // Cleared once both values are copied out, so the next page built without a remembered
        // change starts from its arguments.
        store_.editState<ActivityState>([](ActivityState& s) {
            s.openedFromID.reset();
            s.openedFromTab.clear();
        });
    }
    buildHeader();

    auto* top = new QWidget(this);
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(0, 0, 0, 0);
    topColumn->setSpacing(0);
    topColumn->addWidget(buildFilterBar());
    topColumn->addWidget(buildBanner());
    setSummary(top);

    list_ = new ActivityList(context);
    list_->onSelect = [this](const Uuid& id) { edit([&](ActivityPageState& s) { s.selectedID = id; }); };
    list_->onToggle = [this](const Uuid& id) {
        edit([&](ActivityPageState& s) {
            // erase returns how many ids it removed, so one call both tests and toggles: with A in
            // the set it gives 1 and A is gone; on the next toggle it gives 0 and A goes back in.
            if (!s.collapsed.erase(id)) s.collapsed.insert(id);
        });
    };
    // The row is looked up again among the sets the current filters show, so undoing a folded
    // group covers the sets that panelSets finds for it, the same call the panel is filled from.
    // They are copied by value, since the pointers were gathered from a basis that the next
    // refresh may replace.
    list_->onUndo = [this](const Uuid& id) {
        std::vector<ChangeSet> sets;
        for (const ChangeSet* set : ActivityPage::panelSets(*basis_, activityItems(ActivityPage::shownSets(*basis_, state_)), id))
            sets.push_back(*set);
        store_.confirmUndo(sets);
    };
    // Redo is the undo of an undo: the change that undid the row's first change is looked up and
    // undone in turn. When nothing undid it, the click does nothing.
    list_->onRedo = [this](const Uuid& id) {
        for (const ActivityItem& item : activityItems(ActivityPage::shownSets(*basis_, state_)))
            if (item.id() == id) {
                if (const std::optional<Uuid> undoing = basis_->states().undoneBy(item.first()))
                    (void)store_.undoChange(*undoing, false);
                return;
            }
    };
    // The host stays for the page's whole life, while the panel inside it is deleted and made anew
    // as the selection changes.
    panelHost_ = new QWidget;
    auto* hostLayout = new QVBoxLayout(panelHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    split_ = new DetailSplit(context, list_, panelHost_);
    // In a narrow window the panel floats over the list's trailing part; the list hears of each
    // move and resize of either, so its rows always lay out in the part left in sight.
    split_->panel()->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    noResults_ = new NoResultsState;
    noResults_->setObjectName(QStringLiteral("activityNoResults"));
    // Clears the search text alone; the tab, kind and author filters stay as they were.
    noResults_->onClear = [this] { edit([](ActivityPageState& s) { s.query.clear(); }); };
    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    // The split view, the no-results state and the empty state share this column, and refresh
    // shows exactly one of them at a time.
    bodyLayout->addWidget(split_, 1);
    bodyLayout->addWidget(noResults_, 1);
    empty_ = new ActionEmptyState;
    empty_->setObjectName(QStringLiteral("activityEmpty"));
    bodyLayout->addWidget(empty_, 1);
    setBody(body);

    // Picks up a request that was placed before this page existed, for which no change notice
    // would arrive any more.
    takeRequests();
    // The books aren't read here. The flag makes the next refresh rebuild the basis, once, however
    // many changes came before it.
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        booksChanged_ = true;
        requestRefresh();
    });
    store_.onStateChanged<ActivityState>(this, [this] {
        takeRequests();
        requestRefresh();
    });
    // These feed the header's buttons and the day headings only, so they leave the flag for the
    // books alone and the basis is kept.
    for (auto signal : {&AppStore::backStackChanged, &AppStore::forwardStackChanged, &AppStore::isChatOpenChanged,
                        &AppStore::todayChanged})
        connect(&store_, signal, this, &ActivityView::requestRefresh);
    // Called directly rather than requested, so the basis and the first lines exist when the
    // constructor returns.
    refresh();
}

// The room is given up only when the store has moved to another screen. While it is still on this
// one, a successor built before this destructor runs keeps the room it has set.
ActivityView::~ActivityView() {
    if (store_.screen() != Screen::agents) store_.setPageRoom(std::nullopt);
}

void ActivityView::takeRequests() {
    const ActivityState& asked = store_.state<ActivityState>();
    // A remembered change (openedFromID) alone is not a request: the panel stores it on the way to
    // a record, and it must survive until the page is built again. This return also ends the call
    // that the reset below may set off through the state's change notice.
    if (!asked.activityTab && !asked.activityFocusID) return;
    // Starts from the present state, so the search, the filters and the folded groups stay. The
    // request is copied out of the store before the reset below empties it.
    ActivityPageState next = state_;
    if (asked.activityTab) next.tab = *asked.activityTab;
    if (asked.activityFocusID) {
        // A focused change wins over a requested tab: asked for the tab "Undone" and change X
        // together, the page opens X on the tab for all changes.
        next.tab = ActivityPage::allTab;
        next.selectedID = asked.activityFocusID;
    }
    store_.setState(ActivityState{});
    state_ = std::move(next);
    updateRoom();
}

void ActivityView::setPageState(ActivityPageState state) {
    // Compared before the move on the next line, after which the old selection is gone.
    const bool selection = state.selectedID != state_.selectedID;
    state_ = std::move(state);
    if (selection) updateRoom();
    requestRefresh();
}

void ActivityView::onAppear() { updateRoom(); }

// Watches the panel and the list's viewport, since a move of either changes the overlap. It only
// listens: the event goes on to the base class, whose answer is returned.
bool ActivityView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: updateCovered(); break;
    default: break;
    }
    return ScreenBase::eventFilter(watched, event);
}

// Measures the overlap in the viewport's coordinates. With a viewport 800 wide and a panel 400
// wide that starts at 500, the shared part runs from 500 to 800, so 300 is covered; a panel beside
// the viewport shares nothing and gives 0.
void ActivityView::updateCovered() {
    const QWidget* panel = split_->panel();
    QWidget* viewport = list_->viewport();
    int covered = 0;
    // Asks whether the panel would show if the split view did, so hiding the whole page doesn't
    // count as closing the panel.
    if (panel->isVisibleTo(split_)) {
        const QRect over(viewport->mapFrom(split_, panel->pos()), panel->size());
        covered = over.intersected(viewport->rect()).width();
    }
    list_->setCoveredWidth(covered);
}

ChangePanel* ActivityView::panel() const { return panel_.data(); }

// The first figure is the list's least width either way; the second adds the panel while a change
// is selected. With 500 for the list and 400 for the panel, that is 500 and 900 with a selection,
// 500 and 500 without. An equal value isn't set again, which spares the store a needless update.
void ActivityView::updateRoom() {
    const double list = ActivityPage::minListWidth;
    const PageRoom room{list, state_.selectedID ? list + ActivityPage::panelWidth : list};
    if (store_.pageRoom() != room) store_.setPageRoom(room);
}

void ActivityView::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);
    tabs_ = new Tabs;
    tabs_->setObjectName(QStringLiteral("activityTabs"));
    // The tab's text is also its value in the state, so it must match one of the strings that
    // refresh lists as items.
    tabs_->onSelect = [this](const QString& tab) { edit([&](ActivityPageState& s) { s.tab = tab.toStdString(); }); };
    agentSettings_ = new HeaderButton(HeaderButton::Kind::secondary);
    agentSettings_->setObjectName(QStringLiteral("agentSettings"));
    agentSettings_->setProps({QString::fromUtf8(textKey("Agent settings")), QStringLiteral("gearshape")});
    agentSettings_->onClick = [this] {
        // Written before the settings open, so the tab is already chosen when they are built.
        store_.preferences().set("aiAgentsTab", JSONValue("Apps & permissions"));
        store_.openSettings(SettingsSection::agents);
    };
    bar->setTrailing(trailing(tabs_, agentSettings_));
}

QWidget* ActivityView::buildFilterBar() {
    auto* bar = new Bar(std::nullopt, this);
    bar->setFixedHeight(46);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(8);
    search_ = new SearchField(bar);
    search_->setObjectName(QStringLiteral("activitySearch"));
    search_->setMinimumWidth(160);
    search_->setMaximumWidth(360);
    search_->onEdited = [this](const QString& text) { edit([&](ActivityPageState& s) { s.query = text.toStdString(); }); };
    row->addWidget(search_, 1);
    count_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, bar);
    count_->setObjectName(QStringLiteral("activityCount"));
    row->addWidget(count_);
    kind_ = new ASelect(bar);
    kind_->setObjectName(QStringLiteral("activityKind"));
    kind_->setAccessibleName(kelvo::tr("Kind"));
    // The kind travels as an int: refresh wraps each option's value as one, and the cast here
    // turns it back. Both ends must keep the same type, or a pick would not be recognised.
    kind_->onPick = selectPick<int>([this](const int& picked) {
        edit([&](ActivityPageState& s) { s.kind = static_cast<ActivityKind>(picked); });
    });
    row->addWidget(kind_);
    who_ = new ASelect(bar);
    who_->setObjectName(QStringLiteral("activityWho"));
    who_->setAccessibleName(kelvo::tr("Changed by"));
    who_->onPick = selectPick<QString>([this](const QString& picked) {
        edit([&](ActivityPageState& s) { s.who = picked.toStdString(); });
    });
    row->addWidget(who_);
    row->addStretch(1);
    row->addSpacing(8);
    auto* kept = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, bar);
    kept->setText(kelvo::tr("Kept 90 days"));
    kept->setToolTip(kelvo::tr("Kept for 90 days in your books file. Changes in a closed period can’t be undone: reverse them with a journal entry, or reopen the period."));
    row->addWidget(kept);
    return bar;
}

QWidget* ActivityView::buildBanner() {
    banner_ = new Bar(ColorRole::bgSidebar, this);
    banner_->setObjectName(QStringLiteral("reviewBanner"));
    auto* row = new QHBoxLayout(banner_);
    row->setContentsMargins(24, 11, 24, 11);
    row->setSpacing(10);
    auto* sparkles = new QLabel(banner_);
    sparkles->setPixmap(Painting::symbol(banner_, QStringLiteral("sparkles"), 12, Icons::Weight::semibold, ColorRole::info));
    row->addWidget(sparkles, 0, Qt::AlignVCenter);
    bannerText_ = new TextLabel(Theme::uiSmall(), ColorRole::textPrimary, banner_);
    bannerText_->setWraps(true);
    bannerText_->keepLeading();
    row->addWidget(bannerText_, 1);
    row->addSpacing(12);
    auto* markAll = new LinkButton(banner_);
    markAll->setObjectName(QStringLiteral("markAllReviewed"));
    markAll->setTitle(kelvo::tr("Mark all reviewed"));
    // Reads the basis at the time of the click, so it marks all that await review in the latest
    // facts, including changes the search or filters hide.
    markAll->onClick = [this] { store_.markReviewed(basis_->awaitingReview()); };
    row->addWidget(markAll, 0, Qt::AlignVCenter);
    return banner_;
}

void ActivityView::refresh() {
    // The only place the books are read for the list. A change of search, tab or selection comes
    // through with the flag down and reuses the basis.
    if (booksChanged_ || !basis_) {
        basis_ = std::make_unique<ActivityBasis>(store_.books());
        booksChanged_ = false;
    }
    const ActivityBasis& basis = *basis_;
    header()->setProps({textKey("Activity"), true, !store_.backStack().empty(), !store_.forwardStack().empty(),
                        store_.isChatOpen()});
    Tabs::Props tabs;
    for (const std::string& tab : ActivityPage::tabs()) tabs.items.push_back(QString::fromStdString(tab));
    // With nothing to review no count is set at all, rather than a count of 0.
    if (!basis.awaitingReview().empty())
        tabs.counts[QString::fromUtf8(ActivityPage::reviewTab)] = static_cast<int>(basis.awaitingReview().size());
    tabs.selection = QString::fromStdString(state_.tab);
    tabs_->setProps(tabs);

    search_->setProps({QString::fromStdString(state_.query), QString::fromUtf8(textKey("Search number, name or amount")),
                       false, true});
    ASelect::Props kinds;
    for (const auto& [kind, name] : enumCases(ActivityKind{})) {
        (void)name;
        kinds.options.push_back({QVariant::fromValue(static_cast<int>(kind)), kelvo::tr(ActivityKinds::label(kind)).toStdString()});
    }
    kinds.selection = QVariant::fromValue(static_cast<int>(state_.kind));
    kinds.placeholder = QString::fromUtf8(textKey("Choose…"));
    // The closed select wears the symbol of the kind now chosen, so this is set anew on each
    // refresh.
    kinds.symbol = QString::fromUtf8(ActivityKinds::symbol(state_.kind));
    kinds.hugs = 220;
    kind_->setProps(kinds);
    ASelect::Props authors;
    for (const std::string& author : basis.authorOptions())
        authors.options.push_back({QVariant::fromValue(QString::fromStdString(author)),
                                   ActivityPage::authorLabel(basis, author).toStdString()});
    authors.selection = QVariant::fromValue(QString::fromStdString(state_.who));
    authors.placeholder = QString::fromUtf8(textKey("Choose…"));
    authors.symbol = QStringLiteral("person.2");
    authors.hugs = 220;
    who_->setProps(authors);

    const std::vector<const ChangeSet*> shown = ActivityPage::shownSets(basis, state_);
    // A search of nothing but spaces trims to empty and so counts as no search: the count stays
    // hidden.
    const QString search = ActivityPage::trimmed(state_.query);
    count_->setVisible(!search.isEmpty());
    count_->setText(ActivityPage::countText(shown.size()));
    banner_->setVisible(ActivityPage::showsBanner(basis, state_));
    bannerText_->setText(ActivityPage::bannerText(basis.awaitingReview().size()));

    std::vector<ActivityItem> items = activityItems(shown);
    const std::vector<Uuid> ids = ActivityPage::shownIDs(items);
    // On the first refresh there is no earlier list to compare with, so a selection the page opens
    // with is kept as it is. Later, only a list whose ids or their order changed can move the
    // selection.
    if (shownIDs_ && *shownIDs_ != ids) {
        const std::optional<Uuid> kept = ActivityPage::keepSelectionVisible(state_.selectedID, *shownIDs_, ids);
        if (kept != state_.selectedID) {
            // Set directly, not through setPageState: that would ask for another refresh, while
            // the lines and the panel below already use the new value.
            state_.selectedID = kept;
            updateRoom();
        }
    }
    shownIDs_ = ids;

    const bool hasRows = !items.empty();
    split_->setVisible(hasRows);
    if (hasRows) {
        const LocalDate today = ActivityPage::dayOf(Clock::now());
        list_->setLines(ActivityRows::lines(basis, ActivityPage::days(items), today, state_.selectedID, search,
                                            state_.collapsed));
        // A selection made elsewhere (a focus request, the opening state) comes into sight once.
        if (state_.selectedID != scrolledTo_) {
            // Noted even when the selection is cleared, so choosing A, closing it and choosing A
            // again brings A into sight a second time.
            scrolledTo_ = state_.selectedID;
            if (state_.selectedID) list_->bringIntoView(*state_.selectedID);
        }
    } else {
        // The hidden list lets its rows go too: assistive technologies would still find them.
        list_->setLines({});
    }
    const ActivityEmpty empty = ActivityPage::empty(state_);
    noResults_->setVisible(!hasRows && empty.noResults);
    if (!hasRows && empty.noResults) {
        NoResultsState::Props props{search, empty.message ? std::optional<QString>(QString::fromUtf8(empty.message)) : std::nullopt};
        noResults_->setProps(props);
    }
    empty_->setVisible(!hasRows && !empty.noResults);
    if (!hasRows && !empty.noResults)
        empty_->setProps({QStringLiteral("clock.arrow.circlepath"), QString::fromUtf8(empty.title),
                          QString::fromUtf8(empty.message), std::nullopt});
    // Comes last, since the selection may have been moved above and the panel must show the one
    // that is left.
    refreshPanel(items);
}

// Makes the panel match the selection. No sets for it, whether nothing is selected or the selected
// row isn't among the items, means no panel.
void ActivityView::refreshPanel(const std::vector<ActivityItem>& items) {
    const std::vector<const ChangeSet*> sets = ActivityPage::panelSets(*basis_, items, state_.selectedID);
    if (sets.empty()) {
        // Deleting null is harmless, and the QPointer turns null by itself, so the next selection
        // finds no panel and makes a new one.
        delete panel_.data();
        panelFor_.reset();
        split_->setProps({ActivityPage::panelWidth, ActivityPage::minListWidth, false});
        return;
    }
    // The same selection keeps its panel, so a refresh after a change of the books leaves all
    // records unfolded if the user had asked for them. Another selection gets a new panel, which
    // starts folded.
    if (!panel_ || panelFor_ != state_.selectedID) {
        delete panel_.data();
        panel_ = new ChangePanel(store_, context(), panelHost_);
        panelHost_->layout()->addWidget(panel_);
        panel_->show();
        panelFor_ = state_.selectedID;
        panel_->close = [this] { edit([](ActivityPageState& s) { s.selectedID.reset(); }); };
        // The panel has raised its own flag by now; the refresh reads it through showsAll below
        // and builds the longer view.
        panel_->showAll = [this] { requestRefresh(); };
        // Called before a record is opened from the panel. The constructor reads these two values
        // when the page is built again, and so returns to this change on this tab.
        panel_->opening = [this] {
            store_.editState<ActivityState>([this](ActivityState& s) {
                s.openedFromID = state_.selectedID;
                s.openedFromTab = state_.tab;
            });
        };
    }
    panel_->setView(ChangePanelModel::panel(basis_->shared(), store_.accountIndex(), sets, panel_->showsAll()));
    split_->setProps({ActivityPage::panelWidth, ActivityPage::minListWidth, true});
}

} // namespace kelvo

#include "moc_ActivityView.cpp"
