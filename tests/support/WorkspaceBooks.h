#pragma once

// Books held as a `Workspace` for the tests of operations on the books: a chart typed one
// account at a time, entries typed as (account, debit, credit) lines, tax codes and documents.

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/books/WorkspaceCore.h"
#include "support/DocumentRecords.h"
#include "support/JournalRecords.h"

namespace kelvo::test {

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
class WorkspaceBooks {
public:
    explicit WorkspaceBooks(CurrencyCode reporting = CurrencyCode::usd()) {
        books.id = Uuid::random();
        books.name = "Test books";
        books.reporting = reporting;
    }

    /// Adds an account and returns a copy of it.
    Account account(const char* code, const char* name, AccountType type, bool isBank = false,
                    std::optional<std::string> group = std::nullopt, bool archived = false) {
        Account result = makeAccount(code, name, type, isBank, archived);
        result.group = std::move(group);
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
    JournalEntry post(const char* date, std::initializer_list<Typed> lines, EntryStatus status = EntryStatus::posted,
                      std::optional<Uuid> contact = std::nullopt, EntrySource source = EntrySource()) {
        std::vector<JournalLine> journalLines;
        for (const Typed& typed : lines) {
            journalLines.push_back(
                line(typed.account, typed.debit, typed.credit, typed.currency.value_or(books.reporting), typed.rate));
        }
        const std::string number = std::to_string(books.entries.size() + 1);
        JournalEntry entry = makeEntry(date, std::move(journalLines), number, "Entry " + number, status);
        entry.contactID = contact;
        entry.source = std::move(source);
        books.entries.append(entry);
        return entry;
    }

    /// Adds an issued document of one line of `amount` on `account` and returns a copy; change
    /// the copy and `replaceDocument` it for other states.
    BusinessDocument document(DocumentKind kind, std::optional<Uuid> contact, const char* amount,
                              const Account& account, const char* issued = "2024-03-01", const char* due = "2024-03-31",
                              std::optional<CurrencyCode> currency = std::nullopt, const char* rate = "1") {
        BusinessDocument result = oneLineDocument(kind, "D" + std::to_string(books.documents.size() + 1), amount,
                                                  account, currency.value_or(books.reporting));
        result.contactID = contact;
        result.issueDate = day(issued);
        result.dueDate = day(due);
        result.rate = dec(rate);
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

} // namespace kelvo::test
