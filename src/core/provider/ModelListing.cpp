// Model listing: four routes by kind and format, each tolerant of whatever the provider sends.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>

#include "core/provider/AICatalog.h"
#include "core/provider/AIClient.h"
#include "core/provider/ProviderJSON.h"
#include "core/provider/ProviderURL.h"

namespace kelvo {

namespace {

// Decides which address is asked and how the reply is read.
enum class ListingRoute { anthropic, openai, openrouter, generic };

// Kind and format must both fit for the first two routes. An `openai` provider set to another
// format therefore falls through to `generic`, while `openrouter` is chosen by kind alone.
ListingRoute routeOf(const AIProvider& provider) {
    const AIFormat format = provider.apiFormat();
    if (ProviderKinds::isAnthropic(provider.kind) && format == AIFormat::anthropic) return ListingRoute::anthropic;
    if (provider.kind == AIProviderKind::openai && format == AIFormat::openai) return ListingRoute::openai;
    if (provider.kind == AIProviderKind::openrouter) return ListingRoute::openrouter;
    return ListingRoute::generic;
}

/// The ids of the elements of "data" that are objects with an "id" string or number.
std::vector<std::string> listedIDs(const JSONValue& reply) {
    std::vector<std::string> ids;
    for (const JSONValue& element : ProviderJSON::array(reply, "data")) {
        const JSONValue* id = element["id"];
        if (id == nullptr) continue;
        // Numbers are taken as ids too, in their text form. Elements of any other kind are skipped
        // rather than failing the listing.
        if (id->kind() != JSONValue::Kind::string && id->kind() != JSONValue::Kind::number) continue;
        if (auto text = id->string()) ids.push_back(std::move(*text));
    }
    return ids;
}

// Walks the catalogue rather than the reply, so the result has the catalogue's order and details,
// and a repeated id in the reply adds nothing.
std::vector<AIModel> catalogueListed(const std::vector<AIModel>& catalogue, const std::set<std::string>& listed) {
    std::vector<AIModel> kept;
    std::copy_if(catalogue.begin(), catalogue.end(), std::back_inserter(kept),
                 [&](const AIModel& m) { return listed.contains(m.id); });
    return kept;
}

// Listed ids unknown to the catalogue are dropped. When none match, the whole catalogue is
// returned, so this route doesn't yield an empty list just because the reply held nothing
// familiar.
std::vector<AIModel> anthropicModels(const JSONValue& reply) {
    const auto ids = listedIDs(reply);
    auto kept = catalogueListed(AICatalog::anthropic(), {ids.begin(), ids.end()});
    return kept.empty() ? AICatalog::anthropic() : kept;
}

// The words may stand anywhere in the id: "gpt-4o" passes, while "gpt-4o-audio-preview" is turned
// away by "audio".
bool isChatModelID(std::string_view id) {
    static constexpr std::array<std::string_view, 11> others{"embedding",  "tts",    "whisper",  "dall-e",
                                                             "image",      "audio",  "realtime", "transcribe",
                                                             "moderation", "search", "instruct"};
    return id.starts_with("gpt-") && std::none_of(others.begin(), others.end(), [&](std::string_view w) {
               return id.find(w) != std::string_view::npos;
           });
}

std::vector<AIModel> openAIModels(const JSONValue& reply) {
    const auto ids = listedIDs(reply);
    auto models = catalogueListed(AICatalog::openai(), {ids.begin(), ids.end()});
    // A set, so the extra models come out sorted by id and without duplicates.
    std::set<std::string> extra;
    for (const std::string& id : ids) {
        const bool known = std::any_of(models.begin(), models.end(), [&](const AIModel& m) { return m.id == id; });
        if (isChatModelID(id) && !known) extra.insert(id);
    }
    // Has to follow the loop above, which compares ids with the matched entries only. The full
    // catalogue can't repeat an extra id: had the reply listed a catalogue id, `models` would not
    // be empty.
    if (models.empty()) models = AICatalog::openai();
    for (const std::string& id : extra) {
        AIModel model;
        model.id = id;
        model.title = id;
        models.push_back(std::move(model));
    }
    return models;
}

// Turns a price per token into one per million tokens: 0.000003 becomes 3. A missing pricing
// object, key or number gives no price, which differs from a price of 0.
std::optional<double> perMillion(const JSONValue* pricing, std::string_view key) {
    if (pricing == nullptr) return std::nullopt;
    const JSONValue* price = (*pricing)[key];
    if (price == nullptr) return std::nullopt;
    const auto perToken = price->number();
    // A listing gives "-1" for a price it cannot state: that is no price, not a refund.
    return usablePrice(perToken ? std::optional(*perToken * 1'000'000) : std::nullopt);
}

std::vector<AIModel> openRouterModels(const JSONValue& reply) {
    std::vector<AIModel> models;
    for (const JSONValue& element : ProviderJSON::array(reply, "data")) {
        if (element.object() == nullptr) continue;
        auto id = ProviderJSON::text(element, "id");
        if (!id) continue;
        const auto& parameters = ProviderJSON::array(element, "supported_parameters");
        const bool tools = std::any_of(parameters.begin(), parameters.end(), [](const JSONValue& p) {
            return (p.kind() == JSONValue::Kind::string || p.kind() == JSONValue::Kind::number) &&
                   p.string() == "tools";
        });
        // Models that don't declare tool support are left out of the list altogether.
        if (!tools) continue;
        AIModel model;
        // Reads `*id` as the fallback title, so it must come before the id is moved away below.
        model.title = ProviderJSON::text(element, "name").value_or(*id);
        const JSONValue* pricing = element["pricing"];
        model.input = perMillion(pricing, "prompt");
        model.output = perMillion(pricing, "completion");
        model.cacheRead = perMillion(pricing, "input_cache_read");
        model.recommended = AICatalog::isRecommendedOpenRouter(*id);
        model.id = std::move(*id);
        models.push_back(std::move(model));
    }
    // Recommended models come first, then titles in byte order, where "Zeta" precedes "alpha".
    // Models with equal titles keep the order of the reply.
    std::stable_sort(models.begin(), models.end(), [](const AIModel& a, const AIModel& b) {
        if (a.recommended != b.recommended) return a.recommended;
        return a.title < b.title;
    });
    return models;
}

// Accepts three shapes: an array under "data", one under "models", or a reply that is itself an
// array. Anything else gives an empty list, not an error.
std::vector<AIModel> genericModels(const JSONValue& reply) {
    const JSONValue::Array* elements = nullptr;
    for (const char* key : {"data", "models"}) {
        const JSONValue* member = reply[key];
        // A member that is present but not an array is passed over, so the next key still gets its
        // chance.
        if (member && member->array()) {
            elements = member->array();
            break;
        }
    }
    if (elements == nullptr) elements = reply.array();
    std::vector<AIModel> models;
    if (elements == nullptr) return models;
    for (const JSONValue& element : *elements) {
        std::optional<std::string> id;
        std::optional<std::string> title;
        // A bare string or number serves as both id and title.
        if (element.kind() == JSONValue::Kind::number || element.kind() == JSONValue::Kind::string) {
            id = element.string();
        } else if (element.object() != nullptr) {
            id = ProviderJSON::text(element, "id");
            // "name" is the second choice for the id and for the title, so an object holding only
            // a name still becomes a model.
            if (!id) id = ProviderJSON::text(element, "name");
            title = ProviderJSON::text(element, "display_name");
            if (!title) title = ProviderJSON::text(element, "name");
        }
        if (!id) continue;
        AIModel model;
        model.title = title.value_or(*id);
        model.id = std::move(*id);
        models.push_back(AICatalog::priced(model));
    }
    return models;
}

/// A byte count in decimal units as a file size: "512 bytes", "12 KB", "4.7 GB".
std::string fileSizeText(double bytes) {
    static constexpr std::array<const char*, 5> units{"KB", "MB", "GB", "TB", "PB"};
    // Expects a finite value that isn't negative, which `ollamaSizes` ensures. The cast cuts off
    // fractions, so 999.9 reads "999 bytes".
    if (bytes < 1000) {
        const auto whole = static_cast<long long>(bytes);
        return std::to_string(whole) + (whole == 1 ? " byte" : " bytes");
    }
    double value = bytes / 1000;
    std::size_t unit = 0;
    // Move up a unit where the rounded figure would read 1000 (at no decimals for KB, one above).
    while (unit + 1 < units.size() && value >= (unit == 0 ? 999.5 : 999.95)) {
        // For example, 999,400 bytes is 999.4 KB and stays "999 KB", while 999,600 bytes passes
        // 999.5 and becomes "1.0 MB". The bound on `unit` keeps very large values in PB.
        value /= 1000;
        ++unit;
    }
    char text[64];
    std::snprintf(text, sizeof text, unit == 0 ? "%.0f %s" : "%.1f %s", value, units[unit]);
    return text;
}

} // namespace

// Sends the request that fits the route and hands the parsed reply to the matching reader. Errors
// from `call` pass through to the caller, and `check` relies on them to tell a refused key from an
// unreachable server.
std::vector<AIModel> AIClient::listModels(const CancelToken& cancel) const {
    const ListingRoute route = routeOf(provider_);
    switch (route) {
    case ListingRoute::anthropic:
        return anthropicModels(call(request("/models?limit=100", std::nullopt, {}, std::nullopt), cancel));
    case ListingRoute::openai: return openAIModels(call(request("/models", std::nullopt, {}, std::nullopt), cancel));
    case ListingRoute::openrouter:
        // The public model list answers without a key; asking for the key first makes a
        // refused key fail the listing.
        if (!key_.empty()) (void)call(request("/key", std::nullopt, {}, std::nullopt), cancel);
        return openRouterModels(call(request("/models", std::nullopt, {}, std::nullopt), cancel));
    case ListingRoute::generic: break;
    }
    std::vector<AIModel> models = genericModels(call(request("/models", std::nullopt, {}, 30.0), cancel));
    if (provider_.kind == AIProviderKind::local) {
        // Sizes are an extra for local providers. Without an answer the models stay as they are;
        // with one, a model missing from the map has its size cleared.
        if (const auto sizes = ollamaSizes(cancel)) {
            for (AIModel& model : models) {
                const auto found = sizes->find(model.id);
                model.size = found == sizes->end() ? std::nullopt : std::optional(found->second);
            }
        }
    }
    return models;
}

std::optional<std::map<std::string, std::string>> AIClient::ollamaSizes(const CancelToken& cancel) const {
    const std::string address = base();
    // The size list lives beside the "/v1" root, not under it: the last three characters are cut,
    // so "host/v1" leads to "host/api/tags". A base with any other ending is not asked.
    if (!address.ends_with("/v1")) return std::nullopt;
    const auto tags = ProviderURL::parse(address.substr(0, address.size() - 3) + "/api/tags");
    if (!tags) return std::nullopt;
    // Built by hand and sent straight to the transport, so it carries no headers, and thus no key,
    // and uses the default GET and 60 seconds.
    HttpRequest plain;
    plain.url = tags->text;
    const HttpResult result = transport_->exchange(plain, cancel);
    // A failed size request must not fail the listing, so it only gives no sizes. A cancellation
    // is different: the transport throws it, and it ends the listing.
    if (result.failure != HttpResult::Failure::none) return std::nullopt;
    JSONValue reply;
    try {
        reply = ProviderJSON::parseReply(result.body);
    } catch (const Error&) {
        return std::nullopt;
    }
    std::map<std::string, std::string> sizes;
    for (const JSONValue& element : ProviderJSON::array(reply, "models")) {
        if (element.object() == nullptr) continue;
        const JSONValue* name = element["name"];
        const JSONValue* size = element["size"];
        if (name == nullptr || size == nullptr) continue;
        if (name->kind() != JSONValue::Kind::string && name->kind() != JSONValue::Kind::number) continue;
        const auto key = name->string();
        const auto bytes = size->number();
        // Keeps out values that `fileSizeText` can't convert. One bad entry costs only its own
        // size.
        if (!key || !bytes || !std::isfinite(*bytes) || *bytes < 0) continue;
        // When a name occurs twice, the later entry wins.
        sizes[*key] = fileSizeText(*bytes);
    }
    return sizes;
}

} // namespace kelvo
