/*
 * Runs the settings pages' snapshot groups over one set of demo books, between a setup and a
 * matching teardown. The setup keeps and clears the shared preferences, resets the run, builds
 * books and providers and fixes the program finder. Then comes the narrow list, the driven stage
 * alone, or the groups one after another. The teardown takes the finder out and resets the run,
 * and the kept preferences go back last, when their holder leaves scope.
 */
#include "app/snapshot/settings/SettingsAppStates.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/snapshot/settings/SettingsAppBooks.h"
#include "app/snapshot/settings/SettingsAppDriven.h"
#include "app/snapshot/settings/SettingsAppGroups.h"
#include "app/views/providers/ProvidersSectionView.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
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
        // The values are read before the removal below, since afterwards there would be nothing
        // left to keep.
        for (std::size_t i = 0; i < keys.size(); ++i) kept_[i] = preferences_.value(keys[i]);
        for (const char* key : keys) preferences_.remove(key);
    }
    ~KeptAppSettings() {
        for (std::size_t i = 0; i < keys.size(); ++i) preferences_.set(keys[i], kept_[i]);
    }
    // Not copyable: a second holder would write the old values back once more, perhaps over newer
    // ones.
    KeptAppSettings(const KeptAppSettings&) = delete;
    KeptAppSettings& operator=(const KeptAppSettings&) = delete;

private:
    // The 29 here and in kept_ go together, as kept_[i] holds the value of keys[i]. A further
    // preference set by a shot belongs in this list, with both sizes raised to 30.
    static constexpr std::array<const char*, 29> keys{
        "lockEnabled",         "lockAfterMinutes",      "lockOnSleep",        "agentRequireApproval",
        "agentConnections",    "notifyHour",            "notifyCloseMonth",   "notifyCloseDay",
        "notifyAgentWaiting",  "notifyAgentReview",     "notifyBills",        "notifyBillsLeadDays",
        "notifyOverdue",       "notifyTax",             "notifyQuotes",       "notifyRepeating",
        "notifyInvestments",   "notifyDays.bills",      "notifyDays.invoices", "notifyDays.tax",
        "notifyDays.quotes",   "notifyDays.recurring",  "notifyDays.investments", "aiAgentsTab",
        "checkUpdates",        "agentReachAllWorkspaces", "agentCreateWorkspaces", "agentToolSet",
        "chatHistoryDays"};
    // Held by reference, so the preferences must outlive this object: its destructor still writes
    // to them.
    Preferences& preferences_;
    std::array<JSONValue, 29> kept_;
};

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
    // Unbuffered, so progress lines come out at once and are not lost if the run stops midway.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const Clock::time_point runStarted = Clock::now();
    const bool narrow = windowSize().width < 1200;
    // A narrow window wins: below a width of 1200 the flag is ignored and the narrow list runs.
    const bool drivenOnly = !narrow && arguments().has("--driven-only");
    // What the user had is put back when the run ends, after the run's own reset.
    const KeptAppSettings kept(Preferences::standard());
    // Comes after the holder above is built, so that it keeps the user's values and not those of
    // the reset.
    settingsAppReset();
    const Workspace books = settingsAppBooks(SampleData::demo());
    const SettingsAppProviders providers = settingsAppProviders(false);
    // The programs are shown as found, whatever this computer has.
    ChatModelsView::setProgramFinder([](int) { return true; });
    if (narrow) {
        renderSettingsAppNarrow(folder, books, providers);
    } else if (drivenOnly) {
        settingsAppDriven(books, providers, folder);
    } else {
        // "--only" and a word: one group of the run, or the sheets or the driven stage alone; a
        // word naming none shoots nothing.
        const std::optional<std::string> only = arguments().value("--only");
        const auto runs = [&only](std::string_view group) { return !only || *only == group; };
        // The agents group is called only when it is due, so with "--only help" wroteUsage is
        // false and the delete further down is skipped. Usage that was written stays until the
        // last group is done.
        const bool wroteUsage = runs("agents") && renderSettingsAppAgents(folder, books, providers);
        if (runs("privacy")) renderSettingsAppPrivacy(folder, books);
        if (runs("notifications")) renderSettingsAppNotifications(folder, books);
        if (runs("appearance")) renderSettingsAppAppearance(folder, books);
        if (runs("help")) renderSettingsAppHelp(folder, books);
        if (runs("about")) renderSettingsAppAbout(folder, books);
        if (runs("sheets")) settingsAppSheets(books, providers, folder, "");
        if (runs("driven")) settingsAppDriven(books, providers, folder);
        if (wroteUsage) settingsAppDeleteUsage();
    }
    // An empty function takes the fixed finder out, so its answer does not outlast the run.
    ChatModelsView::setProgramFinder({});
    settingsAppReset();
    if (!narrow && !drivenOnly) say("done in " + secondsSince(runStarted) + " s");
}

} // namespace kelvo::Snapshot
