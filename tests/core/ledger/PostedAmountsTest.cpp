#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerStatements.h"
#include "support/JournalRecords.h"

namespace kelvo {
namespace {

// The figures the ledger gives, worked out here by the plain walk over every entry record:
// each posted line valued on the spot at the ledger's scale.
struct PlainWalk {
    const std::vector<Account>& chart;
    const RecordList<JournalEntry>& entries;
    int scale;
    int startMonth;

    template <typename Visit>
    void posted(std::optional<LocalDate> from, std::optional<LocalDate> through, Visit&& visit) const {
        for (const JournalEntry& entry : entries) {
            if (entry.status != EntryStatus::posted || (from && entry.date < *from) ||
                (through && entry.date > *through)) {
                continue;
            }
            for (const JournalLine& line : entry.lines) visit(entry, line, line.reportingAmount(scale));
        }
    }
    const Account* account(const Uuid& id) const {
        for (const Account& each : chart) {
            if (each.id == id) return &each;
        }
        return nullptr;
    }
    Decimal cash(LocalDate asOf) const {
        Decimal total;
        posted(std::nullopt, asOf, [&](const JournalEntry&, const JournalLine& line, const Decimal& value) {
            const Account* found = account(line.accountID);
            if (found && found->isBank && found->type == AccountType::asset) total += value;
        });
        return total;
    }
    std::unordered_map<Uuid, Decimal> netDebits(std::optional<LocalDate> from, LocalDate through) const {
        std::unordered_map<Uuid, Decimal> totals;
        posted(from, through, [&](const JournalEntry&, const JournalLine& line, const Decimal& value) {
            totals[line.accountID] += value;
        });
        return totals;
    }
    LocalDate yearStart(LocalDate asOf) const {
        return LocalDate(asOf.year() - (asOf.month() < startMonth ? 1 : 0), startMonth, 1);
    }
    // Net debit of a chart account through `asOf`, income and expenses from the year's start.
    Decimal yearNetDebit(const Account& of, LocalDate asOf) const {
        Decimal total;
        const bool restarts = Ledger::restartsEachYear(of);
        posted(std::nullopt, asOf, [&](const JournalEntry& entry, const JournalLine& line, const Decimal& value) {
            if (line.accountID == of.id && (!restarts || entry.date >= yearStart(asOf))) total += value;
        });
        return total;
    }
    std::vector<TrialBalanceRow> trialBalance(LocalDate asOf, const Ledger& ledger) const {
        std::vector<TrialBalanceRow> rows;
        for (const Account& each : ledger.accounts()) {
            const Decimal n = yearNetDebit(each, asOf);
            if (!n.isZero()) rows.push_back({each, n.signum() > 0 ? n : Decimal(), n.signum() < 0 ? -n : Decimal()});
        }
        return rows;
    }
    BalanceSheet balanceSheet(LocalDate asOf, const Ledger& ledger) const {
        BalanceSheet sheet{asOf, {}, {}, {}, Decimal()};
        const std::unordered_map<Uuid, Decimal> totals = netDebits(std::nullopt, asOf);
        for (const Account& each : ledger.accounts()) {
            const auto found = totals.find(each.id);
            const Decimal netDebit = found == totals.end() ? Decimal() : found->second;
            if (Ledger::restartsEachYear(each)) {
                sheet.currentEarnings -= netDebit;
                continue;
            }
            const Decimal amount = Ledger::naturalSign(each.type, netDebit);
            if (amount.isZero()) continue;
            (each.type == AccountType::asset       ? sheet.assets
             : each.type == AccountType::liability ? sheet.liabilities
                                                   : sheet.equity)
                .push_back({each, amount});
        }
        return sheet;
    }
    Decimal earlierYearsEarnings(LocalDate asOf) const {
        Decimal earnings;
        posted(std::nullopt, asOf, [&](const JournalEntry& entry, const JournalLine& line, const Decimal& value) {
            const Account* found = account(line.accountID);
            if (found && Ledger::restartsEachYear(*found) && entry.date < yearStart(asOf)) earnings -= value;
        });
        return earnings;
    }
    std::size_t drafts() const {
        std::size_t count = 0;
        for (const JournalEntry& entry : entries) count += entry.status == EntryStatus::draft ? 1 : 0;
        return count;
    }
    // The addresses of the draft entries, sorted.
    std::vector<const JournalEntry*> draftEntries() const {
        std::vector<const JournalEntry*> found;
        for (const JournalEntry& entry : entries)
            if (entry.status == EntryStatus::draft) found.push_back(&entry);
        std::sort(found.begin(), found.end());
        return found;
    }
    ProfitAndLoss profitAndLoss(LocalDate from, LocalDate to, const Ledger& ledger) const {
        ProfitAndLoss result{from, to, {}, {}};
        const std::unordered_map<Uuid, Decimal> totals = netDebits(from, to);
        for (const Account& each : ledger.accounts()) {
            if (!Ledger::restartsEachYear(each)) continue;
            const auto found = totals.find(each.id);
            const Decimal amount = Ledger::naturalSign(each.type, found == totals.end() ? Decimal() : found->second);
            if (!amount.isZero())
                (each.type == AccountType::income ? result.income : result.expenses).push_back({each, amount});
        }
        return result;
    }
};

// Random books: a small chart, lines in three currencies at odd rates (some with a value
// adjustment, some on an account outside the chart), entries posted, draft or void over two
// years, and now and then one dated centuries away (so that the days the entries span are far
// more than the entries, which orders them by sorting rather than by counting days).
class RandomJournal {
public:
    explicit RandomJournal(unsigned seed) : random_(seed) {
        using test::makeAccount;
        chart = {makeAccount("1000", "Bank", AccountType::asset, true),
                 makeAccount("1010", "Till", AccountType::asset, true),
                 makeAccount("1200", "Receivable", AccountType::asset),
                 makeAccount("2100", "Card", AccountType::liability, true),
                 makeAccount("3000", "Capital", AccountType::equity),
                 makeAccount("4000", "Sales", AccountType::income),
                 makeAccount("6000", "Rent", AccountType::expense)};
    }

    JournalEntry entry() {
        JournalEntry made;
        made.id = Uuid::random();
        made.number = "JE-" + std::to_string(random_() % 1000);
        made.date = LocalDate(2025, 1, 1).addingDays(static_cast<int>(random_() % 730));
        if (random_() % 40 == 0) made.date = LocalDate(random_() % 2 == 0 ? 1 : 9000, 1 + random_() % 12, 1);
        const EntryStatus statuses[] = {EntryStatus::posted, EntryStatus::posted, EntryStatus::draft,
                                        EntryStatus::void_};
        made.status = statuses[random_() % 4];
        const int lines = 1 + static_cast<int>(random_() % 4);
        for (int i = 0; i < lines; ++i) made.lines.push_back(line());
        return made;
    }

    LocalDate anyDay() { return LocalDate(2024, 12, 1).addingDays(static_cast<int>(random_() % 800)); }
    std::size_t below(std::size_t n) { return random_() % n; }

    std::vector<Account> chart;

private:
    JournalLine line() {
        static const Account outside = test::makeAccount("9999", "Outside", AccountType::asset, true);
        const Account& on = random_() % 10 == 0 ? outside : chart[random_() % chart.size()];
        const std::string amount = std::to_string(random_() % 100000) + "." + std::to_string(random_() % 100);
        const char* currencies[] = {"USD", "EUR", "JPY"};
        const char* rates[] = {"1", "0.9137", "151.3"};
        const std::size_t which = random_() % 3;
        const bool debit = random_() % 2 == 0;
        JournalLine made = test::line(on, debit ? amount.c_str() : "0", debit ? "0" : amount.c_str(),
                                      CurrencyCode(currencies[which]), rates[which]);
        if (random_() % 12 == 0) made.valueAdjustment = Decimal(static_cast<std::int64_t>(random_() % 5000) - 2500);
        return made;
    }

    std::mt19937 random_;
};

void expectAsWalked(const Ledger& ledger, const PlainWalk& plain, RandomJournal& books, int step, int questions) {
    for (int question = 0; question < questions; ++question) {
        const LocalDate asOf = books.anyDay();
        const LocalDate from = asOf.addingDays(-static_cast<int>(books.below(400)));
        ASSERT_EQ(ledger.cash(asOf), plain.cash(asOf)) << "step " << step << " on " << asOf;
        ASSERT_EQ(ledger.netDebits(from, asOf), plain.netDebits(from, asOf)) << "step " << step;
        ASSERT_EQ(ledger.netDebits(std::nullopt, asOf), plain.netDebits(std::nullopt, asOf)) << "step " << step;
        const std::unordered_map<Uuid, Decimal> years = ledger.yearBalances(asOf);
        ASSERT_EQ(years.size(), plain.chart.size());
        for (const Account& each : plain.chart) {
            ASSERT_EQ(years.at(each.id), Ledger::naturalSign(each.type, plain.yearNetDebit(each, asOf)))
                << each.name << " at step " << step;
        }
        ASSERT_EQ(trialBalance(ledger, asOf), plain.trialBalance(asOf, ledger)) << "step " << step;
        ASSERT_EQ(profitAndLoss(ledger, from, asOf), plain.profitAndLoss(from, asOf, ledger)) << "step " << step;
        ASSERT_EQ(balanceSheet(ledger, asOf), plain.balanceSheet(asOf, ledger)) << "step " << step;
        ASSERT_EQ(earlierYearsEarnings(ledger, asOf), plain.earlierYearsEarnings(asOf)) << "step " << step;
    }
    ASSERT_EQ(ledger.postedAmounts().drafts(), plain.drafts()) << "step " << step;
    std::vector<const JournalEntry*> drafts;
    for (const auto& entry : ledger.postedAmounts().draftEntries()) drafts.push_back(entry.get());
    std::sort(drafts.begin(), drafts.end());
    ASSERT_EQ(drafts, plain.draftEntries()) << "step " << step;
}

// Follows `steps` random edits of a journal of `entries` random entries, asking `questions`
// times on each state (entries added, changed, posted, voided and removed, and with `batch`
// now and then that many entries all on one day, so that the rows of that day outgrow their
// run), checking the ledger of each state, and of one left behind earlier, against the plain
// walk.
void followRandomEdits(unsigned seed, int entries, int steps, int questions, int batch) {
    RandomJournal books(seed);
    const int startMonth = 4;
    std::vector<RecordList<JournalEntry>> states{RecordList<JournalEntry>{}};
    for (int i = 0; i < entries; ++i) states.front().append(books.entry());
    for (int step = 0; step < steps; ++step) {
        RecordList<JournalEntry> entries = states.back();
        const std::size_t at = books.below(entries.size());
        switch (books.below(batch > 0 ? 6 : 4)) {
        case 0: entries.append(books.entry()); break;
        case 1: {
            JournalEntry changed = entries[at];
            changed.status = changed.status == EntryStatus::posted ? EntryStatus::void_ : EntryStatus::posted;
            changed.date = books.anyDay();
            entries.replace(at, std::move(changed));
            break;
        }
        case 2: entries.erase(at); break;
        case 3: entries.insert(at, books.entry()); break;
        default:
            for (int i = 0; i < batch; ++i) {
                JournalEntry imported = books.entry();
                imported.date = LocalDate(2025, 6, 30);
                imported.status = EntryStatus::posted;
                entries.append(std::move(imported));
            }
        }
        states.push_back(entries);

        // A state from earlier in the run (but in a run of batches, which follows its states one
        // after the other so that their runs grow), then the one just made (whose table follows
        // from the one asked last), asked twice.
        if (batch == 0) {
            const RecordList<JournalEntry>& earlier = states[books.below(states.size() - 1)];
            const Ledger before(RecordList<Account>(books.chart), earlier, CurrencyCode::usd(), std::nullopt,
                                startMonth);
            expectAsWalked(before, PlainWalk{books.chart, earlier, 2, startMonth}, books, step, questions);
        }
        const Ledger ledger(RecordList<Account>(books.chart), entries, CurrencyCode::usd(), std::nullopt, startMonth);
        expectAsWalked(ledger, PlainWalk{books.chart, entries, 2, startMonth}, books, step, questions);
        const Ledger again(RecordList<Account>(books.chart), entries, CurrencyCode::usd(), std::nullopt, startMonth);
        expectAsWalked(again, PlainWalk{books.chart, entries, 2, startMonth}, books, step, questions);

        if (step % 10 == 0) {
            Ledger yen = ledger;
            yen.setReporting(CurrencyCode("JPY"));
            expectAsWalked(yen, PlainWalk{books.chart, entries, 0, startMonth}, books, step, questions);
            expectAsWalked(ledger, PlainWalk{books.chart, entries, 2, startMonth}, books, step, questions);

            Ledger recorded = ledger;
            JournalEntry sale = test::makeEntry(
                "2025-08-01", {test::line(books.chart[0], "12.34"), test::line(books.chart[5], "-12.34")}, "JE-NEW",
                "Sale");
            recorded.record(sale);
            expectAsWalked(recorded, PlainWalk{books.chart, recorded.entries(), 2, startMonth}, books, step, questions);
            expectAsWalked(ledger, PlainWalk{books.chart, entries, 2, startMonth}, books, step, questions);
        }
    }
}

// Over runs of random edits, every figure summed from the valued lines kept per state (made
// afresh, or derived from the table of the state before) equals the plain walk's over that
// state: cash, net debits with and without a start, the year's balances, the trial balance,
// the profit and loss, the balance sheet and the earlier years' earnings, and so does the count
// of drafts. States left behind keep answering for themselves, and a ledger that records an
// entry or changes its reporting currency answers for what it then holds. The small journal
// keeps its rows in one run; the large one in many, split as a day's batches outgrow theirs.
TEST(PostedAmountsTest, FiguresOverRandomEditsAreThoseOfThePlainWalk) {
    followRandomEdits(71, 120, 120, 3, 0);
    followRandomEdits(72, 400, 30, 1, 60);
}

} // namespace
} // namespace kelvo
