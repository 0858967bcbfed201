/*
 * Derives new documents from stored ones: a draft invoice from a quote, and a draft credit note
 * from an issued document. Documents are looked up by id and changed by writing a whole modified
 * copy back through DocumentIndex. A quote and its invoice are tied by the quote's convertedTo,
 * which acceptQuote sets and reads to avoid a second invoice, and setQuoteStatus can clear.
 * newCreditNote stores nothing and asks creditable whether a note may be drafted.
 */
#include "core/documents/QuotesAndCredits.h"

#include "core/documents/DocumentError.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIndex.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/DocumentPosting.h"
#include "core/records/Contact.h"

namespace kelvo {

BusinessDocument acceptQuote(Workspace& books, const Uuid& quoteID, LocalDate day) {
    const std::optional<std::size_t> at = documentPosition(books, quoteID);
    if (!at || !books.documents[*at].isQuote()) throw DocumentError::plain(DocumentError::Case::notADraft);
    // A copy, because the quote is read again after the append below, which may move the stored
    // documents.
    const BusinessDocument quote = books.documents[*at];
    if (quote.convertedTo) {
        // A voided or vanished invoice falls through, so a new one is made and convertedTo is
        // overwritten with its id.
        if (const auto invoiceAt = documentPosition(books, *quote.convertedTo);
            invoiceAt && books.documents[*invoiceAt].status != DocumentStatus::voided) {
            return books.documents[*invoiceAt];
        }
    }
    std::int64_t termsDays = 30;
    if (quote.contactID) {
        for (const Contact& contact : books.contacts) {
            if (contact.id != *quote.contactID) continue;
            if (contact.paymentTermsDays) termsDays = *contact.paymentTermsDays;
            break;
        }
    }
    BusinessDocument invoice;
    invoice.id = Uuid::random();
    invoice.kind = DocumentKind::invoice;
    invoice.contactID = quote.contactID;
    invoice.issueDate = day;
    invoice.dueDate = day.addingDays(termsDays);
    invoice.currency = quote.currency;
    if (quote.currency == books.reporting) {
        invoice.rate = Decimal(1);
    } else {
        // The rate of the acceptance day wins; the quote's own rate is only the fallback when none
        // is known.
        invoice.rate = books.rates.rate(quote.currency, day).value_or(quote.rate);
    }
    invoice.lines = quote.lines;
    for (DocumentLine& line : invoice.lines) line.id = Uuid::random();
    invoice.memo = quote.memo;
    invoice.status = DocumentStatus::draft;
    invoice.language = quote.language;
    invoice.brandID = quote.brandID;
    invoice.reference = quote.reference;
    if (quote.hasPlan()) {
        // A quote of 1 March accepted on 11 March gives a shift of 10, so a term due 31 March
        // moves to 10 April.
        const std::int64_t shift = quote.issueDate.daysUntil(day);
        PaymentPlan plan;
        plan.billing = quote.plan->billing;
        for (const PaymentTerm& term : quote.plan->terms) {
            // Only date, amount and label are carried over, so no billing mark from the quote's
            // plan reaches the invoice.
            PaymentTerm moved;
            moved.id = Uuid::random();
            moved.dueDate = term.dueDate.addingDays(shift);
            moved.amount = term.amount;
            moved.label = term.label;
            plan.terms.push_back(std::move(moved));
        }
        // The last term's date replaces the one from the contact's payment terms. back() needs at
        // least one term, which hasPlan() has to guarantee.
        invoice.dueDate = plan.ordered().back().dueDate;
        invoice.plan = std::move(plan);
    }
    DocumentIndex::append(books.documents, invoice);
    BusinessDocument accepted = quote;
    accepted.quoteStatus = QuoteStatus::accepted;
    accepted.convertedTo = invoice.id;
    // Reuses the position found at the start, which relies on the append leaving earlier positions
    // as they were.
    DocumentIndex::replace(books.documents, *at, std::move(accepted));
    return invoice;
}

void setQuoteStatus(Workspace& books, QuoteStatus status, const Uuid& quoteID) {
    const std::optional<std::size_t> at = documentPosition(books, quoteID);
    if (!at || !books.documents[*at].isQuote()) return;
    BusinessDocument quote = books.documents[*at];
    quote.quoteStatus = status;
    // Without the link, the next acceptQuote drafts a fresh invoice. The earlier invoice itself is
    // not touched.
    if (status == QuoteStatus::open) quote.convertedTo.reset();
    DocumentIndex::replace(books.documents, *at, std::move(quote));
}

BusinessDocument newCreditNote(const Workspace& books, const Uuid& documentID, LocalDate day) {
    const std::optional<std::size_t> at = documentPosition(books, documentID);
    if (!at || creditable(books, books.documents[*at]).signum() <= 0) {
        throw DocumentError::plain(DocumentError::Case::notCreditable);
    }
    const BusinessDocument& credited = books.documents[*at];
    BusinessDocument note;
    note.id = Uuid::random();
    note.kind = credited.kind;
    note.contactID = credited.contactID;
    // Keeps the note from being dated before the document it credits.
    note.issueDate = std::max(day, credited.issueDate);
    note.dueDate = note.issueDate;
    note.currency = credited.currency;
    note.rate = credited.rate;
    // Lines are copied whole: creditable decides whether a note may be drafted, not how large its
    // lines are.
    note.lines = credited.lines;
    for (DocumentLine& line : note.lines) line.id = Uuid::random();
    note.status = DocumentStatus::draft;
    note.language = credited.language;
    note.brandID = credited.brandID;
    note.reference = credited.reference;
    note.creditFor = credited.id;
    if (credited.kind == DocumentKind::bill)
        note.number = nextCreditNumber(books, DocumentKind::bill, day).value_or("");
    return note;
}

Decimal creditable(const Workspace& books, const BusinessDocument& document) {
    if (document.status != DocumentStatus::issued || document.isCreditNote()) return Decimal();
    const std::vector<TaxCode> codes = taxCodesOf(books);
    Decimal remaining = document.total(codes) - document.amountCredited();
    // With a total of 900, 300 billed, 100 paid and 50 credited, 850 remains of the total but only
    // 300 - 100 - 50 = 150 of what is billed, so 150 is returned.
    if (document.billsEachTerm()) {
        const Decimal billedLimit = document.billedTotal(codes) - document.amountPaid() - document.amountCredited();
        if (billedLimit < remaining) remaining = billedLimit;
    }
    return remaining.signum() > 0 ? remaining : Decimal();
}

} // namespace kelvo
