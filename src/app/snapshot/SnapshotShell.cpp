#include "app/snapshot/SnapshotShell.h"

#include "app/store/state/EntryState.h"
#include "app/views/banking/BankingScreens.h"
#include "app/views/chart/ChartScreens.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/Theme.h"
#include "app/views/ledger/LedgerScreens.h"
#include "app/views/reconciliation/ReconciliationScreens.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/TextLabel.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/ShellServices.h"

namespace kelvo::Snapshot {

namespace {

// The window's own screen areas, as the program registers them; a screen without one shows
// the shell's titled placeholder, as it does in the program.
const ShellServices& services() {
    static const EntryPanelParts entryParts;
    static const ShellServices services = [] {
        ShellServices filled;
        registerChartScreens(filled.pages[Screen::chartOfAccounts], filled.editors[EditorKind::account],
                             filled.editors[EditorKind::renameGroup]);
        registerLedgerScreens(filled.pages[Screen::generalLedger], filled.pages[Screen::transactions],
                              filled.pages[Screen::journal], entryParts);
        registerBankingScreens(filled.pages[Screen::banking], filled.editors[EditorKind::bankAccount],
                               filled.editors[EditorKind::importStatement]);
        registerReconciliationScreens(filled.pages[Screen::reconciliation]);
        return filled;
    }();
    return services;
}

} // namespace

SnapshotView rootView(AppStore& store) {
    return [&store](ViewContext& context) {
        auto* root = new RootView(store, services());
        root->context().setSnapshot(context.isSnapshot());
        return static_cast<QWidget*>(root);
    };
}

SnapshotView editorView(AppStore& store, EditorSheet sheet) {
    return [&store, sheet](ViewContext& context) -> QWidget* {
        SheetInputs inputs;
        inputs.books = &store.workspace();
        inputs.today = store.today();
        const EntryState& entry = store.state<EntryState>();
        inputs.newEntryDate = entry.newEntryDate;
        inputs.lastTransactionKind = entry.lastTransactionKind;
        inputs.lastBankAccountID = entry.lastBankAccountID;
        inputs.reconciling = store.reconciling();
        const auto route = sheetRoute(sheet, inputs);
        const auto* found = std::get_if<SheetRoute>(&route);
        const auto factory = found ? services().editors.find(found->editor) : services().editors.end();
        if (factory != services().editors.end() && factory->second) return factory->second(*found, store, context, [] {});
        // An editor no area registers yet shows its title, as the window's sheet host does.
        auto* placeholder = new TextLabel(Theme::ui(), ColorRole::textSecondary);
        placeholder->setContentsMargins(24, 24, 24, 24);
        placeholder->setText(found ? kelvo::tr(editorTitle(found->editor, found->refund)) : QString());
        return placeholder;
    };
}

} // namespace kelvo::Snapshot
