/*
 * Runs the recurring page: a header with tabs, a filter bar and summary, a grouped list, and the
 * detail panel beside the list or in its place. What the user chose is held in `state_`; controls
 * change it through `edit`, and `refresh` then derives everything shown from that state and from
 * `basis_`, the facts worked out from the books and the day. The basis is kept between refreshes
 * and shared with the panel, and `generation_` counts its renewals. Runs made from the panel, a
 * row's menu or the due preview all end in `noteRun`, which puts up the result banner.
 */
#include "app/views/recurring/RecurringView.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/HeaderActions.h"
#include "app/store/ScreenHandOver.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/layout/ActionEmptyState.h"
#include "app/views/kit/layout/DetailSplit.h"
#include "app/views/kit/layout/FormParts.h"
#include "app/views/kit/lists/SummaryBar.h"
#include "app/views/recurring/RecurringDuePreview.h"
#include "app/views/recurring/RecurringHandover.h"
#include "app/views/recurring/RecurringList.h"
#include "app/views/recurring/RecurringNotices.h"
#include "app/views/recurring/RecurringPanel.h"
#include "app/views/recurring/RecurringActions.h"
#include "app/views/recurring/model/RecurringRowView.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

// The header's trailing controls: the tab strip with counts when it fits, else without; the
// due button, "View calendar" and "New recurring" at the trailing end.
class HeaderTrailing : public QWidget {
public:
    // Takes both tab strips into the row; `choose` then shows one of them. `buttons` must be in
    // the order they are to appear.
    HeaderTrailing(Tabs* counted, Tabs* plain, std::vector<QWidget*> buttons, QWidget* parent)
        : QWidget(parent), counted_(counted), plain_(plain), buttons_(std::move(buttons)) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(counted);
        row->addWidget(plain);
        row->addStretch(1);
        for (QWidget* button : buttons_) row->addWidget(button);
    }
    // Counts the plain strip, the narrower choice, so the header can shrink to the point where the
    // counts are dropped.
    [[nodiscard]] QSize minimumSizeHint() const override { return {plain_->sizeHint().width() + 8 + buttonsWidth(), 28}; }
    void choose() {
        // Measures from the size hints, which do not depend on which strip is showing, so the
        // choice cannot flip back and forth. With a counted strip of 300 and visible buttons of
        // 100 and 120, the need is 300 + 8 + 108 + 128 = 544: at 544 the counts show, at 543 they
        // do not.
        const bool fits = counted_->sizeHint().width() + 8 + buttonsWidth() <= width();
        counted_->setVisible(fits);
        plain_->setVisible(!fits);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        choose();
    }

private:
    // Adds a gap of 8 for each button. It asks `isHidden`, which is true only for a button hidden
    // on purpose; `isVisible` would also be false for every button while the window is not yet
    // shown.
    [[nodiscard]] int buttonsWidth() const {
        int width = 0;
        for (QWidget* button : buttons_)
            if (!button->isHidden()) width += button->sizeHint().width() + 8;
        return width;
    }
    Tabs* counted_;
    Tabs* plain_;
    std::vector<QWidget*> buttons_;
};

class FilterBar : public QWidget {
public:
    explicit FilterBar(QWidget* parent) : QWidget(parent) { setFixedHeight(46); }
};

// Puts margins around a notice by means of a holder. The page shows and hides the holder, not the
// notice, so the margins go away with it.
QWidget* inset(QWidget* content, QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(24, 10, 24, 10);
    layout->addWidget(content);
    return holder;
}

} // namespace

// Builds all the widgets once and ends with a direct `refresh` that fills them. That call touches
// nearly every member, so whatever it uses must be created above it.
RecurringView::RecurringView(AppStore& store, ViewContext& context, std::optional<Uuid> selectedID, QWidget* parent)
    : ScreenBase(context, parent), store_(store) {
    setObjectName(QStringLiteral("recurringPage"));
    state_.selectedID = selectedID;
    buildHeader();

    auto* bar = new FilterBar(this);
    buildFilterBar(bar);
    top_ = new QWidget(this);
    auto* topColumn = new QVBoxLayout(top_);
    topColumn->setContentsMargins(0, 0, 0, 0);
    topColumn->setSpacing(0);
    topColumn->addWidget(bar);
    summary_ = new ListSummaryBar(top_);
    summary_->setObjectName(QStringLiteral("recurringSummary"));
    topColumn->addWidget(summary_);
    setSummary(top_);

    listColumn_ = new QWidget;
    auto* columnLayout = new QVBoxLayout(listColumn_);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    result_ = new RecurringResultNotice;
    // Reads the notice at the click, so the link opens the drafts of the run the banner tells of
    // at that time. Without a notice it passes an empty list.
    result_->openDrafts = [this] {
        if (state_.notice) RecurringNavigation::openDrafts(store_, state_.notice->draftEntries);
        else RecurringNavigation::openDrafts(store_, {});
    };
    result_->openDocument = [this](const Uuid& id, DocumentKind kind) { ScreenHandOver::showDocument(store_, id, kind); };
    result_->close = [this] { edit([](RecurringPageState& s) { s.notice.reset(); }); };
    resultHolder_ = inset(result_, listColumn_);
    columnLayout->addWidget(resultHolder_);
    fromBills_ = new FromBillsNotice;
    // Resets the kind along with the flag, as the notice stands for the filter that came with it.
    fromBills_->clear = [this] {
        edit([](RecurringPageState& s) {
            s.kind = RecurringKindFilter::all;
            s.fromBills = false;
        });
    };
    fromBillsHolder_ = inset(fromBills_, listColumn_);
    columnLayout->addWidget(fromBillsHolder_);
    list_ = new RecurringList(context, listColumn_);
    list_->onSelect = [this](const Uuid& id) { edit([&](RecurringPageState& s) { s.selectedID = id; }); };
    list_->onMenu = [this](const Uuid& id, QRect anchor) { openMenu(id, anchor); };
    columnLayout->addWidget(list_, 1);
    emptyList_ = new ActionEmptyState(listColumn_);
    emptyList_->setObjectName(QStringLiteral("recurringEmptyList"));
    columnLayout->addWidget(emptyList_, 1);

    // The panel has two possible homes: this host in the split beside the list, and `aloneHost_`,
    // which fills the body when there is no room for both. `refreshPanel` moves it between them.
    panelHost_ = new QWidget;
    auto* hostLayout = new QVBoxLayout(panelHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    split_ = new DetailSplit(context, listColumn_, panelHost_);
    aloneHost_ = new QWidget;
    auto* aloneLayout = new QVBoxLayout(aloneHost_);
    aloneLayout->setContentsMargins(0, 0, 0, 0);
    noItems_ = new EmptyState(QStringLiteral("repeat"), QString::fromUtf8(textKey("No recurring items")),
                              QString::fromUtf8(textKey("Add rent, payroll, subscriptions or retainers. They fill your calendar and create drafts when due.")));
    noItems_->setObjectName(QStringLiteral("recurringNoItems"));
    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(split_, 1);
    bodyLayout->addWidget(aloneHost_, 1);
    bodyLayout->addWidget(noItems_, 1);
    setBody(body);

    // A kind filter handed over by another screen acts once.
    if (const std::optional<std::string> handed = RecurringHandover::takeKindFilter(store_)) {
        // Set straight into `state_`, before the first refresh below, so the page never shows the
        // unfiltered list first. Only a handed-over `entriesOut` filter counts as coming from the
        // Bills list.
        state_.kind = RecurringPage::handedKind(*handed);
        state_.fromBills = state_.kind == RecurringKindFilter::entriesOut;
        state_.tab = "Active";
    }

    // The flag makes the next refresh work out a new basis. It has to be set before the refresh is
    // requested.
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        booksChanged_ = true;
        requestRefresh();
    });
    connect(&store_, &AppStore::todayChanged, this, [this] {
        booksChanged_ = true;
        requestRefresh();
    });
    // These change only the header's back, forward and chat states, so the flag is left alone and
    // the basis is used again.
    for (auto signal : {&AppStore::backStackChanged, &AppStore::forwardStackChanged, &AppStore::isChatOpenChanged})
        connect(&store_, signal, this, &RecurringView::requestRefresh);
    refresh();
}

RecurringView::~RecurringView() {
    // Leaving the screen gives its room back; a rebuild on the same screen keeps it.
    if (store_.screen() != Screen::recurring) store_.setPageRoom(std::nullopt);
}

// Both comparisons need the old state and so come before it is replaced. The preview opens only
// when its flag turns from false to true; a later state that still has it set does not open a
// second one.
void RecurringView::setPageState(RecurringPageState state) {
    const bool selection = state.selectedID != state_.selectedID;
    const bool opensPreview = state.showsDuePreview && !state_.showsDuePreview;
    state_ = std::move(state);
    if (selection) updateRoom();
    if (opensPreview) openDuePreview();
    requestRefresh();
}

void RecurringView::onAppear() { updateRoom(); }

// Asks the store for the room the page wants, which depends on whether an item is selected. As
// each refresh ends here, the comparison keeps it from setting the same room over and over.
void RecurringView::updateRoom() {
    const PageRoom room = RecurringPage::room(state_.selectedID.has_value());
    if (store_.pageRoom() != room) store_.setPageRoom(room);
}

void RecurringView::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);
    // There are two strips with the same tabs, one with counts and one without. Both write to the
    // same state, so it does not matter which of them is showing.
    tabs_ = new Tabs;
    tabs_->setObjectName(QStringLiteral("recurringTabs"));
    plainTabs_ = new Tabs;
    plainTabs_->setObjectName(QStringLiteral("recurringTabsPlain"));
    for (Tabs* tabs : {tabs_, plainTabs_})
        tabs->onSelect = [this](const QString& tab) { edit([&](RecurringPageState& s) { s.tab = tab.toStdString(); }); };
    due_ = new DueButton;
    // Only sets the flag; `setPageState` opens the sheet when it sees the flag turn on.
    due_->onClick = [this] { edit([](RecurringPageState& s) { s.showsDuePreview = true; }); };
    calendar_ = new HeaderButton(HeaderButton::Kind::secondary);
    calendar_->setObjectName(QStringLiteral("recurringCalendar"));
    calendar_->onClick = [this] { store_.setScreen(Screen::calendar); };
    newItem_ = new HeaderButton(HeaderButton::Kind::primary);
    newItem_->setObjectName(QStringLiteral("newRecurring"));
    BooksLock::mark(newItem_);
    newItem_->setProps({QString::fromUtf8(textKey("New recurring")), QStringLiteral("plus")});
    newItem_->onClick = [this] { store_.setSheet(EditorSheet{sheets::Recurring{}}); };
    trailing_ = new HeaderTrailing(tabs_, plainTabs_, {due_, calendar_, newItem_}, nullptr);
    bar->setTrailing(trailing_);
}

void RecurringView::buildFilterBar(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(8);
    search_ = new SearchField(bar);
    search_->setObjectName(QStringLiteral("recurringSearch"));
    search_->onEdited = [this](const QString& text) { edit([&](RecurringPageState& s) { s.query = text.toStdString(); }); };
    row->addWidget(search_, 1);
    // Takes up the free width while the search field is folded to a button, so the kind filter
    // stays at the trailing end.
    searchSpacer_ = new QWidget(bar);
    searchSpacer_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(searchSpacer_, 1);
    auto* kinds = new QHBoxLayout;
    kinds->setSpacing(4);
    kind_ = new ASelect(bar);
    kind_->setObjectName(QStringLiteral("recurringKind"));
    kind_->setAccessibleName(kelvo::tr("Kind"));
    // The select carries the filter as an int. `refresh` fills the options and the selection with
    // the same casts, so the three places must agree.
    kind_->onPick = selectPick<int>([this](const int& picked) {
        edit([&](RecurringPageState& s) { s.kind = static_cast<RecurringKindFilter>(picked); });
    });
    kinds->addWidget(kind_);
    clearKind_ = new SymbolButton(QStringLiteral("xmark"), 22, 10, Icons::Weight::semibold, bar);
    clearKind_->setObjectName(QStringLiteral("recurringClearKind"));
    clearKind_->setRole(ColorRole::textSecondary);
    iconHelp(clearKind_, kelvo::tr("Clear filter"));
    clearKind_->onClick = [this] {
        edit([](RecurringPageState& s) {
            s.kind = RecurringKindFilter::all;
            s.fromBills = false;
        });
    };
    kinds->addWidget(clearKind_);
    row->addLayout(kinds);
}

void RecurringView::refreshHeader(const RecurringBasis& basis) {
    const double width = context().contentWidth();
    header()->setProps({textKey("Recurring"), RecurringPage::showsTitle(width), !store_.backStack().empty(),
                        !store_.forwardStack().empty(), store_.isChatOpen()});
    Tabs::Props props;
    // `counts` runs parallel to `tabs()`: the count at `i` belongs to the tab at `i`.
    const std::vector<int> counts = RecurringPage::tabCounts(basis);
    for (std::size_t i = 0; i < RecurringPage::tabs().size(); ++i) {
        const QString tab = QString::fromStdString(RecurringPage::tabs()[i]);
        props.items.push_back(tab);
        props.labels[tab] = RecurringPage::tabLabel(RecurringPage::tabs()[i]);
        props.counts[tab] = counts[i];
    }
    props.selection = QString::fromStdString(state_.tab);
    tabs_->setProps(props);
    // The plain strip gets the same props with only the counts taken out, so the labels and the
    // selection of the two cannot differ.
    props.counts.clear();
    plainTabs_->setProps(props);
    const std::int64_t due = RecurringPage::dueTotal(basis);
    due_->setVisible(due > 0);
    due_->setTitle(RecurringPage::dueButtonTitle(width, due));
    const bool compact = RecurringPage::compact(width);
    calendar_->setVisible(!compact);
    calendar_->setProps({QString::fromUtf8(textKey("View calendar")), QStringLiteral("calendar"), ColorRole::accent,
                         ColorRole::onAccent, true});
    newItem_->setHeaderCompact(compact);
    // Comes last because the counts, the due button's title and the hidden buttons all change the
    // widths, and no resize need follow to run the choice again.
    static_cast<HeaderTrailing*>(trailing_)->choose();
}

void RecurringView::refresh() {
    // The basis is worked out anew only if the books or the day changed. Typing in the search
    // field or changing tab uses the old one. The new generation tells the panel to rebuild.
    if (booksChanged_ || !basis_ || basis_->today() != store_.today()) {
        basis_ = std::make_shared<const RecurringBasis>(store_.books(), store_.today());
        booksChanged_ = false;
        ++generation_;
    }
    const RecurringBasis& basis = *basis_;
    const Workspace& books = basis.books();
    const double width = context().contentWidth();
    refreshHeader(basis);

    const bool compact = RecurringPage::compact(width);
    // On a narrow page an empty search field folds away. A field with text stays open at any
    // width, so an active search is always in sight.
    const bool folded = compact && state_.query.empty();
    search_->setProps({QString::fromStdString(state_.query), QString::fromUtf8(textKey("Search name, account or contact")),
                       compact, true});
    search_->setSizePolicy(folded ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Preferred);
    searchSpacer_->setVisible(folded);
    ASelect::Props kindProps;
    for (const auto& [filter, name] : enumCases(RecurringKindFilter{})) {
        (void)name;
        kindProps.options.push_back({QVariant::fromValue(static_cast<int>(filter)),
                                     kelvo::tr(RecurringWording::kindLabel(filter)).toStdString()});
    }
    kindProps.selection = QVariant::fromValue(static_cast<int>(state_.kind));
    kindProps.placeholder = QString::fromUtf8(textKey("Choose…"));
    kindProps.symbol = QStringLiteral("square.stack.3d.up");
    kindProps.listWidth = 260;
    kindProps.hugs = 260;
    kind_->setProps(kindProps);
    clearKind_->setVisible(state_.kind != RecurringKindFilter::all);

    // The filters come first, then the tab. The summary, the groups and the panel's stepping order
    // all start from this one result, so they agree on which items are listed.
    const RecurringPage::Items tabItems = RecurringPage::inTab(RecurringPage::filtered(basis, state_), state_.tab);
    const RecurringPage::Stats stats = RecurringPage::stats(basis, state_, tabItems);
    ListSummaryBar::Props bar;
    bar.figures = stats.figures;
    bar.currency = books.reporting;
    bar.trailing = stats.trailing;
    bar.contentWidth = width;
    summary_->setProps(std::move(bar));

    const std::vector<RecurringPage::Group> groups = RecurringPage::groups(basis, tabItems);
    const std::vector<Uuid> order = RecurringPage::order(groups);
    const bool hasItems = !books.recurring.empty();
    // A selected id may no longer stand for an item the basis knows, for instance after an undo.
    // It then counts as no selection here, and the list is not replaced by an empty panel.
    const bool selected = state_.selectedID && basis.facts(*state_.selectedID);
    const bool alone = RecurringPage::panelReplacesList(width, state_.selectedID.has_value()) && selected;
    // An item's panel follows the keys where it would stand beside the list, in the room the
    // page asks for once an item is chosen.
    const PageRoom chosenRoom = RecurringPage::room(true);
    list_->setChoiceFollowsKeys(!RecurringPage::panelReplacesList(
        context().contentWidthAsking(chosenRoom.minWidth, chosenRoom.wants), true));

    // When the panel replaces the list, the filter bar and the summary go too, as they speak of
    // the list.
    top_->setVisible(!alone);
    noItems_->setVisible(hasItems ? false : !alone);
    // The banner tells of the records the run made that are still in the books: an undo of
    // them takes it away, and a redo brings it back.
    const std::optional<RecurringRunNotice> notice = state_.notice ? state_.notice->keptIn(books) : std::nullopt;
    resultHolder_->setVisible(notice.has_value());
    if (notice) result_->setNotice(*notice);
    // Only one of the two notices shows, and the result of a run comes first. The kind is tested
    // as well because picking another kind in the filter leaves `fromBills` set.
    fromBillsHolder_->setVisible(!notice && state_.fromBills && state_.kind == RecurringKindFilter::entriesOut);

    // The rows are composed for the width they get, so the panel's share is taken off while it
    // stands beside the list.
    const double listWidth = state_.selectedID && !alone ? width - RecurringPage::panelWidth : width;
    RecurringList::Props listProps;
    // Flattens the groups into one run of entries, each holding either a header or a row and
    // leaving the other empty. Two groups of 3 and 2 items give 7 entries.
    for (const RecurringPage::Group& group : groups) {
        ListGroupHeader::Props head;
        head.title = group.title;
        head.symbol = group.symbol;
        head.color = group.tone == ListTone::moneyIn    ? ColorRole::positive
                     : group.tone == ListTone::moneyOut ? ColorRole::negative
                     : group.tone == ListTone::warning  ? ColorRole::warning
                                                        : ColorRole::textTertiary;
        head.count = static_cast<int>(group.items.size());
        head.total = group.total;
        head.note = group.note;
        head.totalColor = ColorRole::textTertiary;
        listProps.items.push_back({head, std::nullopt});
        for (const RecurringFacts* facts : group.items)
            listProps.items.push_back({std::nullopt, RecurringRows::row(basis, *facts, listWidth)});
    }
    listProps.selectedID = state_.selectedID;
    list_->setProps(std::move(listProps));
    list_->setVisible(!groups.empty());
    emptyList_->setVisible(groups.empty());
    if (groups.empty()) {
        const RecurringPage::Empty empty = RecurringPage::empty(state_);
        ActionEmptyState::Props props{empty.symbol, empty.title, empty.message,
                                      ActionEmptyState::Action{empty.actionTitle, empty.actionSymbol, empty.primary, {}}};
        // Copied for the handler, which outlives `empty`. The model names only the effect and the
        // page carries it out here, so a new effect needs a case in the switch below.
        const RecurringPage::Empty::Effect effect = empty.effect;
        // Adding an item is the one effect that leads to a change in the books; the others only
        // change what is shown.
        props.action->changesBooks = effect == RecurringPage::Empty::Effect::newItem;
        props.action->run = [this, effect] {
            using E = RecurringPage::Empty::Effect;
            switch (effect) {
            case E::clearSearch: edit([](RecurringPageState& s) { s.query.clear(); }); break;
            case E::clearFilters:
                edit([](RecurringPageState& s) {
                    s.query.clear();
                    s.kind = RecurringKindFilter::all;
                    s.fromBills = false;
                });
                break;
            case E::showActive: edit([](RecurringPageState& s) { s.tab = "Active"; }); break;
            case E::newItem: store_.setSheet(EditorSheet{sheets::Recurring{}}); break;
            }
        };
        emptyList_->setProps(std::move(props));
    }
    // With no items at all, neither the list nor its empty state is of use, and `noItems_` fills
    // the body instead.
    split_->setVisible(hasItems && !alone);
    refreshPanel(order, alone);
    updateRoom();
}

// Brings the panel in line with the selection: removes it, makes a new one or keeps it, then puts
// it in the right host and hands it the current props. `refresh` must have set `basis_` before
// this is called.
void RecurringView::refreshPanel(const std::vector<Uuid>& order, bool replacesList) {
    const bool has = state_.selectedID && basis_->facts(*state_.selectedID);
    // Covers both no selection and an id the basis does not know. Deleting a panel that is already
    // gone does nothing, as `panel_` is then null.
    if (!has) {
        delete panel_.data();
        panelItem_.reset();
        split_->setProps({RecurringPage::panelWidth, RecurringPage::minListWidth, false});
        aloneHost_->hide();
        return;
    }
    // Another item gets a new panel. The same item keeps its panel through refreshes, and
    // `setProps` decides whether its content must be built again.
    if (!panel_ || panelItem_ != state_.selectedID) {
        delete panel_.data();
        panel_ = new RecurringPanel(store_, context());
        panelItem_ = state_.selectedID;
        panel_->select = [this](const Uuid& id) { edit([&](RecurringPageState& s) { s.selectedID = id; }); };
        panel_->made = [this](const RecurringRun& run) { noteRun(run); };
        panel_->close = [this] { edit([](RecurringPageState& s) { s.selectedID.reset(); }); };
    }
    QWidget* host = replacesList ? aloneHost_ : panelHost_;
    // A new panel has no parent, so it passes through here too. `setParent` hides a widget, hence
    // the `show` after it. A panel that stays in its host is not touched.
    if (panel_->parentWidget() != host) {
        panel_->setParent(host);
        host->layout()->addWidget(panel_);
        panel_->show();
    }
    // Shares the basis rather than copying it, so the panel and the list always speak of the same
    // books. The callbacks are set before this call builds the content.
    panel_->setProps({basis_, *state_.selectedID, order, replacesList, generation_});
    aloneHost_->setVisible(replacesList);
    // The last value opens the split's detail side, which stays closed while the panel is in the
    // other host.
    split_->setProps({RecurringPage::panelWidth, RecurringPage::minListWidth, !replacesList});
}

// Puts up the banner for a run. A newer run replaces the notice of the one before, so there is
// never more than one.
void RecurringView::noteRun(const RecurringRun& run) {
    const RecurringRunNotice notice = RecurringRunNotice::of(run);
    edit([&](RecurringPageState& s) { s.notice = notice; });
}

void RecurringView::openDuePreview() {
    OverlayLayer* layer = OverlayLayer::of(this);
    // Without an overlay layer there is nowhere to put the sheet. `duePreviewOpen_` keeps a second
    // sheet from opening while one is up.
    if (!layer || duePreviewOpen_) return;
    duePreviewOpen_ = true;
    QPointer<RecurringView> page(this);
    // The close handler must be made before the sheet it closes, as the sheet takes it in its
    // constructor. All copies of the handler therefore share this pointer on the heap, which is
    // filled in once the sheet exists and goes back to null when the sheet is deleted.
    auto* holder = new QPointer<QWidget>();
    const auto close = [layer, holder, page] {
        if (*holder) layer->closeSheet(*holder);
        // The sheet belongs to the layer and can outlast the page, so the page is reached through
        // a guarded pointer. Clearing both the member and the state's flag is what lets the due
        // button open the preview again.
        if (page) {
            page->duePreviewOpen_ = false;
            page->edit([](RecurringPageState& s) { s.showsDuePreview = false; });
        }
    };
    auto* sheet = new RecurringDuePreview(
        store_, [page](const RecurringRun& run) { if (page) page->noteRun(run); }, close);
    *holder = sheet;
    // Frees the shared pointer together with the sheet it points to.
    connect(sheet, &QObject::destroyed, sheet, [holder] { delete holder; });
    // The layer gets the same handler as the sheet, so the page's flags are reset whichever of the
    // two does the closing.
    layer->openSheet(sheet, close);
}

// Opens the menu of one row without selecting its item. The facts are looked up by id at this
// moment, and an item that is gone opens nothing. As in the preview, the callbacks hold a guarded
// pointer and do nothing once the page is gone.
void RecurringView::openMenu(const Uuid& id, QRect anchor) {
    const RecurringFacts* facts = basis_ ? basis_->facts(id) : nullptr;
    OverlayLayer* layer = OverlayLayer::of(this);
    if (!facts || !layer) return;
    QPointer<RecurringView> page(this);
    const RecurringActions actions(
        store_, *facts->item, [page](const RecurringRun& run) { if (page) page->noteRun(run); },
        [page] { if (page) page->edit([](RecurringPageState& s) { s.selectedID.reset(); }); });
    std::vector<DropdownItem> items;
    // Edit is always asked for here, whereas the panel leaves that to its model. The second
    // argument is the number of records the item has.
    for (RecurringMenuItem& entry : actions.menuItems(true, static_cast<std::size_t>(facts->records)))
        items.push_back({entry.title, entry.symbol, entry.destructive, std::nullopt, false, std::move(entry.action), false,
                         entry.changesBooks});
    openDropdownMenu(list_->viewport(), anchor, QString::fromStdString(facts->item->name), std::move(items), 240);
}

} // namespace kelvo

#include "moc_RecurringView.cpp"
