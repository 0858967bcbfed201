#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotBooksScreens.h"

#include "app/l10n/Tr.h"
#include "app/snapshot/PaperParts.h"
#include "app/snapshot/chat/ChatShots.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/store/state/EntryState.h"
#include "app/views/analytics/AnalyticsScreens.h"
#include "app/views/attention/AttentionBell.h"
#include "app/views/activity/ActivityScreens.h"
#include "app/views/attention/AttentionParts.h"
#include "app/views/calendar/CalendarScreens.h"
#include "app/views/chat/ChatScreens.h"
#include "app/views/entry/EntryScreens.h"
#include "app/views/goals/GoalsScreens.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/money/Format.h"
#include "app/views/overview/OverviewScreens.h"
#include "app/views/providers/ProviderScreens.h"
#include "app/views/settings/SettingsScreens.h"
#include "app/views/setup/SetupScreens.h"
#include "app/snapshot/SettingsScreenParts.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/reports/ReportOptionsStore.h"
#include "app/views/shell/RootView.h"
#include "app/views/planner/PlannerScreens.h"
#include "app/views/shell/ShellServices.h"
#include "core/records/Attachment.h"

namespace kelvo::Snapshot {

// A screen no area registers shows the shell's titled placeholder, as it does in the program.
const ShellServices& programServices() {
    static const EntryPanelParts entryParts = entryPanelParts();
    static const ShellServices services = [] {
        ShellServices filled;
        registerActivityScreens(filled.pages[Screen::agents]);
        registerCalendarScreens(filled.pages[Screen::calendar]);
        // The home screen with the guided setup, speaking to the chat of the shot being taken.
        OverviewParts overviewParts = overviewAttentionParts();
        overviewParts.setupFlow = setupFlowPart([]() -> AgentChat& { return shotChat(); });
        registerOverviewScreens(filled.pages[Screen::overview], std::move(overviewParts));
        AnalyticsParts analyticsParts;
        analyticsParts.reportOptions = &ReportOptionsStore::options;
        analyticsParts.setReportOptions = &ReportOptionsStore::setOptions;
        registerAnalyticsScreens(filled.pages[Screen::analytics], analyticsParts);
        DocumentPaperParts paperParts = documentPaperParts();
        paperParts.attachments = entryParts.attachments;
        registerBooksScreens(filled, entryParts, paperParts);
        // Shots ask no chat and open no mail.
        registerGoalsScreens(filled.pages[Screen::goals], filled.editors[EditorKind::goal], GoalsServices{});
        registerPlannerScreens(filled.pages[Screen::planner], filled.editors[EditorKind::budget],
                               filled.editors[EditorKind::adjustment], {});
        // The bell in each screen's corner; a snapshot run tells no launcher.
        filled.attentionBell = [](AppStore& books, ViewContext& bellContext) -> QWidget* {
            return new AttentionBell(books, bellContext);
        };
        registerProviderScreens(filled.editors[EditorKind::aiProvider], AIProviderStore::shared());
        static const SettingsParts settingsParts = settingsScreenParts(snapshotChat(), AIProviderStore::shared());
        registerSettingsScreen(filled.pages[Screen::settings], settingsParts);
        // The chat panel over the chat the shot shows (a fresh one unless the shot set one).
        filled.chatPanel = [](AppStore& books, ViewContext& panelContext) -> QWidget* {
            return new ChatPanel(books, shotChat(), AIProviderStore::shared(), panelContext);
        };
        return filled;
    }();
    return services;
}

namespace {

// Services of one shot, kept by the root view that reads them, as a child of it.
class ShotServices : public QObject {
public:
    ShotServices(std::shared_ptr<const ShellServices> services, QObject* parent)
        : QObject(parent), services_(std::move(services)) {}

private:
    std::shared_ptr<const ShellServices> services_;
};

} // namespace

namespace {

// Money is written through one shared formatting state, which the last store made set to its
// books' currency; a shot puts back its own store's before its view is made, so a shot of
// dollar books taken after one of rupiah books writes dollars.
void formatFor(const AppStore& store) { Format::setReportingCurrency(store.workspace().reporting); }

} // namespace

SnapshotView rootView(AppStore& store) {
    return [&store](ViewContext& context) {
        formatFor(store);
        auto* root = new RootView(store, programServices());
        root->context().setSnapshot(context.isSnapshot());
        return static_cast<QWidget*>(root);
    };
}

SnapshotView rootView(AppStore& store, Screen screen, PageFactory page) {
    auto services = std::make_shared<ShellServices>(programServices());
    services->pages[screen] = std::move(page);
    return [&store, services = std::shared_ptr<const ShellServices>(std::move(services))](ViewContext& context) {
        formatFor(store);
        auto* root = new RootView(store, *services);
        new ShotServices(services, root);
        root->context().setSnapshot(context.isSnapshot());
        return static_cast<QWidget*>(root);
    };
}

SnapshotView editorView(AppStore& store, EditorSheet sheet) {
    return [&store, sheet](ViewContext& context) -> QWidget* {
        formatFor(store);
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
        const ShellServices& services = programServices();
        const auto factory = found ? services.editors.find(found->editor) : services.editors.end();
        if (factory != services.editors.end() && factory->second)
            if (QWidget* editor = factory->second(*found, store, context, [] {})) return editor;
        // An editor no area registers yet, or one that refuses the sheet's payload, shows its
        // title, as the window's sheet host does.
        auto* placeholder = new TextLabel(Theme::ui(), ColorRole::textSecondary);
        placeholder->setContentsMargins(24, 24, 24, 24);
        placeholder->setText(found ? kelvo::tr(editorTitle(found->editor, found->refund)) : QString());
        return placeholder;
    };
}

} // namespace kelvo::Snapshot
