// The entry editor on books of 100,000 posted entries: what one keystroke costs to work out
// again (the draft, its checks, the footer and every text of the form) in a money out and in a
// journal entry of 50 lines, what the first keystroke after a change of the books costs (the
// indexes of the books built again), and the history of one entry among 3,000 change sets.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "BenchBooks.h"
#include "app/store/EntryHistory.h"
#include "app/views/entry/model/EntryBooks.h"
#include "app/views/entry/model/EntryEditor.h"
#include "app/views/entry/model/EntrySheet.h"
#include "core/books/StarterBooks.h"
#include "core/history/RecordImage.h"
#include "core/records/Contact.h"

namespace kelvo {
namespace {

constexpr int entryCount = 100'000;
constexpr int contactCount = 500;
constexpr int changeSetCount = 3'000;
constexpr int journalLines = 50;
const LocalDate writtenOn(2026, 6, 30);

struct Large {
    Workspace books;
    Account bank;
    Account rent;
    Uuid tracked;
};

// 100,000 sales over 60 accounts, one of them the bank; every tenth entry for one of 500
// contacts; 3,000 change sets, each recording one entry, 20 of them editing the tracked one.
const Large& large() {
    static const Large made = [] {
        std::mt19937 random(11);
        Large result;
        result.books = emptyBooks("Large", CurrencyCode::usd());
        result.books.accounts = bench::makeChart(60);
        result.bank = result.books.accounts[0];
        result.bank.isBank = true;
        result.bank.currencies = {CurrencyCode::usd()};
        result.books.accounts.replace(0, result.bank);
        result.rent = result.books.accounts[4];
        result.books.entries = bench::makeSales(entryCount, result.books.accounts, random);
        RecordList<Contact> contacts;
        for (int i = 0; i < contactCount; ++i) {
            Contact contact;
            contact.id = Uuid::random();
            contact.name = "Contact " + std::to_string(i);
            contacts.append(contact);
        }
        result.books.contacts = contacts;
        for (std::size_t i = 0; i < result.books.entries.size(); i += 10) {
            JournalEntry entry = result.books.entries[i];
            entry.contactID = contacts[(i / 10) % contactCount].id;
            result.books.entries.replace(i, entry);
        }
        const JournalEntry tracked = result.books.entries[entryCount / 2];
        result.tracked = tracked.id;
        RecordList<ChangeSet> history;
        for (int i = 0; i < changeSetCount; ++i) {
            const bool edit = i % 150 == 0;
            const JournalEntry& entry = edit ? tracked : result.books.entries[static_cast<std::size_t>(i)];
            JournalEntry after = entry;
            after.memo = "Sale " + std::to_string(i);
            const std::optional<std::string> before = edit ? recordImage(entry) : std::nullopt;
            ChangeSummary summary{edit ? ChangeSummary::Action::changed : ChangeSummary::Action::posted, entry.number, 1,
                                  "entries"};
            history.append(ChangeSet::make(Uuid::random(), 700'000'000.0 + i * 60.0, ChangeAuthor::user(),
                                           std::move(summary),
                                           {RecordChange{"entries", entry.id.toString(), before, recordImage(after)}}));
        }
        result.books.history = std::move(history);
        return result;
    }();
    return made;
}

EntryEditor moneyOut(const Large& books) {
    EntryEditor editor = EntryEditor::open(std::nullopt, books.books, writtenOn, TransactionKind::moneyOut, books.bank.id);
    editor.splits[0].accountID = books.rent.id;
    editor.contactID = books.books.contacts[3].id;
    editor.amount = "1,234.5";
    return editor;
}

EntryEditor journal(const Large& books) {
    EntryEditor editor = EntryEditor::open(std::nullopt, books.books, writtenOn, TransactionKind::journal, std::nullopt);
    editor.lines.clear();
    for (int i = 0; i < journalLines; ++i) {
        EntryEditor::Line line = EntryEditor::emptyLine(CurrencyCode::usd());
        line.accountID = books.books.accounts[static_cast<std::size_t>(i % 60)].id;
        (i % 2 == 0 ? line.debit : line.credit) = "10.00";
        editor.lines.push_back(line);
    }
    return editor;
}

// One keystroke in the amount of a money out: the sheet's model worked out again.
void BM_MoneyOutKeystroke(benchmark::State& state) {
    const Large& books = large();
    const EntryBooks index(books.books);
    EntryEditor editor = moneyOut(books);
    benchmark::DoNotOptimize(EntrySheet::build(editor, index, writtenOn)); // the indexes, once
    int typed = 0;
    for (auto _ : state) {
        editor.amount = typed++ % 2 ? "1,234.5" : "1,234.56";
        benchmark::DoNotOptimize(EntrySheet::build(editor, index, writtenOn));
    }
}
BENCHMARK(BM_MoneyOutKeystroke)->Unit(benchmark::kMicrosecond);

// One keystroke in a debit of a journal entry of 50 lines.
void BM_JournalKeystroke(benchmark::State& state) {
    const Large& books = large();
    const EntryBooks index(books.books);
    EntryEditor editor = journal(books);
    benchmark::DoNotOptimize(EntrySheet::build(editor, index, writtenOn));
    int typed = 0;
    for (auto _ : state) {
        editor.lines[7].credit = typed++ % 2 ? "10.0" : "10.00";
        benchmark::DoNotOptimize(EntrySheet::build(editor, index, writtenOn));
    }
}
BENCHMARK(BM_JournalKeystroke)->Unit(benchmark::kMicrosecond);

// The first model after the books changed: the account, contact, usual-category and open
// document indexes and the bank's balance made again from the new books.
void BM_MoneyOutAfterBooksChange(benchmark::State& state) {
    const Large& books = large();
    const EntryEditor editor = moneyOut(books);
    for (auto _ : state) {
        const EntryBooks index(books.books);
        benchmark::DoNotOptimize(EntrySheet::build(editor, index, writtenOn));
    }
}
BENCHMARK(BM_MoneyOutAfterBooksChange)->Unit(benchmark::kMillisecond);

// The history of one entry among 3,000 change sets.
void BM_EntryHistory(benchmark::State& state) {
    const Large& books = large();
    for (auto _ : state) benchmark::DoNotOptimize(entryHistory(books.books, books.tracked));
}
BENCHMARK(BM_EntryHistory)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelvo
