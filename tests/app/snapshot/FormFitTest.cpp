/*
 * Measures how much of a form its scroll areas can show, and checks that a form holding more than
 * it shows gets a second picture of its end. Helpers build forms from pairs of a scroll area's
 * height and its content's height. One test reads the measured list and its printed line, the
 * other runs the whole shot and compares the files and lines it leaves.
 */
#include <QScrollArea>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "SnapshotTestSupport.h"
#include "support/TempFolder.h"
#include "app/snapshot/FormFit.h"

namespace kelvo {
namespace {

using test::CapturedLines;
using test::SnapshotCommandLine;
using test::TempFolder;

// Without a frame the visible room equals the given height, so the expected figures are the very
// numbers passed in. The area takes ownership of the content.
QScrollArea* scrollArea(int height, int contentHeight, QWidget* content = nullptr) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFixedSize(300, height);
    if (!content) content = new QWidget;
    content->setFixedSize(280, contentHeight);
    area->setWidget(content);
    return area;
}

// A form of a column of scroll areas, `heights[i]` high holding `contents[i]`.
SnapshotView form(std::vector<std::pair<int, int>> areas) {
    return [areas](ViewContext&) {
        auto* made = new QWidget;
        auto* column = new QVBoxLayout(made);
        column->setContentsMargins(10, 10, 10, 10);
        for (const auto& [height, content] : areas) column->addWidget(scrollArea(height, content));
        return made;
    };
}

TEST(FormFitTest, ScrollAreasAreListedDepthFirstAboveFortyPointsWithContent) {
    QWidget root;
    auto* column = new QVBoxLayout(&root);
    auto* inner = new QWidget;
    auto* innerColumn = new QVBoxLayout(inner);
    innerColumn->addWidget(scrollArea(60, 90));
    // Its content holds the 60-point area, so depth first puts 60/90 straight after 300/500 and
    // before the sibling 120/110.
    QScrollArea* outer = scrollArea(300, 500, inner);
    column->addWidget(outer);
    column->addWidget(scrollArea(40, 400));     // not higher than 40: not listed
    column->addWidget(scrollArea(120, 110));
    auto* empty = new QScrollArea;              // no content: not listed
    // At 100 points it is tall enough, so only the missing content keeps it off the list.
    empty->setFixedHeight(100);
    column->addWidget(empty);
    // The root is never shown, so it has to be sized by hand before it is measured.
    root.adjustSize();

    const std::vector<Snapshot::ScrollRoom> rooms = Snapshot::scrollRooms(&root);
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(rooms[0].area, outer);
    EXPECT_EQ(rooms[0].room, 300);
    EXPECT_EQ(rooms[0].content, 500);
    EXPECT_EQ(rooms[1].room, 60);
    EXPECT_EQ(rooms[1].content, 90);
    // An area whose content fits, 110 in 120, is listed all the same.
    EXPECT_EQ(rooms[2].content, 110);
    EXPECT_EQ(Snapshot::formFitLine("1500-entry", {520, 640}, rooms),
              "  1500-entry: 520×640 · scroll room/content 300/500, 60/90, 120/110");
    // With no areas the label still ends in a space.
    EXPECT_EQ(Snapshot::formFitLine("bare", {200, 100}, {}), "  bare: 200×100 · scroll room/content ");
}

struct FitCase {
    const char* name;
    std::vector<std::pair<int, int>> areas;
    bool endShot;
};

TEST(FormFitTest, AFormThatHoldsMoreThanItShowsGetsAnEndShot) {
    const SnapshotCommandLine commandLine({});
    // One point over is tolerated and two are not. In "tallest-fits" the 100-point area hides 800
    // points, but the tallest area, 220 high, shows all of its 100, and that one decides.
    const std::vector<FitCase> cases{
        {"overflowing", {{200, 600}}, true},
        {"one-point-over", {{200, 201}}, false},
        {"two-points-over", {{200, 202}}, true},
        {"fitting", {{200, 150}}, false},
        {"tallest-fits", {{100, 900}, {220, 100}}, false},
        {"no-scroll-area", {}, false},
    };
    for (const FitCase& c : cases) {
        const TempFolder folder;
        const CapturedLines output;
        Snapshot::formFit(c.name, form(c.areas), folder.path());
        const std::vector<std::string> lines = output.lines();
        // Checked first because the lines are then read by index, the third only when an end shot
        // is due.
        ASSERT_EQ(lines.size(), c.endShot ? 3u : 2u) << c.name;
        EXPECT_EQ(lines[0], "wrote " + std::string(c.name) + ".png");
        EXPECT_TRUE(lines[1].starts_with("  " + std::string(c.name) + ": ")) << lines[1];
        EXPECT_EQ(std::filesystem::exists(folder / (std::string(c.name) + "-end.png")), c.endShot) << c.name;
        if (c.endShot) {
            EXPECT_EQ(lines[2], "wrote " + std::string(c.name) + "-end.png");
        }
    }
}

} // namespace
} // namespace kelvo
