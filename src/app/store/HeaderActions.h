#pragma once

#include "app/store/AppStoreCore.h"

namespace kelvo {

/// Wires the buttons every screen's header shares to the store: the sidebar toggle, back and
/// forward through the screen history, and the button that opens or closes the AI panel. Any
/// header with those four callbacks takes them (the view kit's ScreenHeader), so the store knows
/// no widget. The store outlives every screen and its header, so the callbacks hold it by
/// reference.
template <class Header>
void connectHeaderActions(Header& header, AppStore& store) {
    header.onToggleSidebar = [&store](bool autoRail) { store.toggleSidebar(autoRail); };
    header.onBack = [&store] { store.goBack(); };
    header.onForward = [&store] { store.goForward(); };
    header.onOpenChat = [&store] { store.setChatOpen(!store.isChatOpen()); };
}

} // namespace kelvo
