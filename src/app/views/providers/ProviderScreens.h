#pragma once

#include <functional>

#include "app/ai/AIProviderStore.h"
#include "app/views/providers/ProviderSheetView.h"

namespace kelvo {

/// Fills the window's entry for the provider sheet; the settings screen's AI agents page shows
/// this area's sections through the store's `SettingsParts`. `Editor` is the shell's factory
/// type, taken as a template so this area needs nothing of the shell. The provider store
/// outlives the window.
template <typename Editor>
void registerProviderScreens(Editor& sheet, AIProviderStore& providers) {
    sheet = [&providers](const auto& route, AppStore& store, ViewContext& context, std::function<void()> close) -> QWidget* {
        const auto* opening = std::get_if<sheets::AIProvider>(&route.sheet);
        if (!opening) return nullptr;
        const std::optional<AIProvider> existing =
            opening->providerID ? providers.provider(*opening->providerID) : std::nullopt;
        return new ProviderSheetView(store, context, providers, opening->kind, existing, opening->step, std::move(close));
    };
}

} // namespace kelvo
