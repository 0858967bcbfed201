#pragma once

#include "app/store/AppStoreCore.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/reconciliation/ReconciliationView.h"

namespace kelvo {

/// Registers the Reconciliation page. Adding a missing transaction opens the entry editor
/// through the store's sheet.
inline void registerReconciliationScreens(ScreenRegistry& screens) {
    screens.page(Screen::reconciliation, [](const PageRoute&, AppStore& store, ViewContext& context) -> QWidget* {
        return new ReconciliationView(store, context);
    });
}

} // namespace kelvo
