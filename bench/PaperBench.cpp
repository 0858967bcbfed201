// Cost of printed documents: one invoice page to PDF, and a 300-line and a 3,000-line invoice of
// several pages with carried totals (page split and writing), on an offscreen application, the
// second ten times the first when each page costs what it prints; one Chinese page, whose fonts'
// text maps are rewritten after painting.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "app/views/paper/DocumentPDF.h"
#include "core/books/StarterBooks.h"
#include "core/records/Contact.h"

namespace kelvo {
namespace {

/// Books with one issued invoice of `lines` lines to one customer, in Simplified Chinese when
/// `chinese`.
struct InvoiceBooks {
    Workspace books = emptyBooks("Bench", CurrencyCode::usd());
    PaperRequest request;
    explicit InvoiceBooks(int lines, bool chinese = false) {
        if (chinese) books.profile.documentLanguage = "zh-Hans";
        Contact customer(Uuid::random(), "Harbourline Foods Pte. Ltd.", Contact::Kind::customer);
        customer.address = "12 Marina Boulevard\nSingapore 018982";
        books.contacts.append(customer);
        BusinessDocument invoice;
        invoice.id = Uuid::random();
        invoice.number = "INV-0042";
        invoice.contactID = customer.id;
        invoice.issueDate = LocalDate(2026, 3, 1);
        invoice.dueDate = LocalDate(2026, 3, 31);
        invoice.currency = CurrencyCode::usd();
        invoice.status = DocumentStatus::issued;
        for (int i = 0; i < lines; ++i) {
            DocumentLine line;
            line.id = Uuid::random();
            line.description = (chinese ? "设计与开发服务收入，第 " : "Design and build work, sprint ") + std::to_string(i + 1);
            line.quantity = Decimal(1 + i % 4);
            line.unitPrice = Decimal(250 + i);
            invoice.lines.push_back(line);
        }
        books.documents.append(invoice);
        request.document = invoice;
        request.paper = PaperSize::a4;
    }
};

/// Writes the invoice of `fixture` to PDF on every turn, counting its pages.
void invoiceToPDF(benchmark::State& state, const InvoiceBooks& fixture) {
    int pages = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DocumentPDF::documentPDF(fixture.books, fixture.request, LocalDate(2026, 3, 10), &pages));
    }
    state.counters["pages"] = pages;
}

void BM_OneInvoicePageToPDF(benchmark::State& state) { invoiceToPDF(state, InvoiceBooks(3)); }
BENCHMARK(BM_OneInvoicePageToPDF)->Unit(benchmark::kMillisecond);

void BM_OneChineseInvoicePageToPDF(benchmark::State& state) { invoiceToPDF(state, InvoiceBooks(3, true)); }
BENCHMARK(BM_OneChineseInvoicePageToPDF)->Unit(benchmark::kMillisecond);

void BM_ThreeHundredLineInvoiceToPDF(benchmark::State& state) { invoiceToPDF(state, InvoiceBooks(300)); }
BENCHMARK(BM_ThreeHundredLineInvoiceToPDF)->Unit(benchmark::kMillisecond);

void BM_ThreeThousandLineInvoiceToPDF(benchmark::State& state) { invoiceToPDF(state, InvoiceBooks(3000)); }
BENCHMARK(BM_ThreeThousandLineInvoiceToPDF)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
