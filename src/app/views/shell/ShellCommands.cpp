/*
 * Turns the row picked in the palette into calls on the store, which holds all the state changed
 * here. The action's targets are independent of each other and of its command, so one row can set
 * a focus, switch screen and run a command in a single pass. Nothing is returned: two of the
 * commands report back through a toast.
 */
#include "app/views/shell/ShellCommands.h"

#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "app/store/state/LedgerState.h"
#include "app/store/state/DocumentsState.h"
#include "app/l10n/Tr.h"

namespace kelvo {

void runPaletteAction(const PaletteAction& action, AppStore& store,
                      const std::function<void(const QString&)>& askAgent) {
    // A target that is unset is skipped, not written as empty, so what the store already holds for
    // it stays.
    if (action.focusRecordID) store.setFocusRecordID(action.focusRecordID);
    if (action.focusDocumentID)
        store.editState<DocumentsState>([&action](DocumentsState& state) { state.focusDocumentID = action.focusDocumentID; });
    if (action.ledgerAccountID)
        store.editState<LedgerState>([&action](LedgerState& state) { state.ledgerAccountID = action.ledgerAccountID; });
    if (action.selectedEntryID) store.setSelectedEntryID(action.selectedEntryID);
    if (action.screen) store.setScreen(*action.screen);
    // The check matters: setting an empty sheet is how SheetHost closes an editor, so a row
    // without one must not reach this call.
    if (action.sheet) store.setSheet(action.sheet);
    using Command = PaletteAction::Command;
    switch (action.command) {
    case Command::none: break;
    case Command::openChat: store.setChatOpen(true); break;
    case Command::askAgent:
        store.setChatOpen(true);
        // Calling an empty std::function throws, so the handler is tested first.
        if (askAgent) {
            askAgent(action.question);
        } else {
            Toast toast;
            toast.symbol = QStringLiteral("sparkles");
            toast.text = tr("The AI chat isn’t available in this version yet, so the question wasn’t sent.");
            store.setToast(std::move(toast));
        }
        break;
    case Command::businessProfile: store.openSettings(SettingsSection::business); break;
    case Command::openHelp: store.openHelp(action.helpTopic); break;
    case Command::toggleSidebar: store.toggleSidebar(false); break;
    case Command::createDueDrafts: store.createDueRecurring(); break;
    case Command::importStatement: store.importStatement(); break;
    case Command::importTrades: store.importTrades(); break;
    case Command::backUp:
        // The on-demand copy, as the Settings button makes: the daily one is already there
        // once today's backup exists. A failure raises its own alert.
        if (store.backUpNow()) {
            Toast toast;
            toast.symbol = QStringLiteral("checkmark.circle");
            toast.text = tr("Backed up just now");
            store.setToast(std::move(toast));
        }
        break;
    case Command::exportCopy: store.exportCopy(); break;
    }
}

} // namespace kelvo
