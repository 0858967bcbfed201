/*
 * Checks a screen header through its props, its callbacks, and the geometry and pixels of its
 * shown children. Most tests start from a fixture that shows a 900 by 48 header with one trailing
 * button, then change the view context or the props and read the effect from children found by
 * object name. Where a change moves widgets, the event loop runs before positions are read. The
 * last test builds its own header, because it needs a stretch in the trailing row and both layout
 * directions.
 */
#include <QApplication>
#include <QHBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/ScreenHeader.h"
#include "app/views/kit/ViewContext.h"
#include "app/views/kit/controls/Buttons.h"

namespace kelvo {
namespace {

using test::pixelIs;

// The context is declared before the header, which is constructed from it: members are built in
// this order and destroyed in reverse, so the context outlives the header.
struct HeaderFixture {
    ViewContext context;
    ScreenHeader header{context};
    HeaderButton* button = nullptr;
    HeaderFixture() {
        auto* trailing = new QWidget;
        auto* layout = new QHBoxLayout(trailing);
        layout->setContentsMargins(0, 0, 0, 0);
        button = new HeaderButton(HeaderButton::Kind::primary);
        button->setProps({QStringLiteral("New invoice"), QStringLiteral("plus")});
        // The layout is already installed on the trailing widget, so adding the button makes that
        // widget its parent; the button's geometry is then relative to it, not to the header.
        layout->addWidget(button);
        header.setTrailing(trailing);
        header.setProps({QStringLiteral("Invoices")});
        header.resize(900, 48);
        header.show();
        QApplication::processEvents();
    }
    // Searches the whole tree below the header by object name and gives null when nothing matches.
    QWidget* child(const char* name) const { return header.findChild<QWidget*>(QString::fromLatin1(name)); }
};

TEST(ScreenHeaderTest, TrailingButtonsTurnCompactBelow780) {
    HeaderFixture f;
    // The width comes from the context, not from the header's own 900. A half pixel below the
    // limit must still be compact: rounded to 780 it would not be. No events run in between, so
    // the button has to follow at once.
    f.context.setContentWidth(779.5);
    EXPECT_TRUE(f.header.isCompact());
    EXPECT_TRUE(f.button->iconOnly());
    f.context.setContentWidth(780);
    EXPECT_FALSE(f.button->iconOnly());
}

TEST(ScreenHeaderTest, RailMovesTheLeadingEdgeAndNamesTheToggle) {
    HeaderFixture f;
    QWidget* toggle = f.child("sidebarToggle");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->x(), 10);
    EXPECT_EQ(toggle->toolTip(), QStringLiteral("Hide sidebar"));
    f.context.setSidebarRail(true);
    f.context.setSidebarAutoRail(true);
    QApplication::processEvents();
    EXPECT_EQ(toggle->x(), 32);
    EXPECT_EQ(toggle->toolTip(), QStringLiteral("Show sidebar"));
    // An optional tells a callback that never ran (empty) from one that ran with false.
    std::optional<bool> autoRail;
    f.header.onToggleSidebar = [&autoRail](bool value) { autoRail = value; };
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(autoRail, true);
}

TEST(ScreenHeaderTest, ArrowsFollowTheHistoryAndTheChatButtonHidesWhileOpen) {
    HeaderFixture f;
    QWidget* back = f.child("back");
    QWidget* forward = f.child("forward");
    EXPECT_FALSE(back->isEnabled());
    int backs = 0;
    f.header.onBack = [&backs] { ++backs; };
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(backs, 0); // a dimmed arrow is inert
    // After the title come, in order: title shown, back enabled, forward enabled, chat open.
    f.header.setProps({QStringLiteral("Invoices"), true, true, false, false});
    EXPECT_TRUE(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_EQ(back->accessibleName(), QStringLiteral("Back"));

    EXPECT_TRUE(f.child("openChat")->isVisible());
    f.header.setProps({QStringLiteral("Invoices"), true, true, false, true});
    EXPECT_FALSE(f.child("openChat")->isVisible());
    f.header.setProps({QStringLiteral("Invoices"), false, true, false, true});
    EXPECT_FALSE(f.child("title")->isVisible());
}

TEST(ScreenHeaderTest, GeometryAndColoursInBothAppearances) {
    for (Appearance appearance : test::appearances) {
        // A fresh header for each appearance, so nothing carries over from the one before.
        HeaderFixture f;
        EXPECT_EQ(f.header.height(), 48);
        const QImage image = test::grabIn(&f.header, appearance);
        // Row 47 is the last of the 48, where the header draws its bottom line; 450 is the middle
        // of its width.
        EXPECT_TRUE(pixelIs(image, QPoint(450, 47), Theme::color(ColorRole::border)));
        const QWidget* separator = f.child("cornerSeparator");
        EXPECT_TRUE(pixelIs(image, separator->geometry().topLeft() + QPoint(0, 9), Theme::color(ColorRole::border)));
        EXPECT_EQ(f.child("openChat")->size(), QSize(28, 28));
        EXPECT_EQ(f.child("sidebarToggle")->size(), QSize(26, 26));
        // The button's left edge is relative to the trailing widget, so that widget's x is added
        // before comparing with the title.
        EXPECT_LT(f.child("title")->geometry().right(), f.button->geometry().left() + f.button->parentWidget()->x());
    }
}

TEST(ScreenHeaderTest, HelpAndBellSitInTheirSlotsWithTheirTexts) {
    HeaderFixture f;
    auto* help = new HelpButton;
    auto* bell = new QWidget;
    bell->setFixedSize(28, 28);
    f.header.setHelpButton(help);
    f.header.setAttentionBell(bell);
    // The new widgets have no final place until the header's layout has run.
    QApplication::processEvents();
    EXPECT_EQ(help->toolTip(), QStringLiteral("Help for this screen"));
    EXPECT_EQ(help->size(), QSize(22, 22));
    EXPECT_GT(help->x(), f.child("title")->geometry().right());
    EXPECT_GT(bell->x(), f.child("cornerSeparator")->x());
    EXPECT_LT(bell->x(), f.child("openChat")->x());
    f.header.setProps({QStringLiteral("Invoices"), false});
    EXPECT_FALSE(help->isVisible()); // no title, no help
}

// "Tabs, spacer, button": the screen's spacer takes all the room, so the tabs stay after the
// title and the button ends 16 before the corner, in both directions.
TEST(ScreenHeaderTest, TheScreensSpacerPutsItsLastButtonAtTheCorner) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        ViewContext context;
        ScreenHeader header(context);
        header.setLayoutDirection(direction);
        auto* trailing = new QWidget;
        auto* layout = new QHBoxLayout(trailing);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* tabs = new Tabs;
        tabs->setProps({{QStringLiteral("All"), QStringLiteral("Open")}, QStringLiteral("All"), {}, {}});
        layout->addWidget(tabs);
        layout->addStretch(1);
        auto* button = new HeaderButton(HeaderButton::Kind::primary);
        button->setProps({QStringLiteral("New invoice"), QStringLiteral("plus")});
        layout->addWidget(button);
        header.setTrailing(trailing);
        header.setProps({QStringLiteral("Invoices")});
        header.resize(1000, 48);
        header.show();
        QApplication::processEvents();

        // The rectangle is the separator's position with a set size of 7 by 18, so the gaps below
        // are measured from that box.
        const QRect corner(header.findChild<QWidget*>(QStringLiteral("cornerSeparator"))->pos(), QSize(7, 18));
        const QRect title = header.findChild<QWidget*>(QStringLiteral("title"))->geometry();
        // The button and the tabs sit inside the trailing widget, so their corners are mapped into
        // the header, where the separator and title are placed.
        const QRect shownButton(button->mapTo(&header, QPoint(0, 0)), button->size());
        const QRect shownTabs(tabs->mapTo(&header, QPoint(0, 0)), tabs->size());
        if (direction == Qt::LeftToRight) {
            // QRect::right() is the last pixel inside, hence the 1: a button covering 700 to 799
            // with the separator at 816 leaves 816 - 800 = 16.
            EXPECT_EQ(corner.left() - (shownButton.right() + 1), 16);
            EXPECT_LT(shownTabs.left() - title.right(), 60);
        } else {
            // Mirrored, the corner lies at the left and the button follows it, so the gap runs
            // from the separator's right edge to the button's left.
            EXPECT_EQ(shownButton.left() - (corner.right() + 1), 16);
            EXPECT_LT(title.left() - shownTabs.right(), 60);
        }
    }
}

} // namespace
} // namespace kelvo
