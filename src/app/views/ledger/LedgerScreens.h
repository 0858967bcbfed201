#pragma once

#include <string>

#include "app/store/AppStoreCore.h"
#include "app/store/EntryPanelParts.h"
#include "app/store/ScreenRegistry.h"
#include "app/store/state/LedgerState.h"
#include "app/views/ledger/GeneralLedgerView.h"
#include "app/views/ledger/TransactionsView.h"

namespace kelvo {

/// Registers the pages of the general ledger, the transactions and the journal screens.
/// `parts` are the entry panel's parts of the entry editor's area; they must outlive the pages
/// (the program keeps them for its whole run).
inline void registerLedgerScreens(ScreenRegistry& screens, const EntryPanelParts& parts) {
    screens.page(Screen::generalLedger, [&parts](const PageRoute&, AppStore& store, ViewContext& context) -> QWidget* {
        return new GeneralLedgerView(store, context, parts);
    });
    const PageFactory list = [&parts](const PageRoute& route, AppStore& store, ViewContext& context) -> QWidget* {
        return new TransactionsView(store, context, parts,
                                    store.state<LedgerState>().transactionsTab.value_or(std::string(route.tab)),
                                    std::string());
    };
    screens.page(Screen::transactions, list);
    screens.page(Screen::journal, list);
}

} // namespace kelvo
