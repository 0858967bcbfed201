/*
 * Follows the AI client from the request it builds to the error text a user reads. Some tests
 * build a request from a provider record and a key without sending it, and look at address,
 * headers, body and timeout; others map a status and body straight to a sentence. The call tests
 * send through a scripted transport, which hands out queued replies or failures and records the
 * requests, while the waits between retries are noted in a list. Cancelling is tried both with a
 * wait that cancels its own token and with the real wait, which needs a second thread.
 */
#include "core/provider/AIClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/provider/ProviderJSON.h"
#include "support/ScriptedTransport.h"

namespace kelvo {
namespace {

using test::ScriptedTransport;

// Gives each provider a random id and an empty model list; tests then set the optional fields they
// are about on the returned copy.
AIProvider provider(AIProviderKind kind, std::string baseURL = "https://api.example.test/v1") {
    return AIProvider(Uuid::random(), kind, std::nullopt, std::move(baseURL), {}, std::nullopt, "");
}

// No replies are queued on this transport, so it suits tests that build a request or an address
// without sending anything.
AIClient client(const AIProvider& p, std::string key = "sk-secret") {
    return AIClient(p, std::move(key), std::make_shared<ScriptedTransport>(p.baseURL));
}

TEST(AIClientRequestTest, AddressJoinsTrimmedBaseAndQuery) {
    struct Case {
        std::string baseURL;
        std::optional<std::string> query;
        std::string path;
        std::optional<std::string> url;
    };
    // Trailing slashes and blanks are taken off the base, and separators and blanks off both ends
    // of the query. The path decides the joining sign: "/models" gets "?", but "/models?limit=100"
    // already has one and gets "&", giving "?limit=100&a=1". A query of separators alone, "?&?",
    // adds nothing.
    const std::vector<Case> cases{
        {"https://h.test/v1// ", std::nullopt, "/messages", "https://h.test/v1/messages"},
        {"https://h.test/v1", "?api-version=2 ", "/models", "https://h.test/v1/models?api-version=2"},
        {"https://h.test/v1", "&a=1&", "/models?limit=100", "https://h.test/v1/models?limit=100&a=1"},
        {"https://h.test/v1", "?&?", "/models", "https://h.test/v1/models"},
        {"localhost:11434/v1", std::nullopt, "/models", std::nullopt},
        {"", std::nullopt, "/models", std::nullopt},
    };
    for (const Case& c : cases) {
        AIProvider p = provider(AIProviderKind::custom, c.baseURL);
        p.query = c.query;
        EXPECT_EQ(client(p).url(c.path), c.url) << c.baseURL;
    }
    // url() answers a bad address with an empty optional, while request() throws for the same
    // input. The status is then one of AIError's own constants, not an HTTP status.
    try {
        (void)client(provider(AIProviderKind::custom, "localhost:11434/v1")).request("/models", std::nullopt, {}, {});
        ADD_FAILURE() << "a bare host and port made an address";
    } catch (const AIError& error) {
        EXPECT_EQ(error.status(), AIError::badAddress);
        EXPECT_STREQ(error.what(),
                     "That address isn’t valid. It should start with https:// (or http:// on this computer).");
    }
}

TEST(AIClientRequestTest, KeyHeaderFollowsTheStyleInForce) {
    struct Case {
        AIProviderKind kind;
        std::optional<AIAuthStyle> style;
        std::optional<std::string> header;
        std::string key;
        std::string name;
        std::optional<std::string> value;
    };
    // With no style or header name set, the kind chooses both: a bearer token, x-api-key or
    // api-key. A name of the provider's own replaces just the name, as with "Ocp-Key". A style
    // that is set overrides the kind's, and the header style sends the bare key even under
    // Authorization. Blanks around a key are kept, and an empty key adds no header.
    const std::vector<Case> cases{
        {AIProviderKind::openai, std::nullopt, std::nullopt, "k1", "Authorization", "Bearer k1"},
        {AIProviderKind::anthropic, std::nullopt, std::nullopt, "k1", "x-api-key", "k1"},
        {AIProviderKind::azure, std::nullopt, std::nullopt, "k1", "api-key", "k1"},
        {AIProviderKind::azure, std::nullopt, "Ocp-Key", "k1", "Ocp-Key", "k1"},
        {AIProviderKind::groq, AIAuthStyle::header, std::nullopt, "k1", "Authorization", "k1"},
        {AIProviderKind::custom, AIAuthStyle::xApiKey, std::nullopt, " k1 ", "x-api-key", " k1 "},
        {AIProviderKind::openai, std::nullopt, std::nullopt, "", "Authorization", std::nullopt},
    };
    for (const Case& c : cases) {
        AIProvider p = provider(c.kind);
        p.authStyle = c.style;
        p.authHeader = c.header;
        const HttpRequest request = client(p, c.key).request("/models", std::nullopt, {}, {});
        const std::string* value = request.header(c.name);
        EXPECT_EQ(value ? std::optional(*value) : std::nullopt, c.value) << c.name;
        // Without a body the request is a GET, yet it carries the JSON content type all the same.
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(*request.header("Content-Type"), "application/json");
    }
}

TEST(AIClientRequestTest, HeadersOverrideInOrderAndBodyMakesAPost) {
    AIProvider p = provider(AIProviderKind::openrouter);
    p.format = AIFormat::anthropic;
    // The first name is padded with a blank and a tab and must be found under its trimmed form.
    // X-Title comes from the provider and from the caller below; the provider's "Mine" has to win
    // over "Caller", while X-Extra, which only the caller gives, passes through.
    p.extraHeaders = std::vector<AIHeader>{{" anthropic-version\t", "custom"}, {"  ", "dropped"}, {"X-Title", "Mine"}};
    const HttpRequest request = client(p).request("/messages", JSONValue::makeObject({{"b", 1}, {"a", "x"}}),
                                                  {{"X-Title", "Caller"}, {"X-Extra", "1"}}, 12.0);
    EXPECT_EQ(*request.header("anthropic-version"), "custom");
    EXPECT_EQ(*request.header("X-Title"), "Mine");
    EXPECT_EQ(*request.header("X-Extra"), "1");
    EXPECT_EQ(request.method, "POST");
    // The object was built with "b" first, but the text lists "a" first: keys are written in
    // sorted order, so equal objects give equal bytes.
    EXPECT_EQ(request.body, R"({"a":"x","b":1})");
    EXPECT_EQ(request.timeout, 12.0);

    const HttpRequest anthropic =
        client(provider(AIProviderKind::anthropic)).request("/messages", std::nullopt, {}, {});
    EXPECT_EQ(*anthropic.header("anthropic-version"), "2026-10-21");
    EXPECT_EQ(anthropic.header("X-Title"), nullptr);
    // When the caller names no timeout, the kind decides: 300 seconds here, 600 for the local kind
    // below.
    EXPECT_EQ(anthropic.timeout, 300.0);
    EXPECT_EQ(client(provider(AIProviderKind::local, "http://localhost:11434/v1"))
                  .request("/m", std::nullopt, {}, {})
                  .timeout,
              600.0);
}

TEST(AIClientRequestTest, LineBreaksInKeyOrHeadersAreRefusedAndKeysNeverShow) {
    const AIProvider p = provider(AIProviderKind::openai);
    // The last key needs its explicit length of 4, since built from the literal alone it would end
    // at the NUL and hold just "sk". A line break inside a header value would end that header, and
    // the rest, such as "X-Evil: 1", would be read as another one.
    for (const std::string& key : {std::string("sk-a\r\nX-Evil: 1"), std::string("sk-a\nb"), std::string("sk\0a", 4)}) {
        try {
            (void)client(p, key).request("/models", std::nullopt, {}, {});
            ADD_FAILURE() << "a key with a line break was accepted";
        } catch (const AIError& error) {
            // The refusal comes while the request is being built, so there is no status to report,
            // and the text must not quote the key it refuses.
            EXPECT_FALSE(error.status().has_value());
            EXPECT_EQ(std::string(error.what()).find("sk-a"), std::string::npos);
        }
    }
    AIProvider withHeader = p;
    withHeader.extraHeaders = std::vector<AIHeader>{{"X-A", "v\r\nHost: elsewhere"}};
    EXPECT_THROW((void)client(withHeader).request("/models", std::nullopt, {}, {}), AIError);

    // The dump keeps the header's name and masks its value, so it still shows that a key was set.
    const std::string dump = client(p, "sk-topsecret").request("/models", std::nullopt, {}, {}).dump();
    EXPECT_EQ(dump.find("topsecret"), std::string::npos);
    EXPECT_NE(dump.find("Authorization: •••"), std::string::npos);
}

TEST(AIClientErrorTest, SentencesByStatusAndDetail) {
    struct Case {
        int status;
        std::string body;
        std::string message;
    };
    // The provider's own text may stand under error.message, under error itself, or under message
    // or detail, and a number such as 42 is turned into text. Status 400 uses that text as it is
    // and falls back on a sentence with the number if the body is empty. 401 and 429 keep their
    // fixed sentences even though the body has text, while 402 adds the text to its sentence.
    const std::vector<Case> cases{
        {400, R"({"error":{"message":"Bad model"}})", "Bad model"},
        {400, R"({"error":"Plain"})", "Plain"},
        {400, R"({"message":42})", "42"},
        {400, R"({"detail":"From detail"})", "From detail"},
        {400, "", "Acme answered with an error (400)."},
        {418, "teapot text", "teapot text"},
        {401, R"({"error":{"message":"x"}})", "Acme refused the key. Check it in Settings → AI agents."},
        {403, "", "Acme refused the key. Check it in Settings → AI agents."},
        {402, R"({"error":{"message":"Top up."}})", "Acme says the account is out of credit. Top up."},
        {404, "", "Acme doesn’t know that model or address. "},
        {429, "slow", "Acme is limiting requests right now. Try again in a minute."},
        {503, "", "Acme is having trouble right now. Try again in a minute."},
    };
    for (const Case& c : cases) {
        JSONValue json;
        // Bodies such as "teapot text" do not parse and leave json at its default, so the raw body
        // passed beside it is the remaining source of detail.
        try {
            json = JSONValue::parse(c.body);
        } catch (const Error&) {
        }
        const AIError error = AIClient::error(c.status, json, c.body, "Acme");
        EXPECT_EQ(error.message(), c.message) << c.status << " " << c.body;
        EXPECT_EQ(error.status(), c.status);
    }
    const std::string longText(400, 'x');
    EXPECT_EQ(AIClient::error(499, {}, longText, "Acme").message(), std::string(300, 'x'));
    // A character cut at the 300th byte becomes U+FFFD.
    const std::string cut = std::string(299, 'a') + "é";
    EXPECT_EQ(AIClient::error(499, {}, cut, "Acme").message(), std::string(299, 'a') + "\xEF\xBF\xBD");
}

TEST(AIClientErrorTest, UnreachableMessagesNameAddressOrHost) {
    // The local kind is told its address as typed and which programs to start. Other kinds are
    // told the host, or the whole text if no host can be read from it, as with "nowhere".
    EXPECT_EQ(AIClient::unreachableMessage(provider(AIProviderKind::local, "http://localhost:11434/v1 ")),
              "Nothing is answering at http://localhost:11434/v1 . Start Ollama or LM Studio first.");
    EXPECT_EQ(AIClient::unreachableMessage(provider(AIProviderKind::openai, "https://api.example.test/v1")),
              "Nothing is answering at api.example.test. Check the address.");
    EXPECT_EQ(AIClient::unreachableMessage(provider(AIProviderKind::openai, "nowhere")),
              "Nothing is answering at nowhere. Check the address.");
}

// Gives each call test a client on a scripted transport with its waits recorded. Members are
// initialised in the order they are declared, and that order is needed: the transport takes its
// address from acme, and the client takes acme, the transport and a pointer to waits. As waits is
// declared before the client, it is also destroyed after it.
class AIClientCallTest : public ::testing::Test {
protected:
    AIProvider acme = [] {
        AIProvider p = provider(AIProviderKind::custom);
        // With an empty name, messages fall back on the kind's display name, which is why the
        // sentences expected below speak of "Other provider".
        p.name = "";
        return p;
    }();
    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>(acme.baseURL);
    std::vector<double> waits;
    AIClient client = test::scriptedClient(acme, "k", transport, &waits);
    CancelToken cancel;

    HttpRequest get(double timeout) const { return client.request("/models", std::nullopt, {}, timeout); }
};

TEST_F(AIClientCallTest, RetriesPassingStatusesAfterTwoThenFourSeconds) {
    transport->reply("/models", 503, "");
    transport->reply("/models", 503, "");
    transport->reply("/models", 200, R"({"ok":true})");
    EXPECT_EQ(client.call(get(300), cancel), JSONValue::makeObject({{"ok", true}}));
    EXPECT_EQ(waits, (std::vector<double>{2, 4}));
    EXPECT_EQ(transport->sent.size(), 3u);
}

TEST_F(AIClientCallTest, ThreeFailuresGiveTheSentenceWithTheStatus) {
    // Four replies are queued, one more than the call may use, so a count of 3 shows that the
    // client gave up and not that the script ran out.
    for (int i = 0; i < 4; ++i) transport->reply("/models", 503, "");
    try {
        (void)client.call(get(300), cancel);
        ADD_FAILURE();
    } catch (const AIError& error) {
        EXPECT_EQ(error.message(), "Other provider is having trouble right now. Try again in a minute.");
        EXPECT_EQ(error.status(), 503);
    }
    EXPECT_EQ(transport->sent.size(), 3u);
}

TEST_F(AIClientCallTest, SuccessWithoutJSONIsNullAndOtherStatusesAreNotRetried) {
    // A 200 whose body is not JSON gives null and no error, so callers must be ready for null. The
    // two sends counted at the end are one for each call, as the 400 is final at once.
    transport->reply("/models", 200, "not json");
    EXPECT_TRUE(client.call(get(300), cancel).isNull());
    transport->reply("/models", 400, "");
    EXPECT_THROW((void)client.call(get(300), cancel), AIError);
    EXPECT_EQ(transport->sent.size(), 2u);
    EXPECT_TRUE(waits.empty());
}

TEST_F(AIClientCallTest, TransportFailuresByKindAndTimeout) {
    using F = HttpResult::Failure;
    struct Case {
        F failure;
        double timeout;
        std::size_t sends;
        std::optional<int> status;
        std::string message;
    };
    // A timeout is repeated only if the limit was long: 300 and 90.7 seconds lead to three sends,
    // 60 to one. The sentence drops the fraction, so 90.7 reads as 90. A lost connection is tried
    // three times too, while an unreachable host or another failure ends the call after one send.
    const std::vector<Case> cases{
        {F::timedOut, 300, 3, AIError::timedOut, "No answer after 300 seconds. The service is slow or down."},
        {F::timedOut, 60, 1, AIError::timedOut, "No answer after 60 seconds. The service is slow or down."},
        {F::timedOut, 90.7, 3, AIError::timedOut, "No answer after 90 seconds. The service is slow or down."},
        {F::connectionLost, 300, 3, AIError::noReply, "lost"},
        {F::unreachable, 300, 1, AIError::unreachable, "Nothing is answering at api.example.test. Check the address."},
        {F::other, 300, 1, AIError::noReply, "TLS failed"},
    };
    for (const Case& c : cases) {
        transport->sent.clear();
        for (int i = 0; i < 3; ++i)
            transport->fail("/models", c.failure, c.failure == F::other ? "TLS failed" : "lost");
        try {
            (void)client.call(get(c.timeout), cancel);
            ADD_FAILURE();
        } catch (const AIError& error) {
            EXPECT_EQ(error.message(), c.message);
            EXPECT_EQ(error.status(), c.status);
        }
        EXPECT_EQ(transport->sent.size(), c.sends) << c.message;
        // A case that sends once leaves two failures queued, and they would answer the next case.
        // The transport is therefore renewed, and the client with it, since it was built on the
        // old one.
        transport = std::make_shared<ScriptedTransport>(acme.baseURL);
        client = test::scriptedClient(acme, "k", transport, &waits);
    }
    // Nothing clears this list between cases, so it covers them all: retries after a transport
    // failure follow at once, unlike those after a 503, which wait 2 and then 4 seconds.
    EXPECT_TRUE(waits.empty());
}

TEST_F(AIClientCallTest, AKeyQuotedBackByTheProviderIsMasked) {
    const std::string key = "sk-live-0123456789";
    const AIClient keyed = test::scriptedClient(acme, key, transport, &waits);
    transport->reply("/models", 400, R"({"error":{"message":"Incorrect API key provided: sk-live-0123456789."}})");
    transport->fail("/models", HttpResult::Failure::other, "failed for sk-live-0123456789");
    // One round gets the reply whose body quotes the key, the other the transport failure whose
    // text does. Both ways into the message must mask it.
    for (int i = 0; i < 2; ++i) {
        try {
            (void)keyed.call(keyed.request("/models", std::nullopt, {}, 300.0), cancel);
            ADD_FAILURE();
        } catch (const AIError& error) {
            EXPECT_EQ(error.message().find(key), std::string::npos) << error.message();
            EXPECT_NE(error.message().find("•••"), std::string::npos);
        }
    }
}

TEST_F(AIClientCallTest, NoPartOfTheKeyShowsWhereverTheErrorBodyCutsIt) {
    const std::string key = "sk-SECRETKEY-0123456789abcdefghijklmnop";
    const AIClient keyed = test::scriptedClient(acme, key, transport, &waits);
    // A plain-text body echoing the key header, with the key starting on every byte from well
    // before the 300-byte cut to past it; and the same body ending inside the key.
    for (std::size_t at = 250; at <= 310; ++at) {
        // The words after the x's take 16 bytes and the five blanks added below bring the key to
        // offset at. For 250 that is 229 + 16 + 5.
        const std::string lead = std::string(at - 21, 'x') + " key was Bearer ";
        ASSERT_EQ(lead.size() + 5, at);
        // The first body holds the whole key, so as at grows the 300-byte cut falls after it,
        // inside it and then before it. The second body breaks off within the key after 1 to 20
        // bytes; for 250, 250 % 20 + 1 keeps 11. A search for the complete key would miss such a
        // remainder.
        for (const std::string& body :
             {lead + "     " + key + " and more text after it", lead + "     " + key.substr(0, (at % 20) + 1)}) {
            transport->reply("/models", 400, body);
            try {
                (void)keyed.call(keyed.request("/models", std::nullopt, {}, 300.0), cancel);
                ADD_FAILURE();
            } catch (const AIError& error) {
                const std::string message = error.message();
                // Not even the key's first three bytes stand anywhere after the echo.
                EXPECT_EQ(message.find("sk-", lead.size()), std::string::npos) << at << ": " << message;
                EXPECT_EQ(message.find("SECRET"), std::string::npos) << at << ": " << message;
            }
        }
    }
    // A word that merely ends in the key's first letter keeps its spelling.
    transport->reply("/models", 400, "Missing fields");
    try {
        (void)keyed.call(keyed.request("/models", std::nullopt, {}, 300.0), cancel);
    } catch (const AIError& error) {
        EXPECT_EQ(error.message(), "Missing fields");
    }
}

TEST_F(AIClientCallTest, AReplyOfTooManyValuesIsRefusedWithASentence) {
    // An array of n zeros holds n + 1 values. With a limit of 1000000, that many zeros make
    // 1000001 values and are refused, while 999999 zeros make exactly 1000000 and must still be
    // read, so the limit itself is allowed.
    const auto zeros = [](std::size_t count) {
        std::string text = "[";
        for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "0" : ",0";
        return text + "]";
    };
    // The array counts as a value too.
    transport->reply("/models", 200, zeros(ProviderJSON::maxReplyValues));
    try {
        (void)client.call(get(300), cancel);
        ADD_FAILURE();
    } catch (const AIError& error) {
        EXPECT_EQ(error.message(), "The reply from Other provider is too large to read: it holds more than 1000000 "
                                   "values, far more than any answer or model list. Nothing was taken from it.");
        // The reply came with status 200, but the error carries AIError's own wrongFormat code,
        // since the content was what failed.
        EXPECT_EQ(error.status(), AIError::wrongFormat);
    }
    transport->reply("/models", 200, zeros(ProviderJSON::maxReplyValues - 1));
    EXPECT_EQ(client.call(get(300), cancel).array()->size(), ProviderJSON::maxReplyValues - 1);
}

TEST_F(AIClientCallTest, CancellingDuringAWaitStopsTheRetries) {
    transport->reply("/models", 503, "");
    transport->reply("/models", 200, "{}");
    // This wait cancels the token where it would otherwise pause, which puts the cancelling
    // exactly between the first 503 and its retry. The queued 200 must stay unsent.
    AIClient cancelling(acme, "k", transport, [](double, const CancelToken& token) { token.cancel(); });
    EXPECT_THROW((void)cancelling.call(get(300), cancel), CancelledError);
    EXPECT_EQ(transport->sent.size(), 1u);
}

TEST_F(AIClientCallTest, TheRealWaitEndsAtOnceWhenCancelled) {
    // Answers 503 and says so to the canceller's thread, which cancels once the client waits
    // to retry.
    struct Unavailable final : HttpTransport {
        // Atomic because the client raises it on the test's thread while the canceller's thread
        // polls it.
        std::atomic<int> sent{0};
        HttpResult exchange(const HttpRequest&, const CancelToken&) override {
            HttpResult result;
            result.status = 503;
            ++sent;
            return result;
        }
    };
    const auto unavailable = std::make_shared<Unavailable>();
    const AIClient waiting(acme, "k", unavailable); // the default sleeper waits on the token
    // The copied token shares its state with cancel; without that, this thread could not end a
    // wait on the other one. The loop is bounded, so the thread ends even if no request arrives,
    // and the further 50 ms give the client time to get from the reply into its wait.
    std::thread canceller([&unavailable, token = cancel] {
        for (int i = 0; i < 60000 && unavailable->sent == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        token.cancel();
    });
    EXPECT_THROW((void)waiting.call(get(300), cancel), CancelledError);
    // The thread refers to a local of this test, and destroying a std::thread that is still
    // joinable ends the program, so it is joined before the test returns.
    canceller.join();
    EXPECT_EQ(unavailable->sent, 1) << "cancelled in its wait, the call sends no retry";
}

// The wait the client retries after ends when its token is cancelled, not when its time is up:
// an hour's wait cancelled from another thread returns, and says it was cancelled. A wait that
// slept its time out would hold the test past its limit.
TEST(CancelTokenTest, AWaitEndsWhenItsTokenIsCancelled) {
    const CancelToken token;
    std::atomic<bool> waiting{false};
    std::thread canceller([&] {
        for (int i = 0; i < 60000 && !waiting; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        token.cancel();
    });
    // Set before the wait, since this thread does nothing more until the wait returns. The 50 ms
    // on the other side make it likely that the wait has begun when the cancel comes.
    waiting = true;
    EXPECT_TRUE(token.waitFor(3600));
    canceller.join();
    EXPECT_TRUE(token.waitFor(3600)) << "a cancelled token does not wait at all";
}

TEST(AIClientLocalizeTest, InstalledFunctionFormatsUnreachableMessages) {
    // Returning the first seven letters of the format beside the argument shows that the function
    // receives the two apart, with the argument not yet filled in.
    AIClient::setLocalize([](std::string_view format, std::string_view argument) {
        return "[" + std::string(format.substr(0, 7)) + "|" + std::string(argument) + "]";
    });
    EXPECT_EQ(AIClient::unreachableMessage(provider(AIProviderKind::openai)), "[Nothing|api.example.test]");
    // Passing null brings back the built-in formatting, which puts the argument where %@ stands.
    // The function is set for the class and not for one client, so leaving it installed would
    // change the sentences that other tests in the same process expect.
    AIClient::setLocalize(nullptr);
    EXPECT_EQ(AIClient::localize("at %@.", "x"), "at x.");
}

} // namespace
} // namespace kelvo
