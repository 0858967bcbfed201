/*
 * Holds a copy-on-write record list to its promises: a copy shares storage until one side changes,
 * and after that the untouched records are still the same stored objects. Pointers from element()
 * show whether a record is shared, while == on lists and records compares content. Two tests run
 * random edits, one against a plain vector as the model, the other against a slow walk over the
 * elements. The last two follow data attached to a list's state, which a change to the list drops
 * unless its owner takes it out first.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/base/RecordList.h"
#include "core/json/RecordListCoding.h"

namespace kelvo {
namespace {

// Equality covers both fields, so a changed text alone makes two records, and the lists holding
// them, unequal.
struct Note {
    int id = 0;
    std::string text;
    bool operator==(const Note&) const = default;
    static constexpr auto jsonFields() {
        return jsonFieldList(jsonRequired<&Note::id>("id"), jsonDefaulted<&Note::text>("text"));
    }
};

TEST(RecordListTest, CopyChangedLeavesTheOriginalAndSharesUntouchedRecords) {
    RecordList<Note> original{{1, "a"}, {2, "b"}, {3, "c"}};
    RecordList<Note> copy = original;
    EXPECT_TRUE(copy.sharesStorageWith(original));

    // The new record takes the place of the old one in the copy only; writing into the stored
    // record would change the original too.
    copy.replace(1, Note{2, "changed"});

    EXPECT_EQ(original[1].text, "b");
    EXPECT_EQ(copy[1].text, "changed");
    EXPECT_FALSE(copy.sharesStorageWith(original));
    EXPECT_EQ(copy.element(0), original.element(0)); // the untouched record was not copied
    EXPECT_NE(copy.element(1), original.element(1));
    EXPECT_NE(copy, original);
}

TEST(RecordListTest, EqualByValueAcrossStorage) {
    const RecordList<Note> a{{1, "a"}, {2, "b"}};
    const RecordList<Note> b{{1, "a"}, {2, "b"}};
    // Makes sure the equality below has to come from comparing records, not from finding the same
    // storage on both sides.
    EXPECT_FALSE(a.sharesStorageWith(b));
    EXPECT_EQ(a, b);
    EXPECT_EQ(RecordList<Note>{}, RecordList<Note>(std::vector<Note>{}));
}

TEST(RecordListTest, EditsInPlaceAndErasesOnlyWhatMatches) {
    RecordList<Note> list;
    list.append(Note{1, "a"});
    list.append(Note{2, "b"});
    // With this insert and the append after it the ids run 0, 1, 2, 3, so erasing the odd ones
    // below removes two and leaves 0 and 2.
    list.insert(0, Note{0, "z"});
    list.append(Note{3, "c"});
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.front().id, 0);

    RecordList<Note> shared = list;
    EXPECT_EQ(shared.eraseIf([](const Note& n) { return n.id == 42; }), 0u);
    EXPECT_TRUE(shared.sharesStorageWith(list)); // nothing removed: still shared

    EXPECT_EQ(shared.eraseIf([](const Note& n) { return n.id % 2 == 1; }), 2u);
    EXPECT_EQ(list.size(), 4u);
    std::vector<int> ids;
    for (const Note& n : shared) {
        ids.push_back(n.id);
    }
    EXPECT_EQ(ids, (std::vector<int>{0, 2}));

    // erase() takes a position, not an id: position 0 holds id 0 here, and id 2 remains.
    shared.erase(0);
    EXPECT_EQ(shared.toVector(), (std::vector<Note>{{2, "b"}}));
}

TEST(RecordListTest, CodesAsAnArrayOfRecords) {
    const RecordList<Note> list{{1, "a"}, {2, ""}};
    const std::string text = encodeJson(list, JsonWriteOptions{});
    // Fields come in the order jsonFields() lists them, and an empty text is written rather than
    // left out.
    EXPECT_EQ(text, R"([{"id":1,"text":"a"},{"id":2,"text":""}])");
    EXPECT_EQ(decodeJson<RecordList<Note>>(text), list);
    // A record without its id is refused; it does not fall back to the member's default of 0.
    EXPECT_THROW((void)decodeJson<RecordList<Note>>(R"([{"text":"x"}])"), DecodingError);
}

// Random edits of lists longer than a chunk, on copies and in place, against a plain vector:
// the order, the sharing of untouched elements and the lookups by position agree throughout.
TEST(RecordListTest, ChunkedEditsKeepOrderAndShareWhatTheyDoNotTouch) {
    // The fixed seed gives the same edits on each run, so a failing step can be reached again.
    std::mt19937 random(7);
    const std::size_t n = RecordList<Note>::chunkSize * 5 + 17;
    std::vector<Note> model;
    for (std::size_t i = 0; i < n; ++i) model.push_back(Note{static_cast<int>(i), "r"});
    RecordList<Note> list(model);
    int next = static_cast<int>(n);
    for (int step = 0; step < 4000; ++step) {
        // This copy stays alive through the edit, so the list has to change without touching
        // storage the copy still reads.
        const RecordList<Note> before = list;
        const std::vector<Note> modelBefore = model;
        const std::size_t at = model.empty() ? 0 : random() % model.size();
        // An empty list can only be appended to. Otherwise two picks in five add a record and two
        // remove one, so the length drifts around its start instead of steadily growing.
        switch (model.empty() ? 0 : random() % 5) {
        case 0:
            // The list uses next before the model's line advances it, which gives both sides the
            // same id.
            list.append(Note{next, "a"});
            model.push_back(Note{next++, "a"});
            break;
        case 1:
            list.insert(at, Note{next, "i"});
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), Note{next++, "i"});
            break;
        case 2:
            list.replace(at, Note{model[at].id, "changed"});
            model[at].text = "changed";
            break;
        case 3:
        case 4:
            list.erase(at);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        }
        ASSERT_EQ(list.size(), model.size()) << "step " << step;
        // The full comparison walks every record, so it runs on each 97th step, and on every step
        // once fewer than 10 records are left.
        if (step % 97 == 0 || list.size() < 10) {
            ASSERT_EQ(list.toVector(), model) << "step " << step;
            ASSERT_EQ(before.toVector(), modelBefore) << "the copy kept its records";
            ASSERT_EQ(list.elements().size(), model.size());
            for (std::size_t i = 0; i < model.size(); ++i) {
                ASSERT_EQ(list[i], model[i]);
                // Compares pointers: both ways of reaching an element must give the same stored
                // record, not an equal one.
                ASSERT_EQ(list.element(i), list.elements()[i]);
                ASSERT_EQ(list.begin()[static_cast<std::ptrdiff_t>(i)], model[i]);
            }
        }
        // Every element the edit did not touch is the same stored record in both states.
        const std::size_t untouched = std::min(at, before.size());
        // Positions below at keep their index under each kind of edit, while an insert or erase
        // shifts the later ones by one. Every 31st is sampled.
        for (std::size_t i = 0; i < untouched; i += 31) ASSERT_EQ(list.element(i), before.element(i));
    }
    std::vector<int> walked;
    // end() holds no record, so the iterator steps back before it is read; the loop stops after
    // reading the first record.
    for (auto it = list.end(); it != list.begin();) walked.push_back((--it)->id);
    std::vector<int> expected;
    for (auto it = model.rbegin(); it != model.rend(); ++it) expected.push_back(it->id);
    EXPECT_EQ(walked, expected) << "a walk backwards";
}

// The shared ends of two states, found by passing shared chunks whole, are the runs of the same
// stored records a walk over every element finds, after random runs of edits (several at a time,
// anywhere) on copies; and equality across states agrees with comparing the records.
TEST(RecordListTest, SharedEndsMatchAWalkOverEveryElement) {
    std::mt19937 random(17);
    const auto walked = [](const RecordList<Note>& a, const RecordList<Note>& b) {
        const std::size_t common = std::min(a.size(), b.size());
        std::size_t prefix = 0;
        while (prefix < common && a.element(prefix) == b.element(prefix)) ++prefix;
        std::size_t suffix = 0;
        // The suffix may only use what the prefix left of the shorter list, so no record counts
        // twice. With five records and a copy that has one inserted at position 2, the prefix is 2
        // and the suffix can reach 5 - 2 = 3, which it does.
        while (suffix < common - prefix && a.element(a.size() - 1 - suffix) == b.element(b.size() - 1 - suffix)) {
            ++suffix;
        }
        return std::pair(prefix, suffix);
    };
    std::vector<Note> start;
    for (int i = 0; i < static_cast<int>(RecordList<Note>::chunkSize) * 4 + 3; ++i) start.push_back(Note{i, "r"});
    RecordList<Note> list(start);
    int next = 100'000;
    for (int step = 0; step < 600; ++step) {
        const RecordList<Note> before = list;
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = list.empty() ? 0 : random() % list.size();
            switch (list.empty() ? 0 : random() % 4) {
            case 0: list.append(Note{next++, "a"}); break;
            case 1: list.insert(at, Note{next++, "i"}); break;
            // About half of the replacements keep the text, so two states can hold equal records
            // that are stored apart. List equality must still agree with the content there.
            case 2: list.replace(at, Note{list[at].id, random() % 2 == 0 ? "changed" : list[at].text}); break;
            default: list.erase(at); break;
            }
        }
        ASSERT_EQ(before.sharedEnds(list), walked(before, list)) << "step " << step;
        ASSERT_EQ(list.sharedEnds(before), walked(list, before)) << "step " << step;
        ASSERT_EQ(before == list, before.toVector() == list.toVector()) << "step " << step;
    }
    // Against itself the prefix takes the whole list, which leaves nothing for the suffix.
    EXPECT_EQ(list.sharedEnds(list), std::pair(list.size(), std::size_t{0}));
    EXPECT_EQ(RecordList<Note>().sharedEnds(list), std::pair(std::size_t{0}, std::size_t{0}));
}

TEST(RecordListTest, ErasingEverythingAndFromElementsKeepTheOrder) {
    const std::size_t n = RecordList<Note>::chunkSize * 3;
    std::vector<RecordList<Note>::Element> elements;
    for (std::size_t i = 0; i < n; ++i) elements.push_back(std::make_shared<const Note>(Note{static_cast<int>(i), ""}));
    RecordList<Note> list = RecordList<Note>::fromElements(elements);
    // Also a comparison of pointers: the list must hold the very records it was given, not copies
    // of them.
    EXPECT_EQ(list.elements(), elements);
    // Ids 0, 3, 6 and so on stay. As n is a multiple of 3, that is exactly n / 3 records, and the
    // one at position i has id 3 * i.
    EXPECT_EQ(list.eraseIf([](const Note& note) { return note.id % 3 != 0; }), n - n / 3);
    for (std::size_t i = 0; i < list.size(); ++i) ASSERT_EQ(list[i].id, static_cast<int>(3 * i));
    while (!list.empty()) list.erase(list.size() / 2);
    EXPECT_EQ(list, RecordList<Note>{});
    // A list emptied by erasing must take records again like a new one.
    list.append(Note{1, "again"});
    EXPECT_EQ(list.front().text, "again");
}

struct Counted {
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

// Data attached to one state answers for that state only: a change in place drops it, a copy
// that changes starts without it, and it goes when the last list holding the state does.
TEST(RecordListTest, AttachedDataLivesAndDiesWithItsState) {
    RecordList<Note> list{{1, "a"}, {2, "b"}};
    int made = 0;
    // Counts its calls, so building the data a second time for the same state would show in made.
    const auto make = [&](const RecordList<Note>&) {
        ++made;
        return std::make_shared<Counted>();
    };
    // Held weakly, so the test does not keep the data alive itself and expired() tells whether a
    // list still does.
    const std::weak_ptr<Counted> first = list.attachment<Counted>(make);
    EXPECT_EQ(list.attachment<Counted>(make), first.lock()) << "made once per state";
    EXPECT_EQ(made, 1);

    RecordList<Note> copy = list;
    // Without a maker, attachment() only looks, and gives null when the state has nothing
    // attached.
    EXPECT_EQ(copy.attachment<Counted>(), first.lock()) << "a copy shares its state's data";
    copy.append(Note{3, "c"});
    EXPECT_EQ(copy.attachment<Counted>(), nullptr);
    EXPECT_EQ(list.attachment<Counted>(), first.lock());

    // Both lists have to let go before the record can die: copy has had its own state since the
    // append, but may still share this first record.
    std::weak_ptr<const Note> record = list.element(0);
    copy = {};
    list = {};
    EXPECT_TRUE(first.expired()) << "dropping the last list drops what was attached to it";
    EXPECT_TRUE(record.expired()) << "and no attached data kept the records";

    RecordList<Note> owned{{1, "a"}};
    const std::weak_ptr<Counted> attached = owned.attachment<Counted>(make);
    // No other list shares this state, so nothing else could keep the data alive after the change.
    owned.replace(0, Note{1, "changed"});
    EXPECT_TRUE(attached.expired()) << "a change in place drops the data";
}

TEST(RecordListTest, AnOwnerCarriesItsDataAcrossItsOwnChange) {
    RecordList<Note> list{{1, "a"}};
    list.attach(std::make_shared<Counted>());
    // The data is taken out before the append, which would otherwise drop it, and attached again
    // to the changed state. Taking works only while no other list shares the state; with other
    // alive below it gives null and the data stays with both.
    std::shared_ptr<Counted> taken = list.takeAttachment<Counted>();
    ASSERT_NE(taken, nullptr);
    list.append(Note{2, "b"});
    list.attach(taken);
    EXPECT_EQ(list.attachment<Counted>(), taken);

    const RecordList<Note> other = list;
    EXPECT_EQ(list.takeAttachment<Counted>(), nullptr) << "a shared state keeps its data";
    EXPECT_EQ(other.attachment<Counted>(), taken);
}

} // namespace
} // namespace kelvo
