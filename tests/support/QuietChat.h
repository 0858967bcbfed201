#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "core/preferences/Preferences.h"

namespace kelvo::test {

/// A chat whose files live under `folder` ("data", "home") and which finds no agent program on
/// this computer, whatever it has: a test's own, over its own preferences and providers, which
/// outlive it.
inline std::unique_ptr<AgentChat> quietChat(Preferences& preferences, const std::filesystem::path& folder,
                                            AIProviderStore& providers) {
    AgentChat::Options options;
    options.preferences = &preferences;
    options.dataFolder = folder / "data";
    options.home = folder / "home";
    options.providers = &providers;
    options.findProgram = [](AgentBackend) -> std::optional<std::filesystem::path> { return std::nullopt; };
    return std::make_unique<AgentChat>(std::move(options));
}

} // namespace kelvo::test
