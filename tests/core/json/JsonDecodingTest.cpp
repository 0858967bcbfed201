/*
 * Runs the decoder over whole books and journal entries, where the other record types of the
 * program take part. Sample books go out in both layouts and must come back equal; then single
 * entries with unusual or broken text are either read whole or refused. Further tests pin the byte
 * offset of an error to the value at fault, compare number limits between the typed decoders and
 * JSONValue, and check how a workspace treats a newer version and absent rates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceError.h"
#include "core/json/JSONValue.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonError.h"
#include "core/records/Journal.h"
#include "support/FullBooks.h"

namespace kelvo {
namespace {

// Builds the text of a journal entry with one line. The memo is raw JSON, quotes included, so a
// caller can also pass 12 or null. The extra text lands after the last member and has to bring its
// own leading comma; naming a key again there makes a repeated key.
std::string entryWith(const std::string& memo, const std::string& extra = "") {
    return R"({"date": "2025-03-01", "id": "B2ECAFCB-2511-48BA-BFA0-DF2733FAE21B", "lines": [)"
           R"({"accountID": "EC8D40F6-34F6-430B-8768-E6EB8D0D15ED", "credit": 0, "currency": "EUR", )"
           R"("debit": 36504.8, "id": "B4F4194E-9CC6-4E19-BBCC-293F321F9349", "rate": 0.92}], )"
           R"("memo": )" +
           memo + R"(, "number": "JE-6", "source": {"manual": {}}, "status": "posted")" + extra + "}";
}

TEST(JsonDecodingTest, ReadsBooksWithEveryRecordKindInEitherLayout) {
    const Workspace books = test::fullBooks();
    for (const bool pretty : {true, false}) {
        const std::string text = encodeJson(books, JsonWriteOptions{.pretty = pretty});
        EXPECT_EQ(decodeJson<Workspace>(text), books) << (pretty ? "pretty" : "compact");
    }
}

TEST(JsonDecodingTest, ReadsOrRefusesOddTextsWhole) {
    struct Case {
        std::string text;
        std::optional<std::string> memo; // the memo read, or none when the text is refused
    };
    // The memo with a zero character gives its length, 5, because a plain literal would end at
    // that character. Among the refused texts, C3 28 is a lead byte without its continuation and
    // ED A0 80 encodes a surrogate, neither of which is valid UTF-8. Values under the unknown key
    // "later" are skipped but still have to be valid JSON, so tru, 01 and a trailing comma fail
    // there, as do 600 nested arrays.
    const Case cases[] = {
        {entryWith(R"("Sale")"), "Sale"},
        {entryWith(R"("Caf\u00e9 \"Nord\"\n\\ \/ \t \ud83d\ude00")"), "Caf\xC3\xA9 \"Nord\"\n\\ / \t \xF0\x9F\x98\x80"},
        {entryWith("\"Caf\xC3\xA9 \xE2\x82\xAC\""), "Caf\xC3\xA9 \xE2\x82\xAC"},
        {entryWith(R"("nul \u0000")"), std::string("nul \0", 5)},
        {entryWith(R"("x")", R"(, "later": {"nested": [1, -2.5e3, true, null, "s\n"]})"), "x"},
        {entryWith(R"("x")", R"(, "voidNote": null, "contactID": null)"), "x"},
        {" \n\t" + entryWith(R"("x")") + " \r\n", "x"},
        {R"({"status":"draft","source":{"agent":{"name":"Bot"}},"number":"1","memo":"m","lines":[],)"
         R"("id":"b2ecafcb-2511-48ba-bfa0-df2733fae21b","date":"2025-03-01"})",
         "m"},
        {entryWith("\"bad \xC3\x28 byte\""), std::nullopt},
        {entryWith("\"bad \xED\xA0\x80 surrogate\""), std::nullopt},
        {entryWith(R"("lone \ud83d")"), std::nullopt},
        {entryWith("\"tab\tinside\""), std::nullopt},
        {entryWith(R"("bad \x escape")"), std::nullopt},
        {entryWith(R"("x")", R"(, "status": "lost")"), std::nullopt},
        {entryWith(R"("x")", R"(, "memo": "again")"), std::nullopt},
        {entryWith(R"("x")", R"(, "memo": null)"), std::nullopt},
        {entryWith("12"), std::nullopt},
        {entryWith("null"), std::nullopt},
        {entryWith(R"("x")", R"(, "later": [1, 2,])"), std::nullopt},
        {entryWith(R"("x")", R"(, "later": tru)"), std::nullopt},
        {entryWith(R"("x")", R"(, "later": 01)"), std::nullopt},
        {entryWith(R"("x")", ", \"later\": " + std::string(600, '[') + std::string(600, ']')), std::nullopt},
        {entryWith(R"("x")") + " x", std::nullopt},
        {entryWith(R"("x")").substr(0, 60), std::nullopt},
        {R"({"date": "2025-03-01", "lines": [], "memo": "", "number": "1", "source": {"manual": {}}, "status": "draft"})",
         std::nullopt},
        {"", std::nullopt},
        {"[]", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.memo) {
            const JournalEntry entry = decodeJson<JournalEntry>(c.text);
            EXPECT_EQ(entry.memo, *c.memo);
            // Writing the entry and reading it again shows that escapes and zero characters
            // survive the encoder too.
            EXPECT_EQ(decodeJson<JournalEntry>(encodeJson(entry)), entry);
        } else {
            // The refused texts mix broken syntax with sound JSON of the wrong shape, so the check
            // asks for the general Error.
            EXPECT_THROW((void)decodeJson<JournalEntry>(c.text), Error);
        }
    }
}

TEST(JsonDecodingTest, RefusalsNameThePathAndTheByteOfTheValue) {
    const std::string entry = entryWith(R"("x")");
    // Two entries that differ in their memo, so the same value occurs twice and a path must give
    // the right index.
    const std::string lines = R"({"entries": [)" + entry + "," + entryWith(R"("y")") + "]}";
    const struct {
        std::string text;
        std::string where; // the text the offset must point at
        std::string sentence;
    } cases[] = {
        {[&] {
             std::string text = lines;
             // Searching from the end hits the debit of the second entry, hence entries[1] in the
             // sentence. The two cases below search from the start and change entries[0]. The
             // replaced lengths, 7, 8 and 12, must match the texts searched for.
             const auto at = text.rfind("36504.8");
             return text.replace(at, 7, "\"36504.8\"");
         }(),
         "\"36504.8\"", "Cannot read entries[1].lines[0].debit (byte %): expected a number, found a string."},
        {[&] {
             std::string text = lines;
             return text.replace(text.find("\"posted\""), 8, "\"lost\"");
         }(),
         "\"lost\"", "Cannot read entries[0].status (byte %): unknown case \"lost\"."},
        {[&] {
             std::string text = lines;
             return text.replace(text.find("\"2025-03-01\""), 12, "\"2025-02-30\"");
         }(),
         "\"2025-02-30\"", "Cannot read entries[0].date (byte %): Invalid date 2025-02-30."},
    };
    struct Books {
        std::vector<JournalEntry> entries;
        static constexpr auto jsonFields() { return jsonFieldList(jsonRequired<&Books::entries>("entries")); }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)decodeJson<Books>(c.text);
            ADD_FAILURE() << "read without error";
        } catch (const DecodingError& error) {
            // The expected offset is computed from the text and not taken from the error. That
            // works because the quoted value is found first at the place that was changed; the
            // untouched debit has no quotes.
            const std::size_t at = c.text.find(c.where);
            EXPECT_EQ(error.offset(), at);
            std::string sentence = c.sentence;
            sentence.replace(sentence.find('%'), 1, std::to_string(at));
            EXPECT_EQ(error.what(), sentence);
        }
    }
}

TEST(JsonDecodingTest, TinyAndHugeNumbersReadAlikeEverywhere) {
    // Too small for a double reads as zero of its sign; too large is refused, by the record
    // decoders and by `JSONValue` alike.
    for (const std::string& tiny :
         {std::string("1e-400"), std::string("-1e-400"), "0." + std::string(400, '0') + "1"}) {
        SCOPED_TRACE(tiny);
        EXPECT_EQ(decodeJson<double>(tiny), 0.0);
        EXPECT_EQ(JSONValue::parse(tiny).number(), 0.0);
        // Minus zero equals zero under ==, so the comparisons above cannot see a lost sign;
        // signbit can.
        EXPECT_EQ(std::signbit(decodeJson<double>(tiny)), tiny.front() == '-');
    }
    for (const char* huge : {"1e400", "-1e309", "2e308"}) {
        SCOPED_TRACE(huge);
        EXPECT_THROW((void)decodeJson<double>(huge), DecodingError);
        EXPECT_THROW((void)JSONValue::parse(huge), JsonError);
    }
    // Whole numbers are read exactly from their text, in any JSON form, and never through a
    // double.
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } wholes[] = {
        {"12", 12},
        {"-7", -7},
        {"-0", 0},
        {"1e2", 100},
        {"3.0", 3},
        {"2.50e1", 25},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9.007199254740993e15", 9007199254740993},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"2.5", std::nullopt},
        {"1e-1", std::nullopt},
        {"1e400", std::nullopt},
        {"\"4\"", std::nullopt},
    };
    // 9.007199254740993e15 is 2^53 + 1, which a double cannot hold: reading through one would give
    // 9007199254740992. Both ends of the int64 range are read, and one step beyond either is
    // refused.
    for (const auto& c : wholes) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(decodeJson<std::int64_t>(c.text), *c.value);
        } else {
            EXPECT_THROW((void)decodeJson<std::int64_t>(c.text), DecodingError);
        }
    }
    EXPECT_EQ(decodeJson<std::uint8_t>("255"), 255);
    EXPECT_THROW((void)decodeJson<std::uint8_t>("256"), DecodingError);
    EXPECT_EQ(decodeJson<std::uint8_t>("-0"), 0);
}

TEST(JsonDecodingTest, BooksFromANewerVersionAreRefusedAsSuch) {
    Workspace books = test::fullBooks();
    books.version = Workspace::currentVersion + 1;
    // The replacement below searches for "accounts" : [ with a space before the colon, which is
    // how the pretty layout writes it.
    std::string text = encodeJson(books, JsonWriteOptions{.pretty = true});
    // The intact text goes first, because the second round changes it for good. There "accounts"
    // becomes the number 7 and its array moves to an unknown key, so a decoder that read the
    // accounts before it looked at the version would report a wrong type instead of newerVersion.
    for (const bool brokenPart : {false, true}) {
        if (brokenPart) {
            // A later version may store a part otherwise: still the version is what is told.
            text.replace(text.find("\"accounts\" : ["), 14, "\"accounts\" : 7, \"accountsByKind\" : [");
        }
        try {
            (void)Workspace::decode(text, std::nullopt);
            FAIL() << "newer books were read";
        } catch (const WorkspaceError& error) {
            EXPECT_EQ(error.errorCase(), WorkspaceError::Case::newerVersion);
        }
    }
}

TEST(JsonDecodingTest, BooksWithoutRatesGetAnEmptyTableInTheirCurrency) {
    // An absent key and a null must give the same result. The expected table is empty and takes
    // EUR from "reporting", so its currency depends on another field of the same record and cannot
    // be a fixed initial value.
    for (const char* rates : {"", R"(, "rates": null)"}) {
        const std::string text =
            R"({"id": "84B42D56-7282-4663-AD38-EB8612AC6694", "name": "B", "reporting": "EUR", "version": 1)" +
            std::string(rates) + "}";
        EXPECT_EQ(decodeJson<Workspace>(text).rates, RateTable(CurrencyCode("EUR"), {})) << text;
    }
}

} // namespace
} // namespace kelvo
