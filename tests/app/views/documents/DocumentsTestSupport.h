#pragma once

// A small shop for the tests of the documents screens: the shop of the engine's tests with a
// customer that has an e-mail address, and helpers that store, issue and pay its documents
// through the engine, as the screens would.

#include <initializer_list>
#include <string>

#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "support/DocumentShop.h"

namespace kelvo::test {

struct DocumentsShop : Shop {
    explicit DocumentsShop(const char* today = "2026-03-10") : Shop(today) {
        customer.email = "billing@acme.example";
        for (std::size_t at = 0; at < books.contacts.size(); ++at)
            if (books.contacts[at].id == customer.id) books.contacts.replace(at, customer);
    }

    /// The shop's bank account.
    [[nodiscard]] Uuid bank() const { return account("Bank account").id; }

    /// A stored draft of `items`, dated `date`.
    Uuid stored(std::initializer_list<Item> items, const char* date = "2026-03-01",
                DocumentKind kind = DocumentKind::invoice) {
        const BusinessDocument document = draft(items, date, kind);
        saveDocument(books, document);
        return document.id;
    }

    /// A stored and issued document of `items`.
    Uuid issued(std::initializer_list<Item> items, const char* date = "2026-03-01",
                DocumentKind kind = DocumentKind::invoice) {
        const Uuid id = stored(items, date, kind);
        issue(books, id);
        return id;
    }

    /// A payment of `amount` on `id`, on `date`, into the bank.
    void pay(const Uuid& id, const char* amount, const char* date = "2026-03-05") {
        (void)recordPayment(books, id, day(date), dec(amount), dec("1"), bank());
    }
};

} // namespace kelvo::test
