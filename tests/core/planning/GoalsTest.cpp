/*
 * Checks the goal calculations against small in-memory ledgers with hand-worked figures: projected
 * dates, overdue share, status, sorted lists, chart points and suggested goals. Each test builds a
 * PlanningBooks, wraps its books in AnalyticsBooks and passes that with an explicit "today", so
 * results don't depend on the clock. Records are finished before they are appended, and a new
 * AnalyticsBooks is made after the books change. Most cases sit on a boundary, such as a value
 * equal to its target or a day equal to a due date, so a change from "at least" to "more than"
 * shows up.
 */
#include <gtest/gtest.h>

#include "core/planning/GoalDetail.h"
#include "core/planning/GoalStatus.h"
#include "core/planning/GoalSuggestions.h"
#include "core/planning/GoalValues.h"
#include "support/PlanningBooks.h"

namespace kelvo {
namespace {

using test::day;
using test::dec;

// Every goal made here measures cash, so cashBooks alone decides its current value. The start
// value comes before the start date, and both are strings, so swapping them still compiles. A
// deadline that isn't passed stays unset, which the code under test treats differently from a
// distant one.
Goal goal(Goal::Kind kind, Goal::Direction direction, const char* target, const char* startValue, const char* start,
          std::optional<const char*> deadline = {}) {
    Goal g;
    g.id = Uuid::random();
    g.kind = kind;
    g.metric = GoalMetric(GoalMetric::Cash{});
    g.direction = direction;
    g.target = dec(target);
    g.startValue = dec(startValue);
    g.startDate = day(start);
    if (deadline) g.deadline = day(*deadline);
    return g;
}

// Books whose cash is `amount` from 2023-01-01 on.
test::PlanningBooks cashBooks(const char* amount) {
    test::PlanningBooks b;
    // The Equity line is the exact negative of the Bank line, so the entry sums to zero and the
    // cash balance equals `amount`, including when it is negative.
    b.post("2023-01-01", {{"Bank", amount}, {"Equity", test::PlanningBooks::negated(amount).c_str()}});
    return b;
}

// The pace is the change since the start divided by the days elapsed, and the remaining distance
// is divided by that pace. In the first case cash rises 600 in 30 days, or 20 a day, so the
// missing 600 takes 30 more days and lands on 2 March. In the second, 100 is missing at 30 a day:
// 3.33 days is rounded up to 4, giving 4 February. The third runs downwards at 50 a day.
TEST(GoalValuesTest, ProjectionFollowsThePaceSinceTheStart) {
    using G = Goal::Kind;
    using D = Goal::Direction;
    struct Case {
        Goal goal;
        const char* cash;
        const char* today;
        std::optional<const char*> projected;
    };
    // The last four rows are the edges. Cash already beyond the target gives no date, while cash
    // exactly on it gives today, even though no day has passed since the start. A gain of 1 in 10
    // days would need 10,000 days for the missing 1000, and that far-off date is dropped. The
    // guardrail repeats the first row's figures but has no projection, because only the kind
    // differs.
    const Case cases[] = {
        {goal(G::target, D::atLeast, "2200", "1000", "2023-01-01"), "1600", "2023-01-31", "2023-03-02"},
        {goal(G::target, D::atLeast, "700", "300", "2023-01-21"), "600", "2023-01-31", "2023-02-04"},
        {goal(G::target, D::atMost, "3000", "5000", "2023-01-11"), "4000", "2023-01-31", "2023-02-20"},
        {goal(G::target, D::atLeast, "500", "300", "2023-01-21"), "600", "2023-01-31", {}},
        {goal(G::target, D::atLeast, "600", "600", "2023-01-31"), "600", "2023-01-31", "2023-01-31"},
        {goal(G::target, D::atLeast, "1600", "599", "2023-01-21"), "600", "2023-01-31", {}},
        {goal(G::guardrail, D::atLeast, "2200", "1000", "2023-01-01"), "1600", "2023-01-31", {}},
    };
    for (const Case& c : cases) {
        const test::PlanningBooks b = cashBooks(c.cash);
        // An absent string becomes nullopt, so one comparison covers both the rows with a date and
        // the rows that must have none.
        const std::optional<LocalDate> expected = c.projected ? std::optional(day(*c.projected)) : std::nullopt;
        EXPECT_EQ(projectedDate(AnalyticsBooks(b.books), c.goal, day(c.today)), expected) << c.goal.target;
    }
}

TEST(GoalValuesTest, OverdueShareAndMonthlyHistory) {
    test::PlanningBooks b;
    b.books.documents.append(b.document(DocumentKind::invoice, "100", "2025-02-01", "2025-03-09"));
    b.books.documents.append(b.document(DocumentKind::invoice, "300", "2025-02-01", "2025-04-09"));
    // This document falls due before both days asked about, but creditFor makes it a credit, and
    // it enters neither side of the share. Counted as an invoice it would give 150/450 on 10 March
    // instead of 100/400 = 0.25, and a share above zero on 9 March.
    BusinessDocument credit = b.document(DocumentKind::invoice, "50", "2025-02-01", "2025-03-01");
    credit.creditFor = Uuid::random();
    b.books.documents.append(credit);
    const AnalyticsBooks books(b.books);
    EXPECT_EQ(overdueShare(books, day("2025-03-10")), dec("0.25"));
    // On the due day itself the invoice isn't overdue yet; the share moves one day later.
    EXPECT_EQ(overdueShare(books, day("2025-03-09")), Decimal());

    const test::PlanningBooks cash = cashBooks("100");
    // One month before the first posting, the month that holds it, and one after today. The first
    // reads zero, and May, which hasn't happened yet on 15 January, repeats the latest balance of
    // 100 instead of failing or reading zero.
    const std::vector<LocalDate> months = {day("2022-12-01"), day("2023-01-01"), day("2023-05-01")};
    EXPECT_EQ(history(AnalyticsBooks(cash.books), GoalMetric(GoalMetric::Cash{}), months, day("2023-01-15")),
              (std::vector<Decimal>{Decimal(), dec("100"), dec("100")}));
}

// The overdue share read on many days from one index of the books: an invoice is late from its
// due date, one with a plan from the earliest due date of a term still open (a paid first term
// leaves it on time until the second is due).
TEST(GoalValuesTest, OverdueShareOnEachDayFromOneIndex) {
    test::PlanningBooks b;
    b.books.documents.append(b.document(DocumentKind::invoice, "100", "2025-02-01", "2025-03-09"));
    BusinessDocument planned = b.document(DocumentKind::invoice, "300", "2025-02-01", "2025-05-01");
    // The terms replace the invoice's own due date of 1 May: the 200 becomes late on 2 April, when
    // the share goes from 100/500 to 300/500.
    planned.plan = PaymentPlan{PlanBilling::upFront,
                               {PaymentTerm{Uuid::random(), day("2025-03-01"), dec("100")},
                                PaymentTerm{Uuid::random(), day("2025-04-01"), dec("200")}}};
    // Pays the first term in full before its due date. Without it that term would already be late
    // on 9 March, where the table expects zero.
    planned.payments.push_back(Payment{Uuid::random(), day("2025-02-20"), dec("100"), dec("1"), Uuid(), Uuid()});
    b.books.documents.append(planned);
    b.books.documents.append(b.document(DocumentKind::invoice, "200", "2025-02-01", "2025-06-01"));
    // One AnalyticsBooks answers for all seven days, so an answer must depend on the day passed in
    // and not on a day asked for earlier.
    const AnalyticsBooks books(b.books);
    // Open: 100 + 200 (the plan's second term) + 200 = 500.
    const struct {
        const char* today;
        const char* share;
    } cases[] = {
        {"2025-03-01", "0"},   {"2025-03-09", "0"},   {"2025-03-10", "0.2"}, {"2025-04-01", "0.2"},
        {"2025-04-02", "0.6"}, {"2025-06-01", "0.6"}, {"2025-06-02", "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(overdueShare(books, day(c.today)), dec(c.share)) << c.today;
}

// Progress is normally value over target, so 6000 of 10000 is 0.6 even though the goal started at
// 4000. A downward target measures the distance covered instead: from 5000 towards 3000, 4000 is
// 1000/2000 = 0.5 and 4001 is 999/2000 = 0.4995. A guardrail has no middle ground; it scores 1
// while it holds, limit included, and 0 once it is broken.
TEST(GoalStatusTest, ProgressStateAndPath) {
    using G = Goal::Kind;
    using D = Goal::Direction;
    using S = GoalStatus::State;
    struct Case {
        Goal goal;
        const char* cash;
        S state;
        const char* progress;
    };
    Goal counted = goal(G::target, D::atLeast, "10000", "4000", "2023-01-01");
    // Measures from the start value instead of from zero: (7000 - 4000) / (10000 - 4000) = 0.5,
    // where the plain ratio would be 0.7.
    counted.countFromStart = true;
    const Case cases[] = {
        {goal(G::target, D::atLeast, "100", "0", "2023-01-01"), "100", S::met, "1"},
        {goal(G::target, D::atLeast, "100", "0", "2023-01-01"), "99.99", S::onPace, "0.9999"},
        {goal(G::guardrail, D::atMost, "15", "0", "2023-01-01"), "15", S::healthy, "1"},
        {goal(G::guardrail, D::atMost, "15", "0", "2023-01-01"), "15.01", S::breached, "0"},
        {goal(G::target, D::atLeast, "10000", "4000", "2023-01-01"), "6000", S::onPace, "0.6"},
        {counted, "7000", S::onPace, "0.5"},
        {goal(G::target, D::atMost, "3000", "5000", "2023-01-01", "2023-01-21"), "4000", S::onPace, "0.5"},
        {goal(G::target, D::atMost, "3000", "5000", "2023-01-01", "2023-01-21"), "4001", S::behind, "0.4995"},
    };
    for (const Case& c : cases) {
        const test::PlanningBooks b = cashBooks(c.cash);
        const GoalStatus status = goalStatus(AnalyticsBooks(b.books), c.goal, day("2023-01-11"));
        EXPECT_EQ(status.state, c.state) << c.cash;
        EXPECT_EQ(status.progress, dec(c.progress)) << c.cash;
        // Both goals with a deadline run from 1 to 21 January, and 11 January is the halfway
        // point, so the straight path from 5000 to 3000 stands at 4000. Exactly 4000 is on pace
        // and 4001 is behind. Goals without a deadline have no such path and stay on pace until
        // they are met.
        if (c.goal.deadline) {
            EXPECT_EQ(status.expectedValue, dec("4000"));
        }
    }
}

// With 500 in cash, g2 is breached and g1 holds, so g2 comes first although it was appended later.
// Of the unmet targets, t1 is past its deadline and precedes t2, which has none.
TEST(GoalStatusTest, ListsPutGoalsThatNeedYouFirst) {
    test::PlanningBooks b = cashBooks("500");
    using G = Goal::Kind;
    using D = Goal::Direction;
    Goal g1 = goal(G::guardrail, D::atLeast, "100", "0", "2023-01-01");
    Goal t1 = goal(G::target, D::atLeast, "1000", "0", "2023-01-01", "2023-01-11");
    Goal t2 = goal(G::target, D::atLeast, "1000", "0", "2023-01-01");
    Goal g2 = goal(G::guardrail, D::atLeast, "1000", "0", "2023-01-01");
    Goal t3 = goal(G::target, D::atLeast, "100", "0", "2023-01-01");
    Goal t4 = goal(G::target, D::atLeast, "100", "0", "2023-01-01");
    // Its figures match those of t3, which is met, so the flag alone moves it: an archived goal is
    // listed as archived and not as achieved.
    t4.isArchived = true;
    for (const Goal& g : {g1, t1, t2, g2, t3, t4}) b.books.goals.append(g);
    const GoalLists lists = goalLists(AnalyticsBooks(b.books), day("2023-02-01"));
    // Reduces each list to its ids in order, so the comparisons below check the sorting as well as
    // the membership.
    auto ids = [](const std::vector<GoalStatus>& statuses) {
        std::vector<Uuid> result;
        for (const GoalStatus& s : statuses) result.push_back(s.goal.id);
        return result;
    };
    EXPECT_EQ(ids(lists.targets), (std::vector<Uuid>{t1.id, t2.id}));
    EXPECT_EQ(ids(lists.guardrails), (std::vector<Uuid>{g2.id, g1.id}));
    EXPECT_EQ(ids(lists.achieved), (std::vector<Uuid>{t3.id}));
    EXPECT_EQ(ids(lists.archived), (std::vector<Uuid>{t4.id}));
}

TEST(GoalStatusTest, StateSinceFindsTheDayTheConditionChanged) {
    test::PlanningBooks b = cashBooks("100");
    // Raises cash from 100 to exactly 1000, so the condition turns true on this day and not
    // before.
    b.post("2025-02-10", {{"Bank", "900"}, {"Equity", "-900"}});
    const Goal met = goal(Goal::Kind::target, Goal::Direction::atLeast, "1000", "0", "2025-01-01");
    const AnalyticsBooks books(b.books);
    EXPECT_EQ(stateSince(books, met, day("2025-03-15")), day("2025-02-10"));
    // Starts ten days after cash reached 1000. The state can't be older than the goal, so the
    // goal's start date is returned and not 10 February.
    const Goal late = goal(Goal::Kind::target, Goal::Direction::atLeast, "1000", "0", "2025-02-20");
    EXPECT_EQ(stateSince(books, late, day("2025-03-15")), day("2025-02-20"));
    // Here too the condition has held since the goal's first day, but that day is over two years
    // back and the result is empty. Callers must be ready for a missing date.
    const Goal always = goal(Goal::Kind::target, Goal::Direction::atLeast, "50", "0", "2023-01-01");
    EXPECT_FALSE(stateSince(books, always, day("2025-03-15")));
}

TEST(GoalDetailTest, ChartSpansAndProjection) {
    test::PlanningBooks b = cashBooks("100");
    const AnalyticsBooks books(b.books);
    // A guardrail has no end to draw towards, so its chart is twelve months of history with the
    // current month last.
    const Goal guard = goal(Goal::Kind::guardrail, Goal::Direction::atLeast, "50", "0", "2025-03-15");
    const GoalDetail g = goalDetail(books, guard, day("2025-03-15"));
    EXPECT_EQ(g.points.size(), 12u);
    EXPECT_EQ(g.todayIndex, 11);
    // Starts this month and ends in August, so March to August gives six points, with today at
    // index 0 and the required path reaching the full target at the last one.
    const Goal fresh = goal(Goal::Kind::target, Goal::Direction::atLeast, "1000", "100", "2025-03-15", "2025-08-31");
    const GoalDetail f = goalDetail(books, fresh, day("2025-03-15"));
    ASSERT_EQ(f.points.size(), 6u);
    EXPECT_EQ(f.todayIndex, 0);
    EXPECT_TRUE(f.points[5].isProjected);
    EXPECT_EQ(f.points[5].required, dec("1000"));
    // Without a deadline the span can't come from the goal, and the chart gets seven points.
    const Goal open = goal(Goal::Kind::target, Goal::Direction::atLeast, "1000", "100", "2025-03-15");
    EXPECT_EQ(goalDetail(books, open, day("2025-03-15")).points.size(), 7u);
    // The start in 2022 is too far back to draw in full. The chart keeps twelve months up to March
    // 2025 and adds the ten up to the deadline month: 12 + 10 = 22 points, beginning in April
    // 2024.
    const Goal old = goal(Goal::Kind::target, Goal::Direction::atLeast, "1000", "100", "2022-09-15", "2026-01-15");
    const GoalDetail o = goalDetail(books, old, day("2025-03-15"));
    EXPECT_EQ(o.points.size(), 22u);
    EXPECT_EQ(o.points.front().month, day("2024-04-01"));
    const std::vector<Decimal> rising = {dec("100"), dec("110"), dec("120")};
    EXPECT_EQ(slope(rising), dec("10"));
    // A single value has no step to measure, so the slope is zero instead of a division by zero.
    EXPECT_EQ(slope(std::vector<Decimal>{dec("5")}), Decimal());
}

TEST(GoalSuggestionsTest, RoundStepsAndStarterGoals) {
    // A value already on a step moves to the next one: 1500 goes up to 2000 and down to 1000.
    // Steps scale with the size of the number, as 0.12 to 0.15 and 12300 to 15000 show. Zero stays
    // put going down but becomes 1 going up, and a negative value goes up only as far as zero.
    const std::tuple<const char*, bool, const char*> steps[] = {
        {"1234", true, "1500"}, {"1500", true, "2000"},   {"1500", false, "1000"}, {"0.12", false, "0.1"},
        {"0.12", true, "0.15"}, {"7", true, "7.5"},       {"0", true, "1"},        {"0", false, "0"},
        {"-20", true, "0"},     {"12300", true, "15000"}, {"9800", true, "10000"}, {"4200", false, "4000"}};
    for (const auto& [value, up, expected] : steps) EXPECT_EQ(roundStep(dec(value), up), dec(expected)) << value;

    test::PlanningBooks b = cashBooks("12300");
    const Goal reached = goal(Goal::Kind::target, Goal::Direction::atLeast, "10000", "0", "2023-01-01");
    // The follow-up goal starts from today's cash, not from the old target: 12300 rounds up to
    // 15000, and the deadline is the end of the month one year on.
    const Goal next = nextTarget(AnalyticsBooks(b.books), reached, day("2025-03-15"));
    EXPECT_EQ(next.target, dec("15000"));
    EXPECT_EQ(next.deadline, day("2026-03-31"));
    EXPECT_EQ(next.startValue, dec("12300"));

    // Three rents take 9000 of the 12300, leaving 3300 in cash, little more than one month of
    // rent. The first suggestion is therefore to cover three months.
    for (const char* date : {"2025-01-01", "2025-02-01", "2025-03-01"}) b.cost(date, "Rent", "3000");
    b.books.documents.append(b.document(DocumentKind::invoice, "100", "2025-03-01", "2025-04-01"));
    const auto suggestions = goalSuggestions(AnalyticsBooks(b.books), day("2025-03-15"));
    // Stops the test here if the count is wrong, because the lines below index into the list.
    ASSERT_EQ(suggestions.size(), 3u);
    EXPECT_EQ(suggestions[0].metric.kind(), GoalMetricKind::cashCoverMonths);
    EXPECT_EQ(suggestions[0].target, dec("3"));
    EXPECT_EQ(suggestions[1].target, dec("0.15"));
    EXPECT_EQ(suggestions[2].metric.kind(), GoalMetricKind::cash);
    EXPECT_EQ(suggestions[2].deadline, day("2025-09-30"));
    // Once a suggestion has been taken up as a goal it isn't offered again, so three become two.
    b.books.goals.append(suggestions[0]);
    EXPECT_EQ(goalSuggestions(AnalyticsBooks(b.books), day("2025-03-15")).size(), 2u);

    // New books, and books whose bank is overdrawn, have nothing to grow from: no "Cash above
    // 1" target, only the guardrails their figures call for.
    for (const char* cash : {"0", "-500"}) {
        const test::PlanningBooks empty = cashBooks(cash);
        for (const Goal& suggestion : goalSuggestions(AnalyticsBooks(empty.books), day("2025-03-15")))
            EXPECT_NE(suggestion.kind, Goal::Kind::target) << cash << ": " << suggestion.target.toString();
    }
    const test::PlanningBooks blank;
    EXPECT_TRUE(goalSuggestions(AnalyticsBooks(blank.books), day("2025-03-15")).empty());
}

} // namespace
} // namespace kelvo
