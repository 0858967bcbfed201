#include "core/agent/TaxSummaryTool.h"

#include "core/agent/AgentToolbox.h"
#include "core/books/BooksStart.h"
#include "core/ledger/LedgerStatements.h"
#include "core/tax/TaxActionGroups.h"

namespace kelvo {

ToolOutcome taxSummary(const ToolCall& call) {
    const Workspace& books = call.books;
    const LocalDate today = call.today;
    const Ledger ledger = ledgerOf(books);
    // Books that start within this month count this month from their first day.
    const LocalDate monthStart = countedFrom(books, today.startOfMonth());

    JSONValue::Array codes;
    codes.reserve(books.taxCodes.size());
    for (const TaxCode& code : books.taxCodes) {
        const Decimal owed = ledger.owed(code, today);
        const TaxSummary month = ledger.taxSummary(code, monthStart, today);
        codes.push_back(
            JSONValue::makeObject({{"code", JSONValue(code.code)},
                                   {"name", JSONValue(code.name)},
                                   {"rate", JSONValue(code.rate.toString())},
                                   {"kind", JSONValue(enumName(code.kind))},
                                   {"owed_now", AgentToolbox::amount(owed, books.reporting)},
                                   {"collected_this_month", AgentToolbox::amount(month.collected, books.reporting)},
                                   {"paid_this_month", AgentToolbox::amount(month.paid, books.reporting)}}));
    }

    const LocalDate yearStart = books.tax.fiscalYearStart(today);
    const IncomeTaxReserve reserve =
        incomeTaxReserve(ledger, countedFrom(books, yearStart), today, books.tax.incomeTaxRate, books.tax.paid(yearStart));
    // What the taxes page says to set aside: each return once, however many codes share its
    // account, so that codes on one payable account never count its balance twice.
    const TaxSummaryFigures page = taxSummaryFigures(books, today, reserve.stillToSetAside());
    // The codes' balances do not add up to it where codes share an account, so the answer says
    // what it holds, in figures that do.
    const Decimal onReturns = page.setAside - reserve.stillToSetAside();
    const std::string holds =
        "What remains on the open tax returns (" + *AgentToolbox::amount(onReturns, books.reporting).string() +
        ", each return once however many tax codes share its account: see get_tax_returns) plus "
        "income_tax_still_to_set_aside (" +
        *AgentToolbox::amount(reserve.stillToSetAside(), books.reporting).string() +
        "). owed_now is each code's account balance, so codes that share an account show the same balance.";
    return ToolOutcome{JSONValue::makeObject(
        {{"tax_codes", JSONValue(std::move(codes))},
         {"income_tax_rate", JSONValue(books.tax.incomeTaxRate.toString())},
         {"profit_year_to_date", AgentToolbox::amount(reserve.profitToDate, books.reporting)},
         {"income_tax_estimate", AgentToolbox::amount(reserve.estimatedTax(), books.reporting)},
         {"income_tax_already_paid", AgentToolbox::amount(reserve.alreadyPaid, books.reporting)},
         {"fiscal_year_start", JSONValue(yearStart.toString())},
         {"income_tax_still_to_set_aside", AgentToolbox::amount(reserve.stillToSetAside(), books.reporting)},
         {"total_to_set_aside", AgentToolbox::amount(page.setAside, books.reporting)},
         {"open_returns_remaining", AgentToolbox::amount(onReturns, books.reporting)},
         {"total_to_set_aside_holds", JSONValue(holds)},
         {"note", "Estimates from the user's own rates. Not tax advice."}})};
}

} // namespace kelvo
