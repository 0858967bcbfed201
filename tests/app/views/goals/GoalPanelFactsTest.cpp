/*
 * Checks the figures and the sentence a goal's panel shows for a given status. The details are put
 * together by hand from a status and a few dates instead of being computed from the books, so a
 * case sets just what it tests. `facts` gives three entries of label, value and colour, of which a
 * case looks at one, and `sentence` gives the verdict in words. Both are handed the same fixed day
 * as today.
 */
#include <gtest/gtest.h>

#include "GoalsTestSupport.h"
#include "app/views/goals/model/GoalPanelModel.h"
#include "core/samples/SampleData.h"

namespace kelvo::goals_test {
namespace {

using S = GoalStatus::State;
using Kind = Goal::Kind;
using Dir = Goal::Direction;

// Fixed so that day counts do not depend on when the tests run. The `since` dates below lie on or
// before it, the projected ones after it.
const LocalDate today = day("2026-12-31");

// A date left out stays empty, which is a case of its own: a met goal without `since` has held
// through the whole look-back.
GoalDetail detail(GoalStatus of, std::optional<const char*> since = std::nullopt,
                  std::optional<const char*> projected = std::nullopt) {
    GoalDetail made;
    made.status = std::move(of);
    if (since) made.since = day(*since);
    if (projected) made.projected = day(*projected);
    return made;
}

// Takes the goal by value, so the one passed in can be used again without a deadline.
Goal withDeadline(Goal of, const char* deadline) {
    of.deadline = day(deadline);
    return of;
}

struct FactCase {
    const char* name;
    GoalDetail detail;
    std::size_t index;
    QString label;
    QString value;
    ColorRole color;
};

TEST(GoalPanelFactsTest, FactsFollowTheKindAndState) {
    const Workspace books = SampleData::demo();
    const AnalyticsBooks analytics(books);
    Goal met = goal(Kind::target, cash, Dir::atLeast, "1000");
    // The start for the Took case: January 1 to July 1, 2025 is 181 days, and 181 / 30.44 is
    // 5.946, shown as 5.9 months.
    met.startDate = day("2025-01-01");
    const Goal guardrail = goal(Kind::guardrail, cash, Dir::atLeast, "1000");
    const Goal target = goal(Kind::target, cash, Dir::atLeast, "1000");
    // Days over the limit are the difference in dates with a floor of one: December 21 to 31 gives
    // 10, while a breach that began today gives 1, not 0. For a projection the deadline decides.
    // With neither date there is no trend yet; with a deadline alone it reads as not by March 31.
    // A projected June 1 is a warning against March 31 and plain against June 30.
    const std::vector<FactCase> cases = {
        {"breached since today counts one day", detail(status(guardrail, "500", S::breached), "2026-12-31"), 2,
         QStringLiteral("Over the limit"), QStringLiteral("1 day"), ColorRole::textPrimary},
        {"breached ten days", detail(status(guardrail, "500", S::breached), "2026-12-21"), 2, QStringLiteral("Over the limit"),
         QStringLiteral("10 days"), ColorRole::textPrimary},
        {"breached now in red", detail(status(guardrail, "500", S::breached)), 0, QStringLiteral("Now"),
         QStringLiteral("$500.00"), ColorRole::negative},
        {"healthy headroom has no sign", detail(status(guardrail, "1500", S::healthy)), 2, QStringLiteral("Headroom"),
         QStringLiteral("$500.00"), ColorRole::textPrimary},
        {"took months of 30.44 days", detail(status(met, "1200", S::met, "1"), "2025-07-01"), 1, QStringLiteral("Took"),
         QStringLiteral("5.9 months"), ColorRole::textPrimary},
        {"met above by in green", detail(status(met, "1200", S::met, "1"), "2025-07-01"), 2, QStringLiteral("Above by"),
         QStringLiteral("+$200.00"), ColorRole::positive},
        {"no trend without deadline", detail(status(target, "100", S::behind)), 2, QStringLiteral("Projected"),
         QStringLiteral("No trend yet"), ColorRole::textPrimary},
        {"not by the deadline", detail(status(withDeadline(target, "2027-03-31"), "100", S::behind)), 2,
         QStringLiteral("Projected"), QStringLiteral("Not by Mar 31"), ColorRole::warning},
        {"projected after the deadline warns",
         detail(status(withDeadline(target, "2027-03-31"), "100", S::behind), std::nullopt, "2027-06-01"), 2,
         QStringLiteral("Projected"), QStringLiteral("Jun 2027"), ColorRole::warning},
        {"projected in time", detail(status(withDeadline(target, "2027-06-30"), "100", S::onPace), std::nullopt, "2027-06-01"),
         2, QStringLiteral("Projected"), QStringLiteral("Jun 2027"), ColorRole::textPrimary},
        {"needed absent", detail(status(target, "100", S::behind)), 1, QStringLiteral("Needed"), QString::fromUtf8("—"),
         ColorRole::textPrimary},
    };
    for (const FactCase& c : cases) {
        const std::vector<GoalFact> facts = GoalPanelModel::facts(analytics, c.detail, today);
        // Guards the index below: a case with another number of facts ends the test here.
        ASSERT_EQ(facts.size(), 3U) << c.name;
        EXPECT_EQ(facts[c.index].label, c.label) << c.name;
        EXPECT_EQ(facts[c.index].value, c.value) << c.name;
        EXPECT_EQ(facts[c.index].color, c.color) << c.name;
    }
}

// A sign in the sentence is held to its digits by a word joiner (U+2060): the sentence wraps.
TEST(GoalPanelFactsTest, SentencesReadTheVerdict) {
    const Workspace books = SampleData::demo();
    const AnalyticsBooks analytics(books);
    const Goal target = withDeadline(goal(Kind::target, cash, Dir::atLeast, "1000"), "2026-06-30");
    GoalDetail ahead = detail(status(goal(Kind::target, cash, Dir::atLeast, "1000"), "500", S::onPace), std::nullopt,
                              "2027-06-01");
    // Zero is still a value, so the sentence opens with $0.00 ahead. Whether `ahead` is set
    // decides, not its size.
    ahead.ahead = dec("0");
    ahead.rate = dec("100");
    GoalDetail projectedOnly = ahead;
    // The copy already has its rate and projected date, so this takes away just the opening
    // sentence.
    projectedOnly.ahead.reset();
    struct Case {
        const char* name;
        GoalDetail detail;
        QString sentence;
    };
    // The deadline in the met cases is June 30, 2026. Reaching the goal that day adds no word
    // about it, while June 29 adds that it was 1 day before.
    const std::vector<Case> cases = {
        {"met on the deadline", detail(status(target, "1200", S::met, "1"), "2026-06-30"),
         QStringLiteral("Reached on Jun 30, 2026. It has stayed there since.")},
        {"met a day early", detail(status(target, "1200", S::met, "1"), "2026-06-29"),
         QStringLiteral("Reached on Jun 29, 2026, 1 day before the deadline. It has stayed there since.")},
        {"met through the look-back", detail(status(target, "1200", S::met, "1")),
         QStringLiteral("Reached, and it has held for two years or more.")},
        {"breached without since", detail(status(goal(Kind::guardrail, cash, Dir::atMost, "1000"), "1500", S::breached)),
         QStringLiteral("Over the limit. $1,500.00 against a limit of $1,000.00.")},
        {"healthy minimum",
         detail(status(goal(Kind::guardrail, cover, Dir::atLeast, "6"), "8", S::healthy)),
         QStringLiteral("Above the minimum: 8.0 months against 6.0 months. Kelvo checks it every day.")},
        {"ahead by zero", ahead,
         QString::fromUtf8("Ahead by $0.00. At +\u2060$100 a month it reaches $1K in Jun 2027, on time.")},
        {"a projection alone", projectedOnly,
         QString::fromUtf8("At +\u2060$100 a month it reaches $1K in Jun 2027, on time.")},
    };
    for (const Case& c : cases) EXPECT_EQ(GoalPanelModel::sentence(analytics, c.detail, today), c.sentence) << c.name;
}

} // namespace
} // namespace kelvo::goals_test
