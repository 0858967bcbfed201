#include "app/snapshot/SnapshotShell.h"

#include "app/views/agents/AgentSheets.h"
#include "app/snapshot/PaperParts.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/views/attention/AttentionBell.h"
#include "app/views/attention/AttentionParts.h"
#include "app/views/calendar/CalendarScreens.h"
#include "app/views/chart/ChartScreens.h"
#include "app/views/contacts/ContactsScreens.h"
#include "app/views/documents/DocumentScreens.h"
#include "app/views/entry/EntryScreens.h"
#include "app/views/ledger/LedgerScreens.h"
#include "app/views/overview/OverviewScreens.h"
#include "app/views/recurring/RecurringScreens.h"
#include "app/views/taxes/TaxesScreens.h"
#include "app/views/providers/ProviderScreens.h"
#include "app/views/settings/SettingsScreens.h"
#include "app/snapshot/SettingsScreenParts.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/ShellServices.h"

namespace kelvo::Snapshot {

namespace {

// The window's own services, with the screen areas the program registers; a screen without
// one shows the shell's titled placeholder, as it does in the program.
const ShellServices& programServices() {
    static const EntryPanelParts entryParts = entryPanelParts();
    static const ShellServices services = [] {
        ShellServices filled;
        registerCalendarScreens(filled.pages[Screen::calendar]);
        registerOverviewScreens(filled.pages[Screen::overview], overviewAttentionParts());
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
        registerContactsScreens(filled.pages[Screen::contacts], filled.editors[EditorKind::contact],
                                filled.editors[EditorKind::taxCode], filled.editors[EditorKind::customerStatement],
                                paperParts);
        registerRecurringScreens(filled.pages[Screen::recurring], filled.editors[EditorKind::recurring]);
        registerTaxesScreens(filled.pages[Screen::taxes], filled.editors[EditorKind::taxPayment],
                             filled.editors[EditorKind::taxFiling]);
        // The bell in each screen's corner; a snapshot run tells no launcher.
        filled.attentionBell = [](AppStore& books, ViewContext& bellContext) -> QWidget* {
            return new AttentionBell(books, bellContext);
        };
        registerProviderScreens(filled.editors[EditorKind::aiProvider], AIProviderStore::shared());
        static const SettingsParts settingsParts = settingsScreenParts(snapshotChat(), AIProviderStore::shared());
        registerSettingsScreen(filled.pages[Screen::settings], settingsParts);
        return filled;
    }();
    return services;
}

// Services of one shot, kept by the root view that reads them, as a child of it.
class ShotServices : public QObject {
public:
    ShotServices(std::shared_ptr<const ShellServices> services, QObject* parent)
        : QObject(parent), services_(std::move(services)) {}

private:
    std::shared_ptr<const ShellServices> services_;
};

} // namespace

SnapshotView rootView(AppStore& store) {
    return [&store](ViewContext& context) {
        auto* root = new RootView(store, programServices());
        root->context().setSnapshot(context.isSnapshot());
        return static_cast<QWidget*>(root);
    };
}

SnapshotView rootView(AppStore& store, Screen screen, PageFactory page) {
    auto services = std::make_shared<ShellServices>(programServices());
    services->pages[screen] = std::move(page);
    return [&store, services = std::shared_ptr<const ShellServices>(std::move(services))](ViewContext& context) {
        auto* root = new RootView(store, *services);
        new ShotServices(services, root);
        root->context().setSnapshot(context.isSnapshot());
        return static_cast<QWidget*>(root);
    };
}

} // namespace kelvo::Snapshot
