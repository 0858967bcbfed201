#include <gtest/gtest.h>

#include <string>

#include "core/base/RecordList.h"
#include "core/json/RecordListCoding.h"

namespace kelvo {
namespace {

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
    EXPECT_FALSE(a.sharesStorageWith(b));
    EXPECT_EQ(a, b);
    EXPECT_EQ(RecordList<Note>{}, RecordList<Note>(std::vector<Note>{}));
}

TEST(RecordListTest, EditsInPlaceAndErasesOnlyWhatMatches) {
    RecordList<Note> list;
    list.append(Note{1, "a"});
    list.append(Note{2, "b"});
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

    shared.erase(0);
    EXPECT_EQ(shared.toVector(), (std::vector<Note>{{2, "b"}}));
}

TEST(RecordListTest, CodesAsAnArrayOfRecords) {
    const RecordList<Note> list{{1, "a"}, {2, ""}};
    const std::string text = encodeJson(list, JsonWriteOptions{});
    EXPECT_EQ(text, R"([{"id":1,"text":"a"},{"id":2,"text":""}])");
    EXPECT_EQ(decodeJson<RecordList<Note>>(text), list);
    EXPECT_THROW(decodeJson<RecordList<Note>>(R"([{"text":"x"}])"), DecodingError);
}

} // namespace
} // namespace kelvo
