#include "app/snapshot/SnapshotShell.h"

#include "app/views/agents/AgentSheets.h"
#include "app/snapshot/PaperParts.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/views/attention/AttentionBell.h"
#include "app/views/chart/ChartScreens.h"
#include "app/views/documents/DocumentScreens.h"
#include "app/views/entry/EntryScreens.h"
#include "app/views/ledger/LedgerScreens.h"
#include "app/views/recurring/RecurringScreens.h"
#include "app/views/providers/ProviderScreens.h"
#include "app/views/settings/SettingsScreens.h"
#include "app/snapshot/SettingsScreenParts.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/ShellServices.h"

namespace kelvo::Snapshot {

SnapshotView rootView(AppStore& store) {
    return [&store](ViewContext& context) {
        // The window's own root view, with the screen areas the program registers; a screen
        // without one shows the shell's titled placeholder, as it does in the program.
        static const EntryPanelParts entryParts = entryPanelParts();
        static const ShellServices services = [] {
            ShellServices filled;
            registerChartScreens(filled.pages[Screen::chartOfAccounts], filled.editors[EditorKind::account],
                                 filled.editors[EditorKind::renameGroup]);
            registerAgentSheets(filled.editors[EditorKind::pendingChanges], filled.editors[EditorKind::proposal]);
            DocumentPaperParts paperParts = documentPaperParts();
            paperParts.attachments = entryParts.attachments;
            registerDocumentScreens(filled.pages[Screen::invoices], filled.pages[Screen::bills],
                                    filled.editors[EditorKind::document], filled.editors[EditorKind::payment],
                                    paperParts);
            registerEntryEditors(filled.editors[EditorKind::entry], filled.editors[EditorKind::voidEntry]);
            registerLedgerScreens(filled.pages[Screen::generalLedger], filled.pages[Screen::transactions],
                                  filled.pages[Screen::journal], entryParts);
            registerRecurringScreens(filled.pages[Screen::recurring], filled.editors[EditorKind::recurring]);
            // The bell in each screen's corner; a snapshot run tells no launcher.
            filled.attentionBell = [](AppStore& books, ViewContext& bellContext) -> QWidget* {
                return new AttentionBell(books, bellContext);
            };
            registerProviderScreens(filled.editors[EditorKind::aiProvider], AIProviderStore::shared());
            static const SettingsParts settingsParts = settingsScreenParts(snapshotChat(), AIProviderStore::shared());
            registerSettingsScreen(filled.pages[Screen::settings], settingsParts);
            return filled;
        }();
        auto* root = new RootView(store, services);
        root->context().setSnapshot(context.isSnapshot());
        return static_cast<QWidget*>(root);
    };
}

} // namespace kelvo::Snapshot
