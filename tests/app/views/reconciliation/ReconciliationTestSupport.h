#pragma once

// Test books for the Reconciliation tests: a checking account, a card and their counter
// accounts, entries typed as (date, memo, amount on the money account), and a store over the
// books with preferences in a temporary folder and today pinned.

#include <QString>

#include <memory>
#include <ostream>

#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/preferences/Preferences.h"
#include "core/records/Reconciliation.h"
#include "support/TempFolder.h"
#include "support/Values.h"
#include "support/WorkspaceBooks.h"

// Test messages show texts as they read.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace kelvo::test {

struct ReconciliationBooks {
    WorkspaceBooks b;
    Account bank;
    Account card;
    Account savings;
    Account sales;
    Account rent;
    Account fees;
    Account equity;
    ReconciliationBooks() {
        bank = money("1010", "Checking", AccountType::asset);
        card = money("2200", "Amex", AccountType::liability);
        savings = money("1020", "Savings", AccountType::asset);
        sales = b.account("4000", "Sales", AccountType::income);
        rent = b.account("6200", "Rent", AccountType::expense);
        fees = b.account("6800", "Bank fees", AccountType::expense);
        equity = b.account("3000", "Capital", AccountType::equity);
    }
    Account money(const char* code, const char* name, AccountType type) {
        Account account = b.account(code, name, type, true);
        account.currencies = {CurrencyCode::usd()};
        b.books.accounts.replace(b.books.accounts.size() - 1, account);
        return account;
    }
    /// An entry moving `amount` (decimal text, signed as the money account's item) on `on`
    /// against `other`, dated `date`.
    JournalEntry move(const char* date, const Account& on, const Account& other, const char* amount,
                      const char* memo = nullptr) {
        const bool in = amount[0] != '-';
        const char* size = in ? amount : amount + 1;
        const bool debitsMoney = on.type == AccountType::liability ? !in : in;
        JournalEntry entry = debitsMoney ? b.post(date, {{on, size, "0"}, {other, "0", size}})
                                         : b.post(date, {{on, "0", size}, {other, size, "0"}});
        if (memo) {
            entry.memo = memo;
            b.books.entries.replace(b.books.entries.size() - 1, entry);
        }
        return entry;
    }
    /// A reconciliation of `account` in dollars through `date`, stored in the books.
    Reconciliation open(const Account& account, const char* date, const char* balance) {
        Reconciliation r;
        r.id = Uuid::random();
        r.accountID = account.id;
        r.currency = CurrencyCode::usd();
        r.statementDate = day(date);
        r.statementBalance = dec(balance);
        b.books.reconciliations.append(r);
        return r;
    }
    Workspace& books() { return b.books; }
};

struct ReconciliationStore {
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    std::unique_ptr<AppStore> store;

    explicit ReconciliationStore(Workspace books, LocalDate today = LocalDate(2026, 12, 31)) {
        AppStoreOptions options;
        options.preferences = &preferences;
        store = std::make_unique<AppStore>(std::move(books), std::nullopt, options);
        store->setToday(today);
    }
    AppStore& operator*() const { return *store; }
    AppStore* operator->() const { return store.get(); }
};

} // namespace kelvo::test
