// The real outside agent programs, as npm installs them, started by the chat on books of a
// temporary folder: each talks to a fake model server of this test (loopback only) that scripts
// a reply calling one Kelvo tool, and through it to the real "kelvo --mcp" server.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/json/JSONValue.h"
#include "support/ProgramPaths.h"
#include "support/FakeHttpServer.h"
#include "support/ScopedEnvironment.h"
#include "ChatFixture.h"

namespace kelvo {
namespace {

using test::FakeHttpServer;

// The program npm linked, or none when the install step could not run here.
std::optional<std::filesystem::path> installed(const char* name) {
    const std::filesystem::path program = std::filesystem::path(test::buildFolder()) / "tests/agent-programs/node_modules/.bin" / name;
    if (!std::filesystem::exists(program)) return std::nullopt;
    return program;
}

constexpr const char* notInstalled =
    "the agent programs could not be installed into the build folder here (no node or npm, or no registry): "
    "the install step says why";

bool holds(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// One server event of an Anthropic stream.
std::string event(const std::string& type, const JSONValue& data) {
    return "event: " + type + "\ndata: " + data.data(false) + "\n\n";
}

JSONValue object(std::initializer_list<JSONValue::Member> members) { return JSONValue::makeObject(members); }

// A streamed Anthropic message of one block: text, or a call of `tool` with `input`.
std::string anthropicStream(const std::string& model, const std::string& text, const std::string& tool = "",
                            const std::string& input = "{}") {
    std::string out = event("message_start",
                            object({{"type", "message_start"},
                                    {"message", object({{"id", "msg_fake"},
                                                        {"type", "message"},
                                                        {"role", "assistant"},
                                                        {"model", model},
                                                        {"content", JSONValue(JSONValue::Array{})},
                                                        {"stop_reason", JSONValue()},
                                                        {"stop_sequence", JSONValue()},
                                                        {"usage", object({{"input_tokens", 120}, {"output_tokens", 1}})}})}}));
    if (tool.empty()) {
        out += event("content_block_start",
                     object({{"type", "content_block_start"},
                             {"index", 0},
                             {"content_block", object({{"type", "text"}, {"text", ""}})}}));
        out += event("content_block_delta", object({{"type", "content_block_delta"},
                                                    {"index", 0},
                                                    {"delta", object({{"type", "text_delta"}, {"text", text}})}}));
    } else {
        out += event("content_block_start",
                     object({{"type", "content_block_start"},
                             {"index", 0},
                             {"content_block", object({{"type", "tool_use"},
                                                       {"id", "toolu_fake_" + tool.substr(tool.size() - 4)},
                                                       {"name", tool},
                                                       {"input", JSONValue(JSONValue::Object{})}})}}));
        out += event("content_block_delta",
                     object({{"type", "content_block_delta"},
                             {"index", 0},
                             {"delta", object({{"type", "input_json_delta"}, {"partial_json", input}})}}));
    }
    out += event("content_block_stop", object({{"type", "content_block_stop"}, {"index", 0}}));
    out += event("message_delta",
                 object({{"type", "message_delta"},
                         {"delta", object({{"stop_reason", tool.empty() ? "end_turn" : "tool_use"}, {"stop_sequence", JSONValue()}})},
                         {"usage", object({{"output_tokens", 30}}) }}));
    out += event("message_stop", object({{"type", "message_stop"}}));
    return out;
}

// How many tool results the request's conversation holds.
int toolResults(const JSONValue& request) {
    int count = 0;
    const JSONValue* messages = request["messages"];
    if (!messages || !messages->array()) return 0;
    for (const JSONValue& message : *messages->array()) {
        const JSONValue* content = message["content"];
        if (!content || !content->array()) continue;
        for (const JSONValue& block : *content->array())
            if (block["type"] && block["type"]->stringView() == std::optional<std::string_view>("tool_result")) ++count;
    }
    return count;
}

bool offersTool(const JSONValue& request, std::string_view name) {
    const JSONValue* tools = request["tools"];
    if (!tools || !tools->array()) return false;
    return std::any_of(tools->array()->begin(), tools->array()->end(), [&](const JSONValue& tool) {
        return tool["name"] && tool["name"]->stringView() == std::optional<std::string_view>(name);
    });
}

// The fake Anthropic server, scripted as a model that knows the program: the program lists
// MCP tools by name only, so the question's first turn loads Kelvo's save_contact through
// ToolSearch, the second calls it, and the turn after its result answers in words. Any other
// request (a title, a check) gets a word.
struct FakeAnthropic {
    FakeHttpServer server;
    std::atomic<int> toolTurns{0};
    std::atomic<int> answers{0};

    FakeAnthropic() {
        server.respond([this](const FakeHttpServer::Received& request) {
            FakeHttpServer::Reply reply;
            if (!holds(request.requestLine, "POST") || !holds(request.requestLine, "/v1/messages")) {
                reply.body = R"({"data":[],"has_more":false})";
                return reply;
            }
            JSONValue body;
            try {
                body = JSONValue::parse(request.body);
            } catch (const std::exception&) {
                reply.status = 400;
                reply.body = R"({"type":"error","error":{"type":"invalid_request_error","message":"not JSON"}})";
                return reply;
            }
            const std::string model(body["model"] && body["model"]->stringView() ? *body["model"]->stringView() : "");
            std::string text = "OK";
            std::string tool;
            std::string input;
            if (offersTool(body, "ToolSearch")) {
                switch (toolResults(body)) {
                case 0:
                    tool = "ToolSearch";
                    input = R"({"query":"select:mcp__kelvo__save_contact","max_results":1})";
                    break;
                case 1:
                    tool = "mcp__kelvo__save_contact";
                    input = R"({"name":"Fake Model Customer","kind":"customer"})";
                    ++toolTurns;
                    break;
                default:
                    text = "I added Fake Model Customer to your contacts.";
                    ++answers;
                }
            }
            const bool streams = body["stream"] && body["stream"]->flag().value_or(false);
            if (streams) {
                reply.contentType = "text/event-stream";
                reply.body = anthropicStream(model, text, tool, input);
            } else {
                reply.body = object({{"id", "msg_fake"},
                                     {"type", "message"},
                                     {"role", "assistant"},
                                     {"model", model},
                                     {"content", JSONValue::makeArray({object({{"type", "text"}, {"text", text}})})},
                                     {"stop_reason", "end_turn"},
                                     {"usage", object({{"input_tokens", 1}, {"output_tokens", 1}})}})
                                 .data(false);
            }
            return reply;
        });
    }
};

// The reply of a program that called save_contact once through the fake model, and its change
// in the books, reloaded by the store, under the program's name through the chat.
void expectContactRecordedBy(const test::ChatFixture& f, const std::string& agent) {
    const ChatMessage& reply = f.last();
    EXPECT_EQ(reply.role, ChatMessage::Role::assistant) << reply.text;
    EXPECT_EQ(reply.text, "I added Fake Model Customer to your contacts.");
    ASSERT_TRUE(reply.steps);
    ASSERT_EQ(reply.steps->size(), 1u);
    const ChatStep& step = reply.steps->front();
    EXPECT_EQ(step.tool, "save_contact");
    EXPECT_TRUE(step.done);
    EXPECT_FALSE(step.failed) << step.error.value_or("");
    EXPECT_TRUE(f.chat->sessionID());
    const Workspace& books = f.store->workspace();
    EXPECT_TRUE(std::any_of(books.contacts.begin(), books.contacts.end(),
                            [](const Contact& c) { return c.name == "Fake Model Customer"; }));
    const auto set = std::find_if(books.history.begin(), books.history.end(), [](const ChangeSet& s) {
        return s.author.kind == ChangeAuthor::Kind::agent;
    });
    ASSERT_NE(set, books.history.end());
    EXPECT_EQ(set->author.name, agent);
    EXPECT_EQ(set->author.via, std::optional<std::string>("chat"));
}

TEST(RealAgentTest, ClaudeCodeCallsAKelvoToolThatRecordsUnderItsName) {
    const std::optional<std::filesystem::path> claude = installed("claude");
    if (!claude) GTEST_SKIP() << notInstalled;
    FakeAnthropic model;
    test::ChatFixture f;
    // The program's output lines are kept on their way to the chat, to be played again below.
    const std::filesystem::path recorded = f.folder / "claude-events.jsonl";
    f.claude = f.script("claude", "\"" + claude->string() + "\" \"$@\" | tee \"" + recorded.string() + "\"\n");
    // The program's own first-run and network chores are off; its "API" is the fake server.
    const test::ScopedEnvironment base("ANTHROPIC_BASE_URL", model.server.address());
    const test::ScopedEnvironment key("ANTHROPIC_API_KEY", std::string("sk-ant-test-not-a-real-key"));
    const test::ScopedEnvironment telemetry("DISABLE_TELEMETRY", std::string("1"));
    const test::ScopedEnvironment traffic("CLAUDE_CODE_DISABLE_NONESSENTIAL_TRAFFIC", std::string("1"));
    const test::ScopedEnvironment updates("DISABLE_AUTOUPDATER", std::string("1"));
    const test::ScopedEnvironment proxy("HTTPS_PROXY", std::nullopt);
    const test::ScopedEnvironment proxyToo("HTTP_PROXY", std::nullopt);
    f.chat->setBackend(AgentBackend::claudeCode);
    f.chat->setModel("sonnet");
    f.chat->setMode(ChatMode::autoMode);
    f.chat->send(QStringLiteral("Add Fake Model Customer as a customer."), *f.store);
    ASSERT_TRUE(f.chat->isRunning());
    ASSERT_TRUE(f.waitForReply(std::chrono::seconds(120))) << "claude did not finish";

    // The event stream gave the tool step, done, with what the tool answered; the change reached
    // the books through the MCP server, under the agent's name, and the store reloaded it.
    expectContactRecordedBy(f, "Claude Code");
    EXPECT_EQ(model.toolTurns, 1);
    EXPECT_EQ(model.answers, 1);
    const ChatMessage& reply = f.last();
    ASSERT_TRUE(reply.steps && !reply.steps->empty());
    const ChatStep& step = reply.steps->front();
    EXPECT_TRUE(step.input && holds(*step.input, "Fake Model Customer"));
    EXPECT_GT(f.chat->tokens(), 0);
    const Workspace& books = f.store->workspace();
    EXPECT_TRUE(readBooksFile(f.books).contacts.size() == books.contacts.size());
    // The thread was saved with the reply.
    ASSERT_FALSE(f.chat->threads().empty());
    EXPECT_EQ(f.chat->threads().front().title, "Add Fake Model Customer as a customer.");

    // The recorded lines played into another chat give the same reply.
    std::vector<std::string> lines;
    std::ifstream in(recorded);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_GT(lines.size(), 5u);
    test::ChatFixture again;
    again.chat->replay("Add Fake Model Customer as a customer.", lines, AgentBackend::claudeCode);
    EXPECT_EQ(again.last().text, reply.text);
    ASSERT_TRUE(again.last().steps && again.last().steps->size() == 1u);
    EXPECT_EQ(again.last().steps->front().result, step.result);
    if (const char* keep = std::getenv("KELVO_KEEP_EVENTS")) std::filesystem::copy_file(recorded, keep);
}

// One server event of an OpenAI Responses stream.
std::string responsesEvent(const JSONValue& data) {
    return "event: " + std::string(data["type"]->stringView().value_or("")) + "\ndata: " + data.data(false) + "\n\n";
}

// The fake Responses server for Codex: a request that offers Kelvo's save_contact and holds no
// tool output yet calls it; any other request is answered in words.
struct FakeResponses {
    FakeHttpServer server;
    std::atomic<int> toolTurns{0};
    std::atomic<int> answers{0};
    std::string toolName;

    FakeResponses() {
        server.respond([this](const FakeHttpServer::Received& request) {
            FakeHttpServer::Reply reply;
            if (!holds(request.requestLine, "POST") || !holds(request.requestLine, "/v1/responses")) {
                reply.body = R"({"data":[],"models":[]})";
                return reply;
            }
            const JSONValue body = JSONValue::parse(request.body);
            // Codex offers an MCP server's tools as one namespace of functions, "mcp__kelvo".
            std::string tool;
            std::string space;
            const auto nameOf = [](const JSONValue& value) {
                return std::string(value["name"] ? value["name"]->stringView().value_or("") : "");
            };
            if (const JSONValue* tools = body["tools"]; tools && tools->array())
                for (const JSONValue& offered : *tools->array()) {
                    if (nameOf(offered) == "mcp__kelvo" && offered["tools"] && offered["tools"]->array())
                        for (const JSONValue& inner : *offered["tools"]->array())
                            if (nameOf(inner) == "save_contact") {
                                tool = "save_contact";
                                space = "mcp__kelvo";
                            }
                    if (holds(nameOf(offered), "save_contact")) tool = nameOf(offered);
                }
            int outputs = 0;
            if (const JSONValue* input = body["input"]; input && input->array())
                for (const JSONValue& item : *input->array())
                    if (item["type"] && item["type"]->stringView() == std::optional<std::string_view>("function_call_output"))
                        ++outputs;
            const JSONValue usage = object({{"input_tokens", 100},
                                            {"input_tokens_details", object({{"cached_tokens", 0}})},
                                            {"output_tokens", 20},
                                            {"output_tokens_details", object({{"reasoning_tokens", 0}})},
                                            {"total_tokens", 120}});
            JSONValue item;
            if (!tool.empty() && outputs == 0) {
                toolName = tool;
                ++toolTurns;
                JSONValue::Object call{{"type", JSONValue("function_call")},
                                       {"id", JSONValue("fc_fake")},
                                       {"call_id", JSONValue("call_fake")},
                                       {"name", JSONValue(tool)},
                                       {"arguments", JSONValue(R"({"name":"Fake Model Customer","kind":"customer"})")}};
                if (!space.empty()) call.emplace("namespace", JSONValue(space));
                item = JSONValue(std::move(call));
            } else {
                if (outputs > 0) ++answers;
                item = object({{"type", "message"},
                               {"id", "msg_fake"},
                               {"role", "assistant"},
                               {"content", JSONValue::makeArray({object({{"type", "output_text"},
                                                                         {"text", "I added Fake Model Customer to your contacts."}})})}});
            }
            reply.contentType = "text/event-stream";
            // The plan's use, as OpenAI's server reports it to the program in headers.
            reply.headers = {"x-codex-primary-used-percent: 42", "x-codex-primary-window-minutes: 300",
                             "x-codex-secondary-used-percent: 7", "x-codex-secondary-window-minutes: 10080"};
            reply.body = responsesEvent(object({{"type", "response.created"}, {"response", object({{"id", "resp_fake"}})}})) +
                         responsesEvent(object({{"type", "response.output_item.done"}, {"output_index", 0}, {"item", item}})) +
                         responsesEvent(object({{"type", "response.completed"},
                                                {"response", object({{"id", "resp_fake"}, {"usage", usage}})}}));
            return reply;
        });
    }
};

TEST(RealAgentTest, CodexCallsAKelvoToolThatRecordsUnderItsName) {
    const std::optional<std::filesystem::path> codex = installed("codex");
    if (!codex) GTEST_SKIP() << notInstalled;
    FakeResponses model;
    test::ChatFixture f;
    f.codex = codex;
    // The program's provider is the fake server, named in its own configuration file.
    const std::filesystem::path home = f.folder / "codex-home";
    std::filesystem::create_directories(home);
    std::ofstream(home / "config.toml") << "model_provider = \"fake\"\nmodel = \"gpt-fake\"\n"
                                           "[model_providers.fake]\nname = \"Fake\"\nbase_url = \""
                                        << model.server.address()
                                        << "/v1\"\nenv_key = \"KELVO_TEST_FAKE_KEY\"\nwire_api = \"responses\"\n"
                                           "supports_websockets = false\n";
    const test::ScopedEnvironment codexHome("CODEX_HOME", home.string());
    const test::ScopedEnvironment key("KELVO_TEST_FAKE_KEY", std::string("sk-test-not-a-real-key"));
    const test::ScopedEnvironment proxy("HTTPS_PROXY", std::nullopt);
    const test::ScopedEnvironment proxyToo("HTTP_PROXY", std::nullopt);
    const std::filesystem::path recorded = f.folder / "codex-events.jsonl";
    f.codex = f.script("codex", "\"" + codex->string() + "\" \"$@\" | tee \"" + recorded.string() + "\"\n");
    f.chat->setBackend(AgentBackend::codex);
    f.chat->setMode(ChatMode::autoMode);
    f.chat->send(QStringLiteral("Add Fake Model Customer as a customer."), *f.store);
    ASSERT_TRUE(f.chat->isRunning());
    ASSERT_TRUE(f.waitForReply(std::chrono::seconds(120))) << "codex did not finish";

    expectContactRecordedBy(f, "Codex");
    EXPECT_EQ(model.toolTurns, 1) << "the Kelvo tools were not offered to the model";
    EXPECT_EQ(model.answers, 1);
    EXPECT_EQ(f.chat->tokens(), 240); // two model calls of 120, as the program sums them
    // The plan limits came from the program's session log.
    const auto limits = f.chat->limitsByApp().find("codex");
    ASSERT_NE(limits, f.chat->limitsByApp().end());
    ASSERT_EQ(limits->second.size(), 2u);
    EXPECT_EQ(limits->second[0].title, "5-hour limit");
    EXPECT_DOUBLE_EQ(limits->second[0].used, 0.42);
    EXPECT_EQ(limits->second[1].title, "Weekly limit");

    if (const char* keep = std::getenv("KELVO_KEEP_EVENTS")) std::filesystem::copy_file(recorded, keep);
}

} // namespace
} // namespace kelvo
