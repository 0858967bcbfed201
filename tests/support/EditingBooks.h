#pragma once

// Small books for the tests of the editing operations: a chart with a bank account, the
// receivable and payable control accounts, sales, an exchange account and a brokerage account,
// and simple two-line entries in USD.

#include <string>

#include "core/books/WorkspaceCore.h"
#include "support/JournalRecords.h"

namespace kelvo::test {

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
        return makeEntry(date, {line(debited, amount, "0"), line(credited, "0", amount)}, number,
                         std::string("Entry ") + number, status);
    }

    /// Stores an entry as it stands (no checks), as if read from the books file.
    JournalEntry store(JournalEntry e) {
        books.entries.append(e);
        return e;
    }
};

} // namespace kelvo::test
