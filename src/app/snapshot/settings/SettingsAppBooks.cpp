/*
 * Reshapes copies of the sample books so the settings pages have a definite set of agent apps,
 * permissions and changes to show; where times are written, they count back from one moment taken
 * at the start, so they keep their distances to each other.
 */
#include "app/snapshot/settings/SettingsAppBooks.h"

#include <vector>

#include "core/platform/Clock.h"
#include "core/records/Account.h"
#include "core/records/ChangeSet.h"
#include "core/samples/SampleData.h"

namespace kelvo::Snapshot {

namespace {
constexpr double appDay = 86'400;
} // namespace

// Adding half of 86,400 seconds to the pinned day's date gives its noon.
double settingsAppMoment(const Workspace& books) {
    if (const std::optional<LocalDate> today = SampleData::pinnedToday(books)) return today->utcDate() + appDay / 2;
    return kelvo::Clock::now();
}

Workspace settingsAppBooks(Workspace books) {
    std::vector<AgentApp>& apps = books.agentSettings.apps;
    // Books without apps go back unchanged; front() below needs at least one.
    if (apps.empty()) return books;
    const double now = settingsAppMoment(books);
    apps.front().lastSeen = now - 420;
    apps.front().firstSeen = now - 20 * appDay;
    for (std::size_t i = 1; i < apps.size(); ++i) {
        apps[i].lastSeen = now - 2 * appDay;
        apps[i].firstSeen = now - 3 * appDay;
    }
    return books;
}

Workspace settingsAppQuiet(Workspace books) {
    books.agentSettings = AgentSettings{};
    std::vector<ChangeSet> kept;
    // Fresh agent settings alone would leave the agents' changes in the history, so these are
    // filtered out too; the rest keep their order.
    for (const ChangeSet& set : books.history)
        if (!set.author.isAgent()) kept.push_back(set);
    books.history = RecordList<ChangeSet>(std::move(kept));
    return books;
}

Workspace settingsAppBusy(Workspace books) {
    const double now = settingsAppMoment(books);
    AgentSettings& settings = books.agentSettings;
    settings.apps.push_back({"Raycast AI bridge for the accounting team's shared desktop in the back office",
                             AgentAccess::off, now - 40 * appDay, now - 12 * appDay});
    settings.apps.push_back({"Cursor", AgentAccess::full, now - appDay, now - 90});
    settings.hiddenAccountIDs.clear();
    for (const Account& account : books.accounts) {
        // The size is checked before an account is added, so the list stops at three, or earlier
        // when fewer accounts are unarchived.
        if (settings.hiddenAccountIDs.size() == 3) break;
        if (!account.isArchived) settings.hiddenAccountIDs.push_back(account.id);
    }
    settings.set(AgentPermission::off, AgentArea::journal);
    settings.set(AgentPermission::ask, AgentArea::documents);
    settings.set(AgentPermission::allow, AgentArea::settings);
    return books;
}

} // namespace kelvo::Snapshot
