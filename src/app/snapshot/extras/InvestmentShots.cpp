// The investments shots of the default run over the second company's books with investments:
// the investments page and the screens that show investment figures, and every investment form.

#include "app/snapshot/extras/ExtrasShots.h"

#include "app/snapshot/Drive.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStore.h"
#include "app/store/state/ChartState.h"
#include "app/store/state/InvestmentsState.h"
#include "app/store/state/SettingsState.h"
#include "app/views/calendar/CalendarView.h"
#include "app/views/investments/InvestmentsView.h"
#include "app/views/investments/RenameNameSheet.h"
#include "app/views/investments/TradeImportSheet.h"
#include "app/views/investments/model/InvestmentsPage.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/planner/PlannerView.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "core/import/CSVTable.h"
#include "core/investments/InvestmentOrdering.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleLog.h"
#include "core/samples/SecondCompany.h"

namespace kelvo::Snapshot {

namespace {

using Extras::accountWithCode;
namespace fs = std::filesystem;

constexpr const char* brokerTrades =
    "TradeDate,Symbol,Description,Buy/Sell,Quantity,T. Price,Comm/Fee,Proceeds,CurrencyPrimary\n"
    "2026-03-12,AAPL,Apple Inc,BUY,80,160.00,-1.00,-12800.00,USD\n"
    "2026-05-06,VOO,Vanguard S&P 500 ETF,BUY,25,480.00,-4.00,-12000.00,USD\n"
    "2026-08-14,AAPL,Apple Inc,DIVIDEND,,,,24.00,USD\n"
    "2026-09-03,MSFT,Microsoft Corp,BUY,10,410.00,-1.00,-4100.00,USD\n"
    "2026-10-06,NVDA,NVIDIA Corp,BUY,20,118.00,-1.00,-2360.00,USD\n"
    "2026-10-20,TSLA,Tesla Inc,SELL,-5,250.00,-1.00,1250.00,USD";

// One investments script: the store, the books copy its look-ups read, and the shot steps.
class InvestmentShots {
public:
    // The books are copied once, here. Pointers found through books() therefore stay good while
    // the script changes the store, but later edits of the store do not show up in them.
    InvestmentShots(AppStore& store, fs::path folder)
        : store_(store), folder_(std::move(folder)), books_(store.workspace()) {}

    [[nodiscard]] const Workspace& books() const { return books_; }

    // Selection and grouping reach the view through its page state and are not written to the
    // store, so one shot leaves neither behind for the next.
    void page(const std::string& name, std::optional<Uuid> selected = std::nullopt, std::string grouping = "Type") {
        store_.setScreen(Screen::investments);
        InvestmentsPageState state;
        state.grouping = std::move(grouping);
        state.selectedID = selected;
        Extras::windowShot(store_, Screen::investments, pageOf(state), file(name));
    }
    void screen(const std::string& name, Screen shown) {
        store_.setScreen(shown);
        Extras::windowShot(store_, file(name));
    }
    // The form goes through a Drive so that refit() can run between building it and shooting it, a
    // step that Extras::sheetShot() does not have.
    void form(const std::string& name, const EditorSheet& sheet) {
        Drive drive(editorView(store_, sheet));
        drive.window().refit();
        drive.shot(file("form-" + name));
        drive.close();
    }
    void form(const std::string& name, const SnapshotView& view) {
        Drive drive(view);
        drive.window().refit();
        drive.shot(file("form-" + name));
        drive.close();
    }
    // The factory keeps its own copy of the state, so it can be called after this function has
    // returned. It gets the store only when called, which is why it can be static and also serve
    // the command menu shot.
    [[nodiscard]] static PageFactory pageOf(InvestmentsPageState state) {
        return [state](const PageRoute&, AppStore& books, ViewContext& context) -> QWidget* {
            return new InvestmentsView(books, context, state);
        };
    }
    [[nodiscard]] fs::path file(const std::string& name) const { return folder_ / (name + ".png"); }

private:
    AppStore& store_;
    fs::path folder_;
    Workspace books_;
};

// The pointer leads into `books`; null means that no holding passed the test, and idOfHolding()
// turns that into no id.
const Holding* holdingWhere(const Workspace& books, const std::function<bool(const Holding&)>& test) {
    for (const Holding& holding : books.holdings)
        if (test(holding)) return &holding;
    return nullptr;
}

const InvestmentTrade* tradeWhere(const Workspace& books, const std::function<bool(const InvestmentTrade&)>& test) {
    for (const InvestmentTrade& trade : books.trades)
        if (test(trade)) return &trade;
    return nullptr;
}

std::optional<Uuid> idOfHolding(const Holding* holding) {
    return holding ? std::optional<Uuid>(holding->id) : std::nullopt;
}

void settingsOn(AppStore& store, SettingsSection section) {
    // The section is set before the screen changes, so the settings come up on it at once.
    store.editState<SettingsState>([section](SettingsState& state) { state.settingsSection = section; });
    store.setScreen(Screen::settings);
}

} // namespace

void renderInvestments(const fs::path& folder) {
    SampleLog log("Second company sample: ");
    const std::unique_ptr<AppStore> made = store(SecondCompany::demo(log));
    // From here on `store` is this local store and hides the function of the same name that made
    // it.
    AppStore& store = *made;
    if (store.isSidebarCollapsed()) store.toggleSidebar(false);
    InvestmentShots shots(store, folder);
    const Workspace& books = shots.books();
    const LocalDate today = store.today();
    const Holding* btc = holdingWhere(books, [](const Holding& h) { return h.symbol == "BTC"; });

    shots.page("investments");
    shots.page("investments-detail", idOfHolding(btc));
    shots.screen("investments-pl", Screen::profitAndLoss);
    shots.screen("investments-balance", Screen::balanceSheet);
    shots.screen("investments-cashflow", Screen::cashFlow);
    shots.screen("investments-analytics", Screen::analytics);
    shots.screen("investments-overview", Screen::overview);
    // The planner view gets its tab as an argument, so the shot does not depend on a tab
    // remembered elsewhere.
    store.setScreen(Screen::planner);
    Extras::windowShot(
        store, Screen::planner,
        [](const PageRoute&, AppStore& shown, ViewContext& context) -> QWidget* {
            return new PlannerView(shown, context, {}, QStringLiteral("Forecast"));
        },
        shots.file("investments-planner"));
    settingsOn(store, SettingsSection::fiscal);
    Extras::windowShot(store, shots.file("investments-closing"));
    shots.form("holding", sheets::NewHolding{std::nullopt, std::nullopt});
    shots.page("investments-where-held", std::nullopt, "Where held");

    const std::vector<Holding> holdings(books.holdings.begin(), books.holdings.end());
    const std::vector<std::string> heldAt = holdingNames(holdings, HoldingNameKind::heldAt, Format::state().locale);
    // front() and back() of an empty list are undefined, so books without held-at names skip both
    // forms.
    if (!heldAt.empty()) {
        shots.form("holding-here", sheets::NewHolding{heldAt.front(), std::nullopt});
        // The new-name field starts at the last held-at name in lower case, so the sheet shows a
        // rename onto a name the books already use.
        QString lower = QString::fromStdString(heldAt.back()).toLower();
        // With a single name front() and back() are the same, and the sheet then shows that name
        // being changed to its own lower-case form.
        const std::string first = heldAt.front();
        shots.form("rename-held-at", [&store, first, lower](ViewContext& context) -> QWidget* {
            auto* sheet = new RenameNameSheet(store, context, HoldingNameKind::heldAt, first, [] {});
            // The text goes in through the field's edit callback, so the sheet learns of it as it
            // would from typing. The field is found by its object name; if the two stop matching,
            // the sheet is shot without the new name.
            if (auto* field = sheet->findChild<TextField*>(QStringLiteral("renameName"))) field->onEdited(lower);
            return sheet;
        });
    }
    const Holding* bond = holdingWhere(books, [](const Holding& h) { return h.type == InvestmentType::bonds; });
    // Without a bond the editor still opens, with no holding. The sale, opening and dividend forms
    // below are left out when no trade matches.
    shots.form("holding-bond", sheets::EditHolding{bond ? std::optional<Holding>(*bond) : std::nullopt});
    shots.form("trade", sheets::NewTrade{idOfHolding(btc), TradeKind::sell});
    if (const InvestmentTrade* sale =
            tradeWhere(books, [](const InvestmentTrade& t) { return t.kind == TradeKind::sell; }))
        shots.form("trade-sale", sheets::EditTrade{*sale});
    shots.form("prices", sheets::Prices{});
    const Holding* aapl = holdingWhere(books, [](const Holding& h) { return h.symbol == "AAPL"; });
    if (aapl) {
        const Uuid aaplID = aapl->id;
        // The kind alone could pick the opening of another holding, so the holding's id is tested
        // too.
        if (const InvestmentTrade* opening = tradeWhere(books, [&aaplID](const InvestmentTrade& t) {
                return t.kind == TradeKind::opening && t.holdingID == aaplID;
            }))
            shots.form("trade-opening", sheets::EditTrade{*opening});
    }
    // Outside the check on `aapl`: without that holding the split form opens with none chosen.
    shots.form("trade-split", sheets::NewTrade{idOfHolding(aapl), TradeKind::split});
    // Picked by the tax withheld and not by the kind of trade, so that the form has a withholding
    // to show.
    if (const InvestmentTrade* income =
            tradeWhere(books, [](const InvestmentTrade& t) { return t.taxWithheld > Decimal(0); }))
        shots.form("trade-dividend", sheets::EditTrade{*income});

    // The options are stored under the report's kind and must be in place before the screen is
    // shot.
    ReportOptions gains;
    gains.preset = DatePreset::yearToDate;
    gains.asOf = AsOfPreset::today;
    gains.showsCodes = true;
    ReportOptionsStore::setOptions(store, gains, ReportKind::realizedGains);
    shots.screen("investments-gains", Screen::investmentGains);
    shots.form("investment-settings", sheets::InvestmentSettingsSheet{});
    // Parsed once and shared, so both import shots show one file under one id. Each builder holds
    // the pointer by value and so keeps the file alive for itself.
    const auto trades = std::make_shared<const TradeFile>(
        TradeFile{Uuid::random(), "ibkr-trades-2026.csv", CSVTable::parse(brokerTrades)});
    for (const bool review : {false, true})
        shots.form(review ? "import-trades-review" : "import-trades",
                   [&store, trades, review](ViewContext& context) -> QWidget* {
                       return new TradeImportSheet(store, context, *trades, review, [] {});
                   });

    const std::optional<Uuid> crypto = Extras::idOf(accountWithCode(books, "1650"));
    // A whole new state is put in, so apart from the selected account it carries only defaults.
    // Without an account "1650" nothing is selected.
    ChartState chart;
    chart.selectedID = crypto;
    store.setState(chart);
    shots.screen("investments-account", Screen::chartOfAccounts);
    store.setScreen(Screen::calendar);
    Extras::windowShot(
        store, Screen::calendar,
        [](const PageRoute&, AppStore& shown, ViewContext& context) -> QWidget* {
            return new CalendarView(shown, context, 2, CalendarPage::Mode::list);
        },
        shots.file("investments-calendar"));

    // The goal goes to the sheet directly and is not saved in the books: from 0 today to at least
    // 150,000 by the end of 2027.
    Goal goal;
    goal.id = Uuid::random();
    goal.kind = Goal::Kind::target;
    goal.metric = GoalMetric(GoalMetric::InvestmentsValue{});
    goal.direction = Goal::Direction::atLeast;
    goal.target = Decimal(150'000);
    goal.deadline = LocalDate(2027, 12, 31);
    goal.startValue = Decimal(0);
    goal.startDate = today;
    shots.form("investment-goal", sheets::EditGoal{goal});
    // The company value sheet takes no argument, so the rule is first written into the store's own
    // books. The copy behind `books` does not get it.
    const CompanyValuation rule = Extras::companyValueRule();
    (void)store.perform(QString(), [rule](Workspace& edited) { edited.valuation = rule; });
    shots.form("investment-company-value", sheets::CompanyValue{});

    // A preference is not tied to one screen, so it is removed right after its single shot.
    store.preferences().set("overviewFigure", JSONValue("investments"));
    shots.screen("investments-overview-tile", Screen::overview);
    store.preferences().remove("overviewFigure");
    settingsOn(store, SettingsSection::notifications);
    Extras::windowShot(store, shots.file("investments-notifications"));

    // The command menu is drawn over the store's current screen, so that screen has to be set
    // first. The page behind it gets a default state.
    store.setScreen(Screen::investments);
    Extras::commandMenuShot(store, QStringLiteral("btc"), folder / "investments-search.png",
                            InvestmentShots::pageOf({}));
    // This filter lives in the store and not in the page state, so page() needs no argument for
    // it. Nothing here clears it again, so a shot of all accounts has to come before this line.
    store.editState<InvestmentsState>([&crypto](InvestmentsState& state) { state.investmentsAccountID = crypto; });
    store.setScreen(Screen::investments);
    shots.page("investments-one-account");
}

} // namespace kelvo::Snapshot
