#include "app/snapshot/reports/ReportFixtures.h"

#include <exception>
#include <string>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceEditing.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

Workspace reportsControlGapBooks() {
    Workspace books = SampleData::demo();
    const Account* receivables = nullptr;
    const Account* design = nullptr;
    for (const Account& account : books.accounts) {
        if (!receivables && account.code == "1200") receivables = &account;
        if (!design && account.code == "4000") design = &account;
    }
    if (!receivables || !design) return books;
    const LocalDate day(2026, 12, 20);
    const Decimal amount(1250);
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = nextEntryNumber(books, day);
    entry.date = day;
    entry.memo = "Manual adjustment to receivables";
    entry.lines = {JournalLine::makeDebit(*receivables, amount, CurrencyCode::usd(), Decimal(1)),
                   JournalLine::makeCredit(*design, amount, CurrencyCode::usd(), Decimal(1))};
    entry.status = EntryStatus::posted;
    entry.source = EntrySource::manual();
    try {
        record(books, std::move(entry));
    } catch (const std::exception& error) {
        say(std::string("couldn't post the adjustment: ") + error.what());
    }
    return books;
}

const Workspace& reportsInvestmentBooks() {
    // Built on first use, on the snapshot run's one thread; every shot copies the books into
    // its own store.
    static const Workspace books = investmentsFixture().w;
    return books;
}

} // namespace kelvo::Snapshot
