#include <gtest/gtest.h>

#include "app/store/RecentWorkspace.h"
#include "app/views/shell/model/SwitcherModel.h"

namespace kelvo {
namespace {

TEST(SwitcherModelTest, TheStatusRowFollowsTheSaveStatus) {
    const std::filesystem::path file = "/home/ana/Books/Shop.kelvo";
    struct Case {
        const char* name;
        SaveStatus status;
        std::optional<std::filesystem::path> file;
        ColorRole dot;
        const char* label;
        const char* detail;
        SaveStatusFace::Button button;
        const char* tooltip;
    };
    const Case cases[] = {
        {"in memory", SaveStatus::notSaved(), std::nullopt, ColorRole::textTertiary, "Not saved · sample", "",
         SaveStatusFace::Button::none, "Not saved to disk"},
        {"saved", SaveStatus::saved(), file, ColorRole::positive, "Saved · Shop", "", SaveStatusFace::Button::reveal,
         "/home/ana/Books/Shop.kelvo"},
        {"saving", SaveStatus::saving(), file, ColorRole::warning, "Saving…", "", SaveStatusFace::Button::reveal,
         "/home/ana/Books/Shop.kelvo"},
        {"failed", SaveStatus::failed(QStringLiteral("Disk full")), file, ColorRole::negative,
         "Couldn’t save your changes. They’re kept here until a save works.", "Disk full",
         SaveStatusFace::Button::retry, "/home/ana/Books/Shop.kelvo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveStatusFace face = saveStatusFace(c.status, c.file);
        EXPECT_EQ(face.dot, c.dot);
        EXPECT_EQ(face.label.toStdString(), c.label);
        EXPECT_EQ(face.detail.toStdString(), c.detail);
        EXPECT_EQ(face.button, c.button);
        EXPECT_EQ(face.tooltip.toStdString(), c.tooltip);
    }
}

TEST(SwitcherModelTest, RecentRowsCheckTheOpenFileAndNumberTheirShortcuts) {
    std::vector<RecentWorkspace> recent;
    for (const char* path : {"/home/ana/Books/Shop.kelvo", "/srv/shared/Club.kelvo"}) {
        RecentWorkspace row;
        row.url = path;
        row.summary.name = std::filesystem::path(path).stem().string();
        recent.push_back(row);
    }
    const auto rows = recentRows(recent, std::filesystem::path("/srv/./shared/Club.kelvo"), "/home/ana");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].path.toStdString(), "~/Books/Shop.kelvo");
    EXPECT_EQ(rows[0].keyHint.toStdString(), "Ctrl+1");
    EXPECT_FALSE(rows[0].checked);
    EXPECT_EQ(rows[1].path.toStdString(), "/srv/shared/Club.kelvo");
    EXPECT_EQ(rows[1].keyHint.toStdString(), "Ctrl+2");
    EXPECT_TRUE(rows[1].checked);
    EXPECT_FALSE(recentRows(recent, std::nullopt, "/home/ana")[1].checked);
}

} // namespace
} // namespace kelvo
