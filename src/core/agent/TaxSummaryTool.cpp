#include "core/agent/TaxSummaryTool.h"

#include "core/ledger/LedgerStatements.h"

namespace kelvo {

ToolOutcome taxSummary(const ToolCall& call) {
    const Workspace& books = call.books;
    const LocalDate today = call.today;
    const Ledger ledger = ledgerOf(books);
    const LocalDate monthStart = today.startOfMonth();

    Decimal owedTotal;
    JSONValue::Array codes;
    codes.reserve(books.taxCodes.size());
    for (const TaxCode& code : books.taxCodes) {
        const Decimal owed = ledger.owed(code, today);
        if (owed > Decimal()) owedTotal += owed;
        const TaxSummary month = ledger.taxSummary(code, monthStart, today);
        codes.push_back(JSONValue::makeObject({{"code", JSONValue(code.code)},
                                               {"name", JSONValue(code.name)},
                                               {"rate", JSONValue(code.rate.toString())},
                                               {"kind", JSONValue(enumName(code.kind))},
                                               {"owed_now", JSONValue::money(owed)},
                                               {"collected_this_month", JSONValue::money(month.collected)},
                                               {"paid_this_month", JSONValue::money(month.paid)}}));
    }

    const LocalDate yearStart = books.tax.fiscalYearStart(today);
    const IncomeTaxReserve reserve =
        incomeTaxReserve(ledger, yearStart, today, books.tax.incomeTaxRate, books.tax.paid(yearStart));
    return ToolOutcome{
        JSONValue::makeObject({{"tax_codes", JSONValue(std::move(codes))},
                               {"income_tax_rate", JSONValue(books.tax.incomeTaxRate.toString())},
                               {"profit_year_to_date", JSONValue::money(reserve.profitToDate)},
                               {"income_tax_estimate", JSONValue::money(reserve.estimatedTax())},
                               {"income_tax_already_paid", JSONValue::money(reserve.alreadyPaid)},
                               {"fiscal_year_start", JSONValue(yearStart.toString())},
                               {"income_tax_still_to_set_aside", JSONValue::money(reserve.stillToSetAside())},
                               {"total_to_set_aside", JSONValue::money(owedTotal + reserve.stillToSetAside())},
                               {"note", "Estimates from the user's own rates. Not tax advice."}})};
}

} // namespace kelvo
