/*
 * Builds the home screen, chooses between the guided setup and the dashboard, and keeps the
 * dashboard's cards filled and placed. Store and context signals lead to refresh, which updates
 * the header, picks the body and, for the dashboard, calls fillDashboard. Signals that change the
 * figures themselves first drop the cached books and figures; the others reuse them. Cards get
 * their content before OverviewDashboard measures them, because their heights decide its layout
 * and its own fixed height. Clicks go back as callbacks that change the store or a preference.
 */
#include "app/views/overview/OverviewView.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <variant>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/HeaderActions.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/SetupState.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/overview/CashChartCard.h"
#include "app/views/overview/DashboardCards.h"
#include "app/views/overview/FigureTilesView.h"
#include "app/views/overview/model/OverviewBooks.h"
#include "app/views/overview/model/OverviewLayout.h"
#include "app/views/overview/model/OverviewText.h"
#include "core/base/TextKey.h"
#include "core/books/SetupChecklist.h"
#include "core/books/WorkspaceCore.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

// figure and span record which preference values tiles and chart were worked out for. Both are
// empty in a new object, so the first fill computes the two parts.
struct OverviewView::Figures {
    std::optional<OverviewFigure> figure;
    std::array<StatTile, 4> tiles;
    std::optional<int> span;
    CashChartModel::Chart chart;
    AccountsModel::Setup setup;
    MonthProfitModel::Card profit;
    std::vector<TargetsModel::Row> targets;
    AccountsModel::Card accounts;
};

OverviewDashboard::OverviewDashboard(QWidget* parent)
    : QWidget(parent), setup_(new SetupCard(this)), tiles_(new FigureTilesView(this)), chart_(new CashChartCard(this)),
      attention_(new NeedsAttentionCard(this)), profit_(new MonthProfitCard(this)), targets_(new TargetsCard(this)),
      accounts_(new AccountsCard(this)) {
    setObjectName(QStringLiteral("overviewDashboard"));
    // The height is fixed because place() sets it from the cards; the width follows the scroll
    // area.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Places the cards even when neither flag has changed, since new content may have changed their
// heights.
void OverviewDashboard::setLayout(bool wide, bool showsSetupCard) {
    wide_ = wide;
    showsSetup_ = showsSetupCard;
    setup_->setVisible(showsSetupCard);
    place();
}

// place() also sets the height, which can bring another resize event. At the same width it arrives
// at the same height, so this settles.
void OverviewDashboard::resizeEvent(QResizeEvent*) { place(); }

void OverviewDashboard::place() {
    // 32 are kept free on each side; put adds the left 32, so the x values below count from the
    // inner edge.
    const double inner = width() - 64;
    const QRectF bounds(rect());
    const auto put = [&](QWidget* widget, double x, double y, double w, double h) {
        widget->setGeometry(CardPaint::visual(this, bounds, QRectF(32 + x, y, w, h)).toRect());
    };
    double y = 20;
    // Without the setup card no space or gap is left for it, and the tiles start at the top
    // margin.
    if (showsSetup_) {
        const int height = setup_->sizeHint().height();
        put(setup_, 0, y, inner, height);
        y += height + 16;
    }
    // The tiles' height depends on the column count from their last setTiles, so that call has to
    // come before this one.
    const int tilesHeight = tiles_->heightFor(static_cast<int>(inner));
    put(tiles_, 0, y, inner, tilesHeight);
    y += tilesHeight + 16;
    if (wide_) {
        const double chartWidth = inner - OverviewLayout::attentionWidth - 16;
        // Cards side by side are measured at their own widths and both get the greater height, so
        // the row ends on one line.
        const double rowA = std::max(chart_->heightFor(static_cast<int>(chartWidth)),
                                     attention_->heightFor(static_cast<int>(OverviewLayout::attentionWidth)));
        put(chart_, 0, y, chartWidth, rowA);
        put(attention_, chartWidth + 16, y, OverviewLayout::attentionWidth, rowA);
        y += rowA + 16;
        // Two gaps of 16 come off before dividing. At a width of 1184 the inner width is 1120,
        // each card is about 362.7 wide, they start at 0, 378.7 and 757.3, and the last ends at
        // 1120.
        const double third = (inner - 32) / 3;
        const double rowB = std::max({profit_->heightFor(static_cast<int>(third)), targets_->heightFor(static_cast<int>(third)),
                                      accounts_->heightFor(static_cast<int>(third))});
        put(profit_, 0, y, third, rowB);
        put(targets_, third + 16, y, third, rowB);
        put(accounts_, 2 * (third + 16), y, third, rowB);
        y += rowB;
    } else {
        const int chart = chart_->heightFor(static_cast<int>(inner));
        put(chart_, 0, y, inner, chart);
        y += chart + 16;
        const int attention = attention_->heightFor(static_cast<int>(inner));
        put(attention_, 0, y, inner, attention);
        y += attention + 16;
        // Profit and targets still share a row here: at an inner width of 800 each is 392 wide and
        // the second starts at 408. Chart, attention and accounts take the full width.
        const double half = (inner - 16) / 2;
        const double row = std::max(profit_->heightFor(static_cast<int>(half)), targets_->heightFor(static_cast<int>(half)));
        put(profit_, 0, y, half, row);
        put(targets_, half + 16, y, half, row);
        y += row + 16;
        const int accounts = accounts_->heightFor(static_cast<int>(inner));
        put(accounts_, 0, y, inner, accounts);
        y += accounts;
    }
    // y is now the lower edge of the last card, with no gap added after it; 20 more make the
    // bottom margin.
    setFixedHeight(static_cast<int>(y + 20));
}

OverviewView::OverviewView(AppStore& store, ViewContext& context, OverviewParts parts, QWidget* parent)
    : ScreenBase(context, parent), store_(store), parts_(std::move(parts)) {
    setObjectName(QStringLiteral("overviewPage"));
    buildHeader();

    // The order of the two pages matters: showSetup selects the setup by index 0 and the dashboard
    // by index 1.
    body_ = new QStackedWidget(this);
    auto* setupScroll = new ScrollArea(context, ScrollArea::Axis::vertical);
    // Stays empty until showSetup first needs the guided setup, so a user who has finished it
    // never has it built.
    setupPage_ = new QWidget;
    auto* setupColumn = new QVBoxLayout(setupPage_);
    setupColumn->setContentsMargins(0, 40, 0, 40);
    setupScroll->setWidget(setupPage_);
    body_->addWidget(setupScroll);

    auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical);
    scroll->setObjectName(QStringLiteral("overviewScroll"));
    scroll->setAccessibleName(kelvo::tr("Overview"));
    dashboard_ = new OverviewDashboard;
    scroll->setWidget(dashboard_);
    body_->addWidget(scroll);
    setBody(body_);

    FigureTilesView* tiles = dashboard_->tiles();
    // A target is either a screen to go to or, for anything else, the sheet that edits the
    // company's value. setTiles uses the same test to mark cards for the books lock.
    tiles->onOpen = [this](const TileTarget& target) {
        if (const auto* screen = std::get_if<Screen>(&target))
            store_.setScreen(*screen);
        else
            store_.setSheet(EditorSheet(sheets::CompanyValue{}));
    };
    // Nothing is dropped from the cache here: fillDashboard sees that the stored figure differs
    // from the cached one and works out the tiles alone. The chart's span below works the same
    // way.
    tiles->onPick = [this](OverviewFigure figure) {
        storeOverviewFigure(store_.preferences(), figure);
        requestRefresh();
    };
    CashChartCard* chart = dashboard_->chart();
    chart->onSpan = [this](int span) {
        CashChartModel::storeSpan(store_.preferences(), span);
        requestRefresh();
    };
    chart->onMonth = [this](LocalDate month) {
        // The month is set before the screen changes, so the transactions screen finds it in place
        // when it opens.
        store_.editState<LedgerState>([month](LedgerState& state) { state.transactionsMonth = month; });
        store_.setScreen(Screen::transactions);
    };
    dashboard_->attention()->onOpenAll = [this] { store_.setAttentionOpen(true); };
    dashboard_->profit()->onOpen = [this] { store_.setScreen(Screen::analytics); };
    dashboard_->targets()->onOpen = [this] { store_.setScreen(Screen::goals); };
    dashboard_->accounts()->onOpen = [this] { store_.setScreen(Screen::banking); };
    dashboard_->setupCard()->onContinue = [this] {
        store_.perform(kelvo::tr("Couldn’t save"), [](Workspace& books) { books.setup.isSkipped = false; });
    };

    if (parts_.watchAttention)
        parts_.watchAttention(store_, this, [this] {
            // The flag stays set until fillDashboard next runs, so a change that arrives while the
            // guided setup is showing isn't lost.
            attentionStale_ = true;
            requestRefresh();
        });
    // Taken before the connection below, so that the first change has an earlier state to be
    // compared with.
    seen_ = OverviewLayout::seen(store_.workspace());
    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        // The order matters: the cache is dropped first, then the earlier setup state in seen_ is
        // compared with the new workspace, and only then is seen_ renewed. Renewing it sooner
        // would leave no difference to find.
        resetFigures();
        // The setup completed from the guided setup: it stays for its ready view.
        if (OverviewLayout::holdsReadyView(seen_, store_.workspace()))
            store_.editState<SetupState>([](SetupState& state) { state.setupReadyPending = true; });
        seen_ = OverviewLayout::seen(store_.workspace());
        requestRefresh();
    });
    // The books are the same, but figures and texts made from them depend on the day, the language
    // and the formats, so the cache goes too; seen_ needs no update.
    for (auto signal : {&AppStore::todayChanged, &AppStore::languageChanged, &AppStore::formatVersionChanged})
        connect(&store_, signal, this, [this] {
            resetFigures();
            requestRefresh();
        });
    store_.onStateChanged<SetupState>(this, [this] { requestRefresh(); });
    // These three only feed the header's buttons, so the cached figures stay.
    for (auto signal : {&AppStore::backStackChanged, &AppStore::forwardStackChanged, &AppStore::isChatOpenChanged})
        connect(&store_, signal, this, &OverviewView::requestRefresh);
    connect(&context, &ViewContext::changed, this, &OverviewView::requestRefresh);
    // Fills the view at once. It has to come last, as it uses the header, the body and the
    // dashboard made above.
    refresh();
}

// Defined here because Figures is complete only in this file, and the unique_ptr that holds it
// needs the full type to delete it.
OverviewView::~OverviewView() = default;

// Both go together, as the figures are worked out from books_. This doesn't redraw anything;
// callers ask for the refresh themselves.
void OverviewView::resetFigures() {
    books_.reset();
    figures_.reset();
}

void OverviewView::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);

    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    monthLine_ = new TextLabel(Theme::uiSmall(), ColorRole::textSecondary, trailing);
    monthLine_->setObjectName(QStringLiteral("overviewMonth"));
    row->addWidget(monthLine_);
    auto* dot = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, trailing);
    dot->setText(QStringLiteral("·"));
    row->addWidget(dot);
    auto* reporting = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, trailing);
    // refresh finds this label by its object name and passes over a missing one silently, so
    // renaming it here alone would leave the currency line empty.
    reporting->setObjectName(QStringLiteral("overviewReporting"));
    row->addWidget(reporting);
    row->addStretch(1);
    newTransaction_ = new HeaderButton(HeaderButton::Kind::primary, trailing);
    newTransaction_->setObjectName(QStringLiteral("overviewNewTransaction"));
    BooksLock::mark(newTransaction_);
    newTransaction_->setProps({textKey("New transaction"), QStringLiteral("plus"), ColorRole::systemBlue,
                               ColorRole::white, false, true});
    newTransaction_->onClick = [this] { store_.setSheet(EditorSheet(sheets::Entry{})); };
    row->addWidget(newTransaction_);
    bar->setTrailing(trailing);
}

OverviewFigure OverviewView::figure() const { return storedOverviewFigure(store_.preferences()); }

void OverviewView::onAppear() {
    visible_ = true;
    // A page that opens on the dashboard leaves the page room alone.
    if (showsSetup_) store_.setPageRoom(OverviewLayout::setupRoom);
}

void OverviewView::onLeave() {
    visible_ = false;
    // Gives the room back only if it is still the setup's, so a value set by someone else in the
    // meantime survives.
    if (store_.pageRoom() == OverviewLayout::setupRoom) store_.setPageRoom(std::nullopt);
}

// Switches the body and, while the page is visible, claims or gives back the page room the setup
// needs. When hidden it only records the state, and onAppear makes the claim later.
void OverviewView::showSetup(bool setup) {
    body_->setCurrentIndex(setup ? 0 : 1);
    // Repeated refreshes stop here. The first call for the dashboard does too, since showsSetup_
    // starts false and no room has been claimed; the first call for the setup goes on to build it.
    if (setup == showsSetup_ && (!setup || setupFlow_)) return;
    showsSetup_ = setup;
    if (setup && !setupFlow_) {
        // Built once and kept for later visits. If the part is absent or returns null, a note
        // takes its place, so setupFlow_ is set after this block in either case.
        setupFlow_ = parts_.setupFlow ? parts_.setupFlow(store_, context(), setupPage_) : nullptr;
        if (!setupFlow_) {
            auto* note = new TextLabel(Theme::ui(), ColorRole::textSecondary, setupPage_);
            note->setText(kelvo::tr("This screen isn’t available in this version yet."));
            note->setAlignment(Qt::AlignCenter);
            setupFlow_ = note;
        }
        setupPage_->layout()->addWidget(setupFlow_);
    }
    if (!visible_) return;
    if (setup)
        store_.setPageRoom(OverviewLayout::setupRoom);
    else if (store_.pageRoom() == OverviewLayout::setupRoom)
        store_.setPageRoom(std::nullopt);
}

void OverviewView::refresh() {
    const Workspace& books = store_.workspace();
    header()->setProps({textKey("Overview"), true, !store_.backStack().empty(), !store_.forwardStack().empty(),
                        store_.isChatOpen()});
    monthLine_->setText(OverviewText::date(store_.today(), "yMMMM", true));
    if (auto* reporting = header()->findChild<QLabel*>(QStringLiteral("overviewReporting")))
        reporting->setText(kelvo::tr("Reporting in %@", books.reporting.rawValue()));

    // The choice rests on the workspace and on the pending ready view, which is why a change to
    // either leads to a refresh.
    const bool dashboard = OverviewLayout::showsDashboard(books, store_.state<SetupState>().setupReadyPending);
    showSetup(!dashboard);
    // While the setup shows, no figures are worked out; the cache stays as it is until the
    // dashboard returns.
    if (dashboard) fillDashboard();
}

void OverviewView::fillDashboard() {
    if (!books_) books_ = OverviewBooks::of(store_.books(), store_.today());
    const OverviewBooks& books = *books_;
    // Noted before the figures are created, because the attention rows below need to know whether
    // this pass started from an empty cache.
    const bool fresh = !figures_;
    if (fresh) {
        figures_ = std::make_unique<Figures>();
        figures_->setup = AccountsModel::setup(books);
        figures_->profit = MonthProfitModel::card(books);
        figures_->targets = TargetsModel::rows(books);
        figures_->accounts = AccountsModel::card(books);
    }
    const OverviewFigure chosen = figure();
    // An empty optional differs from every value, so this is true on a fresh cache as well as
    // after a new choice.
    if (figures_->figure != chosen) {
        figures_->figure = chosen;
        figures_->tiles = FigureTiles::tiles(books, chosen);
    }
    const int span = CashChartModel::storedSpan(store_.preferences());
    if (figures_->span != span) {
        figures_->span = span;
        figures_->chart = CashChartModel::chart(books, span);
    }
    // The page width decides the layout, not the dashboard's own width, which may not be set yet.
    const double width = context().contentWidth();
    const bool wide = OverviewLayout::isWide(width);
    dashboard_->setupCard()->setSetup(figures_->setup);
    dashboard_->tiles()->setTiles(figures_->tiles, chosen, figureChoices(!books.books().holdings.empty()), width);
    dashboard_->chart()->setChart(figures_->chart, books.reporting());
    // The rows are widgets, so they are remade only for fresh figures or after the watcher
    // reported a change; a refresh for the width or the chat keeps the present ones. Without the
    // part, the card gets no rows and a total of 0.
    if (fresh || attentionStale_) {
        attentionStale_ = false;
        std::vector<QWidget*> rows;
        std::size_t total = 0;
        if (parts_.attentionRows) total = parts_.attentionRows(store_, 5, dashboard_->attention(), rows);
        dashboard_->attention()->setItems(std::move(rows), total);
    }
    dashboard_->profit()->setCard(figures_->profit);
    dashboard_->targets()->setRows(figures_->targets, books.reporting());
    dashboard_->accounts()->setCard(figures_->accounts, !wide);
    // Comes last because it measures the cards: called earlier, it would size the dashboard for
    // their previous content and the tiles' previous column count.
    dashboard_->setLayout(wide, OverviewLayout::showsSetupCard(books.books()));
}

} // namespace kelvo

#include "moc_OverviewView.cpp"
