#include "core/samples/SampleRecords.h"

#include <cassert>

namespace kelvo {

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
    if (tax != nullptr) {
        line.taxCodeID = tax->id;
    }
    return line;
}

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

LocalDate sampleWorkingDay(int year, int month, int dayOfMonth) {
    const LocalDate date(year, month, dayOfMonth);
    switch (date.weekday()) {
    case 7: return date.addingDays(-1);
    case 1: return date.addingDays(-2);
    default: return date;
    }
}

std::set<Uuid> sampleBankLines(const Workspace& books, const Uuid& accountID, const CurrencyCode& currency,
                               LocalDate from, LocalDate through) {
    std::set<Uuid> ticked;
    for (const auto& entry : books.entries) {
        if (entry.status != EntryStatus::posted || entry.date < from || entry.date > through) {
            continue;
        }
        for (const auto& line : entry.lines) {
            if (line.accountID == accountID && line.currency == currency) {
                ticked.insert(line.id);
            }
        }
    }
    return ticked;
}

} // namespace kelvo
