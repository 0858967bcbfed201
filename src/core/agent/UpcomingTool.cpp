/*
 * Answers the call by collecting dated rows from recurring items, open installments, open quotes
 * and tax schedules, then merging them into one array by date. Each source has its own window:
 * recurring runs start tomorrow, quotes and tax deadlines today, and installments have no lower
 * bound. The workspace is only read, and the lookup maps hold pointers into it that are used no
 * longer than the call.
 */
#include "core/agent/UpcomingTool.h"

#include <algorithm>
#include <unordered_map>

#include "core/analytics/AnalyticsBooks.h"
#include "core/analytics/TaxDeadlines.h"
#include "core/documents/DocumentFigures.h"
#include "core/ledger/Ledger.h"
#include "core/records/Contact.h"
#include "core/recurring/RecurringSchedule.h"

namespace kelvo {

namespace {

/// A row and the day it sorts by.
struct Row {
    LocalDate date;
    // Moved out once the rows are sorted, which is why the date is kept beside it.
    JSONValue object;
};

std::string amountText(const Decimal& amount, const CurrencyCode& currency) {
    return amount.toString() + " " + currency.rawValue();
}

/// The account of `id` in the index; null when the books have none.
const Account* accountOf(const std::unordered_map<Uuid, const Account*>& accounts, const Uuid& id) {
    const auto found = accounts.find(id);
    return found != accounts.end() ? found->second : nullptr;
}

} // namespace

ToolOutcome listUpcoming(const ToolCall& call) {
    const Workspace& books = call.books;
    const LocalDate today = call.today;
    const JSONValue* daysValue = call.input["days"];
    // A missing value, or one that yields no integer, becomes 14. Others are pulled into range: 0
    // gives 1 and 1000 gives 366.
    const std::int64_t days =
        std::clamp<std::int64_t>(daysValue != nullptr ? daysValue->integer().value_or(14) : 14, 1, 366);
    const LocalDate end = today.addingDays(days);
    const LocalDate tomorrow = today.addingDays(1);
    const std::vector<TaxCode> codes = taxCodesOf(books);
    std::vector<Row> rows;

    std::unordered_map<Uuid, const Account*> accounts;
    for (const Account& account : books.accounts) accounts.try_emplace(account.id, &account);
    for (const RecurringItem& item : books.recurring) {
        // Continues the day after the last generated one, or at the start of an item that has
        // none. With today 10 March, an item generated through 20 March is searched from 21 March,
        // and one generated through 5 March from 11 March, since the search never begins before
        // tomorrow.
        const LocalDate next = item.generatedThrough ? item.generatedThrough->addingDays(1) : item.start;
        // An account that is not found is passed as null; if neither account shows money coming
        // in, the run counts as out.
        const std::string direction =
            bringsMoneyIn(accountOf(accounts, item.creditAccountID), accountOf(accounts, item.debitAccountID)) ? "in"
                                                                                                               : "out";
        for (const LocalDate date : occurrences(item, std::max(tomorrow, next), end)) {
            rows.push_back({date, JSONValue::makeObject(
                                      {{"date", JSONValue(date.toString())},
                                       {"type", "recurring"},
                                       {"name", JSONValue(item.name)},
                                       {"direction", JSONValue(direction)},
                                       {"amount", JSONValue(amountText(item.amount.amount, item.amount.currency))},
                                       {"when_due", JSONValue(enumName(item.dueAction))}})});
        }
    }

    for (const BusinessDocument& document : books.documents) {
        for (const Installment& installment : openInstallments(document, codes)) {
            // Only the end is tested, and it is inclusive, so an installment due long ago still
            // gets a row. One due today is listed but not marked overdue.
            if (installment.dueDate > end) continue;
            const bool invoice = document.kind == DocumentKind::invoice;
            rows.push_back(
                {installment.dueDate,
                 JSONValue::makeObject({{"date", JSONValue(installment.dueDate.toString())},
                                        {"type", invoice ? "invoice" : "bill"},
                                        {"name", JSONValue(installmentLabel(document, installment))},
                                        {"direction", invoice ? "in" : "out"},
                                        {"amount", JSONValue(amountText(installment.open, document.currency))},
                                        {"overdue", installment.dueDate < today}})});
        }
    }

    std::unordered_map<Uuid, const std::string*> contactNames;
    for (const Contact& contact : books.contacts) contactNames.try_emplace(contact.id, &contact.name);
    for (const BusinessDocument& quote : books.documents) {
        // Keeps quotes still open, neither voided nor converted, whose due date lies from today
        // through the end day, both inclusive.
        if (quote.quoteStatus != QuoteStatus::open || quote.status == DocumentStatus::voided || quote.convertedTo ||
            quote.dueDate < today || quote.dueDate > end) {
            continue;
        }
        // Without a contact, or with one not in the map, the customer is an empty string.
        const auto contact = quote.contactID ? contactNames.find(*quote.contactID) : contactNames.end();
        rows.push_back({quote.dueDate,
                        JSONValue::makeObject(
                            {{"date", JSONValue(quote.dueDate.toString())},
                             {"type", "quote_expires"},
                             {"name", JSONValue(quote.number)},
                             {"customer", JSONValue(contact != contactNames.end() ? *contact->second : std::string())},
                             {"amount", JSONValue(amountText(quote.subtotal() + quote.tax(codes), quote.currency))}})});
    }

    // The ledger is built once, and only when some deadline falls in the window.
    std::optional<Ledger> ledger;
    for (const TaxCode& code : books.taxCodes) {
        const FilingSchedule* schedule = code.deadlineSchedule();
        if (!schedule) continue;
        const std::vector<LocalDate> dates = deadlines(*schedule, today, end);
        if (dates.empty()) continue;
        if (!ledger) ledger.emplace(ledgerOf(books));
        // Worked out once per code as of today, so several deadlines of one code show the same
        // figure.
        const Decimal owed = ledger->owed(code, today);
        for (const LocalDate date : dates) {
            // An owed figure of zero or less is given as a default `JSONValue`, not as an amount.
            rows.push_back({date, JSONValue::makeObject(
                                      {{"date", JSONValue(date.toString())},
                                       {"type", "tax_deadline"},
                                       {"name", JSONValue(code.name)},
                                       {"tax_code", JSONValue(code.code)},
                                       {"owed_so_far", owed > Decimal() ? JSONValue(amountText(owed, books.reporting))
                                                                        : JSONValue()}})});
        }
    }

    // Stable, so rows of one day keep the order in which they were gathered: recurring runs,
    // installments, quotes, tax deadlines.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.date < b.date; });
    JSONValue::Array answer;
    answer.reserve(rows.size());
    for (Row& row : rows) answer.push_back(std::move(row.object));
    return ToolOutcome{JSONValue(std::move(answer))};
}

} // namespace kelvo
