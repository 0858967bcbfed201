/*
 * Runs the updater against a fetch that answers inside the call, so the tests can read its state
 * on the line after check() without an event loop. A fixture holds the preferences, a fixed clock,
 * the response to give and a count of requests, and its make() builds an updater over them. The
 * tests put the response and any stored preferences in place, run a check, then read the state,
 * the stored lastUpdateCheck and the count. The fixture has to outlive the updater, since the
 * fetch writes to it.
 */
#include <gtest/gtest.h>

#include "app/services/Updater.h"
#include "core/platform/Clock.h"
#include "core/preferences/Preferences.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

using test::TempFolder;

constexpr double now = 800'000'000;

// An updater whose fetch answers at once with `response`, counting the requests.
struct UpdaterFixture {
    // Declared before the preferences because their path is built from it; members are initialised
    // in this order and destroyed in the reverse one.
    TempFolder folder;
    Preferences preferences{folder / "preferences.json"};
    FixedClock clock{now};
    // Empty stands for a fetch that got no response. It is read when the fetch runs, so a test may
    // set it before or after make().
    std::optional<Updater::Response> response;
    int requests = 0;

    std::unique_ptr<Updater> make(std::string running = "1.9.2", bool snapshotRun = false,
                                  QString feed = QStringLiteral("https://updates.example.com/feed.json")) {
        Updater::Config config{Updater::feedURL(feed), std::move(running)};
        return std::make_unique<Updater>(
            preferences, config, snapshotRun,
            [this](const QUrl&, std::function<void(std::optional<Updater::Response>)> done) {
                ++requests;
                done(response);
            });
    }
};

// The version is pasted in unescaped, so it must hold no quote or backslash.
std::string feed(const std::string& version) {
    return R"({"version": ")" + version + R"(", "url": "https://example.com/get", "notes": ["Faster"]})";
}

TEST(UpdaterTest, ANewerFeedIsAvailableAndStampsTheCheck) {
    struct Case {
        std::string feedVersion;
        std::string running;
        bool available;
    };
    // 1.10.0 beats 1.9.2 because 10 is more than 9, though as text it would sort first; 2.0 and
    // 2.0.0 count as the same version.
    for (const Case& c :
         std::vector<Case>{{"1.10.0", "1.9.2", true}, {"2.0", "2.0.0", false}, {"1.9.2", "1.9.2", false}}) {
        SCOPED_TRACE(c.feedVersion + " against " + c.running);
        UpdaterFixture f;
        f.response = Updater::Response{200, feed(c.feedVersion)};
        const auto updater = f.make(c.running);
        updater->check();
        if (c.available) {
            ASSERT_EQ(updater->state().kind, Updater::State::Kind::available);
            EXPECT_EQ(updater->state().feed->version, c.feedVersion);
        } else {
            // The whole state is compared, so a feed or message left in an up-to-date result fails
            // too.
            EXPECT_EQ(updater->state(), (Updater::State{Updater::State::Kind::upToDate, now, std::nullopt, {}}));
        }
        // Both outcomes stamp the check: finding nothing newer is still a completed check.
        EXPECT_EQ(f.preferences.value("lastUpdateCheck").number(), now);
    }
}

TEST(UpdaterTest, AFailedFetchSaysSoAndLeavesTheStampAlone) {
    // In order: no response, a bad status with a good body, a feed without a url, a url that is a
    // local file, and a body that isn't JSON. All end in the same message.
    const std::vector<std::optional<Updater::Response>> answers = {
        std::nullopt,
        Updater::Response{404, feed("9.0")},
        Updater::Response{200, R"({"version": "9.0"})"},
        Updater::Response{200, R"({"version": "9.0", "url": "file:///bin/sh"})"},
        Updater::Response{200, "<html>"},
    };
    for (const auto& answer : answers) {
        UpdaterFixture f;
        f.response = answer;
        const auto updater = f.make();
        updater->check();
        EXPECT_EQ(updater->state().kind, Updater::State::Kind::failed);
        EXPECT_EQ(updater->state().message,
                  QStringLiteral("Couldn’t reach the update server. Check your connection and try again."));
        // The key was never set here, so an empty number shows the failed check stored no time.
        EXPECT_FALSE(f.preferences.value("lastUpdateCheck").number());
    }
}

TEST(UpdaterTest, TheAutomaticCheckRunsOnlyWhenDue) {
    struct Case {
        const char* name;
        std::optional<double> lastCheck;
        bool checksAutomatically;
        bool snapshotRun;
        int requests;
    };
    // 25 and 23 hours lie on either side of the limit. The last two rows have no earlier check and
    // would be due, so only the switch or the snapshot run holds them back.
    const std::vector<Case> cases = {
        {"never checked", std::nullopt, true, false, 1},   {"25 hours ago", now - 25 * 3600, true, false, 1},
        {"23 hours ago", now - 23 * 3600, true, false, 0}, {"switched off", std::nullopt, false, false, 0},
        {"snapshot run", std::nullopt, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdaterFixture f;
        if (c.lastCheck) f.preferences.set("lastUpdateCheck", JSONValue(*c.lastCheck));
        f.preferences.set("checkUpdates", JSONValue(c.checksAutomatically));
        // 3.0 is newer than the running 1.0, so a request that is made must also lead to an offer.
        f.response = Updater::Response{200, feed("3.0")};
        const auto updater = f.make("1.0", c.snapshotRun);
        std::vector<std::string> offered;
        updater->checkIfDue([&offered](const UpdateFeed& found) { offered.push_back(found.version); });
        EXPECT_EQ(f.requests, c.requests);
        EXPECT_EQ(offered, c.requests == 1 ? std::vector<std::string>{"3.0"} : std::vector<std::string>{});
    }
}

TEST(UpdaterTest, WithoutAnHttpsFeedThereIsNoCheck) {
    for (const char* text :
         {"", "http://updates.example.com/feed.json", "file:///etc/passwd", "https://", "not a url"}) {
        SCOPED_TRACE(text);
        UpdaterFixture f;
        const auto updater = f.make("1.0", false, QString::fromUtf8(text));
        EXPECT_FALSE(updater->isConfigured());
        updater->check();
        EXPECT_EQ(f.requests, 0);
        // The state stays idle rather than failed: an updater without a feed has nothing to
        // report.
        EXPECT_EQ(updater->state().kind, Updater::State::Kind::idle);
    }
}

TEST(UpdaterTest, TheAutomaticSwitchIsStoredOnEveryAssignment) {
    UpdaterFixture f;
    // A text where a flag belongs is read as if nothing were stored, which leaves automatic checks
    // on.
    f.preferences.set("checkUpdates", JSONValue("yes"));
    const auto updater = f.make();
    EXPECT_TRUE(updater->checksAutomatically());
    // The switch already reads as on, yet the assignment must still write, replacing the text
    // "yes" with a real flag.
    updater->setChecksAutomatically(true);
    EXPECT_EQ(f.preferences.value("checkUpdates").flag(), true);
    updater->setChecksAutomatically(false);
    EXPECT_EQ(f.preferences.value("checkUpdates").flag(), false);
}

} // namespace
} // namespace kelvo
