/*
 * Draws the tax page from two sources: the books, turned into cached figures by recompute, and the
 * stored TaxesState, which says what to show of them. User actions write to the store or open a
 * sheet rather than redrawing; store signals then ask for refresh, which is the single place that
 * pushes props into the child widgets. A change of books or day marks the cache stale, while a
 * change of state, width or format reuses it. Each refresh fills the one visible tab first and the
 * side panel last, because the panel reads the models the tab step has just prepared.
 */
#include "app/views/taxes/TaxesView.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <string>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/HeaderActions.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/FontMeasurer.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/DetailSplit.h"
#include "app/views/kit/lists/SummaryBar.h"
#include "app/views/kit/lists/TwoLineRow.h"
#include "app/views/taxes/CodesTabView.h"
#include "app/views/taxes/HistoryTabView.h"
#include "app/views/taxes/ReservePanel.h"
#include "app/views/taxes/SummaryTabView.h"
#include "app/views/taxes/TaxReturnList.h"
#include "app/views/taxes/TaxReturnPanel.h"
#include "app/views/taxes/TaxWidgets.h"
#include "app/views/taxes/model/CodesTab.h"
#include "app/views/taxes/model/MatchNotice.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/ledger/JournalIndex.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

namespace P = TaxesPageModel;

namespace {

// The rows' measures in the interface language and number style. Main thread.
RowMeasures rowMeasures() {
    // HistoryTab::row shortens a line only when the measurer pointer is set, so leaving it null
    // would turn fitting off without any error.
    return RowMeasures{&interfaceMeasurer(), static_cast<double>(TwoLineRow::dateColumnWidth())};
}

} // namespace

// Builds the widgets once and then fills them. The column holds the History bar, the split with
// list and panel, the host for a panel standing alone, and the advice note. The split and the lone
// host both take the spare height, which works because refreshPanel shows just one of them at a
// time.
TaxesView::TaxesView(AppStore& store, ViewContext& context, QWidget* parent)
    : ScreenBase(context, parent), store_(store) {
    setObjectName(QStringLiteral("taxesPage"));
    buildHeader();
    summaryBar_ = new ListSummaryBar(this);
    summaryBar_->setObjectName(QStringLiteral("taxesSummary"));
    setSummary(summaryBar_);

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    historyBar_ = new HistoryBar(body);
    // The callbacks set here change TaxesState and draw nothing themselves; the state handler
    // connected further down asks for the refresh.
    historyBar_->onFilter = [this](const std::string& filter) {
        store_.editState<TaxesState>([&](TaxesState& state) { state.historyFilter = filter; });
    };
    historyBar_->onYear = [this](std::optional<LocalDate> year) {
        store_.editState<TaxesState>([&](TaxesState& state) { state.historyYear = year; });
    };
    column->addWidget(historyBar_);

    lists_ = new QStackedWidget;
    summary_ = new SummaryTabView(store_, context, lists_);
    // Row keys are return ids or the reserve key, and both go through select, so the page room is
    // asked for together with the selection.
    summary_->onRow = [this](const std::string& key) { select(key); };
    summary_->onNewCode = [this] { store_.setSheet(EditorSheet{sheets::EditTaxCode{std::nullopt}}); };
    // The link for periods with nothing to pay clears the year as well, so periods of every year
    // are listed; the other link shows all kinds and does not clear the year itself.
    summary_->onFooter = [this](TaxFooterLine::Link link) {
        if (link == TaxFooterLine::Link::historyNothingToPay) openHistory(std::string(HistoryTab::filters[3]), true);
        else openHistory(std::string(HistoryTab::filters[0]), false);
    };
    summary_->onOpenMatch = [this](const MatchNotice::Notice& notice) {
        const std::string tab(notice.open ? P::summaryTab : P::historyTab);
        // The filter and year are reset so they cannot hide the matched return's row. The
        // selection is set after withTab, so the notice's return is what ends up selected whatever
        // withTab does to the field.
        store_.editState<TaxesState>([&](TaxesState& state) {
            state.historyFilter = std::string(HistoryTab::filters[0]);
            state.historyYear.reset();
            state = P::withTab(state, tab);
            state.selected = notice.taxReturn.id();
        });
        // Room is asked for with a panel, because the edit above has just selected a return.
        store_.setPageRoom(P::room(true));
    };
    summary_->onDismissMatch = [this](const MatchNotice::Notice& notice) { dismissMatch(notice.entry.id); };
    lists_->addWidget(summary_);
    history_ = new HistoryTabView(context, lists_);
    history_->onRow = [this](const std::string& key) { select(key); };
    // Either the filter or the year can empty the list, so both are reset; clearing one alone
    // could leave it empty.
    history_->onShowAll = [this] {
        store_.editState<TaxesState>([](TaxesState& state) {
            state.historyFilter = std::string(HistoryTab::filters[0]);
            state.historyYear.reset();
        });
    };
    lists_->addWidget(history_);
    codes_ = new CodesTabView(context, lists_);
    codes_->onCode = [this](const TaxCode& code) { store_.setSheet(EditorSheet{sheets::EditTaxCode{code}}); };
    codes_->onNewCode = [this] { store_.setSheet(EditorSheet{sheets::EditTaxCode{std::nullopt}}); };
    // The tab has to change as well, because refreshPanel opens the reserve only while Summary is
    // shown; selecting the key on the codes tab would open nothing.
    codes_->onReserve = [this] {
        store_.setState(P::withTab(store_.state<TaxesState>(), std::string(P::summaryTab)));
        select(std::string(P::reserveKey));
    };
    lists_->addWidget(codes_);

    panelHost_ = new QWidget;
    auto* hostLayout = new QVBoxLayout(panelHost_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    split_ = new DetailSplit(context, lists_, panelHost_, body);
    column->addWidget(split_, 1);
    // A second home for the panel, used when the page is too narrow for list and panel together.
    // refreshPanel moves the same panel widget between this host and panelHost_.
    aloneHost_ = new QWidget(body);
    auto* aloneLayout = new QVBoxLayout(aloneHost_);
    aloneLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(aloneHost_, 1);

    auto* notice = new TaxEdgeBar(true, ColorRole::borderSubtle, body);
    notice->setObjectName(QStringLiteral("taxesAdviceNote"));
    auto* noticeRow = new QHBoxLayout(notice);
    noticeRow->setContentsMargins(24, 8, 24, 8);
    noticeRow->setSpacing(6);
    auto* info = new TaxSymbol(11, notice);
    info->setSymbol(QStringLiteral("info.circle"), ColorRole::textTertiary);
    noticeRow->addWidget(info, 0, Qt::AlignTop);
    noticeRow->addWidget(taxLabel(kelvo::tr("Kelvo works out tax from what you record. It isn’t tax advice: check "
                                            "returns with your accountant or tax office before you file."),
                                  Theme::uiSmall(), ColorRole::textTertiary, notice, true),
                         1);
    column->addWidget(notice);
    setBody(body);

    // Setting dirty_ makes the next refresh recompute the figures. The revision rises as well
    // because the line counts are taken only when the codes tab is shown, which may be many
    // refreshes later, when dirty_ has long been cleared.
    const auto booksChanged = [this] {
        dirty_ = true;
        ++booksRevision_;
        requestRefresh();
    };
    connect(&store_, &AppStore::workspaceChanged, this, booksChanged);
    // The day counts like a change of books: a return's status depends on today, so the figures
    // can differ at midnight with no entry touched.
    connect(&store_, &AppStore::todayChanged, this, booksChanged);
    store_.onStateChanged<TaxesState>(this, [this] { requestRefresh(); });
    // These alter what is drawn but not the figures, so they skip dirty_. The two stacks and the
    // chat state feed the header's props, and the format version affects how amounts and dates
    // read.
    for (auto signal : {&AppStore::backStackChanged, &AppStore::forwardStackChanged, &AppStore::isChatOpenChanged,
                        &AppStore::formatVersionChanged})
        connect(&store_, signal, this, &TaxesView::requestRefresh);
    connect(&context, &ViewContext::changed, this, &TaxesView::requestRefresh);
    // Called directly so the page has content before it is first shown; dirty_ starts true, so
    // this first pass also computes the figures.
    refresh();
}

// Defined here because destroying checks_ needs the complete TaxAccountChecks, which the header
// only declares.
TaxesView::~TaxesView() {
    // Leaving the screen ends what the page showed; a rebuild on the same screen keeps it.
    if (store_.screen() != Screen::taxes) {
        store_.setState(TaxesState{});
        store_.setPageRoom(std::nullopt);
    }
}

// QPointer needs the full panel class to hand out its pointer, so these two accessors cannot be
// inline in the header. Both give null once the panel is deleted.
TaxReturnPanel* TaxesView::returnPanel() const { return returnPanel_; }
ReservePanel* TaxesView::reservePanel() const { return reservePanel_; }

// A selection can outlive the widget when the page is rebuilt on the same screen, so the room is
// worked out from the stored state and not assumed to be the one without a panel.
void TaxesView::onAppear() { store_.setPageRoom(P::room(store_.state<TaxesState>().selected.has_value())); }

// Creates both action buttons without labels. refresh gives them their text and shows one of the
// two, depending on the tab.
void TaxesView::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);
    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    tabs_ = new Tabs(trailing);
    tabs_->setObjectName(QStringLiteral("taxesTabs"));
    tabs_->onSelect = [this](const QString& tab) { setTab(tab.toStdString()); };
    row->addWidget(tabs_);
    row->addStretch(1);
    newCode_ = new HeaderButton(HeaderButton::Kind::primary, trailing);
    newCode_->setObjectName(QStringLiteral("taxesNewCode"));
    BooksLock::mark(newCode_);
    newCode_->onClick = [this] { store_.setSheet(EditorSheet{sheets::EditTaxCode{std::nullopt}}); };
    row->addWidget(newCode_);
    export_ = new HeaderButton(HeaderButton::Kind::secondary, trailing);
    export_->setObjectName(QStringLiteral("taxesExport"));
    export_->onClick = [this] { exportForAccountant(); };
    row->addWidget(export_);
    bar->setTrailing(trailing);
}

void TaxesView::setTab(const std::string& tab) {
    const TaxesState state = store_.state<TaxesState>();
    // Choosing the stored tab again changes nothing, so an open panel stays open and keeps its
    // room.
    if (state.tab == tab) return;
    store_.setState(P::withTab(state, tab));
    store_.setPageRoom(P::room(false));
}

// The selection and the page room must change together: the room decides whether the panel can
// stand beside the list. A key that matches nothing is still stored, and refreshPanel then opens
// no panel for it.
void TaxesView::select(std::optional<std::string> key) {
    store_.editState<TaxesState>([&](TaxesState& state) { state.selected = key; });
    store_.setPageRoom(P::room(key.has_value()));
}

// Everything is changed in one edit, so no refresh can see the History tab with the old filter or
// selection. With allYears false the year is left as withTab returns it.
void TaxesView::openHistory(const std::string& filter, bool allYears) {
    store_.editState<TaxesState>([&](TaxesState& state) {
        state = P::withTab(state, std::string(P::historyTab));
        state.selected.reset();
        state.historyFilter = filter;
        if (allYears) state.historyYear.reset();
    });
    store_.setPageRoom(P::room(false));
}

void TaxesView::exportForAccountant() {
    const TaxReturn* taxReturn = P::exportReturn(figures_.returns, store_.state<TaxesState>().selected, store_.today());
    // With no return to export the click does nothing, so the sheet is never opened without a
    // target.
    if (!taxReturn) return;
    store_.setSheet(EditorSheet{sheets::Export{P::exportTargetID(*taxReturn), {}}});
}

// A missing preference, or one that is not a string, is read as an empty string instead of
// failing.
std::set<std::string> TaxesView::seenMatches() const {
    return MatchNotice::seen(store_.preferences().value(MatchNotice::seenKey).string().value_or(std::string()));
}

// Adds the entry to the stored list and writes the whole list back. The next refresh of Summary
// reads it again through seenMatches, which is how the notice goes away.
void TaxesView::dismissMatch(const Uuid& entryID) {
    const std::string stored = store_.preferences().value(MatchNotice::seenKey).string().value_or(std::string());
    try {
        store_.preferences().set(MatchNotice::seenKey, JSONValue(MatchNotice::withSeen(stored, entryID)));
    } catch (const std::exception&) {
        // A preference that cannot be written leaves the notice up; nothing else depends on it.
    }
    // Asked for by hand, since the dismissal changes neither the books nor TaxesState.
    requestRefresh();
}

// The figures come first because the checks and the Summary model are both built from their
// returns. All three are replaced together, so a panel does not pair a new return with old checks.
// dirty_ is cleared last, so an exception on the way leaves the work to be tried again.
void TaxesView::recompute() {
    figures_ = P::figures(store_.workspace(), store_.today());
    checks_ = std::make_unique<TaxAccountChecks>(store_.workspace(), figures_.returns, store_.today());
    summaryModel_ = SummaryTab::tab(figures_.returns, figures_.hasCodes, store_.today());
    dirty_ = false;
}

// Recomputes if needed, then sets header, summary bar, visible tab and panel in that order. It can
// run for any small change, so costly work over the books belongs in recompute or behind the
// revision check used for the line counts.
void TaxesView::refresh() {
    if (dirty_) recompute();
    const Workspace& books = store_.workspace();
    const LocalDate today = store_.today();
    const TaxesState& state = store_.state<TaxesState>();
    const double width = context().contentWidth();
    // The stored tab is passed through shownTab once, and the branches below compare with its
    // result, not with the raw string.
    const std::string_view tab = P::shownTab(state.tab);

    const P::Header headerView = P::header(figures_, tab, width);
    header()->setProps({QString::fromUtf8(textKey("Taxes")), headerView.showsTitle, !store_.backStack().empty(),
                        !store_.forwardStack().empty(), store_.isChatOpen()});
    Tabs::Props tabs;
    for (std::string_view item : P::tabs) tabs.items.push_back(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    tabs.selection = QString::fromUtf8(tab.data(), static_cast<qsizetype>(tab.size()));
    tabs_->setProps(tabs);
    newCode_->setVisible(headerView.newCode);
    newCode_->setProps({QString::fromUtf8(textKey("New tax code")), QStringLiteral("plus"), ColorRole::accent,
                        ColorRole::onAccent, false, true});
    // The two header actions exclude each other: where a new code can be added, export is hidden.
    export_->setVisible(!headerView.newCode);
    export_->setProps({QString::fromUtf8(textKey("Export for accountant")), QStringLiteral("square.and.arrow.down"),
                       ColorRole::accent, ColorRole::onAccent, headerView.exportCompact, headerView.exportEnabled});
    export_->setEnabled(headerView.exportEnabled);
    export_->setToolTip(headerView.exportHelp);

    const P::SummaryBar bar = P::summaryBar(figures_, today);
    ListSummaryBar::Props summary;
    summary.figures = bar.figures;
    summary.currency = books.reporting;
    summary.trailing = bar.trailing;
    summary.contentWidth = width;
    summaryBar_->setProps(std::move(summary));

    // True when an open panel takes the list's place at this width. The History bar is hidden
    // then, as it would filter a list that is not on screen.
    const bool replaces = P::panelReplacesList(state, width);
    // A period's panel follows the keys where it would stand beside the list, in the room the
    // page asks for once a period is chosen.
    TaxesState chosen = state;
    // The question is how the page would look once something is chosen, so an empty selection gets
    // a key before asking. Only the copy changes; the store's selection stays empty.
    if (!chosen.selected) chosen.selected = std::string();
    const PageRoom chosenRoom = P::room(true);
    // The width used is the one the page would get after asking for the panel's room, not the
    // present one. If the panel would cover the list, following the keys would hide the list at
    // the first arrow press, so it is switched off.
    const bool follows =
        !P::panelReplacesList(chosen, context().contentWidthAsking(chosenRoom.minWidth, chosenRoom.wants));
    summary_->list()->setChoiceFollowsKeys(follows);
    history_->list()->setChoiceFollowsKeys(follows);
    const double listWidth = P::listWidth(state, width);
    const int fiscalMonth = books.tax.fiscalYearStartMonth;
    historyBar_->setVisible(tab == P::historyTab && !replaces);
    if (tab == P::summaryTab) {
        lists_->setCurrentWidget(summary_);
        const SummaryTab::Inputs inputs{today, books.reporting, figures_.fiscalStart, state.selected, listWidth,
                                        rowMeasures()};
        SummaryTabView::Props props;
        // Worked out on every refresh and not in recompute, because it also depends on the
        // dismissed matches, which change without the books changing.
        props.notice = MatchNotice::notice(figures_.returns, books, today, seenMatches());
        props.empty = summaryModel_.empty;
        props.items = SummaryTab::items(summaryModel_, figures_.reserve, inputs);
        props.footers = SummaryTab::footerLines(summaryModel_);
        summary_->setProps(std::move(props));
    } else if (tab == P::historyTab) {
        lists_->setCurrentWidget(history_);
        // Rebuilt each time because it depends on the filter, year and selection in the state,
        // unlike the Summary model. refreshPanel reads its selected return and order afterwards.
        historyModel_ = HistoryTab::tab(figures_.returns, today, fiscalMonth, state);
        // A return opened from elsewhere (a change to its filing in the activity log) that is not
        // settled yet lives in Summary, not in the History of all years.
        if (state.selected && !historyModel_.selected && state.historyFilter == HistoryTab::filters[0] &&
            !state.historyYear && P::findReturn(figures_.returns, *state.selected)) {
            // Copied first, because state may refer to the very object the edit below changes.
            const std::string selected = *state.selected;
            store_.editState<TaxesState>([&](TaxesState& s) {
                s.tab = std::string(P::summaryTab);
                s.selected = selected;
            });
            // Stops here because the edit has made the tab and selection read above out of date;
            // the state handler asks for a new refresh that draws Summary and the panel.
            return;
        }
        historyBar_->setProps(historyModel_, state.historyFilter, state.historyYear, fiscalMonth);
        HistoryTab::RowInputs inputs;
        inputs.today = today;
        inputs.reporting = books.reporting;
        inputs.selected = state.selected;
        inputs.listWidth = listWidth;
        inputs.measures = rowMeasures();
        const AppStore* store = &store_;
        // Gives null for an id the books do not hold, which the row words as a payment made before
        // these books. The lambda refers to books directly, so inputs must not be kept beyond this
        // call.
        inputs.entry = [&books](const Uuid& id) -> const JournalEntry* {
            const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, id);
            return at ? &books.entries[*at] : nullptr;
        };
        inputs.account = [store](const Uuid& id) { return store->account(id); };
        std::optional<HistoryTab::Empty> empty;
        if (historyModel_.sections.empty()) empty = HistoryTab::empty(historyModel_, state.historyFilter);
        history_->setProps(HistoryTab::items(historyModel_, fiscalMonth, inputs), std::move(empty));
    } else {
        lists_->setCurrentWidget(codes_);
        // One walk of the entries per state of the books, not per refresh (a selection, a
        // width, a change of format).
        if (!codeLines_ || codeLinesRevision_ != booksRevision_) {
            // The map is shared and constant: codeLineCounts hands out the same one, and a later
            // recount replaces the pointer, leaving a map already handed out unchanged.
            codeLines_ = std::make_shared<const std::unordered_map<Uuid, int>>(CodesTab::lineCounts(books));
            codeLinesRevision_ = booksRevision_;
        }
        const std::unordered_map<Uuid, int>& counts = *codeLines_;
        std::vector<TaxCode> codes(books.taxCodes.begin(), books.taxCodes.end());
        std::vector<CodesTab::Row> rows;
        const AppStore* store = &store_;
        for (const TaxCode& code : codes) {
            const auto count = counts.find(code.id);
            // Codes without a posted line are absent from the map, so a missing entry means 0.
            rows.push_back(CodesTab::row(code, count == counts.end() ? 0 : count->second,
                                         [store](const Uuid& id) { return store->account(id); }));
        }
        // Row i describes code i; both vectors are filled in the order of the books and must stay
        // parallel.
        codes_->setRows(codes, std::move(rows), state.shownCodeID);
    }
    refreshPanel(state, width);
}

// Opens, updates, moves or deletes the panel to fit the selection. It must run after the tab step
// of refresh, since it reads historyModel_ and points into it or into figures_.
void TaxesView::refreshPanel(const TaxesState& state, double width) {
    const std::string_view tab = P::shownTab(state.tab);
    const bool reserve = tab == P::summaryTab && state.selected == P::reserveKey;
    const TaxReturn* taxReturn = nullptr;
    // The panel is given the key order of the list it was opened from: Summary's by default, the
    // filtered History order below.
    const std::vector<std::string>* order = &summaryModel_.order;
    if (tab == P::summaryTab && state.selected && !reserve) {
        taxReturn = P::findReturn(figures_.returns, *state.selected);
    } else if (tab == P::historyTab && historyModel_.selected) {
        // The model finds this return before it applies filter and year, so the panel stays open
        // when its row is filtered out.
        taxReturn = &*historyModel_.selected;
        order = &historyModel_.order;
    }
    // The list gives way only if there is a panel to show. A selected key that matches no return
    // therefore leaves the list visible instead of a blank page.
    const bool alone = P::panelReplacesList(state, width) && (taxReturn || reserve);
    // A panel is kept while it shows the same return, and one for another return is replaced, not
    // refilled. Deleting it clears the QPointer, so the check further down sees null and builds a
    // new one; deleting null does nothing.
    if (!taxReturn || (returnPanel_ && returnPanel_->returnID() != taxReturn->id())) delete returnPanel_.data();
    if (!reserve) delete reservePanel_.data();
    QWidget* panel = nullptr;
    const auto closePanel = [this] { select(std::nullopt); };
    const auto selectKey = [this](const std::string& key) { select(key); };
    if (taxReturn) {
        if (!returnPanel_) {
            returnPanel_ = new TaxReturnPanel(store_, context());
            returnPanel_->select = selectKey;
            returnPanel_->close = closePanel;
        }
        // Set on every refresh, also for a kept panel, so new figures, checks and layout reach it.
        // The revision lets it tell a change of the books from a mere redraw.
        returnPanel_->setProps({*taxReturn, *order, alone, checks_->check(*taxReturn), booksRevision_});
        panel = returnPanel_;
    } else if (reserve) {
        if (!reservePanel_) {
            reservePanel_ = new ReservePanel(store_, context(), figures_.fiscalStart);
            reservePanel_->select = selectKey;
            reservePanel_->close = closePanel;
        }
        reservePanel_->setProps({figures_.reserve, figures_.fiscalStart, summaryModel_.order, alone});
        panel = reservePanel_;
    }
    if (panel) {
        QWidget* host = alone ? aloneHost_ : panelHost_;
        // Moved only when the host differs, so ordinary refreshes leave the widget in place. Qt
        // hides a widget when its parent changes, so show is needed after the move.
        if (panel->parentWidget() != host) {
            panel->setParent(host);
            host->layout()->addWidget(panel);
            panel->show();
        }
    }
    split_->setVisible(!alone);
    aloneHost_->setVisible(alone);
    // The split opens its side only for a panel beside the list; with a lone panel, or none, it is
    // told to stay closed.
    split_->setProps({P::panelWidth, P::minListWidth, panel != nullptr && !alone});
}

} // namespace kelvo

#include "moc_TaxesView.cpp"
