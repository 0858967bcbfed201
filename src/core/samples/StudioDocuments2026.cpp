#include <algorithm>

#include "core/books/WorkspaceEditing.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentNumbering.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/recurring/DueRecurring.h"
#include "core/samples/StudioBuilder.h"

namespace kelvo {

namespace {

/// A document line with a fresh id; no tax code when `code` is none.
DocumentLine line2026(std::string description, Decimal quantity, std::optional<std::string> unit, Decimal unitPrice,
                      const Account& account, const TaxCode* code) {
    DocumentLine line;
    line.id = Uuid::random();
    line.description = std::move(description);
    line.quantity = std::move(quantity);
    line.unit = std::move(unit);
    line.unitPrice = std::move(unitPrice);
    line.accountID = account.id;
    if (code) line.taxCodeID = code->id;
    return line;
}

/// A draft invoice or bill to `contact` dated `date`, numbered in its kind's series (the
/// brand's own when it has one) and due after the contact's payment terms, 30 days without
/// any; in dollars at rate 1, or at the rate table's rate of `date` in another currency.
BusinessDocument draft2026(const Workspace& books, DocumentKind kind, const Contact& contact, LocalDate date,
                           std::vector<DocumentLine> lines, std::optional<std::string> reference,
                           const CurrencyCode& currency = CurrencyCode::usd(),
                           const std::optional<Uuid>& brand = std::nullopt) {
    BusinessDocument document;
    document.id = Uuid::random();
    document.kind = kind;
    document.number = nextDocumentNumber(books, kind, brand, date).value_or("");
    document.contactID = contact.id;
    document.issueDate = date;
    document.dueDate = date.addingDays(contact.paymentTermsDays.value_or(30));
    document.currency = currency;
    document.rate = currency == books.reporting ? Decimal(1) : books.rates.rate(currency, date).value_or(Decimal(1));
    document.lines = std::move(lines);
    document.brandID = brand;
    document.reference = std::move(reference);
    return document;
}

/// Stores `document` and issues it; its id when it was stored.
std::optional<Uuid> saveAndIssue(StudioBuilder& builder, BusinessDocument document) {
    const Uuid id = document.id;
    const std::string number = document.number;
    if (!builder.attempt("save " + number, [&](Workspace& books) { saveDocument(books, std::move(document)); })) {
        return std::nullopt;
    }
    builder.attempt("issue " + number, [&](Workspace& books) { issue(books, id); });
    return id;
}

/// Stores `quote` as an open quote valid to `validTo`, numbered in the quote series; quotes
/// are never issued. Its id when it was stored.
std::optional<Uuid> saveQuote2026(StudioBuilder& builder, BusinessDocument quote, LocalDate validTo) {
    quote.number = nextQuoteNumber(builder.w, quote.issueDate).value_or("");
    quote.dueDate = validTo;
    quote.quoteStatus = QuoteStatus::open;
    const Uuid id = quote.id;
    const std::string number = quote.number;
    if (!builder.attempt("save " + number, [&](Workspace& books) { saveDocument(books, std::move(quote)); })) {
        return std::nullopt;
    }
    return id;
}

} // namespace

void StudioBuilder::acmeTerms2026() {
    const auto stored = std::find_if(w.recurring.begin(), w.recurring.end(),
                                     [&](const RecurringItem& item) { return item.id == acmeItemID; });
    if (stored == w.recurring.end() || !stored->invoice) {
        return;
    }
    const std::string reference = "PO 4471-2026";
    RepeatingInvoice terms = *stored->invoice;
    terms.lines = {line2026("Design & product retainer · quarterly", Decimal(1), std::nullopt, Decimal(22'500),
                            a.services, &exempt)};
    terms.reference = reference;
    RecurringItem item = *stored;
    attempt("Acme retainer terms 2026", [&](Workspace& books) {
        item = applying(books, terms, CurrencyCode::usd(), std::move(item));
        if (item.invoice) item.invoice->reference = reference;
        save(books, item);
    });
}

void StudioBuilder::kestrelCredit2026(LocalDate date) {
    if (!kestrelCampaign) {
        return;
    }
    attempt("credit Kestrel campaign", [&](Workspace& books) {
        BusinessDocument credit = newCreditNote(books, *kestrelCampaign, date);
        credit.lines = {
            line2026("Social cut-downs · not delivered", Decimal(4), "assets", Decimal(300), a.services, &exempt)};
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
    attempt("refund Kestrel campaign", [&](Workspace& books) {
        (void)recordRefund(books, *kestrelCampaign, date, Decimal(1'200), Decimal(1), a.mercury.id);
    });
}

std::optional<Uuid> StudioBuilder::harborInvoice2026(LocalDate date) {
    auto prints = line2026("Art prints · A2, archival matte", Decimal(500), "pcs", Decimal(32), a.prints, &sales);
    prints.discount = LineDiscount{LineDiscountKind::percent, Decimal(5)};
    return saveAndIssue(*this, draft2026(w, DocumentKind::invoice, harbor, date,
                                         {std::move(prints), line2026("Gift packaging", Decimal(1), std::nullopt,
                                                                      Decimal(260), a.prints, &sales)},
                                         "HG-PO-1307"));
}

std::optional<Uuid> StudioBuilder::halcyonInvoice2026(LocalDate date) {
    return saveAndIssue(*this, draft2026(w, DocumentKind::invoice, halcyon, date,
                                         {line2026("UI aplikasi · fase 1", Decimal(1), std::nullopt,
                                                   Decimal(210'000'000), a.services, &exempt)},
                                         "PR-HL-0512", CurrencyCode::idr()));
}

void StudioBuilder::northgateInvoice2026(LocalDate date) {
    const auto id = saveAndIssue(*this, draft2026(w, DocumentKind::invoice, northgate, date,
                                                  {line2026("Investor deck · redesign", Decimal(1), std::nullopt,
                                                            Decimal(7'800), a.services, &exempt)},
                                                  "NG-Q3-DECK"));
    if (id) northgateDeck = id;
}

std::optional<Uuid> StudioBuilder::labsWorkshopInvoice2026(LocalDate date) {
    auto invoice = draft2026(
        w, DocumentKind::invoice, kestrel, date,
        {line2026("Design leadership workshops", Decimal(3), "sessions", Decimal(3'000), a.workshops, &exempt)},
        std::nullopt, CurrencyCode::usd(), labs.id);
    // One session a term; the first is billed on the day of issue.
    PaymentPlan plan;
    plan.billing = PlanBilling::eachTerm;
    int session = 0;
    for (const LocalDate due : {LocalDate(2026, 10, 1), LocalDate(2026, 11, 2), LocalDate(2027, 1, 4)}) {
        PaymentTerm term;
        term.id = Uuid::random();
        term.dueDate = due;
        term.amount = Decimal(3'000);
        term.label = "Session " + std::to_string(++session);
        plan.terms.push_back(std::move(term));
    }
    invoice.plan = std::move(plan);
    return saveAndIssue(*this, std::move(invoice));
}

void StudioBuilder::kestrelQuote2026(LocalDate date) {
    (void)saveQuote2026(*this,
                        draft2026(w, DocumentKind::invoice, kestrel, date,
                                  {line2026("Spring campaign · concepts and launch kit", Decimal(1), std::nullopt,
                                            Decimal(11'400), a.services, &exempt)},
                                  std::nullopt),
                        LocalDate(2026, 11, 19));
}

std::optional<Uuid> StudioBuilder::orbitQuote2026(LocalDate date) {
    auto quote =
        draft2026(w, DocumentKind::invoice, orbit, date,
                  {line2026("Design system audit", Decimal(1), std::nullopt, Decimal(6'500), a.services, &exempt),
                   line2026("Component library", Decimal(40), "hrs", Decimal(150), a.services, &exempt)},
                  std::nullopt);
    return saveQuote2026(*this, std::move(quote), LocalDate(2026, 11, 27));
}

void StudioBuilder::orbitInvoice2026(const Uuid& quoteID, LocalDate date) {
    std::optional<BusinessDocument> invoice;
    attempt("accept Orbit quote", [&](Workspace& books) { invoice = acceptQuote(books, quoteID, date); });
    if (!invoice) {
        return;
    }
    orbitInvoice = invoice->id;
    attempt("issue " + invoice->number, [&](Workspace& books) { issue(books, invoice->id); });
}

void StudioBuilder::brightlineRetainer2026() {
    RecurringItem item;
    item.id = Uuid::random();
    item.name = "Brightline Co. · Website retainer";
    item.frequency = frequency::Monthly{7};
    item.shift = ShiftRule::nextBusinessDay;
    item.start = LocalDate(2026, 12, 7);
    item.amount = Money(Decimal(0), CurrencyCode::usd());
    item.rate = Decimal(1);
    item.debitAccountID = Uuid::random();
    item.creditAccountID = Uuid::random();
    item.dueAction = DueAction::record;
    item.generatedThrough = LocalDate(2026, 12, 6);
    auto invoice = RepeatingInvoice::make(
        std::nullopt, brightline.id,
        {line2026("Website care & updates · monthly", Decimal(1), std::nullopt, Decimal(5'200), a.services, &exempt)},
        30, std::nullopt, std::nullopt, std::nullopt);
    invoice.reference = "BL-2027";
    attempt("Brightline retainer", [&](Workspace& books) {
        item = applying(books, invoice, CurrencyCode::usd(), std::move(item));
        item.times = 12;
        save(books, std::move(item));
    });
}

void StudioBuilder::cooleyBill2026(LocalDate date) {
    (void)saveAndIssue(*this, draft2026(w, DocumentKind::bill, cooley, date,
                                        {line2026("Contract review · Labs workshop terms", Decimal(1), std::nullopt,
                                                  Decimal(1'850), a.legal, nullptr)},
                                        "CL-77120"));
}

} // namespace kelvo
