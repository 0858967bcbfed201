/*
 * Opens a screen on a chosen record by writing the state that screen reads and only then switching
 * to it. The order matters because a page takes its focus when it is built.
 */
#include "app/store/ScreenHandOver.h"

#include "app/store/AppStoreCore.h"
#include "app/store/state/DocumentsState.h"
#include "app/store/state/InvestmentsState.h"
#include "app/store/state/LedgerState.h"
#include "core/books/BooksStart.h"
#include "core/books/WorkspaceCore.h"
#include "core/ledger/JournalIndex.h"

namespace kelvo::ScreenHandOver {

void showDocument(AppStore& store, const Uuid& documentID, DocumentKind kind) {
    store.editState<DocumentsState>([&documentID](DocumentsState& state) { state.focusDocumentID = documentID; });
    // A kind other than `bill` leads to the invoices screen.
    store.setScreen(kind == DocumentKind::bill ? Screen::bills : Screen::invoices);
}

void showEntry(AppStore& store, const Uuid& entryID) {
    const Workspace& books = store.workspace();
    const JournalEntry* entry = JournalIndex::firstWithID(books.entries, entryID);
    // The opening day itself counts as before the start: with an opening day of 31 December, an
    // entry of that date goes to the ledger and one of 1 January to transactions. An id that isn't
    // found also falls through to transactions.
    if (entry && entry->date <= openingDay(books)) {
        const LocalDate month = entry->date.startOfMonth();
        store.editState<LedgerState>([&](LedgerState& state) {
            // Drops the account filter, which could otherwise hide the entry.
            state.ledgerAccountID.reset();
            state.ledgerMonth = month;
            state.ledgerFocusEntryID = entryID;
        });
        store.setScreen(Screen::generalLedger);
        return;
    }
    store.setSelectedEntryID(entryID);
    store.setScreen(Screen::transactions);
}

void showInvestments(AppStore& store, const Uuid& accountID) {
    // The filter first: showing the investments screen keeps it, where any other screen drops it.
    store.editState<InvestmentsState>([&accountID](InvestmentsState& state) { state.investmentsAccountID = accountID; });
    store.setFocusRecordID(std::nullopt);
    store.setScreen(Screen::investments);
}

} // namespace kelvo::ScreenHandOver
