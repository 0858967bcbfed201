#pragma once

// Starter books with entries and documents typed in a line, for the tests of control checks,
// reconciliations, closing and account groups.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/books/StarterBooks.h"

namespace kelvo::periodbooks {

inline Decimal dec(const char* text) { return *Decimal::parse(text); }
inline LocalDate day(const char* text) { return LocalDate::fromISO(text); }

/// Services books in USD without tax: 1010 bank, 1100 cash, 1200 receivable, 2000 payable,
/// 4000 sales, 7900 exchange, and the rest of the services chart.
inline Workspace servicesBooks() { return starter("Test", CurrencyCode::usd(), ChartTemplate::services, TaxStyle::none, Decimal()); }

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

/// A line of `amount` on `account`: a debit when positive, a credit when negative.
inline JournalLine line(const Account& account, const char* amount, CurrencyCode currency = CurrencyCode::usd(),
                        std::optional<std::string> memo = std::nullopt) {
    JournalLine result;
    result.id = Uuid::random();
    result.accountID = account.id;
    const Decimal value = dec(amount);
    result.debit = value.isNegative() ? Decimal() : value;
    result.credit = value.isNegative() ? -value : Decimal();
    result.currency = std::move(currency);
    result.rate = Decimal(1);
    result.memo = std::move(memo);
    return result;
}

/// An entry dated `date` with `lines`, appended to the books; returns a copy of it.
inline JournalEntry add(Workspace& books, const char* date, std::vector<JournalLine> lines,
                        EntryStatus status = EntryStatus::posted, std::string number = "JE-1") {
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = std::move(number);
    entry.date = day(date);
    entry.memo = "Test";
    entry.lines = std::move(lines);
    entry.status = status;
    books.entries.append(entry);
    return entry;
}

/// Money in of `amount` on `debited` from `credited` (money out when negative).
inline JournalEntry transfer(Workspace& books, const char* date, const Account& debited, const Account& credited,
                             const char* amount, EntryStatus status = EntryStatus::posted) {
    const std::string negated = amount[0] == '-' ? std::string(amount + 1) : "-" + std::string(amount);
    return add(books, date, {line(debited, amount), line(credited, negated.c_str())}, status);
}

} // namespace kelvo::periodbooks
