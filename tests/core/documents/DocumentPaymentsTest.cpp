/*
 * Checks how recording, refunding and removing a payment change a document and the ledger
 * together. The tests set up a Shop, issue a document into its books, call the payment functions
 * on those books and follow the returned payment's entryID to the journal entry. Line order
 * carries meaning: the bank line comes first, the control account second, and an exchange
 * difference third where there is one. Refusal tests copy the whole Workspace beforehand and
 * compare it afterwards, so a half-done change shows up wherever it lands.
 */
#include <gtest/gtest.h>

#include "core/documents/DocumentError.h"
#include "core/documents/DocumentFigures.h"
#include "core/documents/DocumentIssuing.h"
#include "core/documents/DocumentPayments.h"
#include "core/import/ImportCandidates.h"
#include "core/ledger/Ledger.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"
#include "core/records/Reconciliation.h"
#include "support/DocumentShop.h"

namespace kelvo {
namespace {

using namespace test;

/// Gives the shop's bank account the currencies `held`; the account as it is then.
Account holding(Shop& shop, std::vector<CurrencyCode> held) {
    // The currencies are changed on a copy, and the books see them once the loop puts that copy in
    // the account's place. The id stays the same, so calls that name the account still find it. Do
    // this before recording a payment, since the currencies held at that moment decide how the
    // bank line is booked.
    Account bank = shop.account("Bank account");
    bank.currencies = std::move(held);
    for (std::size_t at = 0; at < shop.books.accounts.size(); ++at) {
        if (shop.books.accounts[at].id == bank.id) shop.books.accounts.replace(at, bank);
    }
    return bank;
}

/// An issued invoice (or bill) of one line of `amount`, returning its id.
Uuid issued(Shop& shop, const char* amount, DocumentKind kind = DocumentKind::invoice,
            CurrencyCode currency = CurrencyCode::usd(), const char* rate = "1") {
    // The draft is saved first because issuing looks it up in the books by id, and that id still
    // names the document afterwards. The rate counts units of `currency` per unit of the reporting
    // currency, so EUR 100 at 0.9 is worth 111.11 dollars.
    const BusinessDocument draft = shop.draft({{"Work", "1", amount}}, "2026-03-01", kind, currency, rate);
    saveDocument(shop.books, draft);
    issue(shop.books, draft.id);
    return draft.id;
}

// An invoice's payment debits the bank and credits Accounts Receivable; a bill's payment swaps the
// sides against Accounts Payable. For the bill the checks read the sides that must stay empty: a
// zero debit at the bank and a zero credit at the control account.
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
        // The document is in the reporting currency, so the 0.7 passed here has no effect: the
        // payment and both of its lines come back at rate 1.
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
        // The document holds the same payment the call returned, and no second one.
        EXPECT_EQ(shop.document(id).payments, std::vector<Payment>{payment});
    }
}

// The cases share one shop, which works because a refusal leaves the books as they were. A case
// that did post something would change the open amount for those after it.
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
    // A draft and an id unknown to the books give the same error. Zero or negative amounts and a
    // zero rate count as invalid. Against 120 open, 120.01 is one cent too much, and that error
    // carries the 120 that can still be paid.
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
    // The bank line takes the payment's rate, 100 / 0.8 = 125.00, while the receivable is cleared
    // at the rate it was booked at, 100 / 0.9 = 111.11, so that nothing of it remains in dollars.
    // The 13.89 between them is a gain, credited in the reporting currency.
    EXPECT_EQ(entry.lines[0].reportingAmount(2), dec("125.00"));
    EXPECT_EQ(entry.lines[1].reportingAmount(2), dec("-111.11"));
    EXPECT_EQ(entry.lines[2].accountID, shop.account("Foreign Exchange Gain/Loss").id);
    EXPECT_EQ(entry.lines[2].credit, dec("13.89"));
    EXPECT_EQ(entry.lines[2].currency, CurrencyCode::usd());
    EXPECT_EQ(entry.lines[2].memo, "Exchange difference on INV-0001");

    Shop noFx;
    const Uuid other = issued(noFx, "100", DocumentKind::invoice, CurrencyCode::eur(), "0.9");
    // The exchange account goes after issuing, so it is the payment that first misses it. With no
    // account to take the 13.89, the payment is refused as a whole.
    noFx.books.accounts.eraseIf([](const Account& account) { return account.name == "Foreign Exchange Gain/Loss"; });
    const Workspace before = noFx.books;
    EXPECT_THROW((void)recordPayment(noFx.books, other, day("2026-03-20"), dec("100"), dec("0.8"),
                                     noFx.account("Bank account").id),
                 DocumentError);
    EXPECT_EQ(noFx.books, before);
}

// A payment into an account that does not hold the document's currency comes in as the account's
// own money: in the reporting currency where it holds that, for the value the payment's rate
// gives; else in its first currency at the day's rate of it. The exchange difference is the one
// the payment's rate makes, as into an account of the document's currency; an account that
// holds the document's currency takes it as before.
TEST(DocumentPaymentsTest, APaymentIntoAnAccountWithoutTheDocumentsCurrencyIsBookedInTheAccountsOwn) {
    struct Case {
        const char* name;
        DocumentKind kind;
        CurrencyCode currency;
        const char* documentRate;
        std::vector<CurrencyCode> held;
        const char* paymentRate;
        CurrencyCode banked;
        const char* bankAmount;
        const char* bankRate;
        const char* exchange; // credited gain, or debited loss when negative; none posts no line
    };
    const CurrencyCode usd = CurrencyCode::usd();
    const CurrencyCode eur = CurrencyCode::eur();
    const CurrencyCode gbp("GBP");
    // EUR 100 is worth 125 dollars at 0.8 and 111.11 at 0.9: the 13.89 is a gain on money received
    // and a loss on a bill paid. For the pound account, 125 dollars times the day's 0.75 gives
    // 93.75. The dollar invoice becomes 100 x 0.9 = 90 euros and has no second rate to differ
    // from. An account with no listed currency is treated like a dollar account.
    const Case cases[] = {
        {"into a dollar account", DocumentKind::invoice, eur, "0.9", {usd}, "0.8", usd, "125", "1", "13.89"},
        {"from a dollar account", DocumentKind::bill, eur, "0.9", {usd}, "0.8", usd, "125", "1", "-13.89"},
        {"into an account that holds euros too", DocumentKind::invoice, eur, "0.9", {usd, eur}, "0.8", eur, "100",
         "0.8", "13.89"},
        {"into an account of no listed currency", DocumentKind::invoice, eur, "0.9", {}, "0.8", usd, "125", "1",
         "13.89"},
        {"into a pound account", DocumentKind::invoice, eur, "0.9", {gbp}, "0.8", gbp, "93.75", "0.75", "13.89"},
        {"a dollar invoice into a euro account", DocumentKind::invoice, usd, "1", {eur}, "1", eur, "90", "0.9", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shop shop;
        // These rates are dated 1 March and the payments 20 March, so a rate goes on applying
        // after its day. The euro rate of 0.9 does not replace the 0.8 a payment brings: the
        // dollar accounts receive 125, not 111.11.
        shop.books.rates.set(ExchangeRate{eur, day("2026-03-01"), dec("0.9")});
        shop.books.rates.set(ExchangeRate{gbp, day("2026-03-01"), dec("0.75")});
        const Account bank = holding(shop, c.held);
        const Uuid id = issued(shop, "100", c.kind, c.currency, c.documentRate);
        const Payment payment =
            recordPayment(shop.books, id, day("2026-03-20"), dec("100"), dec(c.paymentRate), bank.id);
        // The payment itself stays in the document's currency at the rate given, since it is what
        // settles the document: 100 is recorded even where 93.75 pounds reach the bank.
        EXPECT_EQ(payment.amount, dec("100"));
        EXPECT_EQ(payment.rate, dec(c.paymentRate));
        const JournalEntry& entry = shop.entry(payment.entryID);
        ASSERT_GE(entry.lines.size(), 2u);
        const JournalLine& banked = entry.lines[0];
        EXPECT_EQ(banked.accountID, bank.id);
        EXPECT_EQ(banked.currency, c.banked);
        EXPECT_EQ(c.kind == DocumentKind::invoice ? banked.debit : banked.credit, dec(c.bankAmount));
        EXPECT_EQ(banked.rate, dec(c.bankRate));
        EXPECT_EQ(entry.lines[1].currency, c.currency);
        EXPECT_EQ(entry.isBalanced(2), true);
        if (std::string(c.exchange).empty()) {
            EXPECT_EQ(entry.lines.size(), 2u);
        } else {
            ASSERT_EQ(entry.lines.size(), 3u);
            EXPECT_EQ(entry.lines[2].accountID, shop.account("Foreign Exchange Gain/Loss").id);
            const Decimal exchange = dec(c.exchange);
            // The sign in the table only picks the side, because the amount on the line is
            // positive: -13.89 is expected as a debit of 13.89.
            EXPECT_EQ(exchange.signum() > 0 ? entry.lines[2].credit : entry.lines[2].debit, exchange.magnitude());
        }
    }
}

// What a payment of a dollar invoice into the yen account of yen books makes of the books: yen on
// the account, as the statement has them, so the balance, the statement import and the
// reconciliation in yen all see the money that came in, and no dollars are left to revalue.
TEST(DocumentPaymentsTest, ADollarInvoicePaidIntoAYenAccountIsTheYenThatCameIn) {
    Shop shop;
    const CurrencyCode yen("JPY");
    // New books replace everything the shop had set up, so the customer is put into them before
    // the invoice is made.
    shop.books = emptyBooks("Studio", yen);
    shop.books.contacts.append(shop.customer);
    const Uuid id = issued(shop, "1234.56", DocumentKind::invoice, CurrencyCode::usd(), "0.0068");
    const Account bank = shop.account("Bank account");
    // The rest of the test depends on this: the account holds yen alone, so the dollars cannot be
    // booked as dollars.
    ASSERT_EQ(bank.currencies, std::vector<CurrencyCode>{yen});
    const Payment payment =
        recordPayment(shop.books, id, day("2026-03-20"), dec("1234.56"), dec("0.0067522"), bank.id);
    const JournalEntry& entry = shop.entry(payment.entryID);
    ASSERT_EQ(entry.lines.size(), 3u);
    EXPECT_EQ(entry.lines[0].currency, yen);
    // 1234.56 / 0.0067522 is 182,838.19, rounded to whole yen; the receivable's 1234.56 / 0.0068
    // is 181,552.94 and rounds to 181,553.
    EXPECT_EQ(entry.lines[0].debit, dec("182838"));
    // Booked at ¥181,553 when issued: the ¥1,285 more that came in is the exchange gain.
    EXPECT_EQ(entry.lines[1].reportingAmount(0), dec("-181553"));
    EXPECT_EQ(entry.lines[2].credit, dec("1285"));
    EXPECT_TRUE(isPaid(shop.document(id), taxCodesOf(shop.books)));

    const Ledger ledger = ledgerOf(shop.books);
    EXPECT_EQ(ledger.nativeBalance(bank, yen, day("2026-03-31")).amount, dec("182838"));
    EXPECT_EQ(ledger.nativeBalance(bank, CurrencyCode::usd(), day("2026-03-31")).amount, Decimal());
    // The statement's line of the yen that came in is the payment, not a new transaction.
    const std::vector<BankLine> statement = {BankLine{2, day("2026-03-21"), "FURIKOMI ACME", dec("182838"), {}}};
    const std::vector<ImportCandidate> candidates = importCandidates(shop.books, statement, bank.id);
    ASSERT_EQ(candidates.size(), 1u);
    // The statement has the money a day later than the payment, 21 against 20 March, and under a
    // text of its own, yet it is still matched to the entry.
    EXPECT_EQ(candidates[0].duplicateOf, entry.id);
}

// Into an account that holds neither the document's currency nor the reporting one, the day's
// rate of the account's currency is needed; without it nothing is posted, and the sentence says
// what to do. So is a payment too small to be one unit of the account's currency.
TEST(DocumentPaymentsTest, APaymentTheAccountsCurrencyCannotTakeIsRefused) {
    const CurrencyCode gbp("GBP");
    Shop shop;
    const Account bank = holding(shop, {gbp});
    const Uuid id = issued(shop, "100", DocumentKind::invoice, CurrencyCode::eur(), "0.9");
    Workspace before = shop.books;
    try {
        (void)recordPayment(shop.books, id, day("2026-03-20"), dec("100"), dec("0.8"), bank.id);
        ADD_FAILURE() << "recorded without a pound rate";
    } catch (const DocumentError& error) {
        EXPECT_EQ(error.errorCase(), DocumentError::Case::noBankRate);
        EXPECT_STREQ(error.what(), "There\u2019s no GBP rate for Mar 20. Add one in Settings \u2192 Currencies, or "
                                   "choose an account that holds EUR.");
    }
    EXPECT_EQ(shop.books, before);

    // At this rate EUR 0.01 is 0.0125 dollars and then 0.00000125 pounds, which rounds to no pence
    // at all. The amount is valid in euros and is refused for what it becomes in the account's
    // currency.
    shop.books.rates.set(ExchangeRate{gbp, day("2026-03-01"), dec("0.0001")});
    // Adding the rate changed the books, so the comparison needs a new copy taken after it.
    before = shop.books;
    try {
        (void)recordPayment(shop.books, id, day("2026-03-20"), dec("0.01"), dec("0.8"), bank.id);
        ADD_FAILURE() << "recorded a payment of no pence";
    } catch (const DocumentError& error) {
        EXPECT_EQ(error.errorCase(), DocumentError::Case::invalidAmount);
    }
    EXPECT_EQ(shop.books, before);
}

// At 0.9 both sides of the first 45 are worth 50.00, so there is no third line. At 0.8 the second
// brings in 56.25 against 50.00, and the 6.25 is posted. Together they make 90 of the 100 open, so
// neither is an overpayment.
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
    // recordPayment refuses more than the open amount, so the overpayment is written into the
    // document directly: 130 paid against 100 leaves 30 to refund. Its entry id is random and has
    // no journal entry behind it.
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
    // A refund is stored as a payment with a negative amount, so adding up the payments nets it
    // out: 130 - 30 = 100, and nothing is left to refund. Its entry turns a payment's sides round,
    // crediting the bank and debiting the receivable.
    EXPECT_EQ(refund.amount, dec("-30"));
    const JournalEntry& entry = shop.entry(refund.entryID);
    EXPECT_EQ(entry.memo, "Refund paid \u00B7 INV-0001");
    EXPECT_EQ(entry.lines[0].credit, dec("30"));
    EXPECT_EQ(entry.lines[1].debit, dec("30"));
    EXPECT_EQ(refundDue(shop.document(id), taxCodesOf(shop.books)), Decimal());
}

// With terms billed one by one, issuing posts nothing, and a payment bills as many terms as it
// needs. 60 is covered by the first term; 70 reaches 10 into the second, so both are billed. The
// ids counted are those of the billing entries, without the payment's own.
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
        // The term is billed on the day of the payment, not on its due date of 1 April, so the
        // receivable is there when the money is set against it.
        EXPECT_EQ(shop.entry(paid.postedEntryIDs()[0]).date, day("2026-03-15"));
    }
}

// One payment meets three states of the books in turn: its line in a finished reconciliation, then
// a closed period, then neither. The removal that succeeds has to come last, as it takes the
// payment away.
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

    // Reopening the reconciliation leaves the line cleared but lifts the first obstacle, so the
    // next refusal comes from the closed period alone. Closing through 5 March includes that day,
    // the payment's own, and the error is a LedgerError this time.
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
    // The entry stays in the journal with a void status instead of being deleted. The open
    // reconciliation lets go of its line, which would otherwise still count as cleared there.
    EXPECT_EQ(shop.entry(payment.entryID).status, EntryStatus::void_);
    EXPECT_TRUE(shop.books.reconciliations[0].clearedLineIDs.empty());
}

} // namespace
} // namespace kelvo
