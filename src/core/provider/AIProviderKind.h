#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/EnumCases.h"
#include "core/json/JsonCodingValues.h"
#include "core/json/JsonFields.h"

namespace kelvo {

/// The wire format a provider speaks. Coded as the case name.
enum class AIFormat : std::uint8_t { openai, anthropic };

/// "openai" and "anthropic", in the order of the format picker.
constexpr auto enumCases(AIFormat) {
    return std::to_array<EnumCase<AIFormat>>({{AIFormat::openai, "openai"}, {AIFormat::anthropic, "anthropic"}});
}

/// "OpenAI-compatible" or "Anthropic-compatible".
[[nodiscard]] std::string_view title(AIFormat format) noexcept;

/// How a provider's key travels. Coded as the case name.
enum class AIAuthStyle : std::uint8_t {
    bearer,  ///< "Authorization: Bearer <key>"
    xApiKey, ///< "x-api-key: <key>"
    header,  ///< the provider's own header name (else "Authorization") with the bare key
};

/// "bearer", "xApiKey" and "header", in the order of the key-style picker.
constexpr auto enumCases(AIAuthStyle) {
    return std::to_array<EnumCase<AIAuthStyle>>(
        {{AIAuthStyle::bearer, "bearer"}, {AIAuthStyle::xApiKey, "xApiKey"}, {AIAuthStyle::header, "header"}});
}

/// "Bearer token", "x-api-key" or "Custom header".
[[nodiscard]] std::string_view title(AIAuthStyle style) noexcept;

/// One extra HTTP header a provider's documentation asks for, stored as the user typed it.
struct AIHeader {
    std::string name;
    std::string value;

    bool operator==(const AIHeader&) const = default;

    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// The closed set of provider kinds: hosted vendors, a company-hosted service, two model
/// servers on this computer and a free-form other provider. Coded as the case name.
enum class AIProviderKind : std::uint8_t {
    anthropic,
    openai,
    openrouter,
    gemini,
    deepseek,
    mistral,
    groq,
    together,
    azure,
    local,    ///< the Ollama server on this computer
    lmstudio, ///< the LM Studio server on this computer
    custom,   ///< any other provider
};

/// The twelve kinds in declaration order; also the order of the add-provider sheet.
constexpr auto enumCases(AIProviderKind) {
    using K = AIProviderKind;
    return std::to_array<EnumCase<K>>({{K::anthropic, "anthropic"},
                                       {K::openai, "openai"},
                                       {K::openrouter, "openrouter"},
                                       {K::gemini, "gemini"},
                                       {K::deepseek, "deepseek"},
                                       {K::mistral, "mistral"},
                                       {K::groq, "groq"},
                                       {K::together, "together"},
                                       {K::azure, "azure"},
                                       {K::local, "local"},
                                       {K::lmstudio, "lmstudio"},
                                       {K::custom, "custom"}});
}

/// What a kind gives a new provider and how the client treats it. All texts are the ones the
/// kind picker and the add-provider sheet show.
namespace ProviderKinds {

/// Every kind, in declaration order (the add-provider sheet's list).
[[nodiscard]] std::array<AIProviderKind, 12> presets() noexcept;

[[nodiscard]] std::string_view title(AIProviderKind kind) noexcept;
[[nodiscard]] std::string_view tagline(AIProviderKind kind) noexcept;
/// Built when asked: hosted vendors without a sentence of their own read "Paid per use to " and
/// the kind's title.
[[nodiscard]] std::string subtitle(AIProviderKind kind);
/// The name of the symbol image shown beside the kind.
[[nodiscard]] std::string_view symbol(AIProviderKind kind) noexcept;
/// Where the user gets a key; empty for the two local servers.
[[nodiscard]] std::string_view keyHelp(AIProviderKind kind) noexcept;
/// The address a new provider of the kind starts with; empty for `custom`.
[[nodiscard]] std::string_view defaultBaseURL(AIProviderKind kind) noexcept;
[[nodiscard]] AIFormat format(AIProviderKind kind) noexcept;
[[nodiscard]] AIAuthStyle authStyle(AIProviderKind kind) noexcept;
/// "api-key" for Azure; empty for every other kind.
[[nodiscard]] std::string_view authHeader(AIProviderKind kind) noexcept;
/// False exactly for the two local servers.
[[nodiscard]] bool needsKey(AIProviderKind kind) noexcept;
/// True exactly for the two local servers.
[[nodiscard]] bool isLocal(AIProviderKind kind) noexcept;
/// True exactly for `AIProviderKind::anthropic`, whose format and key header are its own.
[[nodiscard]] bool isAnthropic(AIProviderKind kind) noexcept;

} // namespace ProviderKinds

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<AIHeader>;

} // namespace kelvo

/// Hashes both fields of a header.
template <>
struct std::hash<kelvo::AIHeader> {
    [[nodiscard]] std::size_t operator()(const kelvo::AIHeader& header) const noexcept;
};
