#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"

namespace kelvo {
namespace {

using test::pixelIs;

QWidget* popoverContent(const char* name) {
    auto* content = new QLabel(QString::fromLatin1(name));
    content->setObjectName(QString::fromLatin1(name));
    content->setFixedSize(160, 90);
    return content;
}

class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(1000, 800);
        window.setCentralWidget(new QWidget);
        anchor = new StyledButton(window.centralWidget());
        anchor->setProps({QStringLiteral("Open")});
        anchor->setGeometry(100, 100, 80, 28);
        window.show();
        QApplication::processEvents();
        layer = OverlayLayer::of(&window);
    }
    QMainWindow window;
    StyledButton* anchor = nullptr;
    OverlayLayer* layer = nullptr;
};

TEST_F(OverlayTest, APopoverOpensFreshBelowItsAnchorAndClosesOnAnOutsideClickAlone) {
    int made = 0;
    int closed = 0;
    int anchorClicks = 0;
    anchor->onClick = [&anchorClicks] { ++anchorClicks; };
    const auto open = [&] {
        return layer->openPopover(
            anchor, Edge::bottom,
            [&made] {
                ++made;
                return popoverContent("list");
            },
            [&closed] { ++closed; });
    };
    PopoverSurface* surface = open();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(surface->geometry().top(), anchor->geometry().bottom() + 1);
    EXPECT_EQ(surface->content()->objectName(), QStringLiteral("list"));

    // A click outside closes it and reaches nothing else, not even the anchor below.
    QTest::mouseClick(anchor, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(anchorClicks, 0);
    EXPECT_TRUE(layer->popovers().empty());

    // Opening again builds new content; a click inside keeps it open; Esc closes it.
    QPointer<PopoverSurface> second = open();
    EXPECT_EQ(made, 2);
    QTest::mouseClick(second->content(), Qt::LeftButton);
    EXPECT_EQ(layer->popovers().size(), 1u);
    QTest::keyClick(second->content(), Qt::Key_Escape);
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(layer->popovers().empty());
}

TEST_F(OverlayTest, PopoversNestAndCloseFromTheTop) {
    PopoverSurface* outer = layer->openPopover(anchor, Edge::bottom, [] { return popoverContent("outer"); });
    PopoverSurface* inner =
        layer->openPopover(outer->content(), Edge::trailing, [] { return popoverContent("inner"); });
    EXPECT_EQ(layer->popovers().size(), 2u);
    EXPECT_GT(inner->x(), outer->x());
    // A click in the outer popover closes only the inner one.
    QTest::mouseClick(outer->content(), Qt::LeftButton);
    EXPECT_EQ(layer->popovers(), std::vector<PopoverSurface*>{outer});
    layer->openPopover(outer->content(), Edge::trailing, [] { return popoverContent("inner"); });
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_TRUE(layer->popovers().empty());
}

// A popover without room on the side asked for opens on the other side of its anchor, its
// arrow turned back toward it; with room it stays where asked. Either way it stays inside the
// window and never covers its anchor.
TEST_F(OverlayTest, PopoversStayInsideTheWindowAndFlipTheirArrowSide) {
    struct Case {
        QRect anchor;
        Edge asked;
        Edge shown;
    };
    for (const Case& c : {Case{{960, 760, 30, 28}, Edge::bottom, Edge::top},
                          Case{{400, 740, 80, 28}, Edge::bottom, Edge::top},
                          Case{{400, 20, 80, 28}, Edge::top, Edge::bottom},
                          Case{{400, 300, 80, 28}, Edge::bottom, Edge::bottom},
                          Case{{900, 300, 80, 28}, Edge::trailing, Edge::leading},
                          Case{{10, 300, 80, 28}, Edge::leading, Edge::trailing}}) {
        SCOPED_TRACE(c.anchor.y());
        SCOPED_TRACE(c.anchor.x());
        anchor->setGeometry(c.anchor);
        PopoverSurface* surface = layer->openPopover(anchor, c.asked, [] { return popoverContent("edge"); });
        const QRect box = surface->geometry();
        EXPECT_TRUE(window.rect().contains(box)) << box.x() << ',' << box.y();
        EXPECT_EQ(surface->edge(), c.shown);
        EXPECT_FALSE(box.intersects(anchor->geometry())) << box.x() << ',' << box.y();
        switch (c.shown) {
        case Edge::top: EXPECT_EQ(box.bottom() + 1, c.anchor.top()); break;
        case Edge::bottom: EXPECT_EQ(box.top(), c.anchor.bottom() + 1); break;
        case Edge::leading: EXPECT_EQ(box.right() + 1, c.anchor.left()); break;
        case Edge::trailing: EXPECT_EQ(box.left(), c.anchor.right() + 1); break;
        }
        // The content leaves the arrow's room on the side facing the anchor.
        const QRect content = surface->content()->geometry();
        EXPECT_EQ(content.size(), QSize(160, 90));
        if (c.shown == Edge::top) {
            EXPECT_EQ(content.top(), 0);
        }
        if (c.shown == Edge::leading) {
            EXPECT_EQ(content.left(), 0);
        }
        layer->closePopover(surface);
    }
}

TEST_F(OverlayTest, ASheetWithAPopoverOpenIsCapturedByAGrabInBothAppearances) {
    for (Appearance appearance : test::appearances) {
        const QColor bare = test::grabIn(&window, appearance).pixelColor(5, 5);
        auto* form = new QWidget;
        form->setMinimumHeight(200);
        auto* pick = new StyledButton(form);
        pick->setProps({QStringLiteral("Pick")});
        pick->setGeometry(0, 0, 80, 28);
        auto* footer = new StyledButton;
        footer->setProps({QStringLiteral("Done"), true});
        auto* sheet = new SheetScaffold(form, footer);
        sheet->setProps({QStringLiteral("New invoice"), QStringLiteral("Draft"), 560});
        layer->openSheet(sheet);
        QApplication::processEvents();
        EXPECT_EQ(sheet->width(), 560);
        EXPECT_GE(sheet->height(), 300);
        EXPECT_NEAR(sheet->geometry().center().x(), window.rect().center().x(), 1);

        PopoverSurface* surface = layer->openPopover(pick, Edge::bottom, [] { return popoverContent("menu"); });
        QApplication::processEvents();
        const QImage image = test::grabIn(&window, appearance);
        const QPoint inPopover = surface->geometry().center() + QPoint(70, 0);
        EXPECT_TRUE(pixelIs(image, inPopover, Theme::color(ColorRole::bgElevated)));
        // The scrim darkens the window outside the sheet.
        const QColor outside = image.pixelColor(5, 5);
        EXPECT_LT(outside.lightness(), bare.lightness());

        // A click on the scrim closes the popover and keeps the sheet; the window beneath takes
        // no clicks while the sheet is up.
        int clicks = 0;
        anchor->onClick = [&clicks] { ++clicks; };
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(layer->popovers().empty());
        EXPECT_EQ(layer->sheet(), sheet);
        QTest::mouseClick(layer, Qt::LeftButton, {}, anchor->geometry().center());
        EXPECT_EQ(clicks, 0);
        layer->closeSheet(sheet);
        QApplication::processEvents();
        EXPECT_EQ(layer->sheet(), nullptr);
    }
}

// A popover floats on a soft shadow, darker below it than beside it; its edge is a hairline
// only in the dark, where no shadow would show it.
TEST_F(OverlayTest, APopoverFloatsOnItsShadowWithAnEdgeOnlyInTheDark) {
    for (Appearance appearance : test::appearances) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        const QColor window_ = test::grabIn(&window, appearance).pixelColor(600, 600);
        PopoverSurface* surface = layer->openPopover(anchor, Edge::bottom, [] { return popoverContent("menu"); });
        QApplication::processEvents();
        const QImage image = test::grabIn(&window, appearance);
        const QRect body = surface->geometry();
        // The dark edge is the outermost row; in the light that row blends the fill into the
        // shadow, so the row inside it shows there is no line.
        const bool dark = appearance == Appearance::dark;
        const QPoint edge(body.center().x(), body.bottom() - (dark ? 0 : 1));
        EXPECT_TRUE(pixelIs(image, edge, Theme::color(dark ? ColorRole::border : ColorRole::bgElevated), 10));
        const QColor below = image.pixelColor(body.center().x(), body.bottom() + 5);
        const QColor beside = image.pixelColor(body.right() + 10, body.center().y());
        const QColor far = image.pixelColor(body.center().x(), body.bottom() + 40);
        EXPECT_LT(below.lightness(), window_.lightness());
        EXPECT_LE(below.lightness(), beside.lightness());
        EXPECT_EQ(far, window_);
        layer->dismissPopovers();
        QApplication::processEvents();
    }
}

TEST_F(OverlayTest, SheetsFitTheWindowAndScrollWhenTheFormIsTooTall) {
    SheetScaffold::setSnapshotWindowHeight(1500);
    auto* tall = new QWidget;
    tall->setMinimumHeight(3000);
    auto* sheet = new SheetScaffold(tall, new StyledButton);
    sheet->setProps({QStringLiteral("Long form")});
    layer->openSheet(sheet);
    QApplication::processEvents();
    EXPECT_TRUE(sheet->scrollsWhole());
    EXPECT_EQ(sheet->maximumHeight(), 1420);
    SheetScaffold::setSnapshotWindowHeight(std::nullopt);
    layer->closeSheet(sheet);
}

TEST_F(OverlayTest, AScrollingPartGivesUpItsScrollingWhenTheWholeMiddleScrolls) {
    SheetScaffold::setSnapshotWindowHeight(1000);
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    auto* lines = new QWidget;
    lines->setMinimumHeight(600);
    auto* part = new SheetScrollingPart(200, lines);
    column->addWidget(part);
    auto* filler = new QWidget;
    filler->setMinimumHeight(100);
    column->addWidget(filler);
    auto* sheet = new SheetScaffold(form, new StyledButton);
    sheet->setProps({QStringLiteral("Lines")});
    layer->openSheet(sheet);
    QApplication::processEvents();
    EXPECT_FALSE(sheet->scrollsWhole());
    EXPECT_TRUE(part->scrollsItself());
    EXPECT_EQ(part->minimumHeight(), 200);

    filler->setMinimumHeight(1200); // now the form cannot fit
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(sheet->scrollsWhole());
    EXPECT_FALSE(part->scrollsItself());
    EXPECT_EQ(part->minimumHeight(), 600);
    SheetScaffold::setSnapshotWindowHeight(std::nullopt);
    layer->closeSheet(sheet);
}

} // namespace
} // namespace kelvo
