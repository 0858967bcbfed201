/*
 * Pins down how a table of dated exchange rates looks up, stores, converts and serialises its
 * entries. Rates are quoted as foreign units per one unit of the reporting currency, so converting
 * into that currency divides by the rate. Lookups take the newest entry dated on or before the day
 * asked for, which makes date order the rule that construction, set and decoding must keep.
 * Conversion and revaluation come back empty when a rate they need can't be found. The tests build
 * their own tables, mostly from one two-entry fixture, and share no state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/json/JsonCoding.h"
#include "core/money/ExchangeRates.h"
#include "support/Values.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;
// The rate is how many dollars one reporting unit buys: with SGD reporting, 0.74 means 1 SGD =
// 0.74 USD.
ExchangeRate usdRate(const char* date, const char* rate) {
    return ExchangeRate{CurrencyCode::usd(), day(date), dec(rate)};
}

// Reporting SGD with USD at 0.74 from 2024-01-01 and at 0.75 from 2024-02-01.
RateTable sgdTable() {
    return RateTable(CurrencyCode::sgd(), {usdRate("2024-01-01", "0.74"), usdRate("2024-02-01", "0.75")});
}

// Turns the optional result into text so that a missing rate ("none") and a found one fit in the
// same table of expected values. Comparing text also pins how the rate is written.
std::string rateText(const RateTable& table, const CurrencyCode& code, const char* date) {
    const auto rate = table.rate(code, day(date));
    return rate ? rate->toString() : "none";
}

TEST(ExchangeRatesTest, ReportingCurrencyAlwaysHasRateOne) {
    EXPECT_EQ(rateText(RateTable(CurrencyCode::sgd(), {}), CurrencyCode::sgd(), "2024-01-01"), "1");
    RateTable table = sgdTable();
    // An entry for the reporting currency itself may be stored, but the lookup below still answers
    // 1, not 2.
    table.set(ExchangeRate{CurrencyCode::sgd(), day("2024-01-01"), dec("2")});
    EXPECT_EQ(rateText(table, CurrencyCode::sgd(), "2024-03-01"), "1");
}

TEST(ExchangeRatesTest, UsesTheLatestRateOnOrBeforeTheDay) {
    const RateTable table = sgdTable();
    // The cases sit on both sides of each change: the day before the first entry has no rate, and
    // the last entry stays in force with no end date.
    const struct {
        const char* date;
        const char* rate;
    } cases[] = {
        {"2023-12-31", "none"}, {"2024-01-01", "0.74"}, {"2024-01-31", "0.74"},
        {"2024-02-01", "0.75"}, {"2030-06-15", "0.75"},
    };
    for (const auto& c : cases) EXPECT_EQ(rateText(table, CurrencyCode::usd(), c.date), c.rate) << c.date;
    EXPECT_EQ(rateText(table, CurrencyCode::eur(), "2024-03-01"), "none");
}

TEST(ExchangeRatesTest, SortsRatesGivenOutOfOrder) {
    const RateTable table(CurrencyCode::sgd(), {usdRate("2024-02-01", "0.75"), usdRate("2024-01-01", "0.74"),
                                                usdRate("2024-03-01", "0.76")});
    // An ASSERT, not an EXPECT: the indexing below would read out of bounds if the count were
    // wrong.
    ASSERT_EQ(table.rates().size(), 3u);
    EXPECT_EQ(table.rates()[0].date, day("2024-01-01"));
    EXPECT_EQ(table.rates()[2].date, day("2024-03-01"));
    EXPECT_EQ(rateText(table, CurrencyCode::usd(), "2024-01-15"), "0.74");
    EXPECT_EQ(rateText(table, CurrencyCode::usd(), "2024-02-15"), "0.75");
    // Rebuilding from the already sorted rates must give an equal table, so sorting changes
    // nothing the second time.
    EXPECT_EQ(table, RateTable(CurrencyCode::sgd(), table.rates()));
}

TEST(ExchangeRatesTest, OfTwoRatesOnOneDateTheLaterStoredWins) {
    // Sorting must keep the given order of entries that share a date, since that order decides the
    // winner.
    const RateTable table(CurrencyCode::sgd(), {usdRate("2024-01-01", "0.74"), usdRate("2024-01-01", "0.8")});
    EXPECT_EQ(rateText(table, CurrencyCode::usd(), "2024-01-01"), "0.8");
}

TEST(ExchangeRatesTest, SetReplacesTheRateOfTheSameDateAndKeepsDateOrder) {
    RateTable table = sgdTable();
    table.set(usdRate("2024-01-01", "0.76"));
    ASSERT_EQ(table.rates().size(), 2u);
    EXPECT_EQ(table.rates()[0], usdRate("2024-01-01", "0.76"));

    // A date not yet stored is inserted between its neighbours, here at index 1, between January 1
    // and February 1.
    table.set(usdRate("2024-01-15", "0.77"));
    ASSERT_EQ(table.rates().size(), 3u);
    EXPECT_EQ(table.rates()[1], usdRate("2024-01-15", "0.77"));
    EXPECT_EQ(rateText(table, CurrencyCode::usd(), "2024-01-20"), "0.77");

    // A rate of another currency lands after the rates already stored for its date.
    table.set(ExchangeRate{CurrencyCode::eur(), day("2024-01-15"), dec("0.68")});
    EXPECT_EQ(table.rates()[2].currency, CurrencyCode::eur());
}

TEST(ExchangeRatesTest, RemoveDropsOnlyThatCurrencyAndDate) {
    RateTable table = sgdTable();
    table.set(ExchangeRate{CurrencyCode::eur(), day("2024-01-01"), dec("0.68")});
    table.remove(CurrencyCode::usd(), day("2024-01-01"));
    ASSERT_EQ(table.rates().size(), 2u);
    EXPECT_EQ(table.rates()[0].currency, CurrencyCode::eur());
    const RateTable before = table;
    // Removal matches the exact date, unlike lookup: the February rate applies on May 5, yet
    // nothing is dropped.
    table.remove(CurrencyCode::usd(), day("2024-05-05"));
    EXPECT_EQ(table, before);
}

TEST(ExchangeRatesTest, ConvertsAndRoundsToTheReportingMinorUnits) {
    const RateTable sgd = sgdTable();
    // 100 / 0.74 = 135.135..., which rounds to 135.14.
    EXPECT_EQ(sgd.toReporting(Money(dec("100"), CurrencyCode::usd()), day("2024-01-10")),
              Money(dec("135.14"), CurrencyCode::sgd()));
    // The amount is already in SGD, so the rate is 1 and only rounding acts. The tie 12.345 goes
    // to 12.35, where half-even rounding would give 12.34.
    EXPECT_EQ(sgd.toReporting(Money(dec("12.345"), CurrencyCode::sgd()), day("2024-01-10")),
              Money(dec("12.35"), CurrencyCode::sgd()));
    EXPECT_EQ(sgd.toReporting(Money(dec("100"), CurrencyCode::usd()), day("2023-12-31")), std::nullopt);

    const RateTable jpy(CurrencyCode("JPY"), {usdRate("2024-01-01", "0.0068")});
    const auto yen = jpy.toReporting(Money(dec("100"), CurrencyCode::usd()), day("2024-01-10"));
    ASSERT_TRUE(yen.has_value());
    EXPECT_EQ(yen->amount.toString(), "14706"); // 14705.88... to whole yen
    EXPECT_EQ(yen->currency, CurrencyCode("JPY"));
}

TEST(ExchangeRatesTest, RevaluationRoundsEachSideFirst) {
    const RateTable table = sgdTable();
    const Money thousand(dec("1000"), CurrencyCode::usd());
    // The value on the second day minus that on the first: 1000 / 0.75 = 1333.33, less 1000 / 0.74
    // = 1351.35, gives -18.02.
    EXPECT_EQ(table.revaluation(thousand, day("2024-01-10"), day("2024-02-10")),
              Money(dec("-18.02"), CurrencyCode::sgd()));
    // A missing rate at either end leaves the whole result empty; it isn't counted as zero.
    EXPECT_EQ(table.revaluation(thousand, day("2023-12-01"), day("2024-02-10")), std::nullopt);
    EXPECT_EQ(table.revaluation(thousand, day("2024-02-10"), day("2023-12-01")), std::nullopt);
}

TEST(ExchangeRatesTest, RatesOfZeroOrBelowAreNeverUsed) {
    for (const char* bad : {"0", "0.000", "-0.74"}) {
        RateTable table = sgdTable();
        table.set(usdRate("2024-03-01", bad));
        // The bad entry is the newest by March 5 and hides the good 0.75 before it: lookup answers
        // none and doesn't fall back to an older rate.
        EXPECT_EQ(rateText(table, CurrencyCode::usd(), "2024-03-05"), "none") << bad;
        EXPECT_EQ(table.toReporting(Money(dec("100"), CurrencyCode::usd()), day("2024-03-05")), std::nullopt);
        EXPECT_EQ(table.revaluation(Money(dec("100"), CurrencyCode::usd()), day("2024-01-10"), day("2024-03-05")),
                  std::nullopt);
        // Days before the bad rate still use the good ones.
        EXPECT_EQ(rateText(table, CurrencyCode::usd(), "2024-02-29"), "0.75") << bad;
    }
}

TEST(ExchangeRatesTest, EqualTablesHashAlike) {
    RateTable a = sgdTable();
    // Given out of order and with 0.750 for 0.75: equality goes by numeric value, so the hash must
    // ignore trailing zeros too.
    RateTable b(CurrencyCode::sgd(), {usdRate("2024-02-01", "0.750"), usdRate("2024-01-01", "0.74")});
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<RateTable>{}(a), std::hash<RateTable>{}(b));
    b.reporting = CurrencyCode::eur();
    EXPECT_NE(a, b);
}

TEST(ExchangeRatesCodingTest, RoundTripsInStoredOrder) {
    RateTable table = sgdTable();
    table.set(ExchangeRate{CurrencyCode::eur(), day("2024-01-01"), dec("0.68")});
    const std::string text = encodeJson(table);
    // The exact text is pinned: keys in alphabetical order, rates as JSON numbers, and EUR after
    // USD because it was set later for the same date.
    EXPECT_EQ(text, R"({"rates":[{"currency":"USD","date":"2024-01-01","unitsPerReporting":0.74},)"
                    R"({"currency":"EUR","date":"2024-01-01","unitsPerReporting":0.68},)"
                    R"({"currency":"USD","date":"2024-02-01","unitsPerReporting":0.75}],"reporting":"SGD"})");
    EXPECT_EQ(decodeJson<RateTable>(text), table);
}

TEST(ExchangeRatesCodingTest, ReadingSortsRatesStoredOutOfDateOrder) {
    // Lowercase codes in the input must decode equal to the uppercase ones, or the comparison with
    // the fixture would fail.
    const RateTable table =
        decodeJson<RateTable>(R"({"reporting":"sgd","rates":[)"
                              R"({"currency":"USD","date":"2024-02-01","unitsPerReporting":0.75},)"
                              R"({"currency":"usd","date":"2024-01-01","unitsPerReporting":0.74}]})");
    EXPECT_EQ(table, sgdTable());
    EXPECT_EQ(rateText(table, CurrencyCode::usd(), "2024-02-15"), "0.75");
    EXPECT_EQ(rateText(table, CurrencyCode::usd(), "2024-01-15"), "0.74");
}

TEST(ExchangeRatesCodingTest, RefusesIncompleteRecords) {
    // In order: no reporting currency, no rates list, an entry without its rate, a day that
    // doesn't exist (February 30), and a rate given as a string where a number is required.
    const char* refused[] = {
        R"({"rates":[]})",
        R"({"reporting":"SGD"})",
        R"({"reporting":"SGD","rates":[{"currency":"USD","date":"2024-01-01"}]})",
        R"({"reporting":"SGD","rates":[{"currency":"USD","date":"2024-02-30","unitsPerReporting":1}]})",
        R"({"reporting":"SGD","rates":[{"currency":"USD","date":"2024-01-01","unitsPerReporting":"1"}]})",
    };
    for (const char* json : refused) EXPECT_THROW((void)decodeJson<RateTable>(json), DecodingError) << json;
}

} // namespace
} // namespace kelvo
