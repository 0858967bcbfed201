#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/provider/AIProvider.h"

namespace kelvo {

/// The two built-in model lists with prices (Anthropic and OpenAI). They seed new providers,
/// price models a provider lists without prices, price replies whose model id differs from the
/// chosen one, and mark recommended models of an OpenRouter listing. Built once, never changed.
namespace AICatalog {

/// The three Anthropic models, all recommended.
[[nodiscard]] const std::vector<AIModel>& anthropic();
/// The fifteen OpenAI models; the first three are recommended.
[[nodiscard]] const std::vector<AIModel>& openai();
/// What a new provider of `kind` starts with: all Anthropic models, the recommended OpenAI
/// models, or nothing.
[[nodiscard]] std::vector<AIModel> defaults(AIProviderKind kind);
/// The entry for `id`: its exact id, else the longest entry id that `id` extends with "-"
/// (a dated snapshot); none otherwise.
[[nodiscard]] std::optional<AIModel> known(std::string_view id);
/// `model` with the catalogue's prices filled in when it lacks one of its two prices and the
/// catalogue knows it; otherwise unchanged.
[[nodiscard]] AIModel priced(const AIModel& model);
/// Whether an OpenRouter model id is one of the recommended families (never a "lite" one).
[[nodiscard]] bool isRecommendedOpenRouter(std::string_view id);

} // namespace AICatalog

} // namespace kelvo
