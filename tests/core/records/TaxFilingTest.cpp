/*
 * Checks the JSON form of a tax filing and the payments worked out from it. The filing stores its
 * whole amount and the later payments; payments() derives the first payment as the amount less the
 * later ones, and paymentEntryIDs() lists the entries behind the payments. The tests start from
 * filing() and change what they need.
 */
#include <gtest/gtest.h>

#include "core/json/DecodingError.h"
#include "core/records/TaxFiling.h"
#include "support/RecordCoding.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::id;

using test::day;
using test::dec;

// The period has no due date and the optional fields other than the entry stay unset, so without
// an entry this writes the required keys alone.
TaxFiling filing(const char* amount, std::optional<Uuid> entry) {
    TaxFiling f;
    f.id = id(1);
    f.accountID = id(2);
    f.period = TaxPeriod{day("2024-01-01"), day("2024-03-31"), std::nullopt};
    f.amount = dec(amount);
    f.paidOn = day("2024-04-20");
    f.entryID = entry;
    return f;
}

TEST(TaxFilingTest, FullFilingRoundTrips) {
    TaxFiling f = filing("150.25", id(3));
    f.period.due = day("2024-04-30");
    // The second payment has neither an entry nor its last field, and its amount is negative, so
    // unset optionals and signs are tested inside the list as well.
    f.laterPayments = std::vector<TaxPayment>{TaxPayment{id(4), dec("50.10"), day("2024-05-01"), true},
                                              TaxPayment{std::nullopt, dec("-0.05"), day("2024-06-01"), std::nullopt}};
    f.filedOn = day("2024-04-21");
    f.notPaid = false;
    f.linked = true;
    f.matchedAutomatically = true;
    test::expectRoundTrip(f);
}

TEST(TaxFilingTest, MinimalFilingWritesExactlyItsRequiredKeys) {
    const TaxFiling f = filing("0", std::nullopt);
    const std::string text = encodeJson(f);
    EXPECT_EQ(text, R"({"accountID":"00000000-0000-0000-0000-000000000002","amount":0,)"
                    R"("id":"00000000-0000-0000-0000-000000000001","paidOn":"2024-04-20",)"
                    R"("period":{"end":"2024-03-31","start":"2024-01-01"}})");
    const TaxFiling read = decodeJson<TaxFiling>(text);
    EXPECT_EQ(read, f);
    EXPECT_FALSE(read.notPaid.has_value()) << "a missing flag is none, not false";
    EXPECT_FALSE(read.laterPayments.has_value());
}

TEST(TaxFilingTest, RefusesMissingRequiredKeys) {
    // One thing is wrong in each: paidOn missing, the period without its end, the amount as text,
    // and a later payment with only an amount.
    const char* bad[] = {
        R"({"id":"00000000-0000-0000-0000-000000000001","accountID":"00000000-0000-0000-0000-000000000002","amount":0,"period":{"start":"2024-01-01","end":"2024-03-31"}})",
        R"({"id":"00000000-0000-0000-0000-000000000001","accountID":"00000000-0000-0000-0000-000000000002","amount":0,"paidOn":"2024-04-20","period":{"start":"2024-01-01"}})",
        R"({"id":"00000000-0000-0000-0000-000000000001","accountID":"00000000-0000-0000-0000-000000000002","amount":"0","paidOn":"2024-04-20","period":{"start":"2024-01-01","end":"2024-03-31"}})",
        R"({"id":"00000000-0000-0000-0000-000000000001","accountID":"00000000-0000-0000-0000-000000000002","amount":0,"paidOn":"2024-04-20","period":{"start":"2024-01-01","end":"2024-03-31"},"laterPayments":[{"amount":1}]})",
    };
    for (const char* text : bad) {
        EXPECT_THROW((void)decodeJson<TaxFiling>(text), DecodingError) << text;
    }
}

TEST(TaxFilingTest, PaymentsImplyTheFirstPayment) {
    // Nothing paid and no entry: no payments at all.
    EXPECT_TRUE(filing("0", std::nullopt).payments().empty());
    EXPECT_TRUE(filing("0", std::nullopt).paymentEntryIDs().empty());

    // 150 with a later payment of 50: the first payment is 100 on paidOn.
    TaxFiling paid = filing("150", id(3));
    paid.laterPayments = std::vector<TaxPayment>{TaxPayment{id(4), dec("50"), day("2024-05-01"), true}};
    const auto payments = paid.payments();
    ASSERT_EQ(payments.size(), 2u);
    // The first payment takes the filing's own entry and its paidOn day; its last field stays
    // unset.
    EXPECT_EQ(payments[0], (TaxPayment{id(3), dec("100"), day("2024-04-20"), std::nullopt}));
    EXPECT_EQ(payments[1], paid.laterPayments->front());
    EXPECT_EQ(paid.paymentEntryIDs(), (std::vector<Uuid>{id(3), id(4)}));

    // Paid outside the books: listed without an entry, left out of the entry ids.
    const TaxFiling outside = filing("80", std::nullopt);
    // With no later payments the first one is the whole 80.
    ASSERT_EQ(outside.payments().size(), 1u);
    EXPECT_FALSE(outside.payments()[0].entryID);
    EXPECT_TRUE(outside.paymentEntryIDs().empty());

    // Later payments making up the whole amount: no first payment shown.
    TaxFiling whole = filing("50", std::nullopt);
    whole.laterPayments = std::vector<TaxPayment>{TaxPayment{id(5), dec("50"), day("2024-05-01"), std::nullopt}};
    // Here 50 - 50 leaves 0, and a first payment of zero is not listed.
    EXPECT_EQ(whole.payments(), *whole.laterPayments);

    // A refund lowers the amount and is a later payment with a negative amount.
    TaxFiling refunded = filing("70", id(3));
    refunded.laterPayments = std::vector<TaxPayment>{TaxPayment{id(6), dec("-30"), day("2024-07-01"), std::nullopt}};
    // Subtracting the refund adds it back: 70 - (-30) = 100. The two payments sum to 70 again.
    EXPECT_EQ(refunded.payments()[0].amount, dec("100"));
    EXPECT_EQ(refunded.payments()[1].amount, dec("-30"));
}

} // namespace
} // namespace kelvo
