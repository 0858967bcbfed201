/*
 * Tests how entries converted from a foreign currency are brought back into balance when rounding
 * leaves a few cents. One group repairs an entry by changing the rate of a single line, and checks
 * when that must be refused. The other works on a EUR invoice in USD books: it computes the
 * balance left on the control account, tells whether a payment settles the document, and clears
 * the balance by rate or else by one rounding line. Amounts are divided by the rate to get the
 * reporting value, so a smaller rate gives a larger value.
 */
#include "core/ledger/ConvertedEntries.h"

#include <gtest/gtest.h>

#include "support/DocumentBooks.h"

namespace kelvo {
namespace {

using namespace test;

/// Asserts that `after` differs from `before` only in the rate of line `changed` (none: no change).
void expectOnlyRateChanged(const JournalEntry& before, const JournalEntry& after, std::optional<std::size_t> changed) {
    // Stops before the loop indexes past the shorter entry. An ASSERT leaves only this helper, so
    // the calling test runs on after a failure here.
    ASSERT_EQ(before.lines.size(), after.lines.size());
    for (std::size_t i = 0; i < before.lines.size(); ++i) {
        JournalLine expected = before.lines[i];
        if (changed && *changed == i) {
            // The rate must really differ, or an unrepaired entry would pass. The new rate is then
            // copied into the expected line, so the comparison below covers all its other fields
            // exactly.
            EXPECT_NE(after.lines[i].rate, before.lines[i].rate) << "line " << i;
            expected.rate = after.lines[i].rate;
        }
        EXPECT_EQ(after.lines[i], expected) << "line " << i;
    }
    // With the old lines put back, one comparison covers everything outside the lines, such as the
    // id and status.
    JournalEntry rest = after;
    rest.lines = before.lines;
    EXPECT_EQ(rest, before);
}

class ConvertedEntriesTest : public ::testing::Test {
protected:
    // Must stay the first member: the account initializers below call it, and initialization
    // follows declaration order.
    DocumentBooks books;
    Account bank = books.account(1, "Bank", AccountType::asset);
    Account receivable = books.account(2, "Accounts Receivable", AccountType::asset);
    Account sales = books.account(3, "Sales", AccountType::income);
    Account fees = books.account(4, "Fees", AccountType::expense);
    CurrencyCode eur = CurrencyCode::eur();

    /// Three EUR lines at 0.3 that balance in euros but not in dollars: 33.33 + 33.33 − 66.67.
    JournalEntry threeThirds() {
        return entry(1, {line(bank, "10.00", "0", eur, "0.3"), line(fees, "10.00", "0", eur, "0.3"),
                         line(sales, "0", "20.00", eur, "0.3")});
    }
};

TEST_F(ConvertedEntriesTest, RepairChangesTheRateOfTheLargestCandidateOnly) {
    const JournalEntry before = threeThirds();
    const JournalEntry after = balancedAtScale(before, 2, books.reporting, before.lines[0].id);
    expectOnlyRateChanged(before, after, 2);
    // The debits are 33.33 + 33.33 = 66.66, so the credit has to come down from 66.67 to 66.66.
    // The rate is derived from that target, 20.00 / 66.66, and not from a correction to the old
    // 0.3.
    EXPECT_EQ(after.lines[2].rate, dec("20.00") / dec("66.66"));
    EXPECT_EQ(after.lines[2].reportingAmount(2), dec("-66.66"));
    EXPECT_EQ(after.totalDebits(2), dec("66.66"));
    EXPECT_TRUE(after.isBalanced(2));
}

TEST_F(ConvertedEntriesTest, AnchorKeepsItsRateAndDefaultsToTheFirstLine) {
    const JournalEntry before = threeThirds();
    // Anchored on the credit line, the first debit line (equal magnitudes keep line order) moves.
    const JournalEntry anchoredOnCredit = balancedAtScale(before, 2, books.reporting, before.lines[2].id);
    expectOnlyRateChanged(before, anchoredOnCredit, 0);
    EXPECT_EQ(anchoredOnCredit.lines[0].reportingAmount(2), dec("33.34"));
    EXPECT_TRUE(anchoredOnCredit.isBalanced(2));

    // Without an anchor of its own the first line is kept.
    const JournalEntry byDefault = balancedForRounding(books.view(), before);
    // balancedForRounding takes the scale and reporting currency from the books, so it must agree
    // with balancedAtScale when that is given the same values.
    EXPECT_EQ(byDefault, balancedAtScale(before, 2, books.reporting, before.lines[0].id));
    EXPECT_EQ(balancedForRounding(books.view(), before, before.lines[2].id), anchoredOnCredit);
}

TEST_F(ConvertedEntriesTest, RepairIsRefusedWhereItWouldBeMoreThanRounding) {
    struct Case {
        const char* name;
        JournalEntry entry;
    };
    // This line has no amount in either column; its whole value of -9.99 comes from the
    // adjustment. Against 10.00 that leaves one cent, small enough for rounding, but there is no
    // amount to which a rate could apply.
    JournalLine adjusted = line(sales, "0", "0", eur, "1");
    adjusted.valueAdjustment = dec("-9.99");
    // Apart from the second case, each entry is off by just 0.01, so the size of the difference is
    // not what stops the repair. In the last one, 10.00 EUR at -1 is worth -10.00, and 10.00 +
    // 0.01 - 10.00 leaves the cent.
    const Case cases[] = {
        {"reporting currency only", entry(2, {line(bank, "10.00", "0"), line(sales, "0", "9.99")})},
        // 0.05 over three lines is beyond one cent per line.
        {"beyond one unit per line",
         entry(3, {line(bank, "5.05", "0"), line(fees, "5.00", "0"), line(sales, "0", "10.00", eur, "1")})},
        {"value adjustments are never touched", entry(4, {line(bank, "10.00", "0"), adjusted})},
        // A draft may hold a rate of 0: that line has no value, so the difference is no
        // rounding, and giving it a rate of 500 would hide the fault.
        {"zero rate on a draft",
         entry(5, {line(bank, "10.01", "0"), line(sales, "0", "10.00"), line(fees, "0", "5.00", eur, "0")},
               EntryStatus::draft)},
        {"negative rate",
         entry(6, {line(bank, "10.00", "0"), line(fees, "0.01", "0"), line(sales, "10.00", "0", eur, "-1")})},
    };
    for (const Case& c : cases) {
        // Refusal looks different in the two functions: balancedAtScale gives the entry back
        // unchanged, while proposedRepair gives no value.
        EXPECT_EQ(balancedAtScale(c.entry, 2, books.reporting, std::nullopt), c.entry) << c.name;
        EXPECT_EQ(proposedRepair(books.view(), c.entry), std::nullopt) << c.name;
    }
}

TEST_F(ConvertedEntriesTest, RepairAtTheLimitOfOneUnitPerLine) {
    // 5.03 + 5.00 - 10.00 = 0.03, exactly one cent for each of three lines, so the limit itself is
    // still allowed. The only foreign line goes to -10.03.
    const JournalEntry before =
        entry(7, {line(bank, "5.03", "0"), line(fees, "5.00", "0"), line(sales, "0", "10.00", eur, "1")});
    const JournalEntry after = balancedAtScale(before, 2, books.reporting, before.lines[0].id);
    expectOnlyRateChanged(before, after, 2);
    EXPECT_EQ(after.lines[2].reportingAmount(2), dec("-10.03"));
}

TEST_F(ConvertedEntriesTest, CandidateWithZeroTargetIsSkipped) {
    // 10.00 + 0.01 − 0.01 − 9.99 = 0.01: the first small line would go to 0, the next one works.
    const JournalEntry before = entry(8, {line(bank, "10.00", "0"), line(fees, "0.01", "0", eur, "1"),
                                          line(sales, "0", "0.02", eur, "2"), line(sales, "0", "9.99")});
    const JournalEntry after = balancedAtScale(before, 2, books.reporting, std::nullopt);
    expectOnlyRateChanged(before, after, 2);
    EXPECT_EQ(after.lines[2].rate, dec("1"));
    EXPECT_TRUE(after.isBalanced(2));
}

TEST_F(ConvertedEntriesTest, RepairAtOtherScales) {
    const JournalEntry before = threeThirds();
    // At scale 0: 33 + 33 − 67 = −1, within three units.
    const JournalEntry whole = balancedAtScale(before, 0, books.reporting, before.lines[0].id);
    expectOnlyRateChanged(before, whole, 2);
    EXPECT_TRUE(whole.isBalanced(0));
    // A scale beyond the decimal range gives the entry back.
    EXPECT_EQ(balancedAtScale(before, 400, books.reporting, std::nullopt), before);
}

TEST_F(ConvertedEntriesTest, OutOfBalanceListsPostedEntriesOnlyAndProposesRepairs) {
    const JournalEntry balanced = entry(10, {line(bank, "10.00", "0"), line(sales, "0", "10.00")});
    JournalEntry euros = threeThirds();
    // threeThirds numbers every entry it builds 1, so the copies placed in one list need ids of
    // their own.
    euros.id = documentBooksId(0xE0, 11);
    // One cent off with no foreign line: it is listed as out of balance, yet there is no rate to
    // change.
    const JournalEntry dollars = entry(12, {line(bank, "10.00", "0"), line(sales, "0", "9.99")});
    JournalEntry draft = threeThirds();
    draft.id = documentBooksId(0xE0, 13);
    draft.status = EntryStatus::draft;
    JournalEntry voided = dollars;
    voided.id = documentBooksId(0xE0, 14);
    voided.status = EntryStatus::void_;
    // The draft and the void entry are off by the same cent as the posted ones, so only their
    // status keeps them out. The result follows the order of the books: euros, then dollars.
    books.entries = RecordList<JournalEntry>{balanced, euros, draft, dollars, voided};

    const std::vector<JournalEntry> out = entriesOutOfBalance(books.view());
    ASSERT_EQ(out.size(), 2U);
    EXPECT_EQ(out[0], euros);
    EXPECT_EQ(out[1], dollars);

    const auto repaired = proposedRepair(books.view(), euros);
    ASSERT_TRUE(repaired.has_value());
    expectOnlyRateChanged(euros, *repaired, 2);
    EXPECT_TRUE(repaired->isBalanced(2));
    // Being listed does not mean that a repair exists. No proposal is also the answer for an entry
    // that already balances and for one without lines.
    EXPECT_EQ(proposedRepair(books.view(), dollars), std::nullopt);
    EXPECT_EQ(proposedRepair(books.view(), balanced), std::nullopt);
    EXPECT_EQ(proposedRepair(books.view(), entry(15, {})), std::nullopt);
}

/// A EUR invoice of 100.00 booked at 0.9 (111.11 USD on the receivable), in USD books.
class ConvertedEntriesSettlementTest : public ConvertedEntriesTest {
protected:
    // Initializing this from `receivable`, `sales` and `eur` works because base class members are
    // constructed before those of the derived class.
    JournalEntry issue = entry(
        20, {line(receivable, "100.00", "0", eur, "0.9", "INV-1"), line(sales, "0", "100.00", eur, "0.9", "INV-1")});
    // The invoice is not appended to the books; the functions under test get it as an argument.
    // Tests can therefore change its payments and credits without replacing a record.
    BusinessDocument invoice = document(1, DocumentKind::invoice, "INV-1", "100.00", sales, eur, issue.id);

    // Posts only the issuing entry, which puts 111.11 on the receivable. Tests add payment and
    // credit note entries themselves.
    void SetUp() override { books.entries.append(issue); }

    /// Payment lines at `rate`: bank debit and receivable credit of `amount` euros.
    std::vector<JournalLine> paymentLines(const char* amount, const char* rate) {
        // The control line is at index 1, and the tests below pass that index to clearing and
        // settling.
        return {line(bank, amount, "0", eur, rate), line(receivable, "0", amount, eur, rate)};
    }
};

TEST_F(ConvertedEntriesSettlementTest, ControlBalanceCountsPostingsPaymentsAndCreditNotesOnce) {
    // The two lines use different rates: the bank gets 40.00 / 0.8 = 50.00, while the receivable
    // goes down by 40.00 / 0.9 = 44.44.
    const JournalEntry paid =
        entry(21, {line(bank, "40.00", "0", eur, "0.8"), line(receivable, "0", "40.00", eur, "0.9")});
    const JournalEntry draftPaid =
        entry(22, {line(bank, "5.00", "0", eur, "0.8"), line(receivable, "0", "5.00", eur, "0.9")}, EntryStatus::draft);
    const JournalEntry credited =
        entry(23, {line(sales, "10.00", "0", eur, "0.9"), line(receivable, "0", "10.00", eur, "0.9")});
    books.entries.append(paid);
    books.entries.append(draftPaid);
    books.entries.append(credited);
    BusinessDocument note = document(2, DocumentKind::invoice, "CN-1", "10.00", sales, eur, credited.id);
    note.creditFor = invoice.id;
    // A credit names the note's document id, not an entry. The note has to be among the documents
    // for its posting, 10.00 / 0.9 = 11.11, to be found.
    books.documents.append(note);

    // Payments 1 and 3 name the same entry, payment 2 a draft and payment 4 an entry that is not
    // in the books. Only the first may change the balance.
    invoice.payments = {payment(1, "40.00", paid.id, "0.8"), payment(2, "5.00", draftPaid.id, "0.8"),
                        payment(3, "40.00", paid.id, "0.8"), payment(4, "1.00", documentBooksId(0xE0, 99))};
    invoice.credits = {DocumentCredit{note.id, LocalDate(), dec("10.00")},
                       DocumentCredit{documentBooksId(0xD0, 77), LocalDate(), dec("1.00")}};
    // 111.11 − 44.44 − 11.11; the draft, the unknown entry and the repeated payment add nothing.
    EXPECT_EQ(controlBalance(books.view(), invoice, receivable), dec("55.56"));
    // The same count works for another account: 50.00 from the posted payment. Counting the
    // repeated payment would give 100.00, and the draft would add 6.25.
    EXPECT_EQ(controlBalance(books.view(), invoice, bank), dec("50.00"));

    // An entry that is both a posting and a payment of the document counts once.
    invoice.payments = {payment(1, "100.00", issue.id)};
    invoice.credits.clear();
    EXPECT_EQ(controlBalance(books.view(), invoice, receivable), dec("111.11"));
}

TEST_F(ConvertedEntriesSettlementTest, SettlesOnlyWhatExactlyClearsAnIssuedForeignDocument) {
    const JournalEntry paid =
        entry(21, {line(bank, "40.00", "0", eur, "0.9"), line(receivable, "0", "40.00", eur, "0.9")});
    // Set before the copies below are taken, so that each variant except `overpaid` has 100.00 -
    // 40.00 = 60.00 still open.
    invoice.payments = {payment(1, "40.00", paid.id)};
    struct Case {
        const char* name;
        BusinessDocument document;
        const char* amount;
        bool refund;
        bool settles;
    };
    BusinessDocument inDollars = invoice;
    inDollars.currency = CurrencyCode::usd();
    BusinessDocument draft = invoice;
    draft.status = DocumentStatus::draft;
    BusinessDocument voided = invoice;
    voided.status = DocumentStatus::voided;
    BusinessDocument creditNote = invoice;
    creditNote.creditFor = documentBooksId(0xD0, 9);
    // 120.00 paid on 100.00 leaves 20.00 too much. Only a refund of that amount settles the
    // document; another payment of 20.00 would move it further away.
    BusinessDocument overpaid = invoice;
    overpaid.payments = {payment(1, "120.00", paid.id)};
    const Case cases[] = {
        {"the rest", invoice, "60.00", false, true},
        {"a cent short", invoice, "59.99", false, false},
        {"reporting currency", inDollars, "60.00", false, false},
        {"draft", draft, "60.00", false, false},
        {"void", voided, "60.00", false, false},
        {"credit note", creditNote, "60.00", false, false},
        {"refund of the overpayment", overpaid, "20.00", true, true},
        {"overpayment paid again", overpaid, "20.00", false, false},
    };
    for (const Case& c : cases) {
        // The amount is in the document's currency and must match the open amount exactly, so even
        // one cent short does not settle it.
        EXPECT_EQ(settles(books.view(), c.document, dec(c.amount), c.refund), c.settles) << c.name;
    }
}

TEST_F(ConvertedEntriesSettlementTest, ClearingChoosesTheControlLineRateOrGivesNothing) {
    const std::vector<JournalLine> lines = paymentLines("100.00", "0.95");
    // At 0.95 the control line is worth 105.26, which would leave 5.85 open. Its euro amount stays
    // at 100.00, and a new rate near 0.9 makes it worth exactly 111.11.
    const auto cleared = clearing(books.view(), dec("111.11"), 1, lines);
    ASSERT_TRUE(cleared.has_value());
    EXPECT_EQ((*cleared)[1].reportingAmount(2), dec("-111.11"));
    EXPECT_EQ((*cleared)[1].credit, dec("100.00"));
    EXPECT_EQ((*cleared)[0], lines[0]);

    // A control line whose value comes only from an adjustment. With no euro amount there is
    // nothing to divide, so no rate can be chosen.
    JournalLine adjusted = lines[1];
    adjusted.credit = Decimal();
    adjusted.valueAdjustment = dec("-111.10");
    struct Case {
        const char* name;
        const char* balance;
        std::size_t index;
        std::vector<JournalLine> lines;
    };
    // A rate changes the size of a line's value but not its side. A credit can clear only a debit
    // balance and a debit only a credit balance, and the second and third cases break that in both
    // directions.
    const Case cases[] = {
        {"nothing to clear", "0", 1, lines},
        {"credit line against a credit balance", "-111.11", 1, lines},
        {"debit line against a debit balance", "111.11", 0, lines},
        {"line without amount", "111.11", 1, {lines[0], adjusted}},
        {"index past the lines", "111.11", 2, lines},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clearing(books.view(), dec(c.balance), c.index, c.lines), std::nullopt) << c.name;
    }

    // A draft's rate of 0 on the control line is replaced by the chosen rate, not divided by.
    const auto fromZero = clearing(books.view(), dec("111.11"), 1, paymentLines("100.00", "0"));
    ASSERT_TRUE(fromZero.has_value());
    EXPECT_EQ((*fromZero)[1].reportingAmount(2), dec("-111.11"));
}

TEST_F(ConvertedEntriesSettlementTest, SettlingClearsByRateElseAddsOneRoundingLine) {
    // Unlike clearing, settling works out the balance from the books and the invoice itself:
    // 111.11 with nothing paid yet.
    const std::vector<JournalLine> byRate =
        settling(books.view(), invoice, receivable, 1, paymentLines("100.00", "0.95"));
    ASSERT_EQ(byRate.size(), 2U);
    EXPECT_EQ(byRate[1].reportingAmount(2) + dec("111.11"), Decimal());

    // A control line carrying only a value cannot take a rate: what is left is rounded away.
    const auto valued = [&](const char* value) {
        std::vector<JournalLine> lines = paymentLines("100.00", "0.9");
        lines[1].credit = Decimal();
        lines[1].valueAdjustment = dec(value);
        return lines;
    };
    // 111.11 - 111.10 leaves one cent. The lines passed in must stay as they are, with the
    // correction in a third line behind them.
    const std::vector<JournalLine> oneCent = valued("-111.10");
    const std::vector<JournalLine> rounded = settling(books.view(), invoice, receivable, 1, oneCent);
    ASSERT_EQ(rounded.size(), 3U);
    EXPECT_EQ(std::vector<JournalLine>(rounded.begin(), rounded.begin() + 2), oneCent);
    const JournalLine& rounding = rounded[2];
    EXPECT_EQ(rounding.accountID, receivable.id);
    EXPECT_EQ(rounding.debit, Decimal());
    EXPECT_EQ(rounding.credit, Decimal());
    // Both amounts are zero, so the line changes nothing in euros. Its entire effect is the value
    // adjustment of -0.01, which brings the receivable to zero in dollars.
    EXPECT_EQ(rounding.currency, eur);
    EXPECT_EQ(rounding.rate, dec("1"));
    EXPECT_EQ(rounding.memo, std::optional<std::string>("Rounding left on INV-1"));
    EXPECT_EQ(rounding.contactID, invoice.contactID);
    EXPECT_EQ(rounding.taxCodeID, std::nullopt);
    EXPECT_EQ(rounding.valueAdjustment, std::optional<Decimal>(dec("-0.01")));

    // Three cents on a document with no payments or credits is more than rounding.
    const std::vector<JournalLine> threeCents = valued("-111.08");
    EXPECT_EQ(settling(books.view(), invoice, receivable, 1, threeCents), threeCents);
    // Nothing left: unchanged.
    const std::vector<JournalLine> nothingLeft = valued("-111.11");
    EXPECT_EQ(settling(books.view(), invoice, receivable, 1, nothingLeft), nothingLeft);
    // With one earlier payment two cents are still rounding.
    invoice.payments = {payment(1, "0.00", documentBooksId(0xE0, 98))};
    EXPECT_EQ(settling(books.view(), invoice, receivable, 1, valued("-111.09")).size(), 3U);
}

TEST_F(ConvertedEntriesSettlementTest, SettlingNeverRoundsAroundAControlLineWithoutValue) {
    // A debit control line cannot clear a debit balance, and its rate of 0 gives no value.
    std::vector<JournalLine> lines = paymentLines("100.00", "0.9");
    // The credit has to be copied to the debit side before it is cleared, or the line would end up
    // without an amount.
    lines[1].debit = lines[1].credit;
    lines[1].credit = Decimal();
    lines[1].rate = Decimal();
    EXPECT_EQ(settling(books.view(), invoice, receivable, 1, lines), lines);
    // Index 5 is past the two lines, so there is no control line at all. The lines come back
    // unchanged here too, with no rounding line added.
    EXPECT_EQ(settling(books.view(), invoice, receivable, 5, lines), lines);
}

} // namespace
} // namespace kelvo
