#pragma once

// Small books for the tests of the analytics and planning engines: a chart with a bank, a
// card, receivables and payables, two income accounts, a cost-of-sales and a rent account,
// an exchange account and equity, in US dollars, with entries typed as (account, amount)
// pairs (debit positive).

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/books/WorkspaceCore.h"
#include "core/records/Contact.h"
#include "core/records/Holding.h"
#include "core/records/InvestmentTrade.h"
#include "core/records/RecurringItem.h"
#include "support/DocumentRecords.h"
#include "support/JournalRecords.h"
#include "support/Values.h"

namespace kelvo::test {

/// One typed line: the account's name and the amount (a debit when positive).
struct AmountLine {
    const char* account;
    const char* amount;
};

struct PlanningBooks {
    Workspace books;

    PlanningBooks() {
        books.id = Uuid::random();
        books.name = "Planning";
        books.reporting = CurrencyCode::usd();
        books.rates = RateTable(CurrencyCode::usd(), {});
        for (Account a :
             {makeAccount("1000", "Bank", AccountType::asset, true),
              makeAccount("1010", "Savings", AccountType::asset, true),
              makeAccount("1100", "Accounts Receivable", AccountType::asset),
              makeAccount("2000", "Accounts Payable", AccountType::liability),
              makeAccount("2100", "Card", AccountType::liability, true),
              makeAccount("2200", "Sales Tax Payable", AccountType::liability),
              makeAccount("3000", "Equity", AccountType::equity), makeAccount("4000", "Sales", AccountType::income),
              makeAccount("4100", "Services", AccountType::income),
              makeAccount("5000", "Cost of sales", AccountType::expense),
              makeAccount("6000", "Rent", AccountType::expense), makeAccount("6100", "Software", AccountType::expense),
              makeAccount("7000", "Exchange gain/loss", AccountType::expense)}) {
            books.accounts.append(std::move(a));
        }
    }

    /// Adds a holding and one purchase of it (a trade without an entry: positions and the
    /// expected cash read the trades alone); returns the holding.
    Holding holdingBought(const char* name, InvestmentType type, const char* date, const char* quantity,
                          const char* price) {
        Holding h;
        h.id = Uuid::random();
        h.name = name;
        h.type = type;
        h.currency = books.reporting;
        h.accountID = account("Savings").id;
        books.holdings.append(h);
        InvestmentTrade t;
        t.id = Uuid::random();
        t.holdingID = h.id;
        t.kind = TradeKind::buy;
        t.date = day(date);
        t.quantity = dec(quantity);
        t.price = dec(price);
        books.trades.append(t);
        return h;
    }

    [[nodiscard]] const Account& account(const std::string& name) const {
        for (const Account& a : books.accounts) {
            if (a.name == name) return a;
        }
        ADD_FAILURE() << "no account " << name;
        return books.accounts.front();
    }

    /// An entry of the typed lines, not yet stored.
    [[nodiscard]] JournalEntry entry(const char* date, std::initializer_list<AmountLine> lines,
                                     std::optional<Uuid> contact = {}, EntryStatus status = EntryStatus::posted) const {
        std::vector<JournalLine> made;
        for (const AmountLine& t : lines) made.push_back(line(account(t.account), t.amount));
        JournalEntry entry =
            makeEntry(date, std::move(made), "JE-" + std::to_string(books.entries.size() + 1), "Entry", status);
        entry.contactID = contact;
        return entry;
    }

    /// Stores an entry of the typed lines; returns it.
    JournalEntry post(const char* date, std::initializer_list<AmountLine> lines, std::optional<Uuid> contact = {},
                      EntryStatus status = EntryStatus::posted) {
        JournalEntry made = entry(date, lines, contact, status);
        books.entries.append(made);
        return made;
    }

    /// The text of `amount` negated.
    [[nodiscard]] static std::string negated(const char* amount) {
        return amount[0] == '-' ? std::string(amount + 1) : "-" + std::string(amount);
    }

    /// A sale of `amount` into the bank (a refund when negative).
    JournalEntry sale(const char* date, const char* amount, std::optional<Uuid> contact = {}) {
        return post(date, {{"Bank", amount}, {"Sales", negated(amount).c_str()}}, contact);
    }

    /// Stores a run of `item` bringing `amount` into the bank from services.
    JournalEntry run(const char* date, const RecurringItem& item, const char* amount,
                     std::optional<Uuid> contact = {}) {
        JournalEntry made = entry(date, {{"Bank", amount}, {"Services", negated(amount).c_str()}}, contact);
        made.source = EntrySource::recurring(item.id);
        books.entries.append(made);
        return made;
    }

    /// A cost of `amount` on `expense`, paid from the bank.
    JournalEntry cost(const char* date, const char* expense, const char* amount, std::optional<Uuid> contact = {}) {
        return post(date, {{expense, amount}, {"Bank", negated(amount).c_str()}}, contact);
    }

    /// Stores a contact of `kind`; returns its id.
    Uuid contact(const char* name, Contact::Kind kind = Contact::Kind::customer) {
        const Uuid made = Uuid::random();
        books.contacts.append(Contact(made, name, kind));
        return made;
    }

    /// A monthly recurring item of `amount` from `debit` to `credit`, starting `start`, not yet stored.
    [[nodiscard]] RecurringItem item(const char* name, const char* amount, const char* start,
                                     const char* debit = "Bank", const char* credit = "Services") const {
        RecurringItem item;
        item.id = Uuid::random();
        item.name = name;
        item.frequency = frequency::Monthly{day(start).day()};
        item.start = day(start);
        item.amount = Money(dec(amount), CurrencyCode::usd());
        item.rate = dec("1");
        item.debitAccountID = account(debit).id;
        item.creditAccountID = account(credit).id;
        return item;
    }

    /// An issued document of one line of `amount`, issued `issued` and due `due`, not yet stored.
    [[nodiscard]] BusinessDocument document(DocumentKind kind, const char* amount, const char* issued, const char* due,
                                            std::optional<Uuid> contact = {}) const {
        BusinessDocument d =
            oneLineDocument(kind, kind == DocumentKind::bill ? "BILL-1" : "INV-1", amount,
                            account(kind == DocumentKind::bill ? "Rent" : "Sales"), CurrencyCode::usd());
        d.issueDate = day(issued);
        d.dueDate = day(due);
        d.contactID = contact;
        return d;
    }
};

} // namespace kelvo::test
