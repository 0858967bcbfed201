/*
 * Renders the planner's tabs and its editors over sample books, one PNG for each shot, and
 * restates the demo books in rupiah for some of them. Each tab shot gets books and a store of its
 * own, while the editor shots share one store that they only read. The scenarios to compare reach
 * the view through the preferences and not through its constructor, so they are stored before the
 * view is built and emptied at the end of the run.
 */
#include "app/snapshot/planner/PlannerStates.h"

#include <algorithm>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/views/planner/PlannerView.h"
#include "app/views/planner/model/PlannerShell.h"
#include "core/books/WorkspaceCore.h"
#include "core/planning/Budgets.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// Rupiah to the dollar: rates are divided by it, amounts in the reporting currency multiplied.
const Decimal factor(16000);

// A rate held in `currency` restated against the rupiah.
Decimal restated(const CurrencyCode& currency, const Decimal& rate) {
    // A rate counts units of its currency for one unit of the reporting currency. The rupiah is
    // therefore 1 and the dollar 1 / 16000 whatever rate was held, and 0.92 euros to the dollar
    // become 0.92 / 16000 = 0.0000575 euros to the rupiah.
    if (currency == CurrencyCode::idr()) return Decimal(1);
    return (currency == CurrencyCode::usd() ? Decimal(1) : rate) / factor;
}

// Changes a copy of each record and hands it back through replace(), at the same index. The edit
// must not add to or remove from the list it runs over.
template <typename T, typename Edit>
void editEach(RecordList<T>& list, Edit edit) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        T record = list[i];
        edit(record);
        list.replace(i, std::move(record));
    }
}

// The lists below fill this by position, so a field added or moved here shifts their values.
struct Shot {
    std::string name;
    bool rupiah = false;
    bool withoutPlans = false;
    QString tab;
    bool compare = false;
    bool openOver = false;
    double height = 1150;
};

void shoot(const Shot& shot, const std::string& prefix, double width, const std::filesystem::path& folder) {
    Workspace books = shot.rupiah ? rupiahBooks() : SampleData::demo();
    if (shot.withoutPlans) {
        books.scenarios = {};
        books.budgets = {};
    }
    // The ids are collected while `books` still holds the scenarios, because the next step moves
    // it into the store. Books with fewer than two scenarios compare those they have.
    std::vector<Uuid> compared;
    if (shot.compare)
        for (std::size_t i = 0; i < std::min<std::size_t>(2, books.scenarios.size()); ++i)
            compared.push_back(books.scenarios[i].id);
    const std::unique_ptr<AppStore> made = store(std::move(books));
    made->setScreen(Screen::planner);
    // Stored even when empty, so that scenarios picked for an earlier shot do not show up in this
    // one.
    PlannerShell::storeCompare(made->preferences(), compared);
    std::optional<Uuid> open;
    if (shot.openOver) {
        const AnalyticsBooks analytics(made->workspace());
        // Takes the first budget over its limit in the current month. If none is over, `open`
        // stays empty and the tab is drawn with no budget opened.
        for (const BudgetStatus& status : budgetStatus(analytics, made->today().startOfMonth()))
            if (status.isOver()) {
                open = status.budget.id;
                break;
            }
    }
    // The view builder captures copies of the tab and the budget id, so it holds no reference to
    // the shot.
    const QString tab = shot.tab;
    render(rootView(*made, Screen::planner,
                    [tab, open](const PageRoute&, AppStore& books, ViewContext& context) -> QWidget* {
                        // `books` is the store handed to the builder here, not the workspace of
                        // the same name above, which has been moved from.
                        return new PlannerView(books, context, {}, tab, open);
                    }),
           QSizeF(width, shot.height), folder / ("planner-" + prefix + shot.name + ".png"));
}

} // namespace

// Restates the rates held in the records first, then builds a new rate table, and last scales the
// plans, whose amounts are in the reporting currency. Leaving out one of these steps would mix
// dollar and rupiah figures in the same books.
Workspace rupiahBooks() {
    Workspace books = SampleData::demo();
    editEach(books.entries, [](JournalEntry& entry) {
        // Goes by the currency of the line, since the lines of one entry can differ in it.
        for (JournalLine& line : entry.lines) line.rate = restated(line.currency, line.rate);
    });
    editEach(books.documents, [](BusinessDocument& document) {
        const Decimal old = document.rate;
        document.rate = restated(document.currency, old);
        // Each payment has a rate of its own, restated by the currency of its document.
        for (Payment& payment : document.payments) payment.rate = restated(document.currency, payment.rate);
    });
    editEach(books.recurring, [](RecurringItem& item) { item.rate = restated(item.amount.currency, item.rate); });
    // The old table counts against the dollar, so a new one is filled with the rupiah as base.
    // Rupiah rates are left out, as the base needs none.
    RateTable rates(CurrencyCode::idr(), {});
    for (const ExchangeRate& rate : books.rates.rates())
        if (rate.currency != CurrencyCode::idr())
            rates.set({rate.currency, rate.date, rate.unitsPerReporting / factor});
    if (!books.entries.empty()) {
        LocalDate earliest = books.entries[0].date;
        // Looks through all entries and so does not depend on their order. The dollar, now a
        // foreign currency, gets one rate dated on the earliest day, so that no entry lies before
        // it.
        for (const JournalEntry& entry : books.entries) earliest = std::min(earliest, entry.date);
        rates.set({CurrencyCode::usd(), earliest, Decimal(1) / factor});
    }
    books.reporting = CurrencyCode::idr();
    // Only now, because the loop above still reads the old table.
    books.rates = std::move(rates);
    // A limit of 500 dollars becomes 8,000,000 rupiah.
    editEach(books.budgets, [](Budget& budget) { budget.monthly = budget.monthly * factor; });
    editEach(books.scenarios, [](Scenario& scenario) {
        // The values of changeIncome and changeExpenses stay as they are. For the other kinds the
        // value is an amount, so 250 becomes 4,000,000.
        for (Adjustment& change : scenario.adjustments)
            if (change.kind != Adjustment::Kind::changeIncome && change.kind != Adjustment::Kind::changeExpenses)
                change.value = change.value * factor;
    });
    return books;
}

void renderPlannerStates(const std::filesystem::path& folder) {
    const SnapshotSize window = windowSize();
    // A width of exactly 1200 is not narrow. Below it the files are named like
    // "planner-narrow-forecast.png".
    const bool narrow = window.width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const QString forecast = QStringLiteral("Forecast");
    const QString scenarios = QStringLiteral("Scenarios");
    const QString budgets = QStringLiteral("Budgets");
    // The values follow the order of the fields in Shot: name, rupiah, without plans, tab,
    // compare, open the budget over its limit, height.
    const std::vector<Shot> shots{
        {"forecast", false, false, forecast, false, false, 1150},
        {"forecast-compare", false, false, forecast, true, false, 1200},
        {"scenarios", false, false, scenarios, false, false, 1150},
        {"budgets", false, false, budgets, false, false, 900},
        {"budgets-selected", false, false, budgets, false, true, 900},
        {"idr-forecast", true, false, forecast, false, false, 1150},
        {"idr-budgets", true, false, budgets, false, false, 900},
    };
    for (const Shot& shot : shots) shoot(shot, prefix, window.width, folder);
    if (!narrow) {
        shoot({"scenarios-empty", false, true, scenarios, false, false, 900}, "", window.width, folder);
        shoot({"budgets-empty", false, true, budgets, false, false, 900}, "", window.width, folder);
        // The change editor on the first scenario's first three changes and on a new stop, then
        // the budget editor on the books' last budget.
        const std::unique_ptr<AppStore> editors = store(SampleData::demo());
        // Guards front(), which must not be called on an empty list. `first` refers into the
        // store's workspace, so the store has to stay unchanged while the editors are drawn.
        if (!editors->workspace().scenarios.empty()) {
            const Scenario& first = editors->workspace().scenarios.front();
            for (std::size_t i = 0; i < std::min<std::size_t>(3, first.adjustments.size()); ++i)
                render(editorView(*editors, EditorSheet{sheets::EditAdjustment{first.id, first.adjustments[i]}}),
                       std::nullopt, folder / ("planner-change-" + std::to_string(i + 1) + ".png"));
            // Exists only for the picture and is not added to the scenario. Its start is a first
            // of the month: on 17 March the month begins on 1 March, and three months later is 1
            // June.
            Adjustment stop;
            stop.id = Uuid::random();
            stop.kind = Adjustment::Kind::removeRecurring;
            stop.start = editors->today().startOfMonth().addingMonths(3);
            stop.isOn = true;
            render(editorView(*editors, EditorSheet{sheets::EditAdjustment{first.id, stop}}), std::nullopt,
                   folder / "planner-change-stop.png");
        }
        if (!editors->workspace().budgets.empty())
            render(editorView(*editors, EditorSheet{sheets::EditBudget{editors->workspace().budgets.back()}}), std::nullopt,
                   folder / "planner-limit.png");
    }
    PlannerShell::storeCompare(Preferences::standard(), {});
}

} // namespace kelvo::Snapshot
