// The wide report shots: the report and planner screens of a business whose amounts run into
// the hundreds of millions of rupiah, at full width with and without the chat panel, and in
// millions.

#include "app/snapshot/extras/ExtrasShots.h"

#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStore.h"
#include "app/views/planner/PlannerView.h"
#include "app/views/planner/model/PlannerShell.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "core/books/EntryEditing.h"
#include "core/books/StarterBooks.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"

namespace kelvo::Snapshot {

namespace {

using Extras::accountWithCode;

// One amount goes to both lines at a rate of 1, so the entry balances whatever the amount is.
JournalEntry wideEntry(std::string number, LocalDate date, std::string memo, const Account& debit,
                       const Account& credit, const Decimal& amount) {
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = std::move(number);
    entry.date = date;
    entry.memo = std::move(memo);
    entry.status = EntryStatus::posted;
    entry.source = EntrySource::manual();
    entry.lines = {JournalLine::makeDebit(debit, amount, CurrencyCode::idr(), Decimal(1)),
                   JournalLine::makeCredit(credit, amount, CurrencyCode::idr(), Decimal(1))};
    return entry;
}

// A refused entry costs only its own figure: the loop in `wideBooks` carries on with the next cost
// or month.
void recordWide(Workspace& books, JournalEntry entry) {
    try {
        record(books, std::move(entry));
    } catch (const std::exception&) {
        // Left out; the screens show the rest.
    }
}

// Eleven months of sales and six costs a month of "Kopi Studio", and one scenario.
std::optional<Workspace> wideBooks() {
    Workspace books = starter("Kopi Studio", CurrencyCode::idr(), ChartTemplate::services, TaxStyle::none, Decimal(0));
    // The day before the year of the entries begins, so the first sale, on 20 January 2026, comes
    // after the opening.
    books.profile.openingDate = LocalDate(2025, 12, 31);
    const Account* bankFound = accountWithCode(books, "1010");
    const Account* incomeFound = accountWithCode(books, "4000");
    if (!bankFound || !incomeFound) return std::nullopt;
    // Copies, because recording entries changes the books that the found pointers lead into.
    const Account bank = *bankFound;
    const Account income = *incomeFound;
    std::vector<Account> costs;
    // Takes the first expense accounts in the order of the chart, six at most. A chart with fewer
    // gives fewer costs a month.
    for (const Account& account : books.accounts)
        if (account.type == AccountType::expense && costs.size() < 6) costs.push_back(account);
    for (int i = 0; i <= 10; ++i) {
        // Runs from 20 January to 20 November 2026. The sales grow by 37.5 million a month, from
        // 450 million for i = 0 to 825 million for i = 10.
        const LocalDate sold = LocalDate(2026, 1, 20).addingMonths(i);
        recordWide(books, wideEntry("JE-S" + std::to_string(i), sold, "Sales", bank, income,
                                    Decimal(450'000'000) + Decimal(37'500'000) * Decimal(i)));
        // Costs differ by account and rise by month: the first one in January is 12.5 million, and
        // the sixth in November is 12.5 × 6 + 1.25 × 10 = 87.5 million. They are dated three days
        // after the sale, so those of November fall on the 23rd.
        for (std::size_t k = 0; k < costs.size(); ++k)
            recordWide(books, wideEntry("JE-C" + std::to_string(i) + "-" + std::to_string(k), sold.addingDays(3),
                                        costs[k].name, costs[k], bank,
                                        Decimal(12'500'000) * Decimal(static_cast<std::int64_t>(k) + 1) +
                                            Decimal(1'250'000) * Decimal(i)));
    }
    // The two adjustments start a month apart, the income of 60 million in January 2027 and the
    // expense of 18 million in February, so the scenario's effect changes between those months.
    Scenario scenario;
    scenario.id = Uuid::random();
    scenario.name = "MRR 100 juta by Jul 2027";
    Adjustment retainers;
    retainers.id = Uuid::random();
    retainers.kind = Adjustment::Kind::addIncome;
    retainers.title = "New retainers";
    retainers.value = Decimal(60'000'000);
    retainers.start = LocalDate(2027, 1, 1);
    retainers.isOn = true;
    Adjustment baristas;
    baristas.id = Uuid::random();
    baristas.kind = Adjustment::Kind::addExpense;
    baristas.title = "Two baristas";
    baristas.value = Decimal(18'000'000);
    baristas.start = LocalDate(2027, 2, 1);
    baristas.isOn = true;
    scenario.adjustments = {retainers, baristas};
    // Replaces the whole list, so this scenario is the first one, which `renderWideReports` relies
    // on when it reads the front.
    books.scenarios = RecordList<Scenario>(std::vector<Scenario>{scenario});
    return books;
}

// Only the scale of the amounts varies between the shots; the period, the layout and the account
// codes stay the same.
ReportOptions byMonth(ReportScale amounts) {
    ReportOptions options;
    options.preset = DatePreset::yearToDate;
    options.asOf = AsOfPreset::today;
    options.layout = ReportLayout::byMonth;
    options.amounts = amounts;
    options.showsCodes = true;
    return options;
}

// The store's screen is set as well as the page, so that the shell around the planner matches it.
// The factory captures the tab by value and builds the view on that tab, whatever the route says.
void plannerShot(AppStore& store, const QString& tab, const std::filesystem::path& file) {
    store.setScreen(Screen::planner);
    Extras::windowShot(
        store, Screen::planner,
        [tab](const PageRoute&, AppStore& books, ViewContext& context) -> QWidget* {
            return new PlannerView(books, context, {}, tab);
        },
        file);
}

} // namespace

void renderWideReports(const std::filesystem::path& folder) {
    std::optional<Workspace> books = wideBooks();
    if (!books) return;
    // The reporting currency is shared by the whole process, so the state is kept here and the
    // currency is put back at the end for the shots that follow.
    const Format::State kept = Format::state();
    // Read before the books are moved into the store; `books` must not be used after that.
    const Uuid scenario = books->scenarios.front().id;
    Format::setReportingCurrency(CurrencyCode::idr());
    const std::unique_ptr<AppStore> wide = store(std::move(*books));
    // The day of the last sale. The November costs are dated three days later, so they lie ahead
    // of the store's today.
    wide->setToday(LocalDate(2026, 11, 20));
    ReportOptionsStore::setOptions(*wide, byMonth(ReportScale::full), ReportKind::profitAndLoss);
    ReportOptionsStore::setOptions(*wide, byMonth(ReportScale::full), ReportKind::cashFlow);
    // Each pass writes three files, first without the chat panel, as in wide-pnl.png, then with
    // it, as in wide-pnl-ai.png.
    for (const bool chat : {false, true}) {
        const std::string suffix = chat ? "-ai" : "";
        wide->setChatOpen(chat);
        wide->setScreen(Screen::profitAndLoss);
        Extras::windowShot(*wide, folder / ("wide-pnl" + suffix + ".png"));
        wide->setScreen(Screen::cashFlow);
        Extras::windowShot(*wide, folder / ("wide-cashflow" + suffix + ".png"));
        plannerShot(*wide, QStringLiteral("Forecast"), folder / ("wide-forecast" + suffix + ".png"));
    }
    // The loop ends with the panel open, so it has to be closed before the remaining shots.
    wide->setChatOpen(false);
    // The call is a toggle, so it is made only when the sidebar is collapsed; otherwise it would
    // hide an open one.
    if (wide->isSidebarCollapsed()) wide->toggleSidebar(false);
    ReportOptionsStore::setOptions(*wide, byMonth(ReportScale::millions), ReportKind::profitAndLoss);
    wide->setScreen(Screen::profitAndLoss);
    Extras::windowShot(*wide, folder / "wide-pnl-millions.png");
    // The choice of scenario to compare goes through the store's preferences, so it must be
    // written before the planner is built. It is removed again after the last planner shot.
    PlannerShell::storeCompare(wide->preferences(), std::vector<Uuid>{scenario});
    plannerShot(*wide, QStringLiteral("Forecast"), folder / "wide-forecast-compare.png");
    plannerShot(*wide, QStringLiteral("Scenarios"), folder / "wide-scenarios.png");
    wide->preferences().remove("forecastCompareIDs");
    Format::setReportingCurrency(kept.reportingCurrency);
}

} // namespace kelvo::Snapshot
