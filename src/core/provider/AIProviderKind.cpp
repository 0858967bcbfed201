/*
 * Answers what a provider kind is called, how it is shown and how its requests are made, from
 * fixed switches and comparisons. The functions share no mutable state, so they can be called in
 * any order. A few build on others: `subtitle` falls back to `title`, `format` and `authStyle` ask
 * `isAnthropic`, and `needsKey` is the reverse of `isLocal`. Adding a kind therefore means going
 * through every switch here, because some have a `default` that accepts it silently. The end of
 * the file holds the JSON coding and the hash of `AIHeader`.
 */
#include "core/provider/AIProviderKind.h"

#include "core/base/HashCombine.h"

namespace kelvo {

// The return type is deduced, so this definition must stand above the `RecordCoding<AIHeader>`
// instantiation further down, which needs the finished type.
constexpr auto AIHeader::jsonFields() {
    return jsonFieldList(jsonRequired<&AIHeader::name>("name"), jsonRequired<&AIHeader::value>("value"));
}

std::string_view title(AIFormat format) noexcept {
    return format == AIFormat::anthropic ? "Anthropic-compatible" : "OpenAI-compatible";
}

std::string_view title(AIAuthStyle style) noexcept {
    switch (style) {
    case AIAuthStyle::bearer: return "Bearer token";
    case AIAuthStyle::xApiKey: return "x-api-key";
    case AIAuthStyle::header: return "Custom header";
    }
    // Reached only by a value outside the enum. The switch has no `default`, so a compiler with
    // switch warnings on can point out a missing case.
    return {};
}

namespace ProviderKinds {

using K = AIProviderKind;

// Copies the kinds out of `enumCases` and drops their names. The 12 is written by hand: it must
// equal the length of that list, since a longer list would be cut off without a sign and a shorter
// one read past its end.
std::array<AIProviderKind, 12> presets() noexcept {
    std::array<AIProviderKind, 12> kinds{};
    const auto cases = enumCases(AIProviderKind{});
    for (std::size_t i = 0; i < kinds.size(); ++i) kinds[i] = cases[i].value;
    return kinds;
}

std::string_view title(AIProviderKind kind) noexcept {
    switch (kind) {
    case K::anthropic: return "Anthropic";
    case K::openai: return "OpenAI";
    case K::openrouter: return "OpenRouter";
    case K::gemini: return "Google Gemini";
    case K::deepseek: return "DeepSeek";
    case K::mistral: return "Mistral";
    case K::groq: return "Groq";
    case K::together: return "Together";
    case K::azure: return "Azure OpenAI";
    case K::local: return "Ollama";
    case K::lmstudio: return "LM Studio";
    case K::custom: return "Other provider";
    }
    return {};
}

std::string_view tagline(AIProviderKind kind) noexcept {
    switch (kind) {
    case K::anthropic: return "Claude · Anthropic format";
    case K::openai: return "GPT · OpenAI format";
    case K::openrouter: return "Many companies, one key";
    case K::gemini: return "Gemini · OpenAI format";
    case K::deepseek: return "DeepSeek · OpenAI format";
    case K::mistral: return "Mistral · OpenAI format";
    case K::groq: return "Fast open models";
    case K::together: return "Open models";
    case K::azure: return "Your company’s Azure";
    case K::local:
    case K::lmstudio: return "On this computer · free";
    case K::custom: return "Any address, any key";
    }
    return {};
}

// Returns an owned string, unlike its neighbours, because the default case joins two pieces.
// Gemini, DeepSeek, Mistral, Groq, Together and Azure take that path, so Gemini reads "Paid per
// use to Google Gemini".
std::string subtitle(AIProviderKind kind) {
    switch (kind) {
    case K::anthropic: return "Claude models, paid per use to Anthropic";
    case K::openai: return "GPT models, paid per use to OpenAI";
    case K::openrouter: return "One key for models from many companies";
    case K::local:
    case K::lmstudio: return "Runs on this computer. Free, and your books never leave.";
    case K::custom: return "Copy these from the provider’s documentation";
    default: return "Paid per use to " + std::string(title(kind));
    }
}

std::string_view symbol(AIProviderKind kind) noexcept {
    switch (kind) {
    case K::openrouter: return "arrow.triangle.branch";
    case K::groq: return "bolt";
    case K::azure: return "building.2";
    case K::local:
    case K::lmstudio: return "cpu";
    case K::custom: return "slider.horizontal.3";
    // A kind without a picture of its own gets the key, so a newly added kind lands here with no
    // compiler warning.
    default: return "key";
    }
}

std::string_view keyHelp(AIProviderKind kind) noexcept {
    switch (kind) {
    case K::anthropic: return "Create one at console.anthropic.com → API keys.";
    case K::openai: return "Create one at platform.openai.com → API keys.";
    case K::openrouter: return "Create one at openrouter.ai → Keys.";
    case K::gemini: return "Create one at aistudio.google.com → Get API key.";
    case K::deepseek: return "Create one at platform.deepseek.com → API keys.";
    case K::mistral: return "Create one at console.mistral.ai → API keys.";
    case K::groq: return "Create one at console.groq.com → API keys.";
    case K::together: return "Create one at together.ai → Settings → API keys.";
    case K::azure:
        return "In the Azure portal: your resource → Keys and Endpoint. Put your resource name in the address.";
    case K::local:
    case K::lmstudio: return "";
    case K::custom: return "From the provider’s own settings or dashboard.";
    }
    return {};
}

// The addresses end without a slash because the request paths bring their own, such as
// "/chat/completions". A trailing slash here would double it.
std::string_view defaultBaseURL(AIProviderKind kind) noexcept {
    switch (kind) {
    case K::anthropic: return "https://api.anthropic.com/v1";
    case K::openai: return "https://api.openai.com/v1";
    case K::openrouter: return "https://openrouter.ai/api/v1";
    case K::gemini: return "https://generativelanguage.googleapis.com/v1beta/openai";
    case K::deepseek: return "https://api.deepseek.com/v1";
    case K::mistral: return "https://api.mistral.ai/v1";
    case K::groq: return "https://api.groq.com/openai/v1";
    case K::together: return "https://api.together.xyz/v1";
    case K::azure: return "https://YOUR-RESOURCE.openai.azure.com/openai/v1";
    case K::local: return "http://localhost:11434/v1";
    case K::lmstudio: return "http://localhost:1234/v1";
    case K::custom: return "";
    }
    return {};
}

// Every kind but Anthropic, `custom` included, starts with the OpenAI format; a provider can
// override that with its own `format`.
AIFormat format(AIProviderKind kind) noexcept { return isAnthropic(kind) ? AIFormat::anthropic : AIFormat::openai; }

// Azure is the one kind that gives the `header` style and also the one for which `authHeader` has
// a name. Keep the two in step: a kind given this style without a name there has no key header of
// its own.
AIAuthStyle authStyle(AIProviderKind kind) noexcept {
    if (isAnthropic(kind)) return AIAuthStyle::xApiKey;
    if (kind == K::azure) return AIAuthStyle::header;
    return AIAuthStyle::bearer;
}

std::string_view authHeader(AIProviderKind kind) noexcept { return kind == K::azure ? "api-key" : ""; }

// True for `custom` as well. That a custom provider's key is optional is decided per provider, in
// `AIProvider::needsKey`.
bool needsKey(AIProviderKind kind) noexcept { return !isLocal(kind); }

bool isLocal(AIProviderKind kind) noexcept { return kind == K::local || kind == K::lmstudio; }

bool isAnthropic(AIProviderKind kind) noexcept { return kind == K::anthropic; }

} // namespace ProviderKinds

// Supplies the code that the header's `extern template` promises; without it, other sources that
// use this coding would fail to link.
template struct RecordCoding<AIHeader>;

} // namespace kelvo

// Covers the same two fields as the defaulted `==`, so equal headers hash alike. Both compare
// exact text: "Api-Key" and "api-key" are different headers here.
std::size_t std::hash<kelvo::AIHeader>::operator()(const kelvo::AIHeader& header) const noexcept {
    std::size_t seed = std::hash<std::string>{}(header.name);
    kelvo::hashCombine(seed, std::hash<std::string>{}(header.value));
    return seed;
}
