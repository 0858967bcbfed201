/*
 * Runs the planner page: a stack with the forecast, scenarios and budgets bodies under one header
 * whose controls follow the shown tab. User actions change the store, the preferences or the
 * page's few fields and ask for a refresh, and `refresh` hands the resulting data to the shown
 * body. The planner books are a shared snapshot, dropped when the workspace, day, language or
 * format changes and rebuilt on the next use. Other screens steer the page through a request in
 * `PlannerState`, which it takes once and clears.
 */
#include "app/views/planner/PlannerView.h"

#include <QHBoxLayout>
#include <QStackedWidget>

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/HeaderActions.h"
#include "app/store/state/PlannerState.h"
#include "app/store/state/ReportsState.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/kit/layout/Scroll.h"
#include "app/views/kit/pickers/MonthSwitcher.h"
#include "app/views/planner/BudgetsTab.h"
#include "app/views/planner/ForecastChartCard.h"
#include "app/views/planner/ForecastTab.h"
#include "app/views/planner/ForecastTable.h"
#include "app/views/planner/ScenariosTab.h"
#include "app/views/planner/model/PlannerBooks.h"
#include "app/views/planner/model/PlannerShell.h"
#include "core/base/TextKey.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo {

namespace {

// The length is passed along because a string view need not end in a null character.
QString tabName(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

} // namespace

PlannerView::PlannerView(AppStore& store, ViewContext& context, AskAgent ask, QString tab,
                         std::optional<Uuid> openBudget, QWidget* parent)
    : ScreenBase(context, parent), store_(store), ask_(std::move(ask)), tab_(std::move(tab)),
      openBudget_(openBudget) {
    setObjectName(QStringLiteral("plannerPage"));
    buildHeader();

    // The order in which the bodies are added fixes their indexes, forecast 0, scenarios 1 and
    // budgets 2, which `refresh` uses as plain numbers.
    body_ = new QStackedWidget(this);
    auto* scroll = new ScrollArea(context, ScrollArea::Axis::vertical);
    scroll->setObjectName(QStringLiteral("plannerForecastScroll"));
    scroll->setAccessibleName(kelvo::tr("Forecast"));
    forecast_ = new ForecastTab(store);
    scroll->setWidget(forecast_);
    body_->addWidget(scroll);
    forecast_->onCompare = [this](std::vector<Uuid> ids) { setCompareIDs(ids); };
    forecast_->onOpenScenarios = [this] { setTab(tabName(PlannerShell::scenariosTab)); };
    forecast_->onClick = [this](const ForecastFigures::Click& click) { open(click); };
    forecast_->table()->onOpen = [this](Screen screen) { store_.setScreen(screen); };

    scenarios_ = new ScenariosTab(store, context);
    // The choice is kept in the page and goes back to the tab through `setData` at the next
    // refresh.
    scenarios_->onSelect = [this](const Uuid& id) {
        scenarioID_ = id;
        requestRefresh();
    };
    scenarios_->onDuplicate = [this](const Scenario& scenario) { duplicate(scenario); };
    scenarios_->onStart = [this](Scenario scenario) { start(std::move(scenario)); };
    scenarios_->onBlank = [this] { newScenario(); };
    scenarios_->onAsk = [this](const QString& question) {
        // Without an agent callback the chat just opens, and the question is not passed on.
        if (ask_) ask_(question);
        else store_.setChatOpen(true);
    };
    body_->addWidget(scenarios_);

    budgets_ = new BudgetsTab(store, context);
    body_->addWidget(budgets_);
    setBody(body_);

    connect(&store_, &AppStore::workspaceChanged, this, [this] {
        // `books()` builds only when the pointer is empty, so the reset has to come before the
        // refresh or the old figures would be shown again. Whoever still holds the old shared
        // pointer keeps that snapshot alive.
        books_.reset();
        requestRefresh();
    });
    for (auto signal : {&AppStore::todayChanged, &AppStore::languageChanged, &AppStore::formatVersionChanged})
        connect(&store_, signal, this, [this] {
            books_.reset();
            requestRefresh();
        });
    // These change only what the header shows, so the books snapshot is kept.
    for (auto signal : {&AppStore::backStackChanged, &AppStore::forwardStackChanged, &AppStore::isChatOpenChanged})
        connect(&store_, signal, this, &PlannerView::requestRefresh);
    connect(&context, &ViewContext::changed, this, &PlannerView::requestRefresh);
    // A hidden page leaves the request in the store and takes it in `onAppear`.
    store_.onStateChanged<PlannerState>(this, [this] {
        if (isVisible()) takeRequest();
    });
    // Taken before the first refresh so that the page opens on the requested tab; the handler
    // above does not act while the page is still hidden.
    takeRequest();
    refresh();
}

PlannerView::~PlannerView() = default;

// The reference holds only until a store signal resets `books_`; code that passes the books on
// copies the shared pointer, as `refresh` does.
const PlannerBooks& PlannerView::books() {
    if (!books_) books_ = PlannerBooks::of(store_.books(), store_.today());
    return *books_;
}

// Names are compared first and the tabs they map to second, so two names for one tab change `tab_`
// without resetting anything. The page's own fields, such as the chosen scenario, the open budget
// and the month offset, survive a switch.
void PlannerView::setTab(QString tab) {
    if (tab == tab_) return;
    // A tab left keeps nothing of its own state for the next time it shows.
    const PlannerShell::Tab left = PlannerShell::tabOf(tab_);
    if (left != PlannerShell::tabOf(tab)) {
        if (left == PlannerShell::Tab::scenarios) scenarios_->reset();
        if (left == PlannerShell::Tab::budgets) budgets_->reset();
    }
    tab_ = std::move(tab);
    requestRefresh();
}

void PlannerView::onAppear() { takeRequest(); }

void PlannerView::takeRequest() {
    const std::optional<std::string> request = store_.state<PlannerState>().plannerTab;
    if (!request) return;
    const std::optional<Uuid> record = store_.state<PlannerState>().plannerRecordID;
    // Both values were copied above, so they outlive this reset. Clearing before acting makes the
    // request count once: a further call finds no tab and returns.
    store_.editState<PlannerState>([](PlannerState& state) {
        state.plannerTab.reset();
        state.plannerRecordID.reset();
    });
    // The budget or the scenario asked for opens with its panel, its row the one shown.
    if (record && PlannerShell::tabOf(QString::fromStdString(*request)) == PlannerShell::Tab::budgets) openBudget_ = record;
    if (record && PlannerShell::tabOf(QString::fromStdString(*request)) == PlannerShell::Tab::scenarios) scenarioID_ = record;
    setTab(QString::fromStdString(*request));
}

std::vector<Uuid> PlannerView::compareIDs() const {
    // The stored choice is read anew on each call and matched with the scenarios the workspace has
    // now, so the page holds no copy that could go stale.
    return PlannerShell::compareIDs(PlannerShell::storedCompare(store_.preferences()), store_.workspace().scenarios);
}

void PlannerView::setCompareIDs(const std::vector<Uuid>& ids) {
    PlannerShell::storeCompare(store_.preferences(), ids);
    // The page listens to no signal from the preferences, so it has to ask for the refresh itself.
    requestRefresh();
}

// New, duplicated and ready-made scenarios all arrive here. If the store does not accept the
// change, the result is false and both the tab and the selection stay as they were.
bool PlannerView::start(Scenario scenario) {
    // Copied first, because the scenario is moved into the lambda below.
    const Uuid id = scenario.id;
    const bool added = store_.perform(kelvo::tr("Couldn’t add"), [scenario = std::move(scenario)](Workspace& books) {
        PlannerShell::append(books, scenario);
    });
    if (!added) return false;
    scenarioID_ = id;
    setTab(tabName(PlannerShell::scenariosTab));
    // `setTab` returns early when the scenarios tab is already shown, so without this call a
    // scenario started from there would not appear as the selected one.
    requestRefresh();
    return true;
}

void PlannerView::newScenario() { start(PlannerShell::blankScenario(store_.workspace().scenarios.size())); }

void PlannerView::duplicate(const Scenario& scenario) { start(PlannerShell::duplicate(scenario)); }

void PlannerView::askAI() {
    if (ask_) ask_(PlannerShell::askPrompt());
    else store_.setChatOpen(true);
}

// A click that names a screen goes there, even if it also carries a cash flow range; one with
// neither does nothing.
void PlannerView::open(const ForecastFigures::Click& click) {
    if (click.screen) {
        store_.setScreen(*click.screen);
        return;
    }
    if (!click.cashFlow) return;
    const auto [from, to] = *click.cashFlow;
    store_.editState<ReportsState>([from, to](ReportsState& state) {
        ReportOptions& options = state.reportOptions[ReportKind::cashFlow];
        // The old month and range are cleared first, so the options never hold a single month and
        // a custom range at once.
        options.month.reset();
        options.customFrom.reset();
        options.customTo.reset();
        // Dates within one month select that whole month: 5 to 31 October gives the month of 1
        // October. A span from 1 October to 30 November is kept as a custom range with both its
        // dates.
        if (from.year() == to.year() && from.month() == to.month()) {
            options.month = from.startOfMonth();
        } else {
            options.customFrom = from;
            options.customTo = to;
        }
    });
    // The options are written before the switch, so the report already has its period when it
    // opens.
    store_.setScreen(Screen::cashFlow);
}

void PlannerView::buildHeader() {
    ScreenHeader* bar = header();
    connectHeaderActions(*bar, store_);

    auto* trailing = new QWidget;
    auto* row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    tabs_ = new Tabs(trailing);
    tabs_->setObjectName(QStringLiteral("plannerTabs"));
    tabs_->onSelect = [this](const QString& item) { setTab(item); };
    row->addWidget(tabs_);
    // The stretch keeps the tabs at the leading edge and the controls at the trailing one. Hidden
    // groups take no room in the layout, so the single group shown stands at the end.
    row->addStretch(1);

    // Each tab's controls share one parent widget, so `refresh` shows or hides them with a single
    // call.
    const auto group = [&](const char* name) {
        auto* widget = new QWidget(trailing);
        widget->setObjectName(QString::fromLatin1(name));
        auto* line = new QHBoxLayout(widget);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        row->addWidget(widget);
        return std::pair{widget, line};
    };
    auto [forecast, forecastLine] = group("plannerForecastControls");
    forecastControls_ = forecast;
    updated_ = new TextLabel(Theme::uiSmall(), ColorRole::textTertiary, forecast);
    updated_->setObjectName(QStringLiteral("plannerUpdated"));
    forecastLine->addWidget(updated_);
    export_ = new HeaderButton(HeaderButton::Kind::secondary, forecast);
    export_->setObjectName(QStringLiteral("plannerExport"));
    export_->setProps({textKey("Export"), QStringLiteral("square.and.arrow.down"), ColorRole::accent, ColorRole::onAccent,
                       false, true});
    export_->onClick = [this] {
        // Read at the click, not when the button is built, so the export follows the current
        // comparison. The first compared scenario becomes the target; with none, the target is
        // made without a scenario.
        const std::vector<Uuid> ids = compareIDs();
        store_.setSheet(EditorSheet{sheets::Export{
            PlannerShell::exportTarget(ids.empty() ? std::nullopt : std::optional<Uuid>(ids.front())), {}}});
    };
    forecastLine->addWidget(export_);

    auto [scenario, scenarioLine] = group("plannerScenarioControls");
    scenarioControls_ = scenario;
    askButton_ = new StyledButton(scenario);
    askButton_->setObjectName(QStringLiteral("plannerAsk"));
    askButton_->onClick = [this] { askAI(); };
    scenarioLine->addWidget(askButton_);
    newScenario_ = new HeaderButton(HeaderButton::Kind::primary, scenario);
    newScenario_->setObjectName(QStringLiteral("plannerNewScenario"));
    BooksLock::mark(newScenario_);
    newScenario_->setProps({textKey("New scenario"), QStringLiteral("plus"), ColorRole::accent, ColorRole::onAccent,
                            false, true});
    newScenario_->onClick = [this] { newScenario(); };
    scenarioLine->addWidget(newScenario_);

    auto [budget, budgetLine] = group("plannerBudgetControls");
    budgetControls_ = budget;
    month_ = new MonthSwitcher(budget);
    month_->setObjectName(QStringLiteral("plannerBudgetMonth"));
    month_->onPick = [this](LocalDate picked) {
        // The month is kept as a distance from today and not as a date, so it moves with the
        // calendar: last month means October during November, and November once December begins.
        budgetOffset_ = PlannerShell::offsetOf(picked, store_.today());
        requestRefresh();
    };
    budgetLine->addWidget(month_);
    newBudget_ = new HeaderButton(HeaderButton::Kind::primary, budget);
    newBudget_->setObjectName(QStringLiteral("plannerNewBudget"));
    BooksLock::mark(newBudget_);
    newBudget_->setProps({textKey("New budget"), QStringLiteral("plus"), ColorRole::accent, ColorRole::onAccent, false,
                          true});
    newBudget_->onClick = [this] { store_.setSheet(EditorSheet{sheets::EditBudget{std::nullopt}}); };
    budgetLine->addWidget(newBudget_);
    bar->setTrailing(trailing);
}

void PlannerView::refresh() {
    header()->setProps({textKey("Planner"), true, !store_.backStack().empty(), !store_.forwardStack().empty(),
                        store_.isChatOpen()});
    // The tab names are their English titles, which the strip translates.
    tabs_->setProps({{QString::fromLatin1(textKey("Forecast")), QString::fromLatin1(textKey("Scenarios")),
                      QString::fromLatin1(textKey("Budgets"))},
                     tab_,
                     {},
                     {}});
    const PlannerShell::Tab shown = PlannerShell::tabOf(tab_);
    const double width = context().contentWidth();
    forecastControls_->setVisible(shown == PlannerShell::Tab::forecast);
    scenarioControls_->setVisible(shown == PlannerShell::Tab::scenarios);
    budgetControls_->setVisible(shown == PlannerShell::Tab::budgets);
    // Called for its effect of filling `books_`, which is then copied as a shared pointer so that
    // the tabs can hold on to the snapshot.
    books();
    const std::shared_ptr<const PlannerBooks> planner = books_;
    const LocalDate today = store_.today();

    // Only the shown tab gets new data. The others may hold older figures until they are shown,
    // when `setTab` asks for a refresh that brings them up to date.
    switch (shown) {
    case PlannerShell::Tab::forecast: {
        updated_->setText(PlannerShell::updatedText(today));
        // The figures are worked out again at each refresh from the books and the compared
        // scenarios, so a changed comparison needs no reset of the books.
        auto data = std::make_shared<const ForecastData>(ForecastFigures::data(*planner, compareIDs()));
        forecast_->setData(planner, std::move(data), width);
        body_->setCurrentIndex(0);
        break;
    }
    case PlannerShell::Tab::scenarios: {
        askButton_->setProps({PlannerShell::askTitle(width), false, false, true, QStringLiteral("sparkles")});
        scenarios_->setData(planner, scenarioID_, width);
        body_->setCurrentIndex(1);
        break;
    }
    case PlannerShell::Tab::budgets: {
        const LocalDate current = today.startOfMonth();
        const LocalDate month = PlannerShell::budgetMonth(today, budgetOffset_);
        MonthSwitcherProps props;
        props.month = month;
        props.current = current;
        const std::optional<LocalDate> earliest = planner->analytics().analyticsStart();
        // Books that start on 14 March allow months from 1 March. Without a start the earliest
        // bound stays unset, while the latest is the current month in either case.
        if (earliest) props.bounds.earliest = earliest->startOfMonth();
        props.bounds.latest = current;
        props.note = PlannerShell::booksStartNote(earliest);
        props.contentWidth = width;
        month_->setProps(props);
        // At a width of 999 the button is compact, at 1000 it is not.
        newBudget_->setHeaderCompact(width < 1000);
        budgets_->setData(planner, month, openBudget_, width);
        body_->setCurrentIndex(2);
        break;
    }
    }
}

} // namespace kelvo

#include "moc_PlannerView.cpp"
