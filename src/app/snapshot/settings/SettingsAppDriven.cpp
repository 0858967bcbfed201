/*
 * Opens live settings windows one after another, clicks named controls in them and writes what
 * appears to PNG files in the given folder. Settings pages are opened through SettingsWindow, each
 * in a scope of its own, so its store and any open popover are gone before the next step.
 * Providers, the usage log, plan limits and the standard preferences outlive a window, so they are
 * set before the window that shows them is built. settingsAppDriven takes them down again at its
 * end, while settingsAppStressDriven leaves that to its caller.
 */
#include "app/snapshot/settings/SettingsAppDriven.h"

#include <QSizeF>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/ai/AIProviderStore.h"
#include "app/chat/AgentChat.h"
#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/investments/InvestmentsStates.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/snapshot/settings/SettingsAppBooks.h"
#include "app/snapshot/settings/SettingsAppShot.h"
#include "app/snapshot/settings/SettingsAppStates.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsState.h"
#include "app/views/providers/ProviderSheetView.h"
#include "app/views/providers/ProvidersSectionView.h"
#include "app/views/settings/model/ChatHistoryPage.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/preferences/Preferences.h"

namespace kelvo::Snapshot {

namespace {

using InvestmentsShots::clickControl;
using InvestmentsShots::control;
using InvestmentsShots::typeInto;

// A settings window over its own store of `books` on `section` (the agents page on `tab`,
// stored first), as tall as `height`, at the run's width. The store lives as long as the drive.
struct SettingsWindow {
    std::unique_ptr<AppStore> store;
    // Declared after the store because its view is built on it: members are destroyed in reverse
    // order, so the drive goes first.
    std::unique_ptr<Drive> drive;

    SettingsWindow(const Workspace& books, SettingsSection section, const char* tab, double height) {
        store = Snapshot::store(books);
        // Set on this store's own preferences before the view exists, so the page is built on the
        // wanted tab; a null `tab` leaves the preference alone.
        if (tab) store->preferences().set("aiAgentsTab", JSONValue(tab));
        store->openSettings(section);
        drive = std::make_unique<Drive>(rootView(*store), QSizeF(windowSize().width, height));
    }
    ~SettingsWindow() { drive->close(); }
    SettingsWindow(const SettingsWindow&) = delete;
    SettingsWindow& operator=(const SettingsWindow&) = delete;
};

// Clicks the control `name` (its `index`th) and shoots the popover it opens, clicking once
// more when none opened; "popover-" + `shot` names the file.
void pop(Drive& drive, const char* name, const std::string& shot, const std::filesystem::path& folder,
         int index = 0) {
    // Built before the control is looked up, so that a missing control can name the file that
    // won't be written: "agents-access" gives popover-agents-access.png.
    const std::filesystem::path file = folder / ("popover-" + shot + ".png");
    QWidget* target = control(drive, QString::fromLatin1(name), index);
    if (!target) {
        say("no control named " + std::string(name));
        say("no popover for " + file.filename().string());
        return;
    }
    clickControl(drive, target);
    if (!drive.popover()) clickControl(drive, target);
    drive.shotPopover(file);
}

// Clicks the control `name` and shoots the window.
void clicked(Drive& drive, const char* name, const std::string& shot, const std::filesystem::path& folder,
             int index = 0) {
    if (QWidget* target = control(drive, QString::fromLatin1(name), index)) clickControl(drive, target);
    else say("no control named " + std::string(name));
    // Unlike in pop(), a missing control doesn't end the step: the window is shot as it stands, so
    // only the printed line tells that nothing was clicked.
    drive.shot(folder / (shot + ".png"));
}

// The question that clearing the chat history asks, shown over the usage tab as a sheet.
void clearHistoryAlert(const Workspace& books, const std::filesystem::path& folder) {
    const SettingsWindow window(books, SettingsSection::agents, "Usage", 1100);
    // The question carries an empty action, so even confirming it here would clear nothing.
    window.store->setConfirmation(ChatHistoryPage::clearQuestion([] {}));
    window.drive->settle(20);
    window.drive->shotSheet(folder / "alert-agents-clear-history.png");
}

// The help page with `text` typed into its search field.
void helpSearch(const Workspace& books, const QString& text, const std::string& shot,
                const std::filesystem::path& folder) {
    const SettingsWindow window(books, SettingsSection::help, nullptr, 900);
    typeInto(*window.drive, QStringLiteral("helpSearch"), text);
    window.drive->shot(folder / (shot + ".png"));
}

// The notifications' hour picker, then the local provider's sheet from its presets: its first
// Continue opens the connect step, its second the models.
void flows(const Workspace& books, const std::filesystem::path& folder) {
    {
        const SettingsWindow window(books, SettingsSection::notifications, nullptr, 1900);
        pop(*window.drive, "notifyHour", "notifications-hour", folder);
    }
    // Must outlive the drive below, whose view builder holds a plain pointer to this store; being
    // declared first, it is destroyed last.
    const std::unique_ptr<AppStore> sheetStore = store(books);
    sheetStore->openSettings(SettingsSection::agents);
    AppStore* shown = sheetStore.get();
    Drive drive(
        [shown](ViewContext& context) -> QWidget* {
            return new ProviderSheetView(*shown, context, AIProviderStore::shared(), AIProviderKind::local, std::nullopt,
                                         1, [] {});
        },
        QSizeF(640, 720));
    // Both passes work on the same sheet, the second clicking in the step the first one opened, so
    // the names must stay in the order of the steps. A missing button is reported and the shot is
    // taken anyway.
    for (const char* shot : {"sheet-flow-ollama-connect", "sheet-flow-ollama-models"}) {
        if (QWidget* next = control(drive, QStringLiteral("sheetContinue"))) clickControl(drive, next);
        else say("no control named sheetContinue");
        drive.settle(60);
        drive.shot(folder / (std::string(shot) + ".png"));
    }
    drive.close();
}

} // namespace

void settingsAppDriven(const Workspace& books, const SettingsAppProviders& providers,
                       const std::filesystem::path& folder) {
    // Without a buffer each line goes out as it is printed, so the lines before a crash aren't
    // lost.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // The run resets at both ends: here so that settings left by an earlier stage don't show in
    // these shots, and at the end for whatever follows.
    settingsAppReset();
    settingsAppSetProviders(providers.all());
    // Reports every program as found, so the chat models page doesn't depend on what is installed
    // on the machine.
    ChatModelsView::setProgramFinder([](int) { return true; });
    // A log already there (the states run's own, or a real one) is left as it is, without a word.
    const bool wroteUsage = !settingsAppHasUsage() && settingsAppAddUsage(settingsAppUsage(providers));
    planLimitsOn();
    // Only the choice of steps differs by option; the setup above and the teardown below run
    // either way.
    if (arguments().has("--flow-only")) {
        flows(books, folder);
    } else {
        {
            const SettingsWindow window(books, SettingsSection::agents, "Chat models", 1100);
            pop(*window.drive, "newChatModel", "agents-default-model", folder);
        }
        {
            const SettingsWindow window(books, SettingsSection::agents, "Chat models", 1100);
            pop(*window.drive, "analysisModel", "agents-analysis-model", folder);
        }
        {
            const SettingsWindow window(books, SettingsSection::agents, "Apps & permissions", 900);
            const std::string first = books.agentSettings.apps.empty() ? "" : books.agentSettings.apps.front().name;
            // With no app in the books the name is just "access-", and pop() reports it if no
            // control has that name. The joined string is a temporary that lives until pop()
            // returns, so its c_str() stays valid during the call.
            pop(*window.drive, ("access-" + first).c_str(), "agents-access", folder);
        }
        // Both pairs deduce to a const char* and a Workspace, though the names differ in length,
        // which lets them share one list; each pass opens a new window over its own books.
        for (const auto& [shot, over] : {std::pair{"after-connect-an-app-full", books},
                                         std::pair{"after-connect-an-app-quiet-full", settingsAppQuiet(books)}}) {
            const SettingsWindow window(over, SettingsSection::agents, "Apps & permissions", 2400);
            clicked(*window.drive, "connectApp", shot, folder);
        }
        {
            const SettingsWindow window(settingsAppBusy(books), SettingsSection::agents, "Apps & permissions", 2700);
            pop(*window.drive, "hiddenAccounts", "agents-hidden-accounts", folder);
        }
        {
            const SettingsWindow window(books, SettingsSection::agents, "Usage", 1100);
            pop(*window.drive, "chatHistoryDays", "agents-keep-history", folder);
        }
        clearHistoryAlert(books, folder);
        // Goes into the standard preferences, not into one window's store, so it has to be set
        // before the window is built and removed by hand below.
        Preferences::standard().set("lockEnabled", JSONValue(true));
        {
            const SettingsWindow window(books, SettingsSection::privacy, nullptr, 900);
            window.drive->settle(30);
            pop(*window.drive, "lockAfterMinutes", "privacy-lock-after", folder);
        }
        // A temporary object is enough: the decisions are kept beyond it, and the window built
        // next shows them until the empty list below replaces them.
        AgentConnections(Preferences::standard(), AgentFolders::standard().data, {}).setDecided(settingsAppConnections());
        {
            const SettingsWindow window(books, SettingsSection::privacy, nullptr, 1300);
            window.drive->settle(30);
            clicked(*window.drive, "flip", "after-privacy-block", folder);
        }
        AgentConnections(Preferences::standard(), AgentFolders::standard().data, {}).setDecided({});
        // Removing the key, rather than storing false, leaves no lock setting behind for the later
        // windows.
        settingsAppRemove("lockEnabled");
        {
            const SettingsWindow window(books, SettingsSection::notifications, nullptr, 1900);
            pop(*window.drive, "notifyCloseDay", "notifications-close-day", folder);
        }
        helpSearch(books, QStringLiteral("invoice"), "after-help-search-invoice", folder);
        helpSearch(books, QStringLiteral("zzzz"), "after-help-search-empty", folder);
        flows(books, folder);
    }
    planLimitsOff();
    // wroteUsage is true only when no log was there and the sample was written. With a log already
    // present the && skips the write, and so this removal as well.
    if (wroteUsage) settingsAppDeleteUsage();
    // An empty function takes away the finder that reported every program as found.
    ChatModelsView::setProgramFinder({});
    settingsAppReset();
}

// Sets up the providers and nothing else: no usage log, plan limits or program finder is installed
// here, so the pages show whatever the calling stage has in place. Since there is no reset at the
// end either, the caller has to run one.
void settingsAppStressDriven(const Workspace& books, const SettingsAppProviders& providers,
                             const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    settingsAppSetProviders(providers.all());
    {
        const SettingsWindow window(books, SettingsSection::agents, "Chat models", 1100);
        pop(*window.drive, "newChatModel", "agents-default-model", folder);
    }
    {
        const SettingsWindow window(books, SettingsSection::agents, "Apps & permissions", 900);
        const std::string first = books.agentSettings.apps.empty() ? "" : books.agentSettings.apps.front().name;
        pop(*window.drive, ("access-" + first).c_str(), "agents-access", folder);
    }
    {
        const SettingsWindow window(books, SettingsSection::agents, "Usage", 1100);
        pop(*window.drive, "chatHistoryDays", "agents-keep-history", folder);
    }
    clearHistoryAlert(books, folder);
    {
        const SettingsWindow window(books, SettingsSection::notifications, nullptr, 2100);
        pop(*window.drive, "notifyHour", "notifications-hour", folder);
    }
    {
        // The page is opened anew for its second picker, so the hour's popover isn't still open
        // over it.
        const SettingsWindow window(books, SettingsSection::notifications, nullptr, 2100);
        pop(*window.drive, "notifyCloseDay", "notifications-close-day", folder);
    }
    helpSearch(books, QStringLiteral("facture"), "after-help-search-facture", folder);
}

} // namespace kelvo::Snapshot
