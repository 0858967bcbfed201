#include "app/snapshot/settings/SettingsAppStates.h"

#include <QSizeF>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "app/services/AppLock.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/snapshot/settings/SettingsAppBooks.h"
#include "app/snapshot/settings/SettingsAppDriven.h"
#include "app/snapshot/settings/SettingsAppGroups.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/settings/AgentsSettings.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

// The preferences the shots set, as they were before: cleared for the shots and put back when
// the run ends.
class KeptAppSettings {
public:
    explicit KeptAppSettings(Preferences& preferences) : preferences_(preferences) {
        for (std::size_t i = 0; i < keys.size(); ++i) kept_[i] = preferences_.value(keys[i]);
        for (const char* key : keys) preferences_.remove(key);
    }
    ~KeptAppSettings() {
        for (std::size_t i = 0; i < keys.size(); ++i) preferences_.set(keys[i], kept_[i]);
    }
    KeptAppSettings(const KeptAppSettings&) = delete;
    KeptAppSettings& operator=(const KeptAppSettings&) = delete;

private:
    static constexpr std::array<const char*, 29> keys{
        "lockEnabled",         "lockAfterMinutes",      "lockOnSleep",        "agentRequireApproval",
        "agentConnections",    "notifyHour",            "notifyCloseMonth",   "notifyCloseDay",
        "notifyAgentWaiting",  "notifyAgentReview",     "notifyBills",        "notifyBillsLeadDays",
        "notifyOverdue",       "notifyTax",             "notifyQuotes",       "notifyRepeating",
        "notifyInvestments",   "notifyDays.bills",      "notifyDays.invoices", "notifyDays.tax",
        "notifyDays.quotes",   "notifyDays.recurring",  "notifyDays.investments", "aiAgentsTab",
        "checkUpdates",        "agentReachAllWorkspaces", "agentCreateWorkspaces", "agentToolSet",
        "chatHistoryDays"};
    Preferences& preferences_;
    std::array<JSONValue, 29> kept_;
};

// The view with `act` run on its AI agents page once the page stands in its window.
SnapshotView onAgentsPage(SnapshotView inner, std::function<void(AgentsSettings&)> act) {
    return [inner = std::move(inner), act = std::move(act)](ViewContext& context) {
        QWidget* view = inner(context);
        QTimer::singleShot(120, view, [view, act] {
            if (auto* page = view->findChild<AgentsSettings*>()) act(*page);
        });
        return view;
    };
}

// The "Apps & permissions" tab of the AI agents page of `books`, after `act`.
void agentsShot(const std::filesystem::path& folder, const std::string& name, const Workspace& books,
                std::function<void(AgentsSettings&)> act) {
    const Clock::time_point started = Clock::now();
    const std::unique_ptr<AppStore> shown = store(books);
    shown->preferences().set("aiAgentsTab", JSONValue("Apps & permissions"));
    shown->openSettings(SettingsSection::agents);
    render(onAgentsPage(rootView(*shown), std::move(act)), QSizeF(windowSize().width, 1900), folder / (name + ".png"));
    say("  " + name + ": " + secondsSince(started) + " s");
}

// The connect cards shown under the header of the connected apps.
void renderAgentsConnectShot(const std::filesystem::path& folder, const std::string& prefix, const Workspace& books) {
    agentsShot(folder, prefix + "agents-connect-open", books, [](AgentsSettings& page) { page.toggleSetup(); });
}

// Two accounts hidden from agents, with the list of accounts open over the page's end.
void renderAgentsHiddenShot(const std::filesystem::path& folder, const std::string& prefix, Workspace books) {
    std::vector<Uuid>& hidden = books.agentSettings.hiddenAccountIDs;
    for (const Account& account : books.accounts)
        if (!account.isArchived && hidden.size() < 2 && !account.isBank) hidden.push_back(account.id);
    agentsShot(folder, prefix + "agents-hidden-chosen", books, [](AgentsSettings& page) {
        if (auto* list = page.findChild<ADropdown*>(QStringLiteral("hiddenAccounts"))) list->click();
    });
}

} // namespace

std::vector<AgentConnection> settingsAppConnections() {
    return {
        {"Claude Desktop", "/opt/Claude/claude-desktop", "/opt/Claude/claude-desktop", "Anthropic PBC", true},
        {"Codex", "/usr/local/bin/codex", "/usr/local/bin/codex", "OpenAI", true},
        {"finance-helper", "node",
         "/home/rina/.local/share/Kirana Teknologi/Agents/finance-helper/node_modules/.bin/mcp-bridge-runner",
         std::nullopt, false},
    };
}

void renderSettingsAppStates(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point runStarted = Clock::now();
    const SnapshotSize window = windowSize();
    const bool narrow = window.width < 1200;
    const std::string prefix = narrow ? "narrow-" : "";
    const Workspace books = settingsAppBooks(SampleData::demo());
    const SettingsAppProviders providers = settingsAppProviders(false);
    if (!narrow && arguments().has("--driven-only")) {
        settingsAppDriven(books, providers, folder);
        return;
    }
    // "--only" and a word: one group of the wide run ("agents", "privacy", "notifications",
    // "appearance", "about", "sheets", "driven"); a word naming none shoots nothing.
    const std::optional<std::string> only = narrow ? std::nullopt : arguments().value("--only");
    const auto runs = [&only](std::string_view group) { return !only || *only == group; };
    {
        std::unique_ptr<AppStore> first = store(books);
        KeptAppSettings kept(first->preferences());
        struct Shot {
            const char* name;
            std::function<void(AppStore&)> prepare;
            double height;
            SettingsSection section = SettingsSection::privacy;
            bool withoutHoldings = false;
        };
        const auto set = [](AppStore& shown, std::initializer_list<std::pair<const char*, JSONValue>> values) {
            for (const auto& [key, value] : values) shown.preferences().set(key, value);
        };
        const auto notifications = [](const char* name, std::function<void(AppStore&)> prepare, double height,
                                      bool withoutHoldings = false) {
            return Shot{name, std::move(prepare), height, SettingsSection::notifications, withoutHoldings};
        };
        const std::vector<Shot> shots{
            {"privacy", [](AppStore&) {}, window.height},
            {"privacy-locked", [](AppStore& shown) { shown.preferences().set("lockEnabled", JSONValue(true)); },
             window.height},
            {"privacy-connections",
             [](AppStore& shown) {
                 AgentConnections(shown.preferences(), AgentFolders::standard().data, {})
                     .setDecided(settingsAppConnections());
             },
             1300},
            {"privacy-approval-off",
             [](AppStore& shown) { shown.preferences().set("agentRequireApproval", JSONValue(false)); }, 1300},
            {"agents-permissions",
             [](AppStore& shown) { shown.preferences().set("aiAgentsTab", JSONValue("Apps & permissions")); }, 1500,
             SettingsSection::agents},
            {"agents-workspaces-chosen",
             [set](AppStore& shown) {
                 set(shown, {{"aiAgentsTab", JSONValue("Apps & permissions")},
                             {"agentReachAllWorkspaces", JSONValue(false)},
                             {"agentCreateWorkspaces", JSONValue("sometimes")},
                             {"agentToolSet", JSONValue("essential")}});
             },
             1500, SettingsSection::agents},
            {"agents-chat-history", [](AppStore& shown) { shown.preferences().set("aiAgentsTab", JSONValue("Usage")); },
             window.height, SettingsSection::agents},
            {"agents-chat-history-forever",
             [set](AppStore& shown) {
                 set(shown, {{"aiAgentsTab", JSONValue("Usage")}, {"chatHistoryDays", JSONValue(0.0)}});
             },
             window.height, SettingsSection::agents},
            {"appearance", [](AppStore&) {}, window.height, SettingsSection::appearance},
            {"about", [](AppStore&) {}, window.height, SettingsSection::about},
            notifications("notifications", [](AppStore&) {}, window.height),
            notifications("notifications-full", [](AppStore&) {}, 1900),
            notifications("notifications-no-holdings-full", [](AppStore&) {}, 1900, true),
            notifications("notifications-chosen-full",
                          [set](AppStore& shown) {
                              set(shown, {{"notifyDays.bills", JSONValue("7,3,1")},
                                          {"notifyDays.invoices", JSONValue("3,1,0,-1")},
                                          {"notifyDays.tax", JSONValue("14,7,3,1,0")},
                                          {"notifyHour", JSONValue(17.0)},
                                          {"notifyCloseDay", JSONValue(28.0)},
                                          {"notifyAgentReview", JSONValue(true)}});
                          },
                          1900),
            notifications("notifications-all-off-full",
                          [set](AppStore& shown) {
                              for (const char* key : {"notifyBills", "notifyOverdue", "notifyTax", "notifyQuotes",
                                                      "notifyRepeating", "notifyInvestments", "notifyCloseMonth",
                                                      "notifyAgentWaiting", "notifyAgentReview"})
                                  set(shown, {{key, JSONValue(false)}});
                          },
                          1900),
        };
        for (const Shot& shot : shots) {
            if (!runs(shot.section == SettingsSection::appearance ? "appearance"
                      : shot.section == SettingsSection::about   ? "about"
                                                                  : std::string(enumName(shot.section))))
                continue;
            const Clock::time_point started = Clock::now();
            Workspace shotBooks = books;
            if (shot.withoutHoldings) shotBooks.holdings = {};
            std::unique_ptr<AppStore> shown = store(std::move(shotBooks));
            // The shots' lock checks every password as wrong, so it can be shown on.
            shown->lock().setPasswordCheck(
                [](TypedPassword, std::function<void(PasswordAnswer)> done) { done(PasswordAnswer{}); });
            shot.prepare(*shown);
            shown->openSettings(shot.section);
            render(rootView(*shown), QSizeF(window.width, shot.height), folder / (prefix + shot.name + ".png"));
            say(std::string("  ") + shot.name + ": " + secondsSince(started) + " s");
        }
    }
    if (runs("agents")) {
        renderAgentsConnectShot(folder, prefix, books);
        renderAgentsHiddenShot(folder, prefix, books);
        renderSettingsAppAgents(folder, prefix, books, providers);
    }
    if (!narrow) renderSettingsAppLooks(folder, books, runs("appearance"), runs("about"));
    // A narrow run has the page states alone.
    if (narrow) return;
    if (runs("sheets")) renderProviderStates(folder);
    if (runs("driven")) settingsAppDriven(books, providers, folder);
    say("done in " + secondsSince(runStarted) + " s");
}

} // namespace kelvo::Snapshot
