/*
 * Compares what the money accounts hold in foreign currencies at booked value with the same
 * holdings at the day's rate, and posts the difference. The positions come from one walk of the
 * posted entries; the revaluation keeps those whose two values differ, writes an adjusting line
 * for each and closes the entry with one line on the exchange account. Those adjusting lines set
 * no debit or credit, only a value adjustment, so the native amounts are left alone.
 */
#include "core/analytics/CurrencyPositions.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/books/EntryEditing.h"
#include "core/books/WorkspaceBooksView.h"
#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentError.h"
#include "core/ledger/ControlAccountLookup.h"

namespace kelvo {
namespace {

// Sums are kept as debits less credits, which makes these accounts' usual balances negative.
// Flipping the sign shows a card debt of 500 as 500, not −500.
bool creditSigned(AccountType type) {
    return type == AccountType::liability || type == AccountType::equity || type == AccountType::income;
}

} // namespace

std::vector<CurrencyPosition> currencyPositions(const AnalyticsBooks& books, LocalDate asOf) {
    const CurrencyCode& reporting = books.books().reporting;
    struct Sums {
        Decimal native;
        Decimal booked;
    };
    // One walk: per money account, per foreign currency, the native and booked sums.
    std::unordered_map<Uuid, std::map<CurrencyCode, Sums>> sums;
    std::unordered_set<Uuid> kept;
    for (const Account& a : books.books().accounts) {
        if (a.isBank && !a.isArchived) kept.insert(a.id);
    }
    const auto through = books.posted();
    for (const EntryFacts& f : through) {
        // The entries come in date order, so the first one past the day ends the walk.
        if (asOf < f.date) break;
        for (const JournalLine& l : f.entry->lines) {
            if (l.currency == reporting || !kept.contains(l.accountID)) continue;
            Sums& s = sums[l.accountID][l.currency];
            s.native += l.debit - l.credit;
            s.booked += l.reportingAmount(books.scale());
        }
    }
    std::vector<CurrencyPosition> positions;
    // Walking the accounts again, rather than the unordered sums, gives a steady order: accounts
    // as in the books, currencies sorted within each.
    for (const Account& a : books.books().accounts) {
        const auto found = sums.find(a.id);
        if (!kept.contains(a.id) || found == sums.end()) continue;
        const Decimal sign(creditSigned(a.type) ? -1 : 1);
        for (const auto& [currency, s] : found->second) {
            CurrencyPosition p{a, currency, sign * s.native, sign * s.booked, std::nullopt, std::nullopt};
            p.rate = books.books().rates.rate(currency, asOf);
            // The rate is foreign units per reporting unit: 1100 at 1.1 is now worth 1000.00.
            // Without a rate the current value stays none and bookRevaluation passes the position
            // over.
            if (p.rate) p.current = roundedTo(p.native / *p.rate, books.scale());
            positions.push_back(std::move(p));
        }
    }
    return positions;
}

std::optional<JournalEntry> bookRevaluation(Workspace& books, LocalDate on, std::optional<Uuid> accountID) {
    std::vector<CurrencyPosition> due;
    {
        // The index refers to the books and is out of date once they change, so it lives only in
        // this block, which ends before the entry is recorded.
        const AnalyticsBooks figures(books);
        for (CurrencyPosition& p : currencyPositions(figures, on)) {
            if (p.current && *p.current != p.booked && (!accountID || p.account.id == *accountID)) {
                due.push_back(std::move(p));
            }
        }
    }
    if (due.empty()) return std::nullopt;
    const Account* fx = fxAccount(booksView(books));
    // Thrown before anything is recorded, so a missing account leaves the books as they were.
    if (fx == nullptr) throw DocumentError::missingAccount(std::string(ControlAccountLookup::missingFxName()));

    JournalEntry entry;
    entry.id = Uuid::random();
    Decimal total;
    std::set<std::string> codes;
    for (const CurrencyPosition& p : due) {
        JournalLine line;
        line.id = Uuid::random();
        line.accountID = p.account.id;
        line.currency = p.currency;
        line.rate = Decimal(1);
        line.memo = "Revaluation · " + p.currency.rawValue();
        const Decimal change = *p.current - p.booked;
        // Turns the change back to debits less credits. An asset going from 900 to 950 gets +50; a
        // liability doing the same gets −50, since owing more is a loss.
        line.valueAdjustment = creditSigned(p.account.type) ? -change : change;
        total += *line.valueAdjustment;
        codes.insert(p.currency.rawValue());
        entry.lines.push_back(std::move(line));
    }
    JournalLine balancing;
    balancing.id = Uuid::random();
    balancing.accountID = fx->id;
    balancing.currency = books.reporting;
    balancing.rate = Decimal(1);
    // The balancing line takes the opposite side of the sum: adjustments of +50 and −20 credit the
    // exchange account with 30, while a sum of −20 debits it with 20.
    if (total > Decimal()) {
        balancing.credit = total;
    } else {
        balancing.debit = -total;
    }
    entry.lines.push_back(std::move(balancing));
    entry.number = nextEntryNumber(books, LocalDate::today());
    entry.date = on;
    entry.memo = "Month-end revaluation · ";
    // The set holds each currency once and sorted, however many accounts share it, so the memo
    // reads the same for the same currencies.
    for (auto it = codes.begin(); it != codes.end(); ++it) {
        if (it != codes.begin()) entry.memo += ", ";
        entry.memo += *it;
    }
    entry.status = EntryStatus::posted;
    record(books, entry);
    return entry;
}

} // namespace kelvo
