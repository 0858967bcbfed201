/*
 * Builds one workspace in memory, with accounts, tax codes, contacts and exchange rates, from
 * which editor tests start. Each record is first a named member, and the constructor then copies
 * them all into `books`, so a test can pick a record by its member and find the stored copy by the
 * same id. Changes a test wants in the books go to `books` itself, and before a store is made from
 * it, because the store works on its own copy.
 */
#pragma once

// Small books for the entry editor's tests: USD books with money accounts in USD, EUR, several
// currencies, JPY and KWD, a card, categories of both directions, a fee account, tax codes of
// every kind, three contacts and rates for EUR, JPY and KWD.

#include <string>
#include <vector>

#include "app/views/entry/model/EntryBooks.h"
#include "app/views/entry/model/EntryEditor.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/Contact.h"
#include "support/JournalRecords.h"
#include "support/Values.h"

namespace kelvo::test {

// The `true` handed to `makeAccount` is what sets these apart from the plain accounts below, which
// leave it at its default or pass false. An empty `currencies` list is allowed, as `bare` shows.
inline Account moneyAccount(const char* code, const char* name, std::vector<CurrencyCode> currencies,
                            AccountType type = AccountType::asset, bool archived = false) {
    Account account = makeAccount(code, name, type, true, archived);
    account.currencies = std::move(currencies);
    return account;
}

// `rate` is a fraction, not a percentage: "0.125" is shown as 12.5%. `payable` may be empty, which
// gives a code with no account to book its tax to.
inline TaxCode taxCode(const char* code, const char* rate, TaxCode::Kind kind, std::optional<Uuid> payable) {
    TaxCode tax;
    tax.id = Uuid::random();
    tax.code = code;
    tax.rate = dec(rate);
    tax.kind = kind;
    tax.payableAccountID = payable;
    return tax;
}

inline Contact contactNamed(const char* name, bool archived = false) {
    Contact contact;
    contact.id = Uuid::random();
    contact.name = name;
    contact.isArchived = archived;
    return contact;
}

struct EntryTestBooks {
    // Initializers run in declaration order, so an account has to stand above any member that
    // reads its id, as the tax codes read `taxes.id`.
    Account checking = moneyAccount("1010", "Checking", {CurrencyCode::usd()});
    Account multi = moneyAccount("1020", "Multi", {CurrencyCode::usd(), CurrencyCode::eur()});
    Account euro = moneyAccount("1030", "Euro Account", {CurrencyCode::eur()});
    // Yen has no minor unit and the dinar has three decimals, so these two cover amounts that
    // don't have two places.
    Account yen = moneyAccount("1040", "Yen Account", {CurrencyCode("JPY")});
    Account dinar = moneyAccount("1050", "Dinar Account", {CurrencyCode("KWD")});
    Account bare = moneyAccount("1060", "No Currencies", {});
    Account oldBank = moneyAccount("1090", "Old Bank", {CurrencyCode::usd()}, AccountType::asset, true);
    Account card = moneyAccount("2100", "Card", {CurrencyCode::usd()}, AccountType::liability);
    Account receivable = makeAccount("1100", "Receivable", AccountType::asset);
    Account payable = makeAccount("2000", "Payable", AccountType::liability);
    Account taxes = makeAccount("2200", "Tax Payable", AccountType::liability);
    Account sales = makeAccount("4000", "Sales", AccountType::income);
    Account consulting = makeAccount("4100", "Consulting", AccountType::income);
    Account rent = makeAccount("6000", "Rent", AccountType::expense);
    Account software = makeAccount("6100", "Software", AccountType::expense);
    Account fees = makeAccount("6900", "Bank Fees", AccountType::expense);
    Account oldExpense = makeAccount("6200", "Old Costs", AccountType::expense, false, true);
    Account equity = makeAccount("3000", "Owner Equity", AccountType::equity);

    TaxCode gst = taxCode("GST", "0.125", TaxCode::Kind::purchase, taxes.id);
    TaxCode vat = taxCode("VAT", "0.075", TaxCode::Kind::sales, taxes.id);
    TaxCode withholding = taxCode("WHT", "0.1", TaxCode::Kind::withholding, taxes.id);
    TaxCode unbooked = taxCode("NOACC", "0.1", TaxCode::Kind::sales, std::nullopt);
    // Unlike `unbooked`, this code has a payable account; only its rate is zero.
    TaxCode zero = taxCode("ZERO", "0", TaxCode::Kind::sales, taxes.id);

    Contact acme = contactNamed("Acme");
    Contact figma = contactNamed("Figma");
    Contact gone = contactNamed("Gone Ltd", true);

    Workspace books;

    EntryTestBooks() {
        books.id = Uuid::random();
        books.name = "Entry Shop";
        books.reporting = CurrencyCode::usd();
        // These are copies: editing `checking` after construction leaves the account in `books` as
        // it was.
        books.accounts = RecordList<Account>{checking, multi, euro,       yen,      dinar,    bare,   oldBank,
                                             card,     receivable, payable, taxes,   sales,   consulting,
                                             rent,     software, fees,    oldExpense, equity};
        books.taxCodes = RecordList<TaxCode>{gst, vat, withholding, unbooked, zero};
        books.contacts = RecordList<Contact>{acme, figma, gone};
        // The euro has two rates, and the 2026-03-10 of `fresh` falls between their dates: 0.92 is
        // already in force and 0.9 is still to come.
        books.rates = RateTable(CurrencyCode::usd(),
                                {ExchangeRate{CurrencyCode::eur(), day("2026-01-01"), dec("0.92")},
                                 ExchangeRate{CurrencyCode("JPY"), day("2026-01-01"), dec("150")},
                                 ExchangeRate{CurrencyCode("KWD"), day("2026-01-01"), dec("0.307")},
                                 ExchangeRate{CurrencyCode::eur(), day("2026-06-01"), dec("0.9")}});
    }

    /// The index over the books as they are now.
    [[nodiscard]] EntryBooks index() const { return EntryBooks(books); }

    /// A new entry of `kind` dated 2026-03-10 on `bank` (none: the default bank).
    [[nodiscard]] EntryEditor fresh(TransactionKind kind, std::optional<Uuid> bank = std::nullopt) const {
        return EntryEditor::open(std::nullopt, books, day("2026-03-10"), kind, bank);
    }

    /// A posted money out of `amount` from checking to rent, stored in the books.
    JournalEntry storeMoneyOut(const char* amount = "100", const char* date = "2026-03-01",
                               EntryStatus status = EntryStatus::posted) {
        // Rent is debited and checking credited with the same text, so the entry balances for any
        // amount. The number is fixed, so entries from repeated calls share "JE-0001" and have to
        // be told apart by id.
        JournalEntry entry = makeEntry(date, {line(rent, amount, "0"), line(checking, "0", amount)}, "JE-0001",
                                       "Office rent", status);
        books.entries.append(entry);
        return entry;
    }
};

} // namespace kelvo::test
