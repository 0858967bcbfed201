/*
 * Shoots the settings pages over large books and long-named providers, to show how the layout
 * holds up. The run first sets the language, then resets, builds books and providers, and writes
 * usage records. After that it takes either a short narrow list or the full-height pages, the
 * sheets and the driven stage. State that a single shot needs, such as plan limits or decided
 * connections, is switched on just before that shot and off right after it, so the order of the
 * calls matters. Usage, program finder and settings are cleared at the end.
 */
#include "app/snapshot/settings/SettingsAppStress.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/ai/AIProviderStore.h"
#include "app/l10n/L10n.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/snapshot/ledger/LedgerFixture.h"
#include "app/snapshot/providers/ProviderStates.h"
#include "app/snapshot/settings/SettingsAppBooks.h"
#include "app/snapshot/settings/SettingsAppDriven.h"
#include "app/snapshot/settings/SettingsAppGroups.h"
#include "app/snapshot/settings/SettingsAppShot.h"
#include "app/snapshot/settings/SettingsAppStates.h"
#include "app/store/AppStoreCore.h"
#include "app/views/providers/ProviderSheetView.h"
#include "app/views/providers/ProvidersSectionView.h"
#include "core/books/WorkspaceCore.h"
#include "core/json/JSONValue.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

Workspace settingsAppStressBooks() {
    Workspace books = settingsAppBusy(SampleData::stress());
    // The times below count back in seconds from the books' own moment, not from the clock, so
    // they keep their distance from the rest of the data.
    const double now = settingsAppMoment(books);
    std::vector<AgentApp>& apps = books.agentSettings.apps;
    // 1,728,000 seconds are 20 days and 420 are 7 minutes; in the next entry 259,200 are 3 days
    // and 172,800 are 2 days.
    apps.insert(apps.begin(), AgentApp{"Claude Code", AgentAccess::full, now - 1'728'000, now - 420});
    // begin() is taken anew, as the insert above may have moved the vector's storage. With one
    // entry surely there, begin() + 1 is a valid place and puts this app second.
    apps.insert(apps.begin() + 1, AgentApp{"Codex", AgentAccess::readOnly, now - 259'200, now - 172'800});
    return books;
}

void renderSettingsAppStress(const std::filesystem::path& folder) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const auto started = std::chrono::steady_clock::now();
    const SnapshotSize window = windowSize();
    const bool narrow = window.width < 1200;
    // Sets the narrow pictures apart in the same folder: "agents-chat" becomes
    // "narrow-agents-chat.png".
    const std::string prefix = narrow ? "narrow-" : "";
    // The run's language is set before anything is built ("--language", else the stress runs').
    if (const std::optional<AppLanguage> language = Snapshot::language()) L10n::use(*language);
    settingsAppReset();
    const Workspace books = settingsAppStressBooks();
    printStressSummary(books);
    const SettingsAppProviders providers = settingsAppProviders(true);
    settingsAppSetProviders(providers.all());
    // Decides twice below: the usage page is shot only if records were written, and only then are
    // they deleted at the end.
    const bool wroteUsage = settingsAppAddUsage(settingsAppUsage(providers));
    // The programs are shown as found, whatever this computer has.
    ChatModelsView::setProgramFinder([](int) { return true; });

    // Fills a shot from the few values that vary and renders it with its timing line. The privacy
    // shots are built by hand further down because they pass false for that line.
    const auto page = [&](const char* name, SettingsSection section, const char* tab, std::optional<double> height,
                          std::function<std::unique_ptr<AppStore>(Workspace)> make = {}) {
        SettingsAppShot shot;
        shot.name = name;
        shot.section = section;
        // A null tab leaves the field empty, so no tab is stored; a std::string must not be built
        // from a null pointer.
        if (tab) shot.tab = tab;
        shot.height = height;
        shot.make = std::move(make);
        settingsAppScreen(shot, books, folder, prefix);
    };
    // Gives a maker for SettingsAppShot::make whose store already has the topic open when
    // settingsAppScreen opens the help section. The topic is copied into the closure, which
    // therefore does not depend on the caller's pointer.
    const auto help = [](const char* topic) {
        return [topic = std::string(topic)](Workspace over) {
            std::unique_ptr<AppStore> made = store(std::move(over));
            made->openHelp(topic);
            return made;
        };
    };
    // Sets or clears what the privacy shot needs: the decided programs and the lock. Calling it
    // with false empties the list and removes the lock key, so the pages shot later do not carry
    // them.
    const auto connections = [](bool on) {
        Preferences& preferences = Preferences::standard();
        AgentConnections(preferences, AgentFolders::standard().data, {})
            .setDecided(on ? settingsAppConnections() : std::vector<AgentConnection>{});
        if (on) preferences.set("lockEnabled", JSONValue(true));
        else settingsAppRemove("lockEnabled");
    };
    if (narrow) {
        page("agents-chat", SettingsSection::agents, "Chat models", std::nullopt);
        page("agents-perm", SettingsSection::agents, "Apps & permissions", std::nullopt);
        if (wroteUsage) {
            // The limits change the shared chat, so they are on for this one page only and the
            // chat's own back end is back before the next shot.
            planLimitsOn();
            page("agents-usage", SettingsSection::agents, "Usage", std::nullopt);
            planLimitsOff();
        }
        SettingsAppShot privacy;
        privacy.name = "privacy";
        privacy.section = SettingsSection::privacy;
        settingsAppScreen(privacy, books, folder, prefix, false);
        page("notifications", SettingsSection::notifications, nullptr, std::nullopt);
        page("about", SettingsSection::about, nullptr, std::nullopt);
    } else if (!arguments().has("--driven-only")) {
        page("agents-chat", SettingsSection::agents, "Chat models", std::nullopt);
        // The same page as the shot before, but 1700 tall in place of the window's height, so that
        // more of it fits in one picture.
        page("agents-chat-full", SettingsSection::agents, "Chat models", 1700);
        page("agents-perm-full", SettingsSection::agents, "Apps & permissions", 2900);
        if (wroteUsage) {
            planLimitsOn();
            page("agents-usage-full", SettingsSection::agents, "Usage", 1400);
            planLimitsOff();
        }
        connections(true);
        SettingsAppShot privacy;
        privacy.name = "privacy-connections";
        privacy.section = SettingsSection::privacy;
        privacy.height = 1400;
        settingsAppScreen(privacy, books, folder, prefix, false);
        connections(false);
        page("notifications-full", SettingsSection::notifications, nullptr, 2100);
        page("appearance", SettingsSection::appearance, nullptr, std::nullopt);
        page("help", SettingsSection::help, nullptr, std::nullopt);
        page("help-full", SettingsSection::help, nullptr, 2200);
        page("help-topic-getting-started-full", SettingsSection::help, nullptr, 2600, help("getting-started"));
        page("help-topic-accounting-basics-full", SettingsSection::help, nullptr, 2800, help("accounting-basics"));
        // The maker comes from updateStore, so the page is drawn with an update on offer. Its
        // notes are fixed French texts, whatever language the run has.
        page("about-full", SettingsSection::about, nullptr, 1900,
             updateStore(UpdateShown::available,
                         {"Scénarios côte à côte dans le Planificateur, avec ce que fait chaque ajustement et un "
                          "graphique de projection plus clair",
                          "Le rapprochement bancaire retient le relevé commencé et signale la ligne qui correspond",
                          "Corrige un écart d’arrondi sur les factures en devises"}));

        // One store serves the four sheets. It must outlive them, since the builders below hold
        // only a plain pointer to it.
        const std::unique_ptr<AppStore> sheetStore = store(books);
        sheetStore->openSettings(SettingsSection::agents);
        AppStore* shown = sheetStore.get();
        // Hands settingsFormScrolled a builder and not a finished widget, because the sheet needs
        // the ViewContext that is passed to the builder. Kind, provider and step are captured by
        // value, so the builder does not refer to this call's arguments.
        const auto sheet = [&](const char* name, std::optional<AIProviderKind> kind, std::optional<AIProvider> existing,
                               int step) {
            settingsFormScrolled(
                name,
                [shown, kind, existing, step](ViewContext& context) -> QWidget* {
                    return new ProviderSheetView(*shown, context, AIProviderStore::shared(), kind, existing, step, [] {});
                },
                folder, "", windowSize().height);
        };
        // With neither kind nor provider the sheet starts blank at step 1; the three after it open
        // an existing provider directly at step 2 or 3.
        sheet("sheet-presets", std::nullopt, std::nullopt, 1);
        sheet("sheet-connect-custom-edit", providers.custom.kind, providers.custom, 2);
        sheet("sheet-models-openrouter", providers.openrouter.kind, providers.openrouter, 3);
        sheet("sheet-models-openai-unpriced", providers.openai.kind, providers.openai, 3);
        settingsAppStressDriven(books, providers, folder);
    } else {
        settingsAppStressDriven(books, providers, folder);
    }
    // Runs after the last shot in each of the branches, as pages and driven stage work on the same
    // records.
    if (wroteUsage) settingsAppDeleteUsage();
    ChatModelsView::setProgramFinder({});
    settingsAppReset();
    if (!narrow && !arguments().has("--driven-only")) say("done in " + secondsSince(started) + " s");
}

} // namespace kelvo::Snapshot
