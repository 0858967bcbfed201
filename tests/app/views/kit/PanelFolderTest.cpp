/*
 * Checks where a file panel opens, first through a pure choice between given folders, then through
 * the folder the program remembers. The second test runs on shared state: what remember takes in
 * decides what start gives back later, so its calls must keep their order. Folders are made in a
 * temporary directory, because the choice depends on what exists on disk.
 */
#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "app/views/kit/PanelFolder.h"
#include "support/TempFolder.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

TEST(PanelFolder, APanelStartsInTheLastFolderUsedElseDocumentsElseHome) {
    const test::TempFolder scratch;
    const fs::path home = scratch.path() / "home";
    const fs::path documents = home / "Documents";
    const fs::path exports = home / "exports";
    fs::create_directories(documents);
    fs::create_directories(exports);
    // Never created, so it acts as a folder deleted since its last use; "Dokumente" below is
    // likewise absent.
    const fs::path gone = home / "gone";
    const struct {
        const char* name;
        std::optional<fs::path> last;
        fs::path documents;
        fs::path expected;
    } cases[] = {
        {"last folder used", exports, documents, exports},
        {"nothing used yet", std::nullopt, documents, documents},
        {"last folder deleted since", gone, documents, documents},
        {"no Documents folder", std::nullopt, home / "Dokumente", home},
        {"neither", gone, home / "Dokumente", home},
    };
    for (const auto& c : cases) EXPECT_EQ(PanelFolder::startIn(c.last, c.documents, home), c.expected) << c.name;
}

TEST(PanelFolder, AChosenFileIsRememberedAndACancelledPanelChangesNothing) {
    const test::TempFolder scratch;
    const fs::path folder = scratch.path() / "exports";
    fs::create_directories(folder);
    const QString file = QString::fromStdString((folder / "Invoice.pdf").string());
    EXPECT_EQ(PanelFolder::remember(file), file);
    EXPECT_EQ(PanelFolder::start(), QString::fromStdString(folder.string()));
    // An empty name or list is what Qt's file dialogs give on cancel: it comes back as it is and
    // leaves the remembered folder alone.
    EXPECT_EQ(PanelFolder::remember(QString()), QString());
    EXPECT_EQ(PanelFolder::remember(QStringList()), QStringList());
    EXPECT_EQ(PanelFolder::start(), QString::fromStdString(folder.string()));
    // Never the folder the program was started in, once the folder used is gone.
    fs::remove_all(folder);
    // Run from the home folder, start may rightly give that same path, so the check then only asks
    // for a non-empty one.
    EXPECT_NE(PanelFolder::start(), QDir::currentPath() == QDir::homePath() ? QString() : QDir::currentPath());
}

} // namespace
} // namespace kelvo
