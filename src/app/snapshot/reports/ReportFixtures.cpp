#include "app/snapshot/reports/ReportFixtures.h"

#include <exception>
#include <string>
#include <string_view>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// `books` with one posted manual entry on `day` moving `amount` from `credit` to `debit` (by
// account code, in the reporting currency); the books unchanged when either account is
// missing, and a refused entry says so on its own line.
Workspace withManualEntry(Workspace books, std::string_view debit, std::string_view credit, const Decimal& amount,
                          LocalDate day, const std::string& memo, const std::string& refused) {
    const Account* debited = nullptr;
    const Account* credited = nullptr;
    for (const Account& account : books.accounts) {
        if (!debited && account.code == debit) debited = &account;
        if (!credited && account.code == credit) credited = &account;
    }
    if (!debited || !credited) return books;
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = nextEntryNumber(books, day);
    entry.date = day;
    entry.memo = memo;
    entry.lines = {JournalLine::makeDebit(*debited, amount, books.reporting, Decimal(1)),
                   JournalLine::makeCredit(*credited, amount, books.reporting, Decimal(1))};
    entry.status = EntryStatus::posted;
    entry.source = EntrySource::manual();
    try {
        record(books, std::move(entry));
    } catch (const std::exception& error) {
        say(refused + error.what());
    }
    return books;
}

} // namespace

Workspace reportsControlGapBooks() {
    return withManualEntry(SampleData::demo(), "1200", "4000", Decimal(1250), LocalDate(2026, 12, 20),
                           "Manual adjustment to receivables", "couldn't post the adjustment: ");
}

Workspace reportsMillionsBooks() {
    return withManualEntry(SampleData::demo(), "1010", "4000", Decimal(14'800'000), LocalDate(2026, 12, 18),
                           "Licence of the pattern library to a retail chain", "couldn't post the licence: ");
}

const Workspace& reportsInvestmentBooks() {
    // Built on first use, on the snapshot run's one thread; every shot copies the books into
    // its own store.
    static const Workspace books = investmentsFixture().w;
    return books;
}

} // namespace kelvo::Snapshot
