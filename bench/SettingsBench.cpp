// The settings pages on books of 100,000 posted entries, 5,000 issued invoices and bills in three
// currencies and 2,000 exchange rates: the currencies page's model (rows, usage counts, histories
// and warnings in one walk), the numbering table's rows with their next and last numbers, a
// typed next number checked on Return, the next numbers the numbering fields read at each
// refresh, the brands page's rows with 50 brands, and the currencies and numbering pages built
// as widgets.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "BenchBooks.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/settings/CurrencySettings.h"
#include "app/views/settings/NumberingSettingsView.h"
#include "app/views/settings/model/BrandsPage.h"
#include "app/views/settings/model/CurrencyPage.h"
#include "app/views/settings/model/NumberingPage.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/documents/DocumentIssuing.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

constexpr int entryCount = 100'000;
constexpr int documentCount = 5'000;
constexpr int rateCount = 2'000;
const LocalDate today(2026, 3, 20);

// Built on the first call and then shared. The reference is const, so a benchmark that needs other
// books has to change a copy, as BM_BrandsRows does.
const Workspace& large() {
    static const Workspace made = [] {
        // A named variable, so the clock lives until the books are finished. Its day is the same
        // as `today`; change the two together.
        const FixedClock clock(795'700'800.0); // 2026-03-20
        Workspace books = emptyBooks("Large", CurrencyCode::usd());
        const Account bank = bench::named(books, "Bank account");
        const Account sales = bench::named(books, "Sales");
        for (std::size_t at = 0; at < books.accounts.size(); ++at) {
            Account account = books.accounts[at];
            // Only the bank account gains the three currencies; the other accounts are put back
            // unchanged. `bank` was copied earlier and keeps its old currency list, but the sales
            // and this test need only its identity.
            if (account.id == bank.id) account.currencies = {CurrencyCode::usd(), CurrencyCode::eur(), CurrencyCode::sgd()};
            books.accounts.replace(at, account);
        }
        // Amounts run from 10.00 to 19.96 and then start again: sale 996 is 19.96, sale 997 is
        // 10.00.
        for (int i = 0; i < entryCount; ++i)
            books.entries.append(
                bench::makeSale(i, LocalDate(2020, 1, 1), Decimal::fromParts(false, 1000 + i % 997, -2), bank, sales));
        const CurrencyCode currencies[] = {CurrencyCode::usd(), CurrencyCode::eur(), CurrencyCode::sgd()};
        for (int i = 0; i < documentCount; ++i) {
            BusinessDocument document;
            document.id = Uuid::random();
            // Every fourth document is a bill, which makes 1,250 bills and 3,750 invoices.
            // Currencies turn in threes, and as 3 and 4 share no factor, each currency gets both
            // kinds.
            document.kind = i % 4 == 0 ? DocumentKind::bill : DocumentKind::invoice;
            // The offset stops at 289, which is 2026-03-17, so every document is issued before
            // `today`.
            document.issueDate = LocalDate(2025, 6, 1).addingDays(i % 290);
            document.dueDate = document.issueDate.addingDays(30);
            document.currency = currencies[i % 3];
            document.rate = Decimal(1);
            DocumentLine line;
            line.id = Uuid::random();
            line.description = "Work " + std::to_string(i);
            line.quantity = Decimal(1);
            line.unitPrice = Decimal::fromParts(false, static_cast<unsigned>(100 + i % 977), 0);
            line.accountID = sales.id;
            document.lines.push_back(line);
            // Saving comes first because issue() is given only the id and has to find the document
            // in the books.
            saveDocument(books, document);
            issue(books, document.id);
        }
        // Even turns set a euro rate and odd turns a Singapore dollar rate. Halving the turn puts
        // both on the same day: 0 and 1 fall on 2021-01-01, 1998 and 1999 on 2023-09-27. So each
        // currency has 1,000 dates and no rate replaces another. Values run from 0.900 to 0.949.
        for (int i = 0; i < rateCount; ++i)
            books.rates.set(ExchangeRate{i % 2 == 0 ? CurrencyCode::eur() : CurrencyCode::sgd(),
                                         LocalDate(2021, 1, 1).addingDays(i / 2), Decimal::fromParts(false, 900 + i % 50, -3)});
        return books;
    }();
    return made;
}

void BM_CurrencyPageModel(benchmark::State& state) {
    const Workspace& books = large();
    for (auto _ : state) benchmark::DoNotOptimize(CurrencyPage::model(books, today).rows.size());
}
BENCHMARK(BM_CurrencyPageModel)->Unit(benchmark::kMillisecond);

void BM_NumberingRows(benchmark::State& state) {
    const Workspace& books = large();
    for (auto _ : state) benchmark::DoNotOptimize(NumberingPage::rows(books, today).size());
}
BENCHMARK(BM_NumberingRows)->Unit(benchmark::kMillisecond);

void BM_NextNumberCommit(benchmark::State& state) {
    const Workspace& books = large();
    // The typed text alternates, "5" on the first turn and "9000" on the next, so the time is an
    // average of the two. The books are const, so no commit changes what the next one checks.
    int turn = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            NumberingPage::commitNext(books, NumberSeries::invoices, today, turn++ % 2 ? "9000" : "5").problem);
}
BENCHMARK(BM_NextNumberCommit)->Unit(benchmark::kMillisecond);

void BM_NumberingNextValues(benchmark::State& state) {
    // One iteration asks for three series, so the figure is the cost of all three together.
    const Workspace& books = large();
    for (auto _ : state)
        for (const NumberSeries series : {NumberSeries::invoices, NumberSeries::bills, NumberSeries::entries})
            benchmark::DoNotOptimize(NumberingPage::nextValue(books, series, today));
}
BENCHMARK(BM_NumberingNextValues)->Unit(benchmark::kMillisecond);

void BM_BrandsRows(benchmark::State& state) {
    // A copy, since the brands are appended to it: the shared books must stay without them for the
    // other benchmarks.
    Workspace books = large();
    for (int i = 0; i < 50; ++i) {
        Brand brand;
        brand.id = Uuid::random();
        brand.name = "Brand " + std::to_string(i);
        brand.prefix = "B" + std::to_string(i) + "-";
        books.brands.append(brand);
    }
    for (auto _ : state) benchmark::DoNotOptimize(BrandsPage::rows(books, today).size());
}
BENCHMARK(BM_BrandsRows)->Unit(benchmark::kMillisecond);

void BM_PagesAsWidgets(benchmark::State& state) {
    Theme::setSnapshot(true);
    // Declared before the store, which is handed its address, so it is destroyed after the store.
    // The store and the context likewise outlive the pages made in the loop.
    Preferences preferences(std::filesystem::temp_directory_path() / "kelvo-settings-bench-preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(large(), std::nullopt, std::move(options));
    store.setToday(today);
    ViewContext context;
    context.setContentWidth(1200);
    for (auto _ : state) {
        // The pages have no parent to delete them, so the loop does. Events are processed before
        // that, so work the pages queue while being built is counted. They are not shown, so no
        // painting on a screen is measured.
        auto* currencies = new CurrencySettings(store, context);
        auto* numbering = new NumberingSettingsView(store, context);
        QApplication::processEvents();
        delete currencies;
        delete numbering;
    }
}
BENCHMARK(BM_PagesAsWidgets)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    // Must be set before the QApplication is made, as Qt picks its platform then. With it the
    // benchmarks run without a display. The application object in turn must exist before any
    // widget.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
