/*
 * Checks invoices billed in instalments: how each term's amount is divided over the document's
 * lines and taxes, when a due term is posted and on which day, and what happens when a tax code
 * has no account. Terms are posted either by issuing the document or by a later billing run up to
 * a given day. A run reports the terms it billed and those it had to leave, while issuing fails as
 * a whole.
 */
#include <gtest/gtest.h>

#include "core/documents/DocumentError.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/TermBilling.h"
#include "core/records/BusinessDocument.h"
#include "core/records/Journal.h"
#include "support/DocumentShop.h"

namespace kelvo {
namespace {

using namespace test;

TEST(TermBillingTest, SharesSplitEveryLineAndItsTax) {
    Shop shop;
    TaxCode ten = shop.vat;
    ten.id = Uuid::random();
    ten.code = "T10";
    ten.rate = dec("0.1");
    shop.books.taxCodes.append(ten);
    BusinessDocument draft =
        shop.draft({{"A", "1", "100.00", std::nullopt, ten.id}, {"B", "1", "100.00", shop.account("Other Income").id}});
    // Line A is 100 plus 10 tax and line B is 100 without tax, so the document comes to 210 and
    // the three terms of 70 cover it exactly.
    draft.plan = PaymentPlan{PlanBilling::eachTerm,
                             {PaymentTerm{Uuid::random(), day("2026-03-01"), dec("70")},
                              PaymentTerm{Uuid::random(), day("2026-04-01"), dec("70")},
                              PaymentTerm{Uuid::random(), day("2026-05-01"), dec("70")}}};
    const std::vector<std::vector<TermShare>> shares = termShares(shop.books, draft);
    ASSERT_EQ(shares.size(), 3u);
    // A third of each part is 33.33, 3.33 and 33.33, together 69.99, so the missing cent goes to
    // the first line and the term reaches 70.00.
    const std::vector<TermShare> early{{dec("33.34"), dec("3.33")}, {dec("33.33"), Decimal()}};
    EXPECT_EQ(shares[0], early);
    EXPECT_EQ(shares[1], early);
    // The last term takes what the others left: 100 - 66.68 = 33.32, 10 - 6.66 = 3.34 and 100 -
    // 66.66 = 33.34, again 70.00. Both the terms and the lines therefore add up without a rest.
    EXPECT_EQ(shares[2], (std::vector<TermShare>{{dec("33.32"), dec("3.34")}, {dec("33.34"), Decimal()}}));

    draft.number = "INV-0007";
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);
    const BusinessDocument& issued = shop.document(draft.id);
    const JournalEntry& first = shop.entry(issued.postedEntryIDs().at(0));
    // One debit to the customer's side, then each line followed by its tax. Line B has no tax and
    // gets no tax line, which makes four.
    ASSERT_EQ(first.lines.size(), 4u);
    EXPECT_EQ(first.lines[0].debit, dec("70"));
    EXPECT_EQ(first.lines[0].memo, "INV-0007 \u00B7 1/3");
    EXPECT_EQ(first.lines[1].credit, dec("33.34"));
    EXPECT_EQ(first.lines[2].credit, dec("3.33"));
    EXPECT_EQ(first.lines[2].accountID, shop.account("Sales Tax Payable").id);
    EXPECT_EQ(first.lines[2].memo, "T10 on INV-0007");
    EXPECT_EQ(first.lines[3].credit, dec("33.33"));
    EXPECT_EQ(first.lines[3].accountID, shop.account("Other Income").id);
}

TEST(TermBillingTest, DueTermsAreBilledInOrderOnTheFirstOpenDay) {
    Shop shop("2026-04-05");
    const auto planned = [&](const char* number, std::vector<const char*> dues) {
        BusinessDocument draft = shop.draft({{"Work", "1", "100"}}, "2026-02-01");
        draft.number = number;
        PaymentPlan plan{PlanBilling::eachTerm, {}};
        Decimal left = dec("100");
        for (std::size_t i = 0; i < dues.size(); ++i) {
            // Every term is 25 except the last, which takes the remainder. Two terms give 25 and
            // 75, four give 25 each, so the plan always adds up to the invoice's 100.
            const Decimal amount = i + 1 == dues.size() ? left : dec("25");
            left -= amount;
            plan.terms.push_back(PaymentTerm{Uuid::random(), day(dues[i]), amount});
        }
        draft.plan = plan;
        saveDocument(shop.books, draft);
        issue(shop.books, draft.id);
        return draft.id;
    };
    planned("INV-0002", {"2026-03-10", "2026-03-20"});
    const Uuid later = planned("INV-0005", {"2026-03-10", "2026-06-10", "2026-07-10", "2026-08-10"});
    // Closed only after both invoices, dated in February, have been issued. The terms due in March
    // now fall into a closed period.
    shop.books.closedThrough = day("2026-03-31");

    EXPECT_TRUE(billDueTerms(shop.books, day("2026-03-01")).billed.empty());
    // Both first terms are due on this very day, which counts as due, and they are listed in
    // document order. The term of 20 March has to wait.
    EXPECT_EQ(billDueTerms(shop.books, day("2026-03-10")).billed,
              (std::vector<std::string>{"INV-0002 1/2", "INV-0005 1/4"}));
    EXPECT_EQ(billDueTerms(shop.books, day("2026-04-05")).billed, std::vector<std::string>{"INV-0002 2/2"});
    // A second run on the same day finds nothing, since billed terms are marked and not posted
    // again.
    EXPECT_TRUE(billDueTerms(shop.books, day("2026-04-05")).billed.empty());

    const BusinessDocument& document = shop.document(later);
    const JournalEntry& billed = shop.entry(document.postedEntryIDs().at(0));
    // Due on 10 March, but March is closed, so the entry takes the first open day, and the term
    // records that day and not its due date.
    EXPECT_EQ(billed.date, day("2026-04-01"));
    EXPECT_EQ(billed.memo, "Invoice INV-0005 \u00B7 term 1 of 4");
    EXPECT_EQ(document.plan->terms[0].billedOn, day("2026-04-01"));
}

TEST(TermBillingTest, ForeignDocumentInTheReportingCurrencyPostsAtRateOne) {
    Shop shop;
    BusinessDocument draft = shop.draft({{"Work", "1", "100"}});
    // A rate of 1.3 makes no sense for a document already in the reporting currency. Posting must
    // ignore it, or the amounts in the books would be off.
    draft.rate = dec("1.3");
    draft.plan = PaymentPlan{PlanBilling::eachTerm, {PaymentTerm{Uuid::random(), day("2026-03-01"), dec("100")}}};
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);
    for (const JournalLine& line : shop.entry(shop.document(draft.id).postedEntryIDs().at(0)).lines) {
        EXPECT_EQ(line.rate, dec("1"));
    }
}

// Books written by an older version can hold a plan whose tax code has no account: that
// document's terms are reported and wait, the other documents are billed.
TEST(TermBillingTest, ADocumentThatCannotPostIsReportedAndTheOthersAreBilled) {
    Shop shop("2026-04-05");
    TaxCode loose = shop.vat;
    loose.id = Uuid::random();
    loose.code = "LOOSE";
    loose.payableAccountID.reset();
    shop.books.taxCodes.append(loose);
    const auto planned = [&](const char* number, std::optional<Uuid> code) {
        BusinessDocument document = shop.draft({{"Work", "1", "50", std::nullopt, code}}, "2026-02-01");
        document.number = number;
        // Marked as issued and appended directly, because issuing would refuse the plan with the
        // loose tax code.
        document.status = DocumentStatus::issued;
        // The single term must cover the full total, tax included, so the total is worked out with
        // the code list that holds the loose code.
        const Decimal total = document.total(shop.books.taxCodes.toVector());
        document.plan = PaymentPlan{PlanBilling::eachTerm, {PaymentTerm{Uuid::random(), day("2026-03-01"), total}}};
        shop.books.documents.append(document);
    };
    planned("INV-0001", loose.id);
    planned("INV-0002", std::nullopt);
    const BilledTerms terms = billDueTerms(shop.books, day("2026-03-31"));
    EXPECT_EQ(terms.billed, std::vector<std::string>{"INV-0002 1/1"});
    ASSERT_EQ(terms.refused.size(), 1u);
    // A refusal carries the document number and the term, followed by the reason.
    EXPECT_TRUE(terms.refused[0].starts_with("INV-0001 1/1: ")) << terms.refused[0];
    // The refused term stays unbilled, so a later run can bill it once the code has an account.
    EXPECT_FALSE(shop.books.documents[0].plan->terms[0].isBilled());
}

TEST(TermBillingTest, APlanWhoseTaxCodeHasNoAccountIsRefusedAtIssue) {
    Shop shop;
    TaxCode loose = shop.vat;
    loose.id = Uuid::random();
    loose.code = "LOOSE";
    loose.payableAccountID.reset();
    shop.books.taxCodes.append(loose);
    BusinessDocument draft = shop.draft({{"Work", "1", "50", std::nullopt, loose.id}});
    const Decimal total = draft.total(shop.books.taxCodes.toVector());
    draft.plan = PaymentPlan{PlanBilling::eachTerm, {PaymentTerm{Uuid::random(), day("2026-03-01"), total}}};
    saveDocument(shop.books, draft);
    // Copied after the draft is saved, so the comparison at the end covers just what issuing does:
    // when it throws, the draft is still a draft and nothing has been posted.
    const Workspace before = shop.books;
    try {
        issue(shop.books, draft.id);
        ADD_FAILURE() << "issued";
    } catch (const DocumentError& error) {
        EXPECT_EQ(error.errorCase(), DocumentError::Case::noTaxAccount);
        EXPECT_STREQ(error.what(),
                     "The tax code \u201CLOOSE\u201D has no account to book its tax to. Choose one for it "
                     "in the tax codes, then issue again.");
    }
    EXPECT_EQ(shop.books, before);
}

} // namespace
} // namespace kelvo
