#pragma once

// Small books for the tests of the contacts screens: the documents engine's shop with contacts
// of each kind added, invoices and bills issued and paid through the engine, and journal
// entries posted by hand, as the screens would find them.

#include <initializer_list>
#include <optional>
#include <string>

#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/records/Journal.h"
#include "support/DocumentShop.h"

namespace kelvo::test {

struct ContactsShop : Shop {
    explicit ContactsShop(const char* today = "2026-03-10") : Shop(today) {}

    using Shop::document;

    /// A stored contact named `name` of `kind`.
    Contact& add(const std::string& name, Contact::Kind kind = Contact::Kind::customer) {
        Contact contact(Uuid::random(), name, kind);
        save(books, contact);
        return added(contact.id);
    }

    /// The stored contact with `id`.
    Contact& added(const Uuid& id) {
        for (std::size_t at = 0; at < books.contacts.size(); ++at)
            if (books.contacts[at].id == id) {
                kept = books.contacts[at];
                return kept;
            }
        ADD_FAILURE() << "no contact";
        return kept;
    }

    /// Stores `contact` as it stands.
    void store(const Contact& contact) { save(books, contact); }

    /// A document of `kind` for `contact` of one line of `price`, dated `date`: stored, and
    /// issued unless `draft`.
    Uuid document(const Uuid& contact, const char* price, const char* date, DocumentKind kind = DocumentKind::invoice,
                  bool draft = false, std::optional<Uuid> account = std::nullopt) {
        BusinessDocument made = this->draft({{"Work", "1", price, account}}, date, kind);
        made.contactID = contact;
        saveDocument(books, made);
        if (!draft) issue(books, made.id);
        return made.id;
    }

    /// A payment of `amount` (negative: a refund) on `id`, on `date`, through the bank.
    void pay(const Uuid& id, const char* amount, const char* date) {
        (void)recordPayment(books, id, day(date), dec(amount), dec("1"), account("Bank account").id);
    }

    /// A refund of `amount` stored on `id` as the books keep one (a negative payment), without
    /// posting it: the screens only read it.
    void refundRow(const Uuid& id, const char* amount, const char* date) {
        for (std::size_t at = 0; at < books.documents.size(); ++at) {
            if (books.documents[at].id != id) continue;
            BusinessDocument changed = books.documents[at];
            Payment refund;
            refund.id = Uuid::random();
            refund.date = day(date);
            refund.amount = -dec(amount);
            refund.rate = dec("1");
            refund.entryID = Uuid::random();
            changed.payments.push_back(refund);
            books.documents.replace(at, changed);
        }
    }

    /// A posted entry on `date`: `amount` from `from` to `to` (debit `to`), naming `contact` on
    /// the entry itself or, with `onLine`, on its first line only.
    Uuid entry(const Uuid& contact, const char* date, const std::string& to, const std::string& from,
               const char* amount, bool onLine = false, EntryStatus status = EntryStatus::posted) {
        JournalEntry made;
        made.id = Uuid::random();
        made.number = "JE-" + std::to_string(books.entries.size() + 1);
        made.date = day(date);
        made.memo = "Entry " + to;
        made.status = status;
        if (!onLine) made.contactID = contact;
        JournalLine debit;
        debit.id = Uuid::random();
        debit.accountID = account(to).id;
        debit.debit = dec(amount);
        debit.rate = dec("1");
        debit.currency = CurrencyCode::usd();
        if (onLine) debit.contactID = contact;
        JournalLine credit;
        credit.id = Uuid::random();
        credit.accountID = account(from).id;
        credit.credit = dec(amount);
        credit.rate = dec("1");
        credit.currency = CurrencyCode::usd();
        made.lines = {debit, credit};
        books.entries.append(made);
        return made.id;
    }

    Contact kept;
};

} // namespace kelvo::test
