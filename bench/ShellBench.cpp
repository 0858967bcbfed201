// The main window's work per user action on books of 100,000 posted entries, 60 accounts and
// 500 contacts: a one-letter and a three-letter command palette query (the first on fresh
// books, building the palette's index of the books; then the query alone, on the index kept
// for the same books), and switching between six of the program's screens in the live window
// (the old page goes, the new page is built and laid out).
#include <QApplication>

#include <benchmark/benchmark.h>

#include <random>

#include "BenchBooks.h"
#include "BenchScreens.h"
#include "app/store/AppStoreCore.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/kit/Theme.h"
#include "app/views/shell/MainWindow.h"
#include "app/views/shell/model/PaletteCommands.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceFile.h"
#include "core/help/HelpLibrary.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

constexpr int entryCount = 100'000;

const Workspace& largeBooks() {
    static const Workspace books = [] {
        std::mt19937 random(7);
        Workspace made = emptyBooks("Large", CurrencyCode::usd());
        made.accounts = bench::makeChart(60);
        made.entries = bench::makeSales(entryCount, made.accounts, random);
        for (int i = 0; i < 500; ++i) {
            Contact contact;
            contact.id = Uuid::random();
            contact.name = "Customer " + std::to_string(i);
            made.contacts.append(contact);
        }
        return made;
    }();
    return books;
}

PaletteInputs inputs() {
    PaletteInputs in;
    in.screen = Screen::overview;
    in.today = LocalDate(2026, 6, 30);
    return in;
}

void BM_PaletteQueryFreshBooks(benchmark::State& state, const char* query) {
    const Workspace& books = largeBooks();
    for (auto _ : state) {
        PaletteBooks index(books, LocalDate(2026, 6, 30));
        benchmark::DoNotOptimize(paletteMatches(QString::fromUtf8(query), inputs(), index, HelpLibrary::shared()));
    }
}
BENCHMARK_CAPTURE(BM_PaletteQueryFreshBooks, one_letter, "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaletteQueryFreshBooks, three_letters, "cus")->Unit(benchmark::kMillisecond);

void BM_PaletteQueryKeptIndex(benchmark::State& state, const char* query) {
    const Workspace& books = largeBooks();
    PaletteBooks index(books, LocalDate(2026, 6, 30));
    benchmark::DoNotOptimize(paletteMatches(QStringLiteral("x"), inputs(), index, HelpLibrary::shared()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(paletteMatches(QString::fromUtf8(query), inputs(), index, HelpLibrary::shared()));
    }
}
BENCHMARK_CAPTURE(BM_PaletteQueryKeptIndex, one_letter, "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaletteQueryKeptIndex, three_letters, "cus")->Unit(benchmark::kMillisecond);
// A query that matches no entry walks every entry's text once.
BENCHMARK_CAPTURE(BM_PaletteQueryKeptIndex, no_match, "zzq")->Unit(benchmark::kMillisecond);

void BM_SwitchScreens(benchmark::State& state) {
    Theme::setSnapshot(true);
    Preferences preferences(std::filesystem::temp_directory_path() / "kelvo-shell-bench-preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(largeBooks(), std::nullopt, std::move(options));
    MainWindow window(store, bench::programScreens());
    window.resize(1440, 900);
    window.show();
    QApplication::processEvents();
    const Screen screens[] = {Screen::overview, Screen::transactions, Screen::invoices, Screen::generalLedger,
                              Screen::profitAndLoss, Screen::settings};
    std::size_t next = 0;
    for (auto _ : state) {
        store.setScreen(screens[next++ % std::size(screens)]);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SwitchScreens)->Unit(benchmark::kMillisecond);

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
