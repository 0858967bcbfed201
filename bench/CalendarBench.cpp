// The calendar on large books: 100,000 posted sales (fifty a day, so a month holds about 1,500
// of them), 5,000 issued documents (a tenth of the invoices overdue), 100 recurring items and two
// tax codes filed monthly. The index is built once per state of the books and today; a refresh
// of the month asks it for the 42 days of the grid and the 15 days coming up; the list works out
// the cash after each of the month's events; the screen's own refresh lays all of it out.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchBooks.h"
#include "app/store/AppStoreCore.h"
#include "app/views/calendar/CalendarView.h"
#include "app/views/calendar/model/CalendarBooks.h"
#include "app/views/calendar/model/CalendarEvents.h"
#include "app/views/calendar/model/CalendarGrid.h"
#include "app/views/calendar/model/CalendarListModel.h"
#include "app/views/calendar/model/CalendarPage.h"
#include "app/views/calendar/model/ComingUpModel.h"
#include "app/views/kit/ViewContext.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/documents/DocumentIssuing.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

const LocalDate today(2026, 3, 10);

void issueDocument(Workspace& books, DocumentKind kind, const Account& account, LocalDate due, int i) {
    BusinessDocument document;
    document.id = Uuid::random();
    document.kind = kind;
    document.issueDate = due.addingDays(-30);
    document.dueDate = due;
    document.currency = CurrencyCode::usd();
    DocumentLine line;
    line.id = Uuid::random();
    line.description = "Work";
    line.quantity = Decimal(1);
    line.unitPrice = Decimal::fromParts(false, static_cast<unsigned>(200 + i % 911), 0);
    line.accountID = account.id;
    document.lines.push_back(line);
    saveDocument(books, document);
    issue(books, document.id);
}

const Workspace& largeBooks() {
    static const Workspace books = [] {
        const FixedClock clock(789'000'000.0);
        Workspace made = emptyBooks("Large", CurrencyCode::usd());
        const Account bank = bench::named(made, "Bank account");
        const Account sales = bench::named(made, "Sales");
        const Account expense = made.accounts.back();
        for (int i = 0; i < 100'000; ++i)
            made.entries.append(bench::makeSale(i, LocalDate(2021, 1, 1), Decimal::fromParts(false, 1000 + i % 997, -2),
                                                bank, sales));
        for (int i = 0; i < 4'000; ++i)
            issueDocument(made, DocumentKind::invoice, sales, today.addingDays(i % 10 == 0 ? -20 : i % 90), i);
        for (int i = 0; i < 1'000; ++i) issueDocument(made, DocumentKind::bill, expense, today.addingDays(i % 60), i);
        for (int i = 0; i < 100; ++i) {
            RecurringItem item;
            item.id = Uuid::random();
            item.name = "Item " + std::to_string(i);
            item.frequency = frequency::Monthly{1 + i % 28};
            item.start = LocalDate(2025, 1, 1);
            item.generatedThrough = today;
            item.amount = Money(Decimal(100 + i), CurrencyCode::usd());
            item.rate = Decimal(1);
            item.debitAccountID = i % 2 == 0 ? bank.id : expense.id;
            item.creditAccountID = i % 2 == 0 ? sales.id : bank.id;
            made.recurring.append(item);
        }
        for (int i = 0; i < 2; ++i) {
            Account payable;
            payable.id = Uuid::random();
            payable.code = "21" + std::to_string(i);
            payable.name = "Tax payable " + std::to_string(i);
            payable.type = AccountType::liability;
            made.accounts.append(payable);
            TaxCode code;
            code.id = Uuid::random();
            code.code = "T" + std::to_string(i);
            code.name = "Tax " + std::to_string(i);
            code.payableAccountID = payable.id;
            code.filing = FilingSchedule{FilingSchedule::Every::monthly, 20, 1};
            made.taxCodes.append(code);
        }
        return made;
    }();
    return books;
}

void BM_CalendarIndex(benchmark::State& state) {
    const Workspace& books = largeBooks();
    for (auto _ : state) {
        CalendarBooks index(books, today);
        benchmark::DoNotOptimize(index.cashOn(today));
    }
}
BENCHMARK(BM_CalendarIndex)->Unit(benchmark::kMillisecond);

// What one refresh of the month grid works out: the 42 days' events, the grid with its 48 cash
// figures, and the coming-up panel with its 15.
void BM_CalendarMonthRefresh(benchmark::State& state) {
    const CalendarBooks index(largeBooks(), today);
    const CalendarPage::Month month = CalendarPage::month(today, 0, 2);
    std::size_t events = 0;
    for (auto _ : state) {
        std::vector<CalendarEvent> grid = calendarEvents(index, month.gridStart, month.gridEnd);
        events = grid.size();
        const CalendarGrid::Grid shown = CalendarGrid::grid(index, month.first, month.gridStart, std::move(grid), 2);
        const ComingUpModel::Panel panel = ComingUpModel::panel(index);
        benchmark::DoNotOptimize(shown.days.data());
        benchmark::DoNotOptimize(panel.series.data());
    }
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_CalendarMonthRefresh)->Unit(benchmark::kMillisecond);

// A month four ahead: its grid also counts what is expected before it.
void BM_CalendarFutureMonth(benchmark::State& state) {
    const CalendarBooks index(largeBooks(), today);
    const CalendarPage::Month month = CalendarPage::month(today, 4, 2);
    for (auto _ : state) {
        const CalendarGrid::Grid shown = CalendarGrid::grid(index, month.first, month.gridStart,
                                                            calendarEvents(index, month.gridStart, month.gridEnd), 2);
        benchmark::DoNotOptimize(shown.days.data());
    }
}
BENCHMARK(BM_CalendarFutureMonth)->Unit(benchmark::kMillisecond);

// The list of the month: every event with the cash after it, grouped by day.
void BM_CalendarMonthList(benchmark::State& state) {
    const CalendarBooks index(largeBooks(), today);
    const LocalDate first = today.startOfMonth();
    const std::vector<CalendarEvent> events =
        CalendarPage::inMonth(calendarEvents(index, first, first.addingMonths(1).addingDays(-1)), first);
    for (auto _ : state) {
        const auto groups = CalendarListModel::groups(CalendarListModel::cashAfter(index, first, events), events, today);
        benchmark::DoNotOptimize(groups.data());
    }
    state.counters["rows"] = static_cast<double>(events.size());
}
BENCHMARK(BM_CalendarMonthList)->Unit(benchmark::kMillisecond);

// The screen offscreen: stepping to the next month and back, each a whole refresh of its widgets.
void BM_CalendarScreenStep(benchmark::State& state) {
    Preferences preferences(std::filesystem::temp_directory_path() / "kelvo-calendar-bench-preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(largeBooks(), std::nullopt, std::move(options));
    store.setToday(today);
    ViewContext context;
    context.setContentWidth(1300);
    CalendarView view(store, context);
    view.resize(1300, 900);
    view.show();
    QApplication::processEvents();
    int offset = 0;
    for (auto _ : state) {
        offset = offset == 0 ? 1 : 0;
        view.setOffset(offset);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_CalendarScreenStep)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
