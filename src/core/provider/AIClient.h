#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JSONValue.h"
#include "core/provider/AIClientRecords.h"
#include "core/provider/AIConnectionCheck.h"
#include "core/provider/AIError.h"
#include "core/provider/AIProvider.h"
#include "core/provider/CancelToken.h"
#include "core/provider/HttpTransport.h"

namespace kelvo {

/// The HTTP client of one configured language-model provider: builds every request (address,
/// headers, body, timeout), sends it with retries, reads the JSON reply and turns failures into
/// sentences for the user (`AIError`). It holds no state between calls.
///
/// Every call blocks and is meant for a worker thread. Each takes a cancel token: cancelling it
/// ends a retry wait at once, aborts an exchange in flight, and makes the call throw
/// `CancelledError`.
class AIClient {
public:
    /// Waits between retries; returns early when the token is cancelled. Tests pass one that
    /// only records the waits.
    using Sleeper = std::function<void(double seconds, const CancelToken& cancel)>;
    /// Fills the one argument into a format's "%@" placeholder; the window app installs one
    /// that translates the format first.
    using Localize = std::string (*)(std::string_view format, std::string_view argument);
    /// Extra request headers, name to value.
    using Headers = std::map<std::string, std::string>;
    using Check = AIConnectionCheck;

    /// Sent as "anthropic-version" with every request in the Anthropic format.
    static constexpr std::string_view anthropicVersion = "2026-10-21";
    static constexpr int unreachableStatus = AIError::unreachable;

    /// `transport` sends every exchange and is shared by the copies of this client; `sleeper`
    /// defaults to a real wait on the cancel token.
    AIClient(AIProvider provider, std::string key, std::shared_ptr<HttpTransport> transport, Sleeper sleeper = {});

    [[nodiscard]] const AIProvider& provider() const noexcept { return provider_; }

    /// Replaces the process-wide localisation of the two unreachable messages. Call once at
    /// start-up, before any request.
    static void setLocalize(Localize localize) noexcept;
    [[nodiscard]] static std::string localize(std::string_view format, std::string_view argument);

    // Requests and retries.

    /// The base address without spaces and tabs at its ends and without trailing "/".
    [[nodiscard]] std::string base() const;
    /// The full address of `path` with the provider's query; none when it is not an absolute
    /// URL with a host.
    [[nodiscard]] std::optional<std::string> url(std::string_view path) const;
    /// The request for `path`: a POST of `body` when given, else a GET. Throws `AIError` -3 for
    /// an address that is not valid, and `AIError` without status for a key or header that
    /// holds a line break or NUL (refused before anything is sent).
    [[nodiscard]] HttpRequest request(std::string_view path, const std::optional<JSONValue>& body,
                                      const Headers& extraHeaders, std::optional<double> timeout) const;
    /// Sends `request` (at most three times, see the retry rules in the source) and gives the
    /// reply as JSON, null for a body that is empty or not JSON.
    [[nodiscard]] JSONValue call(const HttpRequest& request, const CancelToken& cancel) const;
    /// The failure sentence for a reply with a failure status.
    [[nodiscard]] static AIError error(int status, const JSONValue& json, std::string_view data, std::string_view name);
    /// "Nothing is answering at …", naming the address (local) or the host.
    [[nodiscard]] static std::string unreachableMessage(const AIProvider& provider);

    // Chat turn.

    /// Sends the conversation with the system text and tools as one turn in the provider's
    /// format. Of `model` only the id is used; `effort` "low", "medium" or "high" is sent where
    /// the format and kind take one.
    [[nodiscard]] AIReply send(const AIModel& model, std::string_view system, const std::vector<AITool>& tools,
                               const std::vector<JSONValue>& messages, std::string_view effort, int maxTokens,
                               std::optional<double> timeout, const CancelToken& cancel) const;
    /// One user message for `provider`: its format, PDFs readable unless it is local.
    [[nodiscard]] static JSONValue userMessage(std::string_view text, const std::vector<AIAttachment>& files,
                                               const AIProvider& provider);
    [[nodiscard]] static JSONValue userMessage(std::string_view text, const std::vector<AIAttachment>& files,
                                               AIFormat format, bool readsPDF);
    /// The messages that carry tool results, in order.
    [[nodiscard]] static std::vector<JSONValue> toolResults(const std::vector<AIToolResult>& results, AIFormat format);

    // Anthropic format.

    struct AnthropicBody {
        JSONValue body;
        Headers headers;
    };
    /// The body of POST "/messages" and the extra headers that go with it. `official` is true
    /// for the Anthropic service itself.
    [[nodiscard]] static AnthropicBody anthropicBody(std::string_view model, std::string_view system,
                                                     const std::vector<AITool>& tools,
                                                     const std::vector<JSONValue>& messages, std::string_view effort,
                                                     int maxTokens, bool official);
    /// Reads a reply whose "content" is an array.
    [[nodiscard]] static AIReply parseAnthropic(const JSONValue& reply);

    // OpenAI format.

    /// The body of POST "/chat/completions".
    [[nodiscard]] static JSONValue openAIBody(AIProviderKind kind, std::string_view model, std::string_view system,
                                              const std::vector<AITool>& tools, const std::vector<JSONValue>& messages,
                                              std::string_view effort, int maxTokens);
    /// Reads a reply whose "choices" is an array and that carries no error message.
    [[nodiscard]] static AIReply parseOpenAI(const JSONValue& reply);

    // Model listing and connection check.

    /// The provider's models, by the route of its kind and format.
    [[nodiscard]] std::vector<AIModel> listModels(const CancelToken& cancel) const;
    /// Lists, merges with `keeping` and test-calls up to `testLimit` models; never throws but
    /// for a cancellation.
    [[nodiscard]] Check check(const std::vector<AIModel>& keeping, int testLimit, const CancelToken& cancel) const;

private:
    /// The request of one chat turn in the provider's format.
    [[nodiscard]] HttpRequest chatRequest(std::string_view model, std::string_view system,
                                          const std::vector<AITool>& tools, const std::vector<JSONValue>& messages,
                                          std::string_view effort, int maxTokens, std::optional<double> timeout) const;
    /// The reply of a one-shot chat request read in the provider's format; throws the
    /// wrong-format error or an error carried inside the reply.
    [[nodiscard]] AIReply readReply(const JSONValue& reply) const;
    /// `text` with every copy of the key masked (some providers quote the key they refused), and a
    /// tail that is the key's beginning, left where a text was cut short.
    [[nodiscard]] std::string withoutKey(std::string text) const;
    /// Sizes of the models of a local Ollama server by name; none on any failure.
    [[nodiscard]] std::optional<std::map<std::string, std::string>> ollamaSizes(const CancelToken& cancel) const;

    AIProvider provider_;
    std::string key_;
    std::shared_ptr<HttpTransport> transport_;
    Sleeper sleeper_;
};

} // namespace kelvo
