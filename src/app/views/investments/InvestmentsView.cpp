/*
 * Shows the investments page and keeps it in step with the books, the day and the page's own
 * state. User actions don't touch the widgets directly: they change `state_` through `edit` or the
 * store, which leads to `refresh`, and `refresh` works out everything shown from one
 * `InvestmentsBasis`. The widgets are built once in the constructor and afterwards shown, hidden
 * or given new props; the holding panel is the exception, remade when another holding is chosen.
 * Sheets, menus and confirmations are handed to the store or opened over the table, and their
 * results come back as store changes.
 */
#include "app/views/investments/InvestmentsView.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/HeaderActions.h"
#include "app/store/state/InvestmentsState.h"
#include "app/views/investments/GroupBar.h"
#include "app/views/investments/HoldingPanel.h"
#include "app/views/investments/HoldingsTable.h"
#include "app/views/investments/InvestmentsEmpty.h"
#include "app/views/investments/InvestmentsParts.h"
#include "app/views/investments/SummaryBandView.h"
#include "app/views/investments/InvestmentActions.h"
#include "app/views/investments/model/SummaryBand.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/layout/DetailSplit.h"
#include "app/views/kit/layout/PanelParts.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/investments/Holdings.h"

namespace kelvo {

namespace {

// The header's trailing controls, at the trailing end.
QWidget* trailing(std::vector<QWidget*> controls) {
    auto* holder = new QWidget;
    // The holder claims the header's spare width and the stretch below absorbs it, which pushes
    // the controls to the trailing end.
    holder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    for (QWidget* control : controls) row->addWidget(control);
    return holder;
}

// Measures one cell's text for `HoldingsTableLayout::widths`, which calls it back for the columns.
// Amounts use the amount font except in Arabic, where the system font takes its place; a width
// taken in the wrong font would cut text or waste room.
double measure(const QString& text, const TableFont& font) {
    const bool mono = font.mono && L10n::language() != AppLanguage::ar;
    const QFont shown = mono ? Theme::amount(font.size, font.medium ? QFont::Medium : QFont::Normal)
                             : Theme::system(font.size, font.medium ? QFont::Medium : QFont::Normal);
    return QFontMetricsF(shown).horizontalAdvance(text);
}

} // namespace

// Builds from the outside in: header, summary strip, body, then the store connections. `refresh`
// comes last because it sets props on all of these widgets and would meet null pointers any
// earlier.
InvestmentsView::InvestmentsView(AppStore& store, ViewContext& context, InvestmentsPageState state, QWidget* parent)
    : ScreenBase(context, parent), store_(store), state_(std::move(state)) {
    setObjectName(QStringLiteral("investmentsPage"));
    buildHeader();

    top_ = new QWidget(this);
    auto* topColumn = new QVBoxLayout(top_);
    topColumn->setContentsMargins(0, 0, 0, 0);
    topColumn->setSpacing(0);
    summary_ = new SummaryBandView(top_);
    topColumn->addWidget(summary_);
    groupBar_ = new GroupBar(top_);
    // Grouping and the sold switch live in the page's state and so go through `edit`.
    groupBar_->onGrouping = [this](const std::string& grouping) {
        edit([&](InvestmentsPageState& s) { s.grouping = grouping; });
    };
    // The account filter lives in the store's `InvestmentsState`, not in `state_`. Clearing it
    // reaches the page through the `onStateChanged` subscription below.
    groupBar_->onClearFilter = [this] {
        store_.editState<InvestmentsState>([](InvestmentsState& s) { s.investmentsAccountID.reset(); });
    };
    groupBar_->onShowClosed = [this](bool on) { edit([on](InvestmentsPageState& s) { s.showClosed = on; }); };
    topColumn->addWidget(groupBar_);
    setSummary(top_);

    auto* listColumn = new QWidget;
    auto* listLayout = new QVBoxLayout(listColumn);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    // The table and the sold-out page share this column with equal stretch. `refresh` shows one
    // and hides the other, depending on whether any holding is listed.
    table_ = new HoldingsTable(context, listColumn);
    table_->onSelect = [this](const Uuid& id) { edit([&](InvestmentsPageState& s) { s.selectedID = id; }); };
    table_->onMenu = [this](const Uuid& id, QRect anchor) { openRowMenu(id, anchor); };
    table_->onNameMenu = [this](const HoldingNameRef& name, QRect anchor) { openNameMenu(name, anchor); };
    listLayout->addWidget(table_, 1);
    soldOut_ = new SoldOutPage(store, listColumn);
    soldOut_->onShowSold = [this] { edit([](InvestmentsPageState& s) { s.showClosed = true; }); };
    listLayout->addWidget(soldOut_, 1);

    // One panel has two possible homes: `panelHost_` beside the table inside the split, and
    // `aloneHost_` in place of the whole list. `refreshPanel` moves it between them.
    panelHost_ = new QWidget;
    auto* hostLayout = new QVBoxLayout(panelHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    split_ = new DetailSplit(context, listColumn, panelHost_);
    aloneHost_ = new QWidget;
    auto* aloneLayout = new QVBoxLayout(aloneHost_);
    aloneLayout->setContentsMargins(0, 0, 0, 0);
    empty_ = new InvestmentsEmpty(store);
    // Three pages are stacked in the body and one shows at a time: the empty page without
    // holdings, `aloneHost_` when the panel replaces the list, and the split otherwise.
    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(split_, 1);
    bodyLayout->addWidget(aloneHost_, 1);
    bodyLayout->addWidget(empty_, 1);
    setBody(body);

    // Positions depend on the books and the day, so these two signals also mark the basis as
    // outdated. The flag is read in `refresh`, so several changes before the next one cost a
    // single rebuild.
    for (auto signal : {&AppStore::workspaceChanged, &AppStore::todayChanged})
        connect(&store_, signal, this, [this] {
            booksChanged_ = true;
            requestRefresh();
        });
    // These affect the header's buttons and not the positions, so the basis is kept.
    for (auto signal : {&AppStore::backStackChanged, &AppStore::forwardStackChanged, &AppStore::isChatOpenChanged})
        connect(&store_, signal, this, &InvestmentsView::requestRefresh);
    store_.onStateChanged<InvestmentsState>(this, [this] { requestRefresh(); });
    refresh();
}

InvestmentsView::~InvestmentsView() {
    // Leaving the screen gives its room back; a rebuild on the same screen keeps it.
    if (store_.screen() != Screen::investments) store_.setPageRoom(std::nullopt);
}

// The selection is compared before the move, as `state_` is overwritten by it. A changed selection
// asks for its room at once instead of waiting for the end of the next refresh; going from no
// holding to one, for example, asks for the room of table and panel.
void InvestmentsView::setPageState(InvestmentsPageState state) {
    const bool selection = state.selectedID != state_.selectedID;
    state_ = std::move(state);
    if (selection) updateRoom();
    requestRefresh();
}

void InvestmentsView::onAppear() { updateRoom(); }

// An unchanged room is not set again. That matters because `refresh` ends with this call even when
// nothing about the selection has changed.
void InvestmentsView::updateRoom() {
    const PageRoom room = InvestmentsPage::room(state_.selectedID.has_value());
    if (store_.pageRoom() != room) store_.setPageRoom(room);
}

// Makes the controls and their actions once. The titles, visibility and enabled state of the two
// buttons depend on width and books, so `refresh` supplies them.
void InvestmentsView::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);
    prices_ = new HeaderButton(HeaderButton::Kind::secondary);
    prices_->setObjectName(QStringLiteral("investmentsUpdatePrices"));
    BooksLock::mark(prices_);
    prices_->onClick = [this] { store_.setSheet(EditorSheet{sheets::Prices{}}); };
    more_ = new PanelMoreMenu;
    more_->setObjectName(QStringLiteral("investmentsMore"));
    // The menu entries capture the store and not the page, so they don't rely on the page still
    // being there when they run.
    AppStore* store = &store_;
    // Each row adds to the investments or changes how they are kept.
    more_->setProps({{
        changingBooks({kelvo::tr("New holding…"), QStringLiteral("plus"), false, std::nullopt, false,
                       [store] { store->setSheet(EditorSheet{sheets::EditHolding{}}); }}),
        changingBooks({kelvo::tr("Import trades…"), QStringLiteral("square.and.arrow.down"), false, std::nullopt, false,
                       [store] { store->importTrades(); }}),
        changingBooks({kelvo::tr("Investment settings…"), QStringLiteral("slider.horizontal.3"), false, std::nullopt,
                       false, [store] { store->setSheet(EditorSheet{sheets::InvestmentSettingsSheet{}}); }}),
    }});
    record_ = new HeaderButton(HeaderButton::Kind::primary);
    record_->setObjectName(QStringLiteral("investmentsRecordTrade"));
    BooksLock::mark(record_);
    record_->onClick = [this] {
        // The same condition that disables the button in `refresh`, tested against the books at
        // the moment of the click. A chosen holding is passed along for the new trade; with none
        // chosen the id is empty.
        if (!store_.workspace().holdings.empty()) InvestmentActions::newTrade(store_, state_.selectedID, TradeKind::buy);
    };
    bar->setTrailing(trailing({prices_, more_, record_}));
}

// Works from data to widgets: first the basis, then `data` for the current filter and state, then
// header, summary, group bar, table and panel. Later steps reuse `data`, so totals, rows and panel
// describe the same books.
void InvestmentsView::refresh() {
    // The day is compared as well as the flag, so a basis from yesterday is never reused, even if
    // the flag wasn't set.
    if (booksChanged_ || !basis_ || basis_->today() != store_.today()) {
        // A new object is made instead of changing the old one, because the panel shares the
        // previous basis until it receives its next props.
        basis_ = std::make_shared<const InvestmentsBasis>(store_.books(), store_.today());
        booksChanged_ = false;
        // Goes up with each new basis and is handed to the panel. A mere state change, such as
        // another grouping, leaves the number as it was.
        ++generation_;
    }
    const Workspace& books = basis_->books();
    const double width = context().contentWidth();
    const bool empty = books.holdings.empty();
    header()->setProps({textKey("Investments"), InvestmentsPage::showsTitle(width), !store_.backStack().empty(),
                        !store_.forwardStack().empty(), store_.isChatOpen()});
    prices_->setVisible(!empty);
    more_->setVisible(!empty);
    prices_->setProps({QString::fromUtf8(textKey("Update prices")), QStringLiteral("tag"), ColorRole::accent,
                       ColorRole::onAccent, InvestmentsPage::compactPrices(width)});
    HeaderButton::Props record{QString::fromUtf8(textKey("Record trade")), QStringLiteral("plus")};
    record.enabled = !empty;
    record_->setProps(record);
    if (empty) {
        // `setGraphicsEffect` takes ownership and deletes the effect set before, so making one per
        // refresh doesn't pile them up. Passing null in the other branch removes the fading.
        auto* faded = new QGraphicsOpacityEffect(record_);
        faded->setOpacity(0.45);
        record_->setGraphicsEffect(faded);
    } else {
        record_->setGraphicsEffect(nullptr);
    }

    const InvestmentsPage::Data data = InvestmentsPage::data(*basis_, store_.state<InvestmentsState>().investmentsAccountID,
                                                             state_);
    // An id alone isn't enough: the holding may have been deleted while its id stayed in the
    // state. Without the lookup, `alone` could hide the list with no panel to put in its place.
    const bool selected = state_.selectedID && holding(books, *state_.selectedID);
    const bool alone = !empty && InvestmentsPage::panelReplacesList(width, state_.selectedID.has_value()) && selected;
    // A holding's panel follows the keys where it would stand beside the table, in the room the
    // page asks for once a holding is chosen.
    const PageRoom chosenRoom = InvestmentsPage::room(true);
    // Both calls ask as if a holding were chosen, whatever the selection is now. If the panel
    // would replace the list, letting the choice follow the keys would hide the table at the first
    // arrow press.
    table_->setChoiceFollowsKeys(!InvestmentsPage::panelReplacesList(
        context().contentWidthAsking(chosenRoom.minWidth, chosenRoom.wants), true));

    empty_->setVisible(empty);
    top_->setVisible(!empty && !alone);
    split_->setVisible(!empty && !alone);

    // The allocation is worked out against the same total value that the figures show, so the bar
    // and the band agree.
    summary_->setProps({SummaryBand::figures(data.summary, books.reporting, store_.today()),
                        SummaryBand::allocation(data.open, data.summary.value), InvestmentsPage::showsNotes(width)});
    GroupBar::Props bar;
    bar.grouping = state_.grouping;
    if (data.filter) bar.filter = kelvo::tr("Only %@", BidiText::joined({QString::fromStdString(data.filter->code),
                                                                  QString::fromStdString(data.filter->name)}));
    // The label also stays while sold holdings are shown but none are left. With `showClosed` on
    // and zero closed, the user would otherwise have no switch to turn it off.
    if (!data.closed.empty() || state_.showClosed)
        bar.soldLabel = InvestmentsPage::soldToggleLabel(width, data.closed.size());
    bar.showClosed = state_.showClosed;
    bar.showsLabel = InvestmentsPage::showsGroupLabel(width);
    groupBar_->setProps(bar);

    const bool byPlace = InvestmentGroupings::fromRaw(state_.grouping) == InvestmentGrouping::heldAt;
    // The order matters: the measured widths decide the fit in the room available, and the fit
    // then decides how the items are made. All of them take the same `byPlace`.
    const HoldingsWidths widths = HoldingsTableLayout::widths(data.groups, byPlace, books.reporting, &measure);
    const HoldingsTableFit fit = HoldingsTableLayout::fit(
        HoldingsTableLayout::tableWidth(width, state_.selectedID.has_value(), alone), widths);
    HoldingsTable::Props table;
    table.items = HoldingsTable::items(data.groups, fit, byPlace, books.reporting, store_.today());
    table.widths = widths;
    table.fit = fit;
    table.byPlace = byPlace;
    table.selectedID = state_.selectedID;
    table_->setProps(std::move(table));
    table_->setVisible(!data.listed.empty());
    soldOut_->setVisible(data.listed.empty());
    if (data.listed.empty()) soldOut_->setProps(InvestmentsPage::soldOutNote(*basis_, data.closed), data.closed.size());
    refreshPanel(data, alone);
    updateRoom();
}

// Keeps at most one panel, for the chosen holding, and puts it in the right host. `replacesList`
// is `alone` from `refresh`, which has already shown or hidden the split to match.
void InvestmentsView::refreshPanel(const InvestmentsPage::Data& data, bool replacesList) {
    const bool has = state_.selectedID && holding(store_.workspace(), *state_.selectedID) &&
                     !store_.workspace().holdings.empty();
    // Nothing chosen, or a chosen holding that is gone from the books. Deleting a null pointer
    // does nothing, and the QPointer clears itself after a real delete.
    if (!has) {
        delete panel_.data();
        panelHolding_.reset();
        split_->setProps({InvestmentsPage::panelWidth, InvestmentsPage::minListWidth, false});
        aloneHost_->hide();
        return;
    }
    // Another holding gets a fresh panel, so nothing held by the old one carries over. For the
    // same holding the panel stays and just receives new props.
    if (!panel_ || panelHolding_ != state_.selectedID) {
        delete panel_.data();
        panel_ = new HoldingPanel(store_, context());
        panelHolding_ = state_.selectedID;
        panel_->select = [this](const Uuid& id) { edit([&](InvestmentsPageState& s) { s.selectedID = id; }); };
        panel_->close = [this] { edit([](InvestmentsPageState& s) { s.selectedID.reset(); }); };
    }
    QWidget* host = replacesList ? aloneHost_ : panelHost_;
    // A new panel has no parent and so always passes here; later this runs when the width moves it
    // between hosts. Qt hides a widget when `setParent` is called, hence the `show`.
    if (panel_->parentWidget() != host) {
        panel_->setParent(host);
        host->layout()->addWidget(panel_);
        panel_->show();
    }
    panel_->setProps({basis_, *state_.selectedID, data.order, replacesList,
                      static_cast<std::int64_t>(data.listed.size()), generation_});
    aloneHost_->setVisible(replacesList);
    split_->setProps({InvestmentsPage::panelWidth, InvestmentsPage::minListWidth, !replacesList});
}

// Does nothing if the holding has left the books since the row was drawn.
void InvestmentsView::openRowMenu(const Uuid& id, QRect anchor) {
    const Holding* found = holding(store_.workspace(), id);
    if (!found) return;
    // The edit entry runs after this method has returned, when `found` might point at a holding
    // that was moved or removed. The copy keeps what the books held when the menu opened.
    const Holding copy = *found;
    AppStore* store = &store_;
    std::vector<DropdownItem> items{
        changingBooks({kelvo::tr("Record trade"), QStringLiteral("plus"), false, std::nullopt, false,
                       [store, id] { InvestmentActions::newTrade(*store, id, TradeKind::buy); }}),
        changingBooks({kelvo::tr("Edit holding"), QStringLiteral("pencil"), false, std::nullopt, false,
                       [store, copy] { store->setSheet(EditorSheet{sheets::EditHolding{copy}}); }}),
    };
    // Measured before the call because `items` is moved into the menu there.
    const int width = InvestmentsParts::menuWidth(items);
    openDropdownMenu(table_->viewport(), anchor, QString::fromStdString(copy.name), std::move(items), width);
}

void InvestmentsView::openNameMenu(const HoldingNameRef& name, QRect anchor) {
    AppStore* store = &store_;
    // Kind and value are copied out because `name` is a reference and the entries run later.
    const HoldingNameKind kind = name.kind;
    const std::string value = name.value;
    // What a removal affects is worked out when its entry is clicked, from the books at that
    // moment. Of the three entries it is the one that needs the page, as `confirmRemoval` stores
    // the pending name there.
    std::vector<DropdownItem> items{
        changingBooks({InvestmentsPage::renameEntryTitle(value), QStringLiteral("pencil"), false, std::nullopt, false,
                       [store, kind, value] { store->setSheet(EditorSheet{sheets::RenameHoldingName{kind, value}}); }}),
        changingBooks({kelvo::tr("New holding here"), QStringLiteral("plus"), false, std::nullopt, false,
                       [store, kind, value] {
                           // The name fills one of two fields by its kind, and the other stays
                           // unset. A group name, for example, opens the holding editor with that
                           // group and no held-at name.
                           sheets::NewHolding preset;
                           if (kind == HoldingNameKind::heldAt) preset.heldAt = value;
                           else preset.group = value;
                           store->setSheet(EditorSheet{preset});
                       }}),
        changingBooks({kelvo::tr("Remove name…"), QStringLiteral("folder.badge.minus"), true, std::nullopt, false,
                       [this, kind, value] { confirmRemoval(InvestmentsPage::removal(store_.workspace(), kind, value)); }}),
    };
    const int width = InvestmentsParts::menuWidth(items);
    openDropdownMenu(table_->viewport(), anchor, QString::fromStdString(value), std::move(items), width);
}

// Parks the removal in `removing_` and changes nothing in the books until the confirmation's
// action runs.
void InvestmentsView::confirmRemoval(const HoldingNameRemoval& removal) {
    removing_ = removal;
    Confirmation ask;
    ask.title = InvestmentsPage::removalTitle(removal);
    ask.message = InvestmentsPage::removalMessage(removal);
    ask.button = kelvo::tr("Remove name");
    ask.destructive = true;
    // The page may be destroyed while the question is open. The QPointer then turns null and the
    // action does nothing.
    QPointer<InvestmentsView> page(this);
    AppStore* store = &store_;
    ask.action = [page, store] {
        if (!page || !page->removing_) return;
        // Copied before the reset, which destroys the stored value. Resetting ahead of the removal
        // means that a second run of the action finds nothing to remove.
        const HoldingNameRemoval pending = *page->removing_;
        page->removing_.reset();
        InvestmentActions::removeName(*store, pending);
    };
    store_.setConfirmation(std::move(ask));
}

} // namespace kelvo

#include "moc_InvestmentsView.cpp"
