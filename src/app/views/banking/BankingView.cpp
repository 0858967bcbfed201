/*
 * Builds the Banking page once and then redraws it from the store. The constructor creates the
 * widgets and listens to the store and the view context; their changes ask for a refresh, and
 * `refresh` reads the state, renews the figures if needed and hands new values to the header,
 * strip, lists, foreign activity and panel. Input goes the other way: callbacks write to the store
 * instead of touching the widgets, and the page follows when the state change comes back.
 * `figures_` is shared with the foreign activity and the panel, so they work from the same set of
 * numbers.
 */
#include "app/views/banking/BankingView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/HeaderActions.h"
#include "app/store/state/BankingState.h"
#include "app/store/state/EntryState.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/banking/AccountRowsView.h"
#include "app/views/banking/BankAccountPanel.h"
#include "app/views/banking/BankingEmptyState.h"
#include "app/views/banking/BankingPaint.h"
#include "app/views/banking/BankingStrip.h"
#include "app/views/banking/ForeignActivityView.h"
#include "app/views/banking/model/AccountRows.h"
#include "app/views/banking/model/BankingEmpty.h"
#include "app/views/banking/model/BankingPage.h"
#include "app/views/banking/model/BankingStripModel.h"
#include "app/views/banking/model/ForeignActivity.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/Painting.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/layout/DetailSplit.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/lists/ListGroupHeader.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

// The "New" menu's label: a plus on the elevated tile with its outline, 30 by 28.
class NewMenuLabel : public QWidget {
public:
    explicit NewMenuLabel(QWidget* parent) : QWidget(parent) {
        setFixedSize(30, 28);
        Painting::followTheme(this);
    }
    // The dropdown takes its label's size hint as its own: without one it would be laid out
    // no wide at all, and the menu would not show.
    [[nodiscard]] QSize sizeHint() const override { return {30, 28}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The half-pixel inset centres the one-pixel outline on pixel rows and columns, which
        // keeps it sharp.
        Painting::roundedBox(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, Theme::color(ColorRole::bgElevated),
                             Theme::color(ColorRole::border), 1);
        const QPixmap plus = Icons::pixmap(QStringLiteral("plus"), Icons::pixelsForPoints(12), Icons::Weight::semibold,
                                           ColorRole::textSecondary, layoutDirection(), devicePixelRatioF());
        // The size in layout units, not in pixels: at a ratio of 2 a pixmap 24 pixels wide counts
        // as 12 and is drawn at x = 9 in the 30-wide tile.
        const QSizeF size = plus.deviceIndependentSize();
        painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), plus);
    }
};

} // namespace

// The header and all widgets have to exist before the `refresh` at the end, which uses them
// without checking for null.
BankingView::BankingView(AppStore& store, ViewContext& context, QWidget* parent)
    : ScreenBase(context, parent), store_(store) {
    setObjectName(QStringLiteral("bankingPage"));
    buildHeader();

    body_ = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);

    auto* emptyScroll = new ScrollArea(context, ScrollArea::Axis::vertical, true, body_);
    emptyScroll->setObjectName(QStringLiteral("bankingEmptyScroll"));
    emptyScroll->setWidgetResizable(true);
    empty_ = new BankingEmptyState(store_);
    emptyScroll->setWidget(empty_);
    // This must stay the first item of the body layout: `refresh` finds the empty state's scroll
    // area as item 0.
    bodyLayout->addWidget(emptyScroll, 1);

    content_ = new QWidget(body_);
    auto* contentLayout = new QVBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    strip_ = new BankingStrip(content_);
    strip_->onOpenRates = [this] { openRates(); };
    contentLayout->addWidget(strip_);

    auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical, true);
    scroll->setObjectName(QStringLiteral("bankingScroll"));
    scroll->setAccessibleName(kelvo::tr("Banking"));
    scroll->setWidgetResizable(true);
    auto* list = new QWidget;
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    bankHeader_ = new ListGroupHeader(list);
    bankHeader_->setObjectName(QStringLiteral("bankGroup"));
    bankRows_ = new AccountRowsView(list);
    bankRows_->setObjectName(QStringLiteral("bankRows"));
    cardHeader_ = new ListGroupHeader(list);
    cardHeader_->setObjectName(QStringLiteral("cardGroup"));
    cardRows_ = new AccountRowsView(list);
    cardRows_->setObjectName(QStringLiteral("cardRows"));
    // Both lists write the one selection in the store, so choosing a card replaces a chosen bank
    // account and the reverse.
    for (AccountRowsView* rows : {bankRows_, cardRows_}) {
        rows->onSelect = [this](const Uuid& id) { select(id); };
        rows->onOpenRates = [this] { openRates(); };
    }
    foreign_ = new ForeignActivityView(list);
    // Only the flag is flipped here; the number of rows and the toggle's title follow in the
    // refresh that the state change asks for.
    foreign_->onToggle = [this] {
        store_.editState<BankingState>([](BankingState& state) { state.showsAllForeign = !state.showsAllForeign; });
    };
    // The transactions screen is opened last, when the entry is selected and the month is set. The
    // month is kept as its first day: an entry of 17 May sets 1 May.
    foreign_->onOpen = [this](const Uuid& entryID, LocalDate date) {
        store_.setSelectedEntryID(entryID);
        store_.editState<LedgerState>([&](LedgerState& s) { s.transactionsMonth = LocalDate(date.year(), date.month(), 1); });
        store_.setScreen(Screen::transactions);
    };
    for (QWidget* part : std::initializer_list<QWidget*>{bankHeader_, bankRows_, cardHeader_, cardRows_, foreign_})
        listLayout->addWidget(part);
    // Takes the spare height, so short lists stay together at the top.
    listLayout->addStretch(1);
    scroll->setWidget(list);

    // The panel has two possible places: this host beside the list, and `aloneHost_`, which fills
    // the page when there is no room for both. `refreshPanel` moves the panel between them.
    panelHost_ = new QWidget;
    auto* hostLayout = new QVBoxLayout(panelHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    split_ = new DetailSplit(context, scroll, panelHost_);
    aloneHost_ = new QWidget(content_);
    auto* aloneLayout = new QVBoxLayout(aloneHost_);
    aloneLayout->setContentsMargins(0, 0, 0, 0);
    // Both get the same stretch because they share one place: `refreshPanel` shows one and hides
    // the other.
    contentLayout->addWidget(split_, 1);
    contentLayout->addWidget(aloneHost_, 1);
    bodyLayout->addWidget(content_, 1);
    setBody(body_);

    // A change of selection or of the foreign toggle leaves `booksChanged_` alone, so the figures
    // are used again and only the display is renewed.
    store_.onStateChanged<BankingState>(this, [this] { requestRefresh(); });
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        booksChanged_ = true;
        requestRefresh();
    });
    // The figures are built for a given day, so a new day makes them out of date just as changed
    // books do.
    connect(&store_, &AppStore::todayChanged, this, [this] {
        booksChanged_ = true;
        requestRefresh();
    });
    // These feed the header's back, forward and chat controls; the figures do not depend on them.
    for (auto signal : {&AppStore::backStackChanged, &AppStore::forwardStackChanged, &AppStore::isChatOpenChanged})
        connect(&store_, signal, this, &BankingView::requestRefresh);
    connect(&context, &ViewContext::changed, this, &BankingView::requestRefresh);
    // Called directly, so the page has its content as soon as it is constructed. `booksChanged_`
    // starts out true, and this first pass builds the figures.
    refresh();
}

BankingView::~BankingView() {
    // Leaving the screen ends what the page showed; a rebuild on the same screen keeps it.
    if (store_.screen() != Screen::banking) {
        // A default state drops both the selection and the foreign toggle, and the page room that
        // `onAppear` and `refresh` had set is withdrawn with it.
        store_.setState(BankingState{});
        store_.setPageRoom(std::nullopt);
    }
}

// Null while no account is selected. The guarded pointer clears itself when the panel is deleted,
// so this never returns a dangling one.
BankAccountPanel* BankingView::panel() const { return panel_.data(); }

// Sets the room again on appearing, by the same rule as `refresh`: it depends on whether an
// account is selected.
void BankingView::onAppear() { store_.setPageRoom(BankingPage::room(store_.state<BankingState>().selectedID.has_value())); }

// Makes both forms of the add actions, two buttons and one menu, and leaves the choice to
// `refreshHeader`. The import button stands outside both, so it stays visible in either form.
void BankingView::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);

    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    twoButtons_ = new QWidget(trailing);
    auto* two = new QHBoxLayout(twoButtons_);
    two->setContentsMargins(0, 0, 0, 0);
    two->setSpacing(8);
    auto* newTransaction = new HeaderButton(HeaderButton::Kind::secondary, twoButtons_);
    newTransaction->setObjectName(QStringLiteral("newTransaction"));
    BooksLock::mark(newTransaction);
    // Each button carries the symbol of what it adds, as the New menu's items do: a header too
    // tight for their words draws them by their symbols alone, and two pluses side by side
    // would not tell a new transaction from a new account.
    newTransaction->setProps({QString::fromUtf8(textKey("New transaction")), QStringLiteral("arrow.left.arrow.right")});
    // `this->` is required: the local button has the same name as the method and would hide it.
    newTransaction->onClick = [this] { this->newTransaction(); };
    auto* addAccount = new HeaderButton(HeaderButton::Kind::secondary, twoButtons_);
    addAccount->setObjectName(QStringLiteral("addAccount"));
    BooksLock::mark(addAccount);
    addAccount->setProps({QString::fromUtf8(textKey("Add account")), QStringLiteral("building.columns")});
    // No account is passed with the sheet, which makes it an addition and not an edit.
    addAccount->onClick = [this] { store_.setSheet(EditorSheet{sheets::BankAccount{std::nullopt}}); };
    two->addWidget(newTransaction);
    two->addWidget(addAccount);
    row->addWidget(twoButtons_);

    auto* menu = new ADropdown(new NewMenuLabel(nullptr), trailing);
    menu->setObjectName(QStringLiteral("newMenu"));
    iconHelp(menu, kelvo::tr("New"));
    // The same two actions as the buttons, with the same symbols. A change to one form has to be
    // made in the other, or the page behaves differently by width.
    menu->setProps({{{kelvo::tr("New transaction"), QStringLiteral("arrow.left.arrow.right"), false, std::nullopt, false,
                      [this] { this->newTransaction(); }},
                     {kelvo::tr("Add account"), QStringLiteral("building.columns"), false, std::nullopt, false,
                      [this] { store_.setSheet(EditorSheet{sheets::BankAccount{std::nullopt}}); }}},
                    200,
                    false});
    newMenu_ = menu;
    row->addWidget(menu);

    import_ = new HeaderButton(HeaderButton::Kind::primary, trailing);
    import_->setObjectName(QStringLiteral("importStatement"));
    BooksLock::mark(import_);
    import_->setProps({QString::fromUtf8(textKey("Import statement")), QStringLiteral("square.and.arrow.up")});
    // The selection is read at the click, so the import starts with the account selected then, or
    // with none.
    import_->onClick = [this] { store_.importStatement(store_.state<BankingState>().selectedID); };
    row->addWidget(import_);
    bar->setTrailing(trailing);
    // The import keeps its title in a narrow header too; the header sets its buttons compact
    // when the width changes, so this runs after it.
    connect(&context(), &ViewContext::changed, import_, [this] { import_->setHeaderCompact(false); });
    // The connection above acts only on later changes, so the starting state is set here.
    import_->setHeaderCompact(false);
}

// Shows either the two buttons or the menu, never both. The title is dropped when the widths leave
// no room for it, and an open account counts in that reckoning.
void BankingView::refreshHeader(bool twoButtons) {
    const BankingPage::Widths widths =
        BankingPage::widths(context().contentWidth(), store_.state<BankingState>().selectedID.has_value());
    header()->setProps({textKey("Banking"), widths.showsTitle, !store_.backStack().empty(),
                        !store_.forwardStack().empty(), store_.isChatOpen()});
    twoButtons_->setVisible(twoButtons);
    newMenu_->setVisible(!twoButtons);
    // Repeated after the header's props and the visibility changes, so the import button ends each
    // refresh with its title.
    import_->setHeaderCompact(false);
}

// Runs from the figures outward: header first, then either the empty state or the strip, the
// lists, the foreign activity and last the panel. It can run at any time and as often as asked,
// since it sets everything from the current state.
void BankingView::refresh() {
    const BankingState& state = store_.state<BankingState>();
    // Rebuilt only when the books or the day changed, so a click on an account does not work
    // through the journal again. A new object is made and the old one is left unaltered: views
    // still holding it keep a consistent set until they get their new props.
    if (booksChanged_ || !figures_) {
        figures_ = std::make_shared<const BankingBooks>(store_.books(), store_.today());
        booksChanged_ = false;
    }
    const BankingBooks& figures = *figures_;
    const BankingPage::Accounts listed = BankingPage::accounts(figures.books());
    const BankingPage::Widths widths = BankingPage::widths(context().contentWidth(), state.selectedID.has_value());
    refreshHeader(widths.twoButtons);

    const bool empty = listed.empty();
    body_->layout()->itemAt(0)->widget()->setVisible(empty);
    content_->setVisible(!empty);
    if (empty) {
        // With no accounts the page ends here: the panel is removed, the room is set as on the
        // normal path, and the hidden strip and lists keep their former values until there is an
        // account again.
        empty_->setCandidates(BankingEmpty::candidates(figures));
        refreshPanel(nullptr, false);
        store_.setPageRoom(BankingPage::room(state.selectedID.has_value()));
        return;
    }
    // The strip is given the bank accounts alone; cards do not go into it.
    strip_->setStrip(BankingStripModel::strip(figures, listed.banks, context().contentWidth()));

    const auto toRows = [&](const std::vector<const Account*>& accounts) {
        std::vector<AccountRows::Row> rows;
        // Each row gets the selected id as well, so a new selection is a new set of rows.
        for (const Account* account : accounts) rows.push_back(AccountRows::row(figures, *account, state.selectedID));
        return rows;
    };
    const auto header = [](const BankingPage::GroupHeader& group) {
        return ListGroupHeader::Props{group.title, group.symbol, ColorRole::textTertiary, group.count, group.total,
                                      std::nullopt, group.totalColor};
    };
    // A group without accounts loses its heading together with its rows, and its totals are not
    // worked out.
    bankHeader_->setVisible(!listed.banks.empty());
    bankRows_->setVisible(!listed.banks.empty());
    // Each list is called by its group's title: both hold accounts.
    if (!listed.banks.empty()) {
        const BankingPage::GroupHeader group = BankingPage::bankGroup(figures, listed.banks);
        bankHeader_->setProps(header(group));
        bankRows_->setAccessibleName(group.title);
        bankRows_->setRows(toRows(listed.banks));
    }
    cardHeader_->setVisible(!listed.cards.empty());
    cardRows_->setVisible(!listed.cards.empty());
    if (!listed.cards.empty()) {
        const BankingPage::GroupHeader group = BankingPage::cardGroup(figures, listed.cards);
        cardHeader_->setProps(header(group));
        cardRows_->setAccessibleName(group.title);
        cardRows_->setRows(toRows(listed.cards));
    }
    ForeignActivityView::Props foreign;
    // The figures go along with the pairs taken from them, so the view builds its rows from the
    // same numbers the pairs came from.
    foreign.figures = figures_;
    foreign.pairs = ForeignActivity::pairs(figures);
    // The count and the toggle's title are worked out from the same three inputs, which keeps the
    // title true to the rows shown.
    foreign.shown = ForeignActivity::shownCount(foreign.pairs.size(), widths.foreignLimit, state.showsAllForeign);
    foreign.toggle = ForeignActivity::toggleTitle(foreign.pairs.size(), widths.foreignLimit, state.showsAllForeign);
    foreign_->setProps(std::move(foreign));

    // The id is looked up among the listed accounts. If it is not found the result is null, and
    // the page is shown without a panel.
    const Account* selected = state.selectedID ? listed.find(*state.selectedID) : nullptr;
    refreshPanel(selected, widths.panelReplacesList && selected);
    // While the panel stands in for the list the split is hidden, so it gets its props only when
    // it is the one on show.
    if (!(widths.panelReplacesList && selected)) {
        split_->setProps({BankingPage::panelWidth, BankingPage::minListWidth, selected != nullptr});
    }
    store_.setPageRoom(BankingPage::room(state.selectedID.has_value()));
}

// Brings the panel in line with the selection: removed without an account, rebuilt for a different
// one, kept for the same one. `replacesList` decides which host it stands in.
void BankingView::refreshPanel(const Account* selected, bool replacesList) {
    if (!selected) {
        // Deleting null does nothing, so this also holds when no panel was open.
        delete panel_.data();
        panelAccount_.reset();
        split_->setProps({BankingPage::panelWidth, BankingPage::minListWidth, false});
        split_->show();
        aloneHost_->hide();
        return;
    }
    // A panel serves one account. Another id gets a new panel, so nothing the old one held carries
    // over, while a refresh with the same id leaves the open panel in place.
    if (!panel_ || panelAccount_ != selected->id) {
        delete panel_.data();
        panel_ = new BankAccountPanel(store_, context());
        panelAccount_ = selected->id;
        panel_->select = [this](const Uuid& id) { select(id); };
        panel_->close = [this] { select(std::nullopt); };
    }
    QWidget* host = replacesList ? aloneHost_ : panelHost_;
    // A new panel has no parent yet, so it is always placed here. Later the test is true only when
    // the width moves the panel to the other host.
    if (panel_->parentWidget() != host) {
        panel_->setParent(host);
        host->layout()->addWidget(panel_);
        // Qt hides a widget when its parent changes, so it has to be shown again.
        panel_->show();
    }
    // Sent on each refresh, for a kept panel too, because the account, the order of accounts or
    // the figures may have changed.
    panel_->setProps({*selected, BankingPage::accounts(figures_->books()).order, replacesList, figures_});
    split_->setVisible(!replacesList);
    aloneHost_->setVisible(replacesList);
}

// The one way to change the selection, with no id to clear it. It writes to the store only; the
// rows and the panel follow in the refresh.
void BankingView::select(const std::optional<Uuid>& id) {
    store_.editState<BankingState>([&](BankingState& state) { state.selectedID = id; });
}

void BankingView::openRates() { store_.openSettings(SettingsSection::currencies); }

// The sheet starts from the selected account, if there is one, and from the kind of transaction
// used last.
void BankingView::newTransaction() {
    store_.setSheet(BankingPage::newTransaction(store_.state<BankingState>().selectedID,
                                                store_.state<EntryState>().lastTransactionKind));
}

} // namespace kelvo

#include "moc_BankingView.cpp"
