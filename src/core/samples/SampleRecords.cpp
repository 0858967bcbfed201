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

} // namespace kelvo
