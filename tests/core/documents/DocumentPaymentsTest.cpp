#include <gtest/gtest.h>

#include "core/documents/DocumentError.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"
#include "core/records/Reconciliation.h"
#include "support/DocumentShop.h"

namespace kelvo {
namespace {

using namespace test;

/// An issued invoice (or bill) of one line of `amount`, returning its id.
Uuid issued(Shop& shop, const char* amount, DocumentKind kind = DocumentKind::invoice,
            CurrencyCode currency = CurrencyCode::usd(), const char* rate = "1") {
    const BusinessDocument draft = shop.draft({{"Work", "1", amount}}, "2026-03-01", kind, currency, rate);
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);
    return draft.id;
}

TEST(DocumentPaymentsTest, PaymentPostsBankAgainstControl) {
    struct Case {
        DocumentKind kind;
        const char* memo;
        const char* control;
        bool bankDebit;
    };
    for (const Case& c : {Case{DocumentKind::invoice, "Payment received \u00B7 INV-0001", "Accounts Receivable", true},
                          Case{DocumentKind::bill, "Payment \u00B7 BILL-0001", "Accounts Payable", false}}) {
        Shop shop;
        const Uuid id = issued(shop, "120", c.kind);
        const Payment payment =
            recordPayment(shop.books, id, day("2026-03-05"), dec("50"), dec("0.7"), shop.account("Bank account").id);
        EXPECT_EQ(payment.amount, dec("50"));
        EXPECT_EQ(payment.rate, dec("1"));
        const JournalEntry& entry = shop.entry(payment.entryID);
        EXPECT_EQ(entry.memo, c.memo);
        EXPECT_EQ(entry.date, day("2026-03-05"));
        ASSERT_EQ(entry.lines.size(), 2u);
        EXPECT_EQ(entry.lines[0].accountID, shop.account("Bank account").id);
        EXPECT_EQ(entry.lines[0].debit, c.bankDebit ? dec("50") : Decimal());
        EXPECT_EQ(entry.lines[1].accountID, shop.account(c.control).id);
        EXPECT_EQ(entry.lines[1].credit, c.bankDebit ? dec("50") : Decimal());
        for (const JournalLine& line : entry.lines) EXPECT_EQ(line.rate, dec("1"));
        EXPECT_EQ(shop.document(id).payments, std::vector<Payment>{payment});
    }
}

TEST(DocumentPaymentsTest, RefusalsInOrderChangeNothing) {
    Shop shop;
    const Uuid bank = shop.account("Bank account").id;
    const Uuid id = issued(shop, "120");
    const BusinessDocument draft = shop.draft({{"Work", "1", "10"}});
    saveDocument(shop.books, draft);
    struct Case {
        Uuid document;
        const char* amount;
        const char* rate;
        DocumentError expected;
    };
    const Case cases[] = {
        {draft.id, "10", "1", DocumentError::plain(DocumentError::Case::notIssued)},
        {Uuid::random(), "10", "1", DocumentError::plain(DocumentError::Case::notIssued)},
        {id, "0", "1", DocumentError::plain(DocumentError::Case::invalidAmount)},
        {id, "-5", "1", DocumentError::plain(DocumentError::Case::invalidAmount)},
        {id, "10", "0", DocumentError::plain(DocumentError::Case::invalidAmount)},
        {id, "120.01", "1", DocumentError::overpayment(dec("120"))},
    };
    for (const Case& c : cases) {
        const Workspace before = shop.books;
        try {
            (void)recordPayment(shop.books, c.document, day("2026-03-05"), dec(c.amount), dec(c.rate), bank);
            ADD_FAILURE() << c.amount;
        } catch (const DocumentError& error) {
            EXPECT_EQ(error, c.expected) << error.what();
        }
        EXPECT_EQ(shop.books, before);
    }
    (void)recordPayment(shop.books, id, day("2026-03-05"), dec("120"), dec("1"), bank); // exactly the open amount
    EXPECT_TRUE(isPaid(shop.document(id), taxCodesOf(shop.books)));
}

TEST(DocumentPaymentsTest, ForeignPaymentPostsItsExchangeDifference) {
    Shop shop;
    const Uuid id = issued(shop, "100", DocumentKind::invoice, CurrencyCode::eur(), "0.9");
    const Payment payment =
        recordPayment(shop.books, id, day("2026-03-20"), dec("100"), dec("0.8"), shop.account("Bank account").id);
    const JournalEntry& entry = shop.entry(payment.entryID);
    ASSERT_EQ(entry.lines.size(), 3u);
    EXPECT_EQ(entry.lines[0].reportingAmount(2), dec("125.00"));
    EXPECT_EQ(entry.lines[1].reportingAmount(2), dec("-111.11"));
    EXPECT_EQ(entry.lines[2].accountID, shop.account("Foreign Exchange Gain/Loss").id);
    EXPECT_EQ(entry.lines[2].credit, dec("13.89"));
    EXPECT_EQ(entry.lines[2].currency, CurrencyCode::usd());
    EXPECT_EQ(entry.lines[2].memo, "Exchange difference on INV-0001");

    Shop noFx;
    const Uuid other = issued(noFx, "100", DocumentKind::invoice, CurrencyCode::eur(), "0.9");
    noFx.books.accounts.eraseIf([](const Account& account) { return account.name == "Foreign Exchange Gain/Loss"; });
    const Workspace before = noFx.books;
    EXPECT_THROW((void)recordPayment(noFx.books, other, day("2026-03-20"), dec("100"), dec("0.8"),
                                     noFx.account("Bank account").id),
                 DocumentError);
    EXPECT_EQ(noFx.books, before);
}

TEST(DocumentPaymentsTest, PartPaymentAtTheDocumentRatePostsNoDifference) {
    Shop shop;
    const Uuid id = issued(shop, "100", DocumentKind::invoice, CurrencyCode::eur(), "0.9");
    const Uuid bank = shop.account("Bank account").id;
    EXPECT_EQ(
        shop.entry(recordPayment(shop.books, id, day("2026-03-20"), dec("45"), dec("0.9"), bank).entryID).lines.size(),
        2u);
    EXPECT_EQ(
        shop.entry(recordPayment(shop.books, id, day("2026-03-21"), dec("45"), dec("0.8"), bank).entryID).lines.size(),
        3u);
}

TEST(DocumentPaymentsTest, RefundsOnlyWhatWasOverpaid) {
    Shop shop;
    const Uuid bank = shop.account("Bank account").id;
    const Uuid id = issued(shop, "100");
    EXPECT_THROW((void)recordRefund(shop.books, id, day("2026-03-05"), dec("1"), dec("1"), bank), DocumentError);
    shop.books.documents.replace(0, [&] {
        BusinessDocument document = shop.document(id);
        document.payments.push_back(
            Payment{Uuid::random(), day("2026-03-02"), dec("130"), dec("1"), bank, Uuid::random()});
        return document;
    }());
    try {
        (void)recordRefund(shop.books, id, day("2026-03-05"), dec("31"), dec("1"), bank);
        ADD_FAILURE();
    } catch (const DocumentError& error) {
        EXPECT_EQ(error, DocumentError::overpayment(dec("30")));
    }
    const Payment refund = recordRefund(shop.books, id, day("2026-03-05"), dec("30"), dec("1"), bank);
    EXPECT_EQ(refund.amount, dec("-30"));
    const JournalEntry& entry = shop.entry(refund.entryID);
    EXPECT_EQ(entry.memo, "Refund paid \u00B7 INV-0001");
    EXPECT_EQ(entry.lines[0].credit, dec("30"));
    EXPECT_EQ(entry.lines[1].debit, dec("30"));
    EXPECT_EQ(refundDue(shop.document(id), taxCodesOf(shop.books)), Decimal());
}

TEST(DocumentPaymentsTest, PaymentBillsTheTermsItNeeds) {
    for (const auto& [amount, billed] : {std::pair{"60", 1u}, std::pair{"70", 2u}}) {
        Shop shop;
        BusinessDocument draft = shop.draft({{"Work", "1", "120"}});
        draft.plan = PaymentPlan{PlanBilling::eachTerm,
                                 {PaymentTerm{Uuid::random(), day("2026-04-01"), dec("60")},
                                  PaymentTerm{Uuid::random(), day("2026-05-01"), dec("60")}}};
        saveDocument(shop.books, draft);
        issue(shop.books, draft.id);
        EXPECT_TRUE(shop.document(draft.id).postedEntryIDs().empty());
        (void)recordPayment(shop.books, draft.id, day("2026-03-15"), dec(amount), dec("1"),
                            shop.account("Bank account").id);
        const BusinessDocument& paid = shop.document(draft.id);
        EXPECT_EQ(paid.postedEntryIDs().size(), billed) << amount;
        EXPECT_EQ(shop.entry(paid.postedEntryIDs()[0]).date, day("2026-03-15"));
    }
}

TEST(DocumentPaymentsTest, RemovingAPaymentVoidsItsEntryUnlessReconciledOrClosed) {
    Shop shop;
    const Uuid bank = shop.account("Bank account").id;
    const Uuid id = issued(shop, "100");
    const Payment payment = recordPayment(shop.books, id, day("2026-03-05"), dec("40"), dec("1"), bank);
    const Uuid bankLine = shop.entry(payment.entryID).lines[0].id;

    Reconciliation finished;
    finished.id = Uuid::random();
    finished.accountID = bank;
    finished.clearedLineIDs = {bankLine};
    finished.completedOn = day("2026-03-31");
    shop.books.reconciliations.append(finished);
    Workspace before = shop.books;
    // The check a screen asks before its question refuses as the removal does.
    EXPECT_THROW(requirePaymentRemovable(shop.books, payment.id, id), DocumentError);
    try {
        removePayment(shop.books, payment.id, id);
        ADD_FAILURE();
    } catch (const DocumentError& error) {
        EXPECT_EQ(error.errorCase(), DocumentError::Case::paymentReconciled);
    }
    EXPECT_EQ(shop.books, before);

    Reconciliation open = finished;
    open.completedOn.reset();
    shop.books.reconciliations.replace(0, open);
    shop.books.closedThrough = day("2026-03-05");
    before = shop.books;
    EXPECT_THROW(requirePaymentRemovable(shop.books, payment.id, id), LedgerError);
    EXPECT_THROW(removePayment(shop.books, payment.id, id), LedgerError);
    EXPECT_EQ(shop.books, before);

    shop.books.closedThrough.reset();
    removePayment(shop.books, Uuid::random(), id); // unknown payment: nothing
    EXPECT_NO_THROW(requirePaymentRemovable(shop.books, payment.id, id));
    EXPECT_NO_THROW(requirePaymentRemovable(shop.books, Uuid::random(), id));
    removePayment(shop.books, payment.id, id);
    EXPECT_TRUE(shop.document(id).payments.empty());
    EXPECT_EQ(shop.entry(payment.entryID).status, EntryStatus::void_);
    EXPECT_TRUE(shop.books.reconciliations[0].clearedLineIDs.empty());
}

} // namespace
} // namespace kelvo
