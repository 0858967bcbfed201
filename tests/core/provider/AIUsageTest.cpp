/*
 * Pins down how AI usage is priced, pruned, summed per month and held against a provider's
 * spending limit. The helpers build minimal records and models, and the tests mostly fill a log's
 * records directly, so that only the pruning test goes through add. Dates are plain seconds, and
 * the caller names the time zone that decides which month a record belongs to.
 */
#include "core/provider/AIUsage.h"

#include <gtest/gtest.h>

#include "support/RecordCoding.h"

namespace kelvo {
namespace {

constexpr double secondsPerDay = 86'400;
// 2026-03-01 00:00 in Europe/Berlin (UTC+1) is 2026-02-28 23:00 UTC.
constexpr double referenceOffset = 978'307'200;
// 1,772,319,600 is a Unix time; less the offset it becomes 794,012,400 on the scale the records
// use.
constexpr double march1Berlin = 1'772'319'600 - referenceOffset;

AIUsageRecord record(double date, std::string source, std::optional<double> cost = std::nullopt) {
    AIUsageRecord r;
    r.date = date;
    r.source = std::move(source);
    r.model = "m";
    r.cost = cost;
    return r;
}

AIModel pricedModel(std::optional<double> input, std::optional<double> output, std::optional<double> cacheRead = {}) {
    AIModel m;
    m.id = "m";
    m.title = "m";
    m.input = input;
    m.output = output;
    m.cacheRead = cacheRead;
    return m;
}

TEST(AIUsageTokensTest, CostFollowsReportedCostThenPrices) {
    const AIUsageTokens tokens{1000, 500, 2000, 400, std::nullopt};
    // With no cache-read price, cached tokens cost the input price: 1000*2 + 400*2*1.25 + 2000*2 +
    // 500*10 = 12,000, and prices are per million tokens, hence 0.012.
    EXPECT_NEAR(*tokens.cost(pricedModel(2, 10)), 0.012, 1e-12);
    EXPECT_NEAR(*tokens.cost(pricedModel(2, 10, 0.5)), (1000 * 2 + 400 * 2 * 1.25 + 2000 * 0.5 + 500 * 10) / 1e6,
                1e-12);
    EXPECT_FALSE(tokens.cost(pricedModel(std::nullopt, 10)));
    AIUsageTokens reported = tokens;
    // A reported cost of zero is still a cost: it wins even where the model has no prices at all.
    reported.reportedCost = 0;
    EXPECT_EQ(reported.cost(pricedModel(std::nullopt, std::nullopt)), 0.0);
    EXPECT_EQ(tokens.total(), 3900);
}

TEST(AIUsageLogTest, AddPrunesFourHundredDaysBeforeTheNewRecord) {
    AIUsageLog log;
    log.add(record(0, "A"));
    log.add(record(400 * secondsPerDay, "A"));
    EXPECT_EQ(log.records.size(), 2u);
    // The cutoff now lies at second 1, so the record at 0 goes. One step earlier it was exactly
    // 400 days old and stayed, so the boundary is inclusive.
    log.add(record(400 * secondsPerDay + 1, "A"));
    ASSERT_EQ(log.records.size(), 2u);
    EXPECT_EQ(log.records.front().date, 400 * secondsPerDay);
    // An earlier-dated record prunes against its own date.
    log.add(record(10 * secondsPerDay, "A"));
    EXPECT_EQ(log.records.size(), 3u);
}

TEST(AIUsageLogTest, MonthsFollowTheGivenTimeZone) {
    const std::string_view berlin = "Europe/Berlin";
    EXPECT_EQ(AIUsageLog::monthStart(march1Berlin + 10 * secondsPerDay, berlin), march1Berlin);
    // Midnight in UTC comes an hour after midnight in Berlin, so the same moment yields a later
    // month start.
    EXPECT_EQ(AIUsageLog::monthStart(march1Berlin + 10 * secondsPerDay, "UTC"), march1Berlin + 3600);
    AIUsageLog log;
    // Costs are powers of two, so a sum shows which records went into it: 3 can only be 1 + 2.
    log.records = {record(march1Berlin - 1, "A", 1), record(march1Berlin, "A", 2),
                   record(march1Berlin + secondsPerDay, "B", 4), record(march1Berlin + 31 * secondsPerDay, "A", 8)};
    const auto month = log.month(march1Berlin + 5 * secondsPerDay, berlin);
    ASSERT_EQ(month.size(), 2u);
    EXPECT_EQ(month[0].cost, 2);
    EXPECT_EQ(log.spent("A", march1Berlin, berlin), 2);
    EXPECT_EQ(log.spent("A", march1Berlin - 1, berlin), 1);
    EXPECT_EQ(log.spent("C", march1Berlin, berlin), 0);
    // In UTC the first two records are still February and the last one is March.
    EXPECT_EQ(log.spent("A", march1Berlin + 5 * secondsPerDay, "UTC"), 8);
    EXPECT_EQ(log.spent("A", march1Berlin - 1, "UTC"), 3);
}

TEST(AIUsageLogTest, UnpricedRepliesCountMessagesOfUnpricedRecords) {
    AIUsageLog log;
    AIUsageRecord message = record(march1Berlin, "A");
    message.messages = 1;
    message.unpriced = true;
    // Only the first record counts: the second moves to source B below, and the third is not
    // marked unpriced.
    log.records = {message, message, record(march1Berlin, "A")};
    log.records[1].source = "B";
    EXPECT_EQ(log.unpricedReplies("A", march1Berlin, "Europe/Berlin"), 1);
}

TEST(AILimitTest, SpendingMustStayStrictlyBelowAPositiveLimit) {
    AIProvider provider;
    provider.id = Uuid::random();
    const std::string source = provider.id.toString();
    struct Case {
        std::optional<double> limit;
        double spent;
        bool allowed;
    };
    for (const Case& c : std::vector<Case>{{5, 4.99, true},
                                           {5, 5, false},
                                           {5, 7, false},
                                           {0, 100, true},
                                           {-1, 100, true},
                                           {std::nullopt, 100, true}}) {
        provider.monthlyLimit = c.limit;
        AIUsageLog log;
        // The 50 spent by another source must not count, or the 4.99 case would exceed its limit
        // of 5.
        log.records = {record(march1Berlin + secondsPerDay, source, c.spent),
                       record(march1Berlin + secondsPerDay, "other", 50)};
        EXPECT_EQ(AILimit::allows(provider, log, march1Berlin + 2 * secondsPerDay, "Europe/Berlin"), c.allowed)
            << c.limit.value_or(-99) << " " << c.spent;
    }
}

TEST(AIUsageLogTest, CodesUnderTheRecordsKey) {
    AIUsageLog log;
    AIUsageRecord r = record(1000.5, "A", 0.25);
    r.chat = Uuid::random();
    r.tokens = {1, 2, 3, 4, 0.01};
    log.records = {r, record(2, "B")};
    const std::string text = test::expectRoundTrip(log);
    EXPECT_EQ(text.rfind("{\"records\":", 0), 0u);
    // An object without the key is an error, not an empty log.
    test::expectDecodingError<AIUsageLog>("{}", DecodingErrorCase::missingKey);
}

} // namespace
} // namespace kelvo
