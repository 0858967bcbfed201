/*
 * Holds tryDecodeJsonFast to the answers of decodeJson by running both over the same text.
 * expectAgreement makes the comparison for one text, and the table-driven tests feed it journal
 * entries and integers together with a flag saying whether the fast road should take them. Whole
 * books go through both roads as well, in pretty and compact form. The last two tests cover what
 * surrounds plain decoding: the refusal of a newer version and the table filled in when the rates
 * are missing.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/FullBooks.h"
#include "core/records/Journal.h"
#include "core/json/JsonCoding.h"
#include "core/books/Workspace.h"
#include "core/books/WorkspaceError.h"

namespace kelvo {
namespace {

// The fast road must never disagree with the document decoding: it either gives the very value
// the document decoding gives, or steps aside (nothing) so that the document decoding answers,
// with its exact error where there is one.
template <typename T>
void expectAgreement(const std::string& text, bool fastExpected) {
    // Many texts pass through this one function, so a failed check needs the text beside it to
    // tell which case it was.
    SCOPED_TRACE(text);
    DecodeContext context;
    const std::optional<T> fast = tryDecodeJsonFast<T>(text, context);
    std::optional<T> thorough;
    try {
        thorough = decodeJson<T>(text);
    } catch (const Error&) {
        // Here the document decoding has thrown and thorough is empty, so the function must return
        // before the comparison below dereferences it. fastExpected plays no part on this path.
        EXPECT_FALSE(fast.has_value()) << "the fast road read a text the document decoding refuses";
        return;
    }
    if (fast) {
        EXPECT_EQ(*fast, *thorough);
    }
    // Equal values alone would also hold for a fast road that stepped aside every time, so the
    // road taken is pinned too.
    EXPECT_EQ(fast.has_value(), fastExpected);
}

// The memo is pasted in as raw JSON, quotes included, which lets a case put 12, null or a broken
// string there. The extra text lands right after the status member and so has to begin with its
// own comma.
std::string entryWith(const std::string& memo, const std::string& extra = "") {
    return R"({"date": "2025-03-01", "id": "B2ECAFCB-2511-48BA-BFA0-DF2733FAE21B", "lines": [)"
           R"({"accountID": "EC8D40F6-34F6-430B-8768-E6EB8D0D15ED", "credit": 0, "currency": "EUR", )"
           R"("debit": 36504.8, "id": "B4F4194E-9CC6-4E19-BBCC-293F321F9349", "rate": 0.92}], )"
           R"("memo": )" +
           memo + R"(, "number": "JE-6", "source": {"manual": {}}, "status": "posted")" + extra + "}";
}

TEST(JsonFastCodingTest, ReadsEveryPartOfTheBooksAsTheDocumentDecodingDoes) {
    const Workspace books = test::fullBooks();
    // The two layouts differ in the white space around every token, which the fast road has to
    // skip or do without.
    for (const bool pretty : {true, false}) {
        const std::string text = encodeJson(books, JsonWriteOptions{.pretty = pretty});
        DecodeContext context;
        const auto fast = tryDecodeJsonFast<Workspace>(text, context);
        ASSERT_TRUE(fast.has_value());
        // Comparing with the original books catches a mistake that both decoders might share.
        EXPECT_EQ(*fast, books);
        EXPECT_EQ(*fast, decodeJson<Workspace>(text));
    }
}

TEST(JsonFastCodingTest, AgreesWithTheDocumentDecodingOnOddTexts) {
    struct Case {
        std::string text;
        bool fast; // whether the fast road should take it
    };
    // The last two accepted texts carry a lower-case id and the keys in reverse order. Among the
    // refused ones, the cut at 60 bytes falls inside the id: its digits start at byte 30 and run
    // to byte 65.
    const Case cases[] = {
        {entryWith(R"("Sale")"), true},
        {entryWith(R"("Caf\u00e9 \"Nord\"\n\\ \/ \t \ud83d\ude00")"), true},
        {entryWith("\"Caf\xC3\xA9 \xE2\x82\xAC\""), true},
        {entryWith(R"("x")", R"(, "later": {"nested": [1, -2.5e3, true, null, "s\n"]})"), true},
        {entryWith(R"("x")", R"(, "voidNote": null, "contactID": null)"), true},
        {entryWith(R"("x")", R"(, "voidNote": "gone")"), true},
        {" \n\t" + entryWith(R"("x")") + " \r\n", true},
        {R"({"date":"2025-03-01","id":"b2ecafcb-2511-48ba-bfa0-df2733fae21b","lines":[],"memo":"",)"
         R"("number":"1","source":{"manual":{}},"status":"draft"})",
         true},
        {R"({"status":"draft","source":{"agent":{"name":"Bot"}},"number":"1","memo":"","lines":[],)"
         R"("id":"B2ECAFCB-2511-48BA-BFA0-DF2733FAE21B","date":"2025-03-01"})",
         true},
        // Texts the fast road leaves to the document decoding.
        {entryWith("\"bad \xC3\x28 byte\""), false},
        {entryWith("\"bad \xED\xA0\x80 surrogate\""), false},
        {entryWith(R"("lone \ud83d")"), false},
        {entryWith(R"("nul \u0000")"), false},
        {entryWith("\"tab\tinside\""), false},
        {entryWith(R"("bad \x escape")"), false},
        {entryWith(R"("x")", R"(, "memo": "again")"), false},
        {entryWith(R"("x")", R"(, "status": "lost")"), false},
        {entryWith("12"), false},
        {entryWith("null"), false},
        {entryWith(R"("x")", R"(, "later": [1, 2,])"), false},
        {entryWith(R"("x")", R"(, "later": tru)"), false},
        {entryWith(R"("x")", R"(, "later": 01)"), false},
        {entryWith(R"("x")", ", \"later\": " + std::string(600, '[') + std::string(600, ']')), false},
        {entryWith(R"("x")") + " x", false},
        {entryWith(R"("x")").substr(0, 60), false},
        {R"({"date": "2025-03-01", "lines": [], "memo": "", "number": "1", "source": {"manual": {}}, "status": "draft"})",
         false},
        {"", false},
        {"[]", false},
    };
    for (const Case& c : cases) {
        expectAgreement<JournalEntry>(c.text, c.fast);
    }
}

TEST(JsonFastCodingTest, NumbersAndCountsFollowTheDocumentDecoding) {
    // Whole numbers written otherwise than as plain digits, and out-of-range counts, are judged by
    // the document decoding; plain ones are read in place.
    const std::pair<std::string, bool> numbers[] = {
        {"12", true}, {"-7", true}, {"0", true}, {"1e2", false}, {"3.0", false}, {"2.5", false},
        {"9223372036854775808", false}, {"-9223372036854775809", false}, {"\"4\"", false},
    };
    // For the texts marked false the document decoding may give a value or throw; expectAgreement
    // accepts either as long as the fast road gave nothing.
    for (const auto& [text, fast] : numbers) {
        expectAgreement<std::int64_t>(text, fast);
    }
    // 255 is the largest value the type holds and 256 the first beyond it, while -0 is simply zero
    // and fits.
    expectAgreement<std::uint8_t>("255", true);
    expectAgreement<std::uint8_t>("256", false);
    expectAgreement<std::uint8_t>("-0", true);
}

TEST(JsonFastCodingTest, BooksFromANewerVersionAreRefusedOnEitherRoad) {
    Workspace books = test::fullBooks();
    // Counting from currentVersion keeps the books newer when that constant is raised.
    books.version = Workspace::currentVersion + 1;
    const std::string text = encodeJson(books, JsonWriteOptions{.pretty = true});
    try {
        (void)Workspace::decode(text, std::nullopt);
        FAIL() << "newer books were read";
    } catch (const WorkspaceError& error) {
        // Damaged books could fail as well, so the case is checked and not merely that something
        // was thrown.
        EXPECT_EQ(error.errorCase(), WorkspaceError::Case::newerVersion);
    }
}

TEST(JsonFastCodingTest, BooksWithoutRatesGetAnEmptyTableInTheirCurrency) {
    const std::string text =
        R"({"id": "84B42D56-7282-4663-AD38-EB8612AC6694", "name": "B", "reporting": "EUR", "version": 1})";
    DecodeContext context;
    const auto fast = tryDecodeJsonFast<Workspace>(text, context);
    ASSERT_TRUE(fast.has_value());
    EXPECT_EQ(*fast, decodeJson<Workspace>(text));
    // Two roads that agree could still agree on a wrong table, so the expected one is spelled out:
    // no rates, with EUR taken from the reporting member.
    EXPECT_EQ(fast->rates, RateTable(CurrencyCode("EUR"), {}));
}

} // namespace
} // namespace kelvo
