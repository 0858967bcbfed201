/*
 * Short constructors for the records that sample books are made of, plus two helpers for choosing
 * dates and bank lines. Each record gets a fresh random id, so two calls with equal arguments give
 * distinct records. The functions only fill and return values; adding them to books is left to the
 * caller.
 */
#include "core/records/Account.h"
#include "core/records/Goal.h"
#include "core/records/Holding.h"
#include "core/records/Journal.h"
#include "core/records/RecurringItem.h"
#include "core/records/Scenario.h"
#include "core/samples/SampleRecords.h"

#include <cassert>

namespace kelvo {

// The text must parse as a decimal: the assertion checks this only in builds that keep assertions,
// and the value is then dereferenced.
Decimal sampleDecimal(std::string_view text) {
    const auto value = Decimal::parse(text);
    assert(value.has_value());
    return *value;
}

Account sampleAccount(std::string code, std::string name, AccountType type, std::optional<std::string> group,
                      std::vector<CurrencyCode> bankCurrencies) {
    Account made;
    made.id = Uuid::random();
    made.code = std::move(code);
    made.name = std::move(name);
    made.type = type;
    made.group = std::move(group);
    // Read before the list is moved away in the next statement. Naming at least one currency is
    // what makes the account a bank account; an empty list makes an ordinary one.
    made.isBank = !bankCurrencies.empty();
    made.currencies = std::move(bankCurrencies);
    return made;
}

TaxCode sampleTaxCode(std::string code, std::string name, std::string_view rate, TaxCode::Kind kind,
                      std::optional<Uuid> payable, std::optional<FilingSchedule> filing) {
    TaxCode made;
    made.id = Uuid::random();
    made.code = std::move(code);
    made.name = std::move(name);
    // The rate comes as text, so it is parsed as a decimal and never passes through binary
    // floating point.
    made.rate = sampleDecimal(rate);
    made.kind = kind;
    made.payableAccountID = payable;
    made.filing = filing;
    return made;
}

Holding sampleHolding(std::string name, InvestmentType type, std::optional<std::string> symbol,
                      std::optional<std::string> unit, std::string heldAt, CurrencyCode currency, std::string group) {
    Holding holding;
    holding.id = Uuid::random();
    holding.name = std::move(name);
    holding.type = type;
    holding.symbol = std::move(symbol);
    holding.unit = std::move(unit);
    holding.heldAt = std::move(heldAt);
    holding.currency = std::move(currency);
    // A fresh id that matches no existing account. A caller that wants the holding tied to a
    // ledger account has to set this afterwards.
    holding.accountID = Uuid::random();
    holding.group = std::move(group);
    return holding;
}

DocumentLine sampleDocumentLine(std::string description, Decimal quantity, Decimal unitPrice, const Account& account,
                                const TaxCode* tax, std::optional<std::string> unit) {
    DocumentLine line;
    line.id = Uuid::random();
    line.description = std::move(description);
    line.quantity = std::move(quantity);
    line.unit = std::move(unit);
    line.unitPrice = std::move(unitPrice);
    line.accountID = account.id;
    // A null `tax` leaves the line without a tax code. Only the ids of the account and the tax
    // code are kept, so neither object has to outlive the line.
    if (tax != nullptr) {
        line.taxCodeID = tax->id;
    }
    return line;
}

RecurringItem sampleRecurringItem(std::string name, Frequency frequency, LocalDate start, const CurrencyCode& currency,
                                  DueAction dueAction, LocalDate generatedThrough) {
    RecurringItem item;
    item.id = Uuid::random();
    item.name = std::move(name);
    item.frequency = std::move(frequency);
    item.start = start;
    // The amount starts at zero in the given currency with a rate of 1, and both account ids below
    // are random. Callers set the real amount and accounts on the returned item.
    item.amount = Money(Decimal(0), currency);
    item.rate = Decimal(1);
    item.debitAccountID = Uuid::random();
    item.creditAccountID = Uuid::random();
    item.dueAction = dueAction;
    item.generatedThrough = generatedThrough;
    return item;
}

// `value` is text under the same rule as `sampleDecimal`: it must parse.
Adjustment sampleAdjustment(Adjustment::Kind kind, std::string title, std::string_view value, LocalDate start,
                            bool isOn) {
    Adjustment made;
    made.id = Uuid::random();
    made.kind = kind;
    made.title = std::move(title);
    made.value = sampleDecimal(value);
    made.start = start;
    made.isOn = isOn;
    return made;
}

// The target is parsed from text, while the start value arrives as a decimal, so a caller can pass
// a computed figure.
Goal sampleGoal(std::string name, Goal::Kind kind, GoalMetric metric, Goal::Direction direction,
                std::string_view target, std::optional<LocalDate> deadline, Decimal startValue, LocalDate startDate) {
    Goal made;
    made.id = Uuid::random();
    made.name = std::move(name);
    made.kind = kind;
    made.metric = std::move(metric);
    made.direction = direction;
    made.target = sampleDecimal(target);
    made.deadline = deadline;
    made.startValue = std::move(startValue);
    made.startDate = startDate;
    return made;
}

// The lines are taken as given; whether debits equal credits is not checked here.
JournalEntry sampleEntry(std::string number, LocalDate date, std::string memo, std::vector<JournalLine> lines,
                         std::optional<Uuid> contact, EntryStatus status) {
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = std::move(number);
    entry.date = date;
    entry.memo = std::move(memo);
    entry.lines = std::move(lines);
    entry.status = status;
    entry.contactID = contact;
    return entry;
}

// Moves a date only backwards: weekday 7 goes back one day and weekday 1 two. The result can
// therefore leave the requested month, as when its first day has weekday 1.
LocalDate sampleWorkingDay(int year, int month, int dayOfMonth) {
    const LocalDate date(year, month, dayOfMonth);
    switch (date.weekday()) {
    case 7: return date.addingDays(-1);
    case 1: return date.addingDays(-2);
    default: return date;
    }
}

// Gathers the ids of an account's posted lines in one currency, with both end dates included. A
// range that ends before it begins gives an empty set.
std::set<Uuid> sampleBankLines(const Workspace& books, const Uuid& accountID, const CurrencyCode& currency,
                               LocalDate from, LocalDate through) {
    std::set<Uuid> ticked;
    for (const auto& entry : books.entries) {
        if (entry.status != EntryStatus::posted || entry.date < from || entry.date > through) {
            continue;
        }
        for (const auto& line : entry.lines) {
            // The currency is compared as well because a bank account can hold several, and lines
            // in the others must stay out.
            if (line.accountID == accountID && line.currency == currency) {
                ticked.insert(line.id);
            }
        }
    }
    return ticked;
}

} // namespace kelvo
