#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <map>

#include "SnapshotTestSupport.h"
#include "support/TempFolder.h"
#include "app/store/Screen.h"

namespace kelvo {
namespace {

using test::isBlank;
using test::readPicture;
using test::TempFolder;

// Every file and folder under `root` with its size, modification time and content digest.
std::map<std::string, std::string> stateOf(const std::filesystem::path& root) {
    std::map<std::string, std::string> state;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = std::filesystem::relative(entry.path(), root).string();
        std::string facts = std::to_string(entry.last_write_time().time_since_epoch().count());
        if (entry.is_regular_file()) {
            QFile file(QString::fromStdString(entry.path().string()));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            facts += " " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
        }
        state[name] = facts;
    }
    return state;
}

// The user's own folders, as a test stands them in: preferences naming other books and another
// language, a recent list, agent requests and books.
void fillUserFolders(const std::filesystem::path& config, const std::filesystem::path& data) {
    std::filesystem::create_directories(config / "Kelvo");
    std::filesystem::create_directories(data / "Kelvo");
    test::writeText(config / "Kelvo" / "preferences.json",
                    R"({"language": "de", "sidebarCollapsed": true, "lastWorkspacePath": ")" +
                        (data / "Kelvo" / "Mine.kelvo").string() + R"(", "recentWorkspaces": []})");
    test::writeText(data / "Kelvo" / "Mine.kelvo", "{}");
    test::writeText(data / "Kelvo" / "agent-requests.json", "[]");
}

// The program itself, as CI runs it: "kelvo --snapshot <folder>" renders the default run.
TEST(SnapshotProcessTest, TheDefaultRunWritesEveryScreenAndLeavesTheUsersFoldersAlone) {
    const TempFolder folder;
    const std::filesystem::path config = folder / "config";
    const std::filesystem::path data = folder / "data";
    fillUserFolders(config, data);
    const std::map<std::string, std::string> configBefore = stateOf(config);
    const std::map<std::string, std::string> dataBefore = stateOf(data);

    QProcess kelvo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(config.string()));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(data.string()));
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(folder.path().string()));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    kelvo.setProcessEnvironment(environment);
    const std::filesystem::path out = folder / "shots";
    kelvo.start(QStringLiteral(KELVO_EXECUTABLE), {QStringLiteral("--snapshot"), QString::fromStdString(out.string())});
    // The whole default run with its series takes one and a half minutes on an idle machine.
    ASSERT_TRUE(kelvo.waitForFinished(280'000));
    EXPECT_EQ(kelvo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kelvo.exitCode(), 0) << kelvo.readAllStandardError().toStdString();

    const QString printed = QString::fromUtf8(kelvo.readAllStandardOutput());
    for (const Screen screen : Snapshot::screens()) {
        const std::string name = std::string(enumName(screen)) + ".png";
        EXPECT_TRUE(printed.contains(QString::fromStdString("wrote " + name + "\n"))) << name;
        const QImage picture = readPicture(out / name);
        EXPECT_EQ(picture.size(), QSize(2880, 1800)) << name;
        EXPECT_FALSE(isBlank(picture)) << name;
    }
    EXPECT_EQ(stateOf(config), configBefore);
    EXPECT_EQ(stateOf(data), dataBefore);
}

} // namespace
} // namespace kelvo
