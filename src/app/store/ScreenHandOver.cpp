#include "app/store/ScreenHandOver.h"

#include "app/store/AppStoreCore.h"
#include "app/store/state/DocumentsState.h"
#include "app/store/state/InvestmentsState.h"

namespace kelvo::ScreenHandOver {

void showDocument(AppStore& store, const Uuid& documentID, DocumentKind kind) {
    store.editState<DocumentsState>([&documentID](DocumentsState& state) { state.focusDocumentID = documentID; });
    store.setScreen(kind == DocumentKind::bill ? Screen::bills : Screen::invoices);
}

void showInvestments(AppStore& store, const Uuid& accountID) {
    // The filter first: showing the investments screen keeps it, where any other screen drops it.
    store.editState<InvestmentsState>([&accountID](InvestmentsState& state) { state.investmentsAccountID = accountID; });
    store.setFocusRecordID(std::nullopt);
    store.setScreen(Screen::investments);
}

} // namespace kelvo::ScreenHandOver
