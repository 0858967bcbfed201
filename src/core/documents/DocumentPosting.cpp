/*
 * Builds the lines and journal entries that document operations post, and finds the records they
 * need. A typical posting resolves its accounts, gathers lines with `appendLine`, evens out what
 * `reportingSum` finds left over through `appendExchangeDifference`, and wraps the lines with
 * `documentEntry`. That entry is only returned: the caller still has to store it, as `settle` does
 * through `record`. Of the functions here, only `markEntryVoid` changes the books.
 */
#include "core/documents/DocumentPosting.h"

#include "core/books/WorkspaceBooksView.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentError.h"
#include "core/documents/DocumentIndex.h"
#include "core/ledger/ControlAccountLookup.h"
#include "core/ledger/JournalIndex.h"

namespace kelvo {

std::optional<std::size_t> documentPosition(const Workspace& books, const Uuid& id) {
    return DocumentIndex::firstPosition(books.documents, id);
}

const Account* accountWithID(const Workspace& books, const Uuid& id) {
    for (const Account& account : books.accounts) {
        if (account.id == id) return &account;
    }
    return nullptr;
}

// Returns a copy rather than the pointer the lookup gives, so the account stays usable while the
// caller goes on to change the books.
Account requiredControlAccount(const Workspace& books, AccountType type, const std::string& name) {
    if (const Account* account = ControlAccountLookup(booksView(books)).byName(type, name)) return *account;
    throw DocumentError::missingAccount("Accounts " + name);
}

Account requiredControlAccount(const Workspace& books, const BusinessDocument& document) {
    if (const Account* account = controlAccount(booksView(books), document)) return *account;
    throw DocumentError::missingAccount(ControlAccountLookup::missingName(document));
}

Account requiredFxAccount(const Workspace& books) {
    if (const Account* account = fxAccount(booksView(books))) return *account;
    throw DocumentError::missingAccount(std::string(ControlAccountLookup::missingFxName()));
}

Decimal documentRate(const Workspace& books, const BusinessDocument& document) {
    return document.currency == books.reporting ? Decimal(1) : document.rate;
}

void appendLine(std::vector<JournalLine>& lines, const Uuid& accountID, const Decimal& amount, Side side,
                const LineDetails& details) {
    if (amount.isZero()) return;
    JournalLine line;
    line.id = Uuid::random();
    line.accountID = accountID;
    // A debit of -25 becomes a credit of 25, so callers can pass signed amounts without choosing
    // the side themselves.
    const Side actual = amount.isNegative() ? opposite(side) : side;
    (actual == Side::debit ? line.debit : line.credit) = amount.magnitude();
    line.currency = details.currency;
    line.rate = details.rate;
    line.memo = details.memo;
    line.contactID = details.contactID;
    line.taxCodeID = details.taxCodeID;
    lines.push_back(std::move(line));
}

Decimal reportingSum(const Workspace& books, const std::vector<JournalLine>& lines) {
    const int scale = books.reporting.minorUnits();
    Decimal sum;
    // Each line is rounded before it is added, so lines that balance unrounded can still leave a
    // rest: three debits worth 3.333 against a credit of 10 give 9.99 - 10.00 = -0.01 at two
    // decimals.
    for (const JournalLine& line : lines) sum += line.reportingAmount(scale);
    return sum;
}

void appendExchangeDifference(const Workspace& books, std::vector<JournalLine>& lines, const Account& fx,
                              const std::string& number) {
    // Call this once all other lines are in place, since a line added later is not covered. A sum
    // of -0.01 is passed on as a credit of -0.01, which `appendLine` turns into a debit of 0.01.
    const Decimal sum = reportingSum(books, lines);
    if (sum.isZero()) return;
    // A positive sum is more debit than credit: a credit to the exchange account clears it.
    appendLine(
        lines, fx.id, sum, Side::credit,
        LineDetails{books.reporting, Decimal(1), "Exchange difference on " + number, std::nullopt, std::nullopt});
}

JournalEntry documentEntry(const Workspace& books, LocalDate date, LocalDate numberedOn, std::string memo,
                           std::vector<JournalLine> lines, const std::optional<Uuid>& contactID) {
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = nextEntryNumber(books, numberedOn);
    entry.date = date;
    entry.memo = std::move(memo);
    entry.lines = std::move(lines);
    entry.status = EntryStatus::posted;
    entry.source = EntrySource::manual();
    entry.contactID = contactID;
    return entry;
}

JournalEntry documentEntry(const Workspace& books, LocalDate date, std::string memo, std::vector<JournalLine> lines,
                           const std::optional<Uuid>& contactID) {
    return documentEntry(books, date, LocalDate::today(), std::move(memo), std::move(lines), contactID);
}

// Checks neither the closed period nor reconciliations; `removePayment` runs
// `requirePaymentRemovable` before calling it.
void markEntryVoid(Workspace& books, const Uuid& entryID) {
    const std::optional<std::size_t> at = JournalIndex::firstPosition(books.entries, entryID);
    if (!at) return;
    JournalEntry entry = books.entries[*at];
    entry.status = EntryStatus::void_;
    JournalIndex::replace(books.entries, *at, std::move(entry));
}

void requireOpenPeriod(const Workspace& books, LocalDate date) {
    // The closing day itself is refused: closed through 31 March, 31 March throws and 1 April
    // passes. Without a closing date every date passes.
    if (books.closedThrough && date <= *books.closedThrough) throw LedgerError::periodClosed(date);
}

} // namespace kelvo
