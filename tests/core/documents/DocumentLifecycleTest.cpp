/*
 * Checks what can still be done to a document after it is issued, and how quotes become invoices.
 * Voiding keeps the document and its entry and marks both as void. A correction voids the old
 * postings and posts anew under the same number, while an edit of details leaves the entry in
 * place and changes texts and open dates. Payments, credits and closed periods stand in the way of
 * some of these steps, so the tests build them up in order. Documents are named by id and read
 * again from the books after a change.
 */
#include <functional>

#include <gtest/gtest.h>

#include "core/documents/DocumentCorrection.h"
#include "core/documents/DocumentError.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/documents/DocumentVoiding.h"
#include "core/documents/QuotesAndCredits.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Contact.h"
#include "core/records/Journal.h"
#include "support/DocumentShop.h"

namespace kelvo {
namespace {

using namespace test;

// Saves and issues a one-line invoice and returns its id. The local draft knows nothing of the
// number and entry given on issue, so callers fetch the stored document.
Uuid issuedInvoice(Shop& shop, const char* amount = "100", const char* date = "2026-03-01") {
    const BusinessDocument draft = shop.draft({{"Work", "1", amount}}, date);
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);
    return draft.id;
}

TEST(DocumentVoidingTest, VoidsTheDocumentAndItsPostings) {
    Shop shop;
    const Uuid id = issuedInvoice(shop);
    voidDocument(shop.books, id);
    const BusinessDocument& voided = shop.document(id);
    EXPECT_EQ(voided.status, DocumentStatus::voided);
    // Nothing is removed: the number stays taken, and the entry keeps its two lines and changes
    // its status.
    EXPECT_EQ(voided.number, "INV-0001");
    const JournalEntry& entry = shop.entry(*voided.entryID);
    EXPECT_EQ(entry.status, EntryStatus::void_);
    EXPECT_EQ(entry.lines.size(), 2u);
    EXPECT_FALSE(entry.voidNote.has_value());
    // An id that is not in the books is passed over without an error.
    voidDocument(shop.books, Uuid::random());
    // Voided once, it is done, and a second void says so.
    try {
        voidDocument(shop.books, id);
        ADD_FAILURE() << "a void document was voided again";
    } catch (const DocumentError& error) {
        EXPECT_EQ(error.errorCase(), DocumentError::Case::notIssued);
        EXPECT_STREQ(error.what(), "It\u2019s already void.");
    }
}

TEST(DocumentVoidingTest, RefusesInOrderAndChangesNothing) {
    Shop shop;
    const Uuid bank = shop.account("Bank account").id;
    // This draft is the first document stored, which puts the invoice below at position 1.
    const BusinessDocument draft = shop.draft({{"Work", "1", "10"}});
    saveDocument(shop.books, draft);
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { voidDocument(shop.books, draft.id); }),
              DocumentError::Case::notIssued);
    // A void says what a void needs.
    try {
        voidDocument(shop.books, draft.id);
        ADD_FAILURE() << "a draft was voided";
    } catch (const DocumentError& error) {
        EXPECT_STREQ(error.what(), "Only issued documents can be voided. Delete the draft instead.");
    }

    const Uuid paid = issuedInvoice(shop);
    const Payment payment = recordPayment(shop.books, paid, day("2026-03-02"), dec("10"), dec("1"), bank);
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { voidDocument(shop.books, paid); }),
              DocumentError::Case::hasPayments);
    // The payment has to go first, or it would still be the reason given when the credit is
    // tested.
    removePayment(shop.books, payment.id, paid);

    BusinessDocument note = newCreditNote(shop.books, paid, day("2026-03-03"));
    // The new note starts from the invoice's lines. Lowering the price to 20 leaves 80 of the
    // invoice due.
    note.lines[0].unitPrice = dec("20");
    saveDocument(shop.books, note);
    issue(shop.books, note.id);
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { voidDocument(shop.books, paid); }),
              DocumentError::Case::hasCredits);

    // A credit note whose invoice had a refund stays.
    BusinessDocument overpaid = shop.document(paid);
    // 90 paid on the 80 still due makes 10 refundable. The payment is written straight into the
    // books, without an entry behind its id.
    overpaid.payments.push_back(Payment{Uuid::random(), day("2026-03-04"), dec("90"), dec("1"), bank, Uuid::random()});
    shop.books.documents.replace(1, overpaid);
    (void)recordRefund(shop.books, paid, day("2026-03-05"), dec("10"), dec("1"), bank);
    // The refund was possible because of the credit. Without the note the invoice would be 100
    // again, with 80 paid after the refund.
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { voidDocument(shop.books, note.id); }),
              DocumentError::Case::hasPayments);
}

TEST(DocumentVoidingTest, VoidedCreditNoteFreesItsCreditAndClosedPeriodsStayShut) {
    Shop shop;
    const Uuid invoice = issuedInvoice(shop);
    BusinessDocument note = newCreditNote(shop.books, invoice, day("2026-02-01"));
    // The note was asked for in February, before the invoice existed. It is moved to the invoice's
    // own date and is due the same day.
    EXPECT_EQ(note.issueDate, day("2026-03-01"));
    EXPECT_EQ(note.dueDate, day("2026-03-01"));
    EXPECT_TRUE(note.number.empty());
    note.lines[0].unitPrice = dec("30");
    saveDocument(shop.books, note);
    issue(shop.books, note.id);
    EXPECT_EQ(creditable(shop.books, shop.document(invoice)), dec("70"));
    voidDocument(shop.books, note.id);
    // Voiding the note also takes its credit off the invoice, and the full 100 can be credited
    // again.
    EXPECT_TRUE(shop.document(invoice).credits.empty());
    EXPECT_EQ(creditable(shop.books, shop.document(invoice)), dec("100"));

    // The closed period includes its last day, and that is the day of the invoice's entry. Marking
    // the entry void would change a closed period.
    shop.books.closedThrough = day("2026-03-01");
    const Workspace before = shop.books;
    EXPECT_THROW(voidDocument(shop.books, invoice), LedgerError);
    EXPECT_EQ(shop.books, before);
}

TEST(QuotesTest, AcceptingMakesOneInvoiceWithItsPlanMoved) {
    Shop shop;
    BusinessDocument quote = shop.draft({{"Work", "1", "100"}});
    // A declined quote can still be accepted.
    quote.quoteStatus = QuoteStatus::declined;
    quote.contactID = Uuid::random(); // no such contact: 30 days
    quote.plan = PaymentPlan{PlanBilling::upFront,
                             {PaymentTerm{Uuid::random(), day("2026-05-01"), dec("50")},
                              PaymentTerm{Uuid::random(), day("2026-04-01"), dec("50")}}};
    shop.books.documents.append(quote);

    const BusinessDocument invoice = acceptQuote(shop.books, quote.id, day("2026-03-11"));
    EXPECT_EQ(invoice.status, DocumentStatus::draft);
    EXPECT_TRUE(invoice.number.empty());
    // The quote is dated March 1 and accepted on March 11, so the terms move by ten days: May 1 to
    // May 11 and April 1 to April 11. The invoice is due with the later one, although it is stored
    // first.
    EXPECT_EQ(invoice.plan->terms[0].dueDate, day("2026-05-11"));
    EXPECT_EQ(invoice.plan->terms[1].dueDate, day("2026-04-11"));
    EXPECT_EQ(invoice.dueDate, day("2026-05-11"));
    // The lines are copies with ids of their own, so the two documents share none.
    EXPECT_NE(invoice.lines[0].id, quote.lines[0].id);
    EXPECT_EQ(shop.document(quote.id).quoteStatus, QuoteStatus::accepted);
    EXPECT_EQ(shop.document(quote.id).convertedTo, invoice.id);

    // Accepting again gives back the invoice already made and ignores the new day. The quote's
    // link to that invoice is what prevents a second one.
    EXPECT_EQ(acceptQuote(shop.books, quote.id, day("2026-03-12")), invoice);
    EXPECT_EQ(shop.books.documents.size(), 2u);

    // Opening the quote again cuts its link to the invoice.
    setQuoteStatus(shop.books, QuoteStatus::open, quote.id);
    EXPECT_FALSE(shop.document(quote.id).convertedTo.has_value());
    EXPECT_EQ(
        refusalCase<DocumentError>(shop.books, [&] { (void)acceptQuote(shop.books, invoice.id, day("2026-03-12")); }),
        DocumentError::Case::notADraft);
}

TEST(QuotesTest, DueDateFollowsTheCustomersTerms) {
    Shop shop;
    Contact prompt = shop.customer;
    // Zero days is a real setting, not a missing one: the invoice is due on the day of acceptance
    // instead of after the 30 days used for an unknown contact.
    prompt.paymentTermsDays = 0;
    shop.books.contacts.replace(0, prompt);
    BusinessDocument quote =
        shop.draft({{"Work", "1", "100"}}, "2026-03-01", DocumentKind::invoice, CurrencyCode::eur(), "0.95");
    quote.quoteStatus = QuoteStatus::open;
    shop.books.documents.append(quote);
    const BusinessDocument invoice = acceptQuote(shop.books, quote.id, day("2026-03-11"));
    EXPECT_EQ(invoice.dueDate, day("2026-03-11"));
    EXPECT_EQ(invoice.rate, dec("0.95")); // no stored rate: the quote's own
}

TEST(CreditNotesTest, CreditableIsWhatIsLeftToCredit) {
    Shop shop;
    BusinessDocument invoice = shop.draft({{"Work", "1", "100"}});
    // A draft has nothing to credit yet.
    EXPECT_EQ(creditable(shop.books, invoice), Decimal());
    invoice.status = DocumentStatus::issued;
    invoice.credits.push_back(DocumentCredit{Uuid::random(), day("2026-03-02"), dec("30")});
    EXPECT_EQ(creditable(shop.books, invoice), dec("70"));
    invoice.credits.clear();
    invoice.plan = PaymentPlan{
        PlanBilling::eachTerm,
        {PaymentTerm{Uuid::random(), day("2026-03-01"), dec("40"), std::nullopt, day("2026-03-01"), Uuid::random()},
         PaymentTerm{Uuid::random(), day("2026-04-01"), dec("60")}}};
    invoice.payments.push_back(Payment{Uuid::random(), day("2026-03-02"), dec("10"), dec("1"), Uuid(), Uuid()});
    // With a plan billed term by term, what counts is what has been billed: the first term of 40,
    // less the 10 paid. The open 60 cannot be credited yet.
    EXPECT_EQ(creditable(shop.books, invoice), dec("30"));
    invoice.payments[0].amount = dec("50");
    // 50 paid on 40 billed would give -10, and the answer stops at zero.
    EXPECT_EQ(creditable(shop.books, invoice), Decimal());

    const Uuid issued = issuedInvoice(shop);
    BusinessDocument tooMuch = newCreditNote(shop.books, issued, day("2026-03-05"));
    // One cent over the invoice. Saving accepts it as a draft, and the limit is enforced on issue.
    tooMuch.lines[0].unitPrice = dec("100.01");
    saveDocument(shop.books, tooMuch);
    const Workspace before = shop.books;
    try {
        issue(shop.books, tooMuch.id);
        ADD_FAILURE();
    } catch (const DocumentError& error) {
        // The error carries the amount that could still be credited.
        EXPECT_EQ(error, DocumentError::creditTooLarge(dec("100")));
    }
    EXPECT_EQ(shop.books, before);
}

TEST(CorrectionTest, ReissuesUnderTheSameNumber) {
    Shop shop;
    const Uuid id = issuedInvoice(shop);
    // Copied before the correction, which puts a new entry id on the document.
    const Uuid oldEntry = *shop.document(id).entryID;
    BusinessDocument edited = shop.document(id);
    // A typed number is ignored, because the corrected document keeps the one it was issued under.
    edited.number = "TYPED-1";
    edited.lines[0].unitPrice = dec("150");
    correct(shop.books, edited);
    const BusinessDocument& corrected = shop.document(id);
    EXPECT_EQ(corrected.number, "INV-0001");
    EXPECT_EQ(corrected.status, DocumentStatus::issued);
    EXPECT_NE(corrected.entryID, oldEntry);
    EXPECT_EQ(shop.entry(oldEntry).status, EntryStatus::void_);
    // The new entry carries the new price, and the old one stays in the books as void.
    EXPECT_EQ(shop.entry(*corrected.entryID).lines[0].debit, dec("150"));
}

TEST(CorrectionTest, FailedReissueLeavesTheBooksAsTheyWere) {
    Shop shop;
    const Uuid id = issuedInvoice(shop);
    BusinessDocument edited = shop.document(id);
    // Without lines the document cannot be issued again, so the correction as a whole is refused.
    edited.lines.clear();
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { correct(shop.books, edited); }),
              DocumentError::Case::noLines);

    // The invoice's own date is now closed, which the correction recognizes before it reaches the
    // ledger.
    shop.books.closedThrough = day("2026-03-31");
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { correct(shop.books, shop.document(id)); }),
              DocumentError::Case::notCorrectable);

    Shop open;
    const Uuid later = issuedInvoice(open, "100", "2026-04-01");
    open.books.closedThrough = day("2026-03-31");
    EXPECT_TRUE(canCorrect(open.books, open.document(later)));
    BusinessDocument backdated = open.document(later);
    // The invoice itself lies in the open period and may be corrected, but its new date does not.
    // This attempt fails in the ledger, so the comparison below shows that the first posting is
    // still in force and not left void.
    backdated.issueDate = day("2026-03-31");
    const Workspace before = open.books;
    EXPECT_THROW(correct(open.books, backdated), LedgerError);
    EXPECT_EQ(open.books, before);
}

TEST(DetailEditTest, RenamesMemosAndRefusesAmountChanges) {
    Shop shop;
    // Two lines with the same description, so their posted lines carry the same memo.
    BusinessDocument draft = shop.draft({{"Old", "1", "60"}, {"Old", "1", "40"}});
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);

    BusinessDocument edited = shop.document(draft.id);
    edited.lines[0].description = "First";
    edited.lines[1].description = "Second";
    edited.number = "X-1";
    edited.dueDate = day("2026-04-15");
    editDetails(shop.books, edited);
    const BusinessDocument& stored = shop.document(draft.id);
    // As with a correction, the typed number is ignored. The new due date is taken.
    EXPECT_EQ(stored.number, "INV-0001");
    EXPECT_EQ(stored.dueDate, day("2026-04-15"));
    const JournalEntry& entry = shop.entry(*stored.entryID);
    EXPECT_EQ(entry.lines[1].memo, "First");
    // Both posted lines read Old before, and both take the new text of the first document line
    // that had it. Second stays on the document alone. The control line keeps the number as its
    // memo.
    EXPECT_EQ(entry.lines[2].memo, "First");
    EXPECT_EQ(entry.lines[0].memo, "INV-0001");

    // Three changes that would no longer match the posted entry: its date, its contact and an
    // amount. Each starts from a fresh copy of the stored document, so a refusal has a single
    // cause.
    for (const auto& change : std::vector<std::function<void(BusinessDocument&)>>{
             [](BusinessDocument& d) { d.issueDate = d.issueDate.addingDays(1); },
             [](BusinessDocument& d) { d.contactID = Uuid::random(); },
             [](BusinessDocument& d) { d.lines[0].quantity = dec("2"); },
         }) {
        BusinessDocument bad = shop.document(draft.id);
        change(bad);
        EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { editDetails(shop.books, bad); }),
                  DocumentError::Case::amountsLocked);
    }
    BusinessDocument early = shop.document(draft.id);
    // Before the issue date of March 1, which a due date may not be.
    early.dueDate = day("2026-02-01");
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { editDetails(shop.books, early); }),
              DocumentError::Case::termBeforeIssue);
}

TEST(DetailEditTest, PlanTermsTakeNewDatesOnlyWhileUnbilled) {
    Shop shop;
    BusinessDocument draft = shop.draft({{"Old", "1", "100"}});
    const Uuid billedID = Uuid::random();
    const Uuid openID = Uuid::random();
    // The first term is due on the issue date and is billed on issue. The second stays open.
    draft.plan = PaymentPlan{
        PlanBilling::eachTerm,
        {PaymentTerm{billedID, day("2026-03-01"), dec("40")}, PaymentTerm{openID, day("2026-04-01"), dec("60")}}};
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);

    BusinessDocument edited = shop.document(draft.id);
    edited.lines[0].description = "New";
    // Changing the date of a billed term is not refused. It is dropped, and the stored date stays
    // at March 1.
    edited.plan->terms[0].dueDate = day("2026-03-20");
    edited.plan->terms[1].dueDate = day("2026-06-01");
    edited.plan->terms[1].label = "Balance";
    editDetails(shop.books, edited);
    const BusinessDocument& stored = shop.document(draft.id);
    EXPECT_EQ(stored.plan->terms[0].dueDate, day("2026-03-01"));
    EXPECT_EQ(stored.plan->terms[1].dueDate, day("2026-06-01"));
    EXPECT_EQ(stored.plan->terms[1].label, "Balance");
    // The document's due date follows its latest term, here the open one that was moved.
    EXPECT_EQ(stored.dueDate, day("2026-06-01"));
    // The text reaches the entry through the term, since a plan billed this way posts one entry
    // for each billed term.
    EXPECT_EQ(shop.entry(*stored.plan->terms[0].entryID).lines[1].memo, "New");

    BusinessDocument early = shop.document(draft.id);
    early.plan->terms[1].dueDate = day("2026-02-01");
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { editDetails(shop.books, early); }),
              DocumentError::Case::termBeforeIssue);
    BusinessDocument reshaped = shop.document(draft.id);
    // Unlike a date or a label, the amount of an open term is locked, because the terms have to
    // add up to the total.
    reshaped.plan->terms[1].amount = dec("61");
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { editDetails(shop.books, reshaped); }),
              DocumentError::Case::amountsLocked);
}

TEST(CorrectionTest, TermsAreBilledAnewAfterACorrection) {
    Shop shop;
    BusinessDocument draft = shop.draft({{"Work", "1", "100"}});
    draft.plan = PaymentPlan{PlanBilling::eachTerm,
                             {PaymentTerm{Uuid::random(), day("2026-03-01"), dec("40")},
                              PaymentTerm{Uuid::random(), day("2026-04-01"), dec("60")}}};
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);
    // A copy of the id, taken before the correction replaces the term's entry. If nothing had been
    // billed, at(0) would throw.
    const Uuid oldTerm = shop.document(draft.id).postedEntryIDs().at(0);
    // Reissued without a change, which is enough to void the old entry and bill again the term
    // that was due. The April term is still not billed, hence one entry and not two.
    correct(shop.books, shop.document(draft.id));
    const BusinessDocument& corrected = shop.document(draft.id);
    EXPECT_EQ(shop.entry(oldTerm).status, EntryStatus::void_);
    ASSERT_EQ(corrected.postedEntryIDs().size(), 1u);
    EXPECT_NE(corrected.postedEntryIDs()[0], oldTerm);
    EXPECT_EQ(shop.entry(corrected.postedEntryIDs()[0]).status, EntryStatus::posted);
}

} // namespace
} // namespace kelvo
