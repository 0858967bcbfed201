/*
 * Checks how aging options sort a document into a bucket by its lateness or age, name the buckets
 * and travel through JSON. A bucket call takes the as-of date, the due date and the issue date,
 * and the options decide which of the last two counts. Aging by due date adds a Current bucket in
 * front of the periods, while aging by invoice date does not, so the same number of periods gives
 * one bucket fewer.
 */
#include <gtest/gtest.h>

#include "core/json/DecodingError.h"
#include "core/json/JsonCoding.h"
#include "core/reports/AgingOptions.h"
#include "support/ReportBooksSupport.h"

namespace kelvo {
namespace {

using test::day;
using AgeBy = AgingOptions::AgeBy;
using Length = AgingOptions::Length;

TEST(AgingOptionsTest, StandardBucketsByDaysLate) {
    const AgingOptions options = AgingOptions::standard();
    const LocalDate asOf = day("2024-06-30");
    const struct {
        int daysLate;
        int bucket;
    } cases[] = {{-5, 0}, {0, 0}, {1, 1}, {30, 1}, {31, 2}, {60, 2}, {61, 3}, {90, 3}, {91, 4}, {400, 4}};
    for (const auto& c : cases) {
        // The due date moves back from the as-of date by the days late, so -5 means due in five
        // days. The fixed issue date has no effect on this result.
        EXPECT_EQ(options.bucket(asOf, asOf.addingDays(-c.daysLate), day("2024-01-01")), c.bucket) << c.daysLate;
        // Customer statements have their own bucket function, which must agree with the standard
        // options at these edges.
        EXPECT_EQ(statementAgingBucket(c.daysLate), c.bucket) << c.daysLate;
    }
}

TEST(AgingOptionsTest, InvoiceDateBucketsAndMonthBuckets) {
    const AgingOptions byIssue = AgingOptions::make(AgeBy::invoiceDate, 4, Length::days7, true);
    const LocalDate asOf = day("2024-06-30");
    EXPECT_EQ(byIssue.bucket(asOf, asOf, day("2024-07-05")), 0) << "issued after the as-of date";
    // The upper edge belongs to the bucket: 7 days is still 0–7, and 8 days starts the next one.
    EXPECT_EQ(byIssue.bucket(asOf, asOf, asOf.addingDays(-7)), 0);
    EXPECT_EQ(byIssue.bucket(asOf, asOf, asOf.addingDays(-8)), 1);
    EXPECT_EQ(byIssue.bucket(asOf, asOf, asOf.addingDays(-100)), 3);

    const AgingOptions months = AgingOptions::make(AgeBy::dueDate, 3, Length::month, true);
    // One month after January 31 ends on February 29, the last day of that month, so the document
    // leaves the first month only on March 1.
    EXPECT_EQ(months.bucket(day("2024-02-29"), day("2024-01-31"), day("2024-01-01")), 1);
    EXPECT_EQ(months.bucket(day("2024-03-01"), day("2024-01-31"), day("2024-01-01")), 2);
    EXPECT_EQ(months.bucket(day("2025-03-01"), day("2024-01-31"), day("2024-01-01")), 3);
}

TEST(AgingOptionsTest, TitlesAndColumnKeys) {
    const struct {
        AgingOptions options;
        std::vector<std::string> keys;
    } cases[] = {
        {AgingOptions::standard(), {"Current", "1–30 days", "31–60 days", "61–90 days", "Over 90 days"}},
        {AgingOptions::make(AgeBy::invoiceDate, 4, Length::days7, true),
         {"0–7 days", "8–14 days", "15–21 days", "Over 21 days"}},
        {AgingOptions::make(AgeBy::dueDate, 3, Length::month, true),
         {"Current", "Up to 1 month", "1–2 months", "Over 2 months"}},
        {AgingOptions::make(AgeBy::dueDate, 2, Length::month, false), {"Current", "Up to 1 month", "Over 1 month"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.options.columnKeys(), c.keys);
        EXPECT_EQ(static_cast<int>(c.options.titles().size()), c.options.bucketCount());
    }
    // The statement's fixed titles must equal those of the standard options in the first case.
    const auto statement = statementAgingBuckets();
    EXPECT_EQ(std::vector<std::string>(statement.begin(), statement.end()), cases[0].keys);
}

TEST(AgingOptionsTest, PeriodsOutsideTheRangeAreClamped) {
    EXPECT_EQ(AgingOptions::make(AgeBy::dueDate, 1, Length::days30, true).periods, 2);
    EXPECT_EQ(AgingOptions::make(AgeBy::dueDate, 12, Length::days30, true).periods, 8);
    // A stored number is read as it stands and clamped where buckets are counted.
    const auto stored =
        decodeJson<AgingOptions>(R"({"ageBy":"dueDate","periods":40,"length":"days7","showsInvoices":true})");
    EXPECT_EQ(stored.periods, 40);
    // Periods are held between 2 and 8, so 40 counts as 8, plus Current makes 9 buckets with 8 as
    // the last index.
    EXPECT_EQ(stored.bucketCount(), 9);
    EXPECT_EQ(stored.bucket(day("2030-01-01"), day("2020-01-01"), day("2020-01-01")), 8);
    EXPECT_EQ(decodeJson<AgingOptions>(R"({"ageBy":"invoiceDate","periods":-3,"length":"days7","showsInvoices":true})")
                  .bucketCount(),
              2);
}

TEST(AgingOptionsTest, JsonNeedsAllFourKeys) {
    const AgingOptions options = AgingOptions::make(AgeBy::invoiceDate, 6, Length::days14, false);
    // The text is compared exactly, so the keys must come out in alphabetical order.
    EXPECT_EQ(encodeJson(AgingOptions::standard()),
              R"({"ageBy":"dueDate","length":"days30","periods":4,"showsInvoices":true})");
    EXPECT_EQ(decodeJson<AgingOptions>(encodeJson(options)), options);
    EXPECT_THROW((void)decodeJson<AgingOptions>(R"({"ageBy":"dueDate","periods":4,"length":"days30"})"), DecodingError);
    EXPECT_THROW(
        (void)decodeJson<AgingOptions>(R"({"ageBy":"due","periods":4,"length":"days30","showsInvoices":true})"),
        DecodingError);
}

} // namespace
} // namespace kelvo
