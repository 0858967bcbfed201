// The Taxes page on books of 100,000 posted entries over ten years with two monthly tax
// accounts (the books of the tax returns benchmark): what the page derives once per change of
// the books (the returns with payments matched, the reserve, the summary, the Summary and
// History lists, the tax codes' line counts), the page's refresh after an edit, the return
// panel on a new state of the books (it counts the return's tagged lines again), and a
// keystroke in the payment sheet's amount.
#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include "TaxBenchBooks.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/TaxesState.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/taxes/TaxPaymentSheet.h"
#include "app/views/taxes/TaxReturnPanel.h"
#include "app/views/taxes/TaxesView.h"
#include "app/views/taxes/model/CodesTab.h"
#include "app/views/taxes/model/HistoryTab.h"
#include "app/views/taxes/model/SummaryTab.h"
#include "app/views/taxes/model/TaxesPageModel.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

using namespace bench::tax;

const LocalDate today(2024, 12, 31);

const Workspace& largeBooks() {
    static const Workspace books = makeBooks(kLarge);
    return books;
}

struct BenchStore {
    BenchStore() {
        Theme::setSnapshot(true);
        AppStoreOptions options;
        options.preferences = &preferences;
        options.snapshotRun = true;
        store = std::make_unique<AppStore>(largeBooks(), std::nullopt, std::move(options));
        store->setToday(today);
        store->setScreen(Screen::taxes);
    }
    Preferences preferences{std::filesystem::temp_directory_path() / "kelvo-taxes-bench-preferences.json"};
    std::unique_ptr<AppStore> store;
};

// Everything the page works out once per state of the books, and the lines of both lists.
void BM_TaxesPageModel(benchmark::State& state) {
    const Workspace& books = largeBooks();
    for (auto _ : state) {
        const TaxesPageModel::Figures figures = TaxesPageModel::figures(books, today);
        const SummaryTab::Tab summary = SummaryTab::tab(figures.returns, figures.hasCodes, today);
        const SummaryTab::Inputs inputs{today, books.reporting, figures.fiscalStart, std::nullopt, 1100};
        benchmark::DoNotOptimize(SummaryTab::items(summary, figures.reserve, inputs).size());
        const HistoryTab::Tab history = HistoryTab::tab(figures.returns, today, 1, TaxesState{});
        HistoryTab::RowInputs rows;
        rows.today = today;
        rows.reporting = books.reporting;
        benchmark::DoNotOptimize(HistoryTab::items(history, 1, rows).size());
        benchmark::DoNotOptimize(CodesTab::lineCounts(books).size());
        state.counters["returns"] = static_cast<double>(figures.returns.size());
    }
}
BENCHMARK(BM_TaxesPageModel)->Unit(benchmark::kMillisecond);

// The page on the History tab with a return's panel open, refreshed after an edit of the books.
void BM_TaxesPageRefreshAfterAnEdit(benchmark::State& state) {
    BenchStore bench;
    AppStore& store = *bench.store;
    ViewContext context;
    context.setContentWidth(1200);
    TaxesView page(store, context);
    page.resize(1200, 900);
    TaxesState shown;
    shown.tab = "History";
    shown.selected = page.figures().returns.back().id();
    store.setState(shown);
    QApplication::processEvents();
    int edit = 0;
    for (auto _ : state) {
        store.update([&](Workspace& books) { books.tax.incomeTaxRate = Decimal(++edit % 2 ? 20 : 25) / Decimal(100); });
        QApplication::processEvents();
    }
}
BENCHMARK(BM_TaxesPageRefreshAfterAnEdit)->Unit(benchmark::kMillisecond);

// The return panel on a new state of the books: its models and the count of its tagged lines.
void BM_ReturnPanelNewBooks(benchmark::State& state) {
    BenchStore bench;
    AppStore& store = *bench.store;
    ViewContext context;
    const std::vector<TaxReturn> returns = taxReturns(store.workspace(), today);
    const TaxAccountChecks checks(store.workspace(), returns, today);
    TaxReturnPanel panel(store, context);
    panel.resize(400, 900);
    int revision = 0;
    for (auto _ : state) {
        panel.setProps({returns.front(), {returns.front().id()}, false, checks.check(returns.front()), ++revision});
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ReturnPanelNewBooks)->Unit(benchmark::kMillisecond);

// One keystroke in the payment sheet's amount: the figures card and the button follow it; the
// balance of the paying account is not worked out again.
void BM_PaymentSheetKeystroke(benchmark::State& state) {
    BenchStore bench;
    AppStore& store = *bench.store;
    ViewContext context;
    const std::vector<TaxReturn> returns = taxReturns(store.workspace(), today);
    TaxPaymentSheet sheet(store, context, returns.front(), today, false, std::nullopt, store.workspace().accounts[0].id,
                          {});
    // The amount typed as the user types it: a key into the field, then the turn that follows.
    QLineEdit* amount = sheet.findChild<MoneyField*>(QStringLiteral("taxPaymentAmount"))->editor();
    amount->setText(QStringLiteral("12"));
    int typed = 0;
    for (auto _ : state) {
        amount->setText((++typed % 2) ? QStringLiteral("120") : QStringLiteral("12"));
        amount->textEdited(amount->text());
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PaymentSheetKeystroke)->Unit(benchmark::kMicrosecond);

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
