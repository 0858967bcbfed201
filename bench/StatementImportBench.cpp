// A statement import on large books: 100,000 posted entries of which 20,000 are on the bank
// account, and a statement of 2,000 lines read from CSV text, detected, turned into candidates
// (suggestions and duplicates) and posted.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "BenchBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/import/ImportCandidates.h"
#include "core/import/StatementColumns.h"
#include "core/import/StatementPosting.h"

namespace kelvo::bench {
namespace {

// The booked memos and the statement descriptions both use these names, so lines on the two sides
// carry the same wording.
constexpr std::array<const char*, 8> payees{"BLUE BEAN CAFE", "CITYCAB TRIP", "GREENLEAF STORES", "STREAMLY",
                                            "OFFICE WORLD",   "NORTH POWER",  "ACME HOSTING",     "PAPER MILL"};

struct Fixture {
    Workspace books;
    Account bank;
    std::string statement;
};

// Built on the first call and shared by the benchmarks from then on. Each of them fetches it
// before its loop, so building it is not timed. The fixture is const: a benchmark that posts has
// to work on its own copy of the books.
const Fixture& fixture() {
    static const Fixture made = [] {
        Fixture f;
        // The fixed seed repeats the amounts and payees from run to run; the ids come from
        // Uuid::random(), not from this generator.
        std::mt19937 random(20);
        RecordList<Account> chart = makeChart(50);
        f.books.id = Uuid::random();
        f.books.reporting = CurrencyCode::usd();
        RecordList<JournalEntry> entries = makeSales(80'000, chart, random);
        Account bank;
        bank.id = Uuid::random();
        bank.code = "1005";
        bank.name = "Bank";
        bank.isBank = true;
        // The bank joins the chart only after makeSales has run, so none of those 80,000 entries
        // can touch it and its count stays at the 20,000 added below.
        chart.append(bank);
        std::uniform_int_distribution<int> pickCents(1, 200'000);
        std::uniform_int_distribution<int> pickPayee(0, static_cast<int>(payees.size()) - 1);
        const LocalDate start(2020, 1, 1);
        for (int i = 0; i < 20'000; ++i) {
            const Decimal amount = Decimal::fromParts(false, static_cast<unsigned>(pickCents(random)), -2);
            // Steps through indexes 4, 9, 14 up to 44 and starts again, so the chart needs at
            // least 45 accounts.
            const Account& counter = chart[static_cast<std::size_t>(4 + 5 * (i % 9))];
            JournalEntry entry = makeSale(80'000 + i, start, amount, counter, bank);
            // Ten entries a day: i = 19,999 falls 1,999 days after the start, on 22 June 2025. The
            // statement starts on 1 June 2025, so its first 22 days overlap with booked bank
            // entries.
            entry.date = start.addingDays(i / 10);
            entry.memo = std::string("POS ") + payees[static_cast<std::size_t>(pickPayee(random))] + " " +
                         std::to_string(i % 97);
            entries.append(std::move(entry));
        }
        f.books.accounts = chart;
        f.books.entries = entries;
        f.bank = bank;

        f.statement = "Date,Description,Amount,Balance\n";
        for (int i = 0; i < 2'000; ++i) {
            const LocalDate day = LocalDate(2025, 6, 1).addingDays(i / 20);
            f.statement += std::to_string(day.day()) + "/" + std::to_string(day.month()) + "/" +
                           std::to_string(day.year()) + ",POS " + payees[static_cast<std::size_t>(i % 8)] + " " +
                           std::to_string(i) + ",-" + std::to_string(1 + i % 300) + "." + std::to_string(10 + i % 90) +
                           "," + std::to_string(100'000 - i) + ".00\n";
        }
        return f;
    }();
    return made;
}

// The table is used twice: once to detect which columns hold what, then again to read the lines
// with that layout.
std::vector<BankLine> readLines(const std::string& text) {
    const CSVTable table = CSVTable::parse(text);
    return lines(detect(table, false), table).lines;
}

void BM_ReadAndDetectStatement(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(readLines(f.statement));
}
BENCHMARK(BM_ReadAndDetectStatement)->Unit(benchmark::kMillisecond);

void BM_ImportCandidates(benchmark::State& state) {
    const Fixture& f = fixture();
    // Read once ahead of the loop, so only the matching against the books is timed.
    const std::vector<BankLine> lines = readLines(f.statement);
    for (auto _ : state) benchmark::DoNotOptimize(importCandidates(f.books, lines, f.bank.id));
}
BENCHMARK(BM_ImportCandidates)->Unit(benchmark::kMillisecond);

void BM_PostStatement(benchmark::State& state) {
    const Fixture& f = fixture();
    const std::vector<BankLine> lines = readLines(f.statement);
    std::vector<ImportChoice> choices;
    // Every line goes to the same account with no contact and no duplicate is dropped, so all
    // 2,000 lines are posted whatever the matching would say.
    for (const BankLine& line : lines) choices.push_back({line, f.books.accounts[4].id, std::nullopt});
    for (auto _ : state) {
        // Each iteration starts from the same books; on a reused copy, the second round would meet
        // the entries posted by the first. The copy is part of the measured time.
        Workspace books = f.books;
        benchmark::DoNotOptimize(
            importStatement(books, choices, f.bank.id, "statement.csv", {}, std::nullopt, EntryStatus::posted));
    }
}
BENCHMARK(BM_PostStatement)->Unit(benchmark::kMillisecond);

void BM_WholeImport(benchmark::State& state) {
    const Fixture& f = fixture();
    for (auto _ : state) {
        const std::vector<BankLine> lines = readLines(f.statement);
        const std::vector<ImportCandidate> candidates = importCandidates(f.books, lines, f.bank.id);
        std::vector<ImportChoice> choices;
        for (const ImportCandidate& candidate : candidates) {
            // Lines recognised as already booked are left out, so fewer than 2,000 may be posted
            // here.
            if (!candidate.duplicateOf) {
                // A line without a suggested account falls back to the one BM_PostStatement uses,
                // so it is still posted.
                choices.push_back({candidate.line, candidate.suggestion.accountID.value_or(f.books.accounts[4].id),
                                   candidate.suggestion.contactID});
            }
        }
        Workspace books = f.books;
        benchmark::DoNotOptimize(
            importStatement(books, choices, f.bank.id, "statement.csv", {}, std::nullopt, EntryStatus::posted));
    }
}
BENCHMARK(BM_WholeImport)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvo::bench
