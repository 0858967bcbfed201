/*
 * Binds a ScreenHeader's shared buttons to the store; the callbacks capture the store by
 * reference, so it must outlive the header.
 */
#include "app/store/HeaderActions.h"

#include "app/store/AppStoreCore.h"
#include "app/views/kit/ScreenHeader.h"

namespace kelvo {

void connectHeaderActions(ScreenHeader& header, AppStore& store) {
    header.onToggleSidebar = [&store](bool autoRail) { store.toggleSidebar(autoRail); };
    header.onBack = [&store] { store.goBack(); };
    header.onForward = [&store] { store.goForward(); };
    header.onOpenChat = [&store] { store.setChatOpen(!store.isChatOpen()); };
}

} // namespace kelvo
