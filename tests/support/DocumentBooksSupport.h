#pragma once

// Small books with documents for the tests of rounding repair, control balances and the
// cash-basis conversion: lists kept as the books keep them, a view over them, and lines typed
// as (account, debit, credit, currency, rate).

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/ledger/BooksView.h"
#include "core/base/Decimal.h"
#include "core/base/Uuid.h"

namespace kelvo::documentbooks {

inline Decimal dec(const char* text) { return *Decimal::parse(text); }

/// A fixed id whose last byte is `n` and whose first byte names the kind of record, so ids
/// of accounts, lines, entries and documents never collide.
inline Uuid fixedId(std::uint8_t kind, std::uint8_t n) {
    Uuid::Bytes bytes{};
    bytes[0] = kind;
    bytes[15] = n;
    return Uuid(bytes);
}

/// A line on `account`; rate 1 and the reporting currency unless given.
inline JournalLine line(const Account& account, const char* debit, const char* credit,
                        CurrencyCode currency = CurrencyCode::usd(), const char* rate = "1",
                        std::optional<std::string> memo = std::nullopt) {
    static std::uint8_t next = 0;
    JournalLine result;
    result.id = fixedId(0x11, ++next);
    result.accountID = account.id;
    result.debit = dec(debit);
    result.credit = dec(credit);
    result.currency = std::move(currency);
    result.rate = dec(rate);
    result.memo = std::move(memo);
    return result;
}

/// An entry of `lines` with the fixed id `n`.
inline JournalEntry entry(std::uint8_t n, std::vector<JournalLine> lines, EntryStatus status = EntryStatus::posted) {
    JournalEntry result;
    result.id = fixedId(0xE0, n);
    result.number = std::to_string(n);
    result.memo = "Entry " + std::to_string(n);
    result.lines = std::move(lines);
    result.status = status;
    return result;
}

/// The books a test builds up, reporting in USD unless told otherwise.
struct Books {
    CurrencyCode reporting = CurrencyCode::usd();
    RecordList<JournalEntry> entries;
    RecordList<BusinessDocument> documents;
    RecordList<TaxCode> taxCodes;
    RecordList<Account> accounts;
    ControlAccounts chosen;

    /// Adds an account and returns a copy of it.
    Account account(std::uint8_t n, const char* name, AccountType type) {
        Account result;
        result.id = fixedId(0xAC, n);
        result.code = std::to_string(1000 + n);
        result.name = name;
        result.type = type;
        accounts.append(result);
        return result;
    }

    /// A view over the lists as they stand.
    [[nodiscard]] BooksView view() const { return BooksView{reporting, entries, documents, taxCodes, accounts, chosen}; }
};

/// An issued document numbered `number` with one line of `amount` on `account`, posted by the
/// entry `posting` when given.
inline BusinessDocument document(std::uint8_t n, DocumentKind kind, const char* number, const char* amount,
                                 const Account& account, CurrencyCode currency = CurrencyCode::usd(),
                                 std::optional<Uuid> posting = std::nullopt) {
    BusinessDocument result;
    result.id = fixedId(0xD0, n);
    result.kind = kind;
    result.number = number;
    result.contactID = fixedId(0xC0, 1);
    result.currency = std::move(currency);
    result.status = DocumentStatus::issued;
    DocumentLine documentLine;
    documentLine.id = fixedId(0xD1, n);
    documentLine.description = "Work";
    documentLine.quantity = Decimal(1);
    documentLine.unitPrice = dec(amount);
    documentLine.accountID = account.id;
    result.lines.push_back(documentLine);
    result.entryID = posting;
    return result;
}

/// A payment of `amount` on a document, posted by the entry `entryID`.
inline Payment payment(std::uint8_t n, const char* amount, Uuid entryID, const char* rate = "1") {
    Payment result;
    result.id = fixedId(0xBA, n);
    result.amount = dec(amount);
    result.rate = dec(rate);
    result.entryID = entryID;
    return result;
}

} // namespace kelvo::documentbooks
