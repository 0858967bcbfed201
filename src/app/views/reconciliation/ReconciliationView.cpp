/*
 * Runs the reconciliation page: it picks the account and currency, decides between the empty page,
 * the start column and an open session, and carries out what the user does there. Handlers change
 * either the books, through the store's perform, or the page's ReconciliationState. Those changes
 * ask for a refresh, which works everything out again from the store and hands it to the parts as
 * props. The view itself keeps little: the figures of the session shown, the session's id, what a
 * date was last proposed for and where the keyboard focus goes next.
 */
#include "app/views/reconciliation/ReconciliationView.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <utility>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/HeaderActions.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/ReconciliationState.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ToldOutcome.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/layout/ActionEmptyState.h"
#include "app/views/kit/layout/PanelParts.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/lists/SummaryBar.h"
#include "app/views/reconciliation/AddMissingSheet.h"
#include "app/views/reconciliation/ReconciliationEmptyState.h"
#include "app/views/reconciliation/ReconciliationFilterBar.h"
#include "app/views/reconciliation/SessionParts.h"
#include "app/views/reconciliation/StartColumn.h"
#include "app/views/reconciliation/StatementList.h"
#include "app/views/reconciliation/SummaryPanel.h"
#include "app/views/reconciliation/model/AccountState.h"
#include "app/views/reconciliation/model/HistoryModel.h"
#include "app/views/reconciliation/model/ReconciliationPage.h"
#include "app/views/reconciliation/model/ReconciliationText.h"
#include "app/views/reconciliation/model/SessionFigures.h"
#include "app/views/reconciliation/model/StartCards.h"
#include "app/views/reconciliation/model/StatementFilter.h"
#include "app/views/reconciliation/model/StatementRows.h"
#include "app/views/reconciliation/model/Suggestions.h"
#include "app/views/reconciliation/model/SummaryModel.h"
#include "core/banking/ReconciliationStatement.h"
#include "core/banking/Reconciling.h"
#include "core/history/TickAuthors.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

using ReconciliationPage::storedOf;

// The widgets are built before anything subscribes, since a refresh touches all of them. The last
// two calls fill in the proposed date and currency and then draw the page, so it is complete
// before the first change arrives.
ReconciliationView::ReconciliationView(AppStore& store, ViewContext& context, QWidget* parent)
    : ScreenBase(context, parent), store_(store) {
    setObjectName(QStringLiteral("reconciliationPage"));
    buildHeader();
    buildBody();
    store_.onStateChanged<ReconciliationState>(this, [this] { requestRefresh(); });
    store_.onStateChanged<LedgerState>(this, [this] { requestRefresh(); });
    connect(&store_, &AppStore::workspaceChanged, this, &ReconciliationView::requestRefresh);
    // The braces deduce one element type, so a signal can join this list only if its signature is
    // the same as the others'.
    for (auto signal : {&AppStore::todayChanged, &AppStore::backStackChanged, &AppStore::forwardStackChanged,
                        &AppStore::isChatOpenChanged})
        connect(&store_, signal, this, &ReconciliationView::requestRefresh);
    connect(&context, &ViewContext::changed, this, &ReconciliationView::requestRefresh);
    ensureShown();
    refresh();
}

ReconciliationView::~ReconciliationView() {
    // Leaving the screen ends what the page worked with; a rebuild on the same screen keeps it.
    if (store_.screen() != Screen::reconciliation) {
        // Puts tab, search, picked account, date and paused sessions back to their defaults for
        // the next visit. The test on the screen matters because a view rebuilt in place reads the
        // same state in its constructor and should carry on where the old one was.
        store_.setState(ReconciliationState{});
        store_.setPageRoom(std::nullopt);
    }
}

void ReconciliationView::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);
    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    tabs_ = new SessionTabs(trailing);
    tabs_->onSelect = [this](const QString& tab) {
        store_.editState<ReconciliationState>([&](ReconciliationState& state) { state.tab = tab.toStdString(); });
    };
    row->addWidget(tabs_, 1);
    row->addStretch(0);
    row->addSpacing(8);
    save_ = new HeaderButton(HeaderButton::Kind::secondary, trailing);
    save_->setObjectName(QStringLiteral("saveForLater"));
    BooksLock::mark(save_);
    save_->setProps({QString::fromUtf8(textKey("Save for later"))});
    row->addWidget(save_);
    more_ = new PanelMoreMenu(trailing);
    more_->setObjectName(QStringLiteral("sessionMore"));
    row->addWidget(more_);
    finish_ = new HeaderButton(HeaderButton::Kind::primary, trailing);
    finish_->setObjectName(QStringLiteral("headerFinish"));
    BooksLock::mark(finish_);
    row->addWidget(finish_);
    bar->setTrailing(trailing);
    // finish_ is the connection's context object, so the connection ends with the button and the
    // lambda can't run on a deleted one.
    connect(&context(), &ViewContext::changed, finish_, [this] { finish_->setHeaderCompact(false); });
}

void ReconciliationView::buildBody() {
    // Two choices are nested here. The body shows either emptyScroll_ or content_, and under the
    // filter bar content_ shows either startScroll_ or session_. Both members of a pair sit in the
    // layout with stretch 1; refresh makes one of them visible, and that one takes the room.
    body_ = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);

    emptyScroll_ = new ScrollArea(context(), ScrollArea::Axis::vertical, true, body_);
    emptyScroll_->setObjectName(QStringLiteral("reconciliationEmptyScroll"));
    emptyScroll_->setWidgetResizable(true);
    empty_ = new ReconciliationEmptyState(store_);
    emptyScroll_->setWidget(empty_);
    bodyLayout->addWidget(emptyScroll_, 1);

    content_ = new QWidget(body_);
    auto* contentLayout = new QVBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    filter_ = new ReconciliationFilterBar(content_);
    filter_->onAccount = [this](const Uuid& id) { pickAccount(id); };
    filter_->onCurrency = [this](const CurrencyCode& code) {
        store_.editState<ReconciliationState>([&](ReconciliationState& state) { state.currency = code; });
    };
    filter_->onQuery = [this](const QString& text) {
        // Kept as typed, spaces included, because the same text goes back into the search field at
        // the next render. refreshSession trims its own copy for matching.
        store_.editState<ReconciliationState>([&](ReconciliationState& state) { state.query = text.toStdString(); });
    };
    filter_->onToggleSummary = [this] {
        store_.editState<ReconciliationState>([](ReconciliationState& state) { state.showsSummary = !state.showsSummary; });
    };
    contentLayout->addWidget(filter_);

    startScroll_ = new ScrollArea(context(), ScrollArea::Axis::vertical, true, content_);
    startScroll_->setObjectName(QStringLiteral("startScroll"));
    startScroll_->setWidgetResizable(true);
    start_ = new StartColumn;
    startScroll_->setWidget(start_);
    start_->onStatementDate = [this](LocalDate day) {
        store_.editState<ReconciliationState>([&](ReconciliationState& state) { state.statementDate = day; });
    };
    start_->onBalanceTyped = [this](const std::string& text) {
        // Stored as raw text, so a half-typed amount survives a render. It is parsed in start(),
        // with the currency chosen by then.
        store_.editState<ReconciliationState>([&](ReconciliationState& state) { state.statementBalance = text; });
    };
    start_->onStart = [this] { start(); };
    start_->onContinue = [this](const Reconciliation& rec) {
        // Set before the state changes, so the refresh that brings up the session finds it and
        // moves the focus to the lines.
        keysToLines_ = true;
        store_.editState<ReconciliationState>([&](ReconciliationState& state) { state.paused.erase(rec.id); });
    };
    start_->onDiscard = [this](const Reconciliation& rec) { discard(rec.id); };
    start_->onCloseBooks = [this](LocalDate date) {
        // closeOffer may answer nothing for this date, and then the click has no effect. Otherwise
        // the store gets the date it answered, which need not be the one clicked.
        if (const std::optional<LocalDate> through = HistoryModel::closeOffer(store_.workspace(), date, store_.today()))
            store_.setCloseOffer(*through);
    };
    start_->onViewLedger = [this](const Reconciliation& rec) {
        // The account and range go into the ledger's state before the screen changes, so the
        // ledger opens on them. The range is worked out first, while `rec` and the books are at
        // hand.
        const DateRange range = HistoryModel::ledgerRange(store_.workspace(), rec);
        store_.editState<LedgerState>([&](LedgerState& state) {
            state.ledgerAccountID = rec.accountID;
            state.ledgerRange = range;
        });
        store_.setScreen(Screen::generalLedger);
    };
    start_->onReopen = [this] {
        // The callback names no account, so it is looked up the same way refresh does it. That
        // makes it the account whose start column is on screen.
        const std::vector<const Account*> banks = ReconciliationPage::banks(store_.workspace());
        if (const Account* account = ReconciliationPage::chosen(banks, store_.state<ReconciliationState>().accountID,
                                                                store_.state<LedgerState>().ledgerAccountID))
            reopen(*account);
    };
    contentLayout->addWidget(startScroll_, 1);

    session_ = new QWidget(content_);
    session_->setObjectName(QStringLiteral("sessionView"));
    auto* sessionLayout = new QVBoxLayout(session_);
    sessionLayout->setContentsMargins(0, 0, 0, 0);
    sessionLayout->setSpacing(0);
    banner_ = new AgentBanner(session_);
    sessionLayout->addWidget(banner_);
    compactBar_ = new ListSummaryBar(session_);
    compactBar_->setObjectName(QStringLiteral("compactBar"));
    sessionLayout->addWidget(compactBar_);
    auto* split = new QWidget(session_);
    auto* splitLayout = new QHBoxLayout(split);
    splitLayout->setContentsMargins(0, 0, 0, 0);
    splitLayout->setSpacing(0);
    listPane_ = new QWidget(split);
    auto* paneLayout = new QVBoxLayout(listPane_);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->setSpacing(0);
    listHeader_ = new StatementListHeader(listPane_);
    paneLayout->addWidget(listHeader_);
    list_ = new StatementListView(listPane_);
    paneLayout->addWidget(list_, 1);
    listEmpty_ = new ActionEmptyState(listPane_);
    listEmpty_->setObjectName(QStringLiteral("statementEmpty"));
    paneLayout->addWidget(listEmpty_, 1);
    splitLayout->addWidget(listPane_, 1);
    holder_ = new SummaryHolder(split);
    summary_ = new SummaryPanel(context(), holder_);
    holder_->layout()->addWidget(summary_);
    splitLayout->addWidget(holder_);
    sessionLayout->addWidget(split, 1);
    contentLayout->addWidget(session_, 1);
    bodyLayout->addWidget(content_, 1);
    setBody(body_);
}

void ReconciliationView::onAppear() {
    proposedFor_.reset(); // shown again: the date is proposed afresh
    ensureShown();
    // sessionID_ is the session of the last refresh, which the constructor has already run once.
    store_.setPageRoom(ReconciliationPage::room(sessionID_.has_value()));
}

void ReconciliationView::ensureShown() {
    // What showing the page proposes: the statement date and the currency, once per stay on the
    // screen. Then, when the page is shown and whenever the account, its currency or its last
    // finished statement change (a statement just finished, another account picked), a date the
    // last finished statement already covers moves past it, so the start card never proposes a
    // period reconciled. A date the user picks stays as picked, an earlier one too: starting it
    // is refused with a sentence.
    const Workspace& books = store_.workspace();
    const ReconciliationState& state = store_.state<ReconciliationState>();
    const Account* account = ReconciliationPage::chosen(ReconciliationPage::banks(books), state.accountID,
                                                        store_.state<LedgerState>().ledgerAccountID);
    // Read from the state before it is edited. If either value is missing, the currency is matched
    // to the account again, even when only the date was absent. Once both are there this step is
    // skipped, and the currency changes by the user's pick alone.
    const bool proposed = state.currency && state.statementDate;
    ReconciliationState edited = state;
    if (!edited.statementDate) edited.statementDate = ReconciliationPage::proposedStatementDate(books, store_.today());
    if (!proposed) {
        const CurrencyCode current = edited.currency.value_or(CurrencyCode::usd());
        edited.currency = account ? ReconciliationPage::syncedCurrency(*account, current, books.reporting) : current;
    }
    if (account && edited.currency) {
        const std::optional<Reconciliation> last = lastFinishedReconciliation(books, account->id, *edited.currency);
        // The key that tells a new situation from a mere render. Say account A in EUR last
        // finished statement L1: while the key stays (A, EUR, L1), a date the user picks is left
        // alone, however often the page refreshes. Finishing L2 changes the key, and the date is
        // checked once more. An account with nothing finished has an empty third part.
        const ProposedFor proposedFor{account->id, *edited.currency, last ? std::optional(last->id) : std::nullopt};
        if (!(proposedFor_ == proposedFor)) {
            edited.statementDate = ReconciliationPage::movedStatementDate(*edited.statementDate, last);
            proposedFor_ = proposedFor;
        }
    }
    // refresh calls this method, and a state change asks for a refresh. Writing only on a real
    // difference keeps the two from setting each other off without end.
    if (!(edited == state)) store_.setState(std::move(edited));
}

// An id the store doesn't know changes nothing. Tab and search belong to the statement shown
// before and start over, so the new account's lines aren't hidden by an old filter.
void ReconciliationView::pickAccount(const Uuid& id) {
    const Account* account = store_.account(id);
    if (!account) return;
    const CurrencyCode reporting = store_.workspace().reporting;
    store_.editState<ReconciliationState>([&](ReconciliationState& state) {
        state.accountID = id;
        state.currency = ReconciliationPage::syncedCurrency(*account, state.currency.value_or(CurrencyCode::usd()), reporting);
        state.tab = "All";
        state.query.clear();
    });
    // The ledger's account follows, because `chosen` is given both ids and the two pages should
    // agree on the account.
    store_.editState<LedgerState>([&](LedgerState& state) { state.ledgerAccountID = id; });
}

// `on` ticks or unticks all of `ids`: the header box passes true or false and the summary passes
// true. A click on a single line passes nullopt and leaves it to `toggled` to work out the new
// tick from the current ones. If the reconciliation is no longer in the books, nothing is saved.
void ReconciliationView::toggle(const std::vector<Uuid>& ids, const Uuid& id, std::optional<bool> on) {
    // The ticks change on the reconciliation as the books hold it now, so a tick an agent made
    // since the page last drew stays.
    store_.perform(QStringLiteral("Couldn’t update"), [&](Workspace& books) {
        const Reconciliation* current = storedOf(books, id);
        if (!current) return;
        Reconciliation changed = *current;
        changed.clearedLineIDs = ReconciliationPage::toggled(std::move(changed.clearedLineIDs), ids, on);
        saveReconciliation(books, std::move(changed));
    });
}

void ReconciliationView::finish(const Uuid& id) {
    // A closing balance typed and not yet saved is saved first: finishing then follows the
    // figures of the balance the user typed, not of the one stored before.
    if (summary_ && session_->isVisible()) {
        // pendingBalance is asked only while the session is visible, since the panel could
        // otherwise still hold an amount typed for a session that has left the screen.
        if (const std::optional<Decimal> typed = summary_->pendingBalance()) {
            store_.perform(QStringLiteral("Couldn’t update"), [&](Workspace& books) {
                const Reconciliation* current = storedOf(books, id);
                if (!current) return;
                Reconciliation changed = *current;
                changed.statementBalance = *typed;
                saveReconciliation(books, std::move(changed));
            });
            // This call ends here whether the save worked or not; finishing takes another one,
            // which then sees the stored balance and its figures.
            return;
        }
    }
    const bool confirmed = store_.state<ReconciliationState>().confirmedEmpty.contains(id);
    // finishReconciliation gets the user's confirmation for an empty statement, read beforehand
    // from the page's state. When perform answers false the method stops, so confirmation, tab and
    // search stay as they were and the user can go on from there.
    if (!store_.perform(QStringLiteral("Can’t finish yet"),
                        [&](Workspace& books) { finishReconciliation(books, id, store_.today(), confirmed); }))
        return;
    // justFinished is what lets refresh hand the finished statement to the start column. The rest
    // is put back so that the next session opens on the full list without a filter.
    store_.editState<ReconciliationState>([&](ReconciliationState& state) {
        state.justFinished = id;
        state.confirmedEmpty.erase(id);
        state.showsSummary = false;
        state.tab = "All";
        state.query.clear();
    });
    // The page says so in its success card; the control the keys land on says it too.
    for (const Reconciliation& finished : store_.workspace().reconciliations)
        if (finished.id == id) {
            ToldOutcome::tell(HistoryModel::success(store_.workspace(), finished, store_.today()).headline);
        }
}

void ReconciliationView::discard(const Uuid& id) {
    Confirmation ask;
    ask.title = kelvo::tr("Discard this reconciliation?");
    ask.message = kelvo::tr("Its ticks are cleared. Your entries don’t change.");
    ask.button = kelvo::tr("Discard");
    ask.destructive = true;
    // The question may be answered after this view is gone, so the action captures the store and
    // the id but not `this`. The QPointer turns null if the store goes first.
    QPointer<AppStore> store(&store_);
    ask.action = [store, id] {
        if (!store) return;
        store->perform(QStringLiteral("Couldn’t discard"), [id](Workspace& books) { discardReconciliation(books, id); });
        store->editState<ReconciliationState>([id](ReconciliationState& state) { state.paused.erase(id); });
    };
    store_.setConfirmation(std::move(ask));
}

void ReconciliationView::reopen(const Account& account) {
    Confirmation ask;
    ask.title = kelvo::tr("Reopen this reconciliation?");
    ask.message = kelvo::tr("Its ticks can be changed again. Finish it again when they’re right.");
    ask.button = kelvo::tr("Reopen");
    QPointer<AppStore> store(&store_);
    const Uuid accountID = account.id;
    // Account id and currency are copied when the question is asked. The answer then applies to
    // the statement the user was looking at, even if another currency is picked or the account's
    // address changes in between.
    const CurrencyCode currency = store_.state<ReconciliationState>().currency.value_or(CurrencyCode::usd());
    ask.action = [store, accountID, currency] {
        if (!store) return;
        // Only a successful reopening clears justFinished; after a failed one the statement is
        // still finished and its success card stays right.
        if (store->perform(QStringLiteral("Couldn’t reopen"),
                           [&](Workspace& books) { reopenLastReconciliation(books, accountID, currency); }))
            store->editState<ReconciliationState>([](ReconciliationState& state) { state.justFinished.reset(); });
    };
    store_.setConfirmation(std::move(ask));
}

void ReconciliationView::start() {
    const Workspace& books = store_.workspace();
    const ReconciliationState& state = store_.state<ReconciliationState>();
    const Account* account =
        ReconciliationPage::chosen(ReconciliationPage::banks(books), state.accountID, store_.state<LedgerState>().ledgerAccountID);
    if (!account || !state.currency || !state.statementDate) return;
    // Without an account, a currency, a date or a text that reads as an amount, the method returns
    // silently and saves nothing.
    const std::optional<Decimal> balance = StartCards::typedBalance(state.statementBalance, *state.currency);
    if (!balance) return;
    const Reconciliation made =
        StartCards::newReconciliation(*account, *state.currency, *state.statementDate, *balance);
    // Raised before the save, because the change in the books is what brings up the session. A
    // failed save takes it back, otherwise some later session would grab the focus.
    keysToLines_ = true;
    if (!store_.perform(QStringLiteral("Couldn’t start"), [&](Workspace& edited) { saveReconciliation(edited, made); })) {
        keysToLines_ = false;
        return;
    }
    store_.editState<ReconciliationState>([](ReconciliationState& edited) {
        edited.justFinished.reset();
        edited.statementBalance.clear();
    });
}

void ReconciliationView::addMissing(const Uuid& id, const std::optional<StatementLineNote>& line,
                                    const std::optional<std::string>& agent) {
    // The sheet records the transaction dated inside the statement and ticked into the session;
    // nothing is recorded until the user adds it there.
    const Reconciliation* found = storedOf(store_.workspace(), id);
    const Account* account = found ? store_.account(found->accountID) : nullptr;
    // The request is built from the session's current figures, so it needs status_, which refresh
    // fills only while a session is shown. Callers pass `line` for a noted statement line; the
    // empty list's button passes neither line nor agent.
    if (!found || !account || !status_) return;
    const Suggestions::MissingRequest request =
        Suggestions::missing(store_.workspace(), *found, *account, *status_, line, agent);
    OverlayLayer* layer = OverlayLayer::of(window());
    QPointer<AppStore> store(&store_);
    auto* sheet = new AddMissingSheet(
        store_, request, std::nullopt,
        [store](const JournalEntry& entry) {
            if (!store) return;
            // Remembers the new entry's id in the page state, from where it reaches the statement
            // list as `added`. The store is held weakly, as the sheet can outlive this view.
            store->editState<ReconciliationState>([&](ReconciliationState& state) { state.added.insert(entry.id); });
        },
        {});
    QPointer<AddMissingSheet> shown(sheet);
    QPointer<OverlayLayer> on(layer);
    // Sheet and layer may each be destroyed before the close runs, so both are checked.
    sheet->setClose([shown, on] {
        if (shown && on) on->closeSheet(shown);
    });
    layer->openSheet(sheet);
}

// Comes down to one of three pages. Without an account there is the empty page. With one, an open
// reconciliation that isn't paused gives the session, and everything else gives the start column,
// also for a paused one. The pointers taken here lead into the store's books, so they serve this
// render only; callbacks copy ids and look the reconciliation up again.
void ReconciliationView::refresh() {
    ensureShown();
    const Workspace& books = store_.workspace();
    const ReconciliationState& state = store_.state<ReconciliationState>();
    const std::vector<const Account*> banks = ReconciliationPage::banks(books);
    const Account* account =
        ReconciliationPage::chosen(banks, state.accountID, store_.state<LedgerState>().ledgerAccountID);
    const CurrencyCode currency = state.currency.value_or(CurrencyCode::usd());
    const Reconciliation* open = account ? ReconciliationPage::openOf(books, account->id, currency) : nullptr;
    // Pausing leaves the reconciliation open in the books and notes its id in the page state.
    // Removing the id from `paused` is enough to bring the session back.
    const Reconciliation* session = open && !state.paused.contains(open->id) ? open : nullptr;

    // The session's figures, once per render; handed to every part of the page.
    status_.reset();
    if (session) status_ = SessionFigures::status(books, *session);

    const std::optional<Uuid> sessionID = session ? std::optional<Uuid>(session->id) : std::nullopt;
    if (sessionID != sessionID_) {
        // A change of session folds the compact summary away, so the next one starts on its list.
        // The first render is left out: there sessionID_ is still empty and differs from any open
        // session, and a rebuilt view would lose the summary the user had open.
        const bool first = !shownOnce_;
        sessionID_ = sessionID;
        if (!first && state.showsSummary)
            store_.editState<ReconciliationState>([](ReconciliationState& edited) { edited.showsSummary = false; });
    }
    shownOnce_ = true;
    store_.setPageRoom(ReconciliationPage::room(session != nullptr));
    // Runs before the early return below, so that the session's tabs and buttons also disappear
    // when there is no account.
    refreshHeader(session, account);

    emptyScroll_->setVisible(!account);
    content_->setVisible(account != nullptr);
    if (!account) {
        empty_->refresh();
        return;
    }
    const double width = context().contentWidth();
    const bool compact = ReconciliationPage::isCompact(width);
    FilterBarProps bar;
    bar.accounts = AccountState::options(books, banks, account, currency, store_.today());
    bar.account = account->id;
    bar.accountSymbol = AccountState::pickerSymbol(account);
    bar.currencies = account->currencies;
    bar.currency = currency;
    if (session) {
        bar.statement = ReconciliationText::periodText(books, *session);
    } else {
        bar.status = AccountState::status(books, *account, currency, store_.today());
    }
    bar.query = QString::fromStdString(state.query);
    bar.compact = compact;
    bar.showsSummary = state.showsSummary;
    filter_->setProps(std::move(bar));

    startScroll_->setVisible(!session);
    session_->setVisible(session != nullptr);
    if (session) {
        refreshSession(*session, *account);
        return;
    }
    StartColumnProps column;
    column.books = &books;
    column.account = *account;
    column.currency = currency;
    column.today = store_.today();
    column.statementDate = state.statementDate.value_or(store_.today());
    column.typedBalance = state.statementBalance;
    // Reached only without a session, so an open reconciliation here is a paused one, which the
    // column can offer to continue or discard.
    if (open) column.open = *open;
    column.last = lastFinishedReconciliation(books, account->id, currency);
    column.finished = ReconciliationPage::finished(books, account->id, currency);
    // Looked for among the finished ones of this account and currency. After switching to another
    // account the id matches nothing, and no success card shows for a statement that isn't its
    // own.
    if (state.justFinished) {
        for (const Reconciliation& r : column.finished) {
            if (r.id == *state.justFinished) {
                column.justFinished = r;
                break;
            }
        }
    }
    start_->setProps(std::move(column));
}

void ReconciliationView::refreshHeader(const Reconciliation* session, const Account* account) {
    const double width = context().contentWidth();
    const ReconciliationPage::Header shown = ReconciliationPage::header(width);
    header()->setProps({textKey("Reconciliation"), shown.showsTitle, !store_.backStack().empty(),
                        !store_.forwardStack().empty(), store_.isChatOpen()});
    const bool withSession = session && account;
    // withSession has to be tested first: status_ holds a value only during a session, and reading
    // it without one is undefined.
    tabs_->setVisible(withSession && !status_->items.empty());
    save_->setVisible(withSession && shown.saveButton);
    more_->setVisible(withSession);
    finish_->setVisible(withSession && shown.finishTitle.has_value());
    if (!withSession) return;
    const Reconciliation& rec = *session;
    const ReconciliationState& state = store_.state<ReconciliationState>();
    const bool card = ReconciliationText::isCard(*account);
    if (!status_->items.empty())
        tabs_->setProps(QString::fromStdString(state.tab), StatementFilter::counts(*status_), card);
    const Uuid id = rec.id;
    // Captures the id, not the reconciliation, whose address can change with the books. The same
    // function serves the button and the menu item.
    const auto pause = [this, id] {
        store_.editState<ReconciliationState>([&](ReconciliationState& edited) { edited.paused.insert(id); });
    };
    save_->onClick = pause;
    std::vector<DropdownItem> items;
    // In a width that has no room for the button, saving for later moves into the menu, so it can
    // be reached at any width. Discarding is in the menu at every width.
    if (!shown.saveButton) items.push_back({kelvo::tr("Save for later"), QStringLiteral("pause"), false, std::nullopt, false, pause});
    items.push_back({kelvo::tr("Discard…"), QStringLiteral("trash"), true, std::nullopt, false, [this, id] { discard(id); }});
    more_->setProps({std::move(items)});
    if (shown.finishTitle) {
        const bool confirmed = state.confirmedEmpty.contains(rec.id);
        // An empty block means nothing stands in the way, and the button's last property becomes
        // true. Otherwise it is false and `reason` words the block for the tooltip. The
        // confirmation for an empty statement is passed in because it can lift a block.
        const SummaryModel::Block block = status_->finishBlock(confirmed);
        finish_->setProps({*shown.finishTitle, QStringLiteral("checkmark"), ColorRole::accent, ColorRole::onAccent, false,
                           !block.has_value()});
        finish_->setHeaderCompact(false);
        finish_->setToolTip(SummaryModel::reason(*status_, block, rec.currency));
        finish_->onClick = [this, id] { finish(id); };
    }
}

void ReconciliationView::refreshSession(const Reconciliation& session, const Account& account) {
    // Read and cleared at once, even if this render ends up without a list. A later render, say
    // after a tick, then can't pull the focus away from where the user is working.
    const bool keysToLines = std::exchange(keysToLines_, false);
    const Workspace& books = store_.workspace();
    const ReconciliationState& state = store_.state<ReconciliationState>();
    const ReconciliationStatus& status = *status_;
    const bool card = ReconciliationText::isCard(account);
    const bool compact = ReconciliationPage::isCompact(context().contentWidth());
    const QString query = StatementFilter::trimmed(QString::fromStdString(state.query));
    const QString tab = QString::fromStdString(state.tab);

    banner_->setVisible(session.preparedBy.has_value());
    if (session.preparedBy) {
        const StatementRows::Banner shown = StatementRows::banner(session, status, *session.preparedBy, store_.today(),
                                                                  tickAuthors(books, session));
        banner_->show(shown.title, shown.message);
    }
    compactBar_->setVisible(compact);
    if (compact) {
        compactBar_->setProps({StatementFilter::compactFigures(status, card), session.currency,
                               StatementFilter::tickedText(status), std::nullopt, context().contentWidth()});
    }
    // In full width both are true and the panes stand side by side. In compact width exactly one
    // is: showsSummary false gives the list, true gives the summary.
    const bool showsList = !compact || !state.showsSummary;
    const bool showsSummary = !compact || state.showsSummary;
    listPane_->setVisible(showsList);
    holder_->setVisible(showsSummary);
    holder_->setLined(!compact);
    // setFixedWidth sets the minimum and the maximum alike, so both have to be undone when the
    // page turns compact; with either one left, the summary couldn't follow the width of the page.
    if (compact) {
        holder_->setMinimumWidth(0);
        holder_->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        holder_->setFixedWidth(static_cast<int>(ReconciliationPage::summaryWidth));
    }

    if (showsList) {
        const StatementFilter::Rows rows =
            StatementFilter::rows(status, tab, query, session.currency, statementStart(books, session));
        const StatementRows::Empty empty = StatementRows::empty(status, rows.shown.size(), query, tab);
        StatementRows::Context shown = StatementRows::context(status, account, store_.today());
        // Measured once and given to the header and, within the context, to the rows, so the date
        // column lines up in both.
        shown.dateWidth = fittedDateWidth(shown);
        // The header goes only when the statement has no entries at all. With a search or tab that
        // matches nothing it stays, while list and message take turns below it.
        listHeader_->setVisible(empty != StatementRows::Empty::noEntries);
        list_->setVisible(empty == StatementRows::Empty::none);
        listEmpty_->setVisible(empty != StatementRows::Empty::none);
        const StatementRows::HeaderBox box = StatementRows::headerBox(status);
        listHeader_->setProps(box, card, shown.dateWidth);
        // Taken from the figures, not from the filtered rows, so the header box works on the whole
        // statement even while a tab or search hides part of it.
        const std::vector<Uuid> all = StatementRows::allLines(status);
        const Uuid id = session.id;
        // `untick` is copied from the box as drawn: true makes the click pass false and clear the
        // ticks, false makes it pass true and set them.
        listHeader_->onBox = [this, all, id, untick = box.untick] { toggle(all, id, !untick); };
        list_->onToggle = [this, id](const Uuid& line) { toggle({line}, id, std::nullopt); };
        const auto showAll = [this] {
            store_.editState<ReconciliationState>([](ReconciliationState& edited) { edited.tab = "All"; });
        };
        switch (empty) {
        case StatementRows::Empty::none: {
            StatementListProps props;
            props.books = &books;
            props.status = status_;
            props.currency = session.currency;
            props.rows = rows;
            props.context = shown;
            props.periodTitle = StatementRows::periodTitle(books, session);
            props.added = state.added;
            list_->setProps(std::move(props));
            // A statement just started, or taken up again, is ticked next: the keys go to its
            // lines, not to the window's start where the start card's field they were in went.
            if (keysToLines) list_->setFocus(Qt::OtherFocusReason);
            break;
        }
        case StatementRows::Empty::noEntries:
            listEmpty_->setProps({QStringLiteral("tray"), QString::fromUtf8(textKey("Nothing to tick on this statement")),
                                  StatementRows::noEntriesMessage(account, session),
                                  ActionEmptyState::Action{textKey("Add missing…"), QStringLiteral("plus"), false,
                                                           [this, id] { addMissing(id, std::nullopt, std::nullopt); },
                                                           true}});
            break;
        case StatementRows::Empty::noResults:
            // The offered action clears the search alone. The tab stays, unlike in the two cases
            // below, where showing all lines is what helps.
            listEmpty_->setProps(ActionEmptyState::noResults(
                query, QString::fromUtf8(textKey("Search looks at the memo, the number and the amount.")), [this] {
                    store_.editState<ReconciliationState>([](ReconciliationState& edited) { edited.query.clear(); });
                }));
            break;
        case StatementRows::Empty::allTicked:
            listEmpty_->setProps({QStringLiteral("checkmark.circle"), QString::fromUtf8(textKey("Everything is ticked")),
                                  StatementRows::allTickedMessage(status),
                                  ActionEmptyState::Action{textKey("Show all"), QStringLiteral("list.bullet"), false, showAll}});
            break;
        case StatementRows::Empty::nothingHere:
            listEmpty_->setProps({QStringLiteral("tray"), QString::fromUtf8(textKey("Nothing here")),
                                  QString::fromUtf8(textKey("Nothing on this statement goes that way.")),
                                  ActionEmptyState::Action{textKey("Show all"), QStringLiteral("list.bullet"), false, showAll}});
            break;
        }
    }
    // The handlers are set anew at each render, so they carry the id of the session on screen and
    // not that of an earlier one.
    if (showsSummary) {
        SummaryPanelProps props;
        props.books = &books;
        props.reconciliation = session;
        props.account = account;
        props.status = status_;
        props.today = store_.today();
        props.confirmedEmpty = state.confirmedEmpty.contains(session.id);
        props.compact = compact;
        summary_->setProps(std::move(props));
        const Uuid id = session.id;
        summary_->onTick = [this, id](const std::vector<Uuid>& ids) { toggle(ids, id, true); };
        summary_->onAdd = [this, id](const std::optional<StatementLineNote>& line,
                                     const std::optional<std::string>& agent) { addMissing(id, line, agent); };
        summary_->onFinish = [this, id] { finish(id); };
        // The confirmation lives in the page state under the reconciliation's id. Both the header
        // button's block and finish() read it there, so ticking it in the panel unlocks both ways
        // to finish.
        summary_->onConfirm = [this, id = session.id](bool confirmed) {
            store_.editState<ReconciliationState>([&](ReconciliationState& edited) {
                if (confirmed) {
                    edited.confirmedEmpty.insert(id);
                } else {
                    edited.confirmedEmpty.erase(id);
                }
            });
        };
        summary_->onBalance = [this, id = session.id](const Decimal& value) {
            const bool saved = store_.perform(QStringLiteral("Couldn’t update"), [&](Workspace& edited) {
                const Reconciliation* current = storedOf(edited, id);
                if (!current) return;
                Reconciliation changed = *current;
                changed.statementBalance = value;
                saveReconciliation(edited, std::move(changed));
            });
            // Shown at once: the Tab that saved it goes on among what the new figures show.
            if (saved) refresh();
        };
    }
}

} // namespace kelvo

#include "moc_ReconciliationView.cpp"
