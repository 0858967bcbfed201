/*
 * Checks the empty state by its layout, its painted pixels and real mouse clicks. Props go in
 * through setProps, events are processed so that the layout settles, and then the geometry is
 * compared and the widget is grabbed as an image in light or dark. The first test covers a tile
 * and title alone, the second the message and the button with its action.
 */
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/layout/ActionEmptyState.h"

namespace kelvo::action_empty_state_test {
namespace {

using test::over;
using test::pixelIs;

TEST(ActionEmptyStateTest, TileAndTitleAloneStandCentredInTheSpace) {
    ActionEmptyState empty;
    empty.setProps({QStringLiteral("tray"), QStringLiteral("No invoices yet"), std::nullopt, std::nullopt});
    empty.resize(900, 500);
    empty.show();
    QApplication::processEvents();
    EXPECT_EQ(empty.button(), nullptr);
    EXPECT_FALSE(empty.layout().message);
    const QRect tile = empty.tileRect();
    EXPECT_EQ(tile.size(), QSize(40, 40));
    EXPECT_NEAR(tile.center().x(), 450, 1);
    // Tile, 10, title: the whole column centred from top to bottom.
    const double bottom = empty.layout().title.top + empty.layout().title.height;
    // The gap above the tile must equal the gap below the title, give or take a pixel of rounding.
    EXPECT_NEAR(tile.top(), 500 - bottom, 1);
    for (Appearance appearance : test::appearances) {
        const QImage image = test::grabIn(&empty, appearance);
        // The point lies near the tile's left edge, clear of the icon in the middle. The border is
        // sampled at the top edge with a wide tolerance.
        EXPECT_TRUE(pixelIs(image, tile.topLeft() + QPoint(4, 20), over(ColorRole::bgHover, ColorRole::bgApp)));
        EXPECT_TRUE(
            pixelIs(image, QPoint(tile.center().x(), tile.top()), over(ColorRole::border, ColorRole::bgApp), 40));
    }
}

TEST(ActionEmptyStateTest, ButtonFollowsTheActionAndRunsIt) {
    ActionEmptyState empty;
    int runs = 0;
    // Each call wraps the action in a new closure, and all of them count into the same variable.
    const auto props = [&runs](bool primary) {
        return ActionEmptyState::Props{
            QStringLiteral("doc.text"), QStringLiteral("No invoices yet"),
            QStringLiteral("Invoices you send to customers show here, with what they still owe."),
            ActionEmptyState::Action{QStringLiteral("New invoice"), QStringLiteral("plus"), primary,
                                     [&runs] { ++runs; }}};
    };
    empty.setProps(props(true));
    empty.resize(300, 600);
    empty.show();
    QApplication::processEvents();

    // The column is the whole width here; the message wraps to it and the button sits 14 below.
    ASSERT_TRUE(empty.layout().message);
    EXPECT_EQ(empty.layout().columnWidth, 300);
    EXPECT_GT(empty.layout().message->height, QFontMetrics(Theme::uiSmall()).lineSpacing());
    // A guarded pointer, because changing the style below replaces the button and may delete this
    // one.
    QPointer<HeaderButton> button = empty.button();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->iconOnly());
    EXPECT_EQ(button->text(), QStringLiteral("New invoice"));
    EXPECT_EQ(button->y(), static_cast<int>(empty.layout().message->top + empty.layout().message->height + 14));
    EXPECT_NEAR(button->geometry().center().x(), 150, 1);
    const QImage image = test::grabIn(&empty, Appearance::light);
    EXPECT_TRUE(pixelIs(image, button->geometry().topLeft() + QPoint(4, 14), Theme::color(ColorRole::accent)));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);

    // Not primary: an outlined button in its place, which still runs the action.
    empty.setProps(props(false));
    QApplication::processEvents();
    ASSERT_NE(empty.button(), nullptr);
    EXPECT_NE(empty.button(), button.data());
    const QImage outlined = test::grabIn(&empty, Appearance::dark);
    EXPECT_TRUE(
        pixelIs(outlined, empty.button()->geometry().topLeft() + QPoint(4, 14), Theme::color(ColorRole::bgElevated)));
    QTest::mouseClick(empty.button(), Qt::LeftButton);
    EXPECT_EQ(runs, 2);

    // The same props again change nothing.
    HeaderButton* same = empty.button();
    // These props hold a freshly made closure, which can't be compared with the last one. The
    // button must be kept all the same, so the comparison can't depend on the action's function.
    empty.setProps(props(false));
    EXPECT_EQ(empty.button(), same);
}

} // namespace
} // namespace kelvo::action_empty_state_test
