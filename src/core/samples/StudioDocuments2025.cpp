/*
 * Builds the demo books' documents from plain figures and takes them into the books. A document
 * starts as lines from `documentLine`, becomes an unstored draft in `draftDocument`, and ends in
 * `issueDocument` (saved, then issued) or `saveQuote` (saved only). `document2025` picks the
 * figures for one document and sends them down that path, while `acceptAndIssue` carries a stored
 * quote on to an issued invoice. Each write goes through `attempt`, so a refused step leaves `w`
 * as it was, and the callers get ids to use in later steps such as payments.
 */
#include <string>

#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/records/Account.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/samples/StudioBuilder.h"

namespace kelvo {

DocumentLine StudioBuilder::documentLine(std::string description, const Decimal& quantity, const Decimal& unitPrice,
                                         const Account& account, std::optional<std::string> unit,
                                         const TaxCode* tax) const {
    // A null `tax` falls back to the builder's own `exempt`, so a line from here starts with a tax
    // code; a caller that wants none must clear it afterwards.
    return sampleDocumentLine(std::move(description), quantity, unitPrice, account, tax != nullptr ? tax : &exempt,
                              std::move(unit));
}

BusinessDocument StudioBuilder::draftDocument(DocumentKind kind, const Contact& contact, LocalDate date,
                                              std::vector<DocumentLine> lines, const CurrencyCode& currency,
                                              std::optional<std::string> reference) const {
    BusinessDocument document;
    document.id = Uuid::random();
    document.kind = kind;
    document.contactID = contact.id;
    document.issueDate = date;
    // A contact without terms gets 30 days: a draft of 2025-05-12 falls due on 2025-06-11.
    // `saveQuote` later overwrites this date.
    document.dueDate = date.addingDays(contact.paymentTermsDays.value_or(30));
    document.currency = currency;
    // The rate is looked up while drafting, so `w.rates` has to cover `date` before a rupiah or
    // Singapore dollar document is drafted; the fallback of 1 would count one unit as one dollar.
    document.rate = currency == w.reporting ? Decimal(1) : w.rates.rate(currency, date).value_or(Decimal(1));
    document.lines = std::move(lines);
    document.reference = std::move(reference);
    return document;
}

Uuid StudioBuilder::issueDocument(BusinessDocument document) {
    document.number = nextDocumentNumber(w, document.kind, document.brandID, document.issueDate).value_or("");
    // The id and number are copied out because the save moves `document` away, and both are needed
    // afterwards.
    const Uuid id = document.id;
    const std::string number = document.number;
    // Saving and issuing are separate attempts, so a document whose issue is refused still stays
    // in the books as saved. The save must come first, since `issue` finds the document by its id.
    attempt("save " + number, [&](Workspace& books) { saveDocument(books, std::move(document)); });
    // Issuing a document the books did not take finds nothing to issue and changes nothing.
    attempt("issue " + number, [&](Workspace& books) { issue(books, id); });
    return id;
}

Uuid StudioBuilder::saveQuote(BusinessDocument quote, LocalDate validUntil, QuoteStatus status) {
    quote.number = nextQuoteNumber(w, quote.issueDate).value_or("");
    // A quote keeps the end of its validity in `dueDate`, replacing the payment date that
    // `draftDocument` worked out.
    quote.dueDate = validUntil;
    quote.quoteStatus = status;
    const Uuid id = quote.id;
    const std::string number = quote.number;
    attempt("save " + number, [&](Workspace& books) { saveDocument(books, std::move(quote)); });
    return id;
}

std::optional<Uuid> StudioBuilder::acceptAndIssue(const Uuid& quoteID, LocalDate day) {
    // Filled from inside the edit, so it stays empty when the acceptance is refused and the issue
    // step is skipped. A refused issue still returns the invoice's id.
    std::optional<Uuid> invoice;
    attempt("accept quote " + day.toString(), [&](Workspace& books) { invoice = acceptQuote(books, quoteID, day).id; });
    if (invoice) {
        attempt("issue invoice from quote " + day.toString(), [&](Workspace& books) { issue(books, *invoice); });
    }
    return invoice;
}

Uuid StudioBuilder::document2025(Document2025 which) {
    using D = Document2025;
    // Applies the weekend rule to 2025. The days used below are all weekdays, so none of them
    // moves.
    const auto d = [](int month, int dayOfMonth) { return day(2025, month, dayOfMonth); };
    // Quotes are drafted with this kind too; the `quoteStatus` set in `saveQuote` tells them
    // apart.
    const auto invoice = DocumentKind::invoice;
    const auto usd = CurrencyCode::usd();
    const auto idr = CurrencyCode::idr();
    const Decimal one(1);
    switch (which) {
    case D::halcyonQuote: {
        const LocalDate date = d(2, 20);
        return saveQuote(
            draftDocument(invoice, halcyon, date,
                          {documentLine("Identitas merek · riset & konsep", one, Decimal(120'000'000), a.services),
                           documentLine("Panduan merek", one, Decimal(60'000'000), a.services)},
                          idr, "PR-HL-0219"),
            date.addingDays(30), QuoteStatus::open);
    }
    case D::harborInvoice: {
        auto prints =
            documentLine("Art prints · A2, archival matte", Decimal(400), Decimal(31), a.prints, "pcs", &sales);
        // 400 prints at 31 make 12,400; 5% off leaves 11,780, and the packaging brings the invoice
        // to 12,000 before sales tax.
        prints.discount = LineDiscount{LineDiscountKind::percent, Decimal(5)};
        return issueDocument(draftDocument(
            invoice, harbor, d(5, 12),
            {std::move(prints), documentLine("Gift packaging", one, Decimal(220), a.prints, std::nullopt, &sales)}, usd,
            "HG-PO-1182"));
    }
    case D::contractorsBill:
        return issueDocument(draftDocument(
            DocumentKind::bill, contractors, d(6, 16),
            {documentLine("Motion design support · May", one, Decimal(3'600), a.contractors)}, usd, "SC-2291"));
    case D::northgateQuote: {
        const LocalDate date = d(7, 8);
        return saveQuote(draftDocument(invoice, northgate, date,
                                       {documentLine("Brand refresh · discovery", one, Decimal(8'500), a.services),
                                        documentLine("Brand refresh · design", one, Decimal(14'000), a.services)}),
                         date.addingDays(21), QuoteStatus::declined);
    }
    case D::juniperInvoice:
        return issueDocument(draftDocument(
            invoice, juniper, d(9, 10),
            {documentLine("Packaging system", Decimal(3), Decimal(8'000), a.services, "SKUs")}, CurrencyCode::sgd()));
    case D::halcyonWebsite:
        return issueDocument(
            draftDocument(invoice, halcyon, d(10, 3),
                          {documentLine("Situs web · desain & pengembangan", one, Decimal(160'000'000), a.services)},
                          idr, "PR-HL-0388"));
    case D::kestrelInvoice:
        return issueDocument(
            draftDocument(invoice, kestrel, d(11, 18),
                          {documentLine("Holiday campaign · concepts", one, Decimal(4'800), a.services),
                           documentLine("Social cut-downs", Decimal(16), Decimal(300), a.services, "assets")}));
    }
    // Not reached: every document is made above. An id of nothing in the books pays nothing.
    return Uuid::random();
}

} // namespace kelvo
