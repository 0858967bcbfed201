/*
 * Carries out what the user picks on the investments page, by way of the store. Archiving a
 * holding and removing a name go straight to `perform`, and its result is returned; deleting a
 * trade is first tried on a copy of the books and then put to the user. The remaining functions
 * leave the books alone and change what the window shows.
 */
#include "app/views/investments/InvestmentActions.h"

#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/SettingsState.h"
#include "app/store/ScreenHandOver.h"
#include "core/investments/Holdings.h"
#include "core/investments/TradeRecording.h"

namespace kelvo::InvestmentActions {

// Sets the flag on a copy, so the caller's holding stays as it was; the other fields reach `save`
// just as the caller passed them.
bool archive(AppStore& store, const Holding& holding) {
    Holding archived = holding;
    archived.isArchived = true;
    return store.perform(QStringLiteral("Couldn’t archive"), [archived](Workspace& books) { save(books, archived); });
}

void confirmDeleteTrade(AppStore& store, const InvestmentTrade& trade) {
    const QString failure = QStringLiteral("Couldn’t delete the trade");
    // What the books would refuse (a trade of the closed period, a later sale left without
    // units) is said in place of the question, never after an answer it promised an undo for.
    try {
        // The deletion runs on a copy that is thrown away, so a refusal leaves the store's books
        // untouched and the user sees the reason without being asked.
        Workspace trial = store.workspace();
        deleteTrade(trial, trade.id);
    } catch (const std::exception& error) {
        store.setAlert(AlertMessage{Uuid::random(), kelvo::tr(failure.toStdString()), store.describe(error)});
        return;
    }
    Confirmation ask;
    ask.title = kelvo::tr("Delete this trade?");
    ask.message = kelvo::tr("Its entry goes too, and later sales of this holding are posted again with the new cost. You "
                            "can undo this in Activity.");
    ask.button = kelvo::tr("Delete");
    ask.destructive = true;
    // The answer comes after this function has returned, when `trade` may be gone, so the action
    // holds the id by value and a pointer to the store, which must outlive the question.
    const Uuid id = trade.id;
    AppStore* books = &store;
    ask.action = [books, id, failure] {
        books->perform(failure, [id](Workspace& edited) { deleteTrade(edited, id); });
    };
    store.setConfirmation(std::move(ask));
}

bool removeName(AppStore& store, const HoldingNameRemoval& removal) {
    return store.perform(QStringLiteral("Couldn’t remove the name"), [removal](Workspace& books) {
        removeHoldingName(books, removal.name, removal.kind);
    });
}

void openTransactions(AppStore& store, const Uuid& accountID) {
    // The account is set before the screen changes, so it is already in the state when the
    // transactions come up.
    store.editState<LedgerState>([&](LedgerState& state) { state.transactionsAccountID = accountID; });
    store.setScreen(Screen::transactions);
}

void openEntry(AppStore& store, const Uuid& entryID) {
    ScreenHandOver::showEntry(store, entryID);
}

void openCurrencies(AppStore& store) { store.openSettings(SettingsSection::currencies); }

void newTrade(AppStore& store, std::optional<Uuid> holdingID, TradeKind kind) {
    store.setSheet(EditorSheet{sheets::NewTrade{holdingID, kind}});
}

} // namespace kelvo::InvestmentActions
