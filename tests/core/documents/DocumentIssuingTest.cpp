/*
 * Checks how drafts are saved and issued and what that does to the books. Issuing takes a saved
 * draft by id, gives it a number and posts a balanced journal entry, or bills the terms already
 * due when the plan is billed term by term. Tests read the stored document and its entry back
 * through the Shop, because the local draft does not change, and compare entries line by line as
 * Posted values. Where an attempt must fail, a copy of the whole workspace taken before it is
 * often compared with the books afterwards.
 */
#include <gtest/gtest.h>

#include "core/documents/DocumentError.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/TermBilling.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"
#include "support/DocumentShop.h"

namespace kelvo {
namespace {

using namespace test;

/// A line of an entry as (account name, debit, credit, memo) for comparing whole entries.
struct Posted {
    std::string account;
    std::string debit;
    std::string credit;
    std::string memo;
    bool operator==(const Posted&) const = default;
};

// GoogleTest prints a Posted through this operator when a comparison fails, so the message shows
// the lines in readable form.
std::ostream& operator<<(std::ostream& out, const Posted& line) {
    return out << "{" << line.account << ", " << line.debit << ", " << line.credit << ", " << line.memo << "}";
}

// Entry lines hold account ids, so the name is looked up in the books. An id that is not found
// gives an empty name, and a missing memo gives empty text.
std::vector<Posted> posted(const Shop& shop, const JournalEntry& entry) {
    std::vector<Posted> lines;
    for (const JournalLine& line : entry.lines) {
        std::string name;
        for (const Account& account : shop.books.accounts) {
            if (account.id == line.accountID) name = account.name;
        }
        lines.push_back({name, line.debit.toString(), line.credit.toString(), line.memo.value_or("")});
    }
    return lines;
}

TEST(DocumentIssuingTest, InvoicePostsControlIncomeAndTaxLines) {
    Shop shop;
    const BusinessDocument draft = shop.draft({{"Design", "1", "100", std::nullopt, shop.vat.id}});
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);

    const BusinessDocument& issued = shop.document(draft.id);
    EXPECT_EQ(issued.status, DocumentStatus::issued);
    EXPECT_EQ(issued.number, "INV-0001");
    const JournalEntry& entry = shop.entry(*issued.entryID);
    EXPECT_EQ(entry.memo, "Invoice INV-0001");
    EXPECT_EQ(entry.date, day("2026-03-01"));
    EXPECT_EQ(entry.number, "JE-0001");
    EXPECT_EQ(entry.status, EntryStatus::posted);
    // The customer owes the 120 with tax, the income line takes the 100 and the tax line the 20.
    // Both sides come to 120. The control line carries the number as its memo and the income line
    // the description.
    EXPECT_EQ(posted(shop, entry), (std::vector<Posted>{{"Accounts Receivable", "120", "0", "INV-0001"},
                                                        {"Sales", "0", "100", "Design"},
                                                        {"Sales Tax Payable", "0", "20", "VAT on INV-0001"}}));
    // The tax code is kept on the income line it applies to, not on the line that holds the tax.
    EXPECT_EQ(entry.lines[1].taxCodeID, shop.vat.id);
    EXPECT_FALSE(entry.lines[2].taxCodeID.has_value());
}

TEST(DocumentIssuingTest, BillAndCreditNotesTurnTheSides) {
    Shop shop;
    BusinessDocument bill =
        shop.draft({{"Laptop", "1", "100", std::nullopt, shop.vat.id}}, "2026-03-01", DocumentKind::bill);
    saveDocument(shop.books, bill);
    issue(shop.books, bill.id);
    // A bill is the mirror of an invoice: the payable is credited with the full 120, while the
    // cost and its tax are debited.
    EXPECT_EQ(posted(shop, shop.entry(*shop.document(bill.id).entryID)),
              (std::vector<Posted>{{"Accounts Payable", "0", "120", "BILL-0001"},
                                   {"Software", "100", "0", "Laptop"},
                                   {"Sales Tax Payable", "20", "0", "VAT on BILL-0001"}}));

    BusinessDocument invoice = shop.draft({{"Design", "1", "100"}});
    saveDocument(shop.books, invoice);
    issue(shop.books, invoice.id);
    BusinessDocument note = shop.draft({{"Design", "1", "30"}}, "2026-03-05");
    // Set before saving, this link makes the draft a credit note. It is then numbered in a series
    // of its own and posts with the sides of an invoice turned round.
    note.creditFor = invoice.id;
    saveDocument(shop.books, note);
    issue(shop.books, note.id);
    const JournalEntry& credit = shop.entry(*shop.document(note.id).entryID);
    EXPECT_EQ(credit.memo, "Credit note CN-0001 \u00B7 INV-0001");
    EXPECT_EQ(posted(shop, credit),
              (std::vector<Posted>{{"Accounts Receivable", "0", "30", "CN-0001"}, {"Sales", "30", "0", "Design"}}));
    // Issuing the note also writes to the invoice, which keeps the note's id, date and total as a
    // credit. Later figures, such as what can still be credited, build on it.
    const BusinessDocument& credited = shop.document(invoice.id);
    ASSERT_EQ(credited.credits.size(), 1u);
    EXPECT_EQ(credited.credits[0], (DocumentCredit{note.id, day("2026-03-05"), dec("30")}));
}

// A free line, a full discount and a negative adjustment used to give lines the ledger refuses;
// now a zero amount posts no line and a negative one posts its size on the other side.
TEST(DocumentIssuingTest, ZeroAndNegativeLinesStillIssueWithTheDocumentTotal) {
    Shop shop;
    BusinessDocument draft = shop.draft({{"Work", "1", "100", std::nullopt, shop.vat.id},
                                         {"Free sample", "1", "0"},
                                         {"Goodwill", "1", "-10", std::nullopt, shop.vat.id}});
    // A second copy of the first line, with an id of its own and a full discount. Its net amount
    // and its tax are both zero, so it must leave no trace in the entry.
    draft.lines.push_back(draft.lines[0]);
    draft.lines.back().id = Uuid::random();
    draft.lines.back().description = "Waived";
    draft.lines.back().discount = LineDiscount{LineDiscountKind::percent, dec("100")};
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);

    const JournalEntry& entry = shop.entry(*shop.document(draft.id).entryID);
    // The total is 100 + 20 - 10 - 2 = 108. Goodwill and its tax stand on the debit side, so
    // debits are 108 + 10 + 2 and credits 100 + 20, both 120. The free and the waived line are
    // missing.
    EXPECT_EQ(posted(shop, entry), (std::vector<Posted>{{"Accounts Receivable", "108", "0", "INV-0001"},
                                                        {"Sales", "0", "100", "Work"},
                                                        {"Sales Tax Payable", "0", "20", "VAT on INV-0001"},
                                                        {"Sales", "10", "0", "Goodwill"},
                                                        {"Sales Tax Payable", "2", "0", "VAT on INV-0001"}}));
}

// A foreign invoice part paid at another rate: the credit note for the rest clears the
// receivable exactly, the few cents left going to the exchange account; without one it posts
// as built.
TEST(DocumentIssuingTest, CreditNoteSettlingAForeignInvoicePostsTheExchangeDifference) {
    // Runs the same story twice, with and without an account that can take the exchange
    // difference.
    for (const bool withFx : {true, false}) {
        Shop shop;
        if (!withFx) {
            shop.books.accounts.eraseIf(
                [](const Account& account) { return account.name == "Foreign Exchange Gain/Loss"; });
        }
        // Amounts are divided by the rate to reach the reporting currency, so this invoice puts
        // 100 / 0.9 = 111.11 on the receivable.
        const BusinessDocument invoice =
            shop.draft({{"Work", "1", "100"}}, "2026-03-01", DocumentKind::invoice, CurrencyCode::eur(), "0.9");
        saveDocument(shop.books, invoice);
        issue(shop.books, invoice.id);
        BusinessDocument paid = shop.document(invoice.id);
        // The payment is put together by hand: an entry that credits the receivable, and a payment
        // on the invoice that refers to it. The two have to agree, since the note's posting
        // depends on what the receivable still holds.
        JournalEntry payment;
        payment.id = Uuid::random();
        payment.number = "JE-0100";
        payment.date = day("2026-03-05");
        payment.status = EntryStatus::posted;
        payment.lines = {JournalLine::makeDebit(shop.account("Bank account"), dec("50"), CurrencyCode::eur(),
                                                dec("0.9"), "INV-0001"),
                         JournalLine::makeCredit(shop.account("Accounts Receivable"), dec("50"), CurrencyCode::eur(),
                                                 dec("0.9"), "INV-0001")};
        shop.books.entries.append(payment);
        paid.payments.push_back(Payment{Uuid::random(), day("2026-03-05"), dec("50"), dec("0.9"),
                                        shop.account("Bank account").id, payment.id});
        // Position 0 is the invoice, the first document stored in this shop.
        shop.books.documents.replace(0, paid);

        BusinessDocument note = shop.draft({{"Work", "1", "50"}}, "2026-03-06");
        note.creditFor = invoice.id;
        saveDocument(shop.books, note);
        issue(shop.books, note.id);
        const JournalEntry& entry = shop.entry(*shop.document(note.id).entryID);
        // Half of the invoice is 50 / 0.9 = 55.56, and the payment took that much off the 111.11.
        // What is left is 55.55, so a note posted as built would overshoot by a cent.
        EXPECT_EQ(entry.lines[0].reportingAmount(2), withFx ? dec("-55.55") : dec("-55.56"));
        ASSERT_EQ(entry.lines.size(), withFx ? 3u : 2u);
        if (withFx) {
            EXPECT_EQ(entry.lines[2].memo, "Exchange difference on INV-0001");
            // The income line takes back 55.56 and the receivable gives 55.55, so the missing cent
            // is credited here to keep the entry balanced.
            EXPECT_EQ(entry.lines[2].credit, dec("0.01"));
        }
    }
}

TEST(DocumentIssuingTest, RefusalsInOrderChangeNothing) {
    Shop shop;
    BusinessDocument quote = shop.draft({{"Work", "1", "100"}});
    // An open quote cannot be issued directly and is turned away like any document that is not a
    // draft.
    quote.quoteStatus = QuoteStatus::open;
    saveDocument(shop.books, quote);
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { issue(shop.books, quote.id); }),
              DocumentError::Case::notADraft);

    // The draft has a line, but one that comes to nothing. That counts the same as having no
    // lines.
    BusinessDocument empty = shop.draft({{"Nothing", "1", "0"}});
    saveDocument(shop.books, empty);
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { issue(shop.books, empty.id); }),
              DocumentError::Case::noLines);

    BusinessDocument planned = shop.draft({{"Work", "1", "100"}});
    // One cent short of the total. Saving lets such a plan through, and issuing is where it is
    // refused.
    planned.plan = PaymentPlan{PlanBilling::upFront, {PaymentTerm{Uuid::random(), day("2026-04-01"), dec("99.99")}}};
    saveDocument(shop.books, planned);
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { issue(shop.books, planned.id); }),
              DocumentError::Case::planDoesNotAddUp);

    BusinessDocument first = shop.draft({{"Work", "1", "100"}});
    saveDocument(shop.books, first);
    issue(shop.books, first.id);
    BusinessDocument typed = shop.draft({{"Work", "1", "100"}});
    saveDocument(shop.books, typed);
    BusinessDocument changed = shop.document(typed.id);
    changed.number = "inv-0001";
    // The number is written straight into the books, because saveDocument would already refuse it.
    // The draft was stored last, hence the last position. Numbers are compared without regard to
    // case, so inv-0001 clashes with INV-0001.
    shop.books.documents.replace(shop.books.documents.size() - 1, changed);
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { issue(shop.books, typed.id); }),
              DocumentError::Case::numberInUse);
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { issue(shop.books, first.id); }),
              DocumentError::Case::notADraft);

    Shop bare;
    bare.books.accounts.eraseIf([](const Account& account) { return account.name == "Accounts Receivable"; });
    const BusinessDocument orphan = bare.draft({{"Work", "1", "100"}});
    saveDocument(bare.books, orphan);
    // A copy of the whole workspace, so the comparison below would catch a number, a status or an
    // entry left behind by the failed issue.
    const Workspace before = bare.books;
    try {
        issue(bare.books, orphan.id);
        ADD_FAILURE();
    } catch (const DocumentError& error) {
        EXPECT_EQ(error, DocumentError::missingAccount("Accounts Receivable"));
        EXPECT_STREQ(error.what(), "Add a \u201CAccounts Receivable\u201D account to the chart of accounts first.");
    }
    EXPECT_EQ(bare.books, before);

    issue(shop.books, Uuid::random()); // unknown: nothing happens
}

// Books written by other means can hold a rate of zero or a plan that no longer adds up: the
// posting is refused by the ledger, nothing is stored, nothing divides by zero.
TEST(DocumentIssuingTest, BadDataFromTheBooksIsRefusedWithoutChange) {
    Shop shop;
    // The unknown tax code and the rate of zero both get past saving. The rate is what an amount
    // would be divided by.
    const BusinessDocument noRate = shop.draft({{"Work", "1", "100", std::nullopt, Uuid::random()}}, "2026-03-01",
                                               DocumentKind::invoice, CurrencyCode::eur(), "0");
    saveDocument(shop.books, noRate);
    Workspace before = shop.books;
    // The refusal comes as a LedgerError, not as a DocumentError.
    EXPECT_THROW(issue(shop.books, noRate.id), LedgerError);
    EXPECT_EQ(shop.books, before);

    BusinessDocument planned = shop.draft({{"Work", "1", "100"}});
    planned.number = "INV-0009";
    planned.status = DocumentStatus::issued;
    planned.plan = PaymentPlan{PlanBilling::eachTerm, {PaymentTerm{Uuid::random(), day("2026-03-01"), dec("90")}}};
    // Stored directly as an issued invoice, since issuing would refuse a plan of 90 on a total of
    // 100.
    shop.books.documents.append(planned);
    before = shop.books;
    // Billing runs over the documents without throwing for one that fails. The refusal is listed
    // in the result instead.
    EXPECT_EQ(billDueTerms(shop.books, day("2026-03-31")).refused.size(), 1u);
    EXPECT_EQ(shop.books, before);
}

TEST(DocumentIssuingTest, ClosedPeriodLeavesTheDraft) {
    Shop shop;
    // The draft's issue date, March 1, falls inside the closed period.
    shop.books.closedThrough = day("2026-03-31");
    const BusinessDocument draft = shop.draft({{"Work", "1", "100"}});
    saveDocument(shop.books, draft);
    const Workspace before = shop.books;
    EXPECT_THROW(issue(shop.books, draft.id), LedgerError);
    EXPECT_EQ(shop.books, before);
}

TEST(DocumentIssuingTest, EntryIsNumberedAsOfTodayNotTheIssueDate) {
    // The shop's today is March 2026, while the draft is dated December 2025. With yearly
    // numbering the two years have to show up in the right places.
    Shop shop("2026-03-10");
    shop.books.numbering.yearly = true;
    const BusinessDocument draft = shop.draft({{"Work", "1", "100"}}, "2025-12-20");
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);
    const BusinessDocument& issued = shop.document(draft.id);
    // The document is numbered in the year of its issue date, the entry in the year it is made.
    // The entry's date still follows the document.
    EXPECT_EQ(issued.number, "INV-2025-0001");
    const JournalEntry& entry = shop.entry(*issued.entryID);
    EXPECT_EQ(entry.number, "JE-2026-0001");
    EXPECT_EQ(entry.date, day("2025-12-20"));
}

TEST(DocumentIssuingTest, PlanBilledEachTermBillsOnlyTermsDueByTheIssueDate) {
    Shop shop;
    BusinessDocument draft = shop.draft({{"Work", "1", "90"}});
    // Stored out of date order. The second term is due on the issue date itself and is the one
    // billed at once, while the other two wait.
    draft.plan = PaymentPlan{PlanBilling::eachTerm,
                             {PaymentTerm{Uuid::random(), day("2026-05-01"), dec("30")},
                              PaymentTerm{Uuid::random(), day("2026-03-01"), dec("30")},
                              PaymentTerm{Uuid::random(), day("2026-04-01"), dec("30")}}};
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);
    const BusinessDocument& issued = shop.document(draft.id);
    EXPECT_EQ(issued.status, DocumentStatus::issued);
    // No single entry stands for the whole document here. The entries belong to the terms, and
    // postedEntryIDs gathers them.
    EXPECT_FALSE(issued.entryID.has_value());
    // The document is due when its latest term is, wherever that term stands in the list.
    EXPECT_EQ(issued.dueDate, day("2026-05-01"));
    ASSERT_EQ(issued.postedEntryIDs().size(), 1u);
    const JournalEntry& term = shop.entry(issued.postedEntryIDs()[0]);
    EXPECT_EQ(term.date, day("2026-03-01"));
    // Terms are numbered by due date, so the one stored second is term 1.
    EXPECT_EQ(term.memo, "Invoice INV-0001 \u00B7 term 1 of 3");
    // Billing marks the term in place and leaves the stored order alone.
    EXPECT_EQ(issued.plan->terms[1].billedOn, day("2026-03-01"));

    Shop bare;
    bare.books.accounts.eraseIf([](const Account& account) { return account.name == "Accounts Receivable"; });
    BusinessDocument orphan = bare.draft({{"Work", "1", "90"}});
    // A missing receivable account is refused for a plan billed term by term as well, and as an
    // error thrown by issue.
    orphan.plan = draft.plan;
    saveDocument(bare.books, orphan);
    EXPECT_EQ(refusalCase<DocumentError>(bare.books, [&] { issue(bare.books, orphan.id); }),
              DocumentError::Case::missingAccount);
}

TEST(DocumentIssuingTest, SavingKeepsDraftsAndRefusesIssuedOnes) {
    Shop shop;
    BusinessDocument draft = shop.draft({{"Work", "1", "100"}});
    // Status, number and plan all arrive in a form that must not be stored as it is: saving sets
    // the status back to draft, trims the number and drops a plan without terms.
    draft.status = DocumentStatus::issued;
    draft.number = "  INV-0042\t";
    draft.plan = PaymentPlan{PlanBilling::upFront, {}};
    saveDocument(shop.books, draft);
    const BusinessDocument& saved = shop.document(draft.id);
    EXPECT_EQ(saved.status, DocumentStatus::draft);
    EXPECT_EQ(saved.number, "INV-0042");
    EXPECT_FALSE(saved.plan.has_value());

    // From here on the stored document is issued, so neither saving the old local draft over it
    // nor deleting it is allowed.
    issue(shop.books, draft.id);
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { saveDocument(shop.books, draft); }),
              DocumentError::Case::notADraft);
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { deleteDraftDocument(shop.books, draft.id); }),
              DocumentError::Case::notADraft);

    BusinessDocument other = shop.draft({{"Work", "1", "100"}});
    // Differs from the issued INV-0042 in case alone, which is still the same number.
    other.number = "inv-0042";
    EXPECT_EQ(refusalCase<DocumentError>(shop.books, [&] { saveDocument(shop.books, other); }),
              DocumentError::Case::numberInUse);
    other.kind = DocumentKind::bill;
    saveDocument(shop.books, other); // the same number on a bill is allowed
    deleteDraftDocument(shop.books, other.id);
    // The bill was a draft and could be deleted, so the issued invoice is what remains.
    EXPECT_EQ(shop.books.documents.size(), 1u);
}

// Amounts in the sentences are written without trailing zeros: 120.50 reads 120.5 and 100.00 reads
// 100.
TEST(DocumentErrorTest, SentencesWithPayloads) {
    EXPECT_STREQ(DocumentError::numberInUse("INV-0007").what(),
                 "INV-0007 is already used by another document. Pick another number, or leave it empty to number "
                 "it on issue.");
    EXPECT_STREQ(DocumentError::overpayment(dec("120.50")).what(), "That\u2019s more than the 120.5 still due.");
    EXPECT_STREQ(DocumentError::planDoesNotAddUp(dec("99.99"), dec("100.00")).what(),
                 "The payments add up to 99.99, but the invoice total is 100.");
    EXPECT_STREQ(DocumentError::plain(DocumentError::Case::noRefundDue).what(), "There\u2019s no refund due on it.");
}

} // namespace
} // namespace kelvo
