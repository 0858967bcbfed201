#pragma once

// Small books for the calendar's tests: two bank accounts, a card, sales and rent, a customer,
// and helpers that add the records the calendar shows (entries, documents, recurring items, a
// tax code with a filing schedule), with today fixed on Monday 15 June 2026.

#include <memory>
#include <optional>
#include <string>

#include "app/views/calendar/model/CalendarBooks.h"
#include "app/views/calendar/model/CalendarEvents.h"
#include "core/records/Contact.h"
#include "core/records/RecurringItem.h"
#include "core/records/TaxFiling.h"
#include "support/WorkspaceBooks.h"

namespace kelvo::test {

struct CalendarTestBooks : WorkspaceBooks {
    CalendarTestBooks() {
        checking = account("1010", "Checking", AccountType::asset, true);
        savings = account("1020", "Savings", AccountType::asset, true);
        card = account("2100", "Card", AccountType::liability, true);
        sales = account("4000", "Sales", AccountType::income);
        rent = account("6000", "Rent", AccountType::expense);
        payable = account("2200", "Tax payable", AccountType::liability);
        customer.id = Uuid::random();
        customer.name = "Acme";
        books.contacts.append(customer);
    }

    /// Money in (positive) or out (negative) through the checking account on `date`.
    JournalEntry cash(const char* date, const char* amount, EntryStatus status = EntryStatus::posted,
                      std::optional<Uuid> contact = std::nullopt) {
        const Decimal value = dec(amount);
        const std::string size = value.magnitude().toString();
        if (value.signum() >= 0)
            return post(date, {{checking, size.c_str(), "0"}, {sales, "0", size.c_str()}}, status, contact);
        return post(date, {{rent, size.c_str(), "0"}, {checking, "0", size.c_str()}}, status, contact);
    }

    /// A recurring entry into (`incoming`) or out of the checking account, monthly on the day of
    /// `start`.
    RecurringItem recurring(const char* name, const char* start, const char* amount, bool incoming,
                            DueAction action = DueAction::createDraft) {
        RecurringItem item;
        item.id = Uuid::random();
        item.name = name;
        item.frequency = frequency::Monthly{day(start).day()};
        item.start = day(start);
        item.amount = Money(dec(amount), books.reporting);
        item.rate = dec("1");
        item.debitAccountID = incoming ? checking.id : rent.id;
        item.creditAccountID = incoming ? sales.id : checking.id;
        item.dueAction = action;
        books.recurring.append(item);
        return item;
    }

    /// A sales tax code paying into the payable account, filed monthly on `filingDay`.
    TaxCode filedTax(int filingDay) {
        TaxCode code = taxCode("0.2", payable.id);
        code.code = "VAT";
        code.name = "Sales tax";
        code.filing = FilingSchedule{FilingSchedule::Every::monthly, filingDay, 1};
        books.taxCodes.replace(books.taxCodes.size() - 1, code);
        return code;
    }

    /// A sale of 100 into the checking account on `date` with `tax` collected under `code` on
    /// the payable account.
    JournalEntry taxedSale(const char* date, const TaxCode& code, const char* tax) {
        JournalEntry entry = post(date, {{checking, "0", "0"}, {sales, "0", "100"}, {payable, "0", tax}});
        entry.lines[0].debit = dec("100") + dec(tax);
        entry.lines[2].taxCodeID = code.id;
        books.entries.replace(books.entries.size() - 1, entry);
        return entry;
    }

    /// The return of the payable account for `start`...`end` (due the day after) filed on its
    /// last day for `amount`, paid then outside these books unless `paid` is false.
    void fileReturn(const char* start, const char* end, const char* amount, bool paid = true) {
        TaxFiling filing;
        filing.id = Uuid::random();
        filing.accountID = payable.id;
        filing.period = TaxPeriod{day(start), day(end), day(end).addingDays(1)};
        filing.amount = dec(amount);
        filing.paidOn = day(end);
        filing.filedOn = day(end);
        if (!paid) filing.notPaid = true;
        books.taxFilings.append(filing);
    }

    [[nodiscard]] CalendarBooks calendar() const { return CalendarBooks(books, today); }
    [[nodiscard]] std::vector<CalendarEvent> events(const char* from, const char* through) const {
        return calendarEvents(calendar(), day(from), day(through));
    }

    LocalDate today{2026, 6, 15};
    Account checking, savings, card, sales, rent, payable;
    Contact customer;
};

/// The event with `id`, or none.
inline const CalendarEvent* find(const std::vector<CalendarEvent>& events, const std::string& id) {
    for (const CalendarEvent& event : events)
        if (event.id == id) return &event;
    return nullptr;
}

} // namespace kelvo::test
