/*
 * Checks the reading side of the JSON code: which texts are refused and at which byte, what the
 * parsed document gives back, and how keys and UTF-8 are recognised. Most tests parse a short text
 * with JsonReader and walk the result from root() through find() and child(), some writing it out
 * again with toJson(). JsonPullReader is driven by hand to test key matching. The UTF-8 check is
 * compared with firstMalformed, a plain byte-by-byte decoder kept here as the reference.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/json/JsonError.h"
#include "core/json/JsonPullReader.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "core/json/Utf8.h"

namespace kelvo {
namespace {

// Parsing and writing back with default options drops white space and sorts the keys, so two
// spellings of one document end up as the same string.
std::string compact(std::string_view text) { return JsonReader::parse(text).toJson({}); }

struct MalformedCase {
    const char* name;
    std::string text;
    JsonErrorCase expectedCase;
    // Counted in bytes from zero, so in [1 2] the stray 2 stands at offset 3.
    std::size_t offset;
};

TEST(JsonReaderTest, RefusesMalformedTextWithTheOffsetOfTheFault) {
    // The offset depends on the kind of fault. A truncated text points at its end, so [1,2 gives
    // 4. A broken number, a bad escape or an unclosed string points at the start of its token, so
    // [0, 1e] gives 4 and not 6. A raw control character or malformed UTF-8 inside a string points
    // at the offending byte itself.
    const MalformedCase cases[] = {
        {"empty", "", JsonErrorCase::empty, 0},
        {"only white space", " \n\t ", JsonErrorCase::empty, 0},
        {"unclosed array", "[1,2", JsonErrorCase::truncated, 4},
        {"unclosed object", "{\"a\":1", JsonErrorCase::truncated, 6},
        {"trailing bracket", "[1,2]]", JsonErrorCase::trailingContent, 5},
        {"trailing word", "{\"a\":1} x", JsonErrorCase::trailingContent, 8},
        {"two top scalars", "1 2", JsonErrorCase::trailingContent, 2},
        {"missing comma", "[1 2]", JsonErrorCase::syntax, 3},
        {"comma before bracket", "[1,]", JsonErrorCase::syntax, 3},
        {"missing colon", "{\"a\" 1}", JsonErrorCase::syntax, 5},
        {"comma before brace", "{\"a\":1,}", JsonErrorCase::syntax, 7},
        {"key not a string", "{1:2}", JsonErrorCase::syntax, 1},
        {"missing value", "{\"a\":}", JsonErrorCase::syntax, 5},
        {"double comma", "[1,,2]", JsonErrorCase::syntax, 3},
        {"misspelt literal", "[tru]", JsonErrorCase::syntax, 1},
        {"NaN", "[NaN]", JsonErrorCase::syntax, 1},
        {"plus sign", "[+1]", JsonErrorCase::syntax, 1},
        {"unclosed string", "[\"abc", JsonErrorCase::invalidString, 1},
        {"control character", std::string("[\"a\x01\"]"), JsonErrorCase::invalidString, 3},
        {"bad escape", "[\"a\\x\"]", JsonErrorCase::invalidString, 1},
        {"short unicode escape", "[\"\\u12\"]", JsonErrorCase::invalidString, 1},
        {"lone surrogate", "[\"\\ud800\"]", JsonErrorCase::invalidString, 1},
        {"leading zero", "[01]", JsonErrorCase::invalidNumber, 1},
        {"no fraction digit", "[1.]", JsonErrorCase::invalidNumber, 1},
        {"no exponent digit", "[0, 1e]", JsonErrorCase::invalidNumber, 4},
        {"lone minus", "[-]", JsonErrorCase::invalidNumber, 1},
        {"invalid UTF-8", std::string("[\"ok\", \"\xC3\x28\"]"), JsonErrorCase::invalidUtf8, 8},
        {"overlong UTF-8", std::string("[\"\xC0\xAF\"]"), JsonErrorCase::invalidUtf8, 2},
    };
    for (const auto& c : cases) {
        // The name identifies the case in a failure message, since some texts are empty or hold
        // unprintable bytes.
        SCOPED_TRACE(c.name);
        try {
            (void)JsonReader::parse(c.text);
            // ADD_FAILURE, unlike FAIL, does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "read without error";
        } catch (const JsonError& error) {
            EXPECT_EQ(error.errorCase(), c.expectedCase) << error.what();
            EXPECT_EQ(error.offset(), c.offset) << error.what();
        }
    }
}

TEST(JsonReaderTest, ErrorSentenceNamesTheByte) {
    try {
        (void)JsonReader::parse("[1 2]");
        FAIL();
    } catch (const JsonError& error) {
        // The whole sentence is compared, so a change to its wording or to the zero-based byte
        // count shows up here.
        EXPECT_STREQ(error.what(), "The JSON text is not valid at byte 3: unexpected character '2'.");
    }
}

TEST(JsonReaderTest, RefusesNestingDeeperThanTheLimit) {
    // One level more than allowed: the first 512 brackets take offsets 0 to 511, and the 513th, at
    // offset 512, is the one refused.
    const std::string deep = std::string(513, '[') + std::string(513, ']');
    try {
        (void)JsonReader::parse(deep);
        FAIL();
    } catch (const JsonError& error) {
        EXPECT_EQ(error.errorCase(), JsonErrorCase::tooDeep);
        EXPECT_EQ(error.offset(), 512u);
    }
    // Exactly at the limit the text must still parse, which fixes the boundary from the other
    // side.
    const std::string allowed = std::string(512, '[') + std::string(512, ']');
    EXPECT_EQ(JsonReader::parse(allowed).root().kind(), JsonKind::array);
    // A hostile depth far beyond the limit is refused without exhausting the stack.
    const std::string hostile = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_THROW((void)JsonReader::parse(hostile), JsonError);
}

TEST(JsonReaderTest, KeepsTheExactTextOfNumbers) {
    // These would lose something on the way through a binary number: the last zero of 0.10, digits
    // beyond what 64 bits hold, or the whole value for 1E+400, which is past the range of a
    // double.
    const char* numbers[] = {
        "0.10",   "1e-7",   "-0", "12345678901234567890123456789012345678", "0.00000000000000000000000000000000000001",
        "1E+400", "-2.50e3"};
    for (const char* number : numbers) {
        SCOPED_TRACE(number);
        const JsonDocument document = JsonReader::parse(std::string("[") + number + "]");
        EXPECT_EQ(document.root().child(0).numberText(), number);
        // The text must survive the writer as well, not just the lookup.
        EXPECT_EQ(document.toJson({}), std::string("[") + number + "]");
    }
    // Without brackets around it the number is ended by white space, which must not become part of
    // its text.
    EXPECT_EQ(JsonReader::parse(" 42 ").root().numberText(), "42");
}

TEST(JsonReaderTest, ReadsEveryKindAtTheTop) {
    EXPECT_TRUE(JsonReader::parse("true").root().boolValue());
    EXPECT_EQ(JsonReader::parse("false").root().kind(), JsonKind::boolean);
    EXPECT_EQ(JsonReader::parse("null").root().kind(), JsonKind::null);
    // The C++ literal holds a backslash and an n, which the reader has to turn into one line
    // break; the next check takes a string with nothing to unescape.
    EXPECT_EQ(JsonReader::parse("\"a\\nb\"").root().stringValue(), "a\nb");
    EXPECT_EQ(JsonReader::parse("\"plain\"").root().stringValue(), "plain");
    EXPECT_EQ(JsonReader::parse("[]").root().size(), 0u);
    EXPECT_EQ(JsonReader::parse("{}").root().kind(), JsonKind::object);
}

TEST(JsonReaderTest, UnescapesStringsAndKeys) {
    const JsonDocument document =
        JsonReader::parse(R"({"a\u0041":"x\"y\\z\/\u00e9\ud83d\ude00","plain":"caf\u00e9 ok","raw":"café"})");
    const JsonNode root = document.root();
    // The lookup is asserted first because the next line dereferences its result.
    ASSERT_TRUE(root.find("aA").has_value());
    EXPECT_EQ(root.find("aA")->stringValue(), "x\"y\\z/\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(root.find("plain")->stringValue(), "caf\xC3\xA9 ok");
    EXPECT_EQ(root.find("raw")->stringValue(), "caf\xC3\xA9");
}

TEST(JsonReaderTest, FindsMembersInSortedAndUnsortedObjects) {
    const JsonDocument sorted = JsonReader::parse(R"({"a":1,"b":2,"c":3,"d":4,"e":5})");
    EXPECT_TRUE(sorted.root().hasSortedKeys());
    for (const char* key : {"a", "b", "c", "d", "e"}) {
        ASSERT_TRUE(sorted.root().find(key).has_value()) << key;
    }
    EXPECT_EQ(sorted.root().find("e")->numberText(), "5");
    // The absent keys lie beyond both ends of the sorted range: f comes after e, and the empty key
    // before a.
    EXPECT_FALSE(sorted.root().find("f").has_value());
    EXPECT_FALSE(sorted.root().find("").has_value());

    // The keys are out of order and b appears twice, so a lookup has to return the 3 and not stop
    // at the 1.
    const JsonDocument unsorted = JsonReader::parse(R"({"b":1,"a":2,"b":3})");
    EXPECT_FALSE(unsorted.root().hasSortedKeys());
    EXPECT_EQ(unsorted.root().find("b")->numberText(), "3") << "the last of a repeated key counts";
    EXPECT_EQ(unsorted.root().find("a")->numberText(), "2");
    // Asking an array for a member gives nothing instead of throwing.
    EXPECT_FALSE(JsonReader::parse("[1]").root().find("a").has_value());
}

TEST(JsonReaderTest, NodesStayValidWhenTheDocumentMoves) {
    JsonDocument first = JsonReader::parse(R"({"name":"Kelvo","list":[1,2,3]})");
    // The node and the string view are taken before the move and read after it, so moving a
    // document must not relocate or free what they refer to.
    const JsonNode list = *first.root().find("list");
    const std::string_view name = first.root().find("name")->stringValue();
    JsonDocument second = std::move(first);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.child(2).numberText(), "3");
    EXPECT_EQ(name, "Kelvo");
    // The moved-to document now owns the content and has to stay in scope for as long as list and
    // name are used.
    EXPECT_EQ(second.root().size(), 2u);
}

TEST(JsonReaderTest, WhitespaceAndKeyOrderDoNotChangeTheDocument) {
    const std::string a = compact(R"({"b":[1,{"y":true,"x":null}],"a":"t"})");
    const std::string b = compact("\n{ \"a\" : \"t\" ,\r\n\t\"b\" : [ 1 , { \"x\" : null , \"y\" : true } ] }\n");
    EXPECT_EQ(a, b);
    // The spelled-out text shows that members are sorted at both levels while array elements keep
    // their places; equality of a and b alone would not show that.
    EXPECT_EQ(a, R"({"a":"t","b":[1,{"x":null,"y":true}]})");
}

// A record's keys are matched straight against the text, short keys a word at a time: every
// length, with one byte changed at every position, must still tell the key from another.
TEST(JsonReaderTest, KnownKeysMatchOnlyTheirExactText) {
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
    for (std::size_t length = 1; length <= 20; ++length) {
        const std::string key = alphabet.substr(0, length);
        // The decoy in front means a match has to be reported as index 1, not as the first
        // candidate tried. The second entry is a view into key, which therefore must outlive the
        // array.
        const std::string_view keys[] = {"zz", key};
        const auto keyAt = [&](std::size_t i) { return keys[i]; };
        const auto object = [](const std::string& name) { return "{\"" + name + "\":1}"; };
        {
            const std::string text = object(key);
            JsonPullReader reader(text);
            reader.expectKind(JsonKind::object);
            // The result is the index of the matching key, or the end of the searched range, here
            // 2, when none matches.
            EXPECT_EQ(reader.readKnownKey(0, 2, keyAt), 1U) << key;
            // A match leaves the reader at the value, so the number can be read at once.
            EXPECT_EQ(reader.readNumber(), "1");
        }
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = key;
            // The alphabet is lower case, so a capital X differs from the replaced letter at every
            // position.
            other[at] = 'X';
            const std::string text = object(other);
            JsonPullReader reader(text);
            reader.expectKind(JsonKind::object);
            EXPECT_EQ(reader.readKnownKey(0, 2, keyAt), 2U) << other;
            // A miss must not move the reader: the unknown key can still be read in full
            // afterwards.
            EXPECT_EQ(reader.readKey(), other) << "nothing was read";
        }
        // A longer or shorter key in the text that starts the same way is another key.
        for (const std::string& other : {key + "q", key.substr(0, length - 1)}) {
            const std::string text = object(other);
            JsonPullReader reader(text);
            reader.expectKind(JsonKind::object);
            // At length 1 the shorter variant is the empty key, which must not match either.
            EXPECT_EQ(reader.readKnownKey(0, 2, keyAt), 2U) << other;
        }
    }
}

TEST(JsonReaderTest, LargeDocumentsUseTheirOwnParser) {
    std::string text = "[";
    // At about 30 bytes an element this builds a text of roughly 6 MB.
    for (int i = 0; i < 200000; ++i) {
        text += i == 0 ? "" : ",";
        text += R"({"id":")" + std::to_string(i) + R"(","amount":12.50})";
    }
    text += "]";
    // The text is handed over to the parser and must not be used again here.
    const JsonDocument document = JsonReader::parseOwned(std::move(text));
    ASSERT_EQ(document.root().size(), 200000u);
    // The last element is checked as well as an early one, so that a lost or shifted tail would
    // show.
    EXPECT_EQ(document.root().child(199999).find("id")->stringValue(), "199999");
    EXPECT_EQ(document.root().child(5).find("amount")->numberText(), "12.50");
}

// The offset of the first byte that starts no well-formed sequence, decoded one sequence at a
// time straight from the rules: the yardstick for the block-wise check.
std::size_t firstMalformed(const std::string& text) {
    // Read through unsigned char, because a signed char would make the bytes from 0x80 up negative
    // and spoil the range checks.
    const auto* b = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned lead = b[i];
        std::size_t length = 1;
        // The usual range of a continuation byte; certain lead bytes narrow it, and then for the
        // second byte alone.
        unsigned low = 0x80, high = 0xBF;
        // C0 and C1 are left out because they could only encode characters that fit in one byte;
        // they fall through to the last branch with the stray continuation bytes.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a second byte below A0 would be an overlong form of a shorter sequence.
            low = lead == 0xE0 ? 0xA0 : low;
            // After ED a second byte above 9F would encode a surrogate: ED A0 80 stands for
            // U+D800.
            high = lead == 0xED ? 0x9F : high;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : low;
            // F4 8F BF BF is U+10FFFF, the last character there is, so a higher second byte is out
            // of range.
            high = lead == 0xF4 ? 0x8F : high;
        } else if (lead >= 0x80) {
            return i;
        }
        if (length > 1) {
            // The length is tested first, so no byte past the end is read. A cut or broken
            // sequence is reported at its lead byte, not at the byte that breaks it.
            if (i + length > text.size() || b[i + 1] < low || b[i + 1] > high) return i;
            for (std::size_t k = 2; k < length; ++k) {
                if (b[i + k] < 0x80 || b[i + k] > 0xBF) return i;
            }
        }
        i += length;
    }
    // The same value Utf8::firstInvalid has to give for a well-formed text, since the two results
    // are compared directly.
    return std::string::npos;
}

// The check runs sixteen and sixty-four bytes at a time: malformed sequences must be caught
// wherever they fall against those blocks, at the end of the text too.
TEST(Utf8Test, TheBlockwiseCheckAgreesWithTheRulesAtEveryPlace) {
    // Several of these sit on the edge of what is allowed, such as U+D7FF just below the
    // surrogates, U+0800 as the first three-byte character and U+10000 as the first four-byte one.
    const std::string pieces[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xED\x9F\xBF",
                                  "\xF4\x8F\xBF\xBF", "\xE0\xA0\x80", "\xF0\x90\x80\x80"};
    const std::string malformed[] = {"\x80", "\xC0\xAF", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF0\x8F\xBF\xBF",
                                     "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFF", "\xC3", "\xE2\x82", "\xF0\x9F\x98",
                                     "\xC3\xA9\xA9"};
    for (const std::string& bad : malformed) {
        // Starting places 0 to 69 let the malformed bytes fall at every position of a 64-byte
        // block, across its end and into the next one.
        for (std::size_t before = 0; before < 70; ++before) {
            // An even count leaves the malformed bytes at the very end of the text, an odd one
            // puts more text behind them.
            const std::string text = std::string(before, 'x') + bad + (before % 2 == 0 ? "" : "tail");
            // The extra continuation of the last case is the byte at fault.
            const std::size_t expected = before + (bad == "\xC3\xA9\xA9" ? 2 : 0);
            EXPECT_FALSE(Utf8::isValid(text)) << "after " << before << " bytes";
            EXPECT_EQ(Utf8::firstInvalid(text), expected) << "after " << before << " bytes";
        }
    }
    // A fixed seed makes each run try the same texts, so a failing trial number can be reproduced.
    std::mt19937 random(62);
    for (int trial = 0; trial < 20000; ++trial) {
        std::string text(random() % 70, 'x');
        const std::size_t pieceCount = random() % 120;
        for (std::size_t k = 0; k < pieceCount; ++k) text += pieces[random() % std::size(pieces)];
        // Every other trial overwrites one byte. The result may still be well formed, for instance
        // when a letter replaces an x, so the expected answer is taken from firstMalformed and not
        // assumed.
        if (!text.empty() && trial % 2 == 0) text[random() % text.size()] = static_cast<char>(random() % 256);
        ASSERT_EQ(Utf8::isValid(text), firstMalformed(text) == std::string::npos) << "trial " << trial;
        ASSERT_EQ(Utf8::firstInvalid(text), firstMalformed(text)) << "trial " << trial;
    }
}

} // namespace
} // namespace kelvo
