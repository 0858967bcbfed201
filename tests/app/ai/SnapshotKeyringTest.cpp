#include <filesystem>
#include <optional>
#include <string>

#include <QProcess>
#include <QTest>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "app/ai/AIKeyring.h"
#include "core/base/Uuid.h"
#include "core/json/JsonCoding.h"
#include "core/platform/AppFolders.h"
#include "core/platform/FileIO.h"
#include "core/provider/AICatalog.h"
#include "core/provider/AIProvider.h"
#include "support/Patience.h"
#include "support/ProgramPaths.h"
#include "support/ChildRun.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

// The snapshot's first provider has this id, so a user's key stored under it is the one a
// careless run would overwrite.
Uuid firstFixtureID() { return *Uuid::parse("00000000-0000-4000-8000-000000000001"); }

// A snapshot run of the provider screens, with a user's keyring unlocked on the session bus and
// a user's provider list and usage log in place, touches none of them.
TEST(SnapshotKeyringTest, TheProviderSnapshotsLeaveTheUsersKeyringAndListAlone) {
    const QString runner = QString::fromUtf8(test::sourceFolder()) + QStringLiteral("/tests/app/ai/with-keyring.sh");
    if (QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty())
        GTEST_SKIP() << "gnome-keyring-daemon or dbus-run-session is not installed (scripts/bootstrap installs both)";
    test::expectChildPasses(QStringLiteral("SnapshotKeyringChild.*"),
                            {{QStringLiteral("KELVO_KEYRING_CHILD"), QStringLiteral("3")},
                             {QStringLiteral("KELVO_PRIVATE_SESSION_BUS"), QStringLiteral("1")}},
                            {QStringLiteral("dbus-run-session"), QStringLiteral("--"), QStringLiteral("sh"), runner});
}

TEST(SnapshotKeyringChild, RunsTheSnapshotAndFindsEverythingAsItWas) {
    if (qgetenv("KELVO_KEYRING_CHILD") != "3") GTEST_SKIP() << "runs in a child under a private keyring";
    SecretServiceKeyring keyring;
    {
        QObject asker;
        std::optional<std::optional<QString>> stored;
        keyring.set("sk-users-own-key-4242", firstFixtureID(), &asker, [&stored](std::optional<QString> failure) { stored = failure; });
        ASSERT_TRUE(QTest::qWaitFor([&stored] { return stored.has_value(); }, 60000));
        ASSERT_FALSE(*stored);
    }

    const AIProvider mine(firstFixtureID(), AIProviderKind::openai, std::string("Mine"), std::nullopt,
                          AICatalog::defaults(AIProviderKind::openai), 5, "4242");
    const std::filesystem::path preferences = AppFolders::config() / "preferences.json";
    const std::filesystem::path usage = AppFolders::data() / "AIUsage.json";
    std::filesystem::create_directories(preferences.parent_path());
    std::filesystem::create_directories(usage.parent_path());
    const std::string preferencesText = "{\"aiProviders\": " + encodeJson(std::vector<AIProvider>{mine}) + "}";
    const std::string usageText = R"({"entries": []})";
    writeFileAtomically(preferences, preferencesText);
    writeFileAtomically(usage, usageText);

    test::TempFolder shots;
    QProcess snapshot;
    snapshot.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    snapshot.start(QString::fromUtf8(test::programPath()),
                   {QStringLiteral("--snapshot"), QString::fromStdString(shots.path().string()),
                    QStringLiteral("--states"), QStringLiteral("settings-app"), QStringLiteral("--only"), QStringLiteral("sheets"),
                    QStringLiteral("--1x")});
    ASSERT_TRUE(snapshot.waitForStarted(10000));
    ASSERT_TRUE(snapshot.waitForFinished(170000 * test::patience)) << "the snapshot run did not end";
    const std::string said = snapshot.readAllStandardOutput().toStdString();
    EXPECT_EQ(snapshot.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(snapshot.exitCode(), 0) << said;
    // The run did render the provider sheets and checked a connection, with its own keys and list.
    EXPECT_TRUE(std::filesystem::exists(shots / "sheet-connect-anthropic-edit.png")) << said;
    EXPECT_TRUE(std::filesystem::exists(shots / "check-ok-tools.png")) << said;

    EXPECT_EQ(keyring.key(firstFixtureID()), "sk-users-own-key-4242");
    EXPECT_EQ(readFile(preferences), preferencesText);
    EXPECT_EQ(readFile(usage), usageText);
    test::sayChildOutcome();
}

} // namespace
} // namespace kelvo
