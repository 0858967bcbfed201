/*
 * Runs the connection check against scripted HTTP replies and compares its verdict, the models it
 * returns and the requests it sent. A check first asks for the model list, then sends test chats
 * to at most the given number of models, and from both derives one outcome. Replies must be
 * scripted before the check runs, and the transport's record of sent requests is read afterwards.
 * Kept models stand for what the user already has, which a failed listing must not lose.
 */
#include <gtest/gtest.h>

#include "core/provider/AIClient.h"
#include "core/records/Scenario.h"
#include "support/ScriptedTransport.h"

namespace kelvo {
namespace {

using Outcome = AIConnectionCheck::Outcome;
using Case = Outcome::Case;

// A reply that calls the tool marks the model as able to use tools; the plain text reply below
// marks it as unable, though both count as an answer.
const char* const toolReply =
    R"({"choices":[{"message":{"content":null,"tool_calls":[{"id":"1","function":{"name":"ping","arguments":"{}"}}]}}]})";
const char* const plainReply = R"({"choices":[{"message":{"content":"pong"}}]})";

AIModel listedModel(std::string id, std::string title = "") {
    AIModel m;
    m.id = id;
    m.title = title.empty() ? id : title;
    return m;
}

struct CheckFixture : ::testing::Test {
    AIProvider provider{Uuid::random(), AIProviderKind::groq, std::nullopt, "https://g.test/v1", {}, std::nullopt, ""};
    // Built from the provider's address, so it has to be declared after the provider. Tests that
    // loop over cases replace it to start with an empty script and an empty list of sent requests.
    std::shared_ptr<test::ScriptedTransport> transport = std::make_shared<test::ScriptedTransport>(provider.baseURL);

    // Each call builds a new client from the current provider and transport, so a test may change
    // either between two checks.
    AIConnectionCheck check(const std::vector<AIModel>& keeping, int limit) {
        return test::scriptedClient(provider, "k", transport, nullptr).check(keeping, limit, CancelToken());
    }
    // Counts by the end of the address, so test calls to an Anthropic-style "/messages" address
    // are not included.
    std::size_t chatRequests() const {
        std::size_t count = 0;
        for (const HttpRequest& r : transport->sent) count += r.url.ends_with("/chat/completions") ? 1 : 0;
        return count;
    }
};

TEST_F(CheckFixture, ZeroLimitListsWithoutChatting) {
    transport->reply("/models", 200, R"(["a","b"])");
    const auto result = check({}, 0);
    EXPECT_EQ(result.outcome, Outcome::of(Case::ok));
    EXPECT_TRUE(result.listed);
    EXPECT_EQ(result.models.size(), 2u);
    EXPECT_EQ(chatRequests(), 0u);
}

TEST_F(CheckFixture, ListingFailuresThatEndTheCheck) {
    transport->reply("/models", 401, "");
    const std::vector<AIModel> kept{listedModel("k1", "Mine")};
    auto result = check(kept, 4);
    EXPECT_EQ(result.outcome, Outcome::of(Case::refused));
    // The kept models come back unchanged, the user's own title included, and the list is not
    // marked as listed.
    EXPECT_EQ(result.models, kept);
    EXPECT_FALSE(result.listed);

    // A failure says why nothing answered, so the sheet can say it in the interface's words.
    transport->fail("/models", HttpResult::Failure::unreachable);
    // The sentence names only the host, g.test, not the whole base address. For an insecure
    // connection, the transport's own text is passed on instead.
    EXPECT_EQ(check(kept, 4).outcome,
              Outcome::failed("Nothing is answering at g.test. Check the address.", Outcome::Why::unreachable));
    transport->fail("/models", HttpResult::Failure::insecure, "SSL certificate problem: self-signed certificate");
    EXPECT_EQ(check(kept, 4).outcome,
              Outcome::failed("SSL certificate problem: self-signed certificate", Outcome::Why::insecure));

    transport->reply("/models", 404, "");
    // The outcome carries the full address that was asked, so a wrong path in the base address can
    // be seen.
    EXPECT_EQ(check({}, 4).outcome, Outcome::notFound("https://g.test/v1/models"));
    EXPECT_EQ(chatRequests(), 0u);
}

// A check that got no answer says how long it waited: the listing's own limit, each retry of
// it included, or the test calls' limits one after another.
TEST_F(CheckFixture, ATimeoutSaysHowLongTheCheckWaited) {
    const struct {
        const char* name;
        AIProviderKind kind;
        int attempts;
        long long seconds;
    } cases[] = {
        {"a list of its own, 30 seconds once", AIProviderKind::custom, 1, 30},
        {"a hosted list, 300 seconds three times", AIProviderKind::openai, 3, 900},
    };
    for (const auto& c : cases) {
        provider.kind = c.kind;
        transport = std::make_shared<test::ScriptedTransport>(provider.baseURL);
        // One failure is scripted for each expected attempt. For the hosted kind the waits add up:
        // 3 attempts of 300 seconds give 900.
        for (int i = 0; i < c.attempts; ++i) transport->fail("/models", HttpResult::Failure::timedOut);
        const AIConnectionCheck result = check({listedModel("k1")}, 4);
        EXPECT_EQ(result.outcome, Outcome::timedOut(static_cast<double>(c.seconds))) << c.name;
        EXPECT_EQ(result.outcome.seconds, c.seconds) << c.name;
        EXPECT_EQ(transport->sent.size(), static_cast<std::size_t>(c.attempts)) << c.name;
        EXPECT_EQ(chatRequests(), 0u) << c.name;
    }
}

TEST_F(CheckFixture, ServerErrorListingStillTestsKeptModels) {
    // A server error is retried, so it takes three of them to make the listing fail. Unlike a
    // refusal, that failure does not end the check: the kept model is still tested, and its answer
    // makes the outcome ok.
    for (int i = 0; i < 3; ++i) transport->reply("/models", 500, "");
    transport->reply("/chat/completions", 200, toolReply);
    const auto result = check({listedModel("k1")}, 4);
    EXPECT_EQ(result.outcome, Outcome::of(Case::ok));
    EXPECT_FALSE(result.listed);
    ASSERT_EQ(result.models.size(), 1u);
    EXPECT_EQ(result.models[0].tools, true);
}

TEST_F(CheckFixture, MergeKeepsUserTitlesPricesAndUnlistedModels) {
    transport->reply("/models", 200, R"([{"id":"gpt-4o"},{"id":"b"}])");
    AIModel mine = listedModel("gpt-4o", "My GPT");
    mine.input = 1;
    mine.output = 2;
    mine.tools = true;
    // Listed models come first, then kept ones the list lacks: gpt-4o, b, gone. The second "gone"
    // is dropped in favour of the first, which is why its title is not "dup".
    const auto result = check({mine, listedModel("gone"), listedModel("gone", "dup")}, 0);
    ASSERT_EQ(result.models.size(), 3u);
    EXPECT_EQ(result.models[0].title, "My GPT");
    EXPECT_EQ(result.models[0].input, 1);
    // The user's own prices are not topped up with a cache price from elsewhere.
    EXPECT_EQ(result.models[0].cacheRead, std::nullopt);
    EXPECT_EQ(result.models[0].tools, true);
    EXPECT_EQ(result.models[2].id, "gone");
    EXPECT_EQ(result.models[2].title, "gone");
}

TEST_F(CheckFixture, FirstFourListedModelsAreTestedWhenNoneAreKept) {
    transport->reply("/models", 200, R"(["a","b","c","d","e"])");
    for (int i = 0; i < 4; ++i) transport->reply("/chat/completions", 200, plainReply);
    const auto result = check({}, 4);
    EXPECT_EQ(chatRequests(), 4u);
    EXPECT_EQ(result.models[0].tools, false);
    // This asks whether the optional holds a value. The fifth model was never tested, so its tool
    // support stays unknown, unlike the first model's definite false.
    EXPECT_FALSE(result.models[4].tools);
    // Request 0 is the listing, so request 1 is the first test call.
    const JSONValue body = JSONValue::parse(transport->sent[1].body);
    EXPECT_EQ(*body["max_tokens"], JSONValue(256));
    EXPECT_EQ(transport->sent[1].timeout, 60.0);
}

TEST_F(CheckFixture, VerdictsOfTestCalls) {
    struct Step {
        int status;
        std::string body;
        bool timeout = false;
    };
    struct Scenario {
        std::string name;
        std::vector<Step> steps;
        Outcome outcome;
        std::optional<bool> firstTools;
        std::optional<bool> firstUnavailable;
    };
    // A single answer is enough for ok, even if the next call times out, but a refusal overrides
    // an earlier answer. An error that mentions tools, here in capitals, still counts as an answer
    // from a model without tool support. A 404 marks the model itself as unavailable. Timeouts add
    // up at 60 seconds a call, so two make 120.
    const std::vector<Scenario> scenarios{
        {"answer then timeout", {{200, plainReply}, {0, "", true}}, Outcome::of(Case::ok), false, std::nullopt},
        {"no tool support",
         {{400, R"({"error":{"message":"This model does not support TOOLS"}})"}},
         Outcome::of(Case::ok),
         false,
         std::nullopt},
        {"unknown model", {{404, ""}}, Outcome::notFound("https://g.test/v1/chat/completions"), std::nullopt, true},
        {"refused second", {{200, toolReply}, {401, ""}}, Outcome::of(Case::refused), true, std::nullopt},
        {"wrong format", {{200, R"({"content":[]})"}}, Outcome::of(Case::wrongFormat), std::nullopt, std::nullopt},
        {"other failure",
         {{400, R"({"error":{"message":"Bad request"}})"}},
         Outcome::failed("Bad request"),
         std::nullopt,
         std::nullopt},
        {"timeout only", {{0, "", true}}, Outcome::timedOut(60), std::nullopt, std::nullopt},
        {"two timeouts", {{0, "", true}, {0, "", true}}, Outcome::timedOut(120), std::nullopt, std::nullopt},
    };
    for (const Scenario& s : scenarios) {
        transport = std::make_shared<test::ScriptedTransport>(provider.baseURL);
        transport->reply("/models", 200, R"(["a","b"])");
        for (const Step& step : s.steps) {
            if (step.timeout)
                transport->fail("/chat/completions", HttpResult::Failure::timedOut);
            else
                transport->reply("/chat/completions", step.status, step.body);
        }
        // The limit equals the number of scripted steps: with one step only "a" is tested, and
        // with two "a" comes before "b".
        const auto result = check({listedModel("a"), listedModel("b")}, static_cast<int>(s.steps.size()));
        EXPECT_EQ(result.outcome, s.outcome) << s.name << ": " << result.outcome.text;
        EXPECT_EQ(result.models[0].tools, s.firstTools) << s.name;
        EXPECT_EQ(result.models[0].unavailable, s.firstUnavailable) << s.name;
    }
}

TEST_F(CheckFixture, AnthropicFormatProviderAnsweringOpenAIShapeIsWrongFormat) {
    provider.kind = AIProviderKind::anthropic;
    // With no format set, the kind decides it, so the test call goes to "/messages" and an answer
    // with "choices" does not fit.
    provider.format = std::nullopt;
    transport->reply("/models?limit=100", 200, R"({"data":[{"id":"claude-haiku-5-5"}]})");
    transport->reply("/messages", 200, plainReply);
    const auto result = check({}, 4);
    EXPECT_EQ(result.outcome, Outcome::of(Case::wrongFormat));
    const JSONValue body = JSONValue::parse(transport->sent[1].body);
    // The token allowance is larger here than the 256 sent in the OpenAI format.
    EXPECT_EQ(*body["max_tokens"], JSONValue(2048));
}

} // namespace
} // namespace kelvo
