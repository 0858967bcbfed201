#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/json/JSONValue.h"

namespace kelvo {
namespace {

using Object = JSONValue::Object;

std::vector<std::string> keysOf(const Object& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object) keys.push_back(key);
    return keys;
}

TEST(JSONObjectTest, MembersAddedInAnyOrderAreKeptInByteOrder) {
    Object object;
    object["b"] = 2;
    object.insert_or_assign("a", JSONValue(1));
    object.try_emplace("c", 3);
    object.emplace_hint(object.end(), std::string("B"), JSONValue(0)); // a wrong hint is only a hint
    object.emplace("ab", 4);
    EXPECT_EQ(keysOf(object), (std::vector<std::string>{"B", "a", "ab", "b", "c"}));
    EXPECT_EQ(JSONValue(object).text(), R"({"B":0,"a":1,"ab":4,"b":2,"c":3})");
}

TEST(JSONObjectTest, EachWayOfAddingKeepsTheValueItPromises) {
    Object object;
    EXPECT_TRUE(object.try_emplace("k", 1).second);
    EXPECT_FALSE(object.try_emplace("k", 2).second);
    EXPECT_FALSE(object.emplace("k", 3).second);
    EXPECT_EQ(object.emplace_hint(object.end(), "k", JSONValue(4))->second, JSONValue(1));
    EXPECT_EQ(object.at("k"), JSONValue(1));
    EXPECT_FALSE(object.insert_or_assign("k", JSONValue(5)).second);
    EXPECT_EQ(object.at("k"), JSONValue(5));
    EXPECT_EQ(object.insert_or_assign(object.begin(), "k", JSONValue(6))->second, JSONValue(6));
    EXPECT_EQ(object.size(), 1U);
    EXPECT_EQ(object.erase("k"), 1U);
    EXPECT_EQ(object.erase("k"), 0U);
    EXPECT_TRUE(object.empty());
    EXPECT_THROW((void)object.at("k"), std::out_of_range);
}

TEST(JSONObjectTest, AKeyGivenTwiceKeepsTheValueEachSourceKeeps) {
    // A literal of the members themselves keeps the first, as a map's does; an object literal
    // keeps the last.
    const Object literal{{"a", 1}, {"b", 2}, {"a", 3}};
    EXPECT_EQ(literal.at("a"), JSONValue(1));
    EXPECT_EQ(literal.size(), 2U);
    EXPECT_EQ(JSONValue::makeObject({{"a", 1}, {"b", 2}, {"a", 3}}).text(), R"({"a":3,"b":2})");
}

// Members as a text gives them are taken sorted when their keys are distinct; otherwise none is
// made, the members stay as given, and the first key given again in their order is named.
TEST(JSONObjectTest, MembersOfATextAreTakenOnlyWhenEachKeyIsGivenOnce) {
    using Members = std::vector<Object::value_type>;
    struct Case {
        const char* name;
        Members members;
        std::optional<Object> object;
        std::size_t repeat;
    };
    const std::vector<Case> cases = {
        {"none", {}, Object{}, 0},
        {"sorted", {{"a", 1}, {"b", 2}}, Object{{"a", 1}, {"b", 2}}, 2},
        {"out of order", {{"z", 1}, {"a", 2}, {"m", 3}}, Object{{"a", 2}, {"m", 3}, {"z", 1}}, 3},
        {"sorted, a key twice", {{"a", 1}, {"a", 2}}, std::nullopt, 1},
        {"the first repeat in the given order", {{"z", 1}, {"a", 2}, {"b", 3}, {"z", 4}, {"a", 5}}, std::nullopt, 3},
        {"three of one key", {{"k", 1}, {"j", 0}, {"k", 2}, {"k", 3}}, std::nullopt, 2},
    };
    for (const Case& c : cases) {
        Members members = c.members;
        std::size_t repeat = 99;
        const std::optional<Object> object = Object::fromDistinctMembers(members, repeat);
        EXPECT_EQ(object, c.object) << c.name;
        EXPECT_EQ(repeat, c.repeat) << c.name;
        if (!object) EXPECT_EQ(members, c.members) << c.name;
    }
}

TEST(JSONObjectTest, AParsedTextOfManyKeysOutOfOrderReadsAsItsSortedForm) {
    std::string text = "{";
    std::string sorted = "{";
    // The keys k8000 to k9999, given from the last to the first.
    for (int i = 1; i <= 2'000; ++i) text += "\"k" + std::to_string(10'000 - i) + "\":" + std::to_string(i) + ",";
    for (int i = 2'000; i > 0; --i) sorted += "\"k" + std::to_string(10'000 - i) + "\":" + std::to_string(i) + ",";
    text.back() = '}';
    sorted.back() = '}';
    const JSONValue read = JSONValue::parse(text);
    EXPECT_EQ(read, JSONValue::parse(sorted));
    EXPECT_EQ(read.text(), sorted);
    EXPECT_EQ(read.hash(), JSONValue::parse(sorted).hash());
}

// A value given from another member of the same object is read before the members move to
// make room: one block holds them all, and adding a member may move every one.
TEST(JSONObjectTest, AMemberSetFromAnotherMembersValueGetsThatValue) {
    const JSONValue text("a text longer than a short string keeps in place, so it lives on the heap");
    Object object;
    object.insert_or_assign("m", text);
    object.insert_or_assign("z", object.at("m"));
    object.insert_or_assign(object.begin(), "a", object.at("z"));
    object.try_emplace("b", object.at("a"));
    object.emplace_hint(object.begin(), std::string("0"), object.at("b"));
    EXPECT_EQ(keysOf(object), (std::vector<std::string>{"0", "a", "b", "m", "z"}));
    for (const auto& [key, value] : object) EXPECT_EQ(value, text) << key;
}

// The object against a sorted map on random edits: the same members in the same order, the
// same look-ups, the same text written.
TEST(JSONObjectTest, RandomEditsLeaveWhatASortedMapLeaves) {
    std::mt19937 random(108);
    Object object;
    std::map<std::string, JSONValue, std::less<>> model;
    const auto key = [&] { return "key" + std::to_string(random() % 60); };
    for (int step = 0; step < 4'000; ++step) {
        const std::string k = key();
        const JSONValue value(static_cast<int>(random() % 1'000));
        switch (random() % 7) {
        case 0: object[k] = value, model[k] = value; break;
        case 1: object.insert_or_assign(k, value), model.insert_or_assign(k, value); break;
        case 2: object.try_emplace(k, value), model.try_emplace(k, value); break;
        case 3: object.emplace_hint(object.end(), k, value), model.emplace_hint(model.end(), k, value); break;
        case 4: EXPECT_EQ(object.erase(k), model.erase(k)); break;
        case 5: EXPECT_EQ(object.contains(k), model.contains(k)); break;
        case 6: object.insert_or_assign(object.begin(), k, value), model.insert_or_assign(model.begin(), k, value);
        }
        ASSERT_EQ(object.size(), model.size()) << step;
    }
    auto at = object.begin();
    for (const auto& [k, value] : model) {
        ASSERT_EQ(at->first, k);
        EXPECT_EQ(at->second, value);
        ++at;
    }
    JSONValue::Object copied(model.begin(), model.end());
    EXPECT_EQ(copied, object);
}

} // namespace
} // namespace kelvo
