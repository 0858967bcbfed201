#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "core/base/IdIndex.h"

namespace kelvo {
namespace {

std::optional<std::size_t> firstIn(const std::vector<Uuid>& ids, const Uuid& id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) return std::nullopt;
    return static_cast<std::size_t>(found - ids.begin());
}

// Every answer of `index` equals the answer read off `ids` directly, for each id ever seen.
void expectAnswersFor(const IdIndex& index, const std::vector<Uuid>& ids, const std::vector<Uuid>& seen) {
    ASSERT_EQ(index.size(), ids.size());
    for (const Uuid& id : seen) {
        ASSERT_EQ(index.first(id), firstIn(ids, id)) << id.toString();
        ASSERT_EQ(index.count(id), static_cast<std::size_t>(std::count(ids.begin(), ids.end(), id))) << id.toString();
    }
}

// Random runs of appends (new ids and ids already held) and removals of ids held once, each
// index derived from the one before while the earlier ones stay alive, must answer as an index
// built afresh over the list: across many lay-outs and from a start of 0, 1 and 300 ids.
TEST(IdIndexTest, DerivedIndexesAnswerAsAFreshBuildOverRandomEdits) {
    for (const std::size_t start : {std::size_t{0}, std::size_t{1}, std::size_t{300}}) {
        std::mt19937 random(static_cast<unsigned>(11 + start));
        std::vector<Uuid> ids;
        for (std::size_t i = 0; i < start; ++i) ids.push_back(Uuid::random());
        std::vector<Uuid> seen = ids;
        std::vector<std::shared_ptr<IdIndex>> states{IdIndex::build(ids)};
        std::vector<std::vector<Uuid>> lists{ids};
        for (int step = 0; step < 1500; ++step) {
            const std::shared_ptr<IdIndex>& index = states.back();
            const int pick = std::uniform_int_distribution<int>(0, 9)(random);
            if (pick < 5 || ids.empty()) {
                // A new id, or now and then one the list already holds (merged books).
                Uuid id = Uuid::random();
                if (pick == 0 && !ids.empty()) id = ids[random() % ids.size()];
                ids.push_back(id);
                seen.push_back(id);
                states.push_back(index->appending(id));
            } else {
                const Uuid id = ids[random() % ids.size()];
                std::shared_ptr<IdIndex> next = index->removing(id);
                if (std::count(ids.begin(), ids.end(), id) != 1) {
                    EXPECT_EQ(next, nullptr);
                    continue;
                }
                ASSERT_NE(next, nullptr);
                ids.erase(std::find(ids.begin(), ids.end(), id));
                states.push_back(next);
            }
            lists.push_back(ids);
            if (step % 50 == 0) {
                // The ids a later state dropped, and one never held, are asked too.
                std::vector<Uuid> probes = seen;
                probes.push_back(Uuid::random());
                expectAnswersFor(*states.back(), ids, probes);
                // An earlier state still answers for its own list.
                const std::size_t earlier = random() % states.size();
                expectAnswersFor(*states[earlier], lists[earlier], probes);
            }
        }
        expectAnswersFor(*states.back(), ids, seen);
    }
}

TEST(IdIndexTest, RemovingAnIdHeldTwiceOrNotAtAllGivesNoIndex) {
    const Uuid twice = Uuid::random();
    const Uuid once = Uuid::random();
    const std::vector<Uuid> ids{twice, once, twice};
    const auto index = IdIndex::build(ids);
    EXPECT_EQ(index->removing(twice), nullptr);
    EXPECT_EQ(index->removing(Uuid::random()), nullptr);
    const auto without = index->removing(once);
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(without->first(twice), 0u);
    EXPECT_EQ(without->count(twice), 2u);
    EXPECT_EQ(without->first(once), std::nullopt);
    EXPECT_EQ(index->first(once), 1u); // the index it came from is unchanged
}

} // namespace
} // namespace kelvo
