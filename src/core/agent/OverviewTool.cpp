#include "core/agent/OverviewTool.h"

#include <algorithm>
#include <memory>
#include <optional>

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
    return result ? AgentToolbox::amount(result->value, books.reporting) : JSONValue();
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

// What the overview reads of one state of the books' documents, judged under the tax codes
// and reporting currency it holds: the drafts, and each issued invoice or bill (not a credit
// note) with money left to pay, valued once. Attached to the state (see
// `RecordList::attachment`), so the overview asked again of the same documents costs the open
// documents' few fields, never their figures; an edit of the documents starts a state without
// it, judged again on the first question.
struct OpenDocumentFigures {
    // An invoice with money left to pay.
    struct Invoice {
        Decimal owed;
        // The earliest due date of its open installments: overdue on the days after it. None
        // when none is open (a quote's never are).
        std::optional<LocalDate> firstOpenDue;
        std::string number;
    };
    // A bill with money left to pay.
    struct Bill {
        Decimal owed;
        LocalDate dueDate;
    };

    std::vector<TaxCode> codes;
    CurrencyCode reporting;
    std::int64_t drafts = 0;
    Decimal receivables;
    // In the documents' order.
    std::vector<Invoice> invoices;
    std::vector<Bill> bills;

    OpenDocumentFigures(const RecordList<BusinessDocument>& documents, std::vector<TaxCode> taxCodes,
                        CurrencyCode reportingCurrency)
        : codes(std::move(taxCodes)), reporting(std::move(reportingCurrency)) {
        for (const BusinessDocument& document : documents) {
            if (isDraft(document)) ++drafts;
            if (document.status != DocumentStatus::issued || document.isCreditNote() ||
                leftToPay(document, codes) <= Decimal()) {
                continue;
            }
            const Decimal owed = inReportingCurrency(billedBalance(document, codes), document, reporting);
            if (document.kind != DocumentKind::invoice) {
                bills.push_back(Bill{owed, document.dueDate});
                continue;
            }
            receivables += owed;
            std::optional<LocalDate> firstOpenDue;
            for (const Installment& item : openInstallments(document, codes)) {
                if (!firstOpenDue || item.dueDate < *firstOpenDue) firstOpenDue = item.dueDate;
            }
            invoices.push_back(Invoice{owed, firstOpenDue, document.number});
        }
    }
};

// The figures of `books`' documents under its tax codes and reporting currency: those kept
// with the state of the documents, else judged now and kept for this state from now on.
std::shared_ptr<const OpenDocumentFigures> openDocumentFigures(const Workspace& books) {
    std::vector<TaxCode> codes = taxCodesOf(books);
    std::shared_ptr<OpenDocumentFigures> kept = books.documents.attachment<OpenDocumentFigures>();
    if (kept && kept->reporting == books.reporting &&
        std::equal(kept->codes.begin(), kept->codes.end(), codes.begin(), codes.end())) {
        return kept;
    }
    kept = std::make_shared<OpenDocumentFigures>(books.documents, std::move(codes), books.reporting);
    books.documents.attach(kept);
    return kept;
}

} // namespace

ToolOutcome overview(const ToolCall& call) {
    const Workspace& books = call.books;
    const LocalDate today = call.today;
    const Ledger ledger = ledgerOf(books);

    // The open documents as kept with their state: only the date decides what is overdue or
    // due within a week.
    const std::shared_ptr<const OpenDocumentFigures> documents = openDocumentFigures(books);
    const LocalDate weekAhead = today.addingDays(7);
    Decimal overdueTotal;
    JSONValue::Array overdueNumbers;
    for (const OpenDocumentFigures::Invoice& invoice : documents->invoices) {
        if (invoice.firstOpenDue && *invoice.firstOpenDue < today) {
            overdueTotal += invoice.owed;
            overdueNumbers.emplace_back(invoice.number);
        }
    }
    Decimal billsTotal;
    std::int64_t billsDue = 0;
    for (const OpenDocumentFigures::Bill& bill : documents->bills) {
        if (bill.dueDate > weekAhead) continue;
        ++billsDue;
        billsTotal += bill.owed;
    }
    const auto drafts = static_cast<std::int64_t>(ledger.postedAmounts().drafts()) + documents->drafts;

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
         {"cash", AgentToolbox::amount(cash, books.reporting)},
         {"cash_change_this_month",
          AgentToolbox::amount(cash - ledger.cash(today.startOfMonth().addingDays(-1)), books.reporting)},
         {"revenue_this_month", AgentToolbox::amount(revenue, books.reporting)},
         {"net_income_this_month", AgentToolbox::amount(revenue - total(month.expenses), books.reporting)},
         {"net_worth", AgentToolbox::amount(balanceSheet(ledger, today).totalEquity(), books.reporting)},
         // The company value comes from the valuation engine; until it is part of the core the
         // answer says there is none rather than guess one.
         {"company_value", companyValueJSON(books, today)},
         {"receivables_outstanding", AgentToolbox::amount(documents->receivables, books.reporting)},
         {"overdue_invoices", JSONValue::makeObject({{"count", overdueCount},
                                                     {"total", AgentToolbox::amount(overdueTotal, books.reporting)},
                                                     {"numbers", JSONValue(std::move(overdueNumbers))}})},
         {"bills_due_next_7_days",
          JSONValue::makeObject({{"count", billsDue}, {"total", AgentToolbox::amount(billsTotal, books.reporting)}})},
         {"drafts_waiting_for_approval", drafts},
         {"brands", JSONValue(std::move(brands))},
         {"setup", JSONValue(setupState(books))}})};
}

} // namespace kelvo
