#pragma once

// The starter services books with entries typed in a line (lines of signed amounts), for the
// tests of control checks, reconciliations, closing and account groups.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/StarterBooks.h"
#include "support/JournalRecords.h"

namespace kelvo::test {

/// Services books in USD without tax: 1010 bank, 1100 cash, 1200 receivable, 2000 payable,
/// 4000 sales, 7900 exchange, and the rest of the services chart.
inline Workspace servicesBooks() {
    return starter("Test", CurrencyCode::usd(), ChartTemplate::services, TaxStyle::none, Decimal());
}

/// The account of `books` with `code`; throws when there is none (a fault of the test).
inline const Account& withCode(const Workspace& books, std::string_view code) {
    for (const Account& account : books.accounts) {
        if (account.code == code) return account;
    }
    throw std::logic_error("no account " + std::string(code));
}

/// Replaces the stored account with `account`'s id by `account`.
inline void replaceAccount(Workspace& books, const Account& account) {
    for (std::size_t i = 0; i < books.accounts.size(); ++i) {
        if (books.accounts[i].id == account.id) return books.accounts.replace(i, account);
    }
    throw std::logic_error("no account " + account.code);
}

/// An entry dated `date` with `lines`, appended to the books; returns a copy of it.
inline JournalEntry add(Workspace& books, const char* date, std::vector<JournalLine> lines,
                        EntryStatus status = EntryStatus::posted, std::string number = "JE-1") {
    JournalEntry entry = makeEntry(date, std::move(lines), std::move(number), "Test", status);
    books.entries.append(entry);
    return entry;
}

/// Money in of `amount` on `debited` from `credited` (money out when negative).
inline JournalEntry transfer(Workspace& books, const char* date, const Account& debited, const Account& credited,
                             const char* amount, EntryStatus status = EntryStatus::posted) {
    const std::string negated = amount[0] == '-' ? std::string(amount + 1) : "-" + std::string(amount);
    return add(books, date, {line(debited, amount), line(credited, negated.c_str())}, status);
}

} // namespace kelvo::test
