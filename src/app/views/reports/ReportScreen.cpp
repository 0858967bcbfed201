/*
 * Shows one kind of report as a screen: a header, an options toolbar, and a body holding either
 * the scrolling report or an empty state, with a side for the ledger panel or the analysis pane.
 * Callbacks don't touch the widgets they affect: they change the store or `drill_`, and
 * `refresh()` then reads everything back and hands each widget its new state. The report options
 * and the analysis flag live in the store, while the drilled account is held by the screen itself.
 * The chat and the analysis exclude each other, as do the analysis and the drill.
 */
#include "app/views/reports/ReportScreen.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/EditorSheet.h"
#include "app/store/HeaderActions.h"
#include "app/store/ReportScreens.h"
#include "app/store/ScreenHandOver.h"
#include "app/store/state/ReportsState.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/layout/ActionEmptyState.h"
#include "app/views/kit/layout/DetailSplit.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/reports/AnalysisPanel.h"
#include "app/views/reports/ReportBody.h"
#include "app/views/reports/ReportLedgerPanel.h"
#include "app/views/reports/ReportNavigation.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "app/views/reports/ReportToolbar.h"
#include "app/views/reports/model/ReportDrill.h"
#include "app/views/reports/model/ReportPage.h"
#include "app/views/reports/model/ReportSettings.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

// Builds all widgets once and wires their callbacks; later changes only set properties and
// visibility. The first `refresh()` must stay at the end, because it uses every widget made here
// without a null check, except `tabs_`.
ReportScreen::ReportScreen(AppStore& store, ViewContext& context, ReportKind kind, QWidget* parent)
    : ScreenBase(context, parent), store_(store), kind_(kind) {
    setObjectName(QStringLiteral("reportPage"));
    buildHeader();
    toolbar_ = new ReportToolbar(store_);
    // The options go into the store before the refresh is requested, since `refresh()` takes them
    // from there and not from this callback.
    toolbar_->onOptions = [this](const ReportOptions& options) {
        ReportOptionsStore::setOptions(store_, options, kind_);
        requestRefresh();
    };
    toolbar_->onAnalyse = [this] {
        // Read before anything is changed, so that the edit below flips the flag as it stood at
        // the click. Opening also closes the chat and drops the drill; closing leaves both alone.
        const bool open = store_.state<ReportsState>().isAnalysisOpen;
        if (!open) {
            store_.setChatOpen(false);
            drill_.reset();
        }
        store_.editState<ReportsState>([&](ReportsState& state) { state.isAnalysisOpen = !open; });
    };
    setSummary(toolbar_);

    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    scroll_ = new ScrollArea(context, ScrollArea::Axis::vertical);
    scroll_->setObjectName(QStringLiteral("reportScroll"));
    scroll_->setAccessibleName(kelvo::tr(screenTitle(reportScreen(kind_))));
    body_ = new ReportBody(store_);
    body_->onOpen = [this](const ReportRow& row) {
        // The outcome depends on the account already drilled, so the current `drill_` is passed
        // along. Opening and closing a drill both end in `toggleDrill()`, which tells them apart
        // by comparing accounts.
        const ReportPage::RowClick click = ReportPage::click(store_.workspace(), row, drill_);
        switch (click.kind) {
        case ReportPage::RowClick::Kind::document: ReportNavigation::openDocument(store_, click.id); break;
        case ReportPage::RowClick::Kind::investments: ScreenHandOver::showInvestments(store_, click.id); break;
        case ReportPage::RowClick::Kind::drill:
        case ReportPage::RowClick::Kind::closeDrill: toggleDrill(click.id); break;
        case ReportPage::RowClick::Kind::nothing: break;
        }
    };
    scroll_->setWidget(body_);
    scroll_->setWidgetResizable(true);
    contentLayout->addWidget(scroll_, 1);

    emptyHost_ = new QWidget;
    auto* emptyLayout = new QVBoxLayout(emptyHost_);
    emptyLayout->setSpacing(14);
    // This stretch and its twin after the buttons share the spare height, which keeps the empty
    // state vertically centred.
    emptyLayout->addStretch(1);
    empty_ = new ActionEmptyState;
    empty_->setObjectName(QStringLiteral("reportEmpty"));
    emptyLayout->addWidget(empty_, 0, Qt::AlignHCenter);
    emptyButtons_ = new QWidget;
    auto* buttons = new QHBoxLayout(emptyButtons_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    auto* record = new HeaderButton(HeaderButton::Kind::primary);
    record->setObjectName(QStringLiteral("reportNewTransaction"));
    record->setProps({QString::fromUtf8(textKey("New transaction")), QStringLiteral("plus")});
    record->onClick = [this] {
        store_.setSheet(EditorSheet{sheets::NewEntry{TransactionKind::moneyIn, std::nullopt}});
    };
    auto* import = new HeaderButton(HeaderButton::Kind::secondary);
    import->setObjectName(QStringLiteral("reportImportStatement"));
    import->setProps({QString::fromUtf8(textKey("Import statement")), QStringLiteral("square.and.arrow.down")});
    import->onClick = [this] { store_.setScreen(Screen::banking); };
    buttons->addWidget(record);
    buttons->addWidget(import);
    emptyLayout->addWidget(emptyButtons_, 0, Qt::AlignHCenter);
    emptyLayout->addStretch(1);
    // The scroll area and this host have the same stretch, but `refresh()` shows exactly one of
    // them, so the visible one gets the full height.
    contentLayout->addWidget(emptyHost_, 1);

    panel_ = new ReportLedgerPanel(store_, context);
    // `drill_` is a member and not store state, so no store signal follows from clearing it and
    // the refresh has to be requested by hand.
    panel_->onClose = [this] {
        drill_.reset();
        requestRefresh();
    };
    analysis_ = new AnalysisPanel(store_, context);
    // The ledger panel and the analysis pane share the trailing side; one shows at a time.
    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->setSpacing(0);
    sideLayout->addWidget(panel_, 1);
    sideLayout->addWidget(analysis_, 1);
    split_ = new DetailSplit(context, content, side);
    setBody(split_);

    store_.onStateChanged<ReportsState>(this, [this] { requestRefresh(); });
    // The other half of the rule in `onAnalyse`: opening the chat closes the analysis. Closing the
    // chat doesn't bring the analysis back.
    connect(&store_, &AppStore::isChatOpenChanged, this, [this] {
        if (store_.isChatOpen() && store_.state<ReportsState>().isAnalysisOpen)
            store_.editState<ReportsState>([](ReportsState& state) { state.isAnalysisOpen = false; });
        requestRefresh();
    });
    // The back and forward stacks are watched because the header's arrows are enabled from them in
    // `refresh()`.
    for (auto signal : {&AppStore::workspaceChanged, &AppStore::todayChanged, &AppStore::backStackChanged,
                        &AppStore::forwardStackChanged})
        connect(&store_, signal, this, &ReportScreen::requestRefresh);
    refresh();
}

// Clears the report's state only when the store already points at another screen. Moving to the
// general ledger keeps the options, the analysis flag and the page room, so they are still there
// on the way back; moving to banking, for example, forgets them.
ReportScreen::~ReportScreen() {
    if (store_.screen() != reportScreen(kind_) && store_.screen() != Screen::generalLedger) {
        ReportOptionsStore::forget(store_, kind_);
        if (store_.state<ReportsState>().isAnalysisOpen)
            store_.editState<ReportsState>([](ReportsState& state) { state.isAnalysisOpen = false; });
        store_.setPageRoom(std::nullopt);
    }
}

void ReportScreen::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);
    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // Only the agings get tabs. For other kinds `tabs_` stays null, which is why `refresh()`
    // checks it.
    if (ReportSettings::isAging(kind_)) {
        tabs_ = new Tabs(trailing);
        tabs_->setObjectName(QStringLiteral("reportAgingTabs"));
        tabs_->onSelect = [this](const QString& item) {
            // Starts from the stored options and changes the aging side alone, so the other
            // choices survive a change of tab.
            ReportOptions options = ReportOptionsStore::options(store_, kind_);
            // `item` is the tab's fixed key, not its translated label, so the comparison holds in
            // every language. A key other than "Payables" means invoices.
            options.aging = item == QStringLiteral("Payables") ? DocumentKind::bill : DocumentKind::invoice;
            ReportOptionsStore::setOptions(store_, options, kind_);
            requestRefresh();
        };
        row->addWidget(tabs_);
    }
    row->addStretch(1);
    bar->setTrailing(trailing);
}

// Clicking the drilled account again closes the drill, and another account replaces it: with A
// open, A leaves none and B leaves B. The analysis is closed first because `refresh()` shows no
// drill while the analysis is up.
void ReportScreen::toggleDrill(const Uuid& account) {
    store_.editState<ReportsState>([](ReportsState& state) { state.isAnalysisOpen = false; });
    if (drill_ == account) drill_.reset();
    else drill_ = account;
    requestRefresh();
}

void ReportScreen::onAppear() { refresh(); }

void ReportScreen::onLeave() {}

void ReportScreen::updateRoom(double panel) {
    const PageRoom room = ReportPage::room(panel);
    // Written only when it differs, so repeated refreshes at the same panel width don't set the
    // store again.
    if (store_.pageRoom() != room) store_.setPageRoom(room);
}

void ReportScreen::refresh() {
    const ReportOptions options = ReportOptionsStore::options(store_, kind_);
    // A drill belongs to the options it was opened under, so any change of options drops it. On
    // the first run `lastOptions_` is empty and nothing is dropped.
    if (lastOptions_ && !(*lastOptions_ == options)) drill_.reset();
    lastOptions_ = options;
    // The options can make the shown kind differ from `kind_`. The report is built for the shown
    // kind, while the stored options, the title and the tabs stay tied to `kind_`.
    const ReportKind shown = ReportPage::shownKind(kind_, options);
    const Report report = ReportOptionsStore::report(store_, shown, options);
    const ReportContext context = ReportOptionsStore::context(store_);
    const ReportScreenState state = ReportPage::state(context, report);
    const bool ready = state.kind == ReportScreenState::Kind::ready;
    store_.setShownPeriod(ReportPage::shownPeriod(report));

    // The account is looked up afresh by its id each time, as the books may have changed. If it is
    // gone, the drill is dropped; the pointer is not kept beyond this run.
    const Account* account = nullptr;
    if (drill_)
        for (const Account& candidate : store_.workspace().accounts)
            if (candidate.id == *drill_) account = &candidate;
    if (!account) drill_.reset();
    // The panel stays open while the user moves between reports, but the agings and realized
    // gains have no analysis to show.
    const bool analysing =
        store_.state<ReportsState>().isAnalysisOpen && ready && ReportSettings::canAnalyse(kind_);
    // The analysis wins over a drill. Requiring at least one column also guarantees that the
    // fallback to column 0 further down exists.
    const bool drilled = !analysing && account && !report.columns.empty() && ready;
    const double panel = ReportPage::panelWidth(analysing, drilled);
    // The local `context` hides the inherited method of the same name, hence `this->`.
    const double contentWidth = this->context().contentWidth();

    header()->setProps({textKey(screenTitle(reportScreen(kind_)).data()), ReportPage::showsTitle(contentWidth),
                        !store_.backStack().empty(), !store_.forwardStack().empty(), store_.isChatOpen()});
    if (tabs_)
        tabs_->setProps({{QStringLiteral("Receivables"), QStringLiteral("Payables")},
                         options.aging == DocumentKind::bill ? QStringLiteral("Payables") : QStringLiteral("Receivables"),
                         {},
                         {{QStringLiteral("Receivables"), kelvo::tr("Receivables")},
                          {QStringLiteral("Payables"), kelvo::tr("Payables")}}});
    // The last property is the stored flag that `onAnalyse` flips, not `analysing`, which can be
    // false while the flag is set, for instance when the report isn't ready.
    toolbar_->setProps({kind_, shown, options, ready, ReportPage::compact(contentWidth, panel),
                        store_.state<ReportsState>().isAnalysisOpen},
                       report);

    scroll_->setVisible(ready);
    emptyHost_->setVisible(!ready);
    if (ready) {
        body_->setReport(report, options, drill_);
    } else if (state.kind == ReportScreenState::Kind::emptyBooks) {
        empty_->setProps({QStringLiteral("chart.bar.doc.horizontal"), QString::fromUtf8(textKey("Nothing posted yet")),
                          ReportPage::emptyMessage(kind_), std::nullopt});
        emptyButtons_->show();
    } else {
        // Copied out because the button's callback runs after this refresh has ended and needs the
        // date by value.
        const LocalDate start = state.start;
        empty_->setProps({QStringLiteral("calendar.badge.exclamationmark"),
                          QString::fromUtf8(textKey("Before your books start")),
                          ReportPage::beforeMessage(context, report, start),
                          ActionEmptyState::Action{ReportPage::beforeAction(start), QStringLiteral("arrow.forward"),
                                                   false, [this, start] {
                                                       // The options are read again at the click, so the
                                                       // new ones build on what is stored then and not on
                                                       // this refresh's copy.
                                                       ReportOptionsStore::setOptions(
                                                           store_,
                                                           ReportPage::beforeOptions(
                                                               ReportOptionsStore::options(store_, kind_), kind_, start),
                                                           kind_);
                                                       requestRefresh();
                                                   }}});
        // This state carries its own action, so the buttons for recording and importing are
        // hidden; the empty books state shows them again.
        emptyButtons_->hide();
    }
    if (drilled) {
        // Drills into the summary column when its index is valid, otherwise into the first. With
        // three columns, 2 is used as it is, while -1 or 3 falls back to 0.
        const int summary = report.summaryColumn();
        const ReportColumn& column =
            report.columns[summary >= 0 && summary < static_cast<int>(report.columns.size()) ? summary : 0];
        panel_->setDrill(ReportDrill::make(context, *account, report, column), account->id, column);
    }
    panel_->setVisible(drilled);
    analysis_->setVisible(analysing);
    if (analysing) analysis_->setReport(report);
    split_->setProps({panel, 560, drilled || analysing});
    updateRoom(panel);
}

} // namespace kelvo
