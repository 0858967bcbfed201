// Tax returns of large books: 100,000 posted entries over five years (2020-2024), two tax
// accounts (quarterly sales tax, monthly withholding) with three codes, half the entries sales
// or purchases with a tax line, a tax payment every quarter and a stored filing for each.
// Every return of the books comes from one walk over the posted lines.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "BenchBooks.h"
#include "core/ledger/Ledger.h"
#include "core/tax/TaxLinesExport.h"
#include "core/tax/TaxPaymentCandidates.h"
#include "core/tax/TaxReturn.h"
#include "core/books/Workspace.h"

namespace {

using namespace kelvo;

constexpr int kEntries = 100'000;

Account makeAccount(const std::string& code, AccountType type) {
    Account account;
    account.id = Uuid::random();
    account.code = code;
    account.name = "Account " + code;
    account.type = type;
    return account;
}

JournalLine makeLine(const Account& account, Decimal debit, Decimal credit, const TaxCode* code = nullptr) {
    JournalLine line = bench::makeLine(account, debit, credit);
    if (code) line.taxCodeID = code->id;
    return line;
}

const Workspace& largeBooks() {
    static const Workspace books = [] {
        Workspace w;
        w.id = Uuid::random();
        w.name = "Large tax books";
        w.reporting = CurrencyCode::usd();
        w.profile.openingDate = LocalDate(2019, 12, 31);
        const Account bank = makeAccount("1000", AccountType::asset);
        const Account salesTaxAccount = makeAccount("2200", AccountType::liability);
        const Account withholdingAccount = makeAccount("2210", AccountType::liability);
        const Account sales = makeAccount("4000", AccountType::income);
        const Account expenses = makeAccount("6000", AccountType::expense);
        w.accounts = {bank, salesTaxAccount, withholdingAccount, sales, expenses};
        for (int i = 0; i < 195; ++i) w.accounts.append(makeAccount(std::to_string(7000 + i), AccountType::expense));
        TaxCode salesTax{Uuid::random(), "ST", "Sales tax", *Decimal::parse("0.1"), TaxCode::Kind::sales,
                         salesTaxAccount.id, FilingSchedule{FilingSchedule::Every::quarterly, 31, 1}};
        TaxCode inputTax{Uuid::random(), "IT", "Input tax", *Decimal::parse("0.1"), TaxCode::Kind::purchase,
                         salesTaxAccount.id, std::nullopt};
        TaxCode withholding{Uuid::random(), "WH", "Withholding", *Decimal::parse("0.05"), TaxCode::Kind::withholding,
                            withholdingAccount.id, FilingSchedule{FilingSchedule::Every::monthly, 15, 1}};
        TaxCode exempt{Uuid::random(), "EX", "Exempt", Decimal(), TaxCode::Kind::exempt, std::nullopt, std::nullopt};
        w.taxCodes = {salesTax, inputTax, withholding, exempt};

        std::mt19937 random(42);
        std::uniform_int_distribution<int> cents(100, 100'000);
        w.entries.reserve(kEntries);
        const LocalDate first(2020, 1, 1);
        for (int i = 0; i < kEntries; ++i) {
            JournalEntry entry;
            entry.id = Uuid::random();
            entry.number = "JE-" + std::to_string(i + 1);
            entry.date = first.addingDays(i * 1826LL / kEntries);
            entry.memo = "Entry";
            entry.status = EntryStatus::posted;
            const Decimal net = Decimal::fromParts(false, cents(random), -2);
            const Decimal tax = (net * *Decimal::parse("0.1")).rounded(2, RoundingMode::plain);
            switch (i % 4) {
            case 0:
                entry.lines = {makeLine(bank, net + tax, Decimal()), makeLine(sales, Decimal(), net, &salesTax),
                               makeLine(salesTaxAccount, Decimal(), tax)};
                break;
            case 1:
                entry.lines = {makeLine(expenses, net, Decimal(), &inputTax), makeLine(salesTaxAccount, tax, Decimal()),
                               makeLine(bank, Decimal(), net + tax)};
                break;
            case 2:
                entry.lines = {makeLine(bank, net, Decimal()), makeLine(sales, Decimal(), net, &exempt)};
                break;
            default:
                entry.lines = {makeLine(w.accounts[5 + i % 195], net, Decimal(), &withholding),
                               makeLine(withholdingAccount, Decimal(), tax), makeLine(bank, Decimal(), net - tax)};
                break;
            }
            w.entries.append(std::move(entry));
        }
        // A filing for every quarter of the sales tax account, paid by a bank entry.
        for (LocalDate start(2020, 1, 1); start < LocalDate(2025, 1, 1); start = start.addingMonths(3)) {
            const TaxPeriod period = salesTax.filing->period(start, 1);
            JournalEntry payment;
            payment.id = Uuid::random();
            payment.number = "TP-" + start.toString();
            payment.date = period.end.addingDays(20);
            payment.memo = "Tax payment";
            payment.status = EntryStatus::posted;
            payment.lines = {makeLine(salesTaxAccount, Decimal(1000), Decimal()), makeLine(bank, Decimal(), Decimal(1000))};
            TaxFiling filing;
            filing.id = Uuid::random();
            filing.accountID = salesTaxAccount.id;
            filing.period = period;
            filing.amount = Decimal(1000);
            filing.paidOn = payment.date;
            filing.entryID = payment.id;
            w.taxFilings.append(filing);
            w.entries.append(std::move(payment));
        }
        return w;
    }();
    return books;
}

const LocalDate kToday(2024, 12, 31);

// All returns of both tax accounts (20 quarters and 60 months), one walk over the lines.
void BM_AllTaxReturns(benchmark::State& state) {
    const Workspace& books = largeBooks();
    for (auto _ : state) {
        const std::vector<TaxReturn> returns = taxReturns(books, kToday);
        benchmark::DoNotOptimize(returns.data());
        state.counters["returns"] = static_cast<double>(returns.size());
    }
}
BENCHMARK(BM_AllTaxReturns)->Unit(benchmark::kMillisecond);

// One return alone: the same single walk, for comparison with all of them.
void BM_OneTaxReturn(benchmark::State& state) {
    const Workspace& books = largeBooks();
    const std::vector<TaxAccount> accounts = taxAccounts(books);
    const TaxPeriod period{LocalDate(2024, 10, 1), LocalDate(2024, 12, 31), std::nullopt};
    for (auto _ : state) {
        benchmark::DoNotOptimize(taxReturn(books, accounts[0].account, accounts[0].codes, period));
    }
}
BENCHMARK(BM_OneTaxReturn)->Unit(benchmark::kMillisecond);

// The check of a tax account: its balance and every return of the books.
void BM_TaxAccountCheck(benchmark::State& state) {
    const Workspace& books = largeBooks();
    const TaxReturn latest = taxReturns(books, kToday).front();
    for (auto _ : state) benchmark::DoNotOptimize(taxAccountCheck(books, latest, kToday));
}
BENCHMARK(BM_TaxAccountCheck)->Unit(benchmark::kMillisecond);

// Payment candidates of the latest quarter.
void BM_TaxPaymentCandidates(benchmark::State& state) {
    const Workspace& books = largeBooks();
    const TaxReturn latest = taxReturns(books, kToday).front();
    for (auto _ : state) benchmark::DoNotOptimize(taxPaymentCandidates(books, latest));
}
BENCHMARK(BM_TaxPaymentCandidates)->Unit(benchmark::kMillisecond);

// The tax lines of a whole year as CSV.
void BM_TaxLinesOfAYear(benchmark::State& state) {
    const Workspace& books = largeBooks();
    for (auto _ : state) {
        benchmark::DoNotOptimize(taxLinesCSV(books, LocalDate(2024, 1, 1), LocalDate(2024, 12, 31)));
    }
}
BENCHMARK(BM_TaxLinesOfAYear)->Unit(benchmark::kMillisecond);

} // namespace
