#include "core/agent/OverviewTool.h"

#include <algorithm>

#include "core/agent/DocumentListTool.h"
#include "core/analytics/CompanyValue.h"
#include "core/books/SetupChecklist.h"
#include "core/documents/DocumentFigures.h"
#include "core/investments/RealizedSales.h"
#include "core/ledger/LedgerStatements.h"
#include "core/records/Brand.h"
#include "core/reports/ReportBooks.h"

namespace kelvo {

namespace {

/// The value the books' company value rule gives today; null without a rule.
JSONValue companyValueJSON(const Workspace& books, LocalDate today) {
    if (!books.valuation) return JSONValue();
    const std::optional<ValuationResult> result = companyValue(AnalyticsBooks(books), today);
    return result ? JSONValue::money(result->value) : JSONValue();
}

Decimal total(const std::vector<StatementLine>& lines) {
    Decimal sum;
    for (const StatementLine& line : lines) sum += line.amount;
    return sum;
}

std::string setupState(const Workspace& books) {
    if (isSetupComplete(books)) return "complete";
    std::string left;
    for (const SetupStep step : allSetupSteps) {
        if (isOptional(step) || isDone(books, step)) continue;
        if (!left.empty()) left += ", ";
        left += agentName(step);
    }
    return "not finished: " + left + " left. Call get_setup.";
}

} // namespace

ToolOutcome overview(const ToolCall& call) {
    const Workspace& books = call.books;
    const LocalDate today = call.today;
    const Ledger ledger = ledgerOf(books);
    const std::vector<TaxCode> codes = taxCodesOf(books);

    // One walk over the documents: each open invoice or bill lands in the sums it belongs to.
    const LocalDate weekAhead = today.addingDays(7);
    Decimal receivables;
    Decimal overdueTotal;
    JSONValue::Array overdueNumbers;
    Decimal billsTotal;
    std::int64_t billsDue = 0;
    std::int64_t drafts = 0;
    for (const JournalEntry& entry : books.entries) {
        if (entry.status == EntryStatus::draft) ++drafts;
    }
    for (const BusinessDocument& document : books.documents) {
        if (isDraft(document)) ++drafts;
        if (document.status != DocumentStatus::issued || document.isCreditNote() ||
            leftToPay(document, codes) <= Decimal()) {
            continue;
        }
        const Decimal owed = inReportingCurrency(billedBalance(document, codes), document, books.reporting);
        if (document.kind == DocumentKind::invoice) {
            receivables += owed;
            if (!document.quoteStatus && overdueAmount(document, today, codes) > Decimal()) {
                overdueTotal += owed;
                overdueNumbers.emplace_back(document.number);
            }
        } else if (document.dueDate <= weekAhead) {
            ++billsDue;
            billsTotal += owed;
        }
    }

    const Decimal cash = ledger.cash(today);
    const ProfitAndLoss month = businessResults(books, ledger, today.startOfMonth(), today);
    const Decimal revenue = total(month.income);
    JSONValue::Array brands{JSONValue(books.name)};
    for (const Brand& brand : books.brands) brands.emplace_back(brand.name);
    const auto overdueCount = static_cast<std::int64_t>(overdueNumbers.size());
    return ToolOutcome{JSONValue::makeObject(
        {{"business", JSONValue(books.name)},
         {"as_of", JSONValue(today.toString())},
         {"reporting_currency", JSONValue(books.reporting.rawValue())},
         {"fiscal_year_start_month", books.tax.fiscalYearStartMonth},
         {"cash", JSONValue::money(cash)},
         {"cash_change_this_month", JSONValue::money(cash - ledger.cash(today.startOfMonth().addingDays(-1)))},
         {"revenue_this_month", JSONValue::money(revenue)},
         {"net_income_this_month", JSONValue::money(revenue - total(month.expenses))},
         {"net_worth", JSONValue::money(balanceSheet(ledger, today).totalEquity())},
         // The company value comes from the valuation engine; until it is part of the core the
         // answer says there is none rather than guess one.
         {"company_value", companyValueJSON(books, today)},
         {"receivables_outstanding", JSONValue::money(receivables)},
         {"overdue_invoices", JSONValue::makeObject({{"count", overdueCount},
                                                     {"total", JSONValue::money(overdueTotal)},
                                                     {"numbers", JSONValue(std::move(overdueNumbers))}})},
         {"bills_due_next_7_days",
          JSONValue::makeObject({{"count", billsDue}, {"total", JSONValue::money(billsTotal)}})},
         {"drafts_waiting_for_approval", drafts},
         {"brands", JSONValue(std::move(brands))},
         {"setup", JSONValue(setupState(books))}})};
}

} // namespace kelvo
