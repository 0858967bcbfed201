#include <chrono>
#include <memory>

#include <QPointer>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include "app/ai/AIKeyring.h"
#include "app/ai/AIProviderStore.h"
#include "app/store/AppStore.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/providers/ProviderSheetView.h"
#include "core/preferences/Preferences.h"
#include "core/provider/CurlTransport.h"
#include "support/FakeHttpServer.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using Reply = test::FakeHttpServer::Reply;
using Case = AIConnectionCheck::Outcome::Case;

constexpr const char* modelList = R"({"data":[{"id":"gw-large"},{"id":"gw-small"}]})";
constexpr const char* toolCall =
    R"({"choices":[{"message":{"role":"assistant","content":null,"tool_calls":[{"id":"c1","type":"function","function":{"name":"ping","arguments":"{}"}}]},"finish_reason":"tool_calls"}],"usage":{"prompt_tokens":12,"completion_tokens":4}})";

// The real libcurl transport with every exchange's time limit set by the test (cut to one second
// unless told), so a server that never answers times out within the test.
class QuickTransport : public HttpTransport {
public:
    explicit QuickTransport(double seconds = 1) : seconds_(seconds) {}

    HttpResult exchange(const HttpRequest& request, const CancelToken& cancel) override {
        HttpRequest quick = request;
        quick.timeout = seconds_;
        return curl_.exchange(quick, cancel);
    }

private:
    double seconds_;
    CurlTransport curl_;
};

// A provider sheet on a custom provider at the loopback server, over a store of its own.
struct SheetFixture {
    test::TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    MemoryKeyring keyring;
    AIProviderStore providers{preferences, folder.path(), keyring};
    std::unique_ptr<AppStore> store;
    ViewContext context;
    test::FakeHttpServer server;
    bool closed = false;
    QPointer<ProviderSheetView> sheet;

    SheetFixture() {
        AppStoreOptions options;
        options.preferences = &preferences;
        options.snapshotRun = true;
        store = std::make_unique<AppStore>(Workspace{}, std::nullopt, std::move(options));
        providers.setTransport(std::make_shared<QuickTransport>());
        sheet = new ProviderSheetView(*store, context, providers, AIProviderKind::custom, std::nullopt, 2,
                                      [this] { closed = true; });
    }
    ~SheetFixture() {
        delete sheet.data();
        QThreadPool::globalInstance()->waitForDone(10000);
    }

    // Types the connection and checks it, waiting for the result.
    const AIConnectionCheck& check(const std::string& key) {
        auto* name = sheet->findChild<QWidget*>(QStringLiteral("providerName"));
        EXPECT_NE(name, nullptr);
        ProviderSheet::State& state = const_cast<ProviderSheet::State&>(sheet->state());
        state.draft.name = "Gateway";
        state.draft.baseURL = server.address() + "/v1";
        state.key = key;
        sheet->runCheck();
        EXPECT_TRUE(QTest::qWaitFor([&] { return sheet->state().result.has_value() && !sheet->state().checking; }, 20000));
        return *sheet->state().result;
    }
};

TEST(ConnectionCheckTest, ACheckThatWorksFillsTheModels) {
    SheetFixture f;
    f.server.script({200, modelList});
    f.server.script({200, toolCall});
    f.server.script({200, toolCall});
    const AIConnectionCheck& result = f.check("sk-loopback-test");
    EXPECT_EQ(result.outcome.verdict, Case::ok);
    EXPECT_TRUE(result.listed);
    ASSERT_EQ(f.sheet->state().models.size(), 2u);
    EXPECT_EQ(f.sheet->state().models[0].tools, true);
    EXPECT_EQ(f.sheet->state().chosen.size(), 2u);
    const auto received = f.server.received();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].requestLine, "GET /v1/models HTTP/1.1");
    bool bearer = false;
    for (const std::string& header : received[1].headers) bearer = bearer || header == "Authorization: Bearer sk-loopback-test";
    EXPECT_TRUE(bearer);
    // Nothing was stored by the check.
    EXPECT_TRUE(f.providers.providers().empty());
    EXPECT_EQ(f.keyring.size(), 0u);
}

TEST(ConnectionCheckTest, AWrongKeyIsRefused) {
    SheetFixture f;
    f.server.script({401, R"({"error":{"message":"invalid x-api-key sk-wrong-key"}})"});
    const AIConnectionCheck& result = f.check("sk-wrong-key");
    EXPECT_EQ(result.outcome.verdict, Case::refused);
    EXPECT_FALSE(result.listed);
    // The result card shows, with its fixes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.sheet->findChild<CheckResultView*>(QStringLiteral("checkResult")) != nullptr; }, 30000));
    // The key the provider quoted back is never shown.
    EXPECT_EQ(f.sheet->state().result->outcome.text.find("sk-wrong-key"), std::string::npos);
}

TEST(ConnectionCheckTest, AServerThatNeverAnswersTimesOut) {
    SheetFixture f;
    // A minute against the one-second limit, so a busy machine's late timeout still comes first.
    for (int i = 0; i < 4; ++i) f.server.script({200, modelList, std::chrono::minutes(1)});
    const AIConnectionCheck& result = f.check("sk-slow");
    EXPECT_EQ(result.outcome.verdict, Case::timeout);
}

TEST(ConnectionCheckTest, ClosingTheSheetCancelsARunningCheck) {
    SheetFixture f;
    // Uncancelled, the check would wait ten minutes for the server's answer or its own limit, so
    // the deadline below, many times what the cancel takes on a slow machine, tells them apart.
    f.providers.setTransport(std::make_shared<QuickTransport>(600));
    for (int i = 0; i < 4; ++i) f.server.script({200, modelList, std::chrono::minutes(10)});
    ProviderSheet::State& state = const_cast<ProviderSheet::State&>(f.sheet->state());
    state.draft.name = "Gateway";
    state.draft.baseURL = f.server.address() + "/v1";
    f.sheet->runCheck();
    EXPECT_TRUE(f.sheet->state().checking);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.server.received().empty(); }, 60000)) << "the check is in flight";
    delete f.sheet.data();
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(60000)) << "the worker ends at once when cancelled";
    EXPECT_TRUE(f.providers.providers().empty());
}

} // namespace
} // namespace kelvo
