/*
 * Drives a small page through named and positioned clicks, then checks what opens, the pictures
 * written and the lines printed. The page opens its popover and sheet through the overlay layer,
 * and the drive finds them there to shoot or close them. Sizes are fixed, so the pixel sizes
 * follow from them at two pixels per point. A second, growing view shows when a window takes its
 * view's new size and when it keeps the one it was given.
 */
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include "SnapshotTestSupport.h"
#include "support/TempFolder.h"
#include "app/snapshot/Drive.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Buttons.h"

namespace kelvo {
namespace {

using test::CapturedLines;
using test::isBlank;
using test::readPicture;
using test::SnapshotCommandLine;
using test::TempFolder;

QLabel* fixedLabel(const char* text, QSize size) {
    auto* label = new QLabel(QString::fromLatin1(text));
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A page with a button that opens a popover, one that opens a sheet and one that counts.
class DrivenPage : public test::SizedView {
public:
    // The counter is held by reference, so the caller's int must outlive the page.
    explicit DrivenPage(int& counted) : SizedView({600, 400}) {
        add("popoverButton", {40, 40, 120, 28}, [this] {
            // The layer and the anchor are looked up at the click, not in the constructor, when
            // the page does not yet sit in a window.
            OverlayLayer::of(this)->openPopover(findChild<QWidget*>(QStringLiteral("popoverButton")), Edge::bottom,
                                                [] { return fixedLabel("In the popover", {160, 90}); });
        });
        add("sheetButton", {200, 40, 120, 28},
            [this] { OverlayLayer::of(this)->openSheet(fixedLabel("A sheet", {240, 180})); });
        add("counter", {40, 300, 120, 28}, [&counted] { ++counted; });
    }

private:
    void add(const char* name, QRect geometry, std::function<void()> onClick) {
        auto* made = new StyledButton(this);
        // The object name is what the drive's named clicks look for.
        made->setObjectName(QString::fromLatin1(name));
        made->setProps({QStringLiteral("Open")});
        made->setGeometry(geometry);
        made->onClick = std::move(onClick);
    }
};

// Each call builds a new page, and all of them count into the same int.
SnapshotView drivenPage(int& counted) {
    return [&counted](ViewContext&) { return new DrivenPage(counted); };
}

TEST(DriveTest, NamedClicksOpenAPopoverAndASheetWhoseShotsAreWritten) {
    const SnapshotCommandLine commandLine({});
    const TempFolder folder;
    const CapturedLines output;
    int counted = 0;
    Drive drive(drivenPage(counted));
    EXPECT_EQ(drive.window().size(), QSize(600, 400));

    ASSERT_TRUE(drive.click("popoverButton"));
    PopoverSurface* popover = drive.popover();
    // Stops here without a popover, since its size and geometry are read below.
    ASSERT_NE(popover, nullptr);
    drive.shotPopover(folder / "popover.png");
    drive.shot(folder / "page-with-popover.png");
    // The popover is in the page's picture, where it lies over the page.
    const QImage page = readPicture(folder / "page-with-popover.png");
    const QImage alone = readPicture(folder / "popover.png");
    EXPECT_EQ(alone.size(), popover->size() * 2);
    // geometry() places the popover within its parent and rect() starts at its own corner, so the
    // two doubled centres are the same spot, once in the page's picture and once in the popover's.
    const QPoint inside = popover->geometry().center() * 2;
    EXPECT_EQ(page.pixelColor(inside), alone.pixelColor(popover->rect().center() * 2));

    // A click outside closes the popover and reaches nothing else.
    drive.click(100, 314);
    EXPECT_EQ(counted, 0);
    drive.click(100, 314);
    EXPECT_EQ(counted, 1);

    ASSERT_TRUE(drive.click("sheetButton"));
    drive.shotSheet(folder / "sheet.png");
    // The 240 by 180 sheet at two pixels per point.
    EXPECT_EQ(readPicture(folder / "sheet.png").size(), QSize(480, 360));
    EXPECT_FALSE(isBlank(readPicture(folder / "sheet.png")));

    EXPECT_EQ(output.lines(), (std::vector<std::string>{"wrote popover.png", "wrote page-with-popover.png",
                                                        "wrote sheet.png (sheet view) 480x360"}));
    drive.close();
    // Closing a second time must do no harm.
    drive.close();
    EXPECT_TRUE(drive.window().isHidden());
}

TEST(DriveTest, MissingControlsPopoversAndSheetsAreSaidAndWriteNothing) {
    const SnapshotCommandLine commandLine({});
    const TempFolder folder;
    const CapturedLines output;
    int counted = 0;
    Drive drive(drivenPage(counted));
    // A missing control is answered with false and a printed line, so a run can go on past it.
    EXPECT_FALSE(drive.click("noSuchControl"));
    // A sheet shot waits for no sheet: one that opens on the next turn is not yet there.
    QTimer::singleShot(0, drive.host(), [&drive] {
        OverlayLayer::of(drive.host())->openSheet(fixedLabel("Late", {240, 180}));
    });
    drive.shotSheet(folder / "sheet.png");
    drive.shotPopover(folder / "popover.png"); // waits its 3 s
    EXPECT_EQ(output.lines(), (std::vector<std::string>{"no control named noSuchControl", "no sheet for sheet.png",
                                                        "no popover for popover.png"}));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    // A fixture that knows its sheet comes late waits for it.
    EXPECT_NE(drive.awaitSheet(), nullptr);
}

// Closing a drive closes every popover of the app: a popover opened from another, and one
// of another window.
TEST(DriveTest, CloseClosesEveryPopoverOfEveryWindow) {
    const SnapshotCommandLine commandLine({});
    int counted = 0;
    Drive drive(drivenPage(counted));
    Drive other(drivenPage(counted));
    ASSERT_TRUE(drive.click("popoverButton"));
    PopoverSurface* first = drive.popover();
    ASSERT_NE(first, nullptr);
    OverlayLayer* layer = OverlayLayer::of(drive.host());
    // The second popover is anchored to a label inside the first, which keeps the first one open
    // beneath it; both must be there before the close.
    auto* inner = first->findChild<QLabel*>();
    ASSERT_NE(inner, nullptr);
    layer->openPopover(inner, Edge::bottom, [] { return fixedLabel("Inside the popover", {120, 60}); });
    OverlayLayer* otherLayer = OverlayLayer::of(other.host());
    otherLayer->openPopover(other.host()->findChild<QWidget*>(QStringLiteral("popoverButton")), Edge::bottom, [] {
        return fixedLabel("Another window's", {120, 60});
    });
    drive.settle(1);
    // Without these counts the empty lists after the close could mean that nothing had ever
    // opened.
    ASSERT_EQ(layer->popovers().size(), 2U);
    ASSERT_EQ(otherLayer->popovers().size(), 1U);

    drive.close();
    EXPECT_TRUE(layer->popovers().empty());
    EXPECT_TRUE(otherLayer->popovers().empty());
    EXPECT_TRUE(drive.window().isHidden());
    // The close reaches the popovers of other windows, but hides only its own window.
    EXPECT_FALSE(other.window().isHidden());
}

TEST(DriveTest, AViewWithoutSizeGivesAnEmptyWindowAndStillOpens) {
    const SnapshotCommandLine commandLine({});
    Drive drive([](ViewContext&) { return new test::SizedView({0, 0}); });
    EXPECT_TRUE(drive.window().shotSize().isEmpty());
    // Settling for no time must also return when the window has nothing to draw.
    drive.settle(0);
}

// A view that grows when its button is clicked, as a sheet does when a choice opens more of
// its form.
class GrowingView : public QWidget {
public:
    GrowingView() {
        auto* grow = new StyledButton(this);
        grow->setObjectName(QStringLiteral("grow"));
        grow->setProps({QStringLiteral("Grow")});
        grow->setGeometry(20, 20, 100, 28);
        grow->onClick = [this] {
            // Only the hint changes here. The window keeps its old size until refit() is called.
            hint_ = QSize(300, 320);
            updateGeometry();
        };
    }
    [[nodiscard]] QSize sizeHint() const override { return hint_; }

private:
    QSize hint_{300, 200};
};

TEST(DriveTest, AViewAtItsOwnSizeIsShotAtTheSizeItGrewTo) {
    const SnapshotCommandLine commandLine({});
    const auto grower = [](ViewContext&) { return static_cast<QWidget*>(new GrowingView); };
    Drive own(grower);
    ASSERT_TRUE(own.click("grow"));
    // The hint went from 300 by 200 to 300 by 320 with the click; both the window's shot size and
    // the host must follow.
    own.window().refit();
    EXPECT_EQ(own.window().shotSize(), QSize(300, 320));
    EXPECT_EQ(own.host()->size(), QSize(300, 320));

    // A frame given its size keeps it.
    Drive sized(grower, QSizeF(500, 400));
    ASSERT_TRUE(sized.click("grow"));
    sized.window().refit();
    // The view grew here as well, yet the given 500 by 400 wins over its hint.
    EXPECT_EQ(sized.window().shotSize(), QSize(500, 400));
}

} // namespace
} // namespace kelvo
