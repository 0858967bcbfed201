// The list of what needs the user on large books: 100,000 posted sales and 5,000 issued
// documents (4,000 invoices, a tenth of them overdue, and 1,000 bills, a fifth due within the
// week), with 200 drafts, two tax codes, ten budgets, five goals and twenty priced holdings.
// One read of `attentionItems` walks the documents once, the entries once and the posted lines
// once for the taxes owed.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "BenchBooks.h"
#include "app/store/AppStore.h"
#include "app/views/attention/AttentionItems.h"
#include "core/books/StarterBooks.h"
#include "core/documents/DocumentIssuing.h"
#include "core/investments/Holdings.h"
#include "core/investments/TradeRecording.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

// Times one function on prepared books. `largeBooks` builds them on its first call and keeps them,
// because the library may call the benchmark function several times while settling on an iteration
// count. Each of those calls makes its own store, pins its date to `today` and only then enters
// the timed loop. The document, draft and price dates are laid out around the same `today`, so the
// constant and those dates have to move together.
constexpr int entryCount = 100'000;
constexpr int invoiceCount = 4'000;
constexpr int billCount = 1'000;
const LocalDate today(2026, 3, 10);

// An issued one-line document of `kind` on `account`, due on `due`.
void issueDocument(Workspace& books, DocumentKind kind, const Account& account, LocalDate due, int i) {
    BusinessDocument document;
    document.id = Uuid::random();
    document.kind = kind;
    document.issueDate = due.addingDays(-30);
    document.dueDate = due;
    document.currency = CurrencyCode::usd();
    DocumentLine line;
    line.id = Uuid::random();
    line.description = kind == DocumentKind::bill ? "Supplies" : "Work";
    line.quantity = Decimal(1);
    line.unitPrice = Decimal::fromParts(false, static_cast<unsigned>(200 + i % 911), 0);
    line.accountID = account.id;
    document.lines.push_back(line);
    // Saving comes first: `issue` receives only the id, so the document must already be in the
    // books.
    saveDocument(books, document);
    issue(books, document.id);
}

const Workspace& largeBooks() {
    static const Workspace books = [] {
        const FixedClock clock(789'000'000.0);
        std::mt19937 random(11);
        Workspace made = emptyBooks("Large", CurrencyCode::usd());
        const Account bank = bench::named(made, "Bank account");
        const Account sales = bench::named(made, "Sales");
        // Held by value like the two above, so it stays usable while the payable accounts are
        // appended to `made.accounts` further down.
        const Account expense = made.accounts.back();
        // Fifty sales a day make 2,000 days, from 2021-01-01 to 2026-06-23, so the sales from i =
        // 94,750 on are dated after `today`.
        for (int i = 0; i < entryCount; ++i)
            made.entries.append(bench::makeSale(i, LocalDate(2021, 1, 1), Decimal::fromParts(false, 1000 + i % 997, -2),
                                                bank, sales));
        // Every tenth invoice falls due on 2026-02-18, which makes 400 overdue; the others fall
        // due 21 to 79 days after `today`.
        for (int i = 0; i < invoiceCount; ++i)
            issueDocument(made, DocumentKind::invoice, sales, today.addingDays(i % 10 == 0 ? -20 : 20 + i % 60), i);
        // Every fifth bill is due on 2026-03-13, which makes 200 within the week; the others have
        // 31 to 89 days left.
        for (int i = 0; i < billCount; ++i)
            issueDocument(made, DocumentKind::bill, expense, today.addingDays(i % 5 == 0 ? 3 : 30 + i % 60), i);
        for (int i = 0; i < 200; ++i) {
            JournalEntry draft = bench::makeSale(i, LocalDate(2026, 3, 1), Decimal(50), bank, sales);
            // `makeSale` returns a posted entry, so the status is changed before the append. The
            // 200 drafts are dated 1 to 4 March.
            draft.status = EntryStatus::draft;
            made.entries.append(draft);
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
            made.taxCodes.append(code);
            // Crediting the payable account instead of an income account leaves 300 owed on each
            // tax code.
            made.entries.append(bench::makeSale(i, LocalDate(2026, 2, 1), Decimal(300), bank, payable));
        }
        // All ten budgets are on the same expense account, with amounts from 0 to 900.
        for (int i = 0; i < 10; ++i) made.budgets.append(Budget{Uuid::random(), expense.id, Decimal(i * 100)});
        for (int i = 0; i < 5; ++i) {
            Goal goal;
            goal.id = Uuid::random();
            goal.kind = i % 2 == 0 ? Goal::Kind::guardrail : Goal::Kind::target;
            goal.target = Decimal(1'000'000);
            goal.startDate = LocalDate(2026, 1, 1);
            goal.deadline = LocalDate(2026, 12, 31);
            made.goals.append(goal);
        }
        for (int i = 0; i < 20; ++i) {
            Holding holding;
            holding.id = Uuid::random();
            holding.name = "Fund " + std::to_string(i);
            holding.type = InvestmentType::funds;
            holding.currency = CurrencyCode::usd();
            // The holding is saved before the trade that names its id.
            save(made, holding);
            InvestmentTrade trade;
            trade.id = Uuid::random();
            trade.holdingID = holding.id;
            trade.kind = TradeKind::buy;
            trade.date = LocalDate(2025, 6, 2);
            trade.quantity = Decimal(10);
            trade.price = Decimal(100);
            trade.cashAccountID = bank.id;
            (void)record(made, trade, EntrySource::manual());
            // Ten units bought at 100 are now priced at 100 to 119. Even holdings were last priced
            // 49 days before `today`, odd ones 18 days before.
            setPrice(made, Decimal(100 + i), holding.id, LocalDate(2026, i % 2 == 0 ? 1 : 2, 20));
        }
        return made;
    }();
    return books;
}

void BM_AttentionItems(benchmark::State& state) {
    // Declared before the store, which gets a pointer to it through the options, so that it is
    // destroyed after the store.
    Preferences preferences(std::filesystem::temp_directory_path() / "kelvo-attention-bench-preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(largeBooks(), std::nullopt, std::move(options));
    store.setToday(today);
    std::size_t count = 0;
    for (auto _ : state) {
        const std::vector<AttentionItem> items = attentionItems(store);
        count = items.size();
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["items"] = static_cast<double>(count);
}
BENCHMARK(BM_AttentionItems)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    // Set before the application object exists, since Qt chooses its platform plugin while
    // constructing it; no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
