/*
 * Replaces the books' opening entry with one built from a proposal's account balances. The date is
 * settled first and checked against the closed period and the entries already recorded, then each
 * balance becomes a debit or credit line, and what is left over goes to a balancing account. Only
 * then is the earlier opening entry removed and the new one recorded, so these checks must stay
 * ahead of the removal.
 */
#include "core/setup/OpeningBalances.h"

#include <algorithm>

#include "core/books/EntryEditError.h"
#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceEditing.h"
#include "core/chart/OpeningBalanceAccount.h"
#include "core/records/LedgerError.h"
#include "core/setup/ProposalError.h"

namespace kelvo {

namespace {

// The pointer leads into `books.accounts`, so it must not be kept across a change to the accounts.
// With no match it is null, which callers turn into a refusal.
const Account* accountWithCode(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts) {
        if (account.code == code) return &account;
    }
    return nullptr;
}

} // namespace

// A code that matches no account is refused, not replaced by the default account.
Account balancingAccount(Workspace& books, const std::optional<std::string>& code) {
    if (!code) return openingBalanceAccount(books);
    if (const Account* named = accountWithCode(books, *code)) return *named;
    throw ProposalError::unknownAccount(*code);
}

void setOpeningBalances(Workspace& books, const AgentProposal::OpeningBalances& part) {
    const std::optional<LocalDate> chosen = part.date ? part.date : books.profile.openingDate;
    if (!chosen) throw ProposalError::noOpeningDate();
    const LocalDate date = *chosen;

    const JournalEntry* found = openingEntry(books);
    // A copy, because the stored entry is erased further down while its id and number are still
    // needed for the new one.
    const std::optional<JournalEntry> earlier = found ? std::optional(*found) : std::nullopt;

    if (books.closedThrough) {
        const LocalDate closed = *books.closedThrough;
        // Both dates count, since moving an opening entry out of a closed period changes that
        // period too. Closed through 31 March, an opening moved from 1 January to 1 April is
        // refused, naming 1 January.
        if (date <= closed || (earlier && earlier->date <= closed)) {
            throw ProposalError::openingInClosedPeriod(earlier ? std::min(date, earlier->date) : date, closed);
        }
    }

    std::vector<std::string> blocking;
    for (const JournalEntry& entry : books.entries) {
        // An entry on the opening day itself blocks as well. All the blocking numbers are
        // gathered, so one refusal names them together.
        if (entry.status == EntryStatus::void_ || entry.date > date) continue;
        if (earlier && entry.id == earlier->id) continue;
        blocking.push_back(entry.number);
    }
    if (!blocking.empty()) throw ProposalError::entriesBeforeOpening(date, std::move(blocking));

    const CurrencyCode& reporting = books.reporting;
    const int scale = reporting.minorUnits();
    std::vector<JournalLine> lines;
    Decimal difference;
    for (const AgentProposal::OpeningLine& given : part.lines) {
        if (given.balance.isZero()) continue;
        const Account* account = accountWithCode(books, given.accountCode);
        if (account == nullptr) throw ProposalError::unknownAccount(given.accountCode);
        const CurrencyCode currency = given.currency.value_or(reporting);
        Decimal rate(1);
        if (currency != reporting) {
            if (given.rate) {
                rate = *given.rate;
            } else if (const std::optional<Decimal> stored = books.rates.rate(currency, date)) {
                rate = *stored;
            } else {
                throw ProposalError::noRate(currency, date);
            }
        }
        const bool creditNormal = normalBalance(account->type) == Side::credit;
        // A positive balance goes on the account's normal side and a negative one on the opposite
        // side. For a credit-normal account, 500 is a credit and -500 a debit.
        const bool toDebit = creditNormal != (given.balance.signum() > 0);
        JournalLine line;
        line.id = Uuid::random();
        line.accountID = account->id;
        (toDebit ? line.debit : line.credit) = given.balance.magnitude();
        line.currency = currency;
        line.rate = rate;
        // Each line's rate is checked here, before anything changes, as recording would check
        // it: a lone line makes no entry to record, and would otherwise slip through while the
        // earlier opening entry is removed.
        const std::optional<Decimal> value = line.checkedReportingAmount(scale);
        if (rate.isNaN() || rate <= Decimal() || !value) {
            throw LedgerError::lineError(LedgerError::Case::invalidRate, line.id);
        }
        difference = difference + *value;
        lines.push_back(std::move(line));
    }
    // Debits count as positive: 1,000 debited and 400 credited leave 600, which is credited to the
    // balancing account.
    if (!difference.isZero()) {
        const Account balancing = balancingAccount(books, part.balancingAccountCode);
        JournalLine line;
        line.id = Uuid::random();
        line.accountID = balancing.id;
        (difference.signum() > 0 ? line.credit : line.debit) = difference.magnitude();
        line.currency = reporting;
        line.rate = Decimal(1);
        lines.push_back(std::move(line));
    }

    if (earlier) {
        // A line ticked in a finished reconciliation must not vanish from it.
        if (const std::optional<LocalDate> statement = reconciledOn(books, *earlier)) {
            throw EntryEditError::reconciled(earlier->number, *statement);
        }
        books.entries.eraseIf([&](const JournalEntry& entry) { return entry.id == earlier->id; });
    }
    // Set even if no entry follows. With all balances zero there are no lines, so the call just
    // removes the earlier opening and keeps the date.
    books.profile.openingDate = date;
    if (lines.size() < 2) return;

    JournalEntry entry;
    // A replacement keeps the earlier id and number, so what refers to the opening entry still
    // finds it.
    entry.id = earlier ? earlier->id : Uuid::random();
    entry.number = earlier ? earlier->number : nextEntryNumber(books, date);
    entry.date = date;
    entry.memo = std::string(openingMemo);
    entry.lines = std::move(lines);
    entry.status = EntryStatus::posted;
    entry.source = EntrySource::manual();
    record(books, std::move(entry));
}

} // namespace kelvo
