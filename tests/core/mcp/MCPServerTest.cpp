#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "McpBooks.h"
#include "core/agent/AgentTool.h"
#include "core/books/WorkspaceError.h"
#include "core/books/WorkspaceFile.h"
#include "core/chat/ReplyBaseline.h"
#include "core/mcp/AnswerBound.h"
#include "core/mcp/ArgumentLimits.h"
#include "core/mcp/ChatMode.h"
#include "core/mcp/MCPMode.h"
#include "core/platform/Clock.h"
#include "core/platform/FileIO.h"
#include "core/records/ChangeSet.h"
#include "core/records/Contact.h"
#include "support/UnwritableFolder.h"

namespace kelvo::test {
namespace {

struct FramingCase {
    const char* name;
    std::string line;
    std::optional<std::string> reply;
};

TEST(MCPServerTest, FramesEveryLineAndEchoesIdsExactly) {
    McpFixture fixture;
    const std::vector<FramingCase> cases = {
        {"empty", "", std::nullopt},
        {"blanks and tabs", " \t  ", std::nullopt},
        {"no-break space only", "\u00A0", std::nullopt},
        {"not JSON", "abc", R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})"},
        {"truncated", R"({"id":1,)", R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})"},
        {"null id", R"({"jsonrpc":"2.0","id":null,"method":"ping"})", std::nullopt},
        {"no id", R"({"jsonrpc":"2.0","method":"initialize","params":{"clientInfo":{"name":"Other"}}})", std::nullopt},
        {"number id beyond 2^53", R"({"jsonrpc":"2.0","id":9007199254740993,"method":"ping"})",
         R"({"id":9007199254740993,"jsonrpc":"2.0","result":{}})"},
        {"text id", R"({"jsonrpc":"2.0","id":"a\"b","method":"ping"})", R"({"id":"a\"b","jsonrpc":"2.0","result":{}})"},
        {"fraction id", R"({"jsonrpc":"2.0","id":1.50,"method":"ping"})", R"({"id":1.50,"jsonrpc":"2.0","result":{}})"},
        {"unknown method", R"({"jsonrpc":"2.0","id":3,"method":"resources/list"})",
         R"({"error":{"code":-32601,"message":"Method not found: resources/list"},"id":3,"jsonrpc":"2.0"})"},
        {"no method", R"({"jsonrpc":"2.0","id":4})",
         R"({"error":{"code":-32601,"message":"Method not found: "},"id":4,"jsonrpc":"2.0"})"},
        // A response asks nothing, and the client may wait on its id for a request of its own.
        {"a result", R"({"jsonrpc":"2.0","id":4,"result":{}})", std::nullopt},
        {"an error", R"({"jsonrpc":"2.0","id":"a","error":{"code":-32601,"message":"Method not found"}})", std::nullopt},
        {"a null result", R"({"jsonrpc":"2.0","id":4,"result":null})", std::nullopt},
        {"call without name", R"({"jsonrpc":"2.0","id":5,"method":"tools/call","params":{"name":7}})",
         R"({"error":{"code":-32602,"message":"Missing tool name"},"id":5,"jsonrpc":"2.0"})"},
    };
    for (const FramingCase& c : cases) {
        EXPECT_EQ(fixture.server.reply(c.line), c.reply) << c.name;
    }
    // The message without an id changed nothing.
    EXPECT_EQ(fixture.server.clientName(), "Tester");
}

// A batch, which protocol 2025-03-26 (a version the server agrees to) has, is answered as JSON-RPC
// answers one: the replies of its requests in one array, in their order, each under its own id
// with its digits; notifications and responses in it get none, and a batch of nothing but them no
// line at all; an element that is no message, and an empty batch, are an invalid request.
TEST(MCPServerTest, ABatchIsAnsweredWithTheRepliesOfItsRequests) {
    McpFixture fixture;
    const std::string invalid = R"({"error":{"code":-32600,"message":"Invalid Request"},"id":null,"jsonrpc":"2.0"})";
    const std::vector<FramingCase> cases = {
        {"one request", R"([{"jsonrpc":"2.0","id":1,"method":"ping"}])", R"([{"id":1,"jsonrpc":"2.0","result":{}}])"},
        {"in their order, ids as written",
         R"([ {"jsonrpc":"2.0","id":"b","method":"ping"} , {"jsonrpc":"2.0","id":9007199254740993,"method":"ping"},)"
         R"({"jsonrpc":"2.0","id":3,"method":"resources/list"}])",
         R"([{"id":"b","jsonrpc":"2.0","result":{}},{"id":9007199254740993,"jsonrpc":"2.0","result":{}},)"
         R"({"error":{"code":-32601,"message":"Method not found: resources/list"},"id":3,"jsonrpc":"2.0"}])"},
        {"a notification and a response get none",
         R"([{"jsonrpc":"2.0","method":"notifications/initialized"},{"jsonrpc":"2.0","id":2,"result":{}},)"
         R"({"jsonrpc":"2.0","id":"a,]","method":"ping"}])",
         R"([{"id":"a,]","jsonrpc":"2.0","result":{}}])"},
        {"only notifications", R"([{"jsonrpc":"2.0","method":"notifications/initialized"}])", std::nullopt},
        {"an element that is no message", R"([1,{"jsonrpc":"2.0","id":4,"method":"ping"},[]])",
         "[" + invalid + R"(,{"id":4,"jsonrpc":"2.0","result":{}},)" + invalid + "]"},
        {"an empty batch", "[]", invalid},
        {"a batch that does not read", R"([{"jsonrpc":"2.0","id":5,"method":"ping"},)",
         R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})"},
    };
    for (const FramingCase& c : cases) EXPECT_EQ(fixture.server.reply(c.line), c.reply) << c.name;

    // A tool call in a batch runs as it does alone, its numbers checked against its own text.
    const auto answered = fixture.server.reply(
        R"([{"jsonrpc":"2.0","id":6,"method":"tools/call","params":{"name":"list_accounts","arguments":{}}},)"
        R"({"jsonrpc":"2.0","id":7,"method":"tools/call","params":{"name":"save_contact",)"
        R"("arguments":{"name":"Big","payment_terms_days":12345678901234567890}}}])");
    ASSERT_TRUE(answered);
    const JSONValue replies = JSONValue::parse(*answered);
    ASSERT_EQ(replies.array()->size(), 2U);
    EXPECT_FALSE(McpFixture::isError(*(*replies.array())[0]["result"]));
    EXPECT_TRUE(McpFixture::isError(*(*replies.array())[1]["result"]));
}

TEST(MCPServerTest, ARequestRefusedWholeIsAnsweredUnderItsId) {
    McpFixture fixture;
    const std::string deep = std::string(800, '[') + std::string(800, ']');
    const auto zeros = [](std::size_t count) {
        std::string text = "[0";
        for (std::size_t i = 1; i < count; ++i) text += ",0";
        return text + "]";
    };
    const std::string many = zeros(MCPServer::maxRequestValues);
    const std::string nested = R"(Parse error: the request nests arrays and objects more than 512 levels deep.)";
    const auto refused = [](const std::string& id, const std::string& message) {
        return R"({"error":{"code":-32700,"message":")" + message + R"("},"id":)" + id + R"(,"jsonrpc":"2.0"})";
    };
    const std::vector<FramingCase> cases = {
        {"id after the deep part", R"({"jsonrpc":"2.0","method":"ping","params":)" + deep + R"(,"id":7})",
         refused("7", nested)},
        {"id before it", R"({"id":"seven","params":{"a":)" + deep + R"(},"method":"ping"})",
         refused(R"("seven")", nested)},
        {"the last id counts", R"({"id":1,"params":)" + deep + R"(,"id":2.50})", refused("2.50", nested)},
        {"an id inside params is not the request's", R"({"params":{"id":3,"x":)" + deep + R"(}})",
         refused("null", nested)},
        {"a notification gets no reply", R"({"id":null,"params":)" + deep + "}", std::nullopt},
        {"too many values", R"({"id":8,"method":"ping","params":)" + many + "}",
         refused("8", "Parse error: the request holds more than 1000000 values.")},
    };
    for (const FramingCase& c : cases) EXPECT_EQ(fixture.server.reply(c.line), c.reply) << c.name;
    // At the limit (the object, its id, its method and the array count too) it is an ordinary request.
    EXPECT_EQ(
        fixture.server.reply(R"({"id":9,"method":"ping","params":)" + zeros(MCPServer::maxRequestValues - 4) + "}"),
        R"({"id":9,"jsonrpc":"2.0","result":{}})");
}

// A fault inside a string (a lone surrogate, bytes that are not UTF-8, a bad escape or a raw
// control character) leaves the rest of the request readable: it is answered under its id, and
// the message names the field, so the client waiting on that id hears back.
TEST(MCPServerTest, AFaultInsideAStringIsAnsweredUnderTheIdNamingTheField) {
    McpFixture fixture;
    const auto refused = [](const std::string& id, const std::string& message) {
        return R"({"error":{"code":-32700,"message":"Parse error: )" + message + R"("},"id":)" + id +
               R"(,"jsonrpc":"2.0"})";
    };
    const std::string call = R"({"jsonrpc":"2.0","method":"tools/call","params":{"name":"save_contact","arguments":)";
    std::string manyFaults = R"({"id":5,"params":[)";
    for (int i = 0; i < 17; ++i) manyFaults += std::string(i ? "," : "") + R"("\ud800")";
    manyFaults += "]}";
    const std::vector<FramingCase> cases = {
        {"lone surrogate, id first",
         R"({"jsonrpc":"2.0","id":7,"method":"tools/call","params":{"name":"save_contact",)"
         R"("arguments":{"name":"A\ud800"}}})",
         refused("7", "params.arguments.name holds a lone surrogate escape.")},
        {"bytes FF FE, id last", call + "{\"name\":\"B\",\"notes\":\"\xFF\xFE\"}},\"id\":\"x\"}",
         refused(R"("x")", "params.arguments.notes holds bytes that are not UTF-8.")},
        {"the first of two faults, in a list",
         call + R"({"name":"C","lines":[{"memo":"ok"},{"memo":"\q"}],)"
                R"("notes":"\udc00"}},"id":12345678901234567890})",
         refused("12345678901234567890", "params.arguments.lines[1].memo holds an invalid escape.")},
        {"a raw control character", call + "{\"name\":\"D\x01\"}},\"id\":2}",
         refused("2", "params.arguments.name holds a control character that must be escaped.")},
        {"a key", call + R"({"\ud83d":"E"}},"id":3})",
         refused("3", "a key in params.arguments holds a lone surrogate escape.")},
        {"the id itself", R"({"id":"\ud800","method":"ping"})", refused("null", "id holds a lone surrogate escape.")},
        {"a notification", R"({"method":"notifications/x","params":{"a":"\ud800"}})", std::nullopt},
        {"cut short after the fault", R"({"id":4,"params":{"a":"\ud800")",
         R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})"},
        {"no JSON around the fault", R"({"id":4 "params":{"a":"\ud800"}})",
         R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})"},
        {"more faults than are looked through", manyFaults,
         R"({"error":{"code":-32700,"message":"Parse error"},"id":null,"jsonrpc":"2.0"})"},
    };
    for (const FramingCase& c : cases) EXPECT_EQ(fixture.server.reply(c.line), c.reply) << c.name;
    EXPECT_TRUE(fixture.onDisk().contacts.empty());
}

// A request that gives a key twice says two things, and running either would do what the client
// may not have meant: it is refused whole under its id, the message naming the key and where,
// at every depth and in a batch; so is a number larger than any a double holds. Nothing is run.
TEST(MCPServerTest, AKeyGivenTwiceOrANumberBeyondAnyIsRefusedUnderTheIdNamingIt) {
    McpFixture fixture;
    const auto refused = [](const std::string& id, const std::string& message) {
        return R"({"error":{"code":-32700,"message":"Parse error: )" + message + R"("},"id":)" + id +
               R"(,"jsonrpc":"2.0"})";
    };
    const std::string call = R"({"jsonrpc":"2.0","id":7,"method":"tools/call","params":)";
    const std::vector<FramingCase> cases = {
        {"the method", R"({"id":1,"method":"ping","method":"tools/call"})",
         refused("1", R"(the key \"method\" is given twice.)")},
        {"the tool's name", call + R"({"name":"get_overview","name":"save_contact","arguments":{"name":"A"}}})",
         refused("7", R"(the key \"name\" is given twice in params.)")},
        {"an argument", call + R"({"name":"save_contact","arguments":{"name":"A","email":"a@x","name":"B"}}})",
         refused("7", R"(the key \"name\" is given twice in params.arguments.)")},
        {"inside a line of a list",
         call + R"({"name":"draft_journal_entry","arguments":{"memo":"M","lines":[{"account_code":"1010"},)"
                R"({"account_code":"6100","debit":"5","debit":"50"}]}}})",
         refused("7", R"(the key \"debit\" is given twice in params.arguments.lines[1].)")},
        {"the same key in two objects is no repeat",
         R"({"id":2,"method":"ping","params":{"a":{"x":1},"b":{"x":2}}})", R"({"id":2,"jsonrpc":"2.0","result":{}})"},
        {"the id itself", R"({"id":3,"id":4,"method":"ping"})", refused("null", R"(the key \"id\" is given twice.)")},
        {"a notification", R"({"method":"notifications/x","params":{"a":1,"a":2}})", std::nullopt},
        {"in a batch", R"([{"id":5,"method":"ping"},{"id":6,"method":"ping","params":{"k":1,"k":1}}])",
         refused("null", R"(the key \"k\" is given twice in [1].params.)")},
        {"a number beyond any",
         call + R"({"name":"save_contact","arguments":{"name":"A","payment_terms_days":1e999}}})",
         refused("7", "params.arguments.payment_terms_days holds the number 1e999, larger than any number can be.")},
        {"a number beyond any in a list", R"({"id":8,"method":"ping","params":[1,-2E+400]})",
         refused("8", "params[1] holds the number -2E+400, larger than any number can be.")},
        {"an id beyond any", R"({"id":1e999,"method":"ping"})",
         refused("null", "id holds the number 1e999, larger than any number can be.")},
    };
    for (const FramingCase& c : cases) EXPECT_EQ(fixture.server.reply(c.line), c.reply) << c.name;
    EXPECT_TRUE(fixture.onDisk().contacts.empty());
    EXPECT_TRUE(fixture.onDisk().entries.empty());
}

TEST(MCPServerTest, ALineOverTheLimitIsRefusedWithoutKeepingIt) {
    McpFixture fixture;
    int in[2], out[2];
    ASSERT_EQ(::pipe(in), 0);
    ASSERT_EQ(::pipe(out), 0);
    // The id comes last, as the official SDK writes it.
    const std::string head = R"({"jsonrpc":"2.0","method":"tools/call","params":{"name":"save_contact","arguments":)"
                             R"({"name":"Big","address":")";
    const std::string tail = R"("}},"id":41})"
                             "\r\n"
                             R"({"jsonrpc":"2.0","id":42,"method":"ping"})"
                             "\n";
    std::thread writer([&] {
        const auto put = [&](std::string_view bytes) {
            while (!bytes.empty()) {
                const ssize_t n = ::write(in[1], bytes.data(), bytes.size());
                if (n <= 0) return;
                bytes.remove_prefix(static_cast<std::size_t>(n));
            }
        };
        put(head);
        const std::string block(1 << 20, 'a');
        for (std::size_t written = 0; written <= MCPServer::maxLineBytes; written += block.size()) put(block);
        put(tail);
        ::close(in[1]);
    });
    fixture.server.serve(in[0], out[1]);
    writer.join();
    ::close(in[0]);
    ::close(out[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    EXPECT_EQ(output,
              R"({"error":{"code":-32700,"message":"Parse error: the request is longer than 64 MiB, the most one )"
              R"(line may hold."},"id":41,"jsonrpc":"2.0"})"
              "\n"
              R"({"id":42,"jsonrpc":"2.0","result":{}})"
              "\n");
    EXPECT_TRUE(fixture.onDisk().contacts.empty());
}

TEST(MCPServerTest, TextArgumentsAreBoundedAndTheBoundIsInTheSchema) {
    McpFixture fixture;
    const std::size_t most = ArgumentLimits::maxTextCharacters;
    // Characters count, not bytes: "é" is two bytes.
    const auto contact = [](const std::string& address) { return R"({"name":"Acme","address":")" + address + R"("})"; };
    EXPECT_FALSE(McpFixture::isError(fixture.call("save_contact", contact(std::string(most / 2, 'a') + [&] {
                                                      std::string accents;
                                                      for (std::size_t i = 0; i < most / 2; ++i) accents += "\u00E9";
                                                      return accents;
                                                  }()))));
    const JSONValue refused = fixture.call("save_contact", contact(std::string(most + 1, 'a')));
    EXPECT_TRUE(McpFixture::isError(refused));
    EXPECT_EQ(McpFixture::text(refused), "The address is 65537 characters long; a text may hold at most 65536, more "
                                         "than any name, memo or note of the books needs. Nothing was changed.");
    EXPECT_EQ(fixture.onDisk().contacts.size(), 1U);

    const JSONValue listed = *JSONValue::parse(*fixture.server.reply(R"({"id":2,"method":"tools/list"})"))["result"];
    std::map<std::string, JSONValue> schemas;
    for (const JSONValue& tool : *listed["tools"]->array())
        schemas.emplace(*tool["name"]->string(), *tool["inputSchema"]);
    const auto property = [&](const std::string& tool, const std::string& name) {
        return *(*schemas.at(tool)["properties"])[name];
    };
    EXPECT_EQ(property("save_contact", "address")["maxLength"]->integer(), 65536);
    EXPECT_EQ(property("save_contact", "workspace")["maxLength"]->integer(), 65536);
    EXPECT_EQ(property("import_statement", "csv")["maxLength"], nullptr);
    const JSONValue& lines = property("record_journal_entries", "entries");
    EXPECT_EQ((*(*(*lines["items"])["properties"])["memo"])["maxLength"]->integer(), 65536);
}

TEST(MCPServerTest, NumbersADoubleWouldRoundAreRefusedWithTheirText) {
    struct Case {
        const char* line;
        std::vector<std::string> inexact;
    };
    const Case cases[] = {
        {R"({"a":12.50,"b":-0.1,"c":1e-7,"d":123456789012345,"e":[2,3.5e2]})", {}},
        {R"({"id":9007199254740993,"a":"12345678901234567890123"})", {"9007199254740993"}},
        {R"({"a":"x\"y 1234567890123456789","b":12345678901234567})", {"12345678901234567"}},
        {R"({"a":1234567890123456789012345678901234567.89,"b":1e400})",
         {"1234567890123456789012345678901234567.89", "1e400"}},
    };
    for (const Case& each : cases) {
        std::vector<std::string> found;
        for (const auto& [number, text] : ArgumentLimits::inexactNumbers(each.line)) found.push_back(text);
        EXPECT_EQ(found, each.inexact) << each.line;
    }
    McpFixture fixture;
    const std::string line =
        R"({"id":1,"method":"tools/call","params":{"name":"record_transactions","arguments":{"transactions":[)"
        R"({"date":"2026-03-05","bank_account_code":"1010","account_code":"4000","amount":123456789012345678.5}]}}})";
    const JSONValue refused = *JSONValue::parse(*fixture.server.reply(line))["result"];
    EXPECT_TRUE(McpFixture::isError(refused));
    EXPECT_EQ(McpFixture::text(refused),
              "The amount 123456789012345678.5 has more digits than a JSON number keeps exactly, so nothing was "
              "changed. Write it as text in quotes, like \"1234.56\", or round it.");
    EXPECT_TRUE(fixture.onDisk().entries.empty());
}

TEST(MCPServerTest, AnswersKnownVersionsAndTheNewestOtherwise) {
    McpFixture fixture;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"("protocolVersion":"2024-11-05",)", "2024-11-05"},
        {R"("protocolVersion":"2025-03-26",)", "2025-03-26"},
        {R"("protocolVersion":"2025-06-18",)", "2025-06-18"},
        {R"("protocolVersion":"2099-01-01",)", "2025-06-18"},
        {R"("protocolVersion":7,)", "2025-06-18"},
        {"", "2025-06-18"},
    };
    for (const auto& [member, expected] : cases) {
        const auto line = fixture.server.reply(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{)" + member +
                                               R"("clientInfo":{"name":"x"}}})");
        ASSERT_TRUE(line);
        const JSONValue result = *JSONValue::parse(*line)["result"];
        EXPECT_EQ(result["protocolVersion"]->string(), expected) << member;
        EXPECT_EQ((*result["serverInfo"])["name"]->string(), "kelvo");
        EXPECT_EQ(result["instructions"]->string()->size(), MCPServer::instructions().size());
    }
}

TEST(MCPServerTest, NamesClientsForDisplay) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"kelvo-chat:Claude", "Claude"},
        {"claude-code", "Claude Code"},
        {"Claude-Code", "Claude Code"},
        {"claude-ai", "Claude"},
        {"codex-mcp-client", "Codex"},
        {"Cursor", "Cursor"},
        // A name that only holds a known one is no known agent.
        {"evil-claude-code-wrapper", "evil-claude-code-wrapper"},
        {"Claude Code CLI", "Claude Code CLI"},
        {"OpenAI agents", "OpenAI agents"},
    };
    for (const auto& [sent, shown] : cases) EXPECT_EQ(MCPServer::displayName(sent), shown) << sent;
}

TEST(MCPServerTest, ListsToolsWithWorkspaceArgumentAndAskModeShowsOnlyReading) {
    McpFixture fixture;
    const auto listed = [&fixture] {
        const JSONValue result =
            *JSONValue::parse(*fixture.server.reply(R"({"id":1,"method":"tools/list"})"))["result"];
        return *result["tools"]->array();
    };
    const JSONValue::Array all = listed();
    ASSERT_EQ(all.size(), AgentToolbox::specs().size() + 1);
    EXPECT_EQ(all[0]["name"]->string(), "list_workspaces");
    for (const JSONValue& tool : all) {
        EXPECT_NE(tool["name"]->string(), "create_workspace") << "a fixed-file server creates no books";
    }
    const JSONValue& second = all[1];
    EXPECT_TRUE((*second["inputSchema"])["properties"]->object()->contains("workspace"));
    EXPECT_EQ(second["title"]->string(), toolTitle(*second["name"]->string()));

    fixture.server.mode = ChatMode::ask;
    for (const JSONValue& tool : listed()) {
        const std::string name = *tool["name"]->string();
        EXPECT_TRUE(name == "list_workspaces" || AgentToolbox::area(name) == AgentArea::read) << name;
        EXPECT_NE(name, "update_setup") << "it writes setup notes into the books";
    }
    EXPECT_EQ(
        toolAnnotations("void_entry"),
        JSONValue::makeObject(
            {{"title", "Void entry"}, {"readOnlyHint", false}, {"destructiveHint", true}, {"openWorldHint", false}}));
    EXPECT_EQ(toolAnnotations("list_accounts"),
              JSONValue::makeObject({{"title", "List accounts"}, {"readOnlyHint", true}, {"openWorldHint", false}}));
}

// One answer stays within its bound: a text longer than it (a memo pasted whole) is cut with a
// note of its full length, and the reading tool, called again with text_from, reads on.
TEST(MCPServerTest, LongTextsAreCutAndAReadingToolReadsOn) {
    McpFixture fixture;
    ASSERT_FALSE(McpFixture::isError(fixture.call("draft_journal_entry", postedSale)));
    // 25,000 characters, two bytes each in UTF-8, with a marker at character 12,000.
    std::string memo;
    for (int i = 0; i < 25'000; ++i) memo += i == 12'000 ? "#" : "\u00E9";
    Workspace books = fixture.onDisk();
    JournalEntry entry = books.entries[0];
    entry.memo = memo;
    books.entries.replace(0, entry);
    WorkspaceFile(fixture.path).save(books, WorkspaceFile::SaveMode::overwrite);

    const auto memoShown = [&](const std::string& arguments) {
        const JSONValue result = fixture.call("search_entries", arguments);
        EXPECT_FALSE(McpFixture::isError(result)) << McpFixture::text(result);
        const JSONValue entries = JSONValue::parse(McpFixture::text(result));
        if (entries.array() == nullptr || entries.array()->empty()) return std::string();
        return (*entries.array())[0]["memo"]->string().value_or("");
    };
    const std::string first = memoShown("{}");
    EXPECT_LT(first.size(), 2 * AnswerBound::longestText + 300);
    EXPECT_TRUE(first.starts_with(memo.substr(0, 2 * 10'000))) << first.substr(0, 40);
    EXPECT_TRUE(first.ends_with("\n[Cut: the text has 25000 characters; shown are characters 0 to 9999. Call this tool "
                                "again with the same arguments and text_from 10000 to read on.]"))
        << first.substr(first.size() - 200);
    const std::string second = memoShown(R"({"text_from":10000})");
    EXPECT_EQ(second.substr(2 * 2000, 1), "#") << "character 12,000 is the 2,000th of the second part";
    EXPECT_TRUE(second.ends_with("shown are characters 10000 to 19999. Call this tool again with the same arguments "
                                 "and text_from 20000 to read on.]"));
    const std::string last = memoShown(R"({"text_from":20000})");
    EXPECT_TRUE(last.ends_with("\n[The end of the text: characters 20000 to 24999 of 25000.]")) << last.substr(last.size() - 80);
    EXPECT_EQ(last.size(), 2 * 5'000 + std::string("\n[The end of the text: characters 20000 to 24999 of 25000.]").size());

    // Short texts are whole whatever text_from says; a bad one is refused; a tool that changes
    // the books takes no text_from, as calling it again would change them again.
    const JSONValue accounts = fixture.call("list_accounts", R"({"text_from":20000})");
    EXPECT_FALSE(McpFixture::isError(accounts));
    EXPECT_NE(McpFixture::text(accounts).find("\"code\" : \"1010\""), std::string::npos) << McpFixture::text(accounts).substr(0, 300);
    EXPECT_EQ(McpFixture::text(fixture.call("search_entries", R"({"text_from":-1})")),
              "text_from must be a whole number of 0 or more");
    EXPECT_TRUE(McpFixture::isError(fixture.call("draft_journal_entry", R"({"text_from":5})")));

    // The bound is in each tool's description, and text_from in the reading tools' schemas.
    const JSONValue listed = *JSONValue::parse(*fixture.server.reply(R"({"id":1,"method":"tools/list"})"))["result"];
    for (const JSONValue& tool : *listed["tools"]->array()) {
        const std::string name = *tool["name"]->string();
        if (name == "list_workspaces") continue;
        EXPECT_NE(tool["description"]->string()->find("longer than 10,000 characters are cut, and the answer itself "
                                                      "past 50,000 characters"),
                  std::string::npos)
            << name;
        EXPECT_EQ((*tool["inputSchema"])["properties"]->object()->contains("text_from"), toolReadsOnly(name)) << name;
        EXPECT_EQ((*tool["inputSchema"])["properties"]->object()->contains("answer_from"), toolReadsOnly(name)) << name;
    }
}

// The whole answer is bounded too, under the same contract: 26 entries of memos just within the
// bound of a text make an answer cut at its own bound, and the reading tool, called again with
// answer_from as the note says, gives the rest, page by page, until the pages make the answer.
TEST(MCPServerTest, ALongAnswerIsCutAndAReadingToolReadsItOnInPages) {
    McpFixture fixture;
    ASSERT_FALSE(McpFixture::isError(fixture.call("draft_journal_entry", postedSale)));
    Workspace books = fixture.onDisk();
    const JournalEntry first = books.entries[0];
    for (int i = 0; i < 26; ++i) {
        JournalEntry entry = first;
        entry.id = Uuid::random();
        entry.number = "JE-" + std::to_string(2000 + i);
        entry.memo = std::string(9'990, static_cast<char>('a' + i));
        for (JournalLine& line : entry.lines) line.id = Uuid::random();
        books.entries.append(entry);
    }
    WorkspaceFile(fixture.path).save(books, WorkspaceFile::SaveMode::overwrite);

    // The bound counts characters, not bytes: the answer names accounts as "1010 · Bank".
    const auto characters = [](std::string_view text) {
        return static_cast<std::size_t>(std::count_if(
            text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    };
    const auto page = [&](std::size_t from) {
        const JSONValue result =
            fixture.call("search_entries", R"({"limit":100,"answer_from":)" + std::to_string(from) + "}");
        EXPECT_FALSE(McpFixture::isError(result)) << McpFixture::text(result);
        return McpFixture::text(result);
    };
    std::string whole;
    std::size_t from = 0;
    std::size_t total = 0;
    for (int pages = 0; pages < 10; ++pages) {
        const std::string shown = page(from);
        const std::size_t note = shown.rfind("\n[");
        ASSERT_NE(note, std::string::npos) << shown.substr(0, 200);
        EXPECT_LE(characters(shown.substr(0, note)), AnswerBound::longestAnswer);
        whole += shown.substr(0, note);
        const std::string said = shown.substr(note + 1);
        if (said.starts_with("[The end of the answer")) break;
        const std::size_t at = said.find("answer_from ");
        ASSERT_NE(at, std::string::npos) << said;
        EXPECT_TRUE(said.starts_with("[Cut: the answer has ")) << said;
        total = std::stoul(said.substr(21));
        from = std::stoul(said.substr(at + 12));
    }
    EXPECT_GT(total, 26u * 9'990u);
    EXPECT_EQ(characters(whole), total);
    const JSONValue entries = JSONValue::parse(whole);
    ASSERT_NE(entries.array(), nullptr);
    EXPECT_EQ(entries.array()->size(), 27u);
    EXPECT_EQ(page(total), "\n[The answer has " + std::to_string(total) + " characters: none is left from character " +
                               std::to_string(total) + ".]");
    EXPECT_EQ(McpFixture::text(fixture.call("search_entries", R"({"answer_from":"x"})")),
              "answer_from must be a whole number of 0 or more");
    // A short answer is whole whatever answer_from says; a changing tool takes no answer_from.
    EXPECT_NE(McpFixture::text(fixture.call("list_accounts", R"({"answer_from":3})")).find("\"code\" : \"1010\""),
              std::string::npos);
    EXPECT_TRUE(McpFixture::isError(fixture.call("draft_journal_entry", R"({"answer_from":5})")));
}

// A changing tool's answer is bounded as well; as it cannot be called again, the note says what
// was left out.
TEST(MCPServerTest, AChangingToolsLongAnswerSaysTheRestIsLeftOut) {
    const std::string text(AnswerBound::longestAnswer + 7, 'x');
    const std::string shown = AnswerBound::boundedAnswer(text, 0, false);
    EXPECT_EQ(shown, std::string(AnswerBound::longestAnswer, 'x') +
                         "\n[Cut: the answer has 50007 characters; shown are characters 0 to 49999. The rest is left "
                         "out; a reading tool shows it.]");
    EXPECT_EQ(AnswerBound::boundedAnswer(text.substr(0, AnswerBound::longestAnswer), 9, true),
              text.substr(0, AnswerBound::longestAnswer));
}

TEST(MCPServerTest, ToolCallsPassTheChecksInOrder) {
    McpFixture fixture;
    // The gate comes first, for the server's own tools too.
    fixture.server.gate = [](const std::string& name) { return std::optional<std::string>("no " + name); };
    JSONValue refused = fixture.call("list_workspaces");
    EXPECT_TRUE(McpFixture::isError(refused));
    EXPECT_EQ(McpFixture::text(refused), "no Tester");
    fixture.server.gate = [](const std::string&) { return std::optional<std::string>(); };

    const JSONValue listed = fixture.call("list_workspaces");
    EXPECT_EQ(JSONValue::parse(McpFixture::text(listed)),
              JSONValue::makeArray({JSONValue::makeObject({{"name", "Shop"}, {"file", ""}, {"open_in_kelvo", true}})}));
    EXPECT_EQ(listed["content"]->array()->size(), 1U);

    // Other books than the fixed file are refused; blanks or a number mean the default books.
    EXPECT_EQ(McpFixture::text(fixture.call("list_accounts", R"({"workspace":"Other"})")),
              "This connection only reaches \u201CShop\u201D.");
    for (const char* arguments : {R"({"workspace":"  "})", R"({"workspace":12})", R"({"workspace":"shop"})"}) {
        const JSONValue answer = fixture.call("list_accounts", arguments);
        EXPECT_FALSE(McpFixture::isError(answer)) << arguments;
        EXPECT_EQ((*answer["content"]->array())[1]["text"]->string(), "Books: Shop");
    }

    // Access switched off in the books: reading and changing tools get their own sentences.
    Workspace books = fixture.onDisk();
    books.agentSettings.apps = {AgentApp{"Tester", AgentAccess::off, 0, 0}};
    WorkspaceFile(fixture.path).save(books, WorkspaceFile::SaveMode::overwrite);
    EXPECT_EQ(
        McpFixture::text(fixture.call("list_accounts")),
        "Tester is turned off for these books. The user can turn it on in Kelvo \u2192 Settings \u2192 AI agents.");
    EXPECT_EQ(McpFixture::text(fixture.call("draft_journal_entry", postedSale)),
              "Tester isn't allowed to change this part of the books. The user can allow it in Kelvo \u2192 Settings "
              "\u2192 AI agents.");
    books.agentSettings.apps.clear();
    WorkspaceFile(fixture.path).save(books, WorkspaceFile::SaveMode::overwrite);

    // Ask only: reading runs, changing is refused, and the file is never written, not even to
    // note a client the books have not seen.
    fixture.server.mode = ChatMode::ask;
    (void)fixture.server.reply(R"({"id":0,"method":"initialize","params":{"clientInfo":{"name":"Newcomer"}}})");
    const FileStatus asked = fileStatus(fixture.path);
    EXPECT_FALSE(McpFixture::isError(fixture.call("list_accounts")));
    EXPECT_EQ(McpFixture::text(fixture.call("draft_journal_entry", postedSale)), askOnlyRefusal);
    EXPECT_TRUE(fixture.onDisk().entries.empty());
    EXPECT_EQ(fileStatus(fixture.path), asked);
    EXPECT_TRUE(fixture.onDisk().agentSettings.apps.empty());
}

// The server's own create_workspace reads its arguments as the toolbox's tools do: a value of
// another kind is refused before anything is asked or made, where it once gave the default
// chart, currency or language without a word.
TEST(MCPServerTest, CreateWorkspaceRefusesAValueOfAnotherKind) {
    std::vector<JSONValue> created;
    MCPServer server(
        [](const std::optional<std::string>&) { return WorkspaceTarget{}; }, [] { return std::vector<WorkspaceRef>{}; },
        [&created](const JSONValue& arguments, const std::string&) {
            created.push_back(arguments);
            return JSONValue::makeObject({{"status", "created"}});
        },
        [](const Workspace&) { return LocalDate(2026, 3, 10); }, std::nullopt);
    (void)server.reply(R"({"id":0,"method":"initialize","params":{"clientInfo":{"name":"Tester"}}})");
    const auto call = [&server](const std::string& arguments) {
        const auto line = server.reply(
            R"({"id":1,"method":"tools/call","params":{"name":"create_workspace","arguments":)" + arguments + "}}");
        return line ? *JSONValue::parse(*line)["result"] : JSONValue();
    };
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name":"Side","chart":["products"]})", R"(chart takes text, not ["products"], so nothing was done.)"},
        {R"({"name":"Side","language":true})", "language takes text, not true, so nothing was done."},
        {R"({"name":"Side","currency":{"code":"EUR"}})", R"(currency takes text, not {"code":"EUR"}, so nothing was done.)"},
    };
    for (const auto& [arguments, sentence] : cases) {
        const JSONValue refused = call(arguments);
        EXPECT_TRUE(McpFixture::isError(refused)) << arguments;
        EXPECT_EQ(McpFixture::text(refused), sentence);
    }
    EXPECT_TRUE(created.empty());
    EXPECT_FALSE(McpFixture::isError(call(R"({"name":"Side","tax_rate":11})")));
    EXPECT_EQ(created.size(), 1U);
}

// A list, an object or a flag for the workspace is refused before any books are found, where it
// once chose the books open in Kelvo; blanks, a number and null still mean those books.
TEST(MCPServerTest, AWorkspaceOfAnotherKindIsRefusedBeforeAnyBooksAreChosen) {
    std::vector<std::optional<std::string>> asked;
    MCPServer server(
        [&asked](const std::optional<std::string>& name) -> WorkspaceTarget {
            asked.push_back(name);
            throw ToolError("No books here.");
        },
        [] { return std::vector<WorkspaceRef>{}; }, nullptr, [](const Workspace&) { return LocalDate(2026, 3, 10); },
        std::nullopt);
    (void)server.reply(R"({"id":0,"method":"initialize","params":{"clientInfo":{"name":"Tester"}}})");
    const auto call = [&server](const std::string& workspace) {
        const auto line = server.reply(
            R"({"id":1,"method":"tools/call","params":{"name":"draft_journal_entry","arguments":{"workspace":)" +
            workspace + R"(,"memo":"Rent","post":true,"lines":[]}}})");
        return line ? *JSONValue::parse(*line)["result"] : JSONValue();
    };
    const std::pair<const char*, const char*> refusedCases[] = {
        {R"(["B"])", R"(workspace takes text, not ["B"], so nothing was done.)"},
        {R"({"name":"B"})", R"(workspace takes text, not {"name":"B"}, so nothing was done.)"},
        {"true", "workspace takes text, not true, so nothing was done."},
    };
    for (const auto& [workspace, sentence] : refusedCases) {
        const JSONValue refused = call(workspace);
        EXPECT_TRUE(McpFixture::isError(refused)) << workspace;
        EXPECT_EQ(McpFixture::text(refused), sentence);
    }
    EXPECT_TRUE(asked.empty());
    (void)call("5");
    (void)call("null");
    (void)call(R"("  B ")");
    EXPECT_EQ(asked, (std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, "B"}));
}

// Books in a folder the server may not write in, or whose file is marked read-only (in a folder
// it may write in): every reading tool answers (one that keeps notes of its own too), a tool that
// changes the books is told they can only be read here and why, not that a hidden lock file
// could not be made, and nothing is written in their place or beside them.
TEST(MCPServerTest, BooksThatCanOnlyBeReadAnswerReadingToolsAndRefuseChanges) {
    const struct {
        const char* name;
        bool folderClosed;
        const char* why;
    } cases[] = {
        {"a folder that takes no writes", true, "can only be read here: Kelvo may not write in its folder"},
        {"a file marked read-only", false, "can only be read here: the file is marked read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        McpFixture fixture;
        const std::vector<std::filesystem::path> names = [&] {
            std::vector<std::filesystem::path> listed;
            for (const auto& entry : std::filesystem::directory_iterator(fixture.folder.path()))
                listed.push_back(entry.path());
            std::sort(listed.begin(), listed.end());
            return listed;
        }();
        const std::string before = readFile(fixture.path);
        std::optional<UnwritableFolder> closed;
        if (c.folderClosed) {
            closed.emplace(fixture.folder.path());
            ASSERT_TRUE(closed->binds()) << "the folder still takes new files";
        } else {
            ASSERT_EQ(::chmod(fixture.path.c_str(), 0444), 0);
        }
        for (const char* tool : {"get_overview", "list_accounts", "get_setup", "list_activity"}) {
            const JSONValue answer = fixture.call(tool);
            EXPECT_FALSE(McpFixture::isError(answer)) << tool << ": " << McpFixture::text(answer);
        }
        for (const auto& [tool, arguments] : std::vector<std::pair<std::string, std::string>>{
                 {"save_contact", R"({"name":"Acme","kind":"customer"})"}, {"draft_journal_entry", postedSale}}) {
            const JSONValue answer = fixture.call(tool, arguments);
            EXPECT_TRUE(McpFixture::isError(answer)) << tool;
            const std::string said = McpFixture::text(answer);
            EXPECT_NE(said.find(c.why), std::string::npos) << tool << ": " << said;
            EXPECT_NE(said.find(fixture.path.string()), std::string::npos) << tool << ": " << said;
            EXPECT_EQ(said.find(".lock"), std::string::npos) << tool << ": " << said;
        }
        std::vector<std::filesystem::path> after;
        for (const auto& entry : std::filesystem::directory_iterator(fixture.folder.path()))
            after.push_back(entry.path());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, names);
        EXPECT_EQ(readFile(fixture.path), before);
    }
}

// A books file that holds no books is refused by every tool in a sentence naming the file, and
// is left as it is.
TEST(MCPServerTest, AFileThatHoldsNoBooksIsRefusedNamingItAndLeftAsItIs) {
    for (const char* text : {"", "{not books", "[1, 2]", "{\"name\": 5}"}) {
        SCOPED_TRACE(text);
        McpFixture fixture;
        writeText(fixture.path, text);
        for (const auto& [tool, arguments] : std::vector<std::pair<std::string, std::string>>{
                 {"get_overview", "{}"}, {"save_contact", R"({"name":"Acme","kind":"customer"})"}}) {
            const JSONValue answer = fixture.call(tool, arguments);
            EXPECT_TRUE(McpFixture::isError(answer)) << tool;
            const std::string said = McpFixture::text(answer);
            EXPECT_TRUE(said.starts_with("The books file \"" + fixture.path.string() +
                                         "\" doesn't hold books Kelvo can read, so nothing was done: "))
                << tool << ": " << said;
        }
        EXPECT_EQ(readFile(fixture.path), text);

        // A server started on the unreadable file calls its books by a neutral name.
        MCPServer started = McpFixture::make(std::make_shared<CachedBooksFile>(fixture.path), fixture.path);
        const auto listed = started.reply(
            R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"list_workspaces","arguments":{}}})");
        ASSERT_TRUE(listed.has_value());
        EXPECT_EQ(JSONValue::parse(McpFixture::text(*JSONValue::parse(*listed)["result"])),
                  JSONValue::makeArray(
                      {JSONValue::makeObject({{"name", "These books"}, {"file", ""}, {"open_in_kelvo", true}})}));
    }
}

// The chat panel's own agent runs this server over the open books file ("--file", through the
// chat): in books that can only be read here a change is refused in the same words an outside
// agent reads, whatever the chat's mode, with nothing written or left waiting; reading answers.
TEST(MCPServerTest, TheChatsAgentIsRefusedChangesToBooksThatCanOnlyBeReadInTheSameWords) {
    McpFixture fixture;
    const std::string before = readFile(fixture.path);
    const UnwritableFolder closed(fixture.folder.path());
    ASSERT_TRUE(closed.binds()) << "the folder still takes new files";
    const std::string outside = McpFixture::text(fixture.call("draft_journal_entry", postedSale));
    ASSERT_NE(outside.find("can only be read here"), std::string::npos) << outside;
    for (const ChatMode mode : {ChatMode::approve, ChatMode::autoMode}) {
        SCOPED_TRACE(std::string(enumName(mode)));
        MCPServer chat = MCPServer::forFile(booksFileTarget("", fixture.file),
                                            [](const Workspace&) { return LocalDate(2026, 3, 10); }, std::string("chat"));
        chat.mode = mode;
        (void)chat.reply(R"({"id":0,"method":"initialize","params":{"clientInfo":{"name":"kelvo-chat:Claude"}}})");
        const auto call = [&chat](const std::string& tool, const std::string& arguments) {
            const auto line = chat.reply(R"({"id":1,"method":"tools/call","params":{"name":")" + tool +
                                         R"(","arguments":)" + arguments + "}}");
            return line ? *JSONValue::parse(*line)["result"] : JSONValue();
        };
        EXPECT_FALSE(McpFixture::isError(call("list_accounts", "{}")));
        const JSONValue refused = call("draft_journal_entry", postedSale);
        EXPECT_TRUE(McpFixture::isError(refused));
        EXPECT_EQ(McpFixture::text(refused), outside);
    }
    EXPECT_EQ(readFile(fixture.path), before);
    EXPECT_TRUE(fixture.onDisk().pending.empty());
}

// Books that pin a day (the sample's), the clock a year past it: what a chat's agent posts is
// stamped with the time it was made, so the reply that made it finds it and its card shows it.
TEST(MCPServerTest, ChangesToBooksThatPinADayAreStampedWhenMadeOnAnyDay) {
    Workspace books = emptyBooks("Shop", CurrencyCode::usd());
    MCPServer server = MCPServer::forFile([&books] { return books; }, [&books](const Workspace& w) { books = w; },
                                          std::nullopt, [](const Workspace&) { return LocalDate(2026, 12, 31); },
                                          std::string("chat"));
    Clock::setShift(ClockShift{366 * 86400.0});
    struct Unshift {
        ~Unshift() { Clock::setShift(std::nullopt); }
    } unshift;
    (void)server.reply(R"({"id":0,"method":"initialize","params":{"clientInfo":{"name":"claude-code"}}})");
    const double since = Clock::now() - 1;
    const ReplyBaseline baseline(books);
    const auto line = server.reply(
        R"({"id":1,"method":"tools/call","params":{"name":"draft_journal_entry","arguments":)" + postedSale + "}}");
    const JSONValue result = *JSONValue::parse(*line)["result"];
    ASSERT_FALSE(McpFixture::isError(result)) << McpFixture::text(result);
    ASSERT_FALSE(books.history.empty());
    EXPECT_GE(books.history.back().date, since);
    // Made a year past the pinned day, and stamped so: never on the day the books pin.
    EXPECT_GT(LocalDate::fromInstant(books.history.back().date, DateCalendar::current), LocalDate(2026, 12, 31));
    EXPECT_EQ(baseline.outcome(books, since).postedEntryIDs.size(), 1U);
}

TEST(MCPServerTest, AReadOnlyAppRunsNoToolThatChangesTheBooks) {
    McpFixture fixture;
    Workspace books = fixture.onDisk();
    books.agentSettings.apps = {AgentApp{"Tester", AgentAccess::readOnly, 0, 0}};
    WorkspaceFile(fixture.path).save(books, WorkspaceFile::SaveMode::overwrite);
    EXPECT_FALSE(McpFixture::isError(fixture.call("list_accounts")));
    const std::string refused = "Tester isn't allowed to change this part of the books. The user can allow it in "
                                "Kelvo \u2192 Settings \u2192 AI agents.";
    // "update_setup" sits in the reading area but records the setup answers.
    for (const char* tool : {"update_setup", "draft_journal_entry"}) {
        EXPECT_EQ(McpFixture::text(fixture.call(tool, postedSale)), refused) << tool;
    }
    EXPECT_TRUE(fixture.onDisk().entries.empty());
}

// Reading has no waiting state, so Ask first stored for it counts as Off: every reading tool
// (list_proposals too) is refused in the words of reading that is off, which say why; nothing is
// read and nothing written; the changing areas keep their own permissions.
TEST(MCPServerTest, AskFirstForReadingRefusesReadsAndSaysWhy) {
    McpFixture fixture;
    Workspace books = fixture.onDisk();
    books.agentSettings.set(AgentPermission::ask, AgentArea::read);
    WorkspaceFile(fixture.path).save(books, WorkspaceFile::SaveMode::overwrite);
    const FileStatus before = fileStatus(fixture.path);
    const std::string refused =
        "Tester is turned off for these books. The user can turn it on in Kelvo \u2192 Settings \u2192 AI agents. "
        "Reading is set to Ask first there, which counts as Off: a read can't wait for the user's approval, so they "
        "can choose Allow for Read books & reports instead.";
    for (const ToolSpec& spec : AgentToolbox::specs()) {
        if (AgentToolbox::changesBooks(spec.name)) continue;
        const JSONValue answer = fixture.call(spec.name);
        EXPECT_TRUE(McpFixture::isError(answer)) << spec.name;
        EXPECT_EQ(McpFixture::text(answer), refused) << spec.name;
    }
    EXPECT_EQ(fileStatus(fixture.path), before);
    // A change still goes by its own area's permission.
    EXPECT_FALSE(McpFixture::isError(fixture.call("draft_journal_entry", postedSale)));
    EXPECT_EQ(fixture.onDisk().entries.size(), 1U);
}

// A new app that only reads is listed with its first call, so the user can set it to read only
// or off before it changes anything: the books are saved once with the note and no history
// entry; later reads write nothing.
TEST(MCPServerTest, ReadingNotesANewAppOnceAndChangingRecordsHistory) {
    McpFixture fixture;
    const FileStatus unread = fileStatus(fixture.path);
    EXPECT_FALSE(McpFixture::isError(fixture.call("list_contacts")));
    EXPECT_NE(fileStatus(fixture.path), unread) << "the first reading call notes the app";
    Workspace books = fixture.onDisk();
    ASSERT_EQ(books.agentSettings.apps.size(), 1U) << "noted with its first call";
    EXPECT_EQ(books.agentSettings.apps[0].name, "Tester");
    EXPECT_EQ(books.agentSettings.apps[0].access, AgentAccess::full);
    EXPECT_TRUE(books.history.empty()) << "the note is no change of the user's books";
    const FileStatus noted = fileStatus(fixture.path);
    for (const char* tool : {"list_accounts", "get_overview", "list_activity"}) {
        EXPECT_FALSE(McpFixture::isError(fixture.call(tool))) << tool;
    }
    EXPECT_EQ(fileStatus(fixture.path), noted) << "reads within ten minutes write nothing";

    const JSONValue posted = fixture.call("draft_journal_entry", postedSale);
    ASSERT_FALSE(McpFixture::isError(posted)) << McpFixture::text(posted);
    books = fixture.onDisk();
    ASSERT_EQ(books.entries.size(), 1U);
    EXPECT_EQ(books.entries[0].status, EntryStatus::posted);
    ASSERT_EQ(books.history.size(), 1U);
    EXPECT_EQ(books.history[0].author, ChangeAuthor::agent("Tester", std::nullopt));
    ASSERT_EQ(books.agentSettings.apps.size(), 1U);

    // A failing tool leaves the file as it was.
    const FileStatus before = fileStatus(fixture.path);
    const JSONValue failed = fixture.call("draft_journal_entry", R"({"memo":"x","lines":[]})");
    EXPECT_TRUE(McpFixture::isError(failed));
    EXPECT_EQ(fileStatus(fixture.path), before);
    EXPECT_TRUE(McpFixture::isError(fixture.call("no_such_tool")));
}

// A call that leaves the books as they were (lines moved onto the account they are on, a
// contact saved with the details it has) answers that nothing changed and leaves the file as
// it is: not saved again, no change in the history.
TEST(MCPServerTest, ACallThatChangesNothingLeavesTheFileAsItIs) {
    McpFixture fixture;
    const JSONValue posted = fixture.call("draft_journal_entry", postedSale);
    ASSERT_FALSE(McpFixture::isError(posted)) << McpFixture::text(posted);
    ASSERT_FALSE(McpFixture::isError(fixture.call("save_contact", R"({"name":"Acme"})")));
    const Workspace books = fixture.onDisk();
    ASSERT_EQ(books.entries.size(), 1U);
    const std::string number = books.entries[0].number;
    const std::string bytes = readFile(fixture.path);
    const FileStatus saved = fileStatus(fixture.path);

    const JSONValue moved = fixture.call(
        "recategorize_entry", R"({"number":")" + number + R"(","from_account_code":"4000","to_account_code":"4000"})");
    ASSERT_FALSE(McpFixture::isError(moved)) << McpFixture::text(moved);
    EXPECT_EQ(JSONValue::parse(McpFixture::text(moved))["status"]->string(), "unchanged");
    const JSONValue again = fixture.call("save_contact", R"({"name":"acme"})");
    ASSERT_FALSE(McpFixture::isError(again)) << McpFixture::text(again);
    EXPECT_EQ(JSONValue::parse(McpFixture::text(again))["status"]->string(), "unchanged");

    EXPECT_EQ(fileStatus(fixture.path), saved);
    EXPECT_EQ(readFile(fixture.path), bytes);
    EXPECT_EQ(fixture.onDisk().history.size(), books.history.size());
}

TEST(MCPServerTest, AWriteByAnotherProgramBetweenLoadAndSaveIsKept) {
    McpFixture fixture;
    (void)fixture.call("list_accounts"); // notes the agent, so the next call starts from the cache
    int loads = 0;
    const auto file = fixture.file;
    const std::filesystem::path path = fixture.path;
    MCPServer server = MCPServer::forFile(
        [&loads, file, path] {
            Workspace books = file->load();
            if (++loads == 2) {
                // Another program renames the books after the call read them (the first load
                // is the server's own, for the books' name).
                WorkspaceFile other(path);
                Workspace theirs = other.load();
                theirs.name = "Renamed elsewhere";
                other.save(theirs);
            }
            return books;
        },
        [file](const Workspace& w) { file->save(w); }, path, [](const Workspace&) { return LocalDate(2026, 3, 10); },
        std::nullopt);
    (void)server.reply(R"({"id":0,"method":"initialize","params":{"clientInfo":{"name":"Tester"}}})");
    const auto line = server.reply(
        R"({"id":1,"method":"tools/call","params":{"name":"draft_journal_entry","arguments":)" + postedSale + "}}");
    const JSONValue result = *JSONValue::parse(*line)["result"];
    ASSERT_FALSE(McpFixture::isError(result)) << McpFixture::text(result);
    EXPECT_EQ(loads, 3);
    const Workspace books = fixture.onDisk();
    EXPECT_EQ(books.name, "Renamed elsewhere");
    EXPECT_EQ(books.entries.size(), 1U);
}

TEST(MCPServerTest, AfterALostRaceTheCallRunsAgainHoldingTheLockFromItsLoadToItsSave) {
    McpFixture fixture;
    const auto file = fixture.file;
    const std::filesystem::path path = fixture.path;
    int loads = 0;
    std::vector<bool> freeAtSave; // whether another program could take the lock as each save began
    const auto othersHold = [&path] {
        WorkspaceFile other(path);
        try {
            const BooksFileHold held = other.hold(std::chrono::milliseconds(0));
            return true;
        } catch (const WorkspaceError&) {
            return false;
        }
    };
    MCPServer server = MCPServer::forFile(
        WorkspaceTarget{"",
                        [&] {
                            Workspace books = file->load();
                            if (++loads == 2) {
                                // A program that takes no lock renames the books after the
                                // call read them (the first load is the server's own, for the
                                // books' name).
                                Workspace theirs = readBooksFile(path);
                                theirs.name = "Renamed elsewhere";
                                writeBooksFile(theirs, path);
                            }
                            return books;
                        },
                        [&](const Workspace& w) {
                            freeAtSave.push_back(othersHold());
                            file->save(w);
                        },
                        path, [file](std::chrono::milliseconds wait) { return file->hold(wait); }, {}},
        [](const Workspace&) { return LocalDate(2026, 3, 10); }, std::nullopt);
    const auto line = server.reply(
        R"({"id":1,"method":"tools/call","params":{"name":"draft_journal_entry","arguments":)" + postedSale + "}}");
    const JSONValue result = *JSONValue::parse(*line)["result"];
    ASSERT_FALSE(McpFixture::isError(result)) << McpFixture::text(result);
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(freeAtSave, (std::vector<bool>{true, false})) << "the first run holds no lock; the rerun holds it";
    EXPECT_TRUE(othersHold()) << "released once the call is answered";
    const Workspace books = fixture.onDisk();
    EXPECT_EQ(books.name, "Renamed elsewhere");
    EXPECT_EQ(books.entries.size(), 1U);
}

TEST(MCPServerTest, GivesUpWithoutSavingWhenTheFileKeepsChanging) {
    McpFixture fixture;
    const std::filesystem::path path = fixture.path;
    const auto file = fixture.file;
    MCPServer server = MCPServer::forFile(
        [file, path] {
            Workspace books = file->load();
            WorkspaceFile other(path);
            Workspace theirs = other.load();
            theirs.name += "+";
            other.save(theirs);
            return books;
        },
        [file](const Workspace& w) { file->save(w); }, path, [](const Workspace&) { return LocalDate(2026, 3, 10); },
        std::nullopt);
    server.booksWait = std::chrono::milliseconds(300);
    const auto line = server.reply(
        R"({"id":1,"method":"tools/call","params":{"name":"draft_journal_entry","arguments":)" + postedSale + "}}");
    const JSONValue result = *JSONValue::parse(*line)["result"];
    EXPECT_TRUE(McpFixture::isError(result));
    EXPECT_NE(McpFixture::text(result).find("nothing was saved"), std::string::npos);
    EXPECT_TRUE(fixture.onDisk().entries.empty());
}

TEST(MCPServerTest, ACallWaitsForTheBooksLockForABoundedTime) {
    McpFixture fixture;
    // Many times the hold below, so a busy machine does not outlast it.
    fixture.server.booksWait = std::chrono::seconds(30);
    // Another program holds the books from its load to its save, renaming them meanwhile, until
    // `letGo` says so of how long it has held them.
    using Held = std::chrono::steady_clock::duration;
    const auto otherProgram = [&](const std::function<bool(Held)>& letGo, std::atomic<bool>& holds) {
        WorkspaceFile other(fixture.path);
        const BooksFileHold held = other.hold(std::chrono::milliseconds(1000));
        Workspace books = other.load();
        holds = true;
        const auto from = std::chrono::steady_clock::now();
        while (!letGo(std::chrono::steady_clock::now() - from)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        books.name += "+";
        (void)other.save(books);
    };
    std::atomic<bool> holds = false;
    std::thread brief([&] { otherProgram([](Held held) { return held > std::chrono::milliseconds(300); }, holds); });
    while (!holds) std::this_thread::yield();
    const JSONValue waited = fixture.call("draft_journal_entry", postedSale);
    brief.join();
    EXPECT_FALSE(McpFixture::isError(waited)) << McpFixture::text(waited);
    EXPECT_EQ(fixture.onDisk().name, "Shop+");
    EXPECT_EQ(fixture.onDisk().entries.size(), 1U);

    // Held past the wait, until the call has answered or for ten seconds, fifty times the wait,
    // so a call that waited longer than it was told would get the books: the call gives up with
    // the books' sentence and saves nothing.
    fixture.server.booksWait = std::chrono::milliseconds(200);
    holds = false;
    std::atomic<bool> answered = false;
    std::thread long_([&] { otherProgram([&](Held held) { return answered || held > std::chrono::seconds(10); }, holds); });
    while (!holds) std::this_thread::yield();
    const JSONValue refused = fixture.call("draft_journal_entry", postedSale);
    answered = true;
    long_.join();
    EXPECT_EQ(McpFixture::text(refused), WorkspaceError::busy(fixture.path).what());
    EXPECT_EQ(fixture.onDisk().entries.size(), 1U);
}

TEST(MCPServerTest, ACallHoldsTheBooksLockOnlyToReadAndWriteNotWhileItsToolRuns) {
    McpFixture fixture;
    // The PDF hook stands for any long work of a tool: while it runs, the window app's save
    // must be able to take the lock.
    std::vector<bool> otherCouldHold;
    AgentToolbox::setPDFExporter([&](const JSONValue&, const Workspace&, LocalDate) {
        WorkspaceFile other(fixture.path);
        try {
            const BooksFileHold held = other.hold(std::chrono::milliseconds(0));
            otherCouldHold.push_back(true);
        } catch (const WorkspaceError&) {
            otherCouldHold.push_back(false);
        }
        return JSONValue::makeObject({{"path", "/tmp/x.pdf"}});
    });
    const JSONValue exported = fixture.call("export_pdf", R"({"kind":"trial_balance"})");
    AgentToolbox::setPDFExporter(nullptr);
    EXPECT_FALSE(McpFixture::isError(exported)) << McpFixture::text(exported);
    EXPECT_EQ(otherCouldHold, std::vector<bool>{true});
}

TEST(MCPServerTest, AnAnswerTellsOfTheBooksFilesOtherNames) {
    McpFixture fixture;
    (void)fixture.call("list_accounts"); // notes the agent, so reading saves nothing below
    std::filesystem::create_hard_link(fixture.path, fixture.folder / "Also.kelvo");
    const auto texts = [](const JSONValue& result) {
        std::vector<std::string> all;
        for (const JSONValue& item : *result["content"]->array()) all.push_back(item["text"]->string().value_or(""));
        return all;
    };
    const std::vector<std::string> read = texts(fixture.call("list_accounts"));
    ASSERT_EQ(read.size(), 3U);
    EXPECT_TRUE(read[2].starts_with("\u201CShop.kelvo\u201D has 1 other name on this computer")) << read[2];
    const std::vector<std::string> saved = texts(fixture.call("draft_journal_entry", postedSale));
    ASSERT_EQ(saved.size(), 3U);
    EXPECT_TRUE(saved[2].starts_with("Saved. \u201CShop.kelvo\u201D had 1 other name")) << saved[2];
    EXPECT_EQ(texts(fixture.call("list_accounts")).size(), 2U);
}

TEST(MCPServerTest, CachedBooksAreReusedOnlyWhileTheFileIsUnchanged) {
    McpFixture fixture;
    CachedBooksFile file(fixture.path);
    (void)file.load();
    EXPECT_FALSE(file.lastLoadWasCached());
    Workspace copy = file.load();
    EXPECT_TRUE(file.lastLoadWasCached());
    copy.name = "Changed in memory only";
    EXPECT_EQ(file.load().name, "Shop");

    WorkspaceFile other(fixture.path);
    Workspace theirs = other.load();
    theirs.name = "Theirs";
    other.save(theirs);
    EXPECT_EQ(file.load().name, "Theirs");
    EXPECT_FALSE(file.lastLoadWasCached());
}

TEST(MCPServerTest, NotesAnAgentAtMostEveryTenMinutes) {
    Workspace books = emptyBooks("Shop", CurrencyCode::usd());
    EXPECT_TRUE(MCPServer::noteAgent(books, "A", 1000));
    EXPECT_FALSE(MCPServer::noteAgent(books, "A", 1600));
    EXPECT_TRUE(MCPServer::noteAgent(books, "A", 1601));
    EXPECT_TRUE(MCPServer::noteAgent(books, "a", 1601));
    ASSERT_EQ(books.agentSettings.apps.size(), 2U);
    EXPECT_EQ(books.agentSettings.apps[0], (AgentApp{"A", AgentAccess::full, 1000, 1601}));
}

} // namespace
} // namespace kelvo::test

namespace kelvo::test {
namespace {

TEST(ChatModeTest, ReadsTheModeFromTheCommandLineAndCapsPermissions) {
    using Args = std::vector<std::string>;
    const std::vector<std::pair<Args, std::optional<ChatMode>>> lines = {
        {{"--mcp"}, std::nullopt},
        {{"--mcp", "--mode", "AUTO"}, ChatMode::autoMode},
        {{"--mode", "approve", "--mode", "auto"}, ChatMode::approve},
        {{"--mode", "anything"}, ChatMode::ask},
        {{"--mcp", "--mode"}, ChatMode::ask},
    };
    for (const auto& [arguments, mode] : lines) EXPECT_EQ(chatModeFrom(arguments), mode) << arguments.back();
    for (const ChatMode mode : {ChatMode::ask, ChatMode::approve, ChatMode::autoMode}) {
        EXPECT_EQ(chatModeFrom(chatModeArguments(mode)), mode);
    }

    struct Cap {
        ChatMode mode;
        AgentPermission permission;
        AgentArea area;
        std::optional<AgentPermission> capped;
    };
    const std::vector<Cap> caps = {
        {ChatMode::ask, AgentPermission::allow, AgentArea::documents, std::nullopt},
        {ChatMode::ask, AgentPermission::ask, AgentArea::documents, std::nullopt},
        {ChatMode::ask, AgentPermission::allow, AgentArea::read, AgentPermission::allow},
        {ChatMode::ask, AgentPermission::off, AgentArea::documents, AgentPermission::off},
        {ChatMode::approve, AgentPermission::allow, AgentArea::journal, AgentPermission::ask},
        {ChatMode::approve, AgentPermission::ask, AgentArea::journal, AgentPermission::ask},
        {ChatMode::autoMode, AgentPermission::allow, AgentArea::journal, AgentPermission::allow},
    };
    for (const Cap& c : caps) EXPECT_EQ(capPermission(c.mode, c.permission, c.area), c.capped);
}

TEST(ChatModeTest, ApproveModeQueuesWhatTheBooksAllow) {
    McpFixture fixture;
    fixture.server.mode = ChatMode::approve;
    const JSONValue answer = fixture.call("draft_journal_entry", postedSale);
    ASSERT_FALSE(McpFixture::isError(answer)) << McpFixture::text(answer);
    const Workspace books = fixture.onDisk();
    EXPECT_TRUE(books.entries.empty() || books.entries[0].status != EntryStatus::posted);
}

} // namespace
} // namespace kelvo::test

namespace kelvo::test {
namespace {

TEST(MCPModeTest, TakesTheFirstFileExpandingATilde) {
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    using Args = std::vector<std::string>;
    EXPECT_EQ(MCPMode::fixedFile(Args{"--mcp"}), std::nullopt);
    EXPECT_EQ(MCPMode::fixedFile(Args{"--mcp", "--file"}), std::nullopt);
    EXPECT_EQ(MCPMode::fixedFile(Args{"--file", "/a.kelvo", "--file", "/b.kelvo"}), std::filesystem::path("/a.kelvo"));
    EXPECT_EQ(MCPMode::fixedFile(Args{"--file", "~/Books/a.kelvo"}),
              std::filesystem::path(std::string(home) + "/Books/a.kelvo"));
    EXPECT_EQ(MCPMode::fixedFile(Args{"--file", "a.kelvo"}), std::filesystem::current_path() / "a.kelvo");
}

} // namespace
} // namespace kelvo::test
