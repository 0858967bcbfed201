/*
 * Fills default-made records from the caller's number, turned into an id, and texts, adding fixed
 * dates, an asset type or USD where the kind of record needs them. Fields not assigned here keep
 * their defaults, so a test wanting lines or other details sets them on the returned record. Calls
 * share no state, and the caller must pick different numbers where ids have to differ.
 */
#pragma once

// Small records and books for the change-history tests: fixed ids so images and their order
// read predictably.

#include <string>

#include "core/books/WorkspaceCore.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "support/Values.h"

namespace kelvo::test {

inline Contact contact(unsigned n, std::string name) {
    Contact record;
    record.id = id(n);
    record.name = std::move(name);
    return record;
}

inline Account account(unsigned n, std::string code, std::string name) {
    Account record;
    record.id = id(n);
    record.code = std::move(code);
    record.name = std::move(name);
    record.type = AccountType::asset;
    return record;
}

inline JournalEntry entry(unsigned n, std::string number, std::string memo, EntryStatus status) {
    JournalEntry record;
    record.id = id(n);
    record.number = std::move(number);
    record.memo = std::move(memo);
    record.date = day("2024-03-05");
    record.status = status;
    return record;
}

inline BusinessDocument document(unsigned n, std::string number, DocumentStatus status, int payments = 0) {
    BusinessDocument record;
    record.id = id(n);
    record.number = std::move(number);
    record.issueDate = day("2024-04-01");
    record.currency = CurrencyCode::usd();
    record.status = status;
    for (int i = 0; i < payments; ++i) {
        Payment payment;
        // Payment ids count from 900 whatever `n` is: two payments get 900 and 901, and a second
        // document with payments repeats them.
        payment.id = id(900 + static_cast<unsigned>(i));
        payment.date = day("2024-04-10");
        payment.amount = dec("10");
        payment.rate = dec("1");
        record.payments.push_back(payment);
    }
    return record;
}

/// Books named "Shop" in USD holding the given contacts and nothing else.
inline Workspace books(RecordList<Contact> contacts = {}) {
    // The books take number 1 for their own id, so a contact made with `n` 1 has an equal id.
    Workspace result(id(1), "Shop", CurrencyCode::usd(), {}, {}, std::move(contacts), {}, {}, std::nullopt,
                     std::nullopt);
    return result;
}

} // namespace kelvo::test
