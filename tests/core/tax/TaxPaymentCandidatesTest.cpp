/*
 * Checks which entries taxPaymentCandidates offers as payments of a return, in what order, and
 * which one likelyPayment picks. Each test fills a TaxBooks, computes the return and passes both
 * on. The return is a value worked out at that moment, so its place among the postings and filings
 * matters.
 */
#include <gtest/gtest.h>

#include "core/tax/TaxPaymentCandidates.h"
#include "support/TaxBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
using test::TaxBooks;

// Reduces candidates to date and amount as text, keeping their order, so one comparison checks
// selection, order and rounding.
std::vector<std::pair<std::string, std::string>> datesAndAmounts(const std::vector<TaxPaymentCandidate>& candidates) {
    std::vector<std::pair<std::string, std::string>> result;
    for (const auto& c : candidates) result.emplace_back(c.entry.date.toString(), c.amount.toString());
    return result;
}

TEST(TaxPaymentCandidatesTest, KeepsOnlyUntaxedNetDebitsIntoTheTaxAccount) {
    TaxBooks t;
    t.sale("2024-01-10", "8000", "800");
    t.payment("2023-12-31", "1200");       // before the period
    t.payment("2024-02-01", "1200");       // inside the period: fine
    t.purchase("2024-02-02", "200", "20"); // carries a tax code
    t.post("2024-02-03", {TaxBooks::line(t.bank, "30", "0"), TaxBooks::line(t.vat, "0", "30")}); // a refund
    t.payment("2024-02-04", "500");
    // Has the accounts and sides of a payment, but a draft is not offered.
    t.post("2024-02-05", {TaxBooks::line(t.vat, "9", "0"), TaxBooks::line(t.bank, "0", "9")}, EntryStatus::draft);
    // An entry that a filing already records is not offered again, even though that filing covers
    // another quarter.
    const Uuid used = t.payment("2024-02-06", "333");
    t.file(t.filing("2023-10-01", "2023-12-31", "333", "2024-02-06", used));
    // 1,000 to the tax account and 500 elsewhere, one bank credit.
    t.post("2024-02-07", {TaxBooks::line(t.vat, "1000", "0"), TaxBooks::line(t.expenses, "500", "0"),
                          TaxBooks::line(t.bank, "0", "1500")});
    // A euro line counts at its rounded reporting value: 100 at 3 is 33.33.
    JournalLine euros = TaxBooks::line(t.vat, "100", "0");
    euros.currency = CurrencyCode::eur();
    euros.rate = dec("3");
    JournalLine bank = TaxBooks::line(t.bank, "0", "100");
    bank.currency = CurrencyCode::eur();
    bank.rate = dec("3");
    t.post("2024-02-08", {euros, bank});

    const TaxReturn r = t.taxReturnFor("2024-01-01", "2024-03-31");
    // No amount here is pulled forward as an exact match, so the order is simply newest first. The
    // split entry counts with the 1000 on the tax account, not its bank total of 1500.
    EXPECT_EQ(datesAndAmounts(taxPaymentCandidates(t.books, r)),
              (std::vector<std::pair<std::string, std::string>>{
                  {"2024-02-08", "33.33"}, {"2024-02-07", "1000"}, {"2024-02-04", "500"}, {"2024-02-01", "1200"}}));
}

TEST(TaxPaymentCandidatesTest, ExactMatchesFirstThenNewestAndLikelyAfterThePeriod) {
    TaxBooks t;
    t.sale("2024-01-10", "8000", "800");
    // The return as it stood before the payments, with a net of 800.
    const TaxReturn r = t.taxReturnFor("2024-01-01", "2024-03-31");
    t.payment("2024-03-10", "800");
    // Newer than the 800 of 10 March, yet listed last, because an amount equal to what is owed
    // outranks the date.
    t.payment("2024-03-20", "500");
    t.payment("2024-04-05", "800");
    t.payment("2024-03-31", "800");
    EXPECT_EQ(datesAndAmounts(taxPaymentCandidates(t.books, r)),
              (std::vector<std::pair<std::string, std::string>>{
                  {"2024-04-05", "800"}, {"2024-03-31", "800"}, {"2024-03-10", "800"}, {"2024-03-20", "500"}}));
    // Three candidates match 800 exactly; only the one of 5 April lies after the period end.
    const std::optional<JournalEntry> likely = likelyPayment(t.books, r);
    ASSERT_TRUE(likely);
    EXPECT_EQ(likely->date, day("2024-04-05"));

    // With the end date as the only exact match the result is empty, so the date must be strictly
    // later than the period end.
    TaxBooks onEnd;
    onEnd.sale("2024-01-10", "8000", "800");
    onEnd.payment("2024-03-31", "800");
    EXPECT_FALSE(likelyPayment(onEnd.books, onEnd.taxReturnFor("2024-01-01", "2024-03-31")))
        << "a payment on the period end is listed but not likely";
}

TEST(TaxPaymentCandidatesTest, PartPaidReturnsTargetWhatRemains) {
    TaxBooks t;
    t.sale("2024-01-10", "8000", "800");
    const Uuid first = t.payment("2024-04-02", "500");
    t.file(t.filing("2024-01-01", "2024-03-31", "500", "2024-04-02", first));
    // Equal to the full net of 800 and newer than the 300, so it would win if the 500 already paid
    // were ignored.
    t.payment("2024-04-20", "800");
    t.payment("2024-04-10", "300");
    // Computed after the filing is stored; taken earlier, the return would not be part paid. What
    // remains is 800 - 500 = 300.
    const TaxReturn r = t.taxReturnFor("2024-01-01", "2024-03-31");
    ASSERT_TRUE(r.isPartPaid());
    EXPECT_EQ(taxPaymentTarget(r), dec("300"));
    const std::optional<JournalEntry> likely = likelyPayment(t.books, r);
    ASSERT_TRUE(likely);
    EXPECT_EQ(likely->date, day("2024-04-10"));
}

} // namespace
} // namespace kelvo
