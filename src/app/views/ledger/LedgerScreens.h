#pragma once

#include <string>

#include "app/store/EntryPanelParts.h"
#include "app/views/ledger/GeneralLedgerView.h"
#include "app/views/ledger/TransactionsView.h"

namespace kelvo {

/// Fills the window's pages for the general ledger, the transactions and the journal screens.
/// `parts` are the entry panel's parts of the entry editor's area; they must outlive the pages
/// (the program keeps them for its whole run). `Page` is the shell's factory type, taken as a
/// template so this area needs nothing of the shell.
template <typename Page>
void registerLedgerScreens(Page& generalLedger, Page& transactions, Page& journal, const EntryPanelParts& parts) {
    generalLedger = [&parts](const auto&, AppStore& store, ViewContext& context) -> QWidget* {
        return new GeneralLedgerView(store, context, parts);
    };
    const auto list = [&parts](const auto& route, AppStore& store, ViewContext& context) -> QWidget* {
        return new TransactionsView(store, context, parts, route.tab, std::string());
    };
    transactions = list;
    journal = list;
}

} // namespace kelvo
