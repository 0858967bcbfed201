// libFuzzer target for what language-model providers send back: any bytes as the body of a
// chat reply in both wire formats, and as the body of every model listing route, go through
// the parsers and readers without a crash; every price read is finite and not negative, and
// every token count is not negative.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "core/provider/AIClient.h"

namespace {

using namespace kelvo;

/// Answers every request with the fuzz bytes and status 200.
class EchoTransport final : public HttpTransport {
public:
    explicit EchoTransport(std::string body) : body_(std::move(body)) {}
    HttpResult exchange(const HttpRequest&, const CancelToken&) override {
        HttpResult result;
        result.status = 200;
        result.body = body_;
        return result;
    }

private:
    std::string body_;
};

void checkPrice(const std::optional<double>& price) {
    if (price && (!std::isfinite(*price) || *price < 0)) std::abort();
}

void checkReply(const AIReply& reply) {
    const AIUsageTokens& t = reply.tokens;
    if (t.input < 0 || t.output < 0 || t.cacheRead < 0 || t.cacheWrite < 0) std::abort();
    checkPrice(t.reportedCost);
    (void)reply.assistant.data(false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    JSONValue reply;
    try {
        reply = JSONValue::parse(body);
    } catch (const Error&) {
    }
    checkReply(AIClient::parseAnthropic(reply));
    checkReply(AIClient::parseOpenAI(reply));
    (void)AIClient::error(400, reply, body, "Fuzz");

    const auto transport = std::make_shared<EchoTransport>(body);
    const CancelToken cancel;
    for (const AIProviderKind kind :
         {AIProviderKind::anthropic, AIProviderKind::openai, AIProviderKind::openrouter, AIProviderKind::local}) {
        const AIProvider provider(Uuid(), kind, std::nullopt, std::nullopt, {}, std::nullopt, "");
        const AIClient client(provider, "key", transport, [](double, const CancelToken&) {});
        for (const AIModel& model : client.listModels(cancel)) {
            checkPrice(model.input);
            checkPrice(model.output);
            checkPrice(model.cacheRead);
        }
        const AIConnectionCheck check = client.check({}, 2, cancel);
        for (const AIModel& model : check.models) checkPrice(model.input);
    }
    return 0;
}
