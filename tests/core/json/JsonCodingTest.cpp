/*
 * Checks that records described by a field list turn into JSON text and back without loss. The
 * local types combine an enum, a variant, nested records, optionals, a vector and a map in one
 * entry. A filled entry and a nearly bare one are compared with exact text and decoded again,
 * which holds both directions to the same form. The remaining tests cover refused input with its
 * path and offset, numbers at the edges of their range, and values that cannot be written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "core/json/JsonCoding.h"
#include "core/json/JsonError.h"

namespace kelvo {
namespace {

enum class Status { draft, posted, voided };
// The parameter is unnamed and unused: it lets a call find this table by the enum's type. The text
// may differ from the enumerator, as voided does, because void is a C++ keyword.
constexpr auto enumCases(Status) {
    return std::to_array<EnumCase<Status>>(
        {{Status::draft, "draft"}, {Status::posted, "posted"}, {Status::voided, "void"}});
}

// A case without data. With no member pointer to deduce the type from, the empty field list has to
// name it, and the case is written as {"manual":{}}.
struct Manual {
    static constexpr std::string_view jsonCase = "manual";
    bool operator==(const Manual&) const = default;
    static constexpr auto jsonFields() { return jsonFieldList<Manual>(); }
};

struct Recurring {
    static constexpr std::string_view jsonCase = "recurring";
    std::string itemID;
    bool operator==(const Recurring&) const = default;
    static constexpr auto jsonFields() { return jsonFieldList(jsonRequired<&Recurring::itemID>("itemID")); }
};

struct Agent {
    static constexpr std::string_view jsonCase = "agent";
    std::string name;
    bool operator==(const Agent&) const = default;
    static constexpr auto jsonFields() { return jsonFieldList(jsonRequired<&Agent::name>("name")); }
};

using Source = std::variant<Manual, Recurring, Agent>;

// The tests fill the members by position, so their order matters. The initial amount and rate do
// not stand in for absent keys: both are required, and a line without "rate" is refused.
struct Line {
    std::string id;
    std::int64_t amount = 0;
    double rate = 1;
    std::optional<std::string> memo;
    bool operator==(const Line&) const = default;

    static constexpr auto jsonFields() {
        return jsonFieldList(jsonRequired<&Line::id>("id"), jsonRequired<&Line::amount>("amount"),
                             jsonRequired<&Line::rate>("rate"), jsonDefaulted<&Line::memo>("memo"));
    }
};

// The members run months, strict and the list runs strict, months; the text has months first
// because the keys are sorted.
struct Settings {
    int months = 3;
    bool strict = false;
    bool operator==(const Settings&) const = default;

    static constexpr auto jsonFields() {
        return jsonFieldList(jsonDefaulted<&Settings::strict>("strict"), jsonDefaulted<&Settings::months>("months"));
    }
};

// Brings the omission rules together. An unset memo or seconds is left out, tags and counts are
// left out when empty, and settings when it equals its initial value. The plain defaulted alerts
// is written even while it is still true. Keys can differ from members: tags is stored as
// "tagList" and settings as "settingsData".
struct Entry {
    std::string id;
    std::string number;
    Status status = Status::draft;
    // A new variant holds its first alternative, so an entry that sets no source is Manual.
    // Reordering Source would change what minimalEntry produces.
    Source source;
    std::vector<Line> lines;
    std::optional<std::string> memo;
    std::vector<std::string> tags;
    bool alerts = true;
    std::map<std::string, std::int32_t> counts;
    Settings settings;
    std::optional<double> seconds;
    bool operator==(const Entry&) const = default;

    // Listed in declaration order; the list sorts itself by key.
    static constexpr auto jsonFields() {
        return jsonFieldList(jsonRequired<&Entry::id>("id"), jsonRequired<&Entry::number>("number"),
                             jsonRequired<&Entry::status>("status"), jsonRequired<&Entry::source>("source"),
                             jsonRequired<&Entry::lines>("lines"), jsonDefaulted<&Entry::memo>("memo"),
                             jsonDefaulted<&Entry::tags, JsonOmit::whenEmpty>("tagList"),
                             jsonDefaulted<&Entry::alerts>("alerts"),
                             jsonDefaulted<&Entry::counts, JsonOmit::whenEmpty>("counts"),
                             jsonDefaulted<&Entry::settings, JsonOmit::whenInitial>("settingsData"),
                             jsonDefaulted<&Entry::seconds>("seconds"));
    }
};

// Moves every member away from its initial value, so no key of the entry is omitted and one lost
// in either direction shows up in the comparison.
Entry fullEntry() {
    Entry entry;
    entry.id = "E1";
    entry.number = "JE-1";
    entry.status = Status::voided;
    entry.source = Agent{"Ledger/bot"};
    entry.lines = {Line{"L1", 1250, 0.9, "rent"}, Line{"L2", -1250, 1, std::nullopt}};
    entry.memo = "March \"rent\"";
    entry.tags = {"a", "b"};
    entry.alerts = false;
    entry.counts = {{"x", 1}, {"a", -2}};
    entry.settings = Settings{6, true};
    entry.seconds = 725846400.5;
    return entry;
}

Entry minimalEntry() {
    Entry entry;
    entry.id = "E2";
    entry.number = "JE-2";
    entry.lines = {Line{"L1", 5, 1, std::nullopt}};
    return entry;
}

// The order follows the JSON keys, not the members: settings comes after "seconds" as
// "settingsData", and tags comes last as "tagList". The slash in Ledger/bot is written as \/
// because of the option, and decoding turns it back.
TEST(JsonCodingTest, FullRecordRoundTripsWithSortedKeys) {
    const Entry entry = fullEntry();
    const std::string text = encodeJson(entry, JsonWriteOptions{.escapeSlashes = true});
    EXPECT_EQ(
        text,
        R"({"alerts":false,"counts":{"a":-2,"x":1},"id":"E1",)"
        R"("lines":[{"amount":1250,"id":"L1","memo":"rent","rate":0.9},{"amount":-1250,"id":"L2","rate":1}],)"
        R"("memo":"March \"rent\"","number":"JE-1","seconds":725846400.5,"settingsData":{"months":6,"strict":true},)"
        R"("source":{"agent":{"name":"Ledger\/bot"}},"status":"void","tagList":["a","b"]})");
    EXPECT_EQ(decodeJson<Entry>(text), entry);
}

// Leaving a key out loses nothing only while the decoder fills in the very value the encoder
// skipped, which the second comparison checks. The required status and source are written although
// nobody set them.
TEST(JsonCodingTest, LeavesOutUnsetEmptyAndInitialFields) {
    const std::string text = encodeJson(minimalEntry());
    EXPECT_EQ(text, R"({"alerts":true,"id":"E2","lines":[{"amount":5,"id":"L1","rate":1}],)"
                    R"("number":"JE-2","source":{"manual":{}},"status":"draft"})");
    EXPECT_EQ(decodeJson<Entry>(text), minimalEntry());
}

// For a defaulted field null counts as absent, even for a bool or a vector. An unknown key is
// skipped together with its nested value.
TEST(JsonCodingTest, MissingOrNullKeysReadAsInitialValues) {
    const Entry entry = decodeJson<Entry>(
        R"({"id":"E2","number":"JE-2","status":"draft","source":{"manual":{}},"lines":[{"id":"L1","amount":5,"rate":1,"memo":null}],)"
        R"("alerts":null,"memo":null,"tagList":null,"unknown":[1,2,{"deep":true}]})");
    EXPECT_EQ(entry, minimalEntry());
    EXPECT_TRUE(entry.alerts) << "a defaulted field keeps its initial value, true here";
}

// The numbers are spelled differently too: 7.258464005e8 is 725846400.5 and -1250e0 is the integer
// -1250. Encoding the shuffled record again must give the compact text, so the input's spelling
// and order leave no trace.
TEST(JsonCodingTest, OtherKeyOrderAndWhiteSpaceReadTheSame) {
    const Entry entry = fullEntry();
    const std::string compact = encodeJson(entry);
    const std::string pretty = encodeJson(entry, JsonWriteOptions{.pretty = true});
    const std::string shuffled =
        R"( { "tagList" : [ "a" , "b" ], "status":"void", "source": {"agent":{"name":"Ledger/bot"}},
            "settingsData": {"strict": true, "months": 6}, "seconds": 7.258464005e8,
            "number": "JE-1", "memo": "March \"rent\"",
            "lines": [{"rate":0.90,"memo":"rent","id":"L1","amount":1250},{"rate":1.0,"id":"L2","amount":-1250e0}],
            "id": "E1", "counts": {"x": 1, "a": -2}, "alerts": false } )";
    EXPECT_EQ(decodeJson<Entry>(pretty), entry);
    EXPECT_EQ(decodeJson<Entry>(shuffled), entry);
    EXPECT_EQ(encodeJson(decodeJson<Entry>(shuffled)), compact);
}

// Fixes two-space indents, a space on both sides of the colon and no newline after the last brace.
// The slash stays bare because escapeSlashes is not set, and the unset memo leaves no line.
TEST(JsonCodingTest, PrettyRecordHasTheExactLayout) {
    Line line{"L/1", 7, 2.5, std::nullopt};
    EXPECT_EQ(encodeJson(line, JsonWriteOptions{.pretty = true}),
              "{\n  \"amount\" : 7,\n  \"id\" : \"L/1\",\n  \"rate\" : 2.5\n}");
}

// The expected sentence is stored without its byte offset, which the test inserts before it
// compares.
struct DecodingCase {
    const char* name;
    const char* text;
    DecodingErrorCase expectedCase;
    const char* sentence;
};

TEST(JsonCodingTest, DecodingErrorsNameThePathAndTheProblem) {
    const char* valid = R"("id":"E","number":"1","status":"draft","source":{"manual":{}})";
    (void)valid;
    // Paths use dots for members and an index for array elements; a map key with a space is
    // quoted, as in counts["a b"], while a plain one gives counts.a. A missing key is reported at
    // the object that lacks it, so that path stops at lines[0]. The "repeated null" text also
    // lacks "lines", yet the repeat is what must be told, and a first memo of null still counts as
    // given.
    const DecodingCase cases[] = {
        {"not an object", R"([1])", DecodingErrorCase::wrongType,
         "Cannot read the value: expected an object, found an array."},
        {"missing id", R"({"number":"1","status":"draft","source":{"manual":{}},"lines":[]})",
         DecodingErrorCase::missingKey, "Cannot read the value: missing required key \"id\"."},
        {"null for a required text", R"({"id":null,"number":"1","status":"draft","source":{"manual":{}},"lines":[]})",
         DecodingErrorCase::wrongType, "Cannot read id: expected a string, found null."},
        {"deep wrong type",
         R"({"id":"E","number":"1","status":"draft","source":{"manual":{}},"lines":[{"id":"a","amount":1,"rate":1},{"id":"b","amount":"2","rate":1}]})",
         DecodingErrorCase::wrongType, "Cannot read lines[1].amount: expected a whole number, found a string."},
        {"missing nested key",
         R"({"id":"E","number":"1","status":"draft","source":{"manual":{}},"lines":[{"id":"a","amount":1}]})",
         DecodingErrorCase::missingKey, "Cannot read lines[0]: missing required key \"rate\"."},
        {"fraction for an integer",
         R"({"id":"E","number":"1","status":"draft","source":{"manual":{}},"lines":[{"id":"a","amount":1.5,"rate":1}]})",
         DecodingErrorCase::invalidValue, "Cannot read lines[0].amount: expected a whole number, found 1.5."},
        {"integer out of range",
         R"({"id":"E","number":"1","status":"draft","source":{"manual":{}},"lines":[{"id":"a","amount":1e19,"rate":1}]})",
         DecodingErrorCase::invalidValue, "Cannot read lines[0].amount: the number 1e19 is out of range."},
        {"unknown case", R"({"id":"E","number":"1","status":"Draft","source":{"manual":{}},"lines":[]})",
         DecodingErrorCase::unknownCase, "Cannot read status: unknown case \"Draft\"."},
        {"no case key", R"({"id":"E","number":"1","status":"draft","source":{},"lines":[]})",
         DecodingErrorCase::caseCount, "Cannot read source: Invalid number of keys found, expected one."},
        {"two case keys",
         R"({"id":"E","number":"1","status":"draft","source":{"manual":{},"agent":{"name":"a"}},"lines":[]})",
         DecodingErrorCase::caseCount, "Cannot read source: Invalid number of keys found, expected one."},
        {"payload not an object", R"({"id":"E","number":"1","status":"draft","source":{"manual":true},"lines":[]})",
         DecodingErrorCase::wrongType, "Cannot read source.manual: expected an object, found a boolean."},
        {"payload key missing", R"({"id":"E","number":"1","status":"draft","source":{"recurring":{}},"lines":[]})",
         DecodingErrorCase::missingKey, "Cannot read source.recurring: missing required key \"itemID\"."},
        {"map value",
         R"({"id":"E","number":"1","status":"draft","source":{"manual":{}},"lines":[],"counts":{"a b":"x"}})",
         DecodingErrorCase::wrongType, "Cannot read counts[\"a b\"]: expected a whole number, found a string."},
        {"map value out of range",
         R"({"id":"E","number":"1","status":"draft","source":{"manual":{}},"lines":[],"counts":{"a":2147483648}})",
         DecodingErrorCase::invalidValue, "Cannot read counts.a: the number 2147483648 is out of range."},
        {"nested record",
         R"({"id":"E","number":"1","status":"draft","source":{"manual":{}},"lines":[],"settingsData":{"months":"3"}})",
         DecodingErrorCase::wrongType, "Cannot read settingsData.months: expected a whole number, found a string."},
        {"huge double", R"({"id":"E","number":"1","status":"draft","source":{"manual":{}},"lines":[],"seconds":1e400})",
         DecodingErrorCase::invalidValue, "Cannot read seconds: the number 1e400 is out of range."},
        // A key given twice in any object: a record's, a nested record's, a map's, a case's.
        {"repeated field", R"({"id":"E","number":"1","status":"draft","source":{"manual":{}},"lines":[],"lines":[]})",
         DecodingErrorCase::repeatedKey,
         "Cannot read lines: the key \"lines\" is given twice, and one of its values would be lost."},
        {"repeated null", R"({"id":"E","number":"1","memo":null,"status":"draft","source":{"manual":{}},"memo":"m"})",
         DecodingErrorCase::repeatedKey,
         "Cannot read memo: the key \"memo\" is given twice, and one of its values would be lost."},
        {"repeated in a line",
         R"({"id":"E","number":"1","status":"draft","source":{"manual":{}},"lines":[{"id":"a","amount":1,"rate":1,"amount":2}]})",
         DecodingErrorCase::repeatedKey,
         "Cannot read lines[0].amount: the key \"amount\" is given twice, and one of its values would be lost."},
        {"repeated map key",
         R"({"id":"E","number":"1","status":"draft","source":{"manual":{}},"lines":[],"counts":{"a b":1,"a b":2}})",
         DecodingErrorCase::repeatedKey,
         "Cannot read counts[\"a b\"]: the key \"a b\" is given twice, and one of its values would be lost."},
        {"repeated case", R"({"id":"E","number":"1","status":"draft","source":{"manual":{},"manual":{}},"lines":[]})",
         DecodingErrorCase::repeatedKey,
         "Cannot read source.manual: the key \"manual\" is given twice, and one of its values would be lost."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)decodeJson<Entry>(c.text);
            ADD_FAILURE() << "decoded without error";
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.errorCase(), c.expectedCase);
            // The sentence names the byte where the value at fault starts.
            std::string sentence = c.sentence;
            // The first ": " ends the path, so "Cannot read status: unknown" becomes "Cannot read
            // status (byte N): unknown". A new case whose path itself held ": " would get the
            // offset in the wrong place.
            sentence.insert(sentence.find(": "), " (byte " + std::to_string(error.offset()) + ")");
            EXPECT_LT(error.offset(), std::string_view(c.text).size());
            EXPECT_EQ(error.what(), sentence);
        }
    }
}

// The check for exactly one key counts just those that name a case, so "note" beside "manual" does
// no harm. Unknown keys inside the payload are skipped as well.
TEST(JsonCodingTest, PayloadCaseIgnoresKeysThatNameNoCase) {
    const Source source = decodeJson<Source>(R"({"manual":{},"note":"x"})");
    EXPECT_TRUE(std::holds_alternative<Manual>(source));
    EXPECT_EQ(decodeJson<Source>(R"({"recurring":{"itemID":"R1","extra":1}})"), Source(Recurring{"R1"}));
}

// A fraction or an exponent is fine as long as the value is whole: 12.500e1 is 125, while 0.5 and
// 1e-1 are refused rather than rounded.
TEST(JsonCodingTest, IntegersReadExactlyOrNotAtAll) {
    EXPECT_EQ(decodeJson<std::int64_t>("1.0"), 1);
    EXPECT_EQ(decodeJson<std::int64_t>("1e2"), 100);
    EXPECT_EQ(decodeJson<std::int64_t>("-0"), 0);
    EXPECT_EQ(decodeJson<std::int64_t>("12.500e1"), 125);
    EXPECT_EQ(decodeJson<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(decodeJson<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    // Minus zero is zero, so the sign alone does not put it out of range for an unsigned type, as
    // it does for -1.
    EXPECT_EQ(decodeJson<std::uint8_t>("-0"), 0);
    // With zero digits the value is 0 whatever the exponent, so a huge exponent must not cause a
    // refusal by itself.
    EXPECT_EQ(decodeJson<std::int64_t>("0.000e999999999999999999"), 0);
    for (const char* bad : {"9223372036854775808", "1e19", "1e999999999999999", "0.5", "1e-1"}) {
        EXPECT_THROW((void)decodeJson<std::int64_t>(bad), DecodingError) << bad;
    }
    // One step past a narrow range throws instead of wrapping: 256 would otherwise become 0, and
    // -32769 would become 32767.
    EXPECT_THROW((void)decodeJson<std::uint8_t>("256"), DecodingError);
    EXPECT_THROW((void)decodeJson<std::uint32_t>("-1"), DecodingError);
    EXPECT_THROW((void)decodeJson<std::int16_t>("-32769"), DecodingError);
    EXPECT_EQ(decodeJson<std::int16_t>("-32768"), -32768);
}

// 1e-400 is smaller than the smallest positive double and reads as 0 instead of failing. The last
// check wants the short digits back, without a binary tail.
TEST(JsonCodingTest, DoublesReadFromTheirText) {
    EXPECT_EQ(decodeJson<double>("0.1"), 0.1);
    EXPECT_EQ(decodeJson<double>("1e-400"), 0.0);
    EXPECT_EQ(decodeJson<double>("725846400.123456"), 725846400.123456);
    EXPECT_EQ(encodeJson(decodeJson<double>("725846400.123456")), "725846400.123456");
}

// JSON has no form for infinity, and 17 is not in the enumCases table, so both must throw rather
// than write a text that could not be read back.
TEST(JsonCodingTest, ValuesJsonCannotHoldFailTheEncoding) {
    Line line{"L", 1, std::numeric_limits<double>::infinity(), std::nullopt};
    EXPECT_THROW((void)encodeJson(line), JsonError);
    EXPECT_THROW((void)encodeJson(static_cast<Status>(17)), JsonError);
    EXPECT_EQ(encodeJson(Status::voided), "\"void\"");
    // Outside a record there is no key to leave out, so an unset optional has to appear as null.
    EXPECT_EQ(encodeJson(std::optional<std::string>()), "null");
}

TEST(JsonCodingTest, MalformedTextIsAJsonErrorNotADecodingError) {
    EXPECT_THROW((void)decodeJson<Entry>("{\"id\":"), JsonError);
    EXPECT_THROW((void)decodeJson<Entry>(""), JsonError);
}

} // namespace
} // namespace kelvo
