// The documents screens on books of 100,000 posted entries and 5,000 issued invoices, one of
// them paid in 50 parts: the page's list built for a new day (grouped and sorted once), a
// keystroke in its search (narrowed from the kept list, no sorting), a keystroke in the price of
// a 100-line invoice in the editor (its form derived and its totals and footer written), and the
// detail panel of the invoice with 50 payments, as its model and as the widget the page makes;
// and, on books of 10,000 and of 100,000 entries, the unpaid list after issuing one invoice.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

#include "BenchBooks.h"
#include "app/store/AppStoreCore.h"
#include "app/views/documents/DocumentPanel.h"
#include "app/views/documents/model/DocumentsPageModel.h"
#include "app/views/documents/model/EditorForm.h"
#include "app/views/documents/model/EditorTexts.h"
#include "app/views/documents/model/PanelModel.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

constexpr int entryCount = 100'000;
constexpr int documentCount = 5'000;
const LocalDate today(2026, 3, 20);

struct Large {
    Workspace books;
    Uuid paidInParts;
};

BusinessDocument invoiceOf(const Workspace& books, const Contact& contact, LocalDate date, int lines, int i) {
    BusinessDocument document;
    document.id = Uuid::random();
    document.kind = DocumentKind::invoice;
    document.contactID = contact.id;
    document.issueDate = date;
    document.dueDate = date.addingDays(30);
    document.currency = CurrencyCode::usd();
    document.rate = Decimal(1);
    for (int n = 0; n < lines; ++n) {
        DocumentLine line;
        line.id = Uuid::random();
        line.description = "Work " + std::to_string(n);
        line.quantity = Decimal(1);
        line.unitPrice = Decimal::fromParts(false, static_cast<unsigned>(100 + (i + n) % 977), 0);
        line.accountID = bench::named(books, "Sales").id;
        document.lines.push_back(line);
    }
    return document;
}

/// Books of `entries` sales through the bank and 200 customers, with `documents` invoices issued
/// to them in turn, those `paid` names paid in full ten days after their issue.
Workspace invoicedBooks(const char* name, int entries, int documents, bool (*paid)(int invoice)) {
    Workspace books = emptyBooks(name, CurrencyCode::usd());
    const Account bank = bench::named(books, "Bank account");
    const Account sales = bench::named(books, "Sales");
    for (int i = 0; i < entries; ++i)
        books.entries.append(
            bench::makeSale(i, LocalDate(2020, 1, 1), Decimal::fromParts(false, 1000 + i % 997, -2), bank, sales));
    for (int c = 0; c < 200; ++c)
        books.contacts.append(Contact(Uuid::random(), "Customer " + std::to_string(c), Contact::Kind::customer));
    for (int i = 0; i < documents; ++i) {
        const BusinessDocument draft = invoiceOf(books, books.contacts[static_cast<std::size_t>(i % 200)],
                                                 LocalDate(2025, 6, 1).addingDays(i % 290), 2, i);
        saveDocument(books, draft);
        issue(books, draft.id);
        if (paid(i))
            (void)recordPayment(books, draft.id, draft.issueDate.addingDays(10), draft.total({}), Decimal(1), bank.id);
    }
    return books;
}

const Large& large() {
    static const Large made = [] {
        const FixedClock clock(795'700'800.0); // 2026-03-20
        Large result{invoicedBooks("Large", entryCount, documentCount, [](int i) { return i % 3 == 0; }), {}};
        Workspace& books = result.books;
        const Account bank = bench::named(books, "Bank account");
        BusinessDocument parts = invoiceOf(books, books.contacts[0], LocalDate(2026, 1, 5), 1, 0);
        parts.lines[0].unitPrice = Decimal(1000);
        saveDocument(books, parts);
        issue(books, parts.id);
        for (int p = 0; p < 50; ++p)
            (void)recordPayment(books, parts.id, LocalDate(2026, 1, 6).addingDays(p), Decimal(10), Decimal(1), bank.id);
        result.paidInParts = parts.id;
        return result;
    }();
    return made;
}

void BM_ListForANewDay(benchmark::State& state, const char* tab) {
    const Workspace& books = large().books;
    DocumentsList list(DocumentKind::invoice);
    DocumentsFilters filters;
    filters.tab = tab;
    int turn = 0;
    for (auto _ : state) {
        list.update(books, today.addingDays(turn++ % 2), filters);
        benchmark::DoNotOptimize(list.groups().size());
    }
}
BENCHMARK_CAPTURE(BM_ListForANewDay, unpaid, "Unpaid")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ListForANewDay, all, "All")->Unit(benchmark::kMillisecond);

void BM_ListSearchKeystroke(benchmark::State& state) {
    const Workspace& books = large().books;
    DocumentsList list(DocumentKind::invoice);
    DocumentsFilters filters;
    filters.tab = "All";
    list.update(books, today, filters);
    int turn = 0;
    for (auto _ : state) {
        filters.query = turn++ % 2 == 0 ? "customer 1" : "customer 12";
        list.update(books, today, filters);
        benchmark::DoNotOptimize(list.order().size());
    }
    state.counters["builds"] = list.builds();
}
BENCHMARK(BM_ListSearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_EditorKeystrokeOnAHundredLines(benchmark::State& state) {
    const Workspace& books = large().books;
    const BusinessDocument long100 = invoiceOf(books, books.contacts[1], today, 100, 3);
    EditorForm form = EditorForm::open(DocumentKind::invoice, long100, std::nullopt, books, today, Locale("en_US"));
    int turn = 0;
    for (auto _ : state) {
        form.lines.back().price = turn++ % 2 == 0 ? "120" : "1205";
        const EditorDerived derived = form.derive(books);
        benchmark::DoNotOptimize(EditorTexts::totals(form, derived, books));
        benchmark::DoNotOptimize(EditorTexts::footer(form, derived, books));
    }
}
BENCHMARK(BM_EditorKeystrokeOnAHundredLines)->Unit(benchmark::kMicrosecond);

void BM_PanelModelFiftyPayments(benchmark::State& state) {
    const Large& made = large();
    const BusinessDocument* document = nullptr;
    for (const BusinessDocument& candidate : made.books.documents)
        if (candidate.id == made.paidInParts) document = &candidate;
    const PanelInputs inputs{&made.books, today, {}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(PanelModel::titleBlock(*document, inputs));
        benchmark::DoNotOptimize(PanelModel::facts(*document, inputs));
        benchmark::DoNotOptimize(PanelModel::paymentsCard(*document, inputs));
        benchmark::DoNotOptimize(PanelModel::footer(*document, inputs));
        benchmark::DoNotOptimize(PanelModel::activity(*document, inputs));
        benchmark::DoNotOptimize(PanelModel::journalRow(*document, made.books));
    }
}
BENCHMARK(BM_PanelModelFiftyPayments)->Unit(benchmark::kMicrosecond);

// MARK: One invoice issued on a fresh state of the books
//
// Books of `entries` sales and `entries / 20` issued invoices over 200 customers, nine in ten of
// them paid, with one draft more; each round issues the draft on a copy of the books, as the
// window app edits a copy and keeps it, and brings the invoices page's unpaid list (and its
// summary bar) up to date with it. Each must cost the same at 10,000 and 100,000 entries.

struct Sized {
    Workspace books;
    Uuid draft;
};

const Sized& sized(int entries) {
    static std::map<int, Sized> made;
    if (const auto found = made.find(entries); found != made.end()) return found->second;
    const FixedClock clock(795'700'800.0); // 2026-03-20
    Sized result{invoicedBooks("Sized", entries, entries / 20, [](int i) { return i % 10 != 0; }), {}};
    Workspace& books = result.books;
    const BusinessDocument draft = invoiceOf(books, books.contacts[7], today, 2, 11);
    saveDocument(books, draft);
    result.draft = draft.id;
    return made.emplace(entries, std::move(result)).first->second;
}

void BM_UnpaidListAfterIssuingOnACopy(benchmark::State& state, bool withSummary) {
    const Sized& base = sized(static_cast<int>(state.range(0)));
    const FixedClock clock(795'700'800.0);
    DocumentsList list(DocumentKind::invoice);
    const DocumentsFilters filters;
    list.update(base.books, today, filters);
    for (auto _ : state) {
        Workspace copy = base.books;
        issue(copy, base.draft);
        list.update(copy, today, filters);
        benchmark::DoNotOptimize(list.groups().size());
        if (withSummary)
            benchmark::DoNotOptimize(DocumentsPageModel::summary(copy, DocumentKind::invoice, filters.tab,
                                                                 list.documents(), list.groups(), today,
                                                                 list.paidLast30Days())
                                         .figures.size());
    }
}
BENCHMARK_CAPTURE(BM_UnpaidListAfterIssuingOnACopy, list, false)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnpaidListAfterIssuingOnACopy, withSummary, true)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond);

void BM_PanelWidget(benchmark::State& state, bool fifty) {
    Theme::setSnapshot(true);
    Preferences preferences(std::filesystem::temp_directory_path() / "kelvo-documents-bench-preferences.json");
    AppStoreOptions options;
    options.preferences = &preferences;
    options.snapshotRun = true;
    AppStore store(large().books, std::nullopt, std::move(options));
    ViewContext context;
    QWidget window;
    window.resize(400, 900);
    window.show();
    for (auto _ : state) {
        auto* panel = new DocumentPanel(store, context, DocumentPaperParts{}, fifty ? large().paidInParts : large().books.documents[1].id, &window);
        panel->setGeometry(window.rect());
        panel->show();
        QApplication::processEvents();
        delete panel;
    }
}
BENCHMARK_CAPTURE(BM_PanelWidget, fiftyPayments, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PanelWidget, noPayment, false)->Unit(benchmark::kMillisecond);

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
