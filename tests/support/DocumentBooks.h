#pragma once

// Small books with documents for the tests of rounding repair, control balances and the
// cash-basis conversion: lists kept as the books keep them and a view over them. Accounts,
// entries, documents and payments take fixed ids from the number a test gives them, each kind
// of record in a range of its own (the kind in the id's second-last byte), so they never
// collide and read predictably.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ledger/BooksView.h"
#include "support/DocumentRecords.h"
#include "support/JournalRecords.h"

namespace kelvo::test {

/// The fixed id of record `n` of the kind `kind`.
inline Uuid documentBooksId(std::uint8_t kind, std::uint8_t n) { return id(std::uint64_t{kind} << 8 | n); }

/// An entry of `lines` with the fixed id `n`.
inline JournalEntry entry(std::uint8_t n, std::vector<JournalLine> lines, EntryStatus status = EntryStatus::posted) {
    JournalEntry result;
    result.id = documentBooksId(0xE0, n);
    result.number = std::to_string(n);
    result.memo = "Entry " + std::to_string(n);
    result.lines = std::move(lines);
    result.status = status;
    return result;
}

/// The books a test builds up, reporting in USD unless told otherwise.
struct DocumentBooks {
    CurrencyCode reporting = CurrencyCode::usd();
    RecordList<JournalEntry> entries;
    RecordList<BusinessDocument> documents;
    RecordList<TaxCode> taxCodes;
    RecordList<Account> accounts;
    ControlAccounts chosen;

    /// Adds an account and returns a copy of it.
    Account account(std::uint8_t n, const char* name, AccountType type) {
        Account result = makeAccount(std::to_string(1000 + n).c_str(), name, type);
        result.id = documentBooksId(0xAC, n);
        accounts.append(result);
        return result;
    }

    /// A view over the lists as they stand.
    [[nodiscard]] BooksView view() const {
        return BooksView{reporting, entries, documents, taxCodes, accounts, chosen};
    }
};

/// An issued document numbered `number` with one line of `amount` on `account`, posted by the
/// entry `posting` when given.
inline BusinessDocument document(std::uint8_t n, DocumentKind kind, const char* number, const char* amount,
                                 const Account& account, CurrencyCode currency = CurrencyCode::usd(),
                                 std::optional<Uuid> posting = std::nullopt) {
    BusinessDocument result = oneLineDocument(kind, number, amount, account, std::move(currency));
    result.id = documentBooksId(0xD0, n);
    result.contactID = documentBooksId(0xC0, 1);
    result.lines[0].id = documentBooksId(0xD1, n);
    result.entryID = posting;
    return result;
}

/// A payment of `amount` on a document, posted by the entry `entryID`.
inline Payment payment(std::uint8_t n, const char* amount, Uuid entryID, const char* rate = "1") {
    Payment result;
    result.id = documentBooksId(0xBA, n);
    result.amount = dec(amount);
    result.rate = dec(rate);
    result.entryID = entryID;
    return result;
}

} // namespace kelvo::test
