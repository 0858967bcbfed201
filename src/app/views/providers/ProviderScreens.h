#pragma once

#include <functional>

#include "app/ai/AIProviderStore.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/providers/ProviderSheetView.h"

namespace kelvo {

/// Registers the provider sheet; the settings screen's AI agents page shows this area's
/// sections through the store's `SettingsParts`. The provider store outlives the window.
inline void registerProviderScreens(ScreenRegistry& screens, AIProviderStore& providers) {
    screens.editor(EditorKind::aiProvider,
                   [&providers](const SheetRoute& route, AppStore& store, ViewContext& context,
                                std::function<void()> close) -> QWidget* {
                       const auto* opening = std::get_if<sheets::AIProvider>(&route.sheet);
                       if (!opening) return nullptr;
                       const std::optional<AIProvider> existing =
                           opening->providerID ? providers.provider(*opening->providerID) : std::nullopt;
                       return new ProviderSheetView(store, context, providers, opening->kind, existing, opening->step,
                                                    std::move(close));
                   });
}

} // namespace kelvo
