/*
 * Checks the shared recurring fixture itself: which keys it hands out, which items stand at the
 * end of its list, and what state three of them are in. Each item is looked up by key and then
 * judged against the fixture's own workspace on a fixed day, so the result does not depend on the
 * clock.
 */
#include <gtest/gtest.h>

#include "app/snapshot/recurring/RecurringFixture.h"
#include "core/recurring/RecurringRuns.h"
#include "support/JournalRecords.h"

namespace kelvo::recurring_fixture_test {
namespace {

using namespace test;

TEST(RecurringFixtureTest, TheFixtureHoldsFifteenKeyedItemsWithTheEightAddedLast) {
    const Snapshot::RecurringFixture fixture = Snapshot::recurringBooks();
    std::vector<std::string> keys;
    for (const auto& [key, id] : fixture.ids) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"acme", "adobe", "brightline", "cleaning", "coworking", "domains", "ended",
                                              "figma", "jakarta-payroll", "lease", "pge", "slack", "stripe", "transfer",
                                              "us-payroll"}));
    const auto& items = fixture.workspace.recurring;
    // The size is unsigned, so with fewer than eight items the subtraction below would wrap to a
    // huge index; the assertion stops the test first.
    ASSERT_GE(items.size(), 8U);
    std::vector<std::string> last;
    for (std::size_t i = items.size() - 8; i < items.size(); ++i) last.push_back(items[i].name);
    EXPECT_EQ(last, (std::vector<std::string>{"Office cleaning", "Domains and hosting renewals", "Coworking pass · Hackney",
                                              "Laptop lease · design team", "Adobe Creative Cloud",
                                              "Top up Wise · rupiah float", "Old coworking pass · Shoreditch",
                                              "Slack · Pro plan"}));
    const auto brightline = Snapshot::recurringItem(fixture, "brightline");
    ASSERT_TRUE(brightline);
    EXPECT_EQ(brightline->generatedThrough, day("2026-12-06"));
    const auto ended = Snapshot::recurringItem(fixture, "ended");
    ASSERT_TRUE(ended);
    EXPECT_EQ(recurringState(fixture.workspace, *ended, day("2026-12-31")), RecurringState::ended);
    const auto cleaning = Snapshot::recurringItem(fixture, "cleaning");
    ASSERT_TRUE(cleaning);
    // The comparison is with the whole list, so a second unmade run up to Dec 31 fails it as
    // surely as a missing Dec 18.
    EXPECT_EQ(dueRuns(fixture.workspace, *cleaning, day("2026-12-31")), (std::vector<LocalDate>{day("2026-12-18")}));
}

} // namespace
} // namespace kelvo::recurring_fixture_test
