/*
 * Checks the writing side of the JSON code: exact layout, escaping, number text, streaming in
 * pieces, and the reuse of runs encoded earlier. Most tests drive a JsonWriter call by call and
 * compare what take() returns with a spelled-out string. Streaming and runs are instead compared
 * with the text the plain in-memory writer gives for the same calls, which writeSample and
 * writeStored make repeatable. A few tests go through JsonReader to show the order of keys and the
 * exact number text of a whole document.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/json/EncodedRuns.h"
#include "core/json/JsonBuilder.h"
#include "core/json/JsonError.h"
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"

namespace kelvo {
namespace {

TEST(JsonWriterTest, PrettyOutputHasTheExactLayout) {
    JsonWriter writer(JsonWriteOptions{.pretty = true});
    writer.beginObject();
    writer.writeKey("a");
    writer.writeInt(1);
    writer.writeKey("b");
    writer.beginArray();
    writer.writeInt(1);
    writer.beginObject();
    writer.writeKey("c");
    writer.writeNull();
    writer.endObject();
    writer.endArray();
    writer.writeKey("d");
    writer.beginObject();
    writer.endObject();
    writer.writeKey("e");
    writer.beginArray();
    writer.endArray();
    writer.endObject();
    // The layout puts a space on both sides of the colon, keeps empty objects and arrays on one
    // line and ends without a line break.
    EXPECT_EQ(writer.take(), "{\n"
                             "  \"a\" : 1,\n"
                             "  \"b\" : [\n"
                             "    1,\n"
                             "    {\n"
                             "      \"c\" : null\n"
                             "    }\n"
                             "  ],\n"
                             "  \"d\" : {},\n"
                             "  \"e\" : []\n"
                             "}");
}

// Collects the pieces a streaming writer hands over.
struct PieceCollector final : JsonSink {
    std::vector<std::string> pieces;
    // The piece is copied, which leaves the writer's own string untouched and lets the test join
    // the pieces later.
    void consume(std::string& piece) override { pieces.push_back(piece); }
};

// A document with deep nesting (past the shared indentation), long strings and escapes.
void writeSample(JsonWriter& writer) {
    writer.beginObject();
    writer.writeKey("deep");
    // Every beginArray needs its endArray below; with the outer object the innermost string sits
    // 71 levels deep.
    for (int i = 0; i < 70; ++i) writer.beginArray();
    writer.writeString("bottom");
    for (int i = 0; i < 70; ++i) writer.endArray();
    writer.writeKey("list");
    writer.beginArray();
    for (int i = 0; i < 200; ++i) {
        writer.beginObject();
        writer.writeKey("n");
        writer.writeInt(i);
        writer.writeKey("text");
        // The run of x is 0 to 36 bytes long, so the quote, the line break and the two-byte é fall
        // at shifting places relative to the piece boundaries.
        writer.writeString(std::string(static_cast<std::size_t>(i % 37), 'x') + "\"\n/\xC3\xA9");
        writer.endObject();
    }
    writer.endArray();
    writer.endObject();
}

TEST(JsonWriterTest, StreamedPiecesJoinToTheInMemoryTextAtAnyPieceSize) {
    for (const bool pretty : {true, false}) {
        JsonWriter whole(JsonWriteOptions{.pretty = pretty});
        writeSample(whole);
        // The in-memory writer gives the reference text, written by the very same calls.
        const std::string expected = whole.take();
        // The sizes go from one byte, which forces pieces out as early as possible, to a mebibyte,
        // which holds the whole sample.
        for (const std::size_t pieceBytes : {std::size_t{1}, std::size_t{7}, std::size_t{100}, std::size_t{1} << 20}) {
            PieceCollector sink;
            JsonWriter streamed(JsonWriteOptions{.pretty = pretty}, sink, pieceBytes);
            writeSample(streamed);
            // Whatever is still in the buffer reaches the sink here; without this call the joined
            // text could lack its end.
            streamed.finish();
            std::string joined;
            for (const auto& piece : sink.pieces) {
                EXPECT_FALSE(piece.empty());
                joined += piece;
            }
            EXPECT_EQ(joined, expected) << "pretty " << pretty << ", pieces of " << pieceBytes;
            // The sink must see several pieces exactly when the text is longer than the piece
            // size, which shows both that small sizes really stream and that a large one does not
            // split needlessly.
            EXPECT_EQ(sink.pieces.size() > 1, pieceBytes < expected.size()) << pieceBytes;
        }
    }
}

// Values held in storage of their own, written as runs of elements.
struct Stored {
    std::vector<int> values;
    // The static signature with an untyped pointer is what writeRun takes as its callback. It
    // writes bare elements without brackets, so that several runs can follow one another inside a
    // single array.
    static void write(JsonWriter& writer, const void* stored) {
        for (const int value : static_cast<const Stored*>(stored)->values) writer.writeInt(value);
    }
};

// Two arrays of the stored values (the second one level deeper), as runs when `previous` or
// `next` is set, else value by value.
std::string writeStored(const std::vector<std::shared_ptr<const Stored>>& stored, bool pretty,
                        const EncodedRuns* previous, EncodedRuns* next, bool streamed) {
    PieceCollector sink;
    JsonWriter memory(JsonWriteOptions{.pretty = pretty});
    JsonWriter sinking(JsonWriteOptions{.pretty = pretty}, sink, 5);
    // Both writers exist but just one of them is written to, so the rest of the function need not
    // know where the text goes.
    JsonWriter& writer = streamed ? sinking : memory;
    // This has to come before the first writeRun, which throws while no runs are kept. On a first
    // writing previous is null and there is nothing to copy from.
    if (next != nullptr) writer.keepRuns(previous, next);
    const auto array = [&] {
        writer.beginArray();
        for (const auto& one : stored) {
            if (next != nullptr) {
                // The count given must equal the number of elements the callback writes.
                writer.writeRun(one, one->values.size(), &Stored::write, one.get());
            } else {
                Stored::write(writer, one.get());
            }
        }
        writer.endArray();
    };
    writer.beginObject();
    writer.writeKey("a");
    array();
    writer.writeKey("b");
    writer.beginArray();
    writer.writeString("first");
    // The same storage is written again one level deeper. In pretty form its lines are indented
    // further here, so the text kept for the first array would not fit.
    array();
    writer.endArray();
    writer.endObject();
    // An in-memory writer returns its text directly; a streamed one must be finished before its
    // pieces are joined.
    if (!streamed) return writer.take();
    writer.finish();
    std::string joined;
    for (const auto& piece : sink.pieces) joined += piece;
    return joined;
}

TEST(JsonWriterTest, RunsKeptFromTheLastWritingGiveTheTextWrittenWithoutThem) {
    const auto one = std::make_shared<const Stored>(Stored{{1, 2, 3}});
    const auto two = std::make_shared<const Stored>(Stored{{4}});
    // Storage without elements is placed between the others to show that it adds no stray comma or
    // blank line.
    const auto none = std::make_shared<const Stored>(Stored{});
    const auto three = std::make_shared<const Stored>(Stored{{5, 6}});
    for (const bool pretty : {true, false}) {
        for (const bool streamed : {false, true}) {
            const std::vector<std::shared_ptr<const Stored>> first{one, none, two};
            // The first flag must match the writer's pretty option, because keepRuns refuses runs
            // of another layout.
            EncodedRuns kept(pretty, false);
            // The reference is written without runs and in memory, so a single comparison covers
            // both the runs and the streaming.
            EXPECT_EQ(writeStored(first, pretty, nullptr, &kept, streamed), writeStored(first, pretty, nullptr, nullptr, false));
            // It is enough that the storage was kept at one of its two depths: 2 inside the first
            // array, 3 inside the nested one.
            ASSERT_TRUE(kept.find(one.get(), 2) != nullptr || kept.find(one.get(), 3) != nullptr);

            // Kept texts before and after new storage, in another order: copied, not written again.
            const std::vector<std::shared_ptr<const Stored>> second{two, three, one, none};
            // The second writing reads from kept and fills a separate table, so the two can be
            // compared afterwards.
            EncodedRuns again(pretty, false);
            EXPECT_EQ(writeStored(second, pretty, &kept, &again, streamed),
                      writeStored(second, pretty, nullptr, nullptr, false));
            for (const std::size_t depth : {std::size_t{2}, std::size_t{3}}) {
                // A run need not have been kept at both depths, so only those found in the earlier
                // table are followed into the new one.
                if (const EncodedRuns::Run* before = kept.find(two.get(), depth)) {
                    ASSERT_NE(again.find(two.get(), depth), nullptr);
                    EXPECT_EQ(again.find(two.get(), depth)->text, before->text) << "the same text, shared";
                }
            }
            EXPECT_EQ(again.find(none.get(), 2), nullptr) << "an empty run keeps nothing";
        }
    }
}

TEST(JsonWriterTest, RunsOfAnotherLayoutOrCountAreRefused) {
    EncodedRuns compact(false, false);
    JsonWriter pretty(JsonWriteOptions{.pretty = true});
    // The runs were declared compact and the writer is pretty; mixing them would paste unindented
    // text into an indented document.
    EXPECT_THROW(pretty.keepRuns(&compact, nullptr), std::logic_error);
    EXPECT_THROW(pretty.writeRun(nullptr, 1, &Stored::write, nullptr), std::logic_error) << "no runs kept";

    const auto stored = std::make_shared<const Stored>(Stored{{1, 2}});
    JsonWriter writer;
    writer.keepRuns(nullptr, &compact);
    writer.beginArray();
    // The storage writes two elements while three are announced, and the writer has to notice the
    // difference.
    EXPECT_THROW(writer.writeRun(stored, 3, &Stored::write, stored.get()), std::logic_error);
}

TEST(JsonWriterTest, StreamingWriterPassesTheSinksErrorAndRefusesOpenValues) {
    struct FailingSink final : JsonSink {
        void consume(std::string&) override { throw std::runtime_error("disk full"); }
    } failing;
    JsonWriter writer(JsonWriteOptions{}, failing, 16);
    writer.beginArray();
    // The whole loop stands inside the check because the error arises at whichever write first
    // fills a piece, which need not be the first one.
    EXPECT_THROW(for (int i = 0; i < 100; ++i) writer.writeString("more than sixteen bytes"), std::runtime_error);

    PieceCollector sink;
    JsonWriter open(JsonWriteOptions{}, sink);
    open.beginObject();
    // The object was never closed, so finishing would leave a broken text behind; the writer
    // throws instead.
    EXPECT_THROW(open.finish(), std::logic_error);
}

TEST(JsonWriterTest, CompactOutputHasNoWhiteSpace) {
    const std::string text = R"({ "b" : [ true, false, null ], "a" : { "x" : "y" } })";
    // The members come out as a before b although the text had them the other way round.
    EXPECT_EQ(JsonReader::parse(text).toJson({}), R"({"a":{"x":"y"},"b":[true,false,null]})");
}

TEST(JsonWriterTest, EscapesWhatJsonRequiresAndPassesUtf8Through) {
    JsonWriter writer;
    // The spaces after the hex escapes matter: without one, \x01 followed by d would be read as
    // the single byte 0x1D.
    writer.writeString("q\" b\\ n\n r\r t\t b\b f\f c\x01 d\x1f del\x7f a/b caf\xC3\xA9 \xF0\x9F\x98\x80");
    EXPECT_EQ(writer.take(),
              "\"q\\\" b\\\\ n\\n r\\r t\\t b\\b f\\f c\\u0001 d\\u001f del\x7f a/b caf\xC3\xA9 \xF0\x9F\x98\x80\"");
}

// The escaped form of one byte, spelled out plainly as the reference for the writer's fast paths.
std::string referenceEscape(char c, bool escapeSlashes) {
    switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\t': return "\\t";
    case '\x01': return "\\u0001";
    case '\x1f': return "\\u001f";
    case '/': return escapeSlashes ? "\\/" : "/";
    default: return std::string(1, c);
    }
}

TEST(JsonWriterTest, EscapesEveryPositionOfShortAndLongStringsAlike) {
    // Each special byte at each place of strings around the short-text and word sizes.
    for (const bool escapeSlashes : {false, true}) {
        // The lengths lie around 8 and 64 bytes, where the writer's handling may change. They add
        // up to 320 positions, which with nine bytes and two settings makes 5760 texts.
        for (const std::size_t length : {std::size_t{1}, std::size_t{7}, std::size_t{8}, std::size_t{9},
                                         std::size_t{36}, std::size_t{64}, std::size_t{65}, std::size_t{130}}) {
            for (const char special : {'"', '\\', '\n', '\t', '\x01', '\x1f', '/', '\x7f', ' '}) {
                for (std::size_t at = 0; at < length; ++at) {
                    std::string text(length, 'k');
                    text[at] = special;
                    // The k before and after the special byte must come through in full, so a byte
                    // lost or doubled beside the escape shows as well.
                    const std::string expected = "\"" + std::string(at, 'k') + referenceEscape(special, escapeSlashes) +
                                                 std::string(length - at - 1, 'k') + "\"";
                    JsonWriter writer(JsonWriteOptions{.escapeSlashes = escapeSlashes});
                    writer.writeString(text);
                    ASSERT_EQ(writer.take(), expected) << length << " " << at << " " << int(special);
                    // Keys must be escaped just like values, and the pretty layout has to put its
                    // colon after the escaped text.
                    JsonWriter keys(JsonWriteOptions{.pretty = true, .escapeSlashes = escapeSlashes});
                    keys.beginObject();
                    keys.writeKey(text);
                    keys.writeNull();
                    keys.endObject();
                    ASSERT_EQ(keys.take(), "{\n  " + expected + " : null\n}") << length << " " << at;
                }
            }
        }
    }
    // A byte that is not UTF-8 is refused wherever it stands.
    for (const std::size_t at : {std::size_t{0}, std::size_t{7}, std::size_t{8}, std::size_t{63}, std::size_t{100}}) {
        // One byte longer than the last place tried, so 100 is the final byte of the string.
        std::string text(101, 'k');
        text[at] = '\xFF';
        JsonWriter writer;
        EXPECT_THROW(writer.writeString(text), JsonError) << at;
    }
}

TEST(JsonWriterTest, EscapesSlashesOnlyWhenAsked) {
    JsonWriter plain;
    plain.writeString("a/b");
    EXPECT_EQ(plain.take(), "\"a/b\"");
    // The option applies to keys as well as values. JSON allows a slash either way, so both
    // outputs mean the same.
    JsonWriter escaped(JsonWriteOptions{.escapeSlashes = true});
    escaped.beginObject();
    escaped.writeKey("x/y");
    escaped.writeString("2024/01");
    escaped.endObject();
    EXPECT_EQ(escaped.take(), R"({"x\/y":"2024\/01"})");
}

TEST(JsonWriterTest, RefusesStringsThatAreNotUtf8) {
    JsonWriter writer;
    try {
        writer.writeString("ok \xFF no");
        FAIL();
    } catch (const JsonError& error) {
        EXPECT_EQ(error.errorCase(), JsonErrorCase::invalidUtf8);
        // The bad byte stands at index 3 of the string, but the writer reports no position.
        EXPECT_EQ(error.offset(), JsonError::npos);
    }
}

TEST(JsonWriterTest, WritesNumbersExactly) {
    JsonWriter writer;
    writer.beginArray();
    // writeNumber takes ready-made text and must keep it as given, down to the last zero.
    writer.writeNumber("0.10");
    writer.writeNumber("-12345678901234567890123456789012345678");
    writer.writeNumber("1e-7");
    writer.writeInt(std::numeric_limits<std::int64_t>::min());
    // This value is beyond the signed 64-bit range, so it would come out wrong if it passed
    // through writeInt.
    writer.writeUInt(std::numeric_limits<std::uint64_t>::max());
    // Doubles are expected in a short form that reads back to the same value: 0.1 without a tail
    // of binary digits, and 1.0 as plain 1.
    writer.writeDouble(0.1);
    writer.writeDouble(1.0);
    writer.writeDouble(-2.5e-300);
    writer.writeDouble(725846400.25);
    writer.endArray();
    EXPECT_EQ(writer.take(), "[0.10,-12345678901234567890123456789012345678,1e-7,-9223372036854775808,"
                             "18446744073709551615,0.1,1,-2.5e-300,725846400.25]");
}

TEST(JsonWriterTest, RefusesNumbersJsonCannotHold) {
    for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
        JsonWriter writer;
        try {
            writer.writeDouble(bad);
            FAIL();
        } catch (const JsonError& error) {
            EXPECT_EQ(error.errorCase(), JsonErrorCase::nonFiniteNumber);
        }
        // The refusal must come before anything is appended; text() looks at the buffer without
        // taking it.
        EXPECT_EQ(writer.text(), "") << "nothing half-written";
    }
    // Each of these breaks the JSON number grammar, among them the leading zero, the missing
    // digits after a point or an exponent, and a space in front.
    for (const char* bad : {"", "01", "1.", "+1", "0x10", "1e", "Infinity", " 1"}) {
        JsonWriter writer;
        EXPECT_THROW(writer.writeNumber(bad), JsonError) << bad;
    }
}

TEST(JsonWriterTest, WritesDocumentObjectsInSortedKeyOrder) {
    const JsonDocument document = JsonReader::parse(R"({"b":1,"B":2,"a":{"z":1,"_":2},"\u00e9":3,"aa":4})");
    // Keys are ordered by their bytes and not by alphabet: B (0x42) precedes a (0x61), _ (0x5F)
    // precedes z, a precedes the longer aa, and é comes last because it starts with 0xC3.
    EXPECT_EQ(document.toJson({}), "{\"B\":2,\"a\":{\"_\":2,\"z\":1},\"aa\":4,\"b\":1,\"\xC3\xA9\":3}");
}

TEST(JsonWriterTest, RoundTripsTheExactNumberTextThroughReaderAndWriter) {
    // The text is already compact, so it must come back byte for byte, including the sign of -0.0,
    // the capital E and more digits than a double can hold.
    const std::string text =
        R"([0.10,1e-7,12345678901234567890123456789012345678,-0.0,1E+2,3.14159265358979323846264338327950288])";
    EXPECT_EQ(JsonReader::parse(text).toJson({}), text);
}

} // namespace
} // namespace kelvo
