/*
 * Answers a request for a list of invoices or bills: it checks the arguments, picks the documents
 * that pass the kind, brand and filter tests, builds one JSON row for each and puts the rows in
 * order of due date. The tests and the status words share one set of tax codes and the call's own
 * date, so both judge lateness by the same day. The books are only read here, and the rows are
 * made through pointers into them that serve just for the length of the call.
 */
#include "core/agent/DocumentListTool.h"

#include <algorithm>
#include <unordered_map>

#include "core/agent/AgentToolbox.h"
#include "core/agent/AttachmentPaths.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/records/Brand.h"
#include "core/records/Contact.h"

namespace kelvo {

namespace {

using T = AgentToolbox;

// Each word is tested on its own, so one document can pass several filters: an issued invoice past
// its due date can be both unpaid and overdue. A quote made by draftDocument is stored with status
// draft, which is why the draft test also asks that there be no quote status. A word that matches
// none of the tests keeps the document, which is how "all" works.
bool kept(const BusinessDocument& document, std::string_view filter, LocalDate today, std::span<const TaxCode> codes) {
    const bool issued = document.status == DocumentStatus::issued;
    if (filter == "unpaid") return issued && !document.isCreditNote() && leftToPay(document, codes) > Decimal();
    if (filter == "overdue") {
        return issued && !isPaid(document, codes) && overdueAmount(document, today, codes) > Decimal();
    }
    if (filter == "draft") return document.status == DocumentStatus::draft && !document.quoteStatus;
    if (filter == "paid") return isPaid(document, codes);
    if (filter == "quotes") return document.quoteStatus.has_value();
    if (filter == "credit_notes") return document.isCreditNote();
    if (filter == "refund_due") return refundDue(document, codes) > Decimal();
    return true;
}

// The first test that holds gives the word, so the order decides between words that could both
// fit. Quotes leave first, then credit notes by their own status. Among the rest, a refund due
// outranks paid, and paid outranks draft and void. Overdue is asked only after those, and "issued"
// is what remains.
std::string statusWord(const BusinessDocument& document, LocalDate today, std::span<const TaxCode> codes) {
    if (document.quoteStatus) {
        if (isExpired(document, today)) return "quote_expired";
        return "quote_" + std::string(enumName(*document.quoteStatus));
    }
    if (document.isCreditNote()) {
        switch (document.status) {
        case DocumentStatus::draft: return "draft";
        case DocumentStatus::issued: return "credit_note";
        case DocumentStatus::voided: return "void";
        }
    }
    if (refundDue(document, codes) > Decimal()) return "refund_due";
    if (isPaid(document, codes)) return "paid";
    if (document.status == DocumentStatus::draft) return "draft";
    if (document.status == DocumentStatus::voided) return "void";
    if (overdueAmount(document, today, codes) > Decimal()) return "overdue";
    return "issued";
}

JSONValue dateValue(LocalDate date) { return JSONValue(date.toString()); }

} // namespace

// Gives JSON null both for a document without a plan and for a plan without terms, so a reader has
// one case to handle. An installment that carries no term number is written as term 1. Amounts are
// in the document's currency.
JSONValue AgentToolbox::planJSON(const BusinessDocument& document, std::span<const TaxCode> codes) {
    if (!document.plan || document.plan->terms.empty()) return JSONValue();
    JSONValue::Array terms;
    for (const Installment& installment : installments(document, codes, std::nullopt)) {
        terms.push_back(JSONValue::makeObject({{"term", installment.term.value_or(1)},
                                               {"due_date", dateValue(installment.dueDate)},
                                               {"amount", amount(installment.amount, document.currency)},
                                               {"unpaid", amount(installment.open, document.currency)},
                                               {"billed", installment.billed}}));
    }
    const Decimal left = leftToPay(document, codes);
    return JSONValue::makeObject(
        {{"billing", document.plan->billing == PlanBilling::eachTerm ? "each_term" : "up_front"},
         {"left_to_pay", amount(left, document.currency)},
         {"terms", JSONValue(std::move(terms))}});
}

// The result goes below 0 when payments and credits exceed what was billed: 1000 billed, 900 paid
// and 200 credited gives -100.
Decimal billedBalance(const BusinessDocument& document, std::span<const TaxCode> codes) {
    if (document.isCreditNote()) return Decimal();
    return document.billedTotal(codes) - document.amountPaid() - document.amountCredited();
}

// The rate counts units of the document's currency for one unit of the reporting currency, hence
// the division: 110 at a rate of 1.1 gives 100. Testing the rate first keeps a 0 from reaching the
// division; the amount then comes back neither converted nor rounded.
Decimal inReportingCurrency(const Decimal& amount, const BusinessDocument& document, const CurrencyCode& reporting) {
    if (document.currency == reporting || document.rate <= Decimal()) return amount;
    // To the cent, or to the reporting currency's own unit where it counts finer (the fils of
    // dinar books), as the answers write amounts.
    return (amount / document.rate).rounded(std::max(2, reporting.minorUnits()), RoundingMode::plain);
}

ToolOutcome listDocuments(const ToolCall& call) {
    const Workspace& books = call.books;
    const std::optional<std::string> kindText = T::string(call.input["kind"]);
    if (!kindText || (*kindText != "invoice" && *kindText != "bill")) throw ToolError("kind must be invoice or bill");
    // Quotes are stored with kind invoice and a quote status, so a call for quotes passes kind
    // invoice.
    const DocumentKind kind = *kindText == "invoice" ? DocumentKind::invoice : DocumentKind::bill;
    static constexpr std::string_view filters[] = {"unpaid", "overdue", "draft", "paid", "quotes", "credit_notes",
                                                   "refund_due", "all"};
    const std::string filter = T::optionWord(call.input, "filter", filters).value_or("unpaid");
    const bool byBrand = call.input["brand"] != nullptr;
    // Whether the argument was passed is kept apart from the id it yields. If it yields no id, the
    // comparison below keeps just the documents that have no brand; without the argument, brands
    // are not compared at all.
    const std::optional<Uuid> brand = byBrand ? T::brandID(call.input["brand"], books) : std::nullopt;
    const std::vector<TaxCode> codes = taxCodesOf(books);

    std::vector<const BusinessDocument*> chosen;
    for (const BusinessDocument& document : books.documents) {
        if (document.kind != kind || (byBrand && document.brandID != brand)) continue;
        if (kept(document, filter, call.today, codes)) chosen.push_back(&document);
    }

    // Indexes built once per call (the documents' own is kept with their state), so each row
    // costs only its own document.
    std::unordered_map<Uuid, const std::string*> contactNames;
    // For a repeated id the first name wins. The maps point at names held in the books, so the
    // books must not change while the rows are made.
    for (const Contact& contact : books.contacts) contactNames.try_emplace(contact.id, &contact.name);
    std::unordered_map<Uuid, const std::string*> brandNames;
    for (const Brand& each : books.brands) brandNames.try_emplace(each.id, &each.name);
    const AttachmentPaths attachments(books);

    // The rows are made in the order the documents are kept, and only then put in order of
    // due date, each with its due date beside it: made in that order, each row would read a
    // document from anywhere in memory, and a whole-book list reads thousands.
    JSONValue::Array made;
    made.reserve(chosen.size());
    std::vector<std::pair<LocalDate, std::size_t>> byDueDate;
    byDueDate.reserve(chosen.size());
    for (const BusinessDocument* document : chosen) {
        // The size is read before the row is added, so it is the index that row will get. Each
        // pass must add exactly one row, or the dates would point at the wrong rows.
        byDueDate.emplace_back(document->dueDate, made.size());
        // This counts billed terms, while the row's total counts the whole document: 1200 in four
        // even terms, each billed when due, with one billed and nothing paid, shows a balance of
        // 300 and a total of 1200.
        const Decimal balance = billedBalance(*document, codes);
        const Decimal reporting = inReportingCurrency(balance, *document, books.reporting);
        JSONValue::Array payments;
        for (const Payment& payment : document->payments) {
            payments.push_back(JSONValue::makeObject(
                {{"date", dateValue(payment.date)}, {"amount", T::amount(payment.amount, document->currency)}}));
        }
        JSONValue next;
        // Stays null when no installment comes next. The amount is the open part of the
        // installment, not its full size, and the term reads like "2 of 4", or null when the
        // installment has no term number.
        if (const std::optional<Installment> due = nextInstallment(*document, codes)) {
            JSONValue term;
            if (due->term) term = JSONValue(std::to_string(*due->term) + " of " + std::to_string(due->count));
            next = JSONValue::makeObject({{"date", dateValue(due->dueDate)},
                                          {"amount", T::amount(due->open, document->currency)},
                                          {"term", std::move(term)}});
        }
        JSONValue creditFor;
        // Stays null also when the credited document can't be found in the books, so the row is
        // still listed.
        if (document->creditFor) {
            if (const std::optional<std::size_t> at =
                    DocumentIndex::firstPosition(books.documents, *document->creditFor)) {
                creditFor = JSONValue(books.documents[*at].number);
            }
        }
        JSONValue brandName;
        if (kind == DocumentKind::invoice) {
            // The end iterator stands both for no brand and for a brand that isn't found, so
            // either way an invoice shows the books' own name. A bill's brand stays null.
            const auto found = document->brandID ? brandNames.find(*document->brandID) : brandNames.end();
            brandName = JSONValue(found != brandNames.end() ? *found->second : books.name);
        }
        const auto contact = document->contactID ? contactNames.find(*document->contactID) : contactNames.end();
        // Members moved in rather than copied from a literal, and in key order after the last
        // one, so each goes in without a search: a whole-book list holds thousands of rows.
        JSONValue::Object row;
        row.reserve(19); // the members added below, so the row is one block
        // The hint at the end holds only while keys arrive in ascending order, so a new member
        // goes in at its sorted place and the reserved count grows with it. An underscore sorts
        // before lower-case letters, which puts "credit_note_for" ahead of "credited" and
        // "payment_plan" ahead of "payments".
        const auto add = [&row](std::string_view key, JSONValue value) {
            row.emplace_hint(row.end(), key, std::move(value));
        };
        add("attachments", attachments.of(document->id));
        add("balance_due", T::amount(balance, document->currency));
        add("balance_due_reporting", T::amount(reporting, books.reporting));
        add("brand", std::move(brandName));
        add("contact", JSONValue(contact != contactNames.end() ? *contact->second : std::string()));
        add("credit_note_for", std::move(creditFor));
        add("credited", T::amount(document->amountCredited(), document->currency));
        add("currency", JSONValue(document->currency.rawValue()));
        add("due_date", dateValue(document->dueDate));
        add("id", JSONValue(document->id.toString()));
        add("issue_date", dateValue(document->issueDate));
        add("next_due", std::move(next));
        add("number", document->number.empty() ? JSONValue() : JSONValue(document->number));
        add("payment_plan", T::planJSON(*document, codes));
        add("payments", JSONValue(std::move(payments)));
        add("reference", document->reference ? JSONValue(*document->reference) : JSONValue());
        add("refund_due", T::amount(refundDue(*document, codes), document->currency));
        add("status", JSONValue(statusWord(*document, call.today, codes)));
        add("total", T::amount(document->subtotal() + document->tax(codes), document->currency));
        made.emplace_back(std::move(row));
    }
    // The sort has to be stable: documents due on the same day then keep the order they have in
    // the books, so repeated calls on unchanged books list them alike.
    std::stable_sort(byDueDate.begin(), byDueDate.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    JSONValue::Array rows;
    rows.reserve(made.size());
    // Each index occurs once in the pairs, so no row is moved from twice.
    for (const auto& [dueDate, at] : byDueDate) rows.push_back(std::move(made[at]));
    return ToolOutcome{JSONValue(std::move(rows))};
}

} // namespace kelvo
