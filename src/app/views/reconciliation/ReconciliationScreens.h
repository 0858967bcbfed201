#pragma once

#include "app/store/AppStoreCore.h"
#include "app/views/reconciliation/ReconciliationView.h"

namespace kelvo {

/// Fills the window's entry for the Reconciliation page. `Page` is the shell's factory type,
/// taken as a template so this area needs nothing of the shell. Adding a missing transaction
/// opens the entry editor through the store's sheet.
template <typename Page>
void registerReconciliationScreens(Page& page) {
    page = [](const auto&, AppStore& store, ViewContext& context) -> QWidget* {
        return new ReconciliationView(store, context);
    };
}

} // namespace kelvo
