#include "app/snapshot/settings/SettingsAppStates.h"

#include <QSizeF>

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
#include "app/store/AppStore.h"
#include "app/store/state/SettingsSection.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

using Clock = std::chrono::steady_clock;

// The preferences the privacy shots set, as they were before: put back when the run ends.
class KeptPrivacy {
public:
    explicit KeptPrivacy(Preferences& preferences) : preferences_(preferences) {
        for (std::size_t i = 0; i < keys.size(); ++i) kept_[i] = preferences_.value(keys[i]);
        for (const char* key : keys) preferences_.remove(key);
    }
    ~KeptPrivacy() {
        for (std::size_t i = 0; i < keys.size(); ++i) preferences_.set(keys[i], kept_[i]);
    }
    KeptPrivacy(const KeptPrivacy&) = delete;
    KeptPrivacy& operator=(const KeptPrivacy&) = delete;

private:
    static constexpr std::array<const char*, 5> keys{"lockEnabled", "lockAfterMinutes", "lockOnSleep",
                                                      "agentRequireApproval", "agentConnections"};
    Preferences& preferences_;
    std::array<JSONValue, 5> kept_;
};

std::string seconds(Clock::time_point since) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::chrono::duration<double>(Clock::now() - since).count());
    return text;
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
    const SnapshotSize window = windowSize();
    const std::string prefix = window.width < 1200 ? "narrow-" : "";
    const Workspace books = SampleData::demo();
    {
        std::unique_ptr<AppStore> first = store(books);
        KeptPrivacy kept(first->preferences());
        struct Shot {
            const char* name;
            std::function<void(AppStore&)> prepare;
            double height;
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
        };
        for (const Shot& shot : shots) {
            const Clock::time_point started = Clock::now();
            std::unique_ptr<AppStore> shown = store(books);
            // The shots' lock checks every password as wrong, so it can be shown on.
            shown->lock().setPasswordCheck(
                [](TypedPassword, std::function<void(PasswordAnswer)> done) { done(PasswordAnswer{}); });
            shot.prepare(*shown);
            shown->openSettings(SettingsSection::privacy);
            render(rootView(*shown), QSizeF(window.width, shot.height), folder / (prefix + shot.name + ".png"));
            say(std::string("  ") + shot.name + ": " + seconds(started) + " s");
        }
    }
    renderProviderStates(folder);
}

} // namespace kelvo::Snapshot
