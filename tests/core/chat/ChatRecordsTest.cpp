/*
 * Checks the stored side of a chat: step texts, messages and their JSON form, the history file,
 * the line splitter and the fixed texts. Raw tool values go through masking, reformatting and
 * clipping before they count as step text, and the history test writes a thread to disk and reads
 * it back to see what really lands there. The line reader test feeds one reader throughout, so its
 * steps depend on their order. The other tests build their own values.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/UnicodeText.h"
#include "core/chat/ChatRecords.h"
#include "core/chat/ChatTexts.h"
#include "core/chat/LineReader.h"
#include "core/chat/ChatThread.h"
#include "core/platform/FileIO.h"
#include "core/json/JsonCoding.h"
#include "support/TempFolder.h"
#include "support/Values.h"

namespace kelvo {
namespace {

// The helpers take a reference because the readers want a pointer; a temporary argument lives
// until the call is over.
std::optional<std::string> inputOf(const JSONValue& value) { return ChatStep::inputText(&value); }
std::optional<std::string> resultOf(const JSONValue& value) { return ChatStep::resultText(&value); }
// Parses the text as JSON, whereas JSONValue("...") in these tests holds the text itself as one
// string value.
JSONValue json(const char* text) { return JSONValue::parse(text); }

TEST(ChatStepText, ClipCountsCharactersAsPeopleSeeThem) {
    // 4000 characters is the longest text that stays whole.
    const std::string exact(4000, 'a');
    EXPECT_EQ(ChatStep::clip(exact), exact);
    const std::string clipped = ChatStep::clip(std::string(4001, 'a'));
    // The ellipsis counts towards the limit: 3999 letters and the mark make 4000.
    EXPECT_EQ(clipped, std::string(3999, 'a') + "…");
    // A family emoji is seven code points and one character.
    std::string family;
    // Counting bytes or code points would put this text far over the limit and cut it.
    for (int i = 0; i < 4000; ++i) family += "👨‍👩‍👧";
    EXPECT_EQ(ChatStep::clip(family), family);
    // One more character makes 4001, so the cut falls between whole emoji and the result is 4000
    // again.
    EXPECT_EQ(UnicodeText::characterCount(ChatStep::clip(family + "x")), 4000u);
}

TEST(ChatStepText, InputTextOfEachKindOfValue) {
    EXPECT_EQ(ChatStep::inputText(nullptr), std::nullopt);
    EXPECT_EQ(inputOf(JSONValue()), std::nullopt);
    // A string of white space counts as no input, just like a JSON null.
    EXPECT_EQ(inputOf(JSONValue(" \n\t ")), std::nullopt);
    // A string that holds JSON is parsed and written compactly with sorted keys, so it shows the
    // same as a real object would.
    EXPECT_EQ(inputOf(JSONValue("  {\"b\": 1, \"a\": 2} ")), "{\"a\":2,\"b\":1}");
    EXPECT_EQ(inputOf(JSONValue("  not json ")), "not json");
    EXPECT_EQ(inputOf(JSONValue(5)), "5");
    EXPECT_EQ(inputOf(json(R"({"z":[1,true],"a":null})")), R"({"a":null,"z":[1,true]})");
}

// A password given to a tool (a locked PDF's) never shows in a step nor lands in the history.
TEST(ChatStepText, SecretArgumentsAreMaskedInStepsAndHistoryFiles) {
    EXPECT_EQ(inputOf(json(R"({"file":"a.pdf","password":"hunter2"})")), R"({"file":"a.pdf","password":"••••••"})");
    // The key is matched in any letter case and as part of a longer name, and the search goes down
    // through arrays and objects.
    EXPECT_EQ(inputOf(JSONValue(R"({"PDF_Password":"x","nested":[{"owner_password":"y"}]})")),
              R"({"PDF_Password":"••••••","nested":[{"owner_password":"••••••"}]})");
    // A null password names no secret; a text that only mentions one stays as written.
    EXPECT_EQ(inputOf(json(R"({"password":null})")), R"({"password":null})");
    EXPECT_EQ(ChatStep::withoutSecrets(std::string("Wrong password, try again")), "Wrong password, try again");

    const test::TempFolder folder;
    ChatThread thread;
    thread.id = Uuid::random();
    ChatMessage reply = ChatMessage::make(ChatMessage::Role::assistant, "Imported.");
    ChatStep step{"s1", "import_statement"};
    // The same password sits in two forms: here in the step's input, and below in an API message
    // whose arguments are JSON inside a JSON string. Masking has to reach into that inner string
    // too.
    step.input = R"({"password":"hunter2"})";
    reply.steps = std::vector<ChatStep>{step};
    thread.messages = {reply};
    thread.apiMessages = std::vector<JSONValue>{
        json(R"({"role":"assistant","tool_calls":[{"function":{"arguments":"{\"password\":\"hunter2\"}"}}]})")};
    const std::filesystem::path file = folder / "Chats.json";
    ChatHistory::write(file, {thread});
    // Searching the raw file text covers every place the password could have landed, not just the
    // fields read back below.
    EXPECT_EQ(readFile(file).find("hunter2"), std::string::npos);
    const ChatHistory::Read read = ChatHistory::read(file);
    ASSERT_EQ(read.threads.size(), 1u);
    // The mask itself is stored, so the password cannot be had back from the history.
    EXPECT_EQ(read.threads[0].messages[0].steps->at(0).input, R"({"password":"••••••"})");
}

TEST(ChatStepText, ResultTextOfToolAnswers) {
    // The MCP server's answer: the result as pretty JSON, then the books line.
    EXPECT_EQ(resultOf(json(R"({"content":[{"type":"text","text":"{\n  \"b\": 2,\n  \"a\": 1\n}"},{"type":"text","text":"Books: Shop"}],"isError":false})")),
              R"({"a":1,"b":2})");
    // A null content is passed over and the structured result is taken instead.
    EXPECT_EQ(resultOf(json(R"({"content":null,"structuredContent":{"x":1}})")), R"({"x":1})");
    // A null "structured_content" names no content: the whole object shows, keys sorted.
    EXPECT_EQ(resultOf(json(R"({"structured_content":null,"structuredContent":{"x":1}})")),
              R"({"structuredContent":{"x":1},"structured_content":null})");
    EXPECT_EQ(resultOf(JSONValue("done\nBooks: Shop")), "done");
    // With nothing but the books line there is no result, although withoutBooksLine alone would
    // keep that text.
    EXPECT_EQ(resultOf(JSONValue("Books: Shop")), std::nullopt);
    // Each usable item becomes a line: numbers and "text" members count, while true and an object
    // without "text" are skipped.
    EXPECT_EQ(resultOf(json(R"([1, 2.5, true, {"text": 3}, {"other": 4}])")), "1\n2.5\n3");
    EXPECT_EQ(resultOf(JSONValue()), std::nullopt);
    const std::string longText(4100, 'x');
    EXPECT_EQ(resultOf(JSONValue(longText)), std::string(3999, 'x') + "…");
}

TEST(ChatStepText, BooksLineOnlyLeavesTheEndOfSeveralLines) {
    EXPECT_EQ(ChatStep::withoutBooksLine("a\nb\nBooks: Shop"), "a\nb");
    EXPECT_EQ(ChatStep::withoutBooksLine("Books: Shop"), "Books: Shop");
    // The ends are trimmed, but a books line followed by more text is part of the answer and
    // stays.
    EXPECT_EQ(ChatStep::withoutBooksLine("  a\nBooks: Shop\nb "), "a\nBooks: Shop\nb");
}

TEST(ChatMessageTest, ALaterDecisionOnTheSameRecordReplacesTheEarlier) {
    ChatMessage message = ChatMessage::make(ChatMessage::Role::assistant, "");
    const Uuid record = Uuid::random();
    const Uuid other = Uuid::random();
    message.decide({record, ChatDecision::Result::approved, std::nullopt, std::nullopt, 1});
    message.decide({other, ChatDecision::Result::declined, std::nullopt, std::nullopt, 2});
    message.decide({record, ChatDecision::Result::failed, std::nullopt, std::string("closed"), 3});
    // Three decisions leave two: the first one on the record is removed and its successor goes to
    // the end, not into the old place.
    ASSERT_EQ(message.decisions->size(), 2u);
    EXPECT_EQ(message.decisions->back().id, record);
    EXPECT_EQ(message.decision(record)->result, ChatDecision::Result::failed);
    EXPECT_EQ(message.decision(Uuid::random()), nullptr);
    // A decision brings no record with it; the two are looked up separately.
    EXPECT_EQ(message.record(record), nullptr);
}

TEST(ChatMessageTest, JsonFormKeepsRequiredKeysAndLeavesAbsentOnesOut) {
    // The "tools" key is missing here, and a required list may be empty but not absent.
    EXPECT_THROW((void)decodeJson<ChatMessage>(
                     R"({"id":"00000000-0000-4000-8000-000000000001","role":"user","text":"hi","draftEntryIDs":[],"draftDocumentIDs":[]})"),
                 std::exception);
    const ChatMessage read = decodeJson<ChatMessage>(
        R"({"id":"00000000-0000-4000-8000-000000000001","role":"assistant","text":"hi","tools":[],"draftEntryIDs":[],"draftDocumentIDs":[],"steps":null,"mode":"auto"})");
    // A null optional reads as absent, and writing it again leaves the key out instead of storing
    // null.
    EXPECT_FALSE(read.steps);
    EXPECT_EQ(read.mode, ChatMode::autoMode);
    const std::string written = encodeJson(read);
    EXPECT_EQ(written.find("steps"), std::string::npos);
    EXPECT_NE(written.find(R"("mode":"auto")"), std::string::npos);
    // An unknown role fails the whole message; no default is put in its place.
    EXPECT_THROW((void)decodeJson<ChatMessage>(
                     R"({"id":"00000000-0000-4000-8000-000000000001","role":"boss","text":"","tools":[],"draftEntryIDs":[],"draftDocumentIDs":[]})"),
                 std::exception);

    // The fraction has to survive the round trip exactly, since the comparison covers the time as
    // well.
    const ChatDecision decision{Uuid::random(), ChatDecision::Result::approved, std::nullopt, std::nullopt, 812345678.123456};
    EXPECT_EQ(decodeJson<ChatDecision>(encodeJson(decision)), decision);
    ChatRecord record{Uuid::random(), ChatRecord::Kind::document, "Draft", ""};
    const std::string recordText = encodeJson(record);
    for (const char* key : {"amount", "currency", "date"}) EXPECT_EQ(recordText.find(key), std::string::npos) << key;
    record.amount = test::dec("12.50");
    // Decimals compare by value, so 12.50 and 12.5 are equal.
    EXPECT_EQ(decodeJson<ChatRecord>(encodeJson(record)).amount, test::dec("12.5"));
}

TEST(LineReaderTest, CutsLinesAcrossChunksAndFlushesOnlyText) {
    std::vector<std::string> lines;
    // The callback holds a reference to the list, so clearing the list between steps does not
    // disturb the reader.
    LineReader reader([&](std::string line) { lines.push_back(std::move(line)); });
    reader.feed("ab");
    reader.feed("c\nd");
    // "d" has no line break yet, so it waits in the reader until more text or a flush comes.
    EXPECT_EQ(lines, (std::vector<std::string>{"abc"}));
    reader.flush();
    EXPECT_EQ(lines, (std::vector<std::string>{"abc", "d"}));
    lines.clear();
    reader.feed("\n\n");
    EXPECT_EQ(lines, (std::vector<std::string>{"", ""}));
    lines.clear();
    reader.feed("  \n");
    reader.feed("x\r\n\xff\n");
    // Only the line feed is removed: the carriage return stays, and a byte that is not valid UTF-8
    // becomes the replacement character U+FFFD.
    EXPECT_EQ(lines, (std::vector<std::string>{"  ", "x\r", "\xEF\xBF\xBD"}));
    lines.clear();
    reader.feed(" \n");
    lines.clear();
    reader.feed(" x ");
    reader.flush();
    EXPECT_EQ(lines, (std::vector<std::string>{" x "}));
    lines.clear();
    // A rest of spaces alone is dropped by the flush, though the same spaces ended by a line break
    // were a line above.
    reader.feed("   ");
    reader.flush();
    EXPECT_TRUE(lines.empty());
}

TEST(ChatTextsTest, ThreadTitles) {
    EXPECT_EQ(ChatTexts::title(std::string(48, 'a')), std::string(48, 'a'));
    // Up to 48 characters stay whole; from 49 on, the title is 46 characters and an ellipsis, 47
    // in all.
    EXPECT_EQ(ChatTexts::title(std::string(49, 'a')), std::string(46, 'a') + "…");
    EXPECT_EQ(ChatTexts::title(std::string(60, 'b')), std::string(46, 'b') + "…");
    EXPECT_EQ(ChatTexts::title("\n\nHello\nworld"), "Hello");
    EXPECT_EQ(ChatTexts::title("first\u2028second"), "first");
    EXPECT_EQ(ChatTexts::title("  spaced  "), "  spaced  ");
    // With no line of text to take, the input comes back unchanged instead of an empty title.
    EXPECT_EQ(ChatTexts::title("\n\r"), "\n\r");
}

TEST(ChatTextsTest, InstructionsEndWithTheLanguageSentence) {
    // The sentence is joined on as it is, so it has to bring its own leading space.
    const std::string text = ChatTexts::instructions(" Always reply in German.");
    EXPECT_TRUE(text.starts_with("You are the bookkeeping assistant"));
    EXPECT_TRUE(text.ends_with("Reply in the language the user writes in. Always reply in German."));
    EXPECT_EQ(text.find("Mac"), std::string::npos);
    EXPECT_EQ(ChatTexts::languageName("zh"), "Simplified Chinese");
    EXPECT_EQ(ChatTexts::languageName("xx"), "English");
}

} // namespace
} // namespace kelvo
