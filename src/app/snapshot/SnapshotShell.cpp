#include "app/snapshot/SnapshotShell.h"

#include "app/views/chart/ChartScreens.h"
#include "app/views/ledger/LedgerScreens.h"
#include "app/views/recurring/RecurringScreens.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/ShellServices.h"

namespace kelvo::Snapshot {

SnapshotView rootView(AppStore& store) {
    return [&store](ViewContext& context) {
        // The window's own root view, with the screen areas the program registers; a screen
        // without one shows the shell's titled placeholder, as it does in the program.
        static const EntryPanelParts entryParts;
        static const ShellServices services = [] {
            ShellServices filled;
            registerChartScreens(filled.pages[Screen::chartOfAccounts], filled.editors[EditorKind::account],
                                 filled.editors[EditorKind::renameGroup]);
            registerLedgerScreens(filled.pages[Screen::generalLedger], filled.pages[Screen::transactions],
                                  filled.pages[Screen::journal], entryParts);
            registerRecurringScreens(filled.pages[Screen::recurring], filled.editors[EditorKind::recurring]);
            return filled;
        }();
        auto* root = new RootView(store, services);
        root->context().setSnapshot(context.isSnapshot());
        return static_cast<QWidget*>(root);
    };
}

} // namespace kelvo::Snapshot
