// Reports on large books: 100,000 posted entries over 200 accounts and 5,000 invoices, one
// contact holding 1,000 of them. Each report must cost about one walk over the posted lines
// plus accounts × columns, never a walk per account and column.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "BenchBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/reports/AgingReport.h"
#include "core/reports/BalanceSheetReport.h"
#include "core/reports/CashFlowReport.h"
#include "core/reports/CustomerStatement.h"
#include "core/reports/PeriodColumns.h"
#include "core/reports/ProfitAndLossReport.h"
#include "core/reports/TrialBalanceReport.h"

namespace {

using namespace kelvo;

// Every benchmark below calls largeBooks() before its timed loop, so building these records falls
// outside the measured time.
constexpr int entryCount = 100'000;
constexpr int documentCount = 5'000;
constexpr int contactCount = 50;

// The books are built on the first call and shared as const by the benchmarks after that. The seed
// is fixed, so days and amounts repeat from run to run while the ids differ. makeSales draws from
// the same generator before the documents do, so a change in how much it draws shifts their dates
// and prices too.
const Workspace& largeBooks() {
    static const Workspace books = [] {
        std::mt19937 random(7);
        Workspace w;
        w.id = Uuid::random();
        w.name = "Large books";
        w.reporting = CurrencyCode::usd();
        RecordList<Account> chart = bench::makeChart(200);
        RecordList<Account> accounts;
        for (std::size_t i = 0; i < chart.size(); ++i) {
            // A copy is changed and appended to a second list, so the order of the chart is kept.
            // Indexes 0, 25, 50 up to 175 become bank accounts.
            Account account = chart[i];
            account.isBank = i % 25 == 0; // eight money accounts among the assets
            accounts.append(account);
        }
        w.accounts = accounts;
        w.entries = bench::makeSales(entryCount, w.accounts, random);
        for (int c = 0; c < contactCount; ++c) {
            Contact contact;
            contact.id = Uuid::random();
            contact.name = "Customer " + std::to_string(c);
            w.contacts.append(contact);
        }
        // Both ends are included. The largest offset, 1825, gives 2024-12-30, so no document is
        // issued after the 2024-12-31 that the reports below end on.
        std::uniform_int_distribution<int> pickDay(0, 5 * 365);
        std::uniform_int_distribution<int> pickCents(100, 500'000);
        for (int i = 0; i < documentCount; ++i) {
            BusinessDocument d;
            d.id = Uuid::random();
            // Every fifth document is a bill, but the override below turns the first 1,000 back
            // into invoices. That leaves 800 bills and 4,200 invoices.
            d.kind = i % 5 == 4 ? DocumentKind::bill : DocumentKind::invoice;
            d.number = "INV-" + std::to_string(i + 1);
            // The first contact holds 1,000 invoices, the others share the rest.
            d.contactID = w.contacts[i < 1000 ? 0 : static_cast<std::size_t>(1 + i % (contactCount - 1))].id;
            // Must come after the kind is chosen above: document 4 would otherwise stay a bill,
            // and the first contact would hold fewer than 1,000 invoices.
            if (i < 1000) d.kind = DocumentKind::invoice;
            d.issueDate = LocalDate(2020, 1, 1).addingDays(pickDay(random));
            d.dueDate = d.issueDate.addingDays(30);
            d.currency = CurrencyCode::usd();
            d.status = DocumentStatus::issued;
            DocumentLine line;
            line.id = Uuid::random();
            line.description = "Work";
            line.quantity = Decimal(1);
            // The drawn number is in cents and the exponent -2 makes it a price: 12345 becomes
            // 123.45. Prices run from 1.00 to 5000.00.
            line.unitPrice = Decimal::fromParts(false, static_cast<unsigned>(pickCents(random)), -2);
            line.accountID = w.accounts[3].id;
            d.lines.push_back(line);
            // Documents 0, 3, 6 and so on are paid in full on their due date: the quantity is 1,
            // so the unit price is the whole line. The other two thirds stay open, which gives the
            // aging report and the statement both cases.
            if (i % 3 == 0) {
                d.payments.push_back(
                    Payment{.id = Uuid::random(), .date = d.dueDate, .amount = line.unitPrice, .rate = Decimal(1)});
            }
            w.documents.append(std::move(d));
        }
        return w;
    }();
    return books;
}

void BM_ProfitAndLossByMonthFiveYears(benchmark::State& state) {
    const Workspace& books = largeBooks();
    // Five years by month make 60 periods. The columns are made before the loop, so only the
    // report itself is timed.
    const auto columns = periodColumns(books, LocalDate(2020, 1, 1), LocalDate(2024, 12, 31), ReportLayout::byMonth,
                                       ReportComparison::none, std::nullopt);
    for (auto _ : state) benchmark::DoNotOptimize(profitAndLossReport(books, columns, false));
}
BENCHMARK(BM_ProfitAndLossByMonthFiveYears)->Unit(benchmark::kMillisecond);

void BM_BalanceSheetWithComparison(benchmark::State& state) {
    const Workspace& books = largeBooks();
    const auto columns = positionColumns(books, LocalDate(2024, 12, 31), ReportComparison::previousYear);
    for (auto _ : state) benchmark::DoNotOptimize(balanceSheetReport(books, columns, false));
}
BENCHMARK(BM_BalanceSheetWithComparison)->Unit(benchmark::kMillisecond);

void BM_CashFlowByQuarter(benchmark::State& state) {
    const Workspace& books = largeBooks();
    // The same five years as the monthly profit and loss, cut into 20 quarters.
    const auto columns = periodColumns(books, LocalDate(2020, 1, 1), LocalDate(2024, 12, 31), ReportLayout::byQuarter,
                                       ReportComparison::none, std::nullopt);
    for (auto _ : state) benchmark::DoNotOptimize(cashFlowReport(books, columns));
}
BENCHMARK(BM_CashFlowByQuarter)->Unit(benchmark::kMillisecond);

void BM_TrialBalance(benchmark::State& state) {
    const Workspace& books = largeBooks();
    for (auto _ : state) benchmark::DoNotOptimize(trialBalanceReport(books, LocalDate(2024, 12, 31)));
}
BENCHMARK(BM_TrialBalance)->Unit(benchmark::kMillisecond);

// Asks for invoices only, so the 800 bills are in the books but are not what is being aged.
void BM_ReceivablesAgingWithDocuments(benchmark::State& state) {
    const Workspace& books = largeBooks();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            agingReport(books, DocumentKind::invoice, LocalDate(2024, 12, 31), AgingOptions::standard()));
    }
}
BENCHMARK(BM_ReceivablesAgingWithDocuments)->Unit(benchmark::kMillisecond);

void BM_StatementOfAThousandInvoices(benchmark::State& state) {
    const Workspace& books = largeBooks();
    // Contact 0 is the one given the first 1,000 invoices. Their dates spread over five years
    // while the statement covers 2024 alone, so most of them were issued before its first day.
    const Uuid contact = books.contacts[0].id;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            customerStatement(books, contact, std::nullopt, LocalDate(2024, 1, 1), LocalDate(2024, 12, 31)));
    }
}
BENCHMARK(BM_StatementOfAThousandInvoices)->Unit(benchmark::kMillisecond);

} // namespace
