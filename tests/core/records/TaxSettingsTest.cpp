/*
 * Checks how tax settings find the fiscal year of a day, keep the tax paid for each year, and are
 * written and read. Paid amounts are stored under the text of the year's first day.
 */
#include <gtest/gtest.h>

#include "core/json/DecodingError.h"
#include "core/records/TaxSettings.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

TEST(TaxSettingsTest, FiscalYearStartsInTheStartMonth) {
    TaxSettings settings;
    EXPECT_EQ(settings.fiscalYearStart(day("2024-12-31")), day("2024-01-01"));
    // With a July start, 2025-06-30 still belongs to the year begun on 2024-07-01; the next day
    // opens a new one.
    settings.fiscalYearStartMonth = 7;
    EXPECT_EQ(settings.fiscalYearStart(day("2025-06-30")), day("2024-07-01"));
    EXPECT_EQ(settings.fiscalYearStart(day("2025-07-01")), day("2025-07-01"));
    // Assigning 13 is accepted; it is the computation that throws.
    settings.fiscalYearStartMonth = 13;
    EXPECT_THROW((void)settings.fiscalYearStart(day("2025-07-01")), DateError);
}

TEST(TaxSettingsTest, ZeroRemovesThePaidAmount) {
    TaxSettings settings;
    settings.setPaid(dec("120.50"), day("2024-01-01"));
    settings.setPaid(dec("-3"), day("2025-01-01"));
    // August finds the amount stored for 2024-01-01, the first day of its fiscal year.
    EXPECT_EQ(settings.paidOn(day("2024-08-01")), dec("120.5"));
    // Zero erases the stored year instead of storing a zero, and paid() then answers zero for the
    // missing year.
    settings.setPaid(Decimal(), day("2024-01-01"));
    EXPECT_EQ(settings.paid(day("2024-01-01")), Decimal());
    EXPECT_EQ(settings.paidByYear, (std::map<std::string, Decimal>{{"2025-01-01", dec("-3")}}));
    EXPECT_EQ(TaxSettings::yearKey(LocalDate(12, 4, 1)), "0012-04-01");
}

TEST(TaxSettingsTest, WritesThreeKeysAndReadsOlderForms) {
    EXPECT_EQ(encodeJson(TaxSettings{}), R"({"fiscalYearStartMonth":1,"incomeTaxRate":0.25,"paidByYear":{}})");
    EXPECT_EQ(decodeJson<TaxSettings>(R"({"incomeTaxRate":0.25})"), TaxSettings{});
    EXPECT_EQ(decodeJson<TaxSettings>(R"({"incomeTaxRate":0.25,"paidThisYear":0})"), TaxSettings{});
    // The rate is required; the start month may be missing, but 0 is refused.
    EXPECT_THROW((void)decodeJson<TaxSettings>(R"({"fiscalYearStartMonth":1})"), DecodingError);
    EXPECT_THROW((void)decodeJson<TaxSettings>(R"({"incomeTaxRate":0.25,"fiscalYearStartMonth":0})"), DecodingError);

    const TaxSettings older = decodeJson<TaxSettings>(R"({"incomeTaxRate":0.25,"paidThisYear":7})");
    EXPECT_EQ(older.paidThisYear(), dec("7")) << "without a saved day, the year of today";
}

} // namespace
} // namespace kelvo
