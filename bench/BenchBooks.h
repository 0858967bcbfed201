#pragma once

#include <string>

// Pieces of the large books the benchmarks build.

#include "core/Account.h"
#include "core/CurrencyCode.h"
#include "core/Decimal.h"
#include "core/Journal.h"
#include "core/LocalDate.h"
#include "core/RecordList.h"
#include "core/Uuid.h"

namespace kelvo::bench {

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

/// A chart of `count` accounts with codes 1000, 1010, ... whose types cycle through asset,
/// liability, equity, income and expense.
inline RecordList<Account> makeChart(int count) {
    const AccountType types[] = {AccountType::asset, AccountType::liability, AccountType::equity,
                                 AccountType::income, AccountType::expense};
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

} // namespace kelvo::bench
