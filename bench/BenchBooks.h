#pragma once

#include <random>
#include <string>

// Pieces of the large books the benchmarks build.

#include "core/base/Decimal.h"
#include "core/base/RecordList.h"
#include "core/base/Uuid.h"
#include "core/books/EntryEditing.h"
#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"

namespace kelvo::bench {

/// The account of `books` named `name`; the first account when none is.
inline const Account& named(const Workspace& books, std::string_view name) {
    for (const Account& account : books.accounts) {
        if (account.name == name) return account;
    }
    return books.accounts.front();
}

/// `count` accounts "Account 1000", "Account 1010", ... with those codes, assets and income in turn.
inline RecordList<Account> makeAccounts(int count) {
    RecordList<Account> accounts;
    for (int i = 0; i < count; ++i) {
        Account account;
        account.id = Uuid::random();
        account.code = std::to_string(1000 + i * 10);
        account.name = "Account " + account.code;
        account.type = i % 2 == 0 ? AccountType::asset : AccountType::income;
        accounts.append(account);
    }
    return accounts;
}

/// A US-dollar journal line on `account` with a fresh id.
inline JournalLine makeLine(const Account& account, Decimal debit, Decimal credit) {
    JournalLine line;
    line.id = Uuid::random();
    line.accountID = account.id;
    line.debit = debit;
    line.credit = credit;
    line.currency = CurrencyCode::usd();
    return line;
}

/// The `i`-th sale of large books: a posted two-line entry "JE-<i+1>" dated fifty entries to a
/// day from `start`, debiting `debit` and crediting `credit` with `amount` in US dollars.
inline JournalEntry makeSale(int i, LocalDate start, Decimal amount, const Account& debit, const Account& credit) {
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = "JE-" + std::to_string(i + 1);
    entry.date = start.addingDays(i / 50);
    entry.memo = "Sale";
    entry.status = EntryStatus::posted;
    entry.lines = {makeLine(debit, amount, Decimal()), makeLine(credit, Decimal(), amount)};
    return entry;
}

/// `count` sales ("JE-1", ...) from 2020-01-01 between accounts of `accounts` picked at random,
/// each of a random amount from 0.01 to 10,000.00 dollars.
inline RecordList<JournalEntry> makeSales(int count, const RecordList<Account>& accounts, std::mt19937& random) {
    std::uniform_int_distribution<int> pickAccount(0, static_cast<int>(accounts.size()) - 1);
    std::uniform_int_distribution<int> pickCents(1, 1'000'000);
    const LocalDate start(2020, 1, 1);
    RecordList<JournalEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Decimal amount = Decimal::fromParts(false, static_cast<unsigned>(pickCents(random)), -2);
        const Account& debit = accounts[static_cast<std::size_t>(pickAccount(random))];
        const Account& credit = accounts[static_cast<std::size_t>(pickAccount(random))];
        entries.append(makeSale(i, start, amount, debit, credit));
    }
    return entries;
}

/// A chart of `count` accounts with codes 1000, 1010, ... whose types cycle through asset,
/// liability, equity, income and expense.
inline RecordList<Account> makeChart(int count) {
    const AccountType types[] = {AccountType::asset, AccountType::liability, AccountType::equity, AccountType::income,
                                 AccountType::expense};
    RecordList<Account> accounts;
    for (int i = 0; i < count; ++i) {
        Account account;
        account.id = Uuid::random();
        account.code = std::to_string(1000 + i * 10);
        account.name = "Account " + account.code;
        account.type = types[i % 5];
        accounts.append(account);
    }
    return accounts;
}

/// Books "Large" of `count` sales (`makeSales`, seeded alike every time) over a chart of 60
/// accounts (`makeChart`) whose first, "Main bank", is a bank account: the first `throughBank`
/// sales ("Sale 0", ...) move money through it.
inline Workspace salesThroughABank(int count, int throughBank) {
    std::mt19937 random(7);
    Workspace books = emptyBooks("Large", CurrencyCode::usd());
    books.accounts = makeChart(60);
    Account bank = books.accounts[0];
    bank.isBank = true;
    bank.name = "Main bank";
    books.accounts.replace(0, bank);
    books.entries = makeSales(count, books.accounts, random);
    for (std::size_t i = 0; i < static_cast<std::size_t>(throughBank); ++i) {
        JournalEntry entry = books.entries[i];
        entry.lines[0].accountID = bank.id;
        entry.memo = "Sale " + std::to_string(i);
        books.entries.replace(i, std::move(entry));
    }
    return books;
}

/// Records, as the entry sheet records one, a copy of the books' eighth entry under a new id,
/// number "B-`round`" and memo, dated `date`.
inline void recordACopy(Workspace& books, int round, LocalDate date) {
    JournalEntry entry = books.entries[7];
    entry.id = Uuid::random();
    for (JournalLine& line : entry.lines) line.id = Uuid::random();
    entry.number = "B-" + std::to_string(round);
    entry.date = date;
    entry.memo = "Posted " + std::to_string(round);
    record(books, std::move(entry));
}

} // namespace kelvo::bench
