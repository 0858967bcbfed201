#pragma once

// A small shop's books for the tests of the documents engine: the starter chart (bank,
// receivables, payables, sales tax, sales, exchange), a 20 % tax code paying into "Sales Tax
// Payable", one customer, and drafts typed line by line. The core's clock is fixed at noon of
// a chosen day, so entry numbers "as of today" do not depend on the day the tests run.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/books/StarterBooks.h"
#include "core/books/WorkspaceCore.h"
#include "core/platform/Clock.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "support/Values.h"

namespace kelvo::test {

/// Seconds since 2001-01-01 00:00 UTC at noon of `date`: the same calendar day in every time zone
/// of the world but the farthest ones.
inline double noonOf(LocalDate date) {
    constexpr std::int64_t referenceDay = 11323; // 2001-01-01 counted from 1970-01-01
    return static_cast<double>(date.daysSinceUnixEpoch() - referenceDay) * 86400.0 + 43200.0;
}

/// One typed document line.
struct Item {
    const char* description;
    const char* quantity;
    const char* price;
    std::optional<Uuid> account = std::nullopt; ///< "Sales" when absent
    std::optional<Uuid> tax = std::nullopt;
};

struct Shop {
    Workspace books = emptyBooks("Shop", CurrencyCode::usd());
    TaxCode vat;
    Contact customer{Uuid::random(), "Acme", Contact::Kind::customer};
    FixedClock clock;

    explicit Shop(const char* today = "2026-03-10") : clock(noonOf(day(today))) {
        vat.id = Uuid::random();
        vat.code = "VAT";
        vat.name = "Sales tax";
        vat.rate = dec("0.2");
        vat.payableAccountID = account("Sales Tax Payable").id;
        books.taxCodes.append(vat);
        books.contacts.append(customer);
    }

    /// The starter account named `name`.
    [[nodiscard]] const Account& account(const std::string& name) const {
        for (const Account& candidate : books.accounts) {
            if (candidate.name == name) return candidate;
        }
        ADD_FAILURE() << "no account " << name;
        return books.accounts.front();
    }

    /// A draft of `kind` dated `date`, due 30 days later, in `currency` at `rate`.
    [[nodiscard]] BusinessDocument draft(std::initializer_list<Item> items, const char* date = "2026-03-01",
                                         DocumentKind kind = DocumentKind::invoice,
                                         CurrencyCode currency = CurrencyCode::usd(), const char* rate = "1") const {
        BusinessDocument document;
        document.id = Uuid::random();
        document.kind = kind;
        document.contactID = customer.id;
        document.issueDate = day(date);
        document.dueDate = day(date).addingDays(30);
        document.currency = std::move(currency);
        document.rate = dec(rate);
        const Uuid fallback = account(kind == DocumentKind::invoice ? "Sales" : "Software").id;
        for (const Item& item : items) {
            DocumentLine line;
            line.id = Uuid::random();
            line.description = item.description;
            line.quantity = dec(item.quantity);
            line.unitPrice = dec(item.price);
            line.accountID = item.account.value_or(fallback);
            line.taxCodeID = item.tax;
            document.lines.push_back(std::move(line));
        }
        return document;
    }

    /// The stored document with `id`.
    [[nodiscard]] const BusinessDocument& document(const Uuid& id) const {
        for (const BusinessDocument& candidate : books.documents) {
            if (candidate.id == id) return candidate;
        }
        ADD_FAILURE() << "no document";
        return books.documents.front();
    }

    /// The stored entry with `id`.
    [[nodiscard]] const JournalEntry& entry(const Uuid& id) const {
        for (const JournalEntry& candidate : books.entries) {
            if (candidate.id == id) return candidate;
        }
        ADD_FAILURE() << "no entry";
        return books.entries.front();
    }
};

/// Runs `operation`, which is expected to refuse by throwing `E` and to leave `books` exactly as
/// they were; gives the case of the refusal, or none when nothing was thrown.
template <typename E, typename Operation>
std::optional<typename E::Case> refusalCase(const Workspace& books, Operation operation) {
    const Workspace before = books;
    try {
        operation();
    } catch (const E& error) {
        EXPECT_EQ(books, before) << error.what();
        return error.errorCase();
    }
    return std::nullopt;
}

/// One typed line of a sale entry; a line in another currency than US dollars is at rate 0.9.
struct SaleLine {
    std::string account;
    const char* debit;
    const char* credit;
    std::optional<Uuid> tax = std::nullopt;
    CurrencyCode currency = CurrencyCode::usd();
};

/// Posts the sale entry JE-1054 of 2026-03-02 with the typed lines, returning its id.
inline Uuid postSale(Shop& shop, const std::vector<SaleLine>& typed, std::optional<Uuid> contact = std::nullopt) {
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = "JE-1054";
    entry.date = day("2026-03-02");
    entry.memo = "Sale";
    entry.status = EntryStatus::posted;
    entry.contactID = contact;
    for (const SaleLine& line : typed) {
        JournalLine posted;
        posted.id = Uuid::random();
        posted.accountID = shop.account(line.account).id;
        posted.debit = dec(line.debit);
        posted.credit = dec(line.credit);
        posted.currency = line.currency;
        posted.rate = line.currency == CurrencyCode::usd() ? dec("1") : dec("0.9");
        posted.taxCodeID = line.tax;
        entry.lines.push_back(std::move(posted));
    }
    shop.books.entries.append(entry);
    return entry.id;
}

} // namespace kelvo::test
