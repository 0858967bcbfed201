/*
 * Renders the help section inside the window shell to PNG files, one per entry of a shot list.
 * renderHelpStates picks a narrow or a wide list by the window's width and hands each entry to
 * shoot, which builds a new store over the same demo books, so that the chat, sidebar and topic of
 * one shot don't carry over into the next. Shots without a query are rendered straight from the
 * root view. Shots with one go through a Drive, since the query is set on the help pane after the
 * view has been built.
 */
#include "app/snapshot/help/HelpStates.h"

#include <QSizeF>

#include <optional>
#include <string>
#include <vector>

#include "app/snapshot/Drive.h"
#include "app/snapshot/Snapshot.h"
#include "app/snapshot/SnapshotOptions.h"
#include "app/snapshot/SnapshotShell.h"
#include "app/snapshot/SnapshotStore.h"
#include "app/store/AppStoreCore.h"
#include "app/store/state/SettingsSection.h"
#include "app/views/help/HelpSettings.h"
#include "core/books/WorkspaceCore.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {

// The shot lists fill this by position, so the order of the fields matters: a shot that opens the
// chat has to spell out the height, as 0, to reach the last field.
struct Shot {
    std::string name;
    /// The help topic stored; none: the list.
    std::optional<std::string> topic;
    /// The search typed into the list; empty: none.
    QString query;
    double height = 0; ///< 0: the window's
    bool chat = false;
};

void shoot(const Workspace& books, const Shot& shot, const std::filesystem::path& file) {
    const std::unique_ptr<AppStore> shown = store(books);
    if (shot.chat) {
        shown->setChatOpen(true);
        // The call flips the sidebar's state, so it is made only while the sidebar is still open;
        // otherwise it would unfold a folded one.
        if (!shown->isSidebarCollapsed()) shown->toggleSidebar(false);
    }
    shown->openHelp(shot.topic);
    const SnapshotSize window = windowSize();
    const QSizeF size(window.width, shot.height > 0 ? shot.height : window.height);
    if (shot.query.isEmpty()) {
        render(rootView(*shown), size, file);
        return;
    }
    Drive drive(rootView(*shown), size);
    // A pane that isn't found is reported, and the picture is still taken under the same name.
    if (auto* pane = drive.host()->findChild<HelpSettings*>())
        pane->setQuery(shot.query);
    else
        say("!! no help pane for " + shot.name);
    drive.settle(4);
    drive.shot(file);
    drive.close();
}

} // namespace

void renderHelpStates(const std::filesystem::path& folder) {
    const SnapshotSize window = windowSize();
    const bool narrow = window.width < 1200;
    const Workspace books = SampleData::demo();
    std::vector<Shot> shots;
    if (narrow) {
        shots = {{"narrow-help", std::nullopt, {}},
                 {"narrow-help-search", std::nullopt, QStringLiteral("invoice")},
                 {"narrow-help-topic-getting-started", std::string("getting-started"), {}, 1400},
                 {"narrow-help-topic-investments", std::string("investments"), {}, 1000}};
    } else {
        shots = {{"help", std::nullopt, {}},
                 {"help-full", std::nullopt, {}, 2400}, // Arabic rows are taller
                 {"help-search", std::nullopt, QStringLiteral("invoices")},
                 {"help-search-none", std::nullopt, QStringLiteral("payroll slips")},
                 {"help-search-cost-method", std::nullopt, QStringLiteral("cost method")},
                 {"help-missing-topic", std::string("no-such-page"), {}}};
        // The id also makes the file name: "analytics" is saved as help-topic-analytics.png.
        for (const char* id : {"getting-started", "accounting-basics", "ai-agents", "keyboard-shortcuts",
                               "troubleshooting", "for-agents", "investments", "investment-gains", "analytics",
                               "recurring"})
            shots.push_back({std::string("help-topic-") + id, std::string(id), {}});
        shots.push_back({"help-topic-getting-started-full", std::string("getting-started"), {}, 2400});
        shots.push_back({"help-topic-for-agents-full", std::string("for-agents"), {}, 3000});
        shots.push_back({"help-topic-accounting-basics-full", std::string("accounting-basics"), {}, 2400});
        shots.push_back({"help-topic-ai-agents-chat", std::string("ai-agents"), {}, 0, true});
    }
    for (const Shot& shot : shots) {
        shoot(books, shot, folder / (shot.name + ".png"));
        say("  " + shot.name);
    }
}

} // namespace kelvo::Snapshot
