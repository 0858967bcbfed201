/*
 * Turns a goal's destination into a move to another screen. Where that screen needs a selection,
 * its part of the store's state is edited first and the screen is set afterwards. Kinds without a
 * selection only set the screen, and a document is handed over by its id and kind.
 */
#include "app/views/goals/GoalNavigation.h"

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/ReportScreens.h"
#include "app/store/ScreenHandOver.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/PlannerState.h"
#include "app/store/state/ReportsState.h"
#include "core/books/WorkspaceCore.h"

namespace kelvo::GoalNavigation {

namespace {

void planner(AppStore& store, const char* tab) {
    store.editState<PlannerState>([&](PlannerState& state) { state.plannerTab = tab; });
    store.setScreen(Screen::planner);
}

} // namespace

void go(AppStore& store, const GoalDestination& destination) {
    using K = GoalDestination::Kind;
    switch (destination.kind) {
    case K::ledger:
        store.editState<LedgerState>([&](LedgerState& state) {
            state.ledgerAccountID = destination.id;
            state.ledgerRange = DateRange{destination.from, destination.to};
        });
        store.setScreen(Screen::generalLedger);
        return;
    case K::report:
        // The report opens on exactly the range asked for, as a custom period.
        store.editState<ReportsState>([&](ReportsState& state) {
            // A range of 1 January to 31 March gives those two dates as the custom period and 31
            // March as the day. The month is cleared so that an earlier choice does not stay
            // beside the custom range.
            ReportOptions& options = state.reportOptions[destination.report];
            options.month.reset();
            options.customFrom = destination.from;
            options.customTo = destination.to;
            options.day = destination.to;
        });
        store.setScreen(reportScreen(destination.report));
        return;
    case K::investments: store.setScreen(Screen::investments); return;
    case K::recurring: store.setScreen(Screen::recurring); return;
    case K::transactions:
        store.editState<LedgerState>([&](LedgerState& state) {
            state.transactionsMonth = destination.from;
            // An account chosen earlier must not carry over into this visit, so it is cleared.
            // Only the start of the range is used here.
            state.transactionsAccountID.reset();
            state.transactionsOrigin = kelvo::tr("Goals").toStdString();
        });
        store.setScreen(Screen::transactions);
        return;
    case K::budgets: planner(store, "Budgets"); return;
    case K::scenarios: planner(store, "Scenarios"); return;
    case K::document:
        if (!destination.id) return;
        // The hand-over needs the document's own kind, so the document is looked up first. Without
        // an id, or with one that no document has, the screen stays as it is.
        for (const BusinessDocument& document : store.workspace().documents) {
            if (document.id != *destination.id) continue;
            ScreenHandOver::showDocument(store, document.id, document.kind);
            return;
        }
        return;
    case K::aging: store.setScreen(Screen::aging); return;
    case K::overview: store.setScreen(Screen::overview); return;
    }
}

} // namespace kelvo::GoalNavigation
