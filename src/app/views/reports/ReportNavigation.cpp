/*
 * Turns a click on a report into navigation, looking up in the books what the next screen needs
 * before handing it over through the store.
 */
#include "app/views/reports/ReportNavigation.h"

#include <algorithm>

#include "app/store/AppStoreCore.h"
#include "app/store/ScreenHandOver.h"
#include "app/store/state/LedgerState.h"
#include "core/books/WorkspaceCore.h"
#include "core/reports/ReportBooks.h"

namespace kelvo::ReportNavigation {

void openDocument(AppStore& store, const Uuid& id) {
    for (const BusinessDocument& document : store.workspace().documents) {
        if (document.id != id) continue;
        ScreenHandOver::showDocument(store, id, document.kind);
        return;
    }
}

void openLedger(AppStore& store, const Uuid& accountID, const ReportColumn& column) {
    const LocalDate start = column.from.value_or(fiscalYearStart(store.workspace(), column.to));
    store.editState<LedgerState>([&](LedgerState& state) {
        state.ledgerAccountID = accountID;
        // The earlier date becomes the start, so the range never runs backwards: a column from 10
        // March to 1 March opens as 1 March to 1 March.
        state.ledgerRange = DateRange{std::min(start, column.to), column.to};
    });
    store.setScreen(Screen::generalLedger);
}

} // namespace kelvo::ReportNavigation
