// A JSON text from outside the program, or a file it wrote and reads back, that gives one key
// twice says two things: whichever value a reader kept, the other would be lost, acted on by no
// one or dropped when the file is next written. Every road by which such a text comes in refuses
// it whole, naming the key, and neither acts on it nor writes over what it came from; so is a
// tool's argument named otherwise, in other letter case or with a mark that shows nothing. Each road
// is walked over every object of a real text, the top one and the nested ones.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/chat/ChatThread.h"
#include "core/json/JSONValue.h"
#include "core/platform/FileIO.h"
#include "core/preferences/Preferences.h"
#include "core/provider/AIClient.h"
#include "core/provider/AIError.h"
#include "core/toolbox/PendingChanges.h"
#include "core/worktools/ToolRefusal.h"
#include "support/RepeatedKeys.h"
#include "support/ScriptedTransport.h"
#include "support/TempFolder.h"
#include "support/AgentBooks.h"
#include "../mcp/McpBooks.h"

namespace kelvo {
namespace {

using test::JsonObjectAt;

/// Each text made of `text` by giving the first key of one of its objects again, with the words
/// a refusal names it by: `the key "k" is given twice` and, for a nested object, its place.
struct Repeat {
    std::string text;
    std::string key;  // "the key \"k\" is given twice"
    std::string path; // where the object stands ("params.arguments.lines[1]"), "" for the top
};

std::vector<Repeat> repeatsOf(const std::string& text) {
    std::vector<Repeat> repeats;
    const std::vector<JsonObjectAt> objects = test::objectsOf(text);
    for (std::size_t at = 0; at < objects.size(); ++at) {
        if (objects[at].firstKey.empty()) continue;
        repeats.push_back({test::withKeyRepeated(text, at),
                           "the key " + JSONValue(objects[at].firstKey).text() + " is given twice", objects[at].path});
    }
    return repeats;
}

/// The sentence of a loose reading's refusal: the key, then the object that gives it.
std::string looseRefusal(const Repeat& repeat) {
    return repeat.key + (repeat.path.empty() ? "" : " in " + repeat.path);
}

// A request whose key stands twice anywhere in it is answered under its id with a parse error
// naming the key and where, and the books on disk stay as they were.
TEST(KeyGivenTwiceTest, AnMCPRequestIsRefusedAndNothingIsRun) {
    const std::string call = R"({"jsonrpc":"2.0","id":7,"method":"tools/call","params":{"name":"draft_journal_entry",)"
                             R"("arguments":)" +
                             test::postedSale + "}}";
    const std::vector<Repeat> repeats = repeatsOf(call);
    ASSERT_GE(repeats.size(), 5u); // the request, params, arguments and both lines
    test::McpFixture fixture;
    const std::string before = readFile(fixture.path);
    for (const Repeat& repeat : repeats) {
        const std::optional<std::string> line = fixture.server.reply(repeat.text);
        ASSERT_TRUE(line) << repeat.text;
        const JSONValue reply = JSONValue::parse(*line);
        EXPECT_EQ(reply["error"]->text(), JSONValue::makeObject({{"code", -32700},
                                                                 {"message", "Parse error: " + looseRefusal(repeat) + "."}})
                                              .text())
            << repeat.text;
    }
    EXPECT_EQ(readFile(fixture.path), before);
    EXPECT_TRUE(fixture.onDisk().entries.empty());
}

// A tool's argument named in other letter case or with a mark that shows nothing is no argument of
// the tool: the call is refused naming it, its hidden marks written out, beside the argument it
// looks like or alone, at the top or in a line, and nothing is done.
TEST(KeyGivenTwiceTest, AnArgumentNamedInOtherLettersIsRefusedByName) {
    struct Case {
        const char* name;
        std::string arguments;
        std::string named;
    };
    const std::string lines = R"("lines":[{"account_code":"1010","debit":"100"},{"account_code":"4000","credit":"100"}])";
    const std::vector<Case> cases = {
        {"beside it", R"({"date":"2026-03-05","memo":"A","Memo":"B","post":true,)" + lines + "}", "Memo"},
        {"alone", R"({"date":"2026-03-05","Memo":"B","post":true,)" + lines + "}", "Memo"},
        {"a zero-width space", R"({"date":"2026-03-05","memo":"A","me\u200Bmo":"B","post":true,)" + lines + "}",
         "me\\u200Bmo"},
        {"in a line", R"({"date":"2026-03-05","memo":"A","post":true,"lines":[{"account_code":"1010","debit":"100",)"
                      R"("Debit":"1000"},{"account_code":"4000","credit":"100"}]})",
         "lines[0].Debit"},
    };
    test::McpFixture fixture;
    const std::string before = readFile(fixture.path);
    for (const Case& c : cases) {
        const JSONValue result = fixture.call("draft_journal_entry", c.arguments);
        EXPECT_TRUE(test::McpFixture::isError(result)) << c.name;
        EXPECT_EQ(test::McpFixture::text(result).rfind("draft_journal_entry has no argument " + c.named + ", so nothing "
                                                       "was done.",
                                                       0),
                  0u)
            << c.name << ": " << test::McpFixture::text(result);
    }
    EXPECT_EQ(readFile(fixture.path), before);
}

// A provider's reply that gives a key twice is no reply the chat can read: it is refused with the
// sentence of any reply in the wrong format, so no text is shown and no tool call is made of it.
TEST(KeyGivenTwiceTest, AProviderReplyIsRefusedAsUnreadable) {
    struct Format {
        AIProviderKind kind;
        const char* base;
        const char* path;
        std::string reply;
    };
    const std::vector<Format> formats = {
        {AIProviderKind::openai, "https://o.test/v1", "/chat/completions",
         R"({"id":"r1","choices":[{"index":0,"finish_reason":"tool_calls","message":{"role":"assistant","content":"On it",)"
         R"("tool_calls":[{"id":"c1","type":"function","function":{"name":"record_transactions",)"
         R"("arguments":"{\"amount\":\"10\"}"}}]}}],"usage":{"prompt_tokens":5,"completion_tokens":2}})"},
        {AIProviderKind::anthropic, "https://a.test/v1", "/messages",
         R"({"id":"m1","type":"message","stop_reason":"tool_use","content":[{"type":"text","text":"On it"},)"
         R"({"type":"tool_use","id":"c1","name":"record_transactions","input":{"amount":"10","lines":[{"memo":"a"}]}}],)"
         R"("usage":{"input_tokens":5,"output_tokens":2}})"},
    };
    const AIModel model{.id = "m", .title = "M"};
    for (const Format& format : formats) {
        AIProvider provider(Uuid::random(), format.kind, std::nullopt, format.base, {}, std::nullopt, "");
        auto transport = std::make_shared<test::ScriptedTransport>(provider.baseURL);
        const AIClient client = test::scriptedClient(provider, "k", transport, nullptr);
        CancelToken cancel;
        transport->reply(format.path, 200, format.reply);
        ASSERT_EQ(client.send(model, "S", {}, {}, "", 10, std::nullopt, cancel).calls.size(), 1u) << format.path;
        for (const Repeat& repeat : repeatsOf(format.reply)) {
            transport->reply(format.path, 200, repeat.text);
            try {
                (void)client.send(model, "S", {}, {}, "", 10, std::nullopt, cancel);
                ADD_FAILURE() << repeat.text;
            } catch (const AIError& error) {
                EXPECT_EQ(error.status(), AIError::wrongFormat) << repeat.text;
                EXPECT_EQ(error.message(),
                          "The reply wasn’t in the format Kelvo expected. The provider may use the other API format.");
            }
        }
    }
}

// The arguments of a call come as a text of their own in the OpenAI format: one that gives a key
// twice is a call with unreadable arguments, which the chat answers without running the tool.
TEST(KeyGivenTwiceTest, ACallsArgumentsTextIsUnreadable) {
    const std::string arguments =
        R"({"amount":"10","date":"2026-03-05","lines":[{"account_code":"1010","debit":"10"},{"memo":"m"}]})";
    const std::vector<Repeat> repeats = repeatsOf(arguments);
    ASSERT_EQ(repeats.size(), 3u);
    for (const Repeat& repeat : repeats) {
        const JSONValue reply = JSONValue::makeObject(
            {{"choices", JSONValue::makeArray({JSONValue::makeObject(
                             {{"message", JSONValue::makeObject(
                                              {{"tool_calls", JSONValue::makeArray({JSONValue::makeObject(
                                                                  {{"id", "c"},
                                                                   {"function", JSONValue::makeObject(
                                                                                    {{"name", "record_transactions"},
                                                                                     {"arguments", repeat.text}})}})})}})}})})}});
        const AIReply parsed = AIClient::parseOpenAI(reply);
        ASSERT_EQ(parsed.calls.size(), 1u);
        EXPECT_TRUE(parsed.calls[0].badArguments) << repeat.text;
        EXPECT_EQ(parsed.calls[0].arguments, JSONValue(JSONValue::Object{})) << repeat.text;
    }
}

// A preferences file that gives a key twice is read as none, the sentence naming the key, and the
// first change keeps it aside whole as "preferences.json.broken" rather than writing it over.
TEST(KeyGivenTwiceTest, APreferencesFileIsSetAsideWhole) {
    const std::string stored =
        R"({"accent":"cyan","agentLimits":{"claudeCode":{"windows":[{"key":"primary","percent":10}]}},)"
        R"("aiProviders":[{"id":"5C0D2B7E-6A0D-4C4E-9C8B-1D1F0E2A3B4C","kind":"openai","models":[{"id":"gpt","title":"GPT"}]}],)"
        R"("recentWorkspaces":["/books/Shop.kelvo"]})";
    const std::vector<Repeat> repeats = repeatsOf(stored);
    ASSERT_EQ(repeats.size(), 6u);
    for (const Repeat& repeat : repeats) {
        SCOPED_TRACE(repeat.text);
        const test::TempFolder folder;
        const auto path = folder / "preferences.json";
        test::writeText(path, repeat.text);
        Preferences preferences(path);
        EXPECT_TRUE(preferences.value("accent").isNull());
        ASSERT_TRUE(preferences.problem());
        EXPECT_NE(preferences.problem()->find(looseRefusal(repeat)), std::string::npos) << *preferences.problem();
        EXPECT_EQ(readFile(path), repeat.text);

        preferences.set("weekStart", 2);
        EXPECT_EQ(readFile(path.string() + ".broken"), repeat.text);
        EXPECT_EQ(JSONValue::parse(readFile(path)), JSONValue::makeObject({{"weekStart", 2}}));
    }
}

// A chat history that gives a key twice, in a thread, a message, a step or a message kept in the
// provider's own format, reads as no threads with a sentence naming the key, and is kept aside
// whole as "<file>.broken", so the next save does not write over it.
TEST(KeyGivenTwiceTest, AChatHistoryIsSetAsideWhole) {
    ChatMessage question;
    question.text = "What is owed?";
    ChatMessage answer;
    answer.role = ChatMessage::Role::assistant;
    answer.text = "Nothing.";
    answer.steps = std::vector<ChatStep>{ChatStep{.id = "c1", .tool = "get_overview", .done = true}};
    ChatThread thread{.id = Uuid::random(), .title = "Owed", .updated = 1.0, .backend = AgentBackend::api};
    thread.messages = {question, answer};
    thread.apiMessages = std::vector<JSONValue>{
        JSONValue::makeObject({{"role", "user"}, {"content", "What is owed?"}}),
        JSONValue::makeObject({{"role", "assistant"},
                               {"tool_calls", JSONValue::makeArray({JSONValue::makeObject(
                                                  {{"id", "c1"}, {"function", JSONValue::makeObject({{"name", "get_overview"}})}})})}}),
    };
    const test::TempFolder folder;
    const auto file = folder / "history.json";
    ChatHistory::write(file, {thread});
    const std::string written = readFile(file);
    ASSERT_EQ(ChatHistory::read(file).threads.size(), 1u);
    const std::vector<Repeat> repeats = repeatsOf(written);
    ASSERT_GE(repeats.size(), 7u);
    for (const Repeat& repeat : repeats) {
        SCOPED_TRACE(repeat.text);
        std::filesystem::remove(file.string() + ".broken");
        test::writeText(file, repeat.text);
        const ChatHistory::Read read = ChatHistory::read(file);
        EXPECT_TRUE(read.threads.empty());
        ASSERT_TRUE(read.problem);
        EXPECT_NE(read.problem->find(repeat.key), std::string::npos) << *read.problem;
        EXPECT_NE(read.problem->find(repeat.path), std::string::npos) << *read.problem;
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(readFile(file.string() + ".broken"), repeat.text);
    }
}

// A change waiting for the user keeps the agent's call as a text in the books; one that gives a
// key twice is refused when approved, as any stored call that no longer reads, and the books stay
// as they were.
TEST(KeyGivenTwiceTest, AWaitingChangesStoredCallIsNotCarriedOut) {
    test::AgentShop shop;
    const ToolOutcome waiting =
        shop.run("edit_draft_entry",
                 JSONValue::parse(R"({"number":"JE-1050","memo":"Moved","lines":[{"account_code":"1010","debit":"5"},)"
                            R"({"account_code":"4000","credit":"5"}]})"),
                 AgentPermission::ask);
    ASSERT_EQ(test::statusOf(waiting), "waiting_for_approval");
    ASSERT_EQ(shop.books.pending.size(), 1u);
    const std::string stored = shop.books.pending[0].input;
    const std::vector<Repeat> repeats = repeatsOf(stored);
    ASSERT_EQ(repeats.size(), 3u); // the call and its two lines
    for (const Repeat& repeat : repeats) {
        PendingChange change = shop.books.pending[0];
        change.input = repeat.text;
        shop.books.pending.replace(0, std::move(change));
        const Workspace before = shop.books;
        try {
            (void)approve(shop.books, shop.books.pending[0].id, shop.today);
            ADD_FAILURE() << repeat.text;
        } catch (const ToolRefusal& refusal) {
            EXPECT_EQ(refusal.refusalCase(), ToolRefusal::Case::unreadableRequest) << repeat.text;
        }
        EXPECT_EQ(shop.books, before) << repeat.text;
    }
}

} // namespace
} // namespace kelvo
