/*
 * Builds the transactions page (header tabs, filter bar, summary, week list, detail panel) and
 * fills it from the store's books and one filters_ value. The controls send a changed copy of
 * filters_ through setFilters(), and the store's signals also end in a refresh request. refresh()
 * works in stages, each fed by the one before: account index and names, base_ for period and
 * account, shown_ for tab and search, weeks_, the weeks' figures, then the widgets. Stages are
 * kept under keys and patched where an edit allows it, so a new input to a stage has to join its
 * key.
 */
#include "app/views/ledger/TransactionsView.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "app/l10n/RegionPreferences.h"
#include "app/l10n/Tr.h"
#include "app/store/AccountIndex.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/HeaderActions.h"
#include "app/store/StoreBooksDates.h"
#include "app/store/state/EntryState.h"
#include "app/store/state/LedgerState.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/FilterChip.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/ActionEmptyState.h"
#include "app/views/kit/layout/DetailSplit.h"
#include "app/views/kit/layout/NoResultsState.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/lists/SummaryBar.h"
#include "app/views/kit/pickers/ListPeriodPicker.h"
#include "app/views/ledger/ClosedChip.h"
#include "app/views/ledger/EntryDetail.h"
#include "app/views/ledger/NewTransactionButton.h"
#include "app/views/ledger/TransactionListView.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/ledger/model/LedgerPage.h"
#include "app/views/ledger/model/TransactionsSummary.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/JournalIndex.h"
#include "core/json/JSONValue.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

// Settles filters_ first, then builds the widgets, then connects the store, and fills everything
// with refresh() at the end. refresh() touches the widgets without null checks, so it cannot move
// above their creation.
TransactionsView::TransactionsView(AppStore& store, ViewContext& context, const EntryPanelParts& parts,
                                   std::string_view initialTab, std::string query, QWidget* parent)
    : ScreenBase(context, parent), store_(store), screen_(store.screen()), parts_(parts) {
    setObjectName(QStringLiteral("transactionsPage"));
    filters_.tab = TransactionsList::initialTab(initialTab);
    filters_.query = std::move(query);
    filters_.showVoided = TransactionsList::showsVoided(store_.preferences());

    // What another page handed over, taken once: a month, then a range (which wins), the
    // account and where the user came from; the selected entry's month without either.
    const LedgerState& handed = store_.state<LedgerState>();
    if (handed.transactionsMonth) filters_.period = PeriodChoice::ofMonth(handed.transactionsMonth->startOfMonth());
    if (handed.transactionsRange)
        filters_.period = PeriodChoice::custom(handed.transactionsRange->from, handed.transactionsRange->to);
    if (handed.transactionsAccountID) filters_.accountID = handed.transactionsAccountID;
    // Copied out now, because handed refers to the store's state and the edit below empties these
    // fields.
    const std::optional<std::string> origin = handed.transactionsOrigin;
    const bool periodHanded = handed.transactionsMonth || handed.transactionsRange;
    // Emptied once taken, so that a later visit to the page does not start from the same month,
    // range or account again.
    store_.editState<LedgerState>([](LedgerState& state) {
        state.transactionsMonth.reset();
        state.transactionsRange.reset();
        state.transactionsAccountID.reset();
        state.transactionsOrigin.reset();
    });
    // A month or range handed over is the one asked for (a month clicked on a chart): the
    // selected entry's month only where none was.
    if (!periodHanded) showEntryPeriod(store_.selectedEntryID());
    // Keeps the account and month in effect on arrival beside the text; refreshBar() compares them
    // with the current filters to decide whether the note still applies.
    if (origin)
        origin_ = TransactionsList::Origin{*origin, filters_.accountID, filters_.period.monthDate()};
    // Starts level with the store, so the selection handler below reacts only to a selection that
    // differs from the one the page opened with.
    lastSelected_ = store_.selectedEntryID();

    buildHeader();
    auto* top = new QWidget(this);
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(0, 0, 0, 0);
    topColumn->setSpacing(0);
    auto* bar = new QWidget(top);
    bar->setObjectName(QStringLiteral("transactionsFilterBar"));
    bar->setFixedHeight(46);
    buildFilterBar(bar);
    topColumn->addWidget(bar);
    summary_ = new ListSummaryBar(top);
    summary_->setObjectName(QStringLiteral("transactionsSummary"));
    topColumn->addWidget(summary_);
    setSummary(top);

    // The list column: the voided notice, the weeks, the search footer; or an empty state.
    listColumn_ = new QWidget;
    auto* column = new QVBoxLayout(listColumn_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    noticeBox_ = new QWidget(listColumn_);
    auto* noticeLayout = new QVBoxLayout(noticeBox_);
    noticeLayout->setContentsMargins(24, 12, 24, 12);
    notice_ = new NoticeCard(noticeBox_);
    notice_->setObjectName(QStringLiteral("transactionsNotice"));
    noticeLayout->addWidget(notice_);
    column->addWidget(noticeBox_);
    list_ = new TransactionListView(context, listColumn_);
    list_->onSelect = [this](const Uuid& id) { store_.setSelectedEntryID(id); };
    column->addWidget(list_, 1);
    footer_ = new QWidget(listColumn_);
    footer_->setObjectName(QStringLiteral("transactionsSearchFooter"));
    auto* footerRow = new QHBoxLayout(footer_);
    footerRow->setContentsMargins(24, 14, 24, 14);
    footerRow->setSpacing(8);
    footerText_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, footer_);
    footerRow->addWidget(footerText_);
    auto* clear = new LinkButton(footer_);
    clear->setObjectName(QStringLiteral("transactionsClearSearch"));
    QFont clearFont = Theme::uiSmall();
    clearFont.setWeight(QFont::Medium);
    clear->setFont(clearFont);
    clear->setTitle(kelvo::tr("Clear search"));
    // Only the query is emptied. The period, account and tab are still in filters_, so the list
    // goes back to them once the search is over.
    clear->onClick = [this] {
        TransactionsList::Filters next = filters_;
        next.query.clear();
        setFilters(std::move(next));
    };
    footerRow->addWidget(clear);
    footerRow->addStretch(1);
    column->addWidget(footer_);
    // list_, empty_ and noResults_ share the column with the same stretch; refresh() shows one of
    // the three and hides the other two.
    empty_ = new ActionEmptyState(listColumn_);
    empty_->setObjectName(QStringLiteral("transactionsEmpty"));
    column->addWidget(empty_, 1);
    noResults_ = new NoResultsState(listColumn_);
    noResults_->setObjectName(QStringLiteral("transactionsNoResults"));
    noResults_->onClear = [this] {
        TransactionsList::Filters next = filters_;
        next.query.clear();
        setFilters(std::move(next));
    };
    column->addWidget(noResults_, 1);

    panelHost_ = new QWidget;
    auto* hostLayout = new QVBoxLayout(panelHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    split_ = new DetailSplit(context, listColumn_, panelHost_);
    // The second home of the entry panel: below 960 of content width the panel moves here and
    // split_ is hidden, list included.
    aloneHost_ = new QWidget;
    auto* aloneLayout = new QVBoxLayout(aloneHost_);
    aloneLayout->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(split_, 1);
    bodyLayout->addWidget(aloneHost_, 1);
    setBody(body);

    connect(&store_, &AppStore::selectedEntryIDChanged, this, [this] {
        const std::optional<Uuid> now = store_.selectedEntryID();
        // A signal that brings the selection already handled ends here, so it neither moves the
        // period nor scrolls the list.
        if (now == lastSelected_) return;
        lastSelected_ = now;
        // The period moves before the refresh is asked for, so that the refresh lists the period
        // of the newly selected entry.
        showEntryPeriod(now);
        updateRoom();
        requestRefresh();
        if (now && !this->context().isSnapshot()) {
            const Uuid id = *now;
            // Scrolling waits for the event loop's next turn instead of running inside the signal.
            // With this as the context object, Qt drops the call if the page is destroyed first.
            QTimer::singleShot(0, this, [this, id] { list_->reveal(id); });
        }
    });
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        // Only marks the books as changed; refreshBooks() does the work when refresh() runs.
        // Without the mark it would keep the old index, names and voided count.
        booksChanged_ = true;
        requestRefresh();
    });
    // These change no entries, so booksChanged_ stays as it is: the header reads both stacks and
    // the chat state, and the period's dates may hang on today.
    for (auto signal : {&AppStore::todayChanged, &AppStore::backStackChanged, &AppStore::forwardStackChanged,
                        &AppStore::isChatOpenChanged})
        connect(&store_, signal, this, &TransactionsView::requestRefresh);
    refresh();
}

TransactionsView::~TransactionsView() {
    // The room asked for in updateRoom() is given back only when the store has moved to some other
    // screen. Between the transactions and journal screens it stays, since the page that follows
    // sets its own.
    if (store_.screen() != Screen::transactions && store_.screen() != Screen::journal) store_.setPageRoom(std::nullopt);
    // Built again on its own screen (another language) the page keeps its tab; left, it forgets it.
    if (store_.screen() != screen_)
        store_.editState<LedgerState>([](LedgerState& state) { state.transactionsTab.reset(); });
}

void TransactionsView::onAppear() {
    updateRoom();
    if (store_.selectedEntryID() && !context().isSnapshot()) {
        const Uuid id = *store_.selectedEntryID();
        // Deferred by one turn of the event loop and tied to this, like the reveal after a
        // selection change, so it cannot run on a destroyed page.
        QTimer::singleShot(0, this, [this, id] { list_->reveal(id); });
    }
}

// Asks for the room that suits a page with or without a selected entry. The comparison keeps a
// refresh that changes nothing from setting the store again.
void TransactionsView::updateRoom() {
    const PageRoom room = TransactionsList::room(store_.selectedEntryID().has_value());
    if (store_.pageRoom() != room) store_.setPageRoom(room);
}

// Moves the period for the sake of an entry, as TransactionsList::periodFor() decides from the
// current filters. With no id, an id not in the books or no period returned, the filters stay as
// they are.
void TransactionsView::showEntryPeriod(const std::optional<Uuid>& id) {
    const JournalEntry* entry = id ? JournalIndex::firstWithID(store_.workspace().entries, *id) : nullptr;
    if (!entry) return;
    ListPeriod::BooksDates dates = StoreBooksDates::of(store_).booksDates();
    // The week start is replaced just as in refresh(); with a different one here, a week period
    // could be picked by other bounds than the list then uses.
    dates.weekStart = RegionPreferences::weekStart(store_.preferences(), context().isSnapshot());
    if (const std::optional<PeriodChoice> period = TransactionsList::periodFor(store_.workspace(), *entry, filters_, dates)) {
        // Written straight into filters_ and not through setFilters(), so the refresh has to be
        // asked for here.
        filters_.period = *period;
        requestRefresh();
    }
}

// The one way in for the controls: each copies filters_, changes its own field and passes the
// copy. Equal filters return at once, so a control that reports the value it was just given causes
// no further refresh.
void TransactionsView::setFilters(TransactionsList::Filters filters) {
    if (filters == filters_) return;
    filters_ = std::move(filters);
    requestRefresh();
}

void TransactionsView::startNewEntry(TransactionKind kind) {
    // The kind is stored before the sheet opens, so whatever reads lastTransactionKind while the
    // sheet is set finds the new choice.
    store_.editState<EntryState>([kind](EntryState& state) { state.lastTransactionKind = kind; });
    store_.setSheet(EditorSheet{sheets::NewEntry{kind, std::nullopt}});
}

void TransactionsView::setShowVoided(bool on) {
    try {
        store_.preferences().set(TransactionsList::showVoidedKey, JSONValue(on));
    } catch (const std::exception&) {
        // A preference that cannot be written still switches the page; the next visit reads it again.
    }
    // Runs whether or not the write above succeeded, as the page draws from filters_.showVoided
    // and not from the preference.
    TransactionsList::Filters next = filters_;
    next.showVoided = on;
    setFilters(std::move(next));
}

void TransactionsView::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);
    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    tabs_ = new Tabs(trailing);
    tabs_->setObjectName(QStringLiteral("transactionsTabs"));
    tabs_->onSelect = [this](const QString& tab) {
        TransactionsList::Filters next = filters_;
        next.tab = tab.toStdString();
        // Has to come before setFilters(), which moves next away; the lambda holds next by
        // reference and reads its tab. The destructor clears the stored tab when the page is left.
        store_.editState<LedgerState>([&next](LedgerState& state) { state.transactionsTab = next.tab; });
        setFilters(std::move(next));
    };
    row->addWidget(tabs_);
    row->addStretch(1);
    newTransaction_ = new NewTransactionButton(trailing);
    newTransaction_->onChoose = [this](TransactionKind kind) { startNewEntry(kind); };
    row->addWidget(newTransaction_);
    bar->setTrailing(trailing);
}

// Creates the controls from left to right and wires their callbacks; their contents, widths and
// visibility come from refreshBar(). The row must stay a QHBoxLayout, as refreshBar() casts the
// bar's layout to that type to set a stretch factor.
void TransactionsView::buildFilterBar(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(8);
    period_ = new ListPeriodPicker(StoreBooksDates::of(store_), bar);
    period_->setObjectName(QStringLiteral("transactionsPeriod"));
    period_->onPick = [this](const PeriodChoice& choice) {
        TransactionsList::Filters next = filters_;
        next.period = choice;
        setFilters(std::move(next));
    };
    row->addWidget(period_);
    account_ = new ASelect(bar);
    account_->setObjectName(QStringLiteral("transactionsAccount"));
    account_->setAccessibleName(kelvo::tr("Account"));
    // The pick is an optional id: none stands for all accounts, the same meaning
    // filters_.accountID has.
    account_->onPick = selectPick<std::optional<Uuid>>([this](const std::optional<Uuid>& id) {
        TransactionsList::Filters next = filters_;
        next.accountID = id;
        setFilters(std::move(next));
    });
    row->addWidget(account_);
    search_ = new SearchField(bar);
    search_->setObjectName(QStringLiteral("transactionsSearch"));
    search_->onEdited = [this](const QString& text) {
        TransactionsList::Filters next = filters_;
        next.query = text.toStdString();
        setFilters(std::move(next));
    };
    row->addWidget(search_);
    searchNote_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, bar);
    row->addWidget(searchNote_);
    // Takes the free width while the search field is of fixed size, which keeps the chips at the
    // right edge. refreshBar() hides it when the field grows instead.
    spacer_ = new QWidget(bar);
    spacer_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(spacer_, 1);
    voided_ = new FilterChip(bar);
    voided_->setObjectName(QStringLiteral("showVoided"));
    voided_->onToggle = [this](bool on) { setShowVoided(on); };
    row->addWidget(voided_);
    closed_ = new ClosedChip(bar);
    row->addWidget(closed_);
    originNote_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, bar);
    originNote_->setObjectName(QStringLiteral("transactionsOrigin"));
    originNote_->setElide(Qt::ElideRight);
    // The label's size hint is ignored, so a long origin text cannot force the bar wider.
    originNote_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(originNote_, 0);
}

// Brings the account index, the names and the count of voided entries with a note up to date with
// the books. Each is renewed only when its own source changed, because a new index_ or names_ also
// makes refreshListed() filter the whole base again.
void TransactionsView::refreshBooks() {
    if (!booksChanged_ && index_) return;
    booksChanged_ = false;
    const Workspace& books = store_.workspace();
    // Shared storage stands for unchanged accounts. indexedAccounts_ holds the list the index was
    // made from, so the comparison needs no walk through the accounts.
    const bool accountsStay = index_ && indexedAccounts_.sharesStorageWith(books.accounts);
    if (!accountsStay) {
        index_ = std::make_shared<const AccountIndex>(books.accounts);
        indexedAccounts_ = books.accounts;
    }
    // The names depend on the accounts as well as the contacts, so a change of either rebuilds
    // them.
    if (!names_ || !accountsStay || !namedContacts_.sharesStorageWith(books.contacts)) {
        names_ = std::make_shared<const LedgerNames>(books);
        namedContacts_ = books.contacts;
    }
    const auto withNote = [](const JournalEntry& entry) { return entry.status == EntryStatus::void_ && entry.voidNote; };
    // Counted from the entries last counted when an edit or a few lie between.
    if (const std::optional<EntryChanges> changes = entryChanges(countedEntries_, books.entries, mostFollowedChanges)) {
        // Works by difference. Voiding an entry with a note removes the old version (minus 0) and
        // adds the new one (plus 1); editing an entry that is already voided with a note gives
        // minus 1 and plus 1, so the count stays.
        for (const TransactionsList::Entry& gone : changes->removed) voidedWithNotes_ -= withNote(*gone) ? 1 : 0;
        for (const TransactionsList::Entry& added : changes->added) voidedWithNotes_ += withNote(*added) ? 1 : 0;
    } else {
        voidedWithNotes_ = static_cast<int>(std::count_if(books.entries.begin(), books.entries.end(), withNote));
    }
    // Must follow the count, as the next difference is taken from this list.
    countedEntries_ = books.entries;
}

// Sets the filter bar from filters_, the books and the content width. It reads voidedWithNotes_,
// so refreshBooks() has to run before it.
void TransactionsView::refreshBar(const ListPeriod::BooksDates& dates) {
    const Workspace& books = store_.workspace();
    const double width = context().contentWidth();
    const bool searching = TransactionsList::searching(filters_.query);
    period_->setProps({filters_.period, TransactionsList::wholePeriodClosed(books, filters_.period, dates), 292});
    if (searching) {
        // An effect left from an earlier refresh is used again, so typing on in a search does not
        // create a new one per letter. Setting a null effect below makes Qt delete it.
        auto* dim = qobject_cast<QGraphicsOpacityEffect*>(period_->graphicsEffect());
        if (!dim) period_->setGraphicsEffect(dim = new QGraphicsOpacityEffect(period_));
        dim->setOpacity(0.5);
        period_->setToolTip(kelvo::tr("A search looks through all dates"));
    } else {
        period_->setGraphicsEffect(nullptr);
        period_->setToolTip(QString());
    }
    std::vector<SelectOption<std::optional<Uuid>>> options;
    // The option without a value matches an empty filters_.accountID, so it is the one selected
    // when no account is chosen.
    SelectOption<std::optional<Uuid>> all;
    all.label = kelvo::tr("All accounts").toStdString();
    options.push_back(std::move(all));
    for (const Account& account : books.accounts) {
        if (account.isArchived) continue;
        SelectOption<std::optional<Uuid>> option;
        option.value = account.id;
        option.label = account.displayName();
        options.push_back(std::move(option));
    }
    ASelect::Props select;
    select.options = selectOptions(options);
    select.selection = QVariant::fromValue(filters_.accountID);
    select.placeholder = QString::fromUtf8(textKey("Choose…"));
    select.listWidth = 260;
    select.hugs = 300;
    select.listFits = true; // as the account pickers: a cut name reads as another account
    account_->setProps(select);

    const bool folded = width < 760;
    // The field stretches from 760 on, and below that only while it holds text. At 700 with no
    // query it is fixed and spacer_ fills the row; at 700 with "rent" it stretches and spacer_ is
    // hidden.
    const bool grows = width >= 760 || !filters_.query.empty();
    search_->setProps({QString::fromStdString(filters_.query), QString::fromUtf8(textKey("Search memo, number or contact")),
                       folded, true});
    static_cast<QHBoxLayout*>(search_->parentWidget()->layout())->setStretchFactor(search_, grows ? 1 : 0);
    search_->setSizePolicy(grows ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    searchNote_->setVisible(searching && width >= 900);
    searchNote_->setText(kelvo::tr("Searching all dates"));
    spacer_->setVisible(!grows);
    // The chip also stays while the switch is on and the count is 0; otherwise it would vanish
    // with voided entries still shown and leave no way to turn them off.
    voided_->setVisible(voidedWithNotes_ > 0 || filters_.showVoided);
    voided_->setProps({textKey("Show voided"), QStringLiteral("eye"), filters_.showVoided, width < 1000,
                       voidedWithNotes_, true,
                       kelvo::tr("Voided entries stay in the books, crossed out, and don’t count.")});
    const std::optional<LocalDate> closed = LedgerPage::closedDate(books);
    closed_->setVisible(closed.has_value());
    if (closed) {
        const QString date = QString::fromStdString(Format::date(*closed, "MMMd"));
        // The chip gets the date as its short text only from 1150 on; the longer text names the
        // date at every width.
        closed_->set(width >= 1150 ? kelvo::tr("Closed through %@", date) : QString(),
                     kelvo::tr("Closed through %@", date) + QStringLiteral(". ") +
                         kelvo::tr("Entries on or before this date can’t be changed. Reopen in Settings."));
    }
    const bool showsOrigin = origin_ && TransactionsList::originShows(*origin_, filters_);
    originNote_->setVisible(showsOrigin);
    if (showsOrigin) originNote_->setText(QString::fromStdString(origin_->text));
}

// Runs the stages in order, as refreshListed() needs index_ and names_ from refreshBooks(), and
// the figures need the weeks_ it leaves. May run often: when nothing changed, the kept keys let it
// skip sorting, filtering and adding up.
void TransactionsView::refresh() {
    refreshBooks();
    const Workspace& books = store_.workspace();
    ListPeriod::BooksDates dates = StoreBooksDates::of(store_).booksDates();
    dates.weekStart = RegionPreferences::weekStart(store_.preferences(), context().isSnapshot());
    const bool searching = TransactionsList::searching(filters_.query);
    const bool journals = filters_.tab == "Journals";
    const double contentWidth = context().contentWidth();

    // The base list is sorted once per state of what it is made from.
    // An edit of a few entries patches it in place.
    BaseKey key{books.entries, searching ? std::nullopt : TransactionsList::periodDates(filters_.period, dates),
                filters_.accountID, filters_.showVoided, searching, books.profile.openingDate};
    store_.setShownPeriod(key.dates); // what the chat names; a search looks through all dates
    // Compares everything in the key but the entries. Tab and query text are not part of it, as
    // base_ is the list before they apply: going from "ren" to "rent" keeps the same base.
    const bool sameFilters = baseKey_ && baseKey_->dates == key.dates && baseKey_->accountID == key.accountID &&
                             baseKey_->showVoided == key.showVoided && baseKey_->searching == key.searching &&
                             baseKey_->opening == key.opening;
    std::optional<EntryChanges> baseChanges;
    // baseChanges tells refreshListed() what happened to base_: none means it was rebuilt, an
    // empty set that it is unchanged, a filled set which entries were patched in or out.
    if (!sameFilters || !baseKey_->entries.sharesStorageWith(key.entries)) {
        if (sameFilters) baseChanges = TransactionsList::patch(base_, baseKey_->entries, books, filters_, dates);
        if (!baseChanges) base_ = TransactionsList::sorted(TransactionsList::inPeriod(books, filters_, dates));
        // key is moved from here, so its dates had to be read above.
        baseKey_ = std::move(key);
    } else {
        baseChanges = EntryChanges{};
    }
    const bool idsChanged = refreshListed(baseChanges, dates.weekStart);
    const bool listedBefore = listedOnce_;
    listedOnce_ = true;
    // Looked up after refreshListed(), since listedPlace() searches the shown_ that call has just
    // renewed.
    const std::optional<std::size_t> selectedAt =
        store_.selectedEntryID() ? listedPlace(*store_.selectedEntryID()) : std::nullopt;
    // A selected entry that drops out of a changed list is deselected. The first refresh is
    // exempt: shown_ was empty before it, so its ids always count as changed if any entry is
    // listed, and an entry opened from elsewhere would lose its selection.
    if (listedBefore && idsChanged && store_.selectedEntryID() && !selectedAt) {
        store_.setSelectedEntryID(std::nullopt);
        // The rest is left to the refresh that the selection handler asks for; base_ and shown_
        // are already up to date and will be reused.
        return;
    }
    // Points into an entry held by shown_, so it is good only while shown_ is not changed;
    // refreshDetail() copies the entry into its props.
    const JournalEntry* selected = selectedAt ? shown_[*selectedAt].get() : nullptr;

    header()->setProps({textKey("Transactions"), contentWidth >= 700, !store_.backStack().empty(),
                        !store_.forwardStack().empty(), store_.isChatOpen()});
    Tabs::Props tabs;
    for (std::string_view tab : TransactionsList::tabs) tabs.items.push_back(QString::fromUtf8(tab.data(), static_cast<qsizetype>(tab.size())));
    tabs.selection = QString::fromStdString(filters_.tab);
    tabs_->setProps(tabs);
    newTransaction_->setProps({contentWidth < 700, journals ? std::optional(TransactionKind::journal) : std::nullopt});
    refreshBar(dates);

    // The weeks' figures; the summary's are the weeks' added up.
    std::vector<TransactionsSummary::WeekHeader> headers;
    TransactionsSummary::Sums total;
    {
        const Format::State format = Format::state();
        const WeeksKey weeksKey{
            index_, journals, books.reporting, format.locale.identifier(), format.fixedNumberStyle, format.language};
        // A kept week heading holds formatted text and sums made with index_, so a change of tab
        // kind, currency, number format, language or accounts makes all of them stale.
        if (weeksKey_ != weeksKey) weekFigures_.clear();
        weeksKey_ = weeksKey;
        std::vector<WeekFigures> figures;
        figures.reserve(weeks_.size());
        headers.reserve(weeks_.size());
        // Walks the old figures and the new weeks side by side, both with the latest week first.
        // With old weeks starting on the 21st, 14th and 7th and new ones on the 21st and 7th, the
        // 14th is skipped and the 7th found without a search.
        auto last = weekFigures_.begin();
        for (const TransactionsList::SharedWeek& week : weeks_) {
            while (last != weekFigures_.end() && last->week->start > week->start) ++last;
            // Figures are reused only for the very same shared week; a week with the same start
            // but other contents is added up anew.
            if (last != weekFigures_.end() && last->week == week) {
                // Moving out of the old figures is fine, as last steps past the element and
                // weekFigures_ is replaced after the loop.
                figures.push_back(std::move(*last++));
            } else {
                const TransactionsSummary::Sums sums = TransactionsSummary::sums(week->entries, journals, *index_);
                figures.push_back({week, sums, TransactionsSummary::weekHeader(*week, journals, sums, books.reporting)});
            }
            total += figures.back().sums;
            headers.push_back(figures.back().header);
        }
        weekFigures_ = std::move(figures);
    }

    ListSummaryBar::Props summary;
    summary.figures = TransactionsSummary::figures(total, shown_.size(), journals);
    summary.currency = books.reporting;
    // Gives both counts, so the line can set what tab and search leave against the whole base,
    // such as 12 of 40.
    summary.trailing = TransactionsSummary::countLine(shown_.size(), base_.size(), TransactionsSummary::allVoid(shown_),
                                                      contentWidth < 700);
    summary.contentWidth = contentWidth;
    summary_->setProps(std::move(summary));

    const bool anyListed = !shown_.empty();
    // Empty books come before a search without hits: with no entries at all, a query of "rent"
    // still leads to the "No transactions yet" state and not to the search one.
    const bool noBooks = !anyListed && books.entries.empty();
    const bool noResults = !anyListed && !noBooks && searching;
    const std::string_view term = TransactionsList::searchTerm(filters_.query);
    const QString termText = QString::fromUtf8(term.data(), static_cast<qsizetype>(term.size()));
    empty_->setVisible(!anyListed && !noResults);
    if (noBooks) {
        empty_->setProps({QStringLiteral("arrow.left.arrow.right"), QString::fromUtf8(textKey("No transactions yet")),
                          QString::fromUtf8(textKey("Record money in and out, or a journal entry, with New transaction (Ctrl+Shift+N).")),
                          std::nullopt});
    } else if (!anyListed && !noResults) {
        empty_->setProps({QStringLiteral("arrow.left.arrow.right"), QString::fromUtf8(textKey("Nothing matches")),
                          QString::fromUtf8(textKey("Try another period, account or search.")), std::nullopt});
    }
    noResults_->setVisible(noResults);
    if (noResults) noResults_->setProps({termText, QString::fromUtf8(textKey("The search looked through every date."))});
    list_->setVisible(anyListed);
    const bool allVoid = TransactionsSummary::allVoid(shown_);
    // Also asks for a listed entry, so the notice cannot stand above an empty state.
    noticeBox_->setVisible(anyListed && allVoid);
    if (allVoid)
        notice_->setProps({QStringLiteral("info.circle"),
                           TransactionsSummary::voidedNotice(TransactionsList::periodName(filters_.period),
                                                             searching ? termText : QString()),
                           NoticeTone::neutral, std::nullopt, std::nullopt});
    footer_->setVisible(anyListed && searching);
    // The singular text leaves out the number, so "%2$@" picks the search term by its place as the
    // second argument.
    if (searching)
        footerText_->setText(kelvo::trn("%ld entries match “%@”.",
                                        "1 entry matches “%2$@”.", static_cast<int>(shown_.size()), termText));

    // Below 960 list and panel do not fit side by side: 560 for the list and 400 for the panel
    // make up that limit.
    const bool replaces = anyListed && selected && contentWidth < 960;
    // The entry's panel follows the keys where it would stand beside the list, in the room the
    // page asks for once an entry is chosen.
    const PageRoom chosenRoom = TransactionsList::room(true);
    list_->setChoiceFollowsKeys(context().contentWidthAsking(chosenRoom.minWidth, chosenRoom.wants) >= 960);
    // The panel gets what the list's 560 leave, up to 480: 400 at a width of 960, 440 at 1000, and
    // 480 from 1040 on. Narrower pages give less, even below zero, which refreshDetail() evens out
    // when no entry is selected.
    const double panelWidth = std::min(contentWidth - 560, 480.0);
    // With nothing listed the view is hidden and keeps its former props.
    if (anyListed) {
        TransactionListView::Props props;
        props.weeks = weeks_;
        props.weekStart = dates.weekStart;
        props.journals = journals;
        props.inputs.accounts = index_;
        props.inputs.names = names_;
        props.inputs.reporting = books.reporting;
        props.inputs.closedThrough = books.closedThrough;
        props.inputs.selectedID = store_.selectedEntryID();
        list_->setSearch(QString::fromUtf8(TransactionsList::searchTerm(filters_.query)));
        // The callbacks capture the store and not the page, since they live on in the list's
        // props; the store has to outlive them.
        AppStore* store = &store_;
        props.inputs.wasEdited = [store](const Uuid& id) { return store->wasEdited(id); };
        props.inputs.agentMark = [store](const Uuid& id) -> std::optional<std::string> {
            const ChangeSet* set = store->agentMark(id);
            // Returns the name as a string of its own, so the caller holds no pointer into the
            // change set.
            return set ? std::optional<std::string>(set->author.name) : std::nullopt;
        };
        props.headers = std::move(headers);
        list_->setProps(std::move(props));
    }
    refreshDetail(anyListed ? selected : nullptr, replaces, panelWidth);
    updateRoom();
}

// Brings shown_ and weeks_ in line with base_ and returns whether the listed ids differ from
// before. Known changes to the base under an unchanged key are put in place; otherwise both are
// made again from base_.
bool TransactionsView::refreshListed(const std::optional<EntryChanges>& baseChanges, int weekStart) {
    const ShownKey key{filters_.tab, std::string(TransactionsList::searchTerm(filters_.query)), index_, names_, weekStart};
    // The key uses the search term and not the raw query. A new tab, term, index, names or week
    // start can change any entry's place in the list, so base changes alone are then not enough.
    if (baseChanges && shownKey_ == key) {
        const EntryChanges changes = TransactionsList::shownChanges(*baseChanges, filters_, *index_, *names_);
        if (TransactionsList::place(shown_, changes) && TransactionsList::place(weeks_, changes, weekStart)) {
            // An entry taken out and put back under its id, as an edit in place does, keeps the ids.
            return !std::equal(changes.removed.begin(), changes.removed.end(), changes.added.begin(),
                               changes.added.end(), [](const auto& a, const auto& b) { return a->id == b->id; });
        }
    }
    std::vector<TransactionsList::Entry> listed = TransactionsList::shown(base_, filters_, *index_, *names_);
    // Compared by id and order before shown_ is overwritten. Edited contents under the same ids do
    // not count, so such an edit cannot cost the user the selection.
    const bool idsChanged = !std::equal(listed.begin(), listed.end(), shown_.begin(), shown_.end(),
                                        [](const auto& a, const auto& b) { return a->id == b->id; });
    shown_ = std::move(listed);
    weeks_ = TransactionsList::shared(TransactionsList::weeks(shown_, weekStart));
    shownKey_ = key;
    return idsChanged;
}

// Finds an entry's place in shown_ by binary search, so shown_ must be in listedBefore() order.
// The sort values come from the entry in the store, which is why shown_ has to be up to date with
// the books. Returns none for an id that is not in the books or not listed.
std::optional<std::size_t> TransactionsView::listedPlace(const Uuid& id) const {
    const RecordList<JournalEntry>& entries = store_.workspace().entries;
    const std::optional<std::size_t> stored = JournalIndex::firstPosition(entries, id);
    if (!stored) return std::nullopt;
    const JournalEntry& entry = entries[*stored];
    auto at = std::lower_bound(shown_.begin(), shown_.end(), entry, [](const TransactionsList::Entry& a, const JournalEntry& b) {
        return TransactionsList::listedBefore(*a, b);
    });
    // Entries that sort alike stand together, and the search lands on the first. If places 4 to 6
    // tie and the id is at 6, the loop steps from 4 to 6; it gives up at the first entry that
    // sorts after.
    for (; at != shown_.end() && !TransactionsList::listedBefore(entry, **at); ++at)
        if ((*at)->id == id) return static_cast<std::size_t>(at - shown_.begin());
    return std::nullopt;
}

// Shows the selected entry beside the list or in its place, or removes the panel when none is
// selected. One EntryDetail is kept while entries change and moves between the two hosts as the
// width crosses the limit.
void TransactionsView::refreshDetail(const JournalEntry* selected, bool replacesList, double panelWidth) {
    if (!selected) {
        // The check for a missing panel further down relies on detail_ turning null here, as a
        // QPointer does; the next selection then makes a new one. Deleting null does nothing.
        delete detail_.data();
        // At least 400, as panelWidth can be smaller on a narrow page: at a content width of 700
        // it is 140.
        split_->setProps({std::max(panelWidth, 400.0), 560, false});
        split_->show();
        aloneHost_->hide();
        return;
    }
    if (!detail_) {
        detail_ = new EntryDetail(store_, context(), parts_);
        detail_->select = [this](const std::optional<Uuid>& id) { store_.setSelectedEntryID(id); };
    }
    QWidget* host = replacesList ? aloneHost_ : panelHost_;
    if (detail_->parentWidget() != host) {
        detail_->setParent(host);
        host->layout()->addWidget(detail_);
        // Qt hides a widget when its parent changes, so it has to be shown again after each move.
        detail_->show();
    }
    EntryDetail::Props props;
    props.entry = *selected;
    // Gives the panel its place and neighbours for stepping through the list. The first entry has
    // no previous and the last no next: with three entries and place 2, previous is at 1 and 3 < 3
    // fails.
    if (const std::optional<std::size_t> at = listedPlace(selected->id)) {
        props.position.index = *at;
        if (*at > 0) props.position.previous = shown_[*at - 1]->id;
        if (*at + 1 < shown_.size()) props.position.next = shown_[*at + 1]->id;
    }
    props.replacesList = replacesList;
    detail_->setProps(std::move(props));
    split_->setVisible(!replacesList);
    aloneHost_->setVisible(replacesList);
    // The last value tells the split whether it holds the panel; it is false while the panel
    // stands in aloneHost_.
    split_->setProps({panelWidth, 560, !replacesList});
}

} // namespace kelvo

#include "moc_TransactionsView.cpp"
