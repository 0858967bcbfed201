/*
 * Turns a SettingsAppShot into one picture: a store is made, preferences and screen state are set
 * on it, and the finished view is rendered to a PNG. The plan limit pair changes the chat that
 * snapshotChat gives, so a caller puts planLimitsOn before its shots and planLimitsOff after them.
 * The back end to go back to is held in a static between the two calls.
 */
#include "app/snapshot/settings/SettingsAppShot.h"

#include <QSizeF>

#include <chrono>

#include "app/chat/AgentChat.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"

namespace kelvo::Snapshot {

namespace {
// The back end the run's chat had before the plan limits were shown.
std::optional<AgentBackend>& keptBackend() {
    static std::optional<AgentBackend> kept;
    return kept;
}
} // namespace

void settingsAppScreen(const SettingsAppShot& shot, const Workspace& books, const std::filesystem::path& folder,
                       const std::string& prefix, bool timed) {
    const auto started = std::chrono::steady_clock::now();
    const std::unique_ptr<AppStore> shown = shot.make ? shot.make(books) : store(books);
    if (shot.tab) shown->preferences().set("aiAgentsTab", JSONValue(*shot.tab));
    // toggleSidebar flips the state, so it is called only on a sidebar that is still open.
    if (shot.folded && !shown->isSidebarCollapsed()) shown->toggleSidebar(false);
    shown->openSettings(shot.section);
    if (shot.chat) shown->setChatOpen(true);
    // Comes after the fields above are applied, so it can still change what they set.
    if (shot.prepare) shot.prepare(*shown);
    const SnapshotSize window = windowSize();
    render(rootView(*shown), QSizeF(window.width, shot.height.value_or(window.height)),
           folder / (prefix + shot.name + ".png"));
    if (timed) say("  " + shot.name + ": " + secondsSince(started) + " s");
}

void settingsAppRemove(const char* key) {
    // A removal that throws a standard exception is swallowed, so it does not end the run.
    try {
        Preferences::standard().remove(key);
    } catch (const std::exception&) {
    }
}

void planLimitsOn() {
    AgentChat& chat = snapshotChat();
    // Kept on the first call only: a second call with no planLimitsOff between would otherwise
    // keep claudeCode as the chat's own.
    if (!keptBackend()) keptBackend() = chat.backend();
    chat.setBackend(AgentBackend::claudeCode);
    chat.setLimits({AgentLimit{"seven_day", "Weekly", 0.42, kelvo::Clock::now() + 3 * 86'400.0}});
}

void planLimitsOff() {
    AgentChat& chat = snapshotChat();
    chat.setLimits({});
    if (keptBackend()) chat.setBackend(*keptBackend());
    keptBackend().reset();
}

} // namespace kelvo::Snapshot
