#pragma once

// Small books for the tests of the editing operations: a chart with a bank account, the
// receivable and payable control accounts, sales, an exchange account and a brokerage account,
// and helpers that make simple two-line entries in USD.

#include <string>

#include "core/records/Account.h"
#include "core/records/Journal.h"
#include "core/books/Workspace.h"

namespace kelvo::testing {

inline Account makeAccount(const char* code, const char* name, AccountType type, bool bank = false) {
    Account account;
    account.id = Uuid::random();
    account.code = code;
    account.name = name;
    account.type = type;
    account.isBank = bank;
    return account;
}

struct EditingBooks {
    Account bank = makeAccount("1000", "Bank", AccountType::asset, true);
    Account receivable = makeAccount("1100", "Accounts Receivable", AccountType::asset);
    Account brokerage = makeAccount("1500", "Brokerage", AccountType::asset);
    Account payable = makeAccount("2000", "Accounts Payable", AccountType::liability);
    Account sales = makeAccount("4000", "Sales", AccountType::income);
    Account fx = makeAccount("7000", "FX Gain/Loss", AccountType::expense);
    Workspace books{Uuid::random(),
                    "Shop",
                    CurrencyCode::usd(),
                    RecordList<Account>{bank, receivable, brokerage, payable, sales, fx},
                    {},
                    {},
                    {},
                    {},
                    std::nullopt,
                    std::nullopt};

    /// A new entry debiting `debited` and crediting `credited` by `amount` on `date`.
    static JournalEntry entry(const char* number, const char* date, const Account& debited, const Account& credited,
                              const char* amount = "100", EntryStatus status = EntryStatus::posted) {
        JournalEntry e;
        e.id = Uuid::random();
        e.number = number;
        e.date = LocalDate::fromISO(date);
        e.memo = std::string("Entry ") + number;
        e.status = status;
        for (int side = 0; side < 2; ++side) {
            JournalLine line;
            line.id = Uuid::random();
            line.accountID = side == 0 ? debited.id : credited.id;
            (side == 0 ? line.debit : line.credit) = *Decimal::parse(amount);
            line.currency = CurrencyCode::usd();
            e.lines.push_back(std::move(line));
        }
        return e;
    }

    /// Stores an entry as it stands (no checks), as if read from the books file.
    JournalEntry store(JournalEntry e) {
        books.entries.append(e);
        return e;
    }
};

} // namespace kelvo::testing
