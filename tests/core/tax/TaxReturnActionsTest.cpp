/*
 * Checks the actions that change the books for a tax return: paying it, recording a refund, filing
 * it and undoing a filing. Each test sets up a TaxBooks, computes the return with q1 and passes it
 * with the workspace to the action, then checks the posted entry, the stored filing and the status
 * of the recomputed return. Payments and refunds post an entry and record it on the filing, while
 * filing and undoing leave the entries alone. A refused action throws and must leave the workspace
 * exactly as it was.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/tax/TaxReturnActions.h"
#include "support/TaxBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::TaxBooks;

const char* const kQ1Start = "2024-01-01";
const char* const kQ1End = "2024-03-31";
// Passed in as today so that results do not depend on the clock. It lies after the quarter's end.
const LocalDate kToday = day("2024-04-15");

// Computes the return afresh on each call. Tests call it again after every action, because a
// return taken earlier would not show the new entry or filing.
TaxReturn q1(const TaxBooks& t) { return t.taxReturnFor(kQ1Start, kQ1End); }

TEST(TaxReturnActionsTest, PaymentPostsTwoLinesAndRecordsTheReportingAmount) {
    struct Case {
        const char* amount;
        // Without a currency the payment is in USD, the reporting currency here.
        std::optional<CurrencyCode> currency;
        const char* rate;
        const char* recorded;
    };
    // The recorded amount is the paid amount divided by the rate, rounded to cents: 110 / 1.1 =
    // 100 and 100 / 3 = 33.33.
    const Case cases[] = {
        {"100", std::nullopt, "1", "100"},
        {"110", CurrencyCode::eur(), "1.1", "100"},
        {"100", CurrencyCode::eur(), "3", "33.33"},
    };
    for (const Case& c : cases) {
        TaxBooks t;
        t.sale("2024-02-01", "1000", "100");
        const TaxFiling filing =
            payTaxReturn(t.books, q1(t), dec(c.amount), day("2024-04-10"), t.bank.id, c.currency, dec(c.rate), kToday);
        // The sale and the payment.
        ASSERT_EQ(t.books.entries.size(), 2u);
        const JournalEntry& entry = t.books.entries.back();
        // The memo joins the names of both tax codes with a plus sign, then gives the first and
        // last month of the period.
        EXPECT_EQ(entry.memo, "ST + IT return · 1/2024\u20133/2024");
        // The payment gets the first number of the JE series although the sale was posted before
        // it.
        EXPECT_EQ(entry.number, "JE-0001");
        EXPECT_EQ(entry.date, day("2024-04-10"));
        EXPECT_EQ(entry.status, EntryStatus::posted);
        EXPECT_EQ(entry.source, EntrySource::manual());
        ASSERT_EQ(entry.lines.size(), 2u);
        EXPECT_EQ(entry.lines[0].accountID, t.vat.id);
        // The lines keep the amount in the currency paid, 110 in the second case, while the filing
        // records its reporting value, 100.
        EXPECT_EQ(entry.lines[0].debit, dec(c.amount));
        EXPECT_EQ(entry.lines[1].accountID, t.bank.id);
        EXPECT_EQ(entry.lines[1].credit, dec(c.amount));
        EXPECT_EQ(entry.lines[1].currency, c.currency.value_or(CurrencyCode::usd()));
        EXPECT_EQ(entry.lines[1].rate, dec(c.rate));
        EXPECT_FALSE(entry.lines[0].taxCodeID || entry.lines[0].memo || entry.lines[0].contactID);

        EXPECT_EQ(filing.amount, dec(c.recorded)) << c.amount << " at " << c.rate;
        EXPECT_EQ(filing.entryID, entry.id);
        EXPECT_EQ(filing.paidOn, day("2024-04-10"));
        EXPECT_EQ(filing.period, q1(t).period);
        // A first payment posted by the action leaves these unset; the linked flag belongs to
        // filings that point at an entry already in the books.
        EXPECT_FALSE(filing.laterPayments || filing.filedOn || filing.notPaid || filing.linked);
        ASSERT_EQ(t.books.taxFilings.size(), 1u);
        EXPECT_EQ(t.books.taxFilings[0], filing);
    }
}

TEST(TaxReturnActionsTest, RefundPostsIntoTheAccountAndRecordsANegativePayment) {
    TaxBooks t;
    // Tax of 50 on a purchase with no sales leaves 50 owed back, without which a refund is
    // refused.
    t.purchase("2024-02-01", "500", "50");
    const TaxFiling filing =
        recordTaxRefund(t.books, q1(t), dec("50"), day("2024-04-20"), t.bank.id, std::nullopt, dec("1"), kToday);
    const JournalEntry& entry = t.books.entries.back();
    EXPECT_EQ(entry.memo, "ST + IT refund · 1/2024\u20133/2024");
    // The debit comes first here too, so the accounts swap places compared with a payment: the
    // bank receives and the tax account is credited.
    EXPECT_EQ(entry.lines[0].accountID, t.bank.id);
    EXPECT_EQ(entry.lines[0].debit, dec("50"));
    EXPECT_EQ(entry.lines[1].accountID, t.vat.id);
    EXPECT_EQ(entry.lines[1].credit, dec("50"));
    // The sign is the only thing in the amount that tells a refund from a payment.
    EXPECT_EQ(filing.amount, dec("-50"));
    EXPECT_EQ(q1(t).status(kToday), TaxReturn::Status::refunded);
}

TEST(TaxReturnActionsTest, SecondPaymentExtendsTheFiling) {
    TaxBooks t;
    t.sale("2024-02-01", "1000", "100");
    const TaxFiling first =
        payTaxReturn(t.books, q1(t), dec("60"), day("2024-04-10"), t.bank.id, std::nullopt, dec("1"), kToday);
    EXPECT_EQ(q1(t).status(kToday), TaxReturn::Status::partPaid);
    // Uses the recomputed return, which carries the filing of 60, so the 40 is added to it instead
    // of starting a second filing.
    const TaxFiling second =
        payTaxReturn(t.books, q1(t), dec("40"), day("2024-04-12"), t.bank.id, std::nullopt, dec("1"), kToday);
    EXPECT_EQ(second.id, first.id);
    EXPECT_EQ(second.amount, dec("100"));
    // The date and entry on the filing stay those of the first payment; the second is found only
    // in laterPayments, while the amount is the total.
    EXPECT_EQ(second.paidOn, day("2024-04-10"));
    EXPECT_EQ(second.entryID, first.entryID);
    ASSERT_TRUE(second.laterPayments);
    ASSERT_EQ(second.laterPayments->size(), 1u);
    EXPECT_EQ(second.laterPayments->front().amount, dec("40"));
    EXPECT_EQ(second.laterPayments->front().entryID, t.books.entries.back().id);
    EXPECT_EQ(t.books.entries.back().number, "JE-0002");
    EXPECT_EQ(t.books.taxFilings.size(), 1u);
    EXPECT_EQ(q1(t).status(kToday), TaxReturn::Status::paid);
}

TEST(TaxReturnActionsTest, PayingAReturnFiledAsNotPaidKeepsItsIdAndFilingDate) {
    TaxBooks t;
    t.sale("2024-02-01", "1000", "100");
    const TaxFiling filed = fileTaxReturn(t.books, q1(t), day("2024-04-05"), TaxFilingPayment::notPaid());
    EXPECT_EQ(filed.notPaid, true);
    EXPECT_EQ(filed.filedOn, day("2024-04-05"));
    // A filing can be taken back while it records no payment; after the payment below it no longer
    // can.
    EXPECT_TRUE(canUndoTaxFiling(t.books, q1(t)));
    const TaxFiling paid =
        payTaxReturn(t.books, q1(t), dec("100"), day("2024-04-10"), t.bank.id, std::nullopt, dec("1"), kToday);
    EXPECT_EQ(paid.id, filed.id);
    EXPECT_EQ(paid.filedOn, day("2024-04-05"));
    EXPECT_EQ(paid.notPaid, std::nullopt);
    EXPECT_EQ(paid.amount, dec("100"));
    EXPECT_FALSE(canUndoTaxFiling(t.books, q1(t)));
}

TEST(TaxReturnActionsTest, MemoWithoutCodesAndNumberFromTodaysYear) {
    TaxBooks t;
    // With yearly numbering the year comes from today, 2 January 2026, and not from the entry's
    // date in December 2025.
    t.books.numbering.yearly = true;
    t.sale("2025-11-01", "1000", "100");
    TaxReturn r = t.taxReturnFor("2025-10-01", "2025-12-31");
    // With no codes the joined name is empty, so the memo starts with the space that would have
    // followed it.
    r.codes.clear();
    payTaxReturn(t.books, r, dec("100"), day("2025-12-30"), t.bank.id, std::nullopt, dec("1"), day("2026-01-02"));
    EXPECT_EQ(t.books.entries.back().memo, " return · 10/2025\u201312/2025");
    EXPECT_EQ(t.books.entries.back().number, "JE-2026-0001");
}

TEST(TaxReturnActionsTest, FilingWithAnEntryLinksACandidate) {
    TaxBooks t;
    t.sale("2024-02-01", "1000", "100");
    const TaxReturn r = q1(t);
    // Posted after the return was computed, yet accepted, because the entry is looked up in the
    // current books.
    const Uuid paid = t.payment("2024-04-08", "100");
    const TaxFiling filing = fileTaxReturn(t.books, r, day("2024-04-09"), TaxFilingPayment::entry(paid));
    EXPECT_EQ(filing.entryID, paid);
    EXPECT_EQ(filing.amount, dec("100"));
    // The amount and payment date come from the linked entry, while the filing date is the one
    // passed in.
    EXPECT_EQ(filing.paidOn, day("2024-04-08"));
    EXPECT_EQ(filing.filedOn, day("2024-04-09"));
    EXPECT_EQ(filing.linked, true);
    EXPECT_EQ(t.books.entries.size(), 2u) << "no entry is posted or changed";
    EXPECT_EQ(q1(t).status(kToday), TaxReturn::Status::paid);
}

TEST(TaxReturnActionsTest, FilingNotPaidOrNothingOwed) {
    TaxBooks t;
    t.sale("2024-02-01", "1000", "100");
    const TaxFiling first = fileTaxReturn(t.books, q1(t), day("2024-04-05"), TaxFilingPayment::notPaid());
    const TaxFiling again = fileTaxReturn(t.books, q1(t), day("2024-04-06"), TaxFilingPayment::notPaid());
    // Filing again as not paid replaces the earlier filing under a new id, unlike a payment, which
    // keeps the id.
    EXPECT_NE(again.id, first.id);
    EXPECT_EQ(again.filedOn, day("2024-04-06"));
    ASSERT_EQ(t.books.taxFilings.size(), 1u);

    // On a return that records a payment, filing as not paid only sets the filing date.
    TaxBooks p;
    p.sale("2024-02-01", "1000", "100");
    const TaxFiling paid =
        payTaxReturn(p.books, q1(p), dec("40"), day("2024-04-02"), p.bank.id, std::nullopt, dec("1"), kToday);
    const TaxFiling filed = fileTaxReturn(p.books, q1(p), day("2024-04-07"), TaxFilingPayment::notPaid());
    // Comparing with a copy of the paid filing shows that nothing but the date changes. In
    // particular the not-paid flag stays unset, although 60 is still owed.
    TaxFiling expected = paid;
    expected.filedOn = day("2024-04-07");
    EXPECT_EQ(filed, expected);

    // Nothing owed: a filing of amount 0 without the not-paid flag.
    TaxBooks z;
    const TaxFiling nothing = fileTaxReturn(z.books, q1(z), day("2024-04-03"), TaxFilingPayment::nothingOwed());
    EXPECT_EQ(nothing.amount, dec("0"));
    EXPECT_EQ(nothing.notPaid, std::nullopt);
    EXPECT_EQ(nothing.entryID, std::nullopt);
    EXPECT_EQ(nothing.filedOn, day("2024-04-03"));
    EXPECT_EQ(q1(z).status(kToday), TaxReturn::Status::filed);
    // A return that owes nothing is closed by filing alone, without a payment.
    EXPECT_FALSE(q1(z).isOpen(kToday));
}

TEST(TaxReturnActionsTest, UndoRemovesOnlyFilingsWithoutPayments) {
    TaxBooks t;
    t.sale("2024-02-01", "1000", "100");
    fileTaxReturn(t.books, q1(t), day("2024-04-05"), TaxFilingPayment::notPaid());
    // Kept to compare storage, which is stricter than comparing contents: undoing must not even
    // rewrite the list of entries.
    const auto entries = t.books.entries;
    undoTaxFiling(t.books, q1(t));
    EXPECT_TRUE(t.books.taxFilings.empty());
    EXPECT_TRUE(t.books.entries.sharesStorageWith(entries));

    // A stored filing without a filing date cannot be taken back, even without payment.
    t.file(t.filing(kQ1Start, kQ1End, "0", "2024-04-05", std::nullopt));
    EXPECT_FALSE(canUndoTaxFiling(t.books, q1(t)));
}

TEST(TaxReturnActionsTest, KeepLeavesOneFilingPerAccountAndPeriodStart) {
    TaxBooks t;
    t.sale("2024-02-01", "1000", "100");
    TaxFiling a = t.filing(kQ1Start, kQ1End, "0", "2024-04-01", std::nullopt);
    a.filedOn = day("2024-04-01");
    a.notPaid = true;
    // Ends on another day than the first filing but starts on the same one. The start decides
    // which filings belong together, so this one counts as a duplicate.
    TaxFiling b = t.filing(kQ1Start, "2024-01-31", "0", "2024-04-02", std::nullopt);
    TaxFiling other = t.filing("2024-04-01", "2024-06-30", "0", "2024-07-01", std::nullopt);
    t.file(a);
    t.file(b);
    t.file(other);
    EXPECT_EQ(q1(t).filing, a) << "the first stored filing belongs to the return";
    const TaxFiling paid =
        payTaxReturn(t.books, q1(t), dec("100"), day("2024-04-10"), t.bank.id, std::nullopt, dec("1"), kToday);
    EXPECT_EQ(paid.id, a.id);
    // Paying drops both filings that start on 1 January and appends the updated one, so the next
    // quarter's filing moves to the front: three become two.
    ASSERT_EQ(t.books.taxFilings.size(), 2u);
    EXPECT_EQ(t.books.taxFilings[0], other);
    EXPECT_EQ(t.books.taxFilings[1], paid);
}

// One refused call. Setup and action are separate so that the workspace can be copied between
// them, and a refusal is then compared with the books as they stood just before the call.
struct Refusal {
    const char* name;
    std::function<void(TaxBooks&)> setUp;
    std::function<void(TaxBooks&)> act;
    TaxError::Case error;
};

TEST(TaxReturnActionsTest, RefusalsChangeNothing) {
    // This helper and the ones below return functions with their arguments captured by value, so
    // that each row of the table reads as a short phrase.
    const auto owes = [](const char* tax) { return [tax](TaxBooks& t) { t.sale("2024-02-01", "1000", tax); }; };
    const auto paidInFull = [](TaxBooks& t) {
        t.sale("2024-02-01", "1000", "100");
        // The payment is posted while the arguments are evaluated, so its entry exists before the
        // filing that names it is stored.
        t.file(t.filing(kQ1Start, kQ1End, "100", "2024-04-02", t.payment("2024-04-02", "100")));
    };
    const auto pay = [](const char* amount) {
        return [amount](TaxBooks& t) {
            payTaxReturn(t.books, q1(t), dec(amount), day("2024-04-10"), t.bank.id, std::nullopt, dec("1"), kToday);
        };
    };
    const auto refund = [](const char* amount) {
        return [amount](TaxBooks& t) {
            recordTaxRefund(t.books, q1(t), dec(amount), day("2024-04-10"), t.bank.id, std::nullopt, dec("1"), kToday);
        };
    };
    const auto file = [](TaxFilingPayment payment) {
        return [payment](TaxBooks& t) { fileTaxReturn(t.books, q1(t), day("2024-04-10"), payment); };
    };
    const Refusal cases[] = {
        {"pay a paid return", paidInFull, pay("10"), TaxError::Case::alreadyPaid},
        {"pay nothing", owes("100"), pay("0"), TaxError::Case::nothingOwed},
        {"refund a paid return", paidInFull, refund("10"), TaxError::Case::alreadyPaid},
        {"refund when none is due", owes("100"), refund("10"), TaxError::Case::nothingOwedBack},
        {"refund nothing", [](TaxBooks& t) { t.purchase("2024-02-01", "500", "50"); }, refund("-5"),
         TaxError::Case::nothingOwed},
        {"file a paid return", paidInFull, file(TaxFilingPayment::notPaid()), TaxError::Case::alreadyPaid},
        {"file with an entry that is not a candidate", owes("100"),
         [](TaxBooks& t) {
             // The sale is the only entry at this point. It is in the books but credits the tax
             // account, so it is no candidate.
             const Uuid sale = t.books.entries.back().id;
             fileTaxReturn(t.books, q1(t), day("2024-04-10"), TaxFilingPayment::entry(sale));
         },
         TaxError::Case::notAPayment},
        {"file not paid with nothing owed", owes("0"), file(TaxFilingPayment::notPaid()), TaxError::Case::nothingOwed},
        {"file nothing owed while tax is owed", owes("100"), file(TaxFilingPayment::nothingOwed()),
         TaxError::Case::notAPayment},
        {"file nothing owed on a part-paid return",
         [](TaxBooks& t) {
             // 40 of 100 is paid. The same claim gives a different error here than on the unpaid
             // return above, because a payment is already recorded.
             t.sale("2024-02-01", "1000", "100");
             t.file(t.filing(kQ1Start, kQ1End, "40", "2024-04-02", t.payment("2024-04-02", "40")));
         },
         file(TaxFilingPayment::nothingOwed()), TaxError::Case::alreadyPaid},
        {"undo without a filing", owes("100"), [](TaxBooks& t) { undoTaxFiling(t.books, q1(t)); },
         TaxError::Case::notFiled},
        {"undo a paid filing", paidInFull, [](TaxBooks& t) { undoTaxFiling(t.books, q1(t)); },
         TaxError::Case::notFiled},
    };
    for (const Refusal& c : cases) {
        TaxBooks t;
        c.setUp(t);
        const Workspace before = t.books;
        // Caught by hand so that the error's case and text can be checked along with its type.
        try {
            c.act(t);
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const TaxError& error) {
            EXPECT_EQ(error.errorCase(), c.error) << c.name;
            EXPECT_STREQ(error.what(), TaxError::sentence(c.error)) << c.name;
        }
        // Compares the whole workspace, so neither a posted entry nor a changed filing may be left
        // behind.
        EXPECT_EQ(t.books, before) << c.name;
    }
}

TEST(TaxReturnActionsTest, AutomaticallyMatchedPaidReturnMayStillBeFiled) {
    TaxBooks t;
    t.sale("2024-02-01", "1000", "100");
    TaxFiling matched = t.filing(kQ1Start, kQ1End, "100", "2024-04-02", t.payment("2024-04-02", "100"));
    // The only difference from the paid return that the table above expects to be refused with
    // alreadyPaid. The payment was matched for the user, so the return still has to be open for
    // filing.
    matched.matchedAutomatically = true;
    t.file(matched);
    const TaxFiling filed = fileTaxReturn(t.books, q1(t), day("2024-04-09"), TaxFilingPayment::notPaid());
    EXPECT_EQ(filed.id, matched.id);
    EXPECT_EQ(filed.filedOn, day("2024-04-09"));
}

TEST(TaxReturnActionsTest, PaymentInAClosedPeriodIsRefusedWithoutFilingChange) {
    TaxBooks t;
    t.sale("2024-02-01", "1000", "100");
    // The closing day itself is closed: a payment dated 30 April is refused.
    t.books.closedThrough = day("2024-04-30");
    const Workspace before = t.books;
    try {
        payTaxReturn(t.books, q1(t), dec("100"), day("2024-04-30"), t.bank.id, std::nullopt, dec("1"), kToday);
        ADD_FAILURE() << "not refused";
    } catch (const LedgerError& error) {
        EXPECT_EQ(error.errorCase(), LedgerError::Case::periodClosed);
    }
    // The posting fails, so no filing may be stored that names an entry which does not exist.
    EXPECT_EQ(t.books, before);
}

} // namespace
} // namespace kelvo
