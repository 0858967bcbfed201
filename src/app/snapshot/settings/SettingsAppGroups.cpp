#include "app/snapshot/settings/SettingsAppGroups.h"

#include "app/services/Updater.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/snapshot/settings/SettingsAppBooks.h"
#include "app/snapshot/settings/SettingsAppShot.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Theme.h"
#include "app/views/providers/ProvidersSectionView.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/json/JsonCoding.h"
#include "core/preferences/Preferences.h"

namespace kelvo::Snapshot {

namespace {

constexpr const char* tabChatModels = "Chat models";
constexpr const char* tabPermissions = "Apps & permissions";
constexpr const char* tabUsage = "Usage";

} // namespace

std::function<std::unique_ptr<AppStore>(Workspace)> updateStore(UpdateShown shown, std::vector<std::string> notes) {
    return [shown, notes = std::move(notes)](Workspace books) {
        const auto make = [shown, notes](Preferences& preferences, bool snapshotRun, QObject* parent) -> Updater* {
            Updater::Config config{Updater::feedURL(QStringLiteral("https://updates.kelvo.example/feed.json")),
                                   Updater::Config::build().runningVersion};
            // The fixture's feed answers at once, never over the network; checking never answers.
            const auto fetch = [shown, notes, running = config.runningVersion](
                                   const QUrl&, std::function<void(std::optional<Updater::Response>)> done) {
                if (shown == UpdateShown::checking) return;
                if (shown == UpdateShown::failed) {
                    done(std::nullopt);
                    return;
                }
                UpdateFeed feed;
                feed.version = shown == UpdateShown::available ? "1.4.0" : running;
                feed.url = "https://downloads.kelvo.example/Kelvo-" + feed.version + ".tar.gz";
                feed.released = "2026-12-28";
                feed.notes = notes;
                done(Updater::Response{200, encodeJson(feed)});
            };
            return new Updater(preferences, config, snapshotRun, fetch, parent);
        };
        std::unique_ptr<AppStore> made = store(std::move(books), make);
        made->updater().check();
        return made;
    };
}

void renderSettingsAppAgents(const std::filesystem::path& folder, const std::string& prefix, const Workspace& books,
                             const SettingsAppProviders& providers) {
    // The programs are shown as found, whatever this computer has.
    ChatModelsView::setProgramFinder([](int) { return true; });
    const auto shot = [&](SettingsAppShot made, const Workspace& over) {
        settingsAppScreen(made, over, folder, prefix);
    };
    const auto agents = [](const char* name, const char* tab) {
        SettingsAppShot made;
        made.name = name;
        made.tab = tab;
        return made;
    };
    const auto tall = [](SettingsAppShot made, double height) {
        made.height = height;
        return made;
    };
    const auto withChat = [](SettingsAppShot made, bool folded) {
        made.chat = true;
        made.folded = folded;
        return made;
    };
    bool wroteUsage = false;
    if (!prefix.empty()) {
        settingsAppSetProviders({});
        shot(agents("agents-chat", tabChatModels), books);
        shot(agents("agents-perm", tabPermissions), books);
        shot(agents("agents-usage", tabUsage), books);
        settingsAppSetProviders(providers.all());
        shot(agents("agents-chat-keys", tabChatModels), books);
        wroteUsage = settingsAppAddUsage(settingsAppUsage(providers));
        if (wroteUsage) {
            planLimitsOn();
            shot(agents("agents-usage-month", tabUsage), books);
            planLimitsOff();
        }
        shot(withChat(agents("agents-chat-chat-folded", tabChatModels), true), books);
    } else {
        settingsAppSetProviders({});
        shot(agents("agents-chat-empty", tabChatModels), books);
        shot(agents("agents-usage-empty", tabUsage), books);
        shot(withChat(agents("agents-usage-empty-chat-open", tabUsage), false), books);
        shot(agents("agents-perm", tabPermissions), books);
        shot(tall(agents("agents-perm-full", tabPermissions), 2500), books);
        shot(agents("agents-perm-quiet", tabPermissions), settingsAppQuiet(books));
        shot(tall(agents("agents-perm-quiet-full", tabPermissions), 2400), settingsAppQuiet(books));
        Preferences& preferences = Preferences::standard();
        preferences.set("agentReachAllWorkspaces", JSONValue(false));
        preferences.set("agentCreateWorkspaces", JSONValue("allow"));
        preferences.set("agentToolSet", JSONValue("essential"));
        shot(tall(agents("agents-perm-busy-full", tabPermissions), 2700), settingsAppBusy(books));
        for (const char* key : {"agentReachAllWorkspaces", "agentCreateWorkspaces", "agentToolSet"})
            settingsAppRemove(key);
        settingsAppSetProviders({providers.ollama});
        shot(agents("agents-chat-local", tabChatModels), books);
        shot(agents("agents-usage-local", tabUsage), books);
        settingsAppSetProviders(providers.all());
        shot(agents("agents-chat", tabChatModels), books);
        shot(tall(agents("agents-chat-full", tabChatModels), 1600), books);
        shot(withChat(agents("agents-chat-chat", tabChatModels), true), books);
        wroteUsage = settingsAppAddUsage(settingsAppUsage(providers));
        if (wroteUsage) {
            planLimitsOn();
            shot(agents("agents-usage", tabUsage), books);
            shot(tall(agents("agents-usage-full", tabUsage), 1300), books);
            planLimitsOff();
        }
    }
    settingsAppSetProviders(providers.all());
    if (wroteUsage) settingsAppDeleteUsage();
    ChatModelsView::setProgramFinder({});
}

void renderSettingsAppLooks(const std::filesystem::path& folder, const Workspace& books, bool appearance, bool about) {
    const auto shot = [&](const char* name, SettingsSection section, std::function<void(AppStore&)> prepare = {}) {
        SettingsAppShot made;
        made.name = name;
        made.section = section;
        made.prepare = std::move(prepare);
        return made;
    };
    if (appearance) {
        settingsAppScreen(shot("appearance-light", SettingsSection::appearance,
                               [](AppStore& shown) { shown.setAppearance(AppearanceSetting::light); }),
                          books, folder, "");
        settingsAppScreen(shot("appearance-system", SettingsSection::appearance,
                               [](AppStore& shown) { shown.setAppearance(AppearanceSetting::system); }),
                          books, folder, "");
        settingsAppRemove("appearance");
        for (const char* colour : {"yellow", "lime", "graphite", "pink"}) {
            SettingsAppShot accent =
                shot("", SettingsSection::appearance, [colour](AppStore& shown) { shown.setAccent(colour); });
            accent.name = std::string("appearance-accent-") + colour;
            // The accent is the process's: each shot starts from blue and puts it back.
            Theme::setAccent(AccentColor::blue);
            settingsAppScreen(accent, books, folder, "");
            Theme::setAccent(AccentColor::blue);
        }
        settingsAppRemove("accent");
    }
    if (!about) return;
    const std::vector<std::string> notes{"Scenarios side by side in the Planner",
                                         "Reconciliation remembers the statement you started",
                                         "Fixes a rounding difference in foreign-currency invoices"};
    SettingsAppShot full = shot("about-full", SettingsSection::about);
    full.height = 1700;
    settingsAppScreen(full, books, folder, "");
    for (const auto& [name, shown] :
         {std::pair{"about-checking", UpdateShown::checking}, std::pair{"about-up-to-date", UpdateShown::upToDate},
          std::pair{"about-failed", UpdateShown::failed}, std::pair{"about-available", UpdateShown::available}}) {
        SettingsAppShot about = shot(name, SettingsSection::about);
        about.make = updateStore(shown, notes);
        settingsAppScreen(about, books, folder, "");
    }
    SettingsAppShot chat = shot("about-available-chat", SettingsSection::about);
    chat.make = updateStore(UpdateShown::available, notes);
    chat.chat = true;
    chat.folded = true;
    settingsAppScreen(chat, books, folder, "");
}

} // namespace kelvo::Snapshot
