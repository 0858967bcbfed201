/*
 * Holds the JSON field lists, the fallback rules and the hashes of the model and provider records.
 * A provider's optional settings win over the defaults that `ProviderKinds` gives for its kind,
 * and the accessors work this out anew on each call, so a changed field takes effect at once.
 * Whether a provider is local follows from its kind, its address and its models' prices, and both
 * the need for a key and the list of unpriced models build on that answer.
 */
#include "core/provider/AIProvider.h"

#include <algorithm>
#include <cmath>

#include "core/base/HashCombine.h"
#include "core/base/UnicodeText.h"
#include "core/provider/ProviderURL.h"

namespace kelvo {

// The return type is deduced, so code that calls this must come after the definition in the same
// translation unit; the `RecordCoding` instantiations therefore stand below both field lists.
constexpr auto AIModel::jsonFields() {
    return jsonFieldList(jsonRequired<&AIModel::id>("id"), jsonRequired<&AIModel::title>("title"),
                         jsonDefaulted<&AIModel::note>("note"), jsonDefaulted<&AIModel::input>("input"),
                         jsonDefaulted<&AIModel::output>("output"), jsonDefaulted<&AIModel::cacheRead>("cacheRead"),
                         jsonRequired<&AIModel::recommended>("recommended"), jsonDefaulted<&AIModel::size>("size"),
                         jsonDefaulted<&AIModel::tools>("tools"), jsonDefaulted<&AIModel::unavailable>("unavailable"));
}

constexpr auto AIProvider::jsonFields() {
    return jsonFieldList(
        jsonRequired<&AIProvider::id>("id"), jsonRequired<&AIProvider::kind>("kind"),
        jsonRequired<&AIProvider::name>("name"), jsonRequired<&AIProvider::baseURL>("baseURL"),
        jsonRequired<&AIProvider::models>("models"), jsonDefaulted<&AIProvider::monthlyLimit>("monthlyLimit"),
        jsonRequired<&AIProvider::keyHint>("keyHint"), jsonDefaulted<&AIProvider::format>("format"),
        jsonDefaulted<&AIProvider::authStyle>("authStyle"), jsonDefaulted<&AIProvider::authHeader>("authHeader"),
        jsonDefaulted<&AIProvider::extraHeaders>("extraHeaders"), jsonDefaulted<&AIProvider::query>("query"),
        jsonDefaulted<&AIProvider::checkFailed>("checkFailed"));
}

// Relies on `isPriced()` being true only when both `input` and `output` are set, since both are
// dereferenced. Without a cache price the cached share costs the full input price. With input 3,
// output 15 and cacheRead 0.3 the sum is 72,000 + 10,800 + 22,500, giving 0.1053; without
// cacheRead it is 0.2025.
std::optional<double> AIModel::estimatePerMessage() const noexcept {
    if (!isPriced()) return std::nullopt;
    const double cached = cacheRead.value_or(*input);
    return (*input * 24'000 + cached * 36'000 + *output * 1'500) / 1'000'000;
}

std::optional<double> usablePrice(std::optional<double> price) noexcept {
    // NaN compares false with 0, so the finite test is what rejects it. Zero passes as a usable
    // price.
    if (!price || !std::isfinite(*price) || *price < 0) return std::nullopt;
    return price;
}

// An absent name becomes the kind's title, or stays empty for a custom provider, while a given
// empty name is kept as it is. `displayName()` covers the empty case later.
AIProvider::AIProvider(Uuid id, AIProviderKind kind, std::optional<std::string> name,
                       std::optional<std::string> baseURL, std::vector<AIModel> models,
                       std::optional<double> monthlyLimit, std::string keyHint)
    : id(id),
      kind(kind),
      name(name ? std::move(*name)
                : (kind == AIProviderKind::custom ? std::string() : std::string(ProviderKinds::title(kind)))),
      baseURL(baseURL ? std::move(*baseURL) : std::string(ProviderKinds::defaultBaseURL(kind))),
      models(std::move(models)),
      monthlyLimit(monthlyLimit),
      keyHint(std::move(keyHint)) {}

AIFormat AIProvider::apiFormat() const noexcept { return format.value_or(ProviderKinds::format(kind)); }

AIAuthStyle AIProvider::auth() const noexcept { return authStyle.value_or(ProviderKinds::authStyle(kind)); }

// Unlike the format and the auth style, a value that is set but empty counts as not set here.
std::string AIProvider::authHeaderName() const {
    if (authHeader && !authHeader->empty()) return *authHeader;
    return std::string(ProviderKinds::authHeader(kind));
}

std::vector<AIHeader> AIProvider::headers() const {
    std::vector<AIHeader> kept;
    if (!extraHeaders) return kept;
    for (const AIHeader& header : *extraHeaders) {
        // Trimming only decides whether the name is blank; the header is kept untrimmed, in its
        // order and with duplicates.
        if (!trimmedSpacesAndTabs(header.name).empty()) kept.push_back(header);
    }
    return kept;
}

std::string AIProvider::host() const {
    const auto url = ProviderURL::parse(baseURL);
    // An address that does not parse comes back whole, so the result is not always a bare host.
    return url ? url->host : baseURL;
}

bool AIProvider::isLocalAddress() const {
    const auto url = ProviderURL::parse(baseURL);
    if (!url) return false;
    const std::string host = UnicodeText::lowercased(url->host);
    const std::string_view suffix = ".localhost";
    return host == "localhost" || host == "127.0.0.1" || host == "::1" ||
           (host.size() > suffix.size() && host.ends_with(suffix));
}

bool AIProvider::isLocal() const {
    if (ProviderKinds::isLocal(kind)) return true;
    // One priced model is enough to make a loopback address non-local, which changes `needsKey()`
    // and `unpriced()` too. An empty model list leaves it local.
    return isLocalAddress() &&
           std::none_of(models.begin(), models.end(), [](const AIModel& m) { return m.isPriced(); });
}

bool AIProvider::needsKey() const { return !isLocal() && kind != AIProviderKind::custom; }

std::vector<AIModel> AIProvider::unpriced() const {
    std::vector<AIModel> found;
    // At a loopback address of a kind that is not local itself, two unpriced models give an empty
    // list; once one gets a price, the other is reported.
    if (isLocal()) return found;
    std::copy_if(models.begin(), models.end(), std::back_inserter(found),
                 [](const AIModel& m) { return !m.isPriced(); });
    return found;
}

std::optional<AIModel> AIProvider::model(std::string_view id) const {
    const auto found = std::find_if(models.begin(), models.end(), [&](const AIModel& m) { return m.id == id; });
    if (found == models.end()) return std::nullopt;
    // Returns a copy, so changes to it do not reach `models`; with duplicate ids the first one
    // wins.
    return *found;
}

std::string AIProvider::displayName() const { return name.empty() ? std::string(ProviderKinds::title(kind)) : name; }

template struct RecordCoding<AIModel>;
template struct RecordCoding<AIProvider>;

} // namespace kelvo

std::size_t std::hash<kelvo::AIModel>::operator()(const kelvo::AIModel& model) const noexcept {
    using kelvo::hashCombine;
    using kelvo::hashOptional;
    std::size_t seed = std::hash<std::string>{}(model.id);
    hashCombine(seed, std::hash<std::string>{}(model.title));
    hashOptional(seed, model.note);
    hashOptional(seed, model.input);
    hashOptional(seed, model.output);
    hashOptional(seed, model.cacheRead);
    hashCombine(seed, model.recommended);
    hashOptional(seed, model.size);
    hashOptional(seed, model.tools);
    hashOptional(seed, model.unavailable);
    return seed;
}

// Equal providers must hash equal, so a field may be mixed in only if equality compares it too.
// The order of models and headers counts.
std::size_t std::hash<kelvo::AIProvider>::operator()(const kelvo::AIProvider& provider) const noexcept {
    using kelvo::hashCombine;
    using kelvo::hashOptional;
    std::size_t seed = std::hash<kelvo::Uuid>{}(provider.id);
    hashCombine(seed, static_cast<std::size_t>(provider.kind));
    hashCombine(seed, std::hash<std::string>{}(provider.name));
    hashCombine(seed, std::hash<std::string>{}(provider.baseURL));
    hashCombine(seed, provider.models.size());
    for (const kelvo::AIModel& model : provider.models) hashCombine(seed, std::hash<kelvo::AIModel>{}(model));
    hashOptional(seed, provider.monthlyLimit);
    hashCombine(seed, std::hash<std::string>{}(provider.keyHint));
    hashOptional(seed, provider.format);
    hashOptional(seed, provider.authStyle);
    hashOptional(seed, provider.authHeader);
    // Mixing in the presence flag keeps an absent list distinct from an empty one, for which the
    // loop adds nothing.
    hashCombine(seed, provider.extraHeaders.has_value());
    if (provider.extraHeaders) {
        for (const kelvo::AIHeader& header : *provider.extraHeaders)
            hashCombine(seed, std::hash<kelvo::AIHeader>{}(header));
    }
    hashOptional(seed, provider.query);
    hashOptional(seed, provider.checkFailed);
    return seed;
}
