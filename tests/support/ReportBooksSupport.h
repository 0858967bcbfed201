#pragma once

// Small books for the report tests: a chart typed as (code, name, type) and posted entries in
// the reporting currency, held in a `Workspace` the report builders read.

#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/money/CurrencyCode.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "core/reports/Report.h"
#include "support/Values.h"

namespace kelvo::test {

/// The ids of a report's rows, top to bottom.
inline std::vector<std::string> rowIDs(const Report& report) {
    std::vector<std::string> ids;
    for (const ReportRow& row : report.rows) ids.push_back(row.id);
    return ids;
}

class ReportBooks {
public:
    ReportBooks() {
        books.id = Uuid::random();
        books.name = "Test books";
        books.reporting = CurrencyCode::usd();
    }
    /// Books of its own to add to (in US dollars, as every entry it posts is).
    explicit ReportBooks(Workspace start) : books(std::move(start)) {}

    /// Adds an account to the chart and returns a copy of it.
    Account account(const char* code, const char* name, AccountType type, bool isBank = false,
                    std::optional<std::string> group = std::nullopt) {
        Account account;
        account.id = Uuid::random();
        account.code = code;
        account.name = name;
        account.type = type;
        account.isBank = isBank;
        account.group = std::move(group);
        account.currencies = {CurrencyCode::usd()};
        books.accounts.append(account);
        return account;
    }

    /// A posted two-line entry: debit `debited`, credit `credited`, both by `value`.
    Uuid transfer(const char* day, const Account& debited, const Account& credited, const char* value,
                  EntryStatus status = EntryStatus::posted) {
        JournalEntry entry;
        entry.id = Uuid::random();
        entry.number = "JE-" + std::to_string(books.entries.size() + 1);
        entry.date = test::day(day);
        entry.status = status;
        for (const auto& [account, debit] : {std::pair{&debited, true}, std::pair{&credited, false}}) {
            JournalLine line;
            line.id = Uuid::random();
            line.accountID = account->id;
            line.debit = debit ? dec(value) : Decimal();
            line.credit = debit ? Decimal() : dec(value);
            line.currency = CurrencyCode::usd();
            line.rate = Decimal(1);
            entry.lines.push_back(std::move(line));
        }
        books.entries.append(entry);
        return entry.id;
    }

    /// Adds a contact and returns its id.
    Uuid contact(const char* name, std::optional<CurrencyCode> currency = std::nullopt) {
        Contact contact;
        contact.id = Uuid::random();
        contact.name = name;
        contact.currency = std::move(currency);
        books.contacts.append(contact);
        return contact.id;
    }

    /// An issued document of one line worth `value` (no tax), stored at the end of the books'
    /// documents; returns a copy to adjust and `replace`.
    BusinessDocument document(DocumentKind kind, const char* number, std::optional<Uuid> contactID, const char* issued,
                              const char* due, const char* value, CurrencyCode currency = CurrencyCode::usd()) {
        BusinessDocument d;
        d.id = Uuid::random();
        d.kind = kind;
        d.number = number;
        d.contactID = contactID;
        d.issueDate = day(issued);
        d.dueDate = day(due);
        d.currency = std::move(currency);
        d.status = DocumentStatus::issued;
        DocumentLine line;
        line.id = Uuid::random();
        line.description = std::string("Work on ") + number;
        line.quantity = Decimal(1);
        line.unitPrice = dec(value);
        d.lines.push_back(line);
        books.documents.append(d);
        return d;
    }

    /// Stores `d` over the document with its id.
    void replace(const BusinessDocument& d) {
        for (std::size_t i = 0; i < books.documents.size(); ++i) {
            if (books.documents[i].id == d.id) books.documents.replace(i, d);
        }
    }

    /// A payment (a refund when negative) of `value` on `day`.
    static Payment payment(const char* day, const char* value) {
        return Payment{.id = Uuid::random(), .date = test::day(day), .amount = dec(value), .rate = Decimal(1)};
    }

    /// A plan of terms (due day, amount, billed day or none).
    static PaymentPlan plan(PlanBilling billing,
                            std::initializer_list<std::tuple<const char*, const char*, const char*>> terms) {
        PaymentPlan result{.billing = billing};
        for (const auto& [due, value, billed] : terms) {
            PaymentTerm term{.id = Uuid::random(), .dueDate = day(due), .amount = dec(value)};
            if (billed != nullptr) {
                term.billedOn = day(billed);
                term.entryID = Uuid::random();
            }
            result.terms.push_back(term);
        }
        return result;
    }

    Workspace books;
};

} // namespace kelvo::test
