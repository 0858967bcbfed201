/*
 * Checks how a list of change sets, newest first, is folded into activity rows and which id each
 * row gets. The first test turns short descriptions into sets through rowSizes and compares only
 * the number of sets per row; the second builds its sets directly and looks at the ids. Rows are
 * asked for through pointers, so the sets have to outlive the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/history/ActivityItems.h"
#include "support/Values.h"

namespace kelvo {
namespace {

// One set of the grouping's input: who, with which prompt, how many seconds in.
struct Typed {
    std::string agent; // empty: the user
    std::optional<std::string> prompt;
    // Minutes back from the newest set: 29 gives the time 10000 - 29 * 60 = 8260.
    double minutes;
};

// The rows of `typed` (newest first, as the callers pass them), as the number of sets per row.
std::vector<std::size_t> rowSizes(const std::vector<Typed>& typed) {
    std::vector<ChangeSet> sets;
    std::uint64_t n = 1;
    for (const Typed& t : typed) {
        const ChangeAuthor author = t.agent.empty() ? ChangeAuthor::user() : ChangeAuthor::agent(t.agent, "chat");
        sets.push_back(
            ChangeSet::make(test::id(n++), 10000 - t.minutes * 60, author, ChangeSummary{}, {}, {}, t.prompt));
    }
    // Pointers are taken only once all sets are in place, since a push_back that reallocates would
    // leave earlier ones dangling.
    std::vector<const ChangeSet*> pointers;
    for (const ChangeSet& set : sets) pointers.push_back(&set);
    std::vector<std::size_t> sizes;
    for (const ActivityItem& item : activityItems(pointers)) sizes.push_back(item.sets.size());
    return sizes;
}

TEST(ActivityItemsTest, AgentSetsOfOneRequestShareARowWithinHalfAnHour) {
    struct Case {
        const char* name;
        std::vector<Typed> sets;
        std::vector<std::size_t> rows;
    };
    const std::string p = "Tidy the books";
    // The limit is exclusive: 29 minutes joins, 30 does not. It is measured between neighbours, so
    // steps at 0, 20 and 40 make one row although its ends lie 40 minutes apart.
    const std::vector<Case> cases{
        {"nothing", {}, {}},
        {"29 minutes apart", {{"Codex", p, 0}, {"Codex", p, 29}}, {2}},
        {"30 minutes apart", {{"Codex", p, 0}, {"Codex", p, 30}}, {1, 1}},
        {"a user set between", {{"Codex", p, 0}, {"", std::nullopt, 1}, {"Codex", p, 2}}, {1, 1, 1}},
        {"a chain of 20-minute steps", {{"Codex", p, 0}, {"Codex", p, 20}, {"Codex", p, 40}}, {3}},
        {"two agents", {{"Codex", p, 0}, {"Claude", p, 1}}, {1, 1}},
        {"without a prompt", {{"Codex", std::nullopt, 0}, {"Codex", std::nullopt, 1}}, {1, 1}},
        {"another prompt", {{"Codex", p, 0}, {"Codex", std::string("Pay rent"), 1}}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rowSizes(c.sets), c.rows);
    }
}

TEST(ActivityItemsTest, AGroupsIdInvertsTheFirstByteOfItsNewestSet) {
    const ChangeSet newest =
        ChangeSet::make(test::id(0x1234), 100, ChangeAuthor::agent("Codex", "chat"), {}, {}, {}, std::string("p"));
    const ChangeSet older =
        ChangeSet::make(test::id(7), 90, ChangeAuthor::agent("Codex", "chat"), {}, {}, {}, std::string("p"));
    const std::vector<const ChangeSet*> both{&newest, &older};
    const std::vector<ActivityItem> group = activityItems(both);
    ASSERT_EQ(group.size(), 1U);
    Uuid::Bytes expected = newest.id.bytes();
    // XOR with 0xFF flips all eight bits, so 0x12 becomes 0xED and the result can never equal the
    // set's own byte.
    expected[0] = static_cast<std::uint8_t>(0xFF ^ expected[0]);
    EXPECT_EQ(group[0].id(), Uuid(expected));
    EXPECT_NE(group[0].id(), newest.id);

    const std::vector<const ChangeSet*> one{&older};
    EXPECT_EQ(activityItems(one)[0].id(), older.id);
}

} // namespace
} // namespace kelvo
