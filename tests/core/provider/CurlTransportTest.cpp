/*
 * Exercises the client with the real curl transport against a small HTTP server on the local
 * machine, so request lines, headers, retries, timeouts, redirects and cancelling are checked over
 * an actual connection. Each test scripts the server's replies in order, makes a call, then reads
 * what the server received. The pauses between retries go to a recorder instead of a clock, so the
 * retry tests take no real waiting time. Failures arrive as AIError, whose status tells the kinds
 * apart, while a cancelled call throws CancelledError.
 */
#include "core/provider/CurlTransport.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/provider/AIClient.h"
#include "support/FakeHttpServer.h"

namespace kelvo {
namespace {

using test::FakeHttpServer;
using namespace std::chrono_literals;

struct CurlFixture : ::testing::Test {
    FakeHttpServer server;
    std::vector<double> waits;

    // The returned client keeps a callback that writes into this fixture's waits, so it must not
    // outlive the fixture. The name "Fake" is what error sentences show for the service.
    AIClient client(AIProviderKind kind = AIProviderKind::custom, std::string key = "sk-loopback-key") {
        AIProvider provider(Uuid::random(), kind, "Fake", server.address() + "/v1", {}, std::nullopt, "");
        return AIClient(provider, std::move(key), std::make_shared<CurlTransport>(),
                        [this](double seconds, const CancelToken&) { waits.push_back(seconds); });
    }
};

TEST_F(CurlFixture, RetriesUntilTheServerAnswers) {
    server.script({.status = 503});
    server.script({.status = 503});
    server.script({.status = 200, .body = R"({"data":[{"id":"m"}]})"});
    const AIClient fake = client();
    // Passing a body makes the request a POST; the calls without one go out as GET.
    const JSONValue reply =
        fake.call(fake.request("/models", JSONValue::makeObject({{"q", 1}}), {}, std::nullopt), CancelToken());
    EXPECT_EQ(reply.text(), R"({"data":[{"id":"m"}]})");
    // The pause doubles, 2 then 4 seconds, and there is none after the successful third attempt.
    EXPECT_EQ(waits, (std::vector<double>{2, 4}));
    const auto received = server.received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].requestLine, "POST /v1/models HTTP/1.1");
    EXPECT_EQ(received[0].body, R"({"q":1})");
    EXPECT_NE(
        std::find(received[0].headers.begin(), received[0].headers.end(), "Authorization: Bearer sk-loopback-key"),
        received[0].headers.end());
}

TEST_F(CurlFixture, ThreeServerErrorsGiveTheSentence) {
    for (int i = 0; i < 3; ++i) server.script({.status = 503});
    const AIClient fake = client();
    try {
        (void)fake.call(fake.request("/models", std::nullopt, {}, std::nullopt), CancelToken());
        // Reached only if the call returns, so a missing exception fails the test rather than
        // passing unnoticed. The other try blocks here do the same.
        ADD_FAILURE();
    } catch (const AIError& error) {
        EXPECT_EQ(error.message(), "Fake is having trouble right now. Try again in a minute.");
        // After the third attempt the client gives up, but the error still carries the server's
        // last status beside the friendly sentence.
        EXPECT_EQ(error.status(), 503);
    }
    EXPECT_EQ(server.received().size(), 3u);
}

TEST_F(CurlFixture, SlowServerTimesOutOnAShortTimeout) {
    // The answer comes a minute late, so a busy machine's late timeout still comes first.
    server.script({.status = 200, .body = "{}", .delay = 60s});
    const AIClient fake = client();
    try {
        (void)fake.call(fake.request("/models", std::nullopt, {}, 0.3), CancelToken());
        ADD_FAILURE();
    } catch (const AIError& error) {
        EXPECT_EQ(error.status(), AIError::timedOut);
        // The sentence gives whole seconds, so a limit of 0.3 reads as 0.
        EXPECT_EQ(error.message(), "No answer after 0 seconds. The service is slow or down.");
    }
}

TEST_F(CurlFixture, ClosedPortIsUnreachable) {
    // The local kind matters: its sentence quotes the whole base address and suggests starting a
    // local model server.
    AIProvider provider(Uuid::random(), AIProviderKind::local, std::nullopt,
                        "http://127.0.0.1:" + std::to_string(test::closedLoopbackPort()) + "/v1", {}, std::nullopt, "");
    const AIClient closed(provider, "", std::make_shared<CurlTransport>());
    try {
        (void)closed.call(closed.request("/models", std::nullopt, {}, 5.0), CancelToken());
        ADD_FAILURE();
    } catch (const AIError& error) {
        EXPECT_EQ(error.status(), AIClient::unreachableStatus);
        EXPECT_EQ(error.message(),
                  "Nothing is answering at " + provider.baseURL + ". Start Ollama or LM Studio first.");
    }
}

TEST_F(CurlFixture, DroppedConnectionIsRetriedForLongTimeouts) {
    server.script({.drop = true});
    server.script({.status = 200, .body = R"({"ok":1})"});
    const AIClient fake = client();
    // A connection dropped without a reply is tried again when the timeout is long, as with 120
    // seconds here; the 10-second call below fails at once with noReply.
    EXPECT_EQ(fake.call(fake.request("/models", std::nullopt, {}, 120.0), CancelToken()).text(), R"({"ok":1})");
    server.script({.drop = true});
    try {
        (void)fake.call(fake.request("/models", std::nullopt, {}, 10.0), CancelToken());
        ADD_FAILURE();
    } catch (const AIError& error) {
        EXPECT_EQ(error.status(), AIError::noReply);
        // The message may reach the user's screen, so the key must not appear in it.
        EXPECT_EQ(error.message().find("sk-loopback-key"), std::string::npos);
    }
    // The retry after a dropped connection happens without a pause, unlike the one after a 503.
    EXPECT_TRUE(waits.empty());
}

TEST_F(CurlFixture, RedirectsAreFollowedOnlyToTheSameServer) {
    // A relative address stays on the same server, so the client follows it and the caller sees
    // only the final body.
    server.script({.status = 302, .headers = {"Location: /v1/elsewhere"}});
    server.script({.status = 200, .body = R"({"moved":true})"});
    const AIClient fake = client();
    EXPECT_EQ(fake.call(fake.request("/models", std::nullopt, {}, 10.0), CancelToken()).text(), R"({"moved":true})");
    EXPECT_EQ(server.received()[1].requestLine, "GET /v1/elsewhere HTTP/1.1");

    // The second server has an address of its own. The redirect to it is not followed: the 302
    // itself becomes the error, and the other server receives neither the request nor the key.
    FakeHttpServer other;
    other.script({.status = 200, .body = "{}"});
    server.script({.status = 302, .headers = {"Location: " + other.address() + "/steal"}});
    try {
        (void)fake.call(fake.request("/models", std::nullopt, {}, 10.0), CancelToken());
        ADD_FAILURE();
    } catch (const AIError& error) {
        EXPECT_EQ(error.status(), 302);
    }
    EXPECT_TRUE(other.received().empty());
}

TEST_F(CurlFixture, OnlyHttpAndHttpsAreSpoken) {
    // Any scheme makes an address; the transport refuses all but http and https.
    AIProvider provider(Uuid::random(), AIProviderKind::custom, "F", "ftp://127.0.0.1:" + std::to_string(server.port()),
                        {}, std::nullopt, "");
    // The address points at a port where the server does listen, so the failure comes from the
    // scheme: the status is noReply, not the one for an unreachable server.
    const AIClient files(provider, "", std::make_shared<CurlTransport>());
    const HttpRequest request = files.request("/passwd", std::nullopt, {}, 5.0);
    try {
        (void)files.call(request, CancelToken());
        ADD_FAILURE();
    } catch (const AIError& error) {
        EXPECT_EQ(error.status(), AIError::noReply);
    }
    EXPECT_TRUE(server.received().empty());
}

TEST_F(CurlFixture, CancelStopsAnExchangeInFlight) {
    // Uncancelled, the exchange waits out its own limit of 50 s (the server answers after two
    // minutes); cancelled once the server holds the request, it ends within a deadline many
    // times what that takes on a slow machine.
    server.script({.status = 200, .body = "{}", .delay = 120s});
    const AIClient fake = client();
    CancelToken cancel;
    std::chrono::steady_clock::time_point cancelled;
    // The thread holds a copy of the token, and cancelling the copy must also cancel the call that
    // was given the original.
    std::thread canceller([this, cancel, &cancelled] {
        // Waits until the request has arrived, so the cancel hits a running exchange and not one
        // yet to start. The loop is bounded at 6000 * 10 ms = 60 s, longer than the exchange's own
        // limit of 50 s.
        for (int i = 0; i < 6000 && server.received().empty(); ++i) std::this_thread::sleep_for(10ms);
        cancelled = std::chrono::steady_clock::now();
        cancel.cancel();
    });
    EXPECT_THROW((void)fake.call(fake.request("/models", std::nullopt, {}, 50.0), cancel), CancelledError);
    const auto ended = std::chrono::steady_clock::now();
    // The join has to come before the time is read below, since the other thread writes it without
    // a lock. It also has to be reached on every path: destroying a thread that was not joined
    // ends the program, so the check above must not be a fatal one.
    canceller.join();
    EXPECT_EQ(server.received().size(), 1u) << "cancelled in flight";
    EXPECT_LT(ended - cancelled, 30s);
}

// Compares the whole "Name: value" line, case included.
bool hasHeader(const FakeHttpServer::Received& request, const std::string& line) {
    return std::find(request.headers.begin(), request.headers.end(), line) != request.headers.end();
}

TEST_F(CurlFixture, FourListingRoutesOverTheWire) {
    struct Route {
        AIProviderKind kind;
        std::vector<FakeHttpServer::Reply> replies;
        std::vector<std::string> requestLines;
        std::string keyHeader;
        std::vector<std::string> ids;
    };
    // Some routes need two requests: OpenRouter asks for the key before the models, and the local
    // kind asks for sizes after them, at an address outside "/v1". An empty key header means that
    // no key is sent or checked.
    const std::vector<Route> routes{
        {AIProviderKind::anthropic,
         {{.body = R"({"data":[{"id":"claude-sonnet-5-5"}]})"}},
         {"GET /v1/models?limit=100 HTTP/1.1"},
         "x-api-key: sk-loopback-key",
         {"claude-sonnet-5-5"}},
        {AIProviderKind::openai,
         {{.body = R"({"data":[{"id":"gpt-5"},{"id":"gpt-test"}]})"}},
         {"GET /v1/models HTTP/1.1"},
         "Authorization: Bearer sk-loopback-key",
         {"gpt-5", "gpt-test"}},
        {AIProviderKind::openrouter,
         {{.body = "{}"}, {.body = R"({"data":[{"id":"a/b","supported_parameters":["tools"]}]})"}},
         {"GET /v1/key HTTP/1.1", "GET /v1/models HTTP/1.1"},
         "Authorization: Bearer sk-loopback-key",
         {"a/b"}},
        {AIProviderKind::local,
         {{.body = R"({"object":"list","data":[{"id":"llama3:8b"}]})"},
          {.body = R"({"models":[{"name":"llama3:8b","size":4920000000}]})"}},
         {"GET /v1/models HTTP/1.1", "GET /api/tags HTTP/1.1"},
         "",
         {"llama3:8b"}},
    };
    for (const Route& route : routes) {
        // A new server for each route, so that what it received belongs to that route alone.
        FakeHttpServer fresh;
        for (const auto& reply : route.replies) fresh.script(reply);
        AIProvider provider(Uuid::random(), route.kind, std::nullopt, fresh.address() + "/v1", {}, std::nullopt, "");
        const AIClient listing(provider, route.kind == AIProviderKind::local ? "" : "sk-loopback-key",
                               std::make_shared<CurlTransport>());
        const auto models = listing.listModels(CancelToken());
        std::vector<std::string> ids;
        for (const AIModel& model : models) ids.push_back(model.id);
        EXPECT_EQ(ids, route.ids);
        const auto received = fresh.received();
        // Stops here on a mismatch, because the loop below uses the same index for both lists.
        ASSERT_EQ(received.size(), route.requestLines.size());
        for (std::size_t i = 0; i < received.size(); ++i) EXPECT_EQ(received[i].requestLine, route.requestLines[i]);
        if (!route.keyHeader.empty()) {
            EXPECT_TRUE(hasHeader(received[0], route.keyHeader)) << route.keyHeader;
        }
        if (route.kind == AIProviderKind::local) {
            // Sizes use decimal units: 4,920,000,000 bytes is 4.9 GB.
            EXPECT_EQ(models[0].size, "4.9 GB");
            // The second request is the one for sizes; it has no body, so it must not announce a
            // JSON one.
            EXPECT_FALSE(hasHeader(received[1], "Content-Type: application/json"));
        }
        if (route.kind == AIProviderKind::openrouter) {
            EXPECT_TRUE(hasHeader(received[1], "X-Title: Kelvo"));
        }
        if (route.kind == AIProviderKind::anthropic) {
            EXPECT_TRUE(hasHeader(received[0], "anthropic-version: 2026-10-21"));
        }
    }
}

TEST_F(CurlFixture, ConnectionCheckReachesTheFakeServer) {
    server.script({.status = 200, .body = R"({"data":[{"id":"local-a"}]})"});
    server.script(
        {.status = 200,
         .body =
             R"({"choices":[{"message":{"content":null,"tool_calls":[{"id":"1","function":{"name":"ping","arguments":"{}"}}]}}]})"});
    // The limit allows four test calls, but only one model is listed, so the two scripted replies
    // are enough.
    const auto result = client().check({}, 4, CancelToken());
    EXPECT_EQ(result.outcome, AIConnectionCheck::Outcome::of(AIConnectionCheck::Outcome::Case::ok));
    ASSERT_EQ(result.models.size(), 1u);
    EXPECT_EQ(result.models[0].tools, true);
}

} // namespace
} // namespace kelvo
