// The API back end end to end: the chat's own loop over a provider served by a loopback fake
// (OpenAI's format), its tool calls run by the real "kelvo --mcp" child on the books file.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "app/l10n/L10n.h"
#include "core/chat/ChatTexts.h"
#include "core/money/Format.h"
#include "core/platform/Clock.h"
#include "core/platform/FileIO.h"
#include "core/provider/AIError.h"
#include "core/provider/AIUsage.h"
#include "core/records/Attachment.h"
#include "support/FakeHttpServer.h"
#include "support/ScopedLanguage.h"
#include "support/SavedProvider.h"

namespace kelvo {
namespace {

using test::ChatFixture;
using test::FakeHttpServer;

bool holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

struct Call {
    std::string id;
    std::string name;
    std::string arguments;
};

// One chat-completions answer.
FakeHttpServer::Reply completion(const std::string& text, const std::vector<Call>& calls = {},
                                 const std::string& finish = "stop", int prompt = 100, int output = 20,
                                 const std::string& model = "kirana-large") {
    JSONValue::Array toolCalls;
    for (const Call& call : calls)
        toolCalls.push_back(JSONValue::makeObject(
            {{"id", call.id},
             {"type", "function"},
             {"function", JSONValue::makeObject({{"name", call.name}, {"arguments", call.arguments}})}}));
    JSONValue::Object message{{"role", JSONValue("assistant")},
                              {"content", text.empty() ? JSONValue() : JSONValue(text)}};
    if (!toolCalls.empty()) message.emplace("tool_calls", JSONValue(std::move(toolCalls)));
    FakeHttpServer::Reply reply;
    reply.body = JSONValue::makeObject(
                     {{"id", "chatcmpl-fake"},
                      {"model", model},
                      {"choices", JSONValue::makeArray({JSONValue::makeObject({{"index", 0},
                                                                               {"message", JSONValue(std::move(message))},
                                                                               {"finish_reason", finish}})})},
                      {"usage", JSONValue::makeObject({{"prompt_tokens", prompt}, {"completion_tokens", output}})}})
                     .data(false);
    return reply;
}

AIModel modelOf(std::string id, std::string title, std::optional<double> input, std::optional<double> output,
                bool recommended = true) {
    AIModel model;
    model.id = std::move(id);
    model.title = std::move(title);
    model.input = input;
    model.output = output;
    model.recommended = recommended;
    return model;
}

// A chat on the API back end over a provider at the fake server.
struct APIFixture : ChatFixture {
    FakeHttpServer server;
    AIProvider provider;

    explicit APIFixture(AIProviderKind kind = AIProviderKind::custom, std::optional<double> limit = std::nullopt,
                        const std::function<void(Workspace&)>& shape = {})
        : ChatFixture(shape) {
        provider = AIProvider(Uuid::random(), kind, std::string("Kirana Gateway"), server.address() + "/v1",
                              {modelOf("kirana-large", "Kirana Large", 1, 2),
                               modelOf("kirana-mini", "Kirana Mini", 0.5, 1, false), modelOf("kirana-free", "Kirana Free", std::nullopt, std::nullopt)},
                              limit, "");
        EXPECT_FALSE(test::saveProvider(providers, provider, std::nullopt));
        chat->setBackend(AgentBackend::api);
        chat->setModel(provider.id.toString() + "|kirana-large");
        chat->setMode(ChatMode::autoMode);
    }

    [[nodiscard]] JSONValue request(std::size_t index) const {
        const std::vector<FakeHttpServer::Received> all = server.received();
        return index < all.size() ? JSONValue::parse(all[index].body) : JSONValue();
    }
    [[nodiscard]] std::size_t requests() const { return server.received().size(); }

    // The messages of role `role` in request `index`.
    [[nodiscard]] std::vector<JSONValue> messagesOf(std::size_t index, std::string_view role) const {
        std::vector<JSONValue> found;
        const JSONValue body = request(index);
        if (const JSONValue* messages = body["messages"]; messages && messages->array())
            for (const JSONValue& message : *messages->array())
                if (message["role"] && message["role"]->stringView() == std::optional<std::string_view>(role))
                    found.push_back(message);
        return found;
    }

    // The records of this month's usage log for the provider.
    [[nodiscard]] std::vector<AIUsageRecord> records() const {
        std::vector<AIUsageRecord> found;
        for (const AIUsageRecord& record : providers.log().records)
            if (record.source == provider.id.toString()) found.push_back(record);
        return found;
    }
};

TEST(AgentAPITest, AReplyWithTwoToolCallsRunsThemAndAnswers) {
    APIFixture f;
    f.server.script(completion("", {{"call_1", "list_accounts", "{}"},
                                    {"call_2", "save_contact", R"({"name":"API Customer","kind":"customer"})"}},
                               "tool_calls", 100, 20));
    f.server.script(completion("Two things done.", {}, "stop", 200, 30));
    f.chat->send(QStringLiteral("List my accounts and add API Customer"), *f.store);
    ASSERT_TRUE(f.chat->isRunning());
    ASSERT_TRUE(f.waitForReply());

    const ChatMessage& reply = f.last();
    EXPECT_EQ(reply.role, ChatMessage::Role::assistant) << reply.text;
    EXPECT_EQ(reply.text, "Two things done.");
    EXPECT_EQ(reply.model, std::optional<std::string>("Kirana Large"));
    ASSERT_TRUE(reply.steps);
    ASSERT_EQ(reply.steps->size(), 2u);
    EXPECT_EQ((*reply.steps)[0].tool, "list_accounts");
    EXPECT_TRUE((*reply.steps)[0].done);
    EXPECT_TRUE((*reply.steps)[0].result && holds(*(*reply.steps)[0].result, "Bank"));
    EXPECT_EQ((*reply.steps)[1].tool, "save_contact");
    EXPECT_FALSE((*reply.steps)[1].failed) << (*reply.steps)[1].error.value_or("");
    EXPECT_TRUE(reply.seconds);

    // Two model calls: the second holds both tool results, in one batch.
    ASSERT_EQ(f.requests(), 2u);
    EXPECT_TRUE(holds(f.server.received()[0].requestLine, "POST /v1/chat/completions"));
    const std::vector<JSONValue> system = f.messagesOf(0, "system");
    ASSERT_EQ(system.size(), 1u);
    EXPECT_TRUE(holds(system[0]["content"]->stringView().value_or(""), "Use only the Kelvo tools you are given."));
    EXPECT_EQ(f.messagesOf(1, "tool").size(), 2u);
    const JSONValue first = f.request(0);
    const JSONValue* tools = first["tools"];
    ASSERT_TRUE(tools && tools->array());
    EXPECT_GT(tools->array()->size(), 20u);
    // The change reached the books through the MCP child, under the model's name.
    const Workspace& books = f.store->workspace();
    EXPECT_TRUE(std::any_of(books.contacts.begin(), books.contacts.end(),
                            [](const Contact& c) { return c.name == "API Customer"; }));
    EXPECT_TRUE(std::any_of(books.history.begin(), books.history.end(), [](const ChangeSet& set) {
        return set.author.kind == ChangeAuthor::Kind::agent && set.author.name == "Kirana Large" &&
               set.author.via == std::optional<std::string>("chat");
    }));

    // Charged per call, at the model's prices; one finished message.
    const double expected = (100 * 1 + 20 * 2 + 200 * 1 + 30 * 2) / 1e6;
    EXPECT_NEAR(f.chat->cost().value_or(-1), expected, 1e-12);
    EXPECT_NEAR(reply.cost.value_or(-1), expected, 1e-12);
    EXPECT_EQ(f.chat->tokens(), 350);
    const std::vector<AIUsageRecord> records = f.records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].messages, 0);
    EXPECT_EQ(records[0].tokens.input, 100);
    EXPECT_EQ(records[2].messages, 1);
    EXPECT_EQ(records[2].model, "Kirana Large");
    EXPECT_EQ(records[2].chat, f.chat->currentID());
    // The conversation in the wire format: question, tool request, two results, answer.
    EXPECT_EQ(f.chat->apiMessages().size(), 5u);
    // The thread keeps it.
    ASSERT_FALSE(f.chat->threads().empty());
    EXPECT_TRUE(f.chat->threads().front().apiMessages);
    EXPECT_EQ(f.chat->threads().front().apiMessages->size(), 5u);
}

TEST(AgentAPITest, AReplyCutAtItsLengthLimitSaysSo) {
    APIFixture f;
    f.server.script(completion("The first half", {}, "length"));
    f.chat->send(QStringLiteral("Write a long essay"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    EXPECT_EQ(f.last().text, "The first half\n\n(The reply was cut off at its length limit.)");
    EXPECT_EQ(f.requests(), 1u);
}

TEST(AgentAPITest, AProviderErrorEndsTheReply) {
    APIFixture f;
    FakeHttpServer::Reply failure;
    failure.status = 400;
    failure.body = R"({"error":{"message":"The gateway refuses this request.","type":"invalid_request_error"}})";
    f.server.script(failure);
    f.chat->send(QStringLiteral("Hello"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    EXPECT_EQ(f.last().role, ChatMessage::Role::error);
    EXPECT_TRUE(holds(f.last().text, "The gateway refuses this request.")) << f.last().text;
    EXPECT_EQ(f.requests(), 1u);
    EXPECT_FALSE(f.chat->isRunning());
    // Nothing charged but the finished message.
    ASSERT_EQ(f.records().size(), 1u);
    EXPECT_EQ(f.records()[0].messages, 1);
}

// When no reply came the system's words (often English) stand under a sentence in the
// interface language; a provider's own answer is shown as it is.
TEST(AgentAPITest, AFailureWithoutAReplyIsWordedInTheInterfaceLanguage) {
    const AIError offline("The Internet connection appears to be offline.", AIError::noReply);
    const AIProvider hosted(Uuid::random(), AIProviderKind::openai, std::string("Kirana Cloud"),
                            "https://api.kirana.example/v1", {}, std::nullopt, "");
    struct Case {
        AppLanguage language;
        const char* code;
        const char* starts;
    };
    const std::vector<Case> cases{
        {AppLanguage::en, "en", "The service couldn’t be reached."},
        {AppLanguage::ar, "ar", "تعذّر الوصول إلى الخدمة."},
        {AppLanguage::de, "de", "Der Dienst war nicht erreichbar."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const test::ScopedLanguage inLanguage(c.language, c.code);
        const std::string text = AgentChat::failureText(offline, hosted);
        const std::string refused = AgentChat::failureText(AIError("Kirana refused the key.", 401), hosted);
        EXPECT_TRUE(text.starts_with(c.starts)) << text;
        EXPECT_TRUE(text.ends_with("\n\u200EThe Internet connection appears to be offline.\u200E")) << text;
        EXPECT_EQ(refused, "Kirana refused the key.");
    }
}

// A model server of the user's own (Ollama, LM Studio, any provider at an address of this
// computer) that does not answer is no matter of the internet connection: the chat says nothing
// answers at its address, naming it, as the provider settings' connection check does. What the
// server or a hosted service said is shown as it is.
TEST(AgentAPITest, AnUnansweredServerOfTheUsersOwnIsNamedByItsAddress) {
    const auto provider = [](AIProviderKind kind, std::string name, std::string address) {
        return AIProvider(Uuid::random(), kind, std::move(name), std::move(address), {}, std::nullopt, "");
    };
    const AIProvider ollama = provider(AIProviderKind::local, "", "http://localhost:11434/v1");
    const AIProvider lmStudio = provider(AIProviderKind::lmstudio, "", "http://localhost:1234/v1");
    const AIProvider box = provider(AIProviderKind::custom, "Studio box", "http://127.0.0.1:8080/v1");
    const AIProvider hosted = provider(AIProviderKind::openai, "Kirana Cloud", "https://api.kirana.example/v1");
    const AIError refused("Connection refused", AIError::unreachable);
    const AIError brokeOff("Connection reset by peer", AIError::noReply);
    const struct {
        const char* name;
        const AIProvider& provider;
        AIError error;
        std::string text;
    } cases[] = {
        {"Ollama not running", ollama, refused,
         "Nothing answers at localhost:11434. Check that Ollama is running and its server is started, then "
         "try again."},
        {"LM Studio not running", lmStudio, refused,
         "Nothing answers at localhost:1234. Check that LM Studio is running and its server is started, "
         "then try again."},
        {"LM Studio broken off", lmStudio, brokeOff,
         "LM Studio stopped answering at localhost:1234 before it replied. Check that it’s still running, "
         "then try again."},
        {"a named server on this computer", box, refused,
         "Nothing answers at 127.0.0.1:8080. Check that Studio box is running and its server is started, "
         "then try again."},
        {"the server's own answer", lmStudio, AIError("LM Studio answered with an error (500).", 500),
         "LM Studio answered with an error (500)."},
        {"a hosted service not reached", hosted, AIError("Nothing is answering at api.kirana.example. Check the address.",
                                                          AIError::unreachable),
         "Nothing is answering at api.kirana.example. Check the address."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AgentChat::failureText(c.error, c.provider), c.text);
    }
    EXPECT_TRUE(AgentChat::failureText(brokeOff, hosted).starts_with("The service couldn’t be reached."));
}

// Asked with LM Studio's server down, the chat answers with the sentence naming its address.
TEST(AgentAPITest, AQuestionToALocalServerThatIsNotRunningSaysNothingAnswersThere) {
    APIFixture f(AIProviderKind::lmstudio);
    std::string closed;
    {
        const FakeHttpServer gone;
        closed = gone.address();
    }
    f.provider.baseURL = closed + "/v1";
    ASSERT_FALSE(test::saveProvider(f.providers, f.provider, std::nullopt));
    f.chat->send(QStringLiteral("Hello"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    EXPECT_EQ(f.last().role, ChatMessage::Role::error);
    const std::string port = closed.substr(closed.rfind(':') + 1);
    EXPECT_EQ(f.last().text, "Nothing answers at 127.0.0.1:" + port +
                                 ". Check that Kirana Gateway is running and its server is started, then try "
                                 "again.");
    EXPECT_FALSE(f.chat->isRunning());
}

TEST(AgentAPITest, AModelTheProviderNoLongerOffersIsMarked) {
    APIFixture f;
    FakeHttpServer::Reply missing;
    missing.status = 404;
    missing.body = R"({"error":{"message":"No such model"}})";
    f.server.script(missing);
    f.chat->send(QStringLiteral("Hello"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    EXPECT_EQ(f.last().text, "Kirana Gateway doesn’t offer Kirana Large any more. Pick another model at the bottom "
                             "of the chat.");
    const AIProvider stored = *f.providers.provider(f.provider.id);
    EXPECT_EQ(stored.model("kirana-large")->unavailable, std::optional<bool>(true));
    EXPECT_FALSE(stored.model("kirana-mini")->unavailable);
}

TEST(AgentAPITest, AMonthlyLimitReachedSendsNothing) {
    APIFixture f(AIProviderKind::custom, 10);
    AIUsageRecord spent;
    spent.date = Clock::now();
    spent.source = f.provider.id.toString();
    spent.model = "Kirana Large";
    spent.cost = 10; // exactly the limit: the next question is over it
    f.providers.record(spent);
    std::ofstream(f.folder / "note.txt") << "note";
    f.chat->attach({f.folder / "note.txt"});
    f.chat->send(QStringLiteral("Hello"), *f.store);
    EXPECT_FALSE(f.chat->isRunning());
    ASSERT_EQ(f.chat->messages().size(), 2u);
    EXPECT_EQ(f.last().role, ChatMessage::Role::assistant);
    EXPECT_EQ(f.last().limit, std::optional<std::string>(f.provider.id.toString()));
    EXPECT_TRUE(f.last().text.empty());
    EXPECT_EQ(f.chat->attachments().size(), 1u); // kept for the next question
    QTest::qWait(50);
    EXPECT_EQ(f.requests(), 0u);
}

TEST(AgentAPITest, ALimitReachedDuringTheReplyStopsBeforeTheNextCall) {
    APIFixture f(AIProviderKind::custom, 0.0001);
    // The first call alone costs more than the limit.
    f.server.script(completion("", {{"call_1", "list_accounts", "{}"}}, "tool_calls", 100000, 1000));
    f.server.script(completion("Never asked for."));
    f.chat->send(QStringLiteral("Hello"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    EXPECT_EQ(f.requests(), 1u);
    EXPECT_EQ(f.last().limit, std::optional<std::string>(f.provider.id.toString()));
    ASSERT_TRUE(f.last().steps);
    EXPECT_EQ(f.last().steps->size(), 1u);
    // The history does not end with an unanswered request for tools.
    ASSERT_FALSE(f.chat->apiMessages().empty());
    EXPECT_EQ(f.chat->apiMessages().back()["role"]->stringView(), std::optional<std::string_view>("tool"));
}

TEST(AgentAPITest, NoModelOrNoKeyStartsNothing) {
    {
        APIFixture f;
        f.chat->setModel("");
        f.chat->send(QStringLiteral("Hello"), *f.store);
        ASSERT_EQ(f.chat->messages().size(), 2u);
        EXPECT_EQ(f.last().text, "Choose a model at the bottom of the chat, or add one in Settings → AI agents.");
        EXPECT_FALSE(f.chat->isRunning());
    }
    {
        APIFixture f(AIProviderKind::openai);
        f.chat->send(QStringLiteral("Hello"), *f.store);
        ASSERT_EQ(f.chat->messages().size(), 2u);
        EXPECT_EQ(f.last().text, "The key for Kirana Gateway is missing. Add it again in Settings → AI agents.");
        QTest::qWait(50);
        EXPECT_EQ(f.requests(), 0u);
    }
}

TEST(AgentAPITest, AStoredKeyIsSentAsTheProviderWantsIt) {
    APIFixture f(AIProviderKind::openai);
    ASSERT_FALSE(test::saveProvider(f.providers, f.provider, std::string("sk-kirana-test-1234")));
    f.server.script(completion("Hi."));
    f.chat->send(QStringLiteral("Hello"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    const std::vector<std::string> headers = f.server.received().at(0).headers;
    EXPECT_TRUE(std::any_of(headers.begin(), headers.end(), [](const std::string& header) {
        return header == "Authorization: Bearer sk-kirana-test-1234";
    }));
    // The key is nowhere in the chat's files.
    EXPECT_FALSE(holds(f.fileText("config/preferences.json"), "sk-kirana"));
    EXPECT_FALSE(holds(readFile(ChatHistory::file(f.data, f.store->workspace().id)), "sk-kirana"));
}

TEST(AgentAPITest, BadArgumentsFailOneStepAndTheOthersRun) {
    APIFixture f;
    f.server.script(completion("", {{"call_1", "list_accounts", "{}"},
                                    {"call_2", "list_contacts", "{not json"},
                                    {"call_3", "list_contacts", "{}"}},
                               "tool_calls"));
    f.server.script(completion("Done."));
    f.chat->send(QStringLiteral("Hello"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    ASSERT_TRUE(f.last().steps);
    ASSERT_EQ(f.last().steps->size(), 3u);
    EXPECT_FALSE((*f.last().steps)[0].failed);
    EXPECT_TRUE((*f.last().steps)[1].failed);
    EXPECT_FALSE((*f.last().steps)[1].input);
    EXPECT_EQ((*f.last().steps)[1].error, std::optional<std::string>("The arguments weren’t valid JSON. Try the call again."));
    EXPECT_FALSE((*f.last().steps)[2].failed);
    EXPECT_EQ(f.messagesOf(1, "tool").size(), 3u);
}

TEST(AgentAPITest, ThirtyModelCallsAtMost) {
    APIFixture f;
    int calls = 0;
    f.server.respond([&calls](const FakeHttpServer::Received&) {
        ++calls;
        return completion("Looking.", {{"call_" + std::to_string(calls), "list_accounts", "{}"}}, "tool_calls", 10, 1);
    });
    f.chat->send(QStringLiteral("Loop forever"), *f.store);
    ASSERT_TRUE(f.waitForReply(std::chrono::seconds(120)));
    EXPECT_EQ(f.requests(), 30u);
    ASSERT_TRUE(f.last().steps);
    EXPECT_EQ(f.last().steps->size(), 30u); // the 30th reply's call ran too
    EXPECT_TRUE(f.last().text.ends_with("\n\n(Stopped after 30 steps. Ask again to carry on.)")) << f.last().text;
    EXPECT_EQ(f.chat->apiMessages().back()["role"]->stringView(), std::optional<std::string_view>("tool"));
}

TEST(AgentAPITest, AReplyAfterTheStopIsNeitherKeptNorCharged) {
    APIFixture f;
    FakeHttpServer::Reply slow = completion("Too late.");
    slow.delay = std::chrono::milliseconds(1500);
    f.server.script(slow);
    f.chat->send(QStringLiteral("Hello"), *f.store);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.requests() == 1u; }, 20000));
    f.chat->stop();
    EXPECT_FALSE(f.chat->isRunning());
    EXPECT_EQ(f.last().stopped, std::optional<bool>(true));
    QTest::qWait(2500);
    EXPECT_EQ(f.last().text, "");
    EXPECT_EQ(f.last().stopped, std::optional<bool>(true));
    EXPECT_EQ(f.chat->apiMessages().size(), 1u); // the question only
    for (const AIUsageRecord& record : f.records()) EXPECT_EQ(record.tokens.total(), 0);
}

TEST(AgentAPITest, AReadOnlyAgentWorksInAskOnly) {
    APIFixture f(AIProviderKind::custom, std::nullopt,
                 [](Workspace& books) { books.agentSettings.apps.push_back(AgentApp{"Kirana Large", AgentAccess::readOnly}); });
    f.server.script(completion("", {{"call_1", "save_contact", R"({"name":"Not Allowed"})"}}, "tool_calls"));
    f.server.script(completion("I can't change the books in Ask only mode."));
    f.chat->send(QStringLiteral("Add Not Allowed"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    EXPECT_EQ(f.last().mode, ChatMode::ask);
    const std::vector<JSONValue> system = f.messagesOf(0, "system");
    ASSERT_EQ(system.size(), 1u);
    EXPECT_TRUE(holds(system[0]["content"]->stringView().value_or(""), std::string(ChatTexts::askOnlySentence)));
    const Workspace& books = f.store->workspace();
    EXPECT_FALSE(std::any_of(books.contacts.begin(), books.contacts.end(),
                             [](const Contact& c) { return c.name == "Not Allowed"; }));
    ASSERT_TRUE(f.last().steps);
    EXPECT_TRUE(f.last().steps->front().failed);
}

TEST(AgentAPITest, ChangingToAModelOfAnotherFormatStartsANewChat) {
    APIFixture f;
    AIProvider other(Uuid::random(), AIProviderKind::anthropic, std::string("Other"), f.server.address() + "/v1",
                     {modelOf("claude-x", "Claude X", 1, 1)}, std::nullopt, "");
    ASSERT_FALSE(test::saveProvider(f.providers, other, std::string("sk-ant-other")));
    // Without a conversation, nothing to start over.
    f.chat->setModel(other.id.toString() + "|claude-x");
    f.chat->setModel(f.provider.id.toString() + "|kirana-large");
    f.server.script(completion("Hi."));
    f.chat->send(QStringLiteral("Hello"), *f.store);
    ASSERT_TRUE(f.waitForReply());
    ASSERT_EQ(f.chat->messages().size(), 2u);
    // The same format keeps the conversation.
    f.chat->setModel(f.provider.id.toString() + "|kirana-mini");
    EXPECT_EQ(f.chat->messages().size(), 2u);
    f.chat->setModel(other.id.toString() + "|claude-x");
    EXPECT_TRUE(f.chat->messages().empty());
    EXPECT_TRUE(f.chat->apiMessages().empty());
}

TEST(AgentAPITest, PricesOfLocalRoutedAndUnpricedModels) {
    {
        APIFixture f(AIProviderKind::local);
        f.server.script(completion("Free."));
        f.chat->send(QStringLiteral("Hello"), *f.store);
        ASSERT_TRUE(f.waitForReply());
        EXPECT_EQ(f.chat->cost(), std::optional<double>(0)); // zero, not absent
        ASSERT_FALSE(f.records().empty());
        EXPECT_EQ(f.records()[0].cost, std::optional<double>(0));
    }
    {
        APIFixture f;
        // A router answered with another model of the provider's list: its prices count.
        f.server.script(completion("Routed.", {}, "stop", 1000000, 100000, "kirana-mini"));
        f.chat->send(QStringLiteral("Hello"), *f.store);
        ASSERT_TRUE(f.waitForReply());
        EXPECT_NEAR(f.chat->cost().value_or(-1), 0.5 + 0.1, 1e-9);
        EXPECT_EQ(f.records()[0].model, "Kirana Large");
    }
    {
        APIFixture f;
        f.chat->setModel(f.provider.id.toString() + "|kirana-free");
        f.server.script(completion("No price.", {}, "stop", 100, 10, "kirana-free"));
        f.chat->send(QStringLiteral("Hello"), *f.store);
        ASSERT_TRUE(f.waitForReply());
        EXPECT_FALSE(f.chat->cost());
        ASSERT_EQ(f.records().size(), 2u);
        EXPECT_FALSE(f.records()[0].cost);
        EXPECT_EQ(f.records()[1].unpriced, std::optional<bool>(true));
    }
}

TEST(AgentAPITest, TheHintAboutSmallerModels) {
    APIFixture f;
    EXPECT_FALSE(f.chat->capabilityHint()); // a recommended model
    f.chat->setModel(f.provider.id.toString() + "|kirana-mini");
    ASSERT_TRUE(f.chat->capabilityHint());
    EXPECT_EQ(f.chat->capabilityHint()->title, "Kirana Mini");
    f.chat->dismissCapabilityHint();
    EXPECT_FALSE(f.chat->capabilityHint());
    f.chat->setModel(f.provider.id.toString() + "|kirana-free");
    EXPECT_FALSE(f.chat->capabilityHint()); // recommended
}

TEST(AgentAPITest, ANewChatDuringTheReplyOnlyWindsTheRunDown) {
    APIFixture f;
    FakeHttpServer::Reply slow = completion("Late.");
    slow.delay = std::chrono::milliseconds(800);
    f.server.script(slow);
    f.chat->send(QStringLiteral("Hello"), *f.store);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.requests() == 1u; }, 20000));
    f.chat->newChat();
    EXPECT_FALSE(f.chat->isRunning());
    QTest::qWait(1500);
    EXPECT_TRUE(f.chat->messages().empty());
}

} // namespace
} // namespace kelvo
