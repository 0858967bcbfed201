/*
 * Runs the general ledger screen: a filter bar, the ledger table, and the panel of the selected
 * entry, which stands beside the table or in its place. The controls and the table write their
 * choices into the store's `LedgerState`; the listener set up in the constructor compares that
 * state with `last_` and asks for a refresh. `refresh` then reads the store again and hands fresh
 * props down to the header, bar, table and panel. A change of the books also sets `booksChanged_`,
 * which makes `refreshBooks` and the model catch up first. The model is patched where possible and
 * built anew otherwise, and the table's props, the panel's steps and the selection checks rest on
 * it.
 */
#include "app/views/ledger/GeneralLedgerView.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/HeaderActions.h"
#include "app/store/ScreenHandOver.h"
#include "app/store/StoreBooksDates.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/DetailSplit.h"
#include "app/views/kit/model/BidiText.h"
#include "app/views/kit/pickers/ListPeriodPicker.h"
#include "app/views/ledger/ClosedChip.h"
#include "app/views/ledger/EntryDetail.h"
#include "app/views/ledger/LedgerTable.h"
#include "app/views/ledger/model/LedgerFigures.h"
#include "app/views/ledger/model/LedgerModel.h"
#include "app/views/ledger/model/LedgerRows.h"
#include "core/base/TextKey.h"
#include "core/books/BooksStart.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/EntryChanges.h"
#include "core/ledger/GeneralLedger.h"
#include "core/ledger/JournalIndex.h"
#include "core/ledger/Ledger.h"
#include "core/money/Format.h"

namespace kelvo {

namespace {

// Both the closed chip and the closing balance title take their dates from here, so the two read
// alike.
QString day(LocalDate date) { return QString::fromStdString(Format::date(date, "yMMMd")); }

// The width of the widest figure, in the font its column draws it in.
double measureAmount(std::string_view text) {
    // Keep this choice in step with the font the table draws amounts in: the column widths are
    // worked out from this measure.
    const QFont font = Format::state().language == "ar" ? Theme::system(12, QFont::DemiBold)
                                                         : Theme::amount(12, QFont::DemiBold);
    // The length is passed along because a `string_view` need not end in a null character.
    return QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// The width of the wider of the Dr and Cr labels, in the font they are drawn in.
double sideLabelWidth() {
    const QFontMetricsF metrics(Theme::amount(9.5));
    // One width has to fit either label, since a row may show Dr or Cr.
    return std::max(metrics.horizontalAdvance(LedgerRows::sideLabel(true)),
                    metrics.horizontalAdvance(LedgerRows::sideLabel(false)));
}

} // namespace

// The order matters: the hand-over is taken first, then the widgets are made, then the signals are
// connected, and the closing `refresh` fills widgets that must all exist by then.
GeneralLedgerView::GeneralLedgerView(AppStore& store, ViewContext& context, const EntryPanelParts& parts,
                                     QWidget* parent)
    : ScreenBase(context, parent), store_(store), parts_(parts) {
    setObjectName(QStringLiteral("generalLedgerPage"));
    // What another screen left for the ledger is taken over as the page comes on screen.
    store_.setState(LedgerPage::arrive(store_.state<LedgerState>()));
    // Copied after the hand-over was taken, so the listener's first comparison is with the state
    // the page really started from.
    last_ = store_.state<LedgerState>();
    // The text in the search field, kept apart from the store's `ledgerQuery` because it runs
    // ahead of it while the typing pause lasts.
    filterText_ = QString::fromStdString(last_.ledgerQuery);

    // Starting a running single-shot timer begins its wait again, so a quick run of keystrokes
    // ends in one write of the query, made after the last of them.
    applyQuery_.setSingleShot(true);
    applyQuery_.setInterval(LedgerPage::searchPauseMs);
    connect(&applyQuery_, &QTimer::timeout, this, [this] {
        if (!filterText_) return;
        const std::string text = filterText_->toStdString();
        store_.editState<LedgerState>([&](LedgerState& state) { state.ledgerQuery = text; });
    });

    buildHeader();
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("ledgerFilterBar"));
    bar->setFixedHeight(46);
    buildFilterBar(bar);
    setSummary(bar);

    table_ = new LedgerTable(context, nullptr);
    // A click on a row only records the id. The panel, the page's room and the scrolling follow
    // from the state listener, so a selection made elsewhere takes the same path.
    table_->onSelectEntry = [this](const Uuid& id) {
        store_.editState<LedgerState>([&](LedgerState& state) { state.ledgerEntryID = id; });
    };
    table_->onClearSearch = [this] { clearFilter(); };
    panelHost_ = new QWidget;
    auto* hostLayout = new QVBoxLayout(panelHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    // `split_` and `aloneHost_` share the body, and `refreshDetail` shows exactly one of them: the
    // split while the table is visible, the other host while the panel replaces the table.
    split_ = new DetailSplit(context, table_, panelHost_);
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

    store_.onStateChanged<LedgerState>(this, [this] {
        // A hand-over left while the page is up (an entry's line opened in the ledger from the
        // ledger itself) is taken at once: left waiting, it was taken on a later visit, which
        // jumped to its month and cleared that visit's search.
        if (LedgerPage::hasHandOver(store_.state<LedgerState>())) {
            // `last_` is left as it was here. The write below brings the listener round again, and
            // that run still compares with the state from before the hand-over, so it notices the
            // new account, period or entry.
            const LedgerState taken = LedgerPage::arrive(store_.state<LedgerState>());
            if (taken.ledgerQuery.empty()) filterText_ = QString();
            store_.setState(taken);
            return;
        }
        const LedgerState& now = store_.state<LedgerState>();
        // The remembered top row belongs to the list of one account and period; once either
        // changes, it is dropped.
        const bool moved = now.ledgerAccountID != last_.ledgerAccountID || !(now.ledgerPeriod == last_.ledgerPeriod);
        const bool selection = now.ledgerEntryID != last_.ledgerEntryID;
        // Set before the edit below, so that the run this edit causes finds nothing moved and goes
        // on to the refresh instead of clearing the row again.
        last_ = now;
        if (moved && now.ledgerTopRowID) {
            store_.editState<LedgerState>([](LedgerState& state) { state.ledgerTopRowID.reset(); });
            return;
        }
        if (selection) {
            updateRoom();
            if (now.ledgerEntryID && model_ && !this->context().isSnapshot()) {
                // The line the keys are on, where it is one of the entry's (the keys chose it);
                // else the entry's first line.
                revealID_ = table_->list()->keysLineOf(*now.ledgerEntryID);
                // An entry has a line in the list for more than one account when the whole ledger
                // is shown. The loop stops at the first match, or at once when the keys already
                // gave a line.
                for (const LedgerItem& item : model_->items()) {
                    if (revealID_) break;
                    if (item.kind == LedgerItem::Kind::line && item.row->entry().id == *now.ledgerEntryID) revealID_ = item.id;
                }
            }
        }
        requestRefresh();
    });
    // The flag tells the next `refresh` that the names, the posted span, the voided entries and
    // the model may be out of date. Without it a refresh keeps the model as long as the account,
    // dates and query are the same.
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        booksChanged_ = true;
        requestRefresh();
    });
    // These reach the header's buttons and the texts that depend on today. They leave
    // `booksChanged_` alone, so the names and the journal figures are not worked out again for
    // them.
    for (auto signal : {&AppStore::todayChanged, &AppStore::backStackChanged, &AppStore::forwardStackChanged,
                        &AppStore::isChatOpenChanged})
        connect(&store_, signal, this, &GeneralLedgerView::requestRefresh);
    // Called directly, not requested, so the page has its model and filled widgets when the
    // constructor returns; `firstScroll` does nothing without a model.
    refresh();
}

// Leaves the top row in the store, where `firstScroll` of a later page finds it. The table can
// still be asked here because Qt deletes child widgets only after this body has run.
GeneralLedgerView::~GeneralLedgerView() {
    if (!context().isSnapshot()) {
        const std::optional<std::string> top = table_->list()->topRowID();
        store_.editState<LedgerState>([&](LedgerState& state) { state.ledgerTopRowID = top; });
    }
    // The room is given back only if another screen has taken over. While the store still names
    // the ledger, the room it asked for stays.
    if (store_.screen() != Screen::generalLedger) store_.setPageRoom(std::nullopt);
}

// Scrolls to the starting place once per page: `scrolled_` keeps a later appearance from moving
// the reader away from where they had scrolled to. The zero timer puts the scroll off until
// control is back in the event loop, and with `this` as its context it is dropped if the page is
// deleted first.
void GeneralLedgerView::onAppear() {
    updateRoom();
    if (!scrolled_ && !context().isSnapshot()) {
        scrolled_ = true;
        QTimer::singleShot(0, this, [this] { firstScroll(); });
    }
}

void GeneralLedgerView::updateRoom() {
    const PageRoom room = LedgerPage::room(store_.state<LedgerState>().ledgerEntryID.has_value());
    // Written only on a difference, as both `refresh` and the listener call this and most calls
    // change nothing.
    if (store_.pageRoom() != room) store_.setPageRoom(room);
}

// A selected entry comes before the remembered top row: its first line in the list is centred.
// With no selection, the row that was on top when the page was last left goes back to the top.
void GeneralLedgerView::firstScroll() {
    const LedgerState& state = store_.state<LedgerState>();
    if (!model_) return;
    std::optional<std::string> target;
    if (state.ledgerEntryID) {
        for (const LedgerItem& item : model_->items()) {
            if (item.kind == LedgerItem::Kind::line && item.row->entry().id == *state.ledgerEntryID) {
                target = item.id;
                break;
            }
        }
    }
    if (!target) target = state.ledgerTopRowID;
    if (target)
        table_->list()->reveal(*target, state.ledgerEntryID ? LedgerListView::Anchor::centre : LedgerListView::Anchor::top);
}

void GeneralLedgerView::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);
    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    export_ = new HeaderButton(HeaderButton::Kind::secondary, trailing);
    export_->setObjectName(QStringLiteral("ledgerExport"));
    export_->setProps({QString::fromUtf8(textKey("Export…")), QStringLiteral("square.and.arrow.down")});
    export_->onClick = [this] {
        // Worked out at the click, not when the button is made, so the export takes the account,
        // dates and query that the store holds at that moment.
        const LedgerPage::Shown shown = LedgerPage::shown(store_.state<LedgerState>(), store_.workspace(), span_,
                                                          StoreBooksDates::of(store_).booksDates());
        store_.setSheet(EditorSheet{sheets::Export{
            LedgerPage::exportTargetID(shown.account ? std::optional<Uuid>(shown.account->id) : std::nullopt,
                                       shown.start, shown.end),
            shown.query}});
    };
    row->addWidget(export_);
    journal_ = new HeaderButton(HeaderButton::Kind::primary, trailing);
    journal_->setObjectName(QStringLiteral("ledgerJournalEntry"));
    BooksLock::mark(journal_);
    journal_->setProps({QString::fromUtf8(textKey("Journal entry")), QStringLiteral("plus")});
    journal_->onClick = [this] { store_.setSheet(EditorSheet{sheets::NewEntry{TransactionKind::journal, std::nullopt}}); };
    row->addWidget(journal_);
    bar->setTrailing(trailing);
}

// Makes the controls and connects them, but gives them no values: `refreshBar` sets those, and has
// to run before the bar is of use.
void GeneralLedgerView::buildFilterBar(QWidget* bar) {
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(8);
    period_ = new ListPeriodPicker(StoreBooksDates::of(store_), bar);
    period_->setObjectName(QStringLiteral("ledgerPeriod"));
    period_->onPick = [this](const PeriodChoice& choice) {
        store_.editState<LedgerState>([&](LedgerState& state) { state.ledgerPeriod = choice; });
    };
    row->addWidget(period_);
    account_ = new ASelect(bar);
    account_->setObjectName(QStringLiteral("ledgerAccount"));
    account_->setAccessibleName(kelvo::tr("Account"));
    account_->onPick = selectPick<std::optional<Uuid>>([this](const std::optional<Uuid>& id) {
        store_.editState<LedgerState>([&](LedgerState& state) { state.ledgerAccountID = id; });
    });
    row->addWidget(account_);
    search_ = new SearchField(bar);
    search_->setObjectName(QStringLiteral("ledgerSearch"));
    search_->onEdited = [this](const QString& text) { setFilter(text); };
    row->addWidget(search_);
    searchNote_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, bar);
    searchNote_->setObjectName(QStringLiteral("ledgerSearchNote"));
    row->addWidget(searchNote_);
    // Takes the free width when the search field does not, which keeps the closed chip at the far
    // end of the bar.
    spacer_ = new QWidget(bar);
    spacer_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(spacer_, 1);
    closed_ = new ClosedChip(bar);
    row->addWidget(closed_);
}

// Text that `commitsAtOnce` accepts goes to the store now; other text waits for the typing pause,
// after which the timer writes whatever `filterText_` then holds.
void GeneralLedgerView::setFilter(const QString& text) {
    filterText_ = text;
    // Stopped before either path, so that a pause left from earlier typing cannot write the query
    // once more after an immediate commit.
    applyQuery_.stop();
    if (LedgerPage::commitsAtOnce(text.toStdString())) {
        const std::string typed = text.toStdString();
        store_.editState<LedgerState>([&](LedgerState& state) { state.ledgerQuery = typed; });
        return;
    }
    applyQuery_.start();
    // The store has not changed yet, so its listener will not run; the bar is refreshed from here
    // so that the field's props carry the typed text.
    refreshBar();
}

void GeneralLedgerView::clearFilter() {
    applyQuery_.stop();
    // An empty string and not an empty optional: without a value, `refreshBar` would fall back to
    // the store's query, which is still the old one at this point.
    filterText_ = QString();
    store_.editState<LedgerState>([](LedgerState& state) { state.ledgerQuery.clear(); });
}

// Brings `names_`, `span_` and `voided_` up to date with the books. It looks at `booksChanged_`,
// so it must run before `refresh` clears that flag.
void GeneralLedgerView::refreshBooks() {
    const Workspace& books = store_.workspace();
    if (!booksChanged_ && names_) return;
    names_ = std::make_shared<const LedgerNames>(books);
    // An edit that leaves the journal alone, such as one to an account, keeps the same entry
    // storage; then only the names are made again.
    if (!booksEntries_.sharesStorageWith(books.entries)) {
        // The posted span and the voided entries follow the entries an edit changed; a larger
        // change walks the journal again.
        const std::optional<EntryChanges> changes = entryChanges(booksEntries_, books.entries, mostFollowedChanges);
        // If there are no changes to follow, or `patchSpan` turns them down, the other branch sets
        // the span and the voided list from nothing, so no half-patched value is left.
        if (changes && LedgerPage::patchSpan(span_, *changes)) {
            // Entries are matched by address, old versions out before new ones in. When a posted
            // entry is voided, its old version is not in `voided_` and the erase finds nothing;
            // the new version has the void status and is appended.
            for (const auto& gone : changes->removed)
                std::erase(voided_, gone.get());
            for (const auto& came : changes->added)
                if (came->status == EntryStatus::void_) voided_.push_back(came.get());
        } else {
            span_ = LedgerPage::postedSpan(books.entries);
            voided_.clear();
            for (const JournalEntry& entry : books.entries)
                if (entry.status == EntryStatus::void_) voided_.push_back(&entry);
        }
        // Replaced last, because the changes above are worked out against the entries seen by the
        // previous call.
        booksEntries_ = books.entries;
    }
}

QString GeneralLedgerView::originText() const {
    const LedgerState& state = store_.state<LedgerState>();
    const Account* account = state.ledgerAccountID ? store_.account(*state.ledgerAccountID) : nullptr;
    return LedgerPage::origin(account, ListPeriod::title(state.ledgerPeriod, StoreBooksDates::of(store_).booksDates()));
}

// Gives the bar's controls their values from the store and the typed text. It touches neither
// model nor table, so `setFilter` can call it alone on a keystroke.
void GeneralLedgerView::refreshBar() {
    const LedgerState& state = store_.state<LedgerState>();
    const Workspace& books = store_.workspace();
    const double width = context().contentWidth();
    const ListPeriod::BooksDates dates = StoreBooksDates::of(store_).booksDates();
    const LedgerPage::Bar bar = LedgerPage::bar(books, state, ListPeriod::range(state.ledgerPeriod, dates).to, width);
    period_->setProps({state.ledgerPeriod, bar.periodLocked, 292});
    if (bar.searching) {
        // The effect already on the picker is used again, so repeated refreshes during a search do
        // not replace it each time. The widget owns its effect, and setting null in the other
        // branch deletes it.
        auto* dim = qobject_cast<QGraphicsOpacityEffect*>(period_->graphicsEffect());
        if (!dim) period_->setGraphicsEffect(dim = new QGraphicsOpacityEffect(period_));
        dim->setOpacity(0.5);
        period_->setToolTip(kelvo::tr("A search looks through all dates"));
    } else {
        period_->setGraphicsEffect(nullptr);
        period_->setToolTip(QString());
    }
    ASelect::Props select;
    select.options = selectOptions(LedgerPage::accountOptions(books.accounts, state.ledgerAccountID));
    // Wrapped as `std::optional<Uuid>`, the type the pick callback in `buildFilterBar` is written
    // for; a plain `Uuid` would be a different type inside the `QVariant`.
    select.selection = QVariant::fromValue(state.ledgerAccountID);
    select.placeholder = QString::fromUtf8(textKey("Choose…"));
    select.symbol = QStringLiteral("book.closed");
    select.listWidth = 340;
    select.hugs = 320;
    select.listFits = true; // as the account pickers: a cut name reads as another account
    account_->setProps(select);
    // The typed text wins over the store's query, or a refresh during the typing pause would put
    // the older query back into the field.
    search_->setProps({filterText_.value_or(QString::fromStdString(state.ledgerQuery)),
                       QString::fromUtf8(textKey("Search memo, number, contact, account or amount")), bar.searchFolded,
                       true});
    // The cast relies on `buildFilterBar`: the search field is a direct child of the bar, whose
    // layout is a `QHBoxLayout`.
    auto* row = static_cast<QHBoxLayout*>(search_->parentWidget()->layout());
    row->setStretchFactor(search_, bar.searchGrows ? 1 : 0);
    search_->setSizePolicy(bar.searchGrows ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    searchNote_->setVisible(bar.searchNote);
    searchNote_->setText(kelvo::tr("Searching all dates"));
    spacer_->setVisible(bar.spacer || !bar.searchGrows);
    // The chip shows whenever the books are closed through some date. Without `chipText` it gets
    // an empty text, and the date is left to its help.
    closed_->setVisible(bar.closed.has_value());
    if (bar.closed)
        closed_->set(bar.chipText ? kelvo::tr("Closed through %@", day(*bar.closed)) : QString(), LedgerPage::closedHelp(*bar.closed));
}

// Brings the whole page in line with the store. Each step uses the one before: the books' span
// gives the dates shown, these give the model, the model settles whether the selection stays, and
// the selection decides the layout that the table and panel are given.
void GeneralLedgerView::refresh() {
    // Read before `refreshBooks` makes the names and before the flag is cleared; on the first run
    // the missing names alone make it true.
    const bool booksMoved = booksChanged_ || !names_;
    refreshBooks();
    booksChanged_ = false;
    const Workspace& books = store_.workspace();
    const LedgerState& state = store_.state<LedgerState>();
    const ListPeriod::BooksDates dates = StoreBooksDates::of(store_).booksDates();
    const LedgerPage::Shown shown = LedgerPage::shown(state, books, span_, dates);
    const bool searching = !shown.query.empty();
    store_.setShownPeriod(DateRange{shown.start, shown.end}); // what the chat names

    // `modelInputs_` holds what the model was built for. A patch or a following model is tried
    // only when the account, query and both dates are unchanged; otherwise the model is built from
    // nothing.
    const bool inputsChanged = !modelInputs_ || modelInputs_->account != shown.account ||
                               modelInputs_->query != shown.query || modelInputs_->start != shown.start ||
                               modelInputs_->end != shown.end;
    if (!model_ || inputsChanged || booksMoved) {
        const LedgerModel::Inputs inputs{shown.account, shown.start, shown.end, shown.query, store_.today()};
        std::optional<LedgerModel::Patch> patch;
        if (model_ && !inputsChanged) patch = model_->patchFor(modelEntries_, books, inputs);
        // Whether the selected entry, listed before, is left out now (`state` follows the store).
        bool dropsSelection = false;
        if (patch) {
            // The model is changed inside the table's `editModel`, not before it, because the
            // table is showing this same object.
            table_->editModel(patch->keepsRows, [&] { model_->apply(*patch, books, *names_, inputs); });
            // Only an entry that changed can have left the rows.
            if (state.ledgerEntryID) {
                const auto selected = [&](const std::shared_ptr<const JournalEntry>& entry) {
                    return entry->id == *state.ledgerEntryID;
                };
                const auto& added = patch->rows.added;
                // An edited entry counts as removed in its old version. If its new version is
                // among the rows added, the selection stays; if the edit moved it to a date
                // outside those shown, no row is added for it and the selection goes.
                dropsSelection = std::any_of(patch->changes.removed.begin(), patch->changes.removed.end(), selected) &&
                                 std::none_of(added.begin(), added.end(), [&](const RegisterPatch::Insert& insert) {
                                     return selected(insert.entry);
                                 });
            }
        } else {
            std::shared_ptr<LedgerModel> following;
            if (model_ && !inputsChanged)
                following = LedgerModel::following(*model_, modelEntries_, books, *names_, inputs);
            // A new object takes the place of the old one, which the table keeps through its
            // shared pointer until `setProps` hands it the new model.
            model_ = following ? std::move(following) : std::make_shared<LedgerModel>(books, *names_, inputs);
            // The first build leaves the selection alone even if the entry is not listed, so an
            // entry chosen before the page opened still gets its panel. Later builds drop a
            // selection that their rows no longer hold.
            if (builtOnce_ && state.ledgerEntryID) {
                const auto& listed = model_->entries();
                dropsSelection = std::none_of(listed.begin(), listed.end(), [&](const auto& entry) {
                    return entry->id == *state.ledgerEntryID;
                });
            }
        }
        // Kept together with the model: the next patch is worked out from exactly the entries the
        // model was last brought up to.
        modelEntries_ = books.entries;
        modelInputs_ = shown;
        builtOnce_ = true;
        // `state` sees this edit at once, so the lookup below finds no selection and the panel
        // closes in this same pass.
        if (dropsSelection) store_.editState<LedgerState>([](LedgerState& s) { s.ledgerEntryID.reset(); });
    }

    // Looked up in the books and not in the model's rows, and null when the id is not there, which
    // closes the panel. It points into the journal, so it is used only within this call.
    const JournalEntry* selected = nullptr;
    if (state.ledgerEntryID) {
        // Through the id index kept with the journal's state, which follows its edits.
        if (const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, *state.ledgerEntryID))
            selected = &books.entries[*at];
    }
    const double contentWidth = context().contentWidth();
    const LedgerPage::Layout layout = LedgerPage::layout(contentWidth, selected != nullptr);
    header()->setProps({textKey("General ledger"), layout.showsTitle, !store_.backStack().empty(),
                        !store_.forwardStack().empty(), store_.isChatOpen()});
    refreshBar();

    // The table.
    const Ledger ledger = ledgerOf(books);
    const std::string periodTitle = ListPeriod::title(state.ledgerPeriod, dates);
    LedgerTable::Props table;
    table.model = model_;
    table.names = names_;
    table.singleAccount = shown.account.has_value();
    table.query = QString::fromStdString(shown.query);
    // True for 1 December 2024 to 31 January 2025, false for 1 January to 31 December 2024.
    table.crossesYear = shown.start.year() != shown.end.year();
    // Measured from the model as it now stands, so the columns have to be made after the patch or
    // build above.
    table.columns = LedgerColumns::make(*model_, books.reporting, layout.tableWidth, table.crossesYear, measureAmount,
                                        sideLabelWidth());
    table.selectedEntryID = state.ledgerEntryID;
    // Null when no account is chosen, and also when the chosen account has no section; both cases
    // show the summary instead of the strip and closing row.
    const LedgerSection* section = shown.account && !model_->sections().empty() ? &model_->sections().front() : nullptr;
    if (section) {
        const std::optional<Account> retained = retainedEarningsAccount(ledger);
        table.strip = {QString::fromStdString(section->account.displayName()),
                       LedgerFigures::kindNote(section->account, books.reporting, Format::state().language),
                       LedgerFigures::figures(*section, {shown.start, shown.end, searching, books.reporting,
                                                         ledger.fiscalYearStartMonth(),
                                                         retained && retained->id == section->account.id,
                                                         !fiscalYearStarts(ledger, shown.start, shown.end).empty()})};
        table.closingTitle = BidiText::joined(
            {kelvo::tr("Closing balance · %@", day(shown.end)), searching ? kelvo::tr("all lines") : QString()});
        table.closingDebit = section->debit;
        table.closingCredit = section->credit;
        table.closingAmount = section->closing;
    } else {
        const LedgerFigures::Summary summary = LedgerFigures::summary(*model_, searching, books.reporting);
        table.summary.figures = summary.figures;
        table.summary.currency = books.reporting;
        table.summary.trailing = summary.trailing;
        table.summary.contentWidth = contentWidth;
    }
    LedgerFigures::NoticeInputs notice;
    notice.account = shown.account ? &*shown.account : nullptr;
    notice.section = section;
    notice.start = shown.start;
    notice.end = shown.end;
    // A search looks through every date, so the notice names those dates, not the period's.
    notice.periodTitle = searching ? Format::range(shown.start, shown.end) : periodTitle;
    if (shown.account) {
        const std::optional<Account> retained = retainedEarningsAccount(ledger);
        notice.retained = retained && retained->id == shown.account->id;
        if (Ledger::restartsEachYear(*shown.account)) {
            notice.yearStart = LedgerFigures::fiscalYearStart(shown.end, ledger.fiscalYearStartMonth());
            // The sum has no first day and runs through the day before the year starts: with a
            // `yearStart` of 1 April 2024 it ends on 31 March 2024.
            notice.earlierNetDebit = ledger.netDebit(shown.account->id, std::nullopt, notice.yearStart.addingDays(-1));
        }
    }
    notice.query = shown.query;
    notice.names = names_.get();
    table.notice = LedgerFigures::notice(books, *model_, voided_, notice);
    table.empty = LedgerFigures::empty(searching, store_.today(), shown.start, shown.end, periodTitle);
    table_->setProps(std::move(table));

    refreshDetail(selected, layout.detailReplacesTable);
    // An entry's panel follows the keys where it would stand beside the ledger, in the room the
    // page asks for once an entry is chosen.
    const PageRoom chosenRoom = LedgerPage::room(true);
    table_->list()->setChoiceFollowsKeys(
        !LedgerPage::layout(context().contentWidthAsking(chosenRoom.minWidth, chosenRoom.wants), true).detailReplacesTable);
    updateRoom();
    // A newly selected line is brought into view once the table has taken the width the detail
    // leaves it: revealed before, the taller rows of a narrower table pushed it out again.
    if (revealID_) {
        // The id is copied into the callback because `revealID_` is cleared on the next line;
        // clearing it keeps later refreshes from scrolling back to this line.
        QTimer::singleShot(0, this, [this, id = *revealID_] { table_->list()->reveal(id, LedgerListView::Anchor::least); });
        revealID_.reset();
    }
}

// Makes, moves, fills or deletes the entry panel. One panel serves entry after entry through
// `setProps`, so stepping through the list does not build it again; only a missing selection
// deletes it.
void GeneralLedgerView::refreshDetail(const JournalEntry* selected, bool replacesTable) {
    if (!selected) {
        // Deleting null does nothing, so this also holds when no panel is open. The next selection
        // then makes a new one.
        delete detail_.data();
        split_->setProps({400, 560, false});
        split_->show();
        aloneHost_->hide();
        return;
    }
    if (!detail_) {
        detail_ = new EntryDetail(store_, context(), parts_);
        detail_->select = [this](const std::optional<Uuid>& id) {
            store_.editState<LedgerState>([&](LedgerState& state) { state.ledgerEntryID = id; });
        };
        detail_->openInTransactions = [this] {
            // The id is read at the click, since the panel may by then show another entry than the
            // one it was made for.
            if (const std::optional<Uuid> id = store_.state<LedgerState>().ledgerEntryID)
                ScreenHandOver::showEntry(store_, *id);
        };
    }
    QWidget* host = replacesTable ? aloneHost_ : panelHost_;
    // Moves the panel only when its place changes, as when the window is narrowed. `setParent`
    // hides a widget, hence the `show` after it.
    if (detail_->parentWidget() != host) {
        detail_->setParent(host);
        host->layout()->addWidget(detail_);
        detail_->show();
    }
    EntryDetail::Props props;
    // A copy, so the panel does not depend on `selected`, which points into the journal.
    props.entry = *selected;
    // The ids in the order of the model's entries, so the panel's previous and next buttons step
    // only through entries that the current filter lists.
    std::vector<Uuid> listed;
    listed.reserve(model_->entries().size());
    for (const auto& entry : model_->entries()) listed.push_back(entry->id);
    props.position = EntryDetailModel::position(selected->id, listed);
    props.replacesList = replacesTable;
    props.origin = originText();
    // The transactions screen never lists an entry of the opening date or before it.
    props.openInTransactions = openingDay(store_.workspace()) < selected->date;
    detail_->setProps(std::move(props));
    split_->setVisible(!replacesTable);
    aloneHost_->setVisible(replacesTable);
    split_->setProps({400, 560, !replacesTable});
}

} // namespace kelvo

#include "moc_GeneralLedgerView.cpp"
