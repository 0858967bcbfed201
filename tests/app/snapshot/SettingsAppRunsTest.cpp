#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SnapshotTestSupport.h"
#include "app/l10n/L10n.h"
#include "app/services/Updater.h"
#include "app/snapshot/SnapshotRun.h"
#include "app/snapshot/settings/SettingsAppBooks.h"
#include "app/snapshot/settings/SettingsAppGroups.h"
#include "app/snapshot/settings/SettingsAppStress.h"
#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/records/ChangeSet.h"
#include "core/samples/SampleData.h"
#include "support/ScopedLanguage.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::CapturedLines;
using test::filesIn;
using test::hasDoneLine;
using test::SnapshotCommandLine;
using test::TempFolder;

std::vector<std::string> written(const std::vector<std::string>& lines) {
    std::vector<std::string> files;
    for (const std::string& line : lines)
        if (line.starts_with("wrote ")) files.push_back(line.substr(6, line.find(' ', 6) - 6));
    return files;
}

// A narrow states run writes its eleven page states in order, every name beginning "narrow-",
// each with its timing line, and neither full-length shots, the sheets, the clicked states nor a
// closing line; "--driven-only" changes nothing there.
TEST(SettingsAppRunsTest, ANarrowRunWritesThePageStatesAlone) {
    const TempFolder out;
    const SnapshotCommandLine commandLine(
        {"--snapshot", out.path().string(), "--states", "settings-app", "--size", "1199x800", "--driven-only"});
    const CapturedLines output;
    ASSERT_EQ(Snapshot::run(out.path()), 0);
    const std::vector<std::string> shots{
        "agents-chat", "agents-perm", "agents-usage", "agents-chat-keys", "agents-usage-month", "privacy",
        "notifications", "appearance", "help", "about", "agents-chat-chat-folded"};
    std::vector<std::string> files;
    for (const std::string& shot : shots) files.push_back("narrow-" + shot + ".png");
    const std::vector<std::string> lines = output.lines();
    EXPECT_EQ(written(lines), files);
    EXPECT_EQ(filesIn(out.path()).size(), files.size());
    EXPECT_FALSE(hasDoneLine(lines));
    // Each "wrote " line is followed by its timing line, which names the shot without the prefix.
    ASSERT_EQ(lines.size(), 2 * shots.size());
    for (std::size_t i = 0; i < shots.size(); ++i)
        EXPECT_TRUE(lines[2 * i + 1].starts_with("  " + shots[i] + ": ")) << lines[2 * i + 1];
}

// One group of a wide run: the four privacy states, then the closing line; a word naming no
// group shoots nothing and still closes.
TEST(SettingsAppRunsTest, OnlyOneGroupRuns) {
    for (const auto& [word, files] :
         {std::pair{std::string("privacy"), std::set<std::string>{"privacy.png", "privacy-locked.png",
                                                                 "privacy-connections.png", "privacy-approval-off.png"}},
          std::pair{std::string("nothing"), std::set<std::string>{}}}) {
        SCOPED_TRACE(word);
        const TempFolder out;
        const SnapshotCommandLine commandLine(
            {"--snapshot", out.path().string(), "--states", "settings-app", "--only", word});
        const CapturedLines output;
        ASSERT_EQ(Snapshot::run(out.path()), 0);
        EXPECT_EQ(filesIn(out.path()), files);
        EXPECT_TRUE(hasDoneLine(output.lines()));
    }
}

// "--flow-only" on a wide window: the hour picker and the local provider's sheet clicked
// through two steps, in that order, and nothing else.
TEST(SettingsAppRunsTest, TheFlowsAloneWriteThreeFiles) {
    const TempFolder out;
    const SnapshotCommandLine commandLine(
        {"--snapshot", out.path().string(), "--states", "settings-app", "--driven-only", "--flow-only"});
    const CapturedLines output;
    ASSERT_EQ(Snapshot::run(out.path()), 0);
    const std::vector<std::string> lines = output.lines();
    EXPECT_EQ(written(lines), (std::vector<std::string>{"popover-notifications-hour.png", "sheet-flow-ollama-connect.png",
                                                        "sheet-flow-ollama-models.png"}));
    EXPECT_EQ(filesIn(out.path()).size(), 3U);
    EXPECT_FALSE(hasDoneLine(lines));
}

// A narrow stress run: the books' summary first, then six page states in order, only the
// page shots timed (the privacy window is not), and no closing line.
TEST(SettingsAppRunsTest, ANarrowStressRunWritesSixStates) {
    // The stress run speaks French; the tests after it do not.
    const test::ScopedLanguage english(AppLanguage::en, test::ScopedLanguage::textsOnly);
    const TempFolder out;
    const SnapshotCommandLine commandLine(
        {"--snapshot", out.path().string(), "--states", "settings-app", "--stress", "--size", "1199x800"});
    const CapturedLines output;
    ASSERT_EQ(Snapshot::run(out.path()), 0);
    const std::vector<std::string> lines = output.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().starts_with("entries ")) << lines.front();
    EXPECT_EQ(written(lines),
              (std::vector<std::string>{"narrow-agents-chat.png", "narrow-agents-perm.png", "narrow-agents-usage.png",
                                        "narrow-privacy.png", "narrow-notifications.png", "narrow-about.png"}));
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.starts_with("  privacy: "); }));
    EXPECT_FALSE(hasDoneLine(lines));
}

// The books of the agents shots: quiet ones keep no agent trace, busy ones add two apps, hide
// the first three accounts in use and set three areas.
TEST(SettingsAppRunsTest, TheQuietAndBusyBooks) {
    const Workspace demo = SampleData::demo();
    const Workspace quiet = Snapshot::settingsAppQuiet(demo);
    EXPECT_TRUE(quiet.agentSettings.apps.empty());
    EXPECT_TRUE(quiet.agentSettings.hiddenAccountIDs.empty());
    EXPECT_TRUE(std::none_of(quiet.history.begin(), quiet.history.end(),
                             [](const ChangeSet& set) { return set.author.isAgent(); }));
    EXPECT_LT(quiet.history.size(), demo.history.size());

    const Workspace busy = Snapshot::settingsAppBusy(demo);
    ASSERT_EQ(busy.agentSettings.apps.size(), demo.agentSettings.apps.size() + 2);
    EXPECT_EQ(busy.agentSettings.apps.back().name, "Cursor");
    EXPECT_EQ(busy.agentSettings.apps[busy.agentSettings.apps.size() - 2].access, AgentAccess::off);
    std::vector<Uuid> active;
    for (const Account& account : demo.accounts)
        if (!account.isArchived && active.size() < 3) active.push_back(account.id);
    EXPECT_EQ(busy.agentSettings.hiddenAccountIDs, active);
    EXPECT_EQ(busy.agentSettings.permission(AgentArea::journal), AgentPermission::off);
    EXPECT_EQ(busy.agentSettings.permission(AgentArea::documents), AgentPermission::ask);
    EXPECT_EQ(busy.agentSettings.permission(AgentArea::settings), AgentPermission::allow);

    const Workspace stress = Snapshot::settingsAppStressBooks();
    ASSERT_GE(stress.agentSettings.apps.size(), 2U);
    EXPECT_EQ(stress.agentSettings.apps[0].name, "Claude Code");
    EXPECT_EQ(stress.agentSettings.apps[1].access, AgentAccess::readOnly);
}

// The about shots' stores show each update state at once, the offer with its notes.
TEST(SettingsAppRunsTest, TheUpdateStatesComeFromTheFixtureFeed) {
    using Kind = Updater::State::Kind;
    for (const auto& [shown, kind] : {std::pair{Snapshot::UpdateShown::checking, Kind::checking},
                                      std::pair{Snapshot::UpdateShown::upToDate, Kind::upToDate},
                                      std::pair{Snapshot::UpdateShown::failed, Kind::failed},
                                      std::pair{Snapshot::UpdateShown::available, Kind::available}}) {
        const std::unique_ptr<AppStore> made =
            Snapshot::updateStore(shown, {"One", "Two"})(SampleData::demo());
        const Updater::State& state = made->updater().state();
        EXPECT_EQ(state.kind, kind);
        if (kind == Kind::available) {
            ASSERT_TRUE(state.feed);
            EXPECT_EQ(state.feed->version, "1.4.0");
            EXPECT_EQ(state.feed->notes, (std::vector<std::string>{"One", "Two"}));
        }
    }
}

} // namespace
} // namespace kelvo
