#include "core/provider/AIClient.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "core/json/JsonError.h"
#include "core/provider/ProviderJSON.h"
#include "core/provider/ProviderURL.h"

namespace kelvo {

namespace {

std::string fillPlaceholder(std::string_view format, std::string_view argument) {
    std::string text(format);
    if (const auto at = text.find("%@"); at != std::string::npos) text.replace(at, 2, argument);
    return text;
}

std::atomic<AIClient::Localize> installedLocalize{&fillPlaceholder};

bool isRetriedStatus(int status) {
    static constexpr std::array<int, 7> retried{408, 429, 500, 502, 503, 504, 529};
    return std::find(retried.begin(), retried.end(), status) != retried.end();
}

// The reply as JSON; null for an empty body or one that is not JSON. `tooLarge` tells a body
// refused for holding too many values.
JSONValue parsedOrNull(std::string_view body, bool& tooLarge) {
    tooLarge = false;
    if (body.empty()) return {};
    try {
        return ProviderJSON::parseReply(body);
    } catch (const JsonError& error) {
        tooLarge = error.errorCase() == JsonErrorCase::tooLarge;
        return {};
    } catch (const Error&) {
        return {};
    }
}

// Whether the byte before `at` in `text` ends a word, so a key's first bytes starting at `at`
// would stand as a token of their own.
bool startsToken(std::string_view text, std::size_t at) {
    if (at == 0) return true;
    const auto c = static_cast<unsigned char>(text[at - 1]);
    return !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
}

// The longest part of an error body read before the key is masked: any key that crosses the
// cut lies wholly inside it.
constexpr std::size_t errorDetailBytes = 300;

} // namespace

AIClient::AIClient(AIProvider provider, std::string key, std::shared_ptr<HttpTransport> transport, Sleeper sleeper)
    : provider_(std::move(provider)),
      key_(std::move(key)),
      transport_(std::move(transport)),
      sleeper_(std::move(sleeper)) {
    if (!sleeper_) {
        sleeper_ = [](double seconds, const CancelToken& cancel) { (void)cancel.waitFor(seconds); };
    }
}

void AIClient::setLocalize(Localize localize) noexcept {
    installedLocalize.store(localize ? localize : &fillPlaceholder);
}

std::string AIClient::localize(std::string_view format, std::string_view argument) {
    return installedLocalize.load()(format, argument);
}

std::string AIClient::base() const {
    std::string_view text = trimmedSpacesAndTabs(provider_.baseURL);
    while (text.ends_with('/')) text.remove_suffix(1);
    return std::string(text);
}

std::optional<std::string> AIClient::url(std::string_view path) const {
    std::string address = base() + std::string(path);
    std::string_view query = provider_.query ? trimmedSpacesAndTabs(*provider_.query) : std::string_view();
    while (!query.empty() && (query.front() == '?' || query.front() == '&')) query.remove_prefix(1);
    while (!query.empty() && (query.back() == '?' || query.back() == '&')) query.remove_suffix(1);
    if (!query.empty()) {
        address += address.find('?') != std::string::npos ? "&" : "?";
        address += query;
    }
    const auto parsed = ProviderURL::parse(address);
    if (!parsed) return std::nullopt;
    return parsed->text;
}

HttpRequest AIClient::request(std::string_view path, const std::optional<JSONValue>& body, const Headers& extraHeaders,
                              std::optional<double> timeout) const {
    const auto address = url(path);
    if (!address) {
        throw AIError("That address isn’t valid. It should start with https:// (or http:// on this computer).",
                      AIError::badAddress);
    }
    HttpRequest request;
    request.url = *address;
    request.timeout = timeout.value_or(provider_.isLocal() ? 600.0 : 300.0);
    request.set("Content-Type", "application/json");
    if (!key_.empty()) {
        switch (provider_.auth()) {
        case AIAuthStyle::bearer: request.set("Authorization", "Bearer " + key_, true); break;
        case AIAuthStyle::xApiKey: request.set("x-api-key", key_, true); break;
        case AIAuthStyle::header: {
            const std::string name = provider_.authHeaderName();
            request.set(name.empty() ? "Authorization" : name, key_, true);
            break;
        }
        }
    }
    if (provider_.apiFormat() == AIFormat::anthropic) request.set("anthropic-version", anthropicVersion);
    if (provider_.kind == AIProviderKind::openrouter) request.set("X-Title", "Kelvo");
    for (const auto& [name, value] : extraHeaders) request.set(name, value);
    for (const AIHeader& header : provider_.headers()) {
        // A provider header that takes the key header's name carries the key no longer, but
        // stays masked in dumps all the same: the user may have pasted a key there.
        request.set(trimmedSpacesAndTabs(header.name), header.value, true);
    }
    for (const HttpHeader& header : request.headers) {
        if (breaksHeaderLine(header.name) || breaksHeaderLine(header.value)) {
            throw AIError("The key or a header of " + provider_.displayName() +
                          " holds a line break or a null character, so nothing was sent. Check them in Settings → "
                          "AI agents.");
        }
    }
    if (body) {
        request.method = "POST";
        request.body = body->data(false);
    }
    return request;
}

JSONValue AIClient::call(const HttpRequest& request, const CancelToken& cancel) const {
    int attempt = 0;
    for (;;) {
        cancel.throwIfCancelled();
        const HttpResult result = transport_->exchange(request, cancel);
        using Failure = HttpResult::Failure;
        if (result.failure == Failure::none) {
            bool tooLarge = false;
            JSONValue json = parsedOrNull(result.body, tooLarge);
            if (result.status >= 200 && result.status <= 299) {
                if (tooLarge) {
                    throw AIError("The reply from " + provider_.displayName() +
                                      " is too large to read: it holds more than " +
                                      std::to_string(ProviderJSON::maxReplyValues) +
                                      " values, far more than any answer or model list. Nothing was taken from it.",
                                  AIError::wrongFormat);
                }
                return json;
            }
            if (isRetriedStatus(result.status) && attempt < 2) {
                ++attempt;
                // Fixed waits of 2 s then 4 s; a retry-after header does not change them.
                sleeper_(attempt * 2.0, cancel);
                continue;
            }
            // The key is masked before the body is cut, so no cut can leave part of it behind.
            const std::string head =
                withoutKey(std::string(std::string_view(result.body).substr(0, errorDetailBytes + key_.size())));
            const AIError failure = error(result.status, json, head, provider_.displayName());
            throw AIError(withoutKey(failure.message()), failure.status());
        }
        const bool passing = result.failure == Failure::timedOut || result.failure == Failure::connectionLost;
        if (passing && attempt < 2 && request.timeout > 60) {
            ++attempt;
            continue;
        }
        switch (result.failure) {
        case Failure::timedOut: {
            const auto seconds = static_cast<long long>(std::trunc(request.timeout));
            throw AIError::timedOutAfter(
                "No answer after " + std::to_string(seconds) + " seconds. The service is slow or down.",
                request.timeout * (attempt + 1));
        }
        case Failure::unreachable: throw AIError(unreachableMessage(provider_), AIError::unreachable);
        case Failure::insecure:
            throw AIError(withoutKey(result.failureText.empty() ? "The secure connection failed." : result.failureText),
                          AIError::insecure);
        case Failure::connectionLost:
            throw AIError(
                withoutKey(result.failureText.empty() ? "The network connection was lost." : result.failureText),
                AIError::noReply);
        default:
            throw AIError(withoutKey(result.failureText.empty() ? "The request failed." : result.failureText),
                          AIError::noReply);
        }
    }
}

std::string AIClient::withoutKey(std::string text) const {
    // Shorter keys are left alone: masking every match of a two-letter "key" would garble the
    // sentence and hide nothing.
    if (key_.size() < 8) return text;
    for (auto at = text.find(key_); at != std::string::npos; at = text.find(key_, at + 3))
        text.replace(at, key_.size(), "•••");
    // A text cut short (by the provider or on its way here) may end in the key's first bytes.
    // Any such tail is masked where it starts a token; glued to a word it is masked from four
    // bytes on, so a word that merely ends in the key's first letter keeps its spelling.
    for (std::size_t length = std::min(key_.size() - 1, text.size()); length > 0; --length) {
        const std::size_t at = text.size() - length;
        if (text.compare(at, length, key_, 0, length) != 0) continue;
        if (length >= 4 || startsToken(text, at)) text.replace(at, length, "•••");
        break;
    }
    return text;
}

AIError AIClient::error(int status, const JSONValue& json, std::string_view data, std::string_view name) {
    std::optional<std::string> detail;
    if (const JSONValue* inner = json["error"]) detail = ProviderJSON::text(*inner, "message");
    if (!detail) detail = ProviderJSON::text(json, "error");
    if (!detail) detail = ProviderJSON::text(json, "message");
    if (!detail) detail = ProviderJSON::text(json, "detail");
    if (!detail) detail = ProviderJSON::utf8Prefix(data, errorDetailBytes);
    const std::string who(name);
    std::string message;
    if (status == 401 || status == 403) {
        message = who + " refused the key. Check it in Settings → AI agents.";
    } else if (status == 402) {
        message = who + " says the account is out of credit. " + *detail;
    } else if (status == 404) {
        message = who + " doesn’t know that model or address. " + *detail;
    } else if (status == 429) {
        message = who + " is limiting requests right now. Try again in a minute.";
    } else if (status >= 500 && status <= 599) {
        message = who + " is having trouble right now. Try again in a minute.";
    } else if (!detail->empty()) {
        message = *detail;
    } else {
        message = who + " answered with an error (" + std::to_string(status) + ").";
    }
    return AIError(message, status);
}

std::string AIClient::unreachableMessage(const AIProvider& provider) {
    if (provider.isLocal()) {
        return localize("Nothing is answering at %@. Start Ollama or LM Studio first.", provider.baseURL);
    }
    const auto parsed = ProviderURL::parse(provider.baseURL);
    return localize("Nothing is answering at %@. Check the address.", parsed ? parsed->host : provider.baseURL);
}

} // namespace kelvo
