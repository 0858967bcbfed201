#pragma once

// Books held as a `Workspace` for the tests of operations on the books: a chart typed one
// account at a time, entries typed as (account, debit, credit) lines, and tax codes.

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "core/records/BusinessDocument.h"
#include "core/books/Workspace.h"

namespace kelvo::workspacebooks {

inline Decimal dec(const char* text) { return *Decimal::parse(text); }
inline LocalDate day(const char* text) { return LocalDate::fromISO(text); }

/// One typed line: the account, the debit and the credit as decimal text; the books' reporting
/// currency at rate 1 unless given.
struct Typed {
    const Account& account;
    const char* debit;
    const char* credit;
    std::optional<CurrencyCode> currency = std::nullopt;
    const char* rate = "1";
};

/// Books reporting in `reporting` with no accounts, entries or documents.
class Books {
public:
    explicit Books(CurrencyCode reporting = CurrencyCode::usd()) {
        books.id = Uuid::random();
        books.name = "Test books";
        books.reporting = reporting;
    }

    /// Adds an account and returns a copy of it.
    Account account(const char* code, const char* name, AccountType type, bool isBank = false,
                    std::optional<std::string> group = std::nullopt, bool archived = false) {
        Account result;
        result.id = Uuid::random();
        result.code = code;
        result.name = name;
        result.type = type;
        result.isBank = isBank;
        result.group = std::move(group);
        result.isArchived = archived;
        books.accounts.append(result);
        return result;
    }

    /// Adds a tax code of `rate` paying into `payable` (when given) and returns a copy.
    TaxCode taxCode(const char* rate, std::optional<Uuid> payable) {
        TaxCode code;
        code.id = Uuid::random();
        code.code = "T";
        code.name = "Tax";
        code.rate = dec(rate);
        code.payableAccountID = payable;
        books.taxCodes.append(code);
        return code;
    }

    /// Adds an entry of the typed lines and returns it.
    JournalEntry post(const char* date, std::initializer_list<Typed> lines,
                      EntryStatus status = EntryStatus::posted, std::optional<Uuid> contact = std::nullopt,
                      EntrySource source = EntrySource()) {
        JournalEntry entry;
        entry.id = Uuid::random();
        entry.number = std::to_string(books.entries.size() + 1);
        entry.date = day(date);
        entry.memo = "Entry " + entry.number;
        entry.status = status;
        entry.contactID = contact;
        entry.source = std::move(source);
        for (const Typed& typed : lines) {
            JournalLine line;
            line.id = Uuid::random();
            line.accountID = typed.account.id;
            line.debit = dec(typed.debit);
            line.credit = dec(typed.credit);
            line.currency = typed.currency.value_or(books.reporting);
            line.rate = dec(typed.rate);
            entry.lines.push_back(std::move(line));
        }
        books.entries.append(entry);
        return entry;
    }

    /// Adds an issued document of one line of `amount` on `account` and returns a copy; change
    /// the copy and `replaceDocument` it for other states.
    BusinessDocument document(DocumentKind kind, std::optional<Uuid> contact, const char* amount,
                              const Account& account, const char* issued = "2024-03-01", const char* due = "2024-03-31",
                              std::optional<CurrencyCode> currency = std::nullopt, const char* rate = "1") {
        BusinessDocument result;
        result.id = Uuid::random();
        result.kind = kind;
        result.number = "D" + std::to_string(books.documents.size() + 1);
        result.contactID = contact;
        result.issueDate = day(issued);
        result.dueDate = day(due);
        result.currency = currency.value_or(books.reporting);
        result.rate = dec(rate);
        result.status = DocumentStatus::issued;
        DocumentLine line;
        line.id = Uuid::random();
        line.description = "Work";
        line.quantity = Decimal(1);
        line.unitPrice = dec(amount);
        line.accountID = account.id;
        result.lines.push_back(line);
        books.documents.append(result);
        return result;
    }

    /// Stores `document` in place of the stored one with its id.
    void replaceDocument(const BusinessDocument& document) {
        for (std::size_t i = 0; i < books.documents.size(); ++i) {
            if (books.documents[i].id == document.id) books.documents.replace(i, document);
        }
    }

    /// The books as they stand.
    Workspace books;
};

} // namespace kelvo::workspacebooks
