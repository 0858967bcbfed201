/*
 * Checks how payments found in the books are dealt out to tax returns. The fixture's returns()
 * runs taxReturnsMatchingPayments over three quarters, and the tests read the resulting filings,
 * credits and statuses. Payments go to the oldest return that can take them; what is left becomes
 * a credit of the period holding the payment. Stored filings take part too and may be shown with
 * other amounts than they were stored with. The last tests pin a match by hand through
 * changeTaxPaymentMatch and run the whole path through taxReturns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/BusinessDocument.h"
#include "core/tax/TaxPaymentCandidates.h"
#include "core/tax/TaxPaymentMatching.h"
#include "core/tax/TaxReturnActions.h"
#include "support/TaxBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::TaxBooks;

// Consecutive quarters without gaps, oldest first, so r[0], r[1] and r[2] in the tests are the
// first, second and third quarter.
const std::vector<TaxPeriod> kQuarters{
    {day("2024-01-01"), day("2024-03-31"), day("2024-04-30")},
    {day("2024-04-01"), day("2024-06-30"), day("2024-07-31")},
    {day("2024-07-01"), day("2024-09-30"), day("2024-10-31")},
};

// GoogleTest builds a new fixture object for each test, so no books carry over from one test to
// the next.
struct TaxPaymentMatchingTest : ::testing::Test {
    TaxBooks t;

    // Computed from the books on every call and returned in the order of the periods. A test that
    // changes the books has to call it again, because earlier results do not follow.
    [[nodiscard]] std::vector<TaxReturn> returns(const std::vector<TaxPeriod>& periods = kQuarters) const {
        return taxReturnsMatchingPayments(t.books, t.vat, {t.salesTax, t.purchaseTax}, periods);
    }
};

TEST_F(TaxPaymentMatchingTest, APaymentGoesToTheOldestReturnsAndTheRestIsACredit) {
    t.sale("2024-02-01", "100", "10");
    t.sale("2024-05-01", "200", "20");
    // 50 covers the 10 of the first quarter and the 20 of the second, which leaves 20.
    const Uuid big = t.payment("2024-07-15", "50");
    const std::vector<TaxReturn> r = returns();

    ASSERT_TRUE(r[0].filing && r[1].filing);
    EXPECT_EQ(r[0].filing->amount, dec("10"));
    EXPECT_EQ(r[0].filing->id, big) << "a filing made by matching takes the payment's id";
    EXPECT_EQ(r[0].filing->entryID, big);
    EXPECT_EQ(r[0].filing->paidOn, day("2024-07-15"));
    EXPECT_EQ(r[0].filing->linked, true);
    EXPECT_EQ(r[0].filing->matchedAutomatically, true);
    EXPECT_EQ(r[1].filing->amount, dec("20"));
    EXPECT_TRUE(r[0].isPaid() && r[1].isPaid());
    // The 20 no return took is a credit of the quarter holding the payment, which owed nothing.
    EXPECT_FALSE(r[2].filing);
    // The credit is counted as reclaimed tax, which is what makes a refund of 20 due in a quarter
    // without sales or purchases.
    EXPECT_EQ(r[2].reclaimed, dec("20"));
    EXPECT_EQ(r[2].unappliedCredit, dec("20"));
    EXPECT_EQ(r[2].refundDue(), dec("20"));
    EXPECT_EQ(r[0].collected, dec("10")) << "the payment itself stays out of the figures";
}

TEST_F(TaxPaymentMatchingTest, APaymentNeverGoesToAPeriodThatBeganAfterIt) {
    t.sale("2024-02-01", "100", "10");
    t.sale("2024-05-01", "200", "20");
    t.sale("2024-08-01", "300", "30");
    // Of the 45, the first quarter takes 10 and the second 20. The third owes 30 but starts after
    // 10 May, so the last 15 stay as a credit of the second quarter, where the payment falls.
    t.payment("2024-05-10", "45");
    const std::vector<TaxReturn> r = returns();
    EXPECT_EQ(r[0].filing->amount, dec("10"));
    EXPECT_EQ(r[1].filing->amount, dec("20")) << "a period still running may take it";
    EXPECT_FALSE(r[2].filing);
    EXPECT_EQ(r[1].unappliedCredit, dec("15"));
    EXPECT_TRUE(r[1].isPaid()) << "the filing is judged without the credit";
}

TEST_F(TaxPaymentMatchingTest, APaymentBeforeEveryPeriodIsACreditNoReturnShows) {
    t.sale("2024-02-01", "100", "10");
    // The amount fits the first quarter exactly, but the date lies before its start, so it cannot
    // go there. No listed period contains the date either, so no return can carry the credit.
    t.payment("2023-12-20", "10");
    const std::vector<TaxReturn> r = returns();
    for (const TaxReturn& each : r) {
        EXPECT_FALSE(each.filing);
        EXPECT_TRUE(each.unappliedCredit.isZero());
    }
    EXPECT_EQ(r[0].remaining(), dec("10"));
}

TEST_F(TaxPaymentMatchingTest, OnlyPlainPostedPaymentsAreUnlinked) {
    // From here to the emptiness check, each entry touches the tax account but fails one condition
    // for a plain payment. This one fails because a document names it as its entry.
    const Uuid issued = t.payment("2024-02-01", "5");
    BusinessDocument document;
    document.id = Uuid::random();
    document.entryID = issued;
    t.books.documents.append(document);
    // Debits the tax account, but its other line carries a tax code.
    t.post("2024-02-02", {TaxBooks::line(t.vat, "5", "0"), TaxBooks::line(t.expenses, "0", "5", &t.purchaseTax)});
    t.post("2024-02-03", {TaxBooks::line(t.vat, "5", "0"), TaxBooks::line(t.bank, "0", "5")}, EntryStatus::draft);
    t.post("2024-02-04", {TaxBooks::line(t.vat, "5", "0"), TaxBooks::line(t.bank, "0", "5")}, EntryStatus::void_);
    t.post("2024-02-05", {TaxBooks::line(t.bank, "5", "0"), TaxBooks::line(t.vat, "0", "5")}); // a refund received
    const Uuid filed = t.payment("2024-02-06", "5");
    TaxFiling other = t.filing("2023-10-01", "2023-12-31", "5", "2024-02-06", filed);
    other.accountID = Uuid::random(); // a filing of any account links its payments
    t.file(other);
    EXPECT_TRUE(unlinkedTaxPayments(t.books, t.vat).empty());

    // Same day: numbers in text order, "10" before "9".
    t.post("2024-03-01", {TaxBooks::line(t.vat, "1", "0"), TaxBooks::line(t.bank, "0", "1")}, EntryStatus::posted, "9");
    t.post("2024-03-01", {TaxBooks::line(t.vat, "2", "0"), TaxBooks::line(t.bank, "0", "2")}, EntryStatus::posted,
           "10");
    // Posted last yet expected first: the date decides before the number, and the order of posting
    // has no say.
    t.post("2024-02-28", {TaxBooks::line(t.vat, "3", "0"), TaxBooks::line(t.bank, "0", "3")}, EntryStatus::posted,
           "11");
    std::vector<std::string> numbers;
    for (const UnlinkedTaxPayment& p : unlinkedTaxPayments(t.books, t.vat)) numbers.push_back(p.entry.number);
    EXPECT_EQ(numbers, (std::vector<std::string>{"11", "10", "9"}));
}

// A refund the tax office paid into the bank by an ordinary entry settles the oldest return owed
// back, as a payment settles one that owes: it is no tax collected in the quarter it arrives in,
// which would then owe it again. What no return is owed back is collected there, as before; a
// payroll's withholding credited beside its wages is tax collected, never a refund.
TEST_F(TaxPaymentMatchingTest, ARefundReceivedSettlesTheOldestReturnOwedBack) {
    t.purchase("2024-02-01", "800", "80");
    t.purchase("2024-03-01", "100", "10");
    const Uuid refund = t.post("2024-04-10", {TaxBooks::line(t.bank, "85", "0"), TaxBooks::line(t.vat, "0", "85")});
    t.sale("2024-05-01", "1000", "100");
    // The tax account is credited here as in a refund, but the bank pays out 45 instead of
    // receiving money, so the 5 is tax collected.
    t.post("2024-05-31", {TaxBooks::line(t.expenses, "50", "0"), TaxBooks::line(t.bank, "0", "45"),
                          TaxBooks::line(t.vat, "0", "5")}); // wages with 5 withheld
    // 5 of these 30 complete the 90 owed for the first quarter, and 25 are left over.
    const Uuid extra = t.post("2024-08-01", {TaxBooks::line(t.bank, "30", "0"), TaxBooks::line(t.vat, "0", "30")});
    const std::vector<TaxReturn> r = returns();

    // The first quarter is owed 90 back: the refund of 85, then 5 of the later one.
    ASSERT_TRUE(r[0].filing);
    // Money received is recorded as negative: -85 from the first refund and -5 from the later one
    // make -90.
    EXPECT_EQ(r[0].filing->amount, dec("-90"));
    EXPECT_EQ(r[0].filing->entryID, refund);
    ASSERT_TRUE(r[0].filing->laterPayments);
    EXPECT_EQ(r[0].filing->laterPayments->front().amount, dec("-5"));
    EXPECT_EQ(r[0].filing->matchedAutomatically, true);
    EXPECT_EQ(r[0].status(day("2024-08-20")), TaxReturn::Status::refunded);
    EXPECT_EQ(r[1].collected, dec("105")) << "the quarter the refund arrived in counts its sale and the withholding alone";
    EXPECT_EQ(r[1].remaining(), dec("105"));
    // Nothing else is owed back: the rest of the later refund is collected in its own quarter.
    EXPECT_FALSE(r[2].filing);
    // The same 25 appears as a negative credit, the mirror of a payment that no return took.
    EXPECT_EQ(r[2].collected, dec("25"));
    EXPECT_EQ(r[2].unappliedCredit, dec("-25"));

    // The change-match menu of a return owed back offers the refunds received.
    const std::vector<TaxPaymentCandidate> offered = taxPaymentCandidates(t.books, r[0]);
    ASSERT_EQ(offered.size(), 2u);
    // Newest first, and the refund already matched to this return is offered as well.
    EXPECT_EQ(offered[0].entry.id, extra);
    // The candidate shows the entry's full 30, not just the 5 this return took from it.
    EXPECT_EQ(offered[0].amount, dec("-30"));
    EXPECT_EQ(offered[1].entry.id, refund);
}

TEST_F(TaxPaymentMatchingTest, StoredPaymentsAreCappedToWhatTheirReturnOwes) {
    t.sale("2024-02-01", "100", "10");
    // 14 paid against 10 owed. The return keeps 10, and the other 4 move to the second quarter
    // because the payment is dated 20 April.
    const Uuid over = t.payment("2024-04-20", "14");
    t.file(t.filing("2024-01-01", "2024-03-31", "14", "2024-04-20", over));
    const std::vector<TaxReturn> r = returns();
    EXPECT_EQ(r[0].filing->amount, dec("10"));
    // The filing's own payment was only cut down and nothing was added by matching, so the
    // automatic flag stays unset.
    EXPECT_EQ(r[0].filing->matchedAutomatically, std::nullopt);
    EXPECT_EQ(r[0].filing->linked, std::nullopt) << "a stored filing keeps its own flag";
    EXPECT_TRUE(r[0].isPaid());
    EXPECT_EQ(r[1].unappliedCredit, dec("4")) << "the excess is a credit of the payment's own period";
}

TEST_F(TaxPaymentMatchingTest, AnOutsidePaymentClosesItsPeriod) {
    t.sale("2024-02-01", "100", "10");
    const Uuid inBooks = t.payment("2024-04-25", "6");
    t.payment("2024-04-26", "4"); // unlinked: Q1 takes nothing more
    // The filing's first payment of 3 has no entry in the books. Together with the 6 from the
    // books, added below as a later payment, its stored amount is 9.
    TaxFiling filing = t.filing("2024-01-01", "2024-03-31", "3", "2024-04-20", std::nullopt);
    filing.amount = dec("9");
    filing.laterPayments = std::vector<TaxPayment>{TaxPayment{inBooks, dec("6"), day("2024-04-25"), std::nullopt}};
    t.file(filing);
    const std::vector<TaxReturn> r = returns();
    ASSERT_TRUE(r[0].filing);
    // Only the outside 3 remains on the filing. The return owes 10 and still counts as paid,
    // because a payment from outside the books settles its period whatever the amount.
    EXPECT_EQ(r[0].filing->amount, dec("3"));
    EXPECT_EQ(r[0].filing->entryID, std::nullopt);
    EXPECT_EQ(r[0].filing->laterPayments, std::nullopt);
    EXPECT_EQ(r[0].status(day("2024-05-01")), TaxReturn::Status::paid);
    // 6 released from the filing plus 4 never linked make 10, both dated in the second quarter.
    EXPECT_EQ(r[1].unappliedCredit, dec("10")) << "the entry payment after it and the unlinked one";
}

TEST_F(TaxPaymentMatchingTest, AFilingWhosePaymentsAllWentElsewhereKeepsItsDates) {
    const Uuid paid = t.payment("2024-04-20", "10"); // Q1 owes nothing
    TaxFiling filing = t.filing("2024-01-01", "2024-03-31", "10", "2024-04-20", paid);
    filing.filedOn = day("2024-04-21");
    filing.linked = true;
    t.file(filing);
    // The payment is taken away because nothing is owed, which clears the amount, the entry and
    // the linked flag. The id and filing date survive, so the record that the return was filed is
    // not lost.
    const TaxFiling shown = *returns()[0].filing;
    EXPECT_TRUE(shown.amount.isZero());
    EXPECT_EQ(shown.entryID, std::nullopt);
    EXPECT_EQ(shown.linked, std::nullopt);
    EXPECT_EQ(shown.filedOn, day("2024-04-21"));
    EXPECT_EQ(shown.id, filing.id);
}

TEST_F(TaxPaymentMatchingTest, AReturnFiledButNotPaidTakesUnlinkedPayments) {
    t.sale("2024-02-01", "100", "10");
    TaxFiling filing = t.filing("2024-01-01", "2024-03-31", "0", "2024-04-10", std::nullopt);
    filing.filedOn = day("2024-04-10");
    filing.notPaid = true;
    t.file(filing);
    const Uuid paid = t.payment("2024-04-20", "10");
    // The stored filing is filled in, not replaced: it keeps its id instead of taking the
    // payment's, and the not-paid flag goes once a payment arrives.
    const TaxFiling shown = *returns()[0].filing;
    EXPECT_EQ(shown.id, filing.id);
    EXPECT_EQ(shown.filedOn, day("2024-04-10"));
    EXPECT_EQ(shown.notPaid, std::nullopt);
    EXPECT_EQ(shown.entryID, paid);
    EXPECT_EQ(shown.matchedAutomatically, true);
}

TEST_F(TaxPaymentMatchingTest, AUserFilingListsItsOwnPaymentsFirst) {
    t.sale("2024-02-01", "100", "10");
    const Uuid own = t.payment("2024-04-20", "6");
    t.file(t.filing("2024-01-01", "2024-03-31", "6", "2024-04-20", own));
    // The filing covers 6 of the 10 owed, so the return is still open for the remaining 4.
    const Uuid matched = t.payment("2024-04-22", "4");
    const TaxFiling shown = *returns()[0].filing;
    EXPECT_EQ(shown.amount, dec("10"));
    EXPECT_EQ(shown.entryID, own);
    ASSERT_TRUE(shown.laterPayments);
    EXPECT_EQ(*shown.laterPayments,
              (std::vector<TaxPayment>{TaxPayment{matched, dec("4"), day("2024-04-22"), std::nullopt}}));
    // One matched part is enough to flag the whole filing as automatic, although its first payment
    // was recorded by the user.
    EXPECT_EQ(shown.matchedAutomatically, true);
}

TEST_F(TaxPaymentMatchingTest, WithoutPaymentsTheReturnsAreThePlainOnes) {
    t.sale("2024-02-01", "100", "10");
    TaxFiling filed = t.filing("2024-01-01", "2024-03-31", "0", "2024-04-10", std::nullopt);
    filed.notPaid = true;
    // With no payments to deal out, this flag must not be recomputed or cleared; the loop below
    // compares each return in full with the one from taxReturn.
    filed.matchedAutomatically = true; // kept exactly as stored
    t.file(filed);
    const std::vector<TaxReturn> r = returns();
    for (std::size_t i = 0; i < kQuarters.size(); ++i) {
        EXPECT_EQ(r[i], taxReturn(t.books, t.vat, {t.salesTax, t.purchaseTax}, kQuarters[i]));
    }
}

TEST_F(TaxPaymentMatchingTest, ChangingAMatchPinsTheChosenEntry) {
    t.sale("2024-02-01", "100", "10");
    const Uuid first = t.payment("2024-04-20", "10");
    const Uuid second = t.payment("2024-04-21", "10");
    const TaxReturn q1 = returns()[0];
    // Both payments fit the 10 owed, and the older one is taken.
    ASSERT_EQ(q1.filing->entryID, first);

    // A copy of the whole workspace, so the comparison after the refused call would reveal a
    // change anywhere in the books.
    const Workspace before = t.books;
    EXPECT_THROW((void)changeTaxPaymentMatch(t.books, q1, Uuid::random()), TaxError);
    EXPECT_EQ(t.books, before);
    // Allowed because the current match was made automatically. It stores a filing that names the
    // second payment, which from then on counts as recorded by the user.
    const TaxFiling stored = changeTaxPaymentMatch(t.books, q1, second);
    EXPECT_EQ(stored.entryID, second);
    EXPECT_EQ(stored.linked, true);
    const std::vector<TaxReturn> after = returns();
    EXPECT_EQ(after[0].filing->entryID, second);
    EXPECT_EQ(after[0].filing->matchedAutomatically, std::nullopt);
    // With its return settled by the second payment, the first has nothing to pay, and its 10
    // become a credit of the quarter of 20 April.
    EXPECT_EQ(after[1].unappliedCredit, dec("10")) << "the first payment is matched around it";

    // A filing the user recorded is not open to a change of match.
    const Workspace userFiled = t.books;
    // A try block instead of EXPECT_THROW, because the error's case is checked as well as its
    // type.
    try {
        (void)changeTaxPaymentMatch(t.books, after[0], first);
        ADD_FAILURE();
    } catch (const TaxError& error) {
        EXPECT_EQ(error.errorCase(), TaxError::Case::notAPayment);
    }
    EXPECT_EQ(t.books, userFiled);
}

TEST_F(TaxPaymentMatchingTest, ABankPaymentOfLastQuartersTaxSettlesIt) {
    t.books.profile.openingDate = day("2023-12-31");
    t.sale("2024-02-01", "1000", "100");
    t.sale("2024-05-01", "500", "50");
    t.payment("2024-04-15", "100");
    // Here the periods are not passed in; taxReturns works them out from the books and the given
    // day. It lists the newest return first, the reverse of returns().
    const std::vector<TaxReturn> returns = taxReturns(t.books, day("2024-06-10"));
    ASSERT_EQ(returns.size(), 2u);
    const TaxReturn& q1 = returns[1];
    const TaxReturn& q2 = returns[0];
    EXPECT_EQ(q1.status(day("2024-06-10")), TaxReturn::Status::paid);
    EXPECT_EQ(q2.status(day("2024-06-10")), TaxReturn::Status::collecting);
    // The 100 was paid during the second quarter but belongs to the first. Counted here as well,
    // it would turn the 50 owed into a refund of 50.
    EXPECT_EQ(q2.refundDue(), dec("0"));
    EXPECT_EQ(q2.remaining(), dec("50"));
}

} // namespace
} // namespace kelvo
