/*
 * Describes each settings page shot as a SettingsAppShot and hands it to settingsAppScreen with
 * the books and the folder. The small helpers at the top build these descriptions by wrapping one
 * another, and each render function runs one group in a fixed order. Much of what the pages show
 * comes from state that outlasts a shot: installed providers, standard preferences, decided
 * programs, the usage log, plan limits and the accent. A group therefore sets such state just
 * before the shots that need it, and later shots in the group build on it until it is removed. The
 * update states instead come from a store made for the shot, with a fixture in place of the
 * network.
 */
#include "app/snapshot/settings/SettingsAppGroups.h"

#include <array>

#include "app/services/AppLock.h"
#include "app/services/Updater.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/snapshot/settings/SettingsAppBooks.h"
#include "app/snapshot/settings/SettingsAppShot.h"
#include "app/snapshot/settings/SettingsAppStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/Theme.h"
#include "app/views/providers/ProvidersSectionView.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/json/JsonCoding.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/preferences/Preferences.h"

namespace kelvo::Snapshot {

namespace {

// These must match the tab names the agents page knows; the driven windows store the same strings
// under "aiAgentsTab".
constexpr const char* tabChatModels = "Chat models";
constexpr const char* tabPermissions = "Apps & permissions";
constexpr const char* tabUsage = "Usage";

// A page shot of `section`, on the agents tab `tab` when one is given.
SettingsAppShot page(std::string name, SettingsSection section, const char* tab = nullptr) {
    SettingsAppShot made;
    made.name = std::move(name);
    made.section = section;
    if (tab) made.tab = tab;
    return made;
}

// Like the helpers after it, takes the shot by value and returns it changed, so calls nest:
// withChat(tall(page(...), 1600), true) would set height, chat and sidebar on one shot.
SettingsAppShot tall(SettingsAppShot made, double height) {
    made.height = height;
    return made;
}

// The chat is opened either way; `folded` only decides about the sidebar, so
// "agents-usage-empty-chat-open" passes false to keep it unfolded.
SettingsAppShot withChat(SettingsAppShot made, bool folded) {
    made.chat = true;
    made.folded = folded;
    return made;
}

// `prepare` is kept in the shot and called later, so whatever it captures must still be valid
// then; the callers below capture by value.
SettingsAppShot prepared(SettingsAppShot made, std::function<void(AppStore&)> prepare) {
    made.prepare = std::move(prepare);
    return made;
}

// The privacy shots' lock checks every password as wrong, so it can be shown on.
void wrongPasswords(AppStore& shown) {
    // The answer is a default PasswordAnswer given within the call, so the typed password is never
    // looked at and no check stays pending.
    shown.lock().setPasswordCheck(
        [](TypedPassword, std::function<void(PasswordAnswer)> done) { done(PasswordAnswer{}); });
}

// A setting that can't be stored is reported and the group goes on, so the next shot may show the
// old value under the new name.
void setPreference(const char* key, const JSONValue& value) {
    try {
        Preferences::standard().set(key, value);
    } catch (const std::exception& error) {
        say(std::string("couldn't set ") + key + ": " + error.what());
    }
}

// The reminder settings the notifications shots choose, taken away after the group.
constexpr std::array<const char*, 14> notificationKeys{
    "notifyDays.bills",  "notifyDays.invoices", "notifyDays.tax",   "notifyHour",        "notifyCloseDay",
    "notifyAgentReview", "notifyBills",         "notifyOverdue",    "notifyTax",         "notifyQuotes",
    "notifyRepeating",   "notifyInvestments",   "notifyCloseMonth", "notifyAgentWaiting"};

} // namespace

// Nests three functions: the returned maker builds a store, the store calls `make` for its
// updater, and the updater calls `fetch` when it checks. Each captures `shown` and the notes by
// value, because the maker is called after this function has returned and may be called more than
// once.
std::function<std::unique_ptr<AppStore>(Workspace)> updateStore(UpdateShown shown, std::vector<std::string> notes) {
    return [shown, notes = std::move(notes)](Workspace books) {
        const auto make = [shown, notes](Preferences& preferences, bool snapshotRun, QObject* parent) -> Updater* {
            Updater::Config config{Updater::feedURL(QStringLiteral("https://updates.kelvo.example/feed.json")),
                                   Updater::Config::build().runningVersion};
            // The fixture's feed answers at once, never over the network; checking never answers.
            const auto fetch = [shown, notes, running = config.runningVersion](
                                   const QUrl&, std::function<void(std::optional<Updater::Response>)> done) {
                // Leaving without calling `done` keeps the check open, which is the very state
                // this shot shows.
                if (shown == UpdateShown::checking) return;
                // No response at all stands for the failed check, so no feed is built.
                if (shown == UpdateShown::failed) {
                    done(std::nullopt);
                    return;
                }
                UpdateFeed feed;
                // Up to date is reached by offering the running version itself, so it holds for
                // whichever version is built; only the available state names a fixed one.
                feed.version = shown == UpdateShown::available ? "1.4.0" : running;
                feed.url = "https://downloads.kelvo.example/Kelvo-" + feed.version + ".tar.gz";
                feed.released = "2026-12-28";
                feed.notes = notes;
                // The feed is encoded as JSON and answered with status 200, so the updater reads
                // it the way it would read a downloaded one.
                done(Updater::Response{200, encodeJson(feed)});
            };
            return new Updater(preferences, config, snapshotRun, fetch, parent);
        };
        std::unique_ptr<AppStore> made = store(std::move(books), make);
        // Started here, after the store has its updater and before the maker returns; since
        // `fetch` answers within the call, a shot needs no wait for the network.
        made->updater().check();
        return made;
    };
}

void renderSettingsAppNarrow(const std::filesystem::path& folder, const Workspace& books,
                             const SettingsAppProviders& providers) {
    const auto shot = [&](const SettingsAppShot& made) { settingsAppScreen(made, books, folder, "narrow-"); };
    using S = SettingsSection;
    // The three tabs are shot without providers first, since installing them changes what the same
    // tabs show; from the next call on, all of them stay installed to the end of the list.
    settingsAppSetProviders({});
    shot(page("agents-chat", S::agents, tabChatModels));
    shot(page("agents-perm", S::agents, tabPermissions));
    shot(page("agents-usage", S::agents, tabUsage));
    settingsAppSetProviders(providers.all());
    shot(page("agents-chat-keys", S::agents, tabChatModels));
    const bool wroteUsage = settingsAppAddUsage(settingsAppUsage(providers));
    // When the sample log wasn't written the month shot is left out, so no other log is shown
    // under its name.
    if (wroteUsage) {
        planLimitsOn();
        shot(page("agents-usage-month", S::agents, tabUsage));
        planLimitsOff();
    }
    shot(prepared(page("privacy", S::privacy), wrongPasswords));
    shot(page("notifications", S::notifications));
    shot(page("appearance", S::appearance));
    shot(page("help", S::help));
    shot(page("about", S::about));
    shot(withChat(page("agents-chat-chat-folded", S::agents, tabChatModels), true));
    // Deleted only after the last shot, and only if this run wrote it, so a log that was already
    // there survives.
    if (wroteUsage) settingsAppDeleteUsage();
}

// Goes from no providers to the local one alone to all of them, each call replacing the installed
// set. When it returns true the usage log is still in place, and the caller has to delete it after
// its last stage.
bool renderSettingsAppAgents(const std::filesystem::path& folder, const Workspace& books,
                             const SettingsAppProviders& providers) {
    const auto shot = [&](const SettingsAppShot& made, const Workspace& over) {
        settingsAppScreen(made, over, folder, "");
    };
    const auto agents = [](const char* name, const char* tab) { return page(name, SettingsSection::agents, tab); };
    settingsAppSetProviders({});
    shot(agents("agents-chat-empty", tabChatModels), books);
    shot(agents("agents-usage-empty", tabUsage), books);
    shot(withChat(agents("agents-usage-empty-chat-open", tabUsage), false), books);
    shot(agents("agents-perm", tabPermissions), books);
    shot(tall(agents("agents-perm-full", tabPermissions), 2500), books);
    shot(agents("agents-perm-quiet", tabPermissions), settingsAppQuiet(books));
    shot(tall(agents("agents-perm-quiet-full", tabPermissions), 2400), settingsAppQuiet(books));
    // These three are standard preferences, not part of the books, so settingsAppBusy can't carry
    // them; they are set for the one busy shot and removed right after it, before the provider
    // shots.
    setPreference("agentReachAllWorkspaces", JSONValue(false));
    setPreference("agentCreateWorkspaces", JSONValue("allow"));
    setPreference("agentToolSet", JSONValue("essential"));
    shot(tall(agents("agents-perm-busy-full", tabPermissions), 2700), settingsAppBusy(books));
    for (const char* key : {"agentReachAllWorkspaces", "agentCreateWorkspaces", "agentToolSet"}) settingsAppRemove(key);
    settingsAppSetProviders({providers.ollama});
    shot(agents("agents-chat-local", tabChatModels), books);
    shot(agents("agents-usage-local", tabUsage), books);
    settingsAppSetProviders(providers.all());
    shot(agents("agents-chat", tabChatModels), books);
    shot(tall(agents("agents-chat-full", tabChatModels), 1600), books);
    shot(withChat(agents("agents-chat-chat", tabChatModels), true), books);
    const bool wroteUsage = settingsAppAddUsage(settingsAppUsage(providers));
    if (wroteUsage) {
        planLimitsOn();
        shot(agents("agents-usage", tabUsage), books);
        shot(tall(agents("agents-usage-full", tabUsage), 1300), books);
        // The plan limits end with the two usage shots, although the log itself stays.
        planLimitsOff();
    }
    settingsAppSetProviders(providers.all());
    return wroteUsage;
}

void renderSettingsAppPrivacy(const std::filesystem::path& folder, const Workspace& books) {
    // An empty height keeps the usual window size, while 1300 makes room for the longer page.
    // Every shot gets the lock that refuses all passwords.
    const auto shot = [&](const char* name, std::optional<double> height) {
        SettingsAppShot made = prepared(page(name, SettingsSection::privacy), wrongPasswords);
        made.height = height;
        settingsAppScreen(made, books, folder, "");
    };
    shot("privacy", std::nullopt);
    setPreference("lockEnabled", JSONValue(true));
    shot("privacy-locked", std::nullopt);
    // The steps add up: the lock stays on while the programs are decided, and both still hold when
    // approval is turned off, so moving a shot changes what it shows.
    AgentConnections connections(Preferences::standard(), AgentFolders::standard().data, {});
    connections.setDecided(settingsAppConnections());
    shot("privacy-connections", 1300);
    setPreference("agentRequireApproval", JSONValue(false));
    shot("privacy-approval-off", 1300);
    settingsAppRemove("agentRequireApproval");
    settingsAppRemove("lockEnabled");
    // Deciding an empty list takes the programs away again, so later stages don't find them.
    connections.setDecided({});
}

void renderSettingsAppNotifications(const std::filesystem::path& folder, const Workspace& books) {
    const auto shot = [&](const char* name, std::optional<double> height, const Workspace& over) {
        SettingsAppShot made = page(name, SettingsSection::notifications);
        made.height = height;
        settingsAppScreen(made, over, folder, "");
    };
    shot("notifications", std::nullopt, books);
    shot("notifications-full", 1900, books);
    // The holdings are emptied in a copy, because `books` is shown again in the shots below.
    Workspace withoutHoldings = books;
    withoutHoldings.holdings = {};
    shot("notifications-no-holdings-full", 1900, withoutHoldings);
    // The day lists are stored as comma-separated text and the hour and day of the month as
    // numbers, and the page must find them in that form.
    setPreference("notifyDays.bills", JSONValue("7,3,1"));
    setPreference("notifyDays.invoices", JSONValue("3,1,0,-1"));
    setPreference("notifyDays.tax", JSONValue("14,7,3,1,0"));
    setPreference("notifyHour", JSONValue(17.0));
    setPreference("notifyCloseDay", JSONValue(28.0));
    setPreference("notifyAgentReview", JSONValue(true));
    shot("notifications-chosen-full", 1900, books);
    // The chosen days, hour and closing day from the shot before stay set; only the nine switches
    // change, among them notifyAgentReview, which was just turned on.
    for (const char* key : {"notifyBills", "notifyOverdue", "notifyTax", "notifyQuotes", "notifyRepeating",
                            "notifyInvestments", "notifyCloseMonth", "notifyAgentWaiting", "notifyAgentReview"})
        setPreference(key, JSONValue(false));
    shot("notifications-all-off-full", 1900, books);
    // Six keys were set for the chosen shot and nine for this one, with notifyAgentReview in both,
    // which makes the 14 in the list. A reminder key set in this group has to be added there too,
    // or it stays behind for later stages.
    for (const char* key : notificationKeys) settingsAppRemove(key);
}

void renderSettingsAppAppearance(const std::filesystem::path& folder, const Workspace& books) {
    const auto shot = [&](std::string name, std::function<void(AppStore&)> prepare = {}) {
        settingsAppScreen(prepared(page(std::move(name), SettingsSection::appearance), std::move(prepare)), books,
                          folder, "");
    };
    shot("appearance");
    shot("appearance-light", [](AppStore& shown) { shown.setAppearance(AppearanceSetting::light); });
    shot("appearance-system", [](AppStore& shown) { shown.setAppearance(AppearanceSetting::system); });
    // Removed after both changes, so the accent shots below don't inherit the light or system
    // setting.
    settingsAppRemove("appearance");
    for (const char* colour : {"yellow", "lime", "graphite", "pink"}) {
        // The accent is the process's: each shot starts from blue and puts it back.
        Theme::setAccent(AccentColor::blue);
        // The lambda copies only the pointer, which is enough because the colour names are string
        // literals and live as long as the program.
        shot(std::string("appearance-accent-") + colour, [colour](AppStore& shown) { shown.setAccent(colour); });
        Theme::setAccent(AccentColor::blue);
    }
    settingsAppRemove("accent");
}

void renderSettingsAppHelp(const std::filesystem::path& folder, const Workspace& books) {
    const auto shot = [&](const SettingsAppShot& made) { settingsAppScreen(made, books, folder, ""); };
    // Without a name the file is called after the topic, so "ai-agents" gives
    // "help-topic-ai-agents"; the whole-page shots pass their own, or they would overwrite the
    // shot of the same topic. The id is copied into the lambda, as it runs after this call has
    // ended.
    const auto topic = [](const std::string& id, std::string name = {}) {
        return prepared(page(name.empty() ? "help-topic-" + id : std::move(name), SettingsSection::help),
                        [id](AppStore& shown) { shown.openHelp(id); });
    };
    shot(page("help", SettingsSection::help));
    // Arabic rows are taller: the whole list needs more than 1900 points there.
    shot(tall(page("help-full", SettingsSection::help), 2400));
    for (const char* id :
         {"getting-started", "accounting-basics", "ai-agents", "keyboard-shortcuts", "troubleshooting", "for-agents"})
        shot(topic(id));
    shot(tall(topic("getting-started", "help-topic-getting-started-full"), 2400));
    shot(tall(topic("for-agents", "help-topic-for-agents-full"), 3000));
    shot(tall(topic("accounting-basics", "help-topic-accounting-basics-full"), 2400));
    shot(withChat(topic("ai-agents", "help-topic-ai-agents-chat"), true));
}

void renderSettingsAppAbout(const std::filesystem::path& folder, const Workspace& books) {
    const auto shot = [&](const SettingsAppShot& made) { settingsAppScreen(made, books, folder, ""); };
    // Gives the shot its own way to make a store, so each state starts from a new updater. The
    // notes go into the feed whenever one is sent, which the checking and failed states never do.
    const auto updating = [](const char* name, UpdateShown shown) {
        SettingsAppShot made = page(name, SettingsSection::about);
        made.make = updateStore(shown, {"Scenarios side by side in the Planner",
                                        "Reconciliation remembers the statement you started",
                                        "Fixes a rounding difference in foreign-currency invoices"});
        return made;
    };
    // These two set no maker of their own, so no fixture feed or update check from here plays a
    // part in them.
    shot(page("about", SettingsSection::about));
    shot(tall(page("about-full", SettingsSection::about), 1700));
    shot(updating("about-checking", UpdateShown::checking));
    shot(updating("about-up-to-date", UpdateShown::upToDate));
    shot(updating("about-failed", UpdateShown::failed));
    shot(updating("about-available", UpdateShown::available));
    shot(withChat(updating("about-available-chat", UpdateShown::available), true));
}

} // namespace kelvo::Snapshot
