/*
 * Makes the demo's 2026 documents and changes its repeating invoices, one step per method, mostly
 * on a date the caller passes in. New invoices, bills and quotes go through the shared draft,
 * issue and quote helpers, while the credit note, the refund and the recurring items edit the
 * books directly inside `attempt`. The steps are linked by ids held in the builder: the Acme terms
 * need `acmeItemID`, and the credit and refund do nothing until `kestrelCampaign` is set.
 */
#include <algorithm>

#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/recurring/DueRecurring.h"
#include "core/samples/StudioBuilder.h"

namespace kelvo {

void StudioBuilder::acmeTerms2026() {
    const auto stored = std::find_if(w.recurring.begin(), w.recurring.end(),
                                     [&](const RecurringItem& item) { return item.id == acmeItemID; });
    if (stored == w.recurring.end() || !stored->invoice) {
        return;
    }
    const std::string reference = "PO 4471-2026";
    // Starting from the stored template keeps its other terms; just the lines and the reference
    // are replaced. Four quarters at 22,500 make 90,000 a year.
    RepeatingInvoice terms = *stored->invoice;
    terms.lines = {documentLine("Design & product retainer · quarterly", Decimal(1), Decimal(22'500), a.services)};
    terms.reference = reference;
    RecurringItem item = *stored;
    attempt("Acme retainer terms 2026", [&](Workspace& books) {
        item = applying(books, terms, CurrencyCode::usd(), std::move(item));
        // Written again on the item that `applying` returns, so the new reference holds whatever
        // that call carries over.
        if (item.invoice) item.invoice->reference = reference;
        save(books, item);
    });
}

void StudioBuilder::kestrelCredit2026(LocalDate date) {
    if (!kestrelCampaign) {
        return;
    }
    // Creating, saving and issuing share one attempt, so a refusal at any point leaves no
    // half-made credit note behind, unlike `issueDocument`, which can leave a saved document
    // unissued.
    attempt("credit Kestrel campaign", [&](Workspace& books) {
        BusinessDocument credit = newCreditNote(books, *kestrelCampaign, date);
        // Replaces the lines the new credit note came with, so that it credits 4 × 300 = 1,200 and
        // not the rest of the campaign.
        credit.lines = {
            documentLine("Social cut-downs · not delivered", Decimal(4), Decimal(300), a.services, "assets")};
        credit.memo = "Four cut-downs were dropped from the campaign.";
        const Uuid id = credit.id;
        saveDocument(books, std::move(credit));
        issue(books, id);
    });
}

void StudioBuilder::kestrelRefund2026(LocalDate date) {
    if (!kestrelCampaign) {
        return;
    }
    // Pays back the amount of `kestrelCredit2026`, so it belongs after that step. The 1,200 is
    // written out here and has to change along with the credit's quantity or price.
    attempt("refund Kestrel campaign", [&](Workspace& books) {
        (void)recordRefund(books, *kestrelCampaign, date, Decimal(1'200), Decimal(1), a.mercury.id);
    });
}

Uuid StudioBuilder::harborInvoice2026(LocalDate date) {
    auto prints = documentLine("Art prints · A2, archival matte", Decimal(500), Decimal(32), a.prints, "pcs", &sales);
    // 500 × 32 is 16,000; 5% off leaves 15,200, and with the packaging the invoice comes to 15,460
    // before sales tax.
    prints.discount = LineDiscount{LineDiscountKind::percent, Decimal(5)};
    return issueDocument(draftDocument(
        DocumentKind::invoice, harbor, date,
        {std::move(prints), documentLine("Gift packaging", Decimal(1), Decimal(260), a.prints, std::nullopt, &sales)},
        CurrencyCode::usd(), "HG-PO-1307"));
}

Uuid StudioBuilder::halcyonInvoice2026(LocalDate date) {
    return issueDocument(
        draftDocument(DocumentKind::invoice, halcyon, date,
                      {documentLine("UI aplikasi · fase 1", Decimal(1), Decimal(210'000'000), a.services)},
                      CurrencyCode::idr(), "PR-HL-0512"));
}

void StudioBuilder::northgateInvoice2026(LocalDate date) {
    // Set even when the books refuse the invoice, because `issueDocument` returns the id either
    // way.
    northgateDeck =
        issueDocument(draftDocument(DocumentKind::invoice, northgate, date,
                                    {documentLine("Investor deck · redesign", Decimal(1), Decimal(7'800), a.services)},
                                    CurrencyCode::usd(), "NG-Q3-DECK"));
}

Uuid StudioBuilder::labsWorkshopInvoice2026(LocalDate date) {
    auto invoice = draftDocument(
        DocumentKind::invoice, kestrel, date,
        {documentLine("Design leadership workshops", Decimal(3), Decimal(3'000), a.workshops, "sessions")});
    // Has to be set before `issueDocument`, which draws the number from the series of the
    // document's brand.
    invoice.brandID = labs.id;
    // One session a term; the first is billed on the day of issue.
    PaymentPlan plan;
    plan.billing = PlanBilling::eachTerm;
    int session = 0;
    // These dates are fixed and do not follow `date`, so the first term falls on the day of issue
    // only when the caller passes 2026-10-01. Three terms of 3,000 add up to the line's 9,000; a
    // change to one side needs the same change to the other.
    for (const LocalDate due : {LocalDate(2026, 10, 1), LocalDate(2026, 11, 2), LocalDate(2027, 1, 4)}) {
        PaymentTerm term;
        term.id = Uuid::random();
        term.dueDate = due;
        term.amount = Decimal(3'000);
        term.label = "Session " + std::to_string(++session);
        plan.terms.push_back(std::move(term));
    }
    invoice.plan = std::move(plan);
    return issueDocument(std::move(invoice));
}

void StudioBuilder::kestrelQuote2026(LocalDate date) {
    (void)saveQuote(draftDocument(DocumentKind::invoice, kestrel, date,
                                  {documentLine("Spring campaign · concepts and launch kit", Decimal(1),
                                                Decimal(11'400), a.services)}),
                    LocalDate(2026, 11, 19), QuoteStatus::open);
}

Uuid StudioBuilder::orbitQuote2026(LocalDate date) {
    return saveQuote(draftDocument(DocumentKind::invoice, orbit, date,
                                   {documentLine("Design system audit", Decimal(1), Decimal(6'500), a.services),
                                    documentLine("Component library", Decimal(40), Decimal(150), a.services, "hrs")}),
                     LocalDate(2026, 11, 27), QuoteStatus::open);
}

void StudioBuilder::brightlineRetainer2026() {
    auto item = sampleRecurringItem("Brightline Co. · Website retainer", frequency::Monthly{7}, LocalDate(2026, 12, 7),
                                    CurrencyCode::usd(), DueAction::record, LocalDate(2026, 12, 6));
    // A run that falls on a weekend moves forward: 2027-02-07 is a Sunday, so that run belongs to
    // Monday the 8th. The builder's own `day` moves back to Friday instead.
    item.shift = ShiftRule::nextBusinessDay;
    auto invoice = RepeatingInvoice::make(
        std::nullopt, brightline.id,
        {documentLine("Website care & updates · monthly", Decimal(1), Decimal(5'200), a.services)}, 30, std::nullopt,
        std::nullopt, std::nullopt);
    invoice.reference = "BL-2027";
    attempt("Brightline retainer", [&](Workspace& books) {
        item = applying(books, invoice, CurrencyCode::usd(), std::move(item));
        // Set on the item that `applying` returns, so that call cannot overwrite it. Twelve
        // monthly runs from December 2026 end with November 2027 and bill 62,400 in all.
        item.times = 12;
        save(books, std::move(item));
    });
}

void StudioBuilder::cooleyBill2026(LocalDate date) {
    // Bills carry no tax code.
    auto line = documentLine("Contract review · Labs workshop terms", Decimal(1), Decimal(1'850), a.legal);
    // Leaving out the tax argument is not enough, because `documentLine` then fills in EXEMPT; the
    // code has to be cleared here.
    line.taxCodeID.reset();
    (void)issueDocument(
        draftDocument(DocumentKind::bill, cooley, date, {std::move(line)}, CurrencyCode::usd(), "CL-77120"));
}

} // namespace kelvo
