#pragma once

#include <functional>

#include "app/ai/AIProviderStore.h"
#include "app/views/providers/AgentSettingsPage.h"
#include "app/views/providers/ProviderSheetView.h"

namespace kelvo {

class AgentChat;

/// Fills the window's entries for the AI provider settings: the settings screen's page (the AI
/// agents page, until the settings screen is built) and the provider sheet. `Page` and `Editor`
/// are the shell's factory types, taken as templates so this area needs nothing of the shell.
/// The chat and the provider store outlive the window.
template <typename Page, typename Editor>
void registerProviderScreens(Page& page, Editor& sheet, AgentChat& chat, AIProviderStore& providers) {
    page = [&chat, &providers](const auto&, AppStore& store, ViewContext& context) -> QWidget* {
        return new AgentSettingsPage(store, context, chat, providers);
    };
    sheet = [&providers](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        const auto* opening = std::get_if<sheets::AIProvider>(&route.sheet);
        if (!opening) return nullptr;
        const std::optional<AIProvider> existing =
            opening->providerID ? providers.provider(*opening->providerID) : std::nullopt;
        return new ProviderSheetView(store, context, providers, opening->kind, existing, opening->step, std::move(close));
    };
}

} // namespace kelvo
