/*
 * Checks how the kit's buttons, links, tabs, segmented control and toggles draw, name themselves
 * and answer input. A test fills a control through `setProps`, then either renders it with
 * `test::grabIn` and compares single pixels with the theme's colours, or sends it a click, a key
 * or an accessibility action and looks at what came out of its callback. What is selected belongs
 * to the control's owner: a pick leaves through the callback, and the control changes when the
 * owner sets it anew. `Theme::color` is given no appearance, so expected colours are read after
 * the grab, while the theme still stands in the appearance drawn.
 */
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include <QHBoxLayout>
#include <QLineEdit>

#include "app/views/kit/cards/OverviewCards.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/IconLink.h"
#include "app/views/kit/controls/SettingsControls.h"
#include "app/views/kit/layout/NoticeCard.h"
#include "app/views/kit/Text.h"
#include "app/views/kit/controls/Toggles.h"
#include "support/ScopedLanguage.h"

namespace kelvo {
namespace {

using test::over;
using test::pixelIs;

TEST(StyledButtonTest, VariantsFillAndBorderInBothAppearances) {
    for (Appearance appearance : test::appearances) {
        // All four combinations of the two flags, so that the last row settles which of them
        // decides the fill.
        const struct {
            bool primary;
            bool destructive;
            ColorRole fill;
        } cases[] = {
            {false, false, ColorRole::bgElevated},
            {true, false, ColorRole::accent},
            {false, true, ColorRole::negative},
            {true, true, ColorRole::negative}, // destructive wins
        };
        for (const auto& c : cases) {
            StyledButton button;
            button.setProps({QStringLiteral("Save"), c.primary, c.destructive, true});
            // No layout holds the button, so it gets its size here; the sample points below count
            // on it.
            button.resize(button.sizeHint());
            EXPECT_EQ(button.height(), 28);
            const QImage image = test::grabIn(&button, appearance);
            // At a height of 28, y 14 is the middle row, and x 4 lies near the left edge, where
            // the fill shows beside the title.
            EXPECT_TRUE(pixelIs(image, QPoint(4, 14), Theme::color(c.fill))) << c.primary << c.destructive;
            if (!c.primary && !c.destructive) {
                // The edge line is sampled in the top row, 20 in from the left and so past the
                // corner. The tolerance of 40 lets a softly drawn line still count as the border's
                // colour.
                EXPECT_TRUE(pixelIs(image, QPoint(20, 0), Theme::color(ColorRole::border), 40));
            }
        }
    }
}

// Takes the point where an enabled primary button shows the plain accent and expects another
// colour there. The last prop turns the button off, and `isEnabled` shows that it reached the
// widget itself and not just the drawing.
TEST(StyledButtonTest, ADisabledButtonIsDrawnAtReducedOpacity) {
    StyledButton button;
    button.setProps({QStringLiteral("Save"), true, false, false});
    button.resize(button.sizeHint());
    const QImage image = test::grabIn(&button, Appearance::light);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(pixelIs(image, QPoint(4, 14), Theme::color(ColorRole::accent), 20));
}

// The pixels of `link`'s symbol and text that the sides of its keys' ring cover, at its start and
// its end: the ring shown and hidden, what differs is the ring. Ink is what stands clearly off
// the ground; the ring's top and bottom lines run along the tops of tall letters of a link one
// line tall and are not counted.
int inkUnderTheRingsSides(QWidget* link) {
    QWidget* ring = link->findChild<QWidget*>(QStringLiteral("keysRing"));
    // A ring that is missing, hidden or not lying exactly over the link gives -1, never 0, so a
    // caller that expects 0 covered pixels also fails when there was no ring to measure.
    if (!ring || !ring->isVisible() || ring->geometry() != link->rect()) return -1;
    const QImage ringed = link->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The ring alone changes between the two grabs, so any pixel that differs was painted by it.
    // It is shown again below, which leaves the link as it was found.
    ring->hide();
    const QImage bare = link->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ring->show();
    // A link has no box of its own, so its corner pixel shows the ground. It is read from the
    // image without the ring, since the ring could colour the corner.
    const int ground = QColor(bare.pixel(0, 0)).lightness();
    // The ring is drawn in a control's outer four points (`Painting::keysRing`).
    const int band = static_cast<int>(4 * link->devicePixelRatioF());
    int covered = 0;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x) {
            // The images are in device pixels, so the band is too: at a ratio of 2 it is 8 wide,
            // and in an image 100 wide the sides are columns 0 to 7 and 92 to 99.
            const bool side = x < band || x >= bare.width() - band;
            // Lightness runs from 0 to 255. A pixel 40 or less from the ground, such as the faint
            // fringe of a glyph, is not taken for ink.
            const bool ink = std::abs(QColor(bare.pixel(x, y)).lightness() - ground) > 40;
            // All three must hold: the pixel is in a side band, carries ink without the ring, and
            // changes once the ring is drawn. Ink in the band that the ring leaves alone is no
            // collision.
            if (side && ink && ringed.pixel(x, y) != bare.pixel(x, y)) ++covered;
        }
    return covered;
}

// Links are drawn without a box, their symbol and text reaching their ends, and the keys' ring is
// drawn over a button's edge: a link reached by Tab keeps its first and last glyphs clear of it,
// in either direction, at the least and the default window size.
TEST(LinkButtonsTest, ALinkReachedByTabShowsItsTextClearOfTheKeysRing) {
    // One fixed appearance keeps the measure of ink against ground the same, whatever setting an
    // earlier test left behind.
    Theme::setAppearanceSetting(AppearanceSetting::light);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const QSize size : {QSize(1440, 900), QSize(1050, 540)}) {
            SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
            SCOPED_TRACE(size.width());
            QWidget window;
            window.setLayoutDirection(direction);
            auto* row = new QHBoxLayout(&window);
            // A place for the keys to start from: the first Tab leaves this field and must arrive
            // at the first link.
            auto* start = new QLineEdit(&window);
            row->addWidget(start);
            auto* before = new IconLink(&window);
            before->setProps({QStringLiteral("Import…"), QStringLiteral("plus"), false, Theme::uiSmall(), ColorRole::accentText});
            auto* after = new IconLink(&window);
            after->setProps({QStringLiteral("Rates"), QStringLiteral("chevron.forward"), true, Theme::uiSmall(), ColorRole::accentText});
            auto* styled = new StyledButton(&window);
            styled->setProps({QStringLiteral("Settings"), false, false, true, std::nullopt, true});
            auto* card = new CardLink(QStringLiteral("View all"), &window);
            auto* settings = new SettingsTextButton(QStringLiteral("Edit"), Theme::uiSmall(), ColorRole::accentText, std::nullopt, &window);
            auto* notice = new LinkButton(&window);
            notice->setTitle(QStringLiteral("Review"));
            // Qt's tab order follows the order in which widgets join their window, so this list
            // has to name the links in the order they are created above. A link added in another
            // place would make the loop below expect the wrong one.
            const std::vector<std::pair<const char*, QWidget*>> links{
                {"icon link", before}, {"icon link, symbol after", after}, {"styled link", styled},
                {"card link", card},   {"settings text button", settings}, {"notice link", notice}};
            for (const auto& [name, link] : links) row->addWidget(link);
            row->addStretch(1);
            window.resize(size);
            window.show();
            QApplication::processEvents();
            start->setFocus();
            for (const auto& [name, link] : links) {
                // The key goes to whatever holds the focus, so each Tab carries on from the link
                // before. A real key press is needed because the ring belongs to focus that comes
                // by the keys; a plain `setFocus` reports another reason.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QApplication::processEvents();
                // Stops the test here, since after one wrong stop the links that follow would be
                // measured without the focus.
                ASSERT_EQ(QApplication::focusWidget(), link)
                    << name << " is not reached by Tab; the keys are on "
                    << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
                EXPECT_EQ(inkUnderTheRingsSides(link), 0) << "the ring crosses the symbol or text of the " << name;
                // A link squeezed below its size hint could have its text cut short, and would
                // then stay clear of the ring for the wrong reason.
                EXPECT_GE(link->width(), link->sizeHint().width()) << name;
            }
            // The pointer again, as the tests after this one start: no ring shows.
            QTest::mouseClick(start, Qt::LeftButton);
        }
    }
}

TEST(HeaderButtonTest, ACompactHeaderLeavesOnlyTheIconWhereThereIsOne) {
    HeaderButton withSymbol(HeaderButton::Kind::primary);
    withSymbol.setProps({QStringLiteral("New invoice"), QStringLiteral("plus")});
    HeaderButton withoutSymbol(HeaderButton::Kind::primary);
    withoutSymbol.setProps({QStringLiteral("New invoice")});
    // Measured before the header turns compact, to have the full width to compare with.
    const int wide = withSymbol.sizeHint().width();
    withSymbol.setHeaderCompact(true);
    withoutSymbol.setHeaderCompact(true);
    EXPECT_TRUE(withSymbol.iconOnly());
    EXPECT_LT(withSymbol.sizeHint().width(), wide);
    EXPECT_EQ(withSymbol.sizeHint().width(), 16 + 13);
    // With the title gone from the button's face, the tooltip and the accessible name have to
    // carry it. The button without a symbol still shows its title, so its tooltip stays empty.
    EXPECT_EQ(withSymbol.toolTip(), QStringLiteral("New invoice"));
    EXPECT_EQ(withSymbol.accessibleName(), QStringLiteral("New invoice"));
    EXPECT_FALSE(withoutSymbol.iconOnly());
    EXPECT_TRUE(withoutSymbol.toolTip().isEmpty());

    HeaderButton secondary(HeaderButton::Kind::secondary);
    // Here compact comes with the props, as their last value, and not through `setHeaderCompact`.
    secondary.setProps({QStringLiteral("Export"), std::nullopt, ColorRole::accent, ColorRole::onAccent, true});
    EXPECT_FALSE(secondary.iconOnly()); // compact without a symbol keeps its title
}

TEST(HeaderButtonTest, PrimaryAndSecondaryFillsInBothAppearances) {
    for (Appearance appearance : test::appearances) {
        HeaderButton primary(HeaderButton::Kind::primary);
        primary.setProps({QStringLiteral("New"), QStringLiteral("plus")});
        primary.resize(primary.sizeHint());
        const QImage primaryImage = test::grabIn(&primary, appearance);
        // Both kinds are sampled at the same point, near the left edge at half height, so that
        // only the kind can account for the different fill.
        EXPECT_TRUE(pixelIs(primaryImage, QPoint(3, 14), Theme::color(ColorRole::accent)));
        HeaderButton secondary(HeaderButton::Kind::secondary);
        secondary.setProps({QStringLiteral("Export")});
        secondary.resize(secondary.sizeHint());
        const QImage secondaryImage = test::grabIn(&secondary, appearance);
        EXPECT_TRUE(pixelIs(secondaryImage, QPoint(3, 14), Theme::color(ColorRole::bgElevated)));
    }
}

TEST(TabsTest, SelectionCountsAndPicks) {
    for (Appearance appearance : test::appearances) {
        Tabs tabs;
        // In order: the items, the selected one, counts by item and titles by item. The item is
        // the key throughout: "Paid" is looked up as "Paid" although its tab reads "Settled", and
        // `onSelect` hands over the item.
        tabs.setProps({{QStringLiteral("All"), QStringLiteral("Open"), QStringLiteral("Paid")},
                       QStringLiteral("Open"),
                       {{QStringLiteral("Open"), 0}},
                       {{QStringLiteral("Paid"), QStringLiteral("Settled")}}});
        tabs.adjustSize();
        tabs.show();
        // Lets the layout place the tabs first, since the checks below read their height and
        // geometry.
        QApplication::processEvents();
        QAbstractButton* open = tabs.tab(QStringLiteral("Open"));
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->height(), 26);
        EXPECT_EQ(tabs.tab(QStringLiteral("Paid"))->text(), QStringLiteral("Settled"));
        const QImage image = test::grabIn(&tabs, appearance);
        // The tab's geometry is relative to `tabs`, as the grabbed image is. At a height of 26, y
        // 13 is the tab's middle row.
        EXPECT_TRUE(pixelIs(image, open->geometry().topLeft() + QPoint(3, 13), Theme::color(ColorRole::bgHover)));

        QString picked;
        tabs.onSelect = [&picked](const QString& item) { picked = item; };
        QTest::mouseClick(tabs.tab(QStringLiteral("All")), Qt::LeftButton);
        EXPECT_EQ(picked, QStringLiteral("All"));
    }
}

// To a screen reader a tab is a page tab, the open one selected and checked and no other; its
// action, press or toggle alike, opens it as a click does, and it is checked once its owner
// opens it, the one before it not.
TEST(TabsTest, ATabsActionOpensItAndOnlyTheOpenTabIsChecked) {
    Tabs tabs;
    // Plays the owner: it sets the same three items again with another selection. As `onSelect`
    // below, it accepts every pick.
    const auto show = [&tabs](const QString& selection) {
        tabs.setProps({{QStringLiteral("Unpaid"), QStringLiteral("Paid"), QStringLiteral("All")}, selection, {}, {}});
    };
    show(QStringLiteral("Unpaid"));
    tabs.onSelect = [&show](const QString& item) { show(item); };
    // Gathers every checked tab instead of stopping at the first, so two checked tabs, or none,
    // fail the comparison as well.
    const auto checked = [&tabs] {
        std::vector<QString> found;
        for (const char* item : {"Unpaid", "Paid", "All"}) {
            // Looked up afresh on each call, so nothing here depends on a tab's button outliving a
            // `setProps`.
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(tabs.tab(QString::fromLatin1(item)));
            EXPECT_EQ(face->role(), QAccessible::PageTab) << item;
            EXPECT_EQ(face->state().checked, face->state().selected) << item;
            if (face->state().checked) found.emplace_back(QString::fromLatin1(item));
        }
        return found;
    };
    EXPECT_EQ(checked(), std::vector<QString>{QStringLiteral("Unpaid")});
    // Each step starts from the tab the one before it opened: a press goes from Unpaid to Paid,
    // then a toggle from Paid to All.
    for (const auto& [item, action] : {std::pair{"Paid", QAccessibleActionInterface::pressAction()},
                                       std::pair{"All", QAccessibleActionInterface::toggleAction()}}) {
        SCOPED_TRACE(item);
        QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(tabs.tab(QString::fromLatin1(item)));
        ASSERT_TRUE(tab->actionInterface());
        EXPECT_TRUE(tab->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        tab->actionInterface()->doAction(action);
        EXPECT_EQ(checked(), std::vector<QString>{QString::fromLatin1(item)});
    }
    // An owner that keeps the tab it has leaves the one asked for unchecked.
    tabs.onSelect = [](const QString&) {};
    QAccessible::queryAccessibleInterface(tabs.tab(QStringLiteral("Unpaid")))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(checked(), std::vector<QString>{QStringLiteral("All")});
}

TEST(TabsTest, ASelectionMatchingNoItemSelectsNoTab) {
    Tabs tabs;
    tabs.setProps({{QStringLiteral("All"), QStringLiteral("Open")}, QStringLiteral("Closed"), {}, {}});
    tabs.adjustSize();
    const QImage image = test::grabIn(&tabs, Appearance::light);
    // The small tolerance of 2 matters because this expects a mismatch: a wider one could take a
    // ground that is merely close to `bgHover` for a selected tab's fill.
    for (const char* item : {"All", "Open"})
        EXPECT_FALSE(pixelIs(image, tabs.tab(QString::fromLatin1(item))->geometry().topLeft() + QPoint(3, 13),
                             Theme::color(ColorRole::bgHover), 2));
}

// The first and last column where `image` shows `color` (glyph cores, within a few levels).
std::pair<int, int> columnsOf(const QImage& image, const QColor& color) {
    // Starting from the width and -1 marks "not found": in an image 60 wide without the colour the
    // result is (60, -1), first after last, which callers test before they trust the columns.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pixelIs(image, QPoint(x, y), color, 12)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// The first and last column where two images of one size differ.
std::pair<int, int> columnsApart(const QImage& a, const QImage& b) {
    // Equal images give first after last here too. Both are read at the same coordinates, so the
    // caller must make sure that their sizes agree.
    int first = a.width();
    int last = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// The count follows its title in reading order: to its right, and to its left right to left.
// The title is found by its colour, the count as what the tab adds when it has one.
TEST(TabsTest, TheCountFollowsTheTitleInBothDirections) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        Tabs counted;
        counted.setLayoutDirection(direction);
        counted.setProps({{QStringLiteral("All")}, QStringLiteral("All"), {{QStringLiteral("All"), 12}}, {}});
        counted.adjustSize();
        Tabs plain;
        plain.setLayoutDirection(direction);
        plain.setProps({{QStringLiteral("All")}, QStringLiteral("All"), {}, {}});
        // Without a count the tab would ask for less width. Given the size of the counted one, the
        // two images can be compared pixel by pixel.
        plain.resize(counted.size());
        const QImage withCount = test::grabIn(&counted, Appearance::light);
        const QImage withoutCount = test::grabIn(&plain, Appearance::light);
        ASSERT_EQ(withCount.size(), withoutCount.size());
        // The title is sought in the image without a count, so that the count's own glyphs cannot
        // pass for part of it.
        const auto [titleFirst, titleLast] = columnsOf(withoutCount, Theme::color(ColorRole::textPrimary));
        const auto [countFirst, countLast] = columnsApart(withCount, withoutCount);
        // Both must have been found, or the order checked below would compare the "not found"
        // values.
        ASSERT_LE(titleFirst, titleLast);
        ASSERT_LE(countFirst, countLast);
        if (direction == Qt::LeftToRight)
            EXPECT_LT(titleLast, countFirst);
        else
            EXPECT_LT(countLast, titleFirst);
        // The title starts 10 in from the tab's leading edge (its first glyph's side bearing aside).
        EXPECT_NEAR(direction == Qt::LeftToRight ? titleFirst : withCount.width() - 1 - titleLast, 10, 3);
    }
}

TEST(ButtonCallbacksTest, AControlDeletedByItsOwnCallbackIsSafe) {
    // Made with `new` because its own callback deletes it; on the stack it would be destroyed a
    // second time at the end of the test.
    auto* button = new StyledButton;
    button->setProps({QStringLiteral("Delete")});
    button->resize(80, 28);
    // A `QPointer` turns null when its object is destroyed, which the plain pointer would not
    // show.
    QPointer<StyledButton> guard(button);
    // The button dies while it is still handling the click, so after calling `onClick` it may not
    // touch its own members again.
    button->onClick = [button] { delete button; };
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(guard.isNull());

    auto* tabs = new Tabs;
    tabs->setProps({{QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("A"), {}, {}});
    tabs->adjustSize();
    QPointer<Tabs> tabsGuard(tabs);
    // One level harder: the clicked tab is a child of `tabs`, so deleting `tabs` also destroys the
    // button whose click is still being handled.
    tabs->onSelect = [tabs](const QString&) { delete tabs; };
    QTest::mouseClick(tabs->tab(QStringLiteral("B")), Qt::LeftButton);
    EXPECT_TRUE(tabsGuard.isNull());
}

TEST(ButtonCallbacksTest, NewItemsSetFromAPickReplaceTheTabsSafely) {
    Tabs tabs;
    tabs.setProps({{QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("A"), {}, {}});
    // The owner answers a pick with a longer list, so the tabs are set anew while the click on one
    // of them is still running.
    tabs.onSelect = [&tabs](const QString& item) {
        tabs.setProps({{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, item, {}, {}});
    };
    tabs.adjustSize();
    QTest::mouseClick(tabs.tab(QStringLiteral("B")), Qt::LeftButton);
    // Widgets given to `deleteLater` live on until this event is delivered. Without it the two
    // former tabs could still be among the children, making 5 where 3 are expected.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(tabs.tab(QStringLiteral("C")), nullptr);
    EXPECT_EQ(tabs.findChildren<QAbstractButton*>().size(), 3);
}

TEST(TappableRowTest, IsAButtonCheckedOnlyWhenSelectedAndAClickDoesNotSelectIt) {
    TappableRow row;
    row.resize(200, 40);
    int taps = 0;
    row.onClick = [&taps] { ++taps; };
    EXPECT_FALSE(row.isChecked());
    // A checkable Qt button flips its own check on a click, which is just what the row must not
    // do.
    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(row.isChecked()); // the screen decides; a click alone changes nothing
    row.setSelected(true);
    EXPECT_TRUE(row.isChecked());
}

TEST(ASegmentedTest, TheSelectedSegmentIsFilledAndPicksLeaveThroughTheCallback) {
    for (Appearance appearance : test::appearances) {
        ASegmented segmented;
        segmented.setProps({{QStringLiteral("Cash"), QStringLiteral("Accrual")}, 1, false});
        segmented.resize(240, 30);
        segmented.show();
        QApplication::processEvents();
        // At a height of 24, the samples below at y 12 lie in the middle of their segment.
        EXPECT_EQ(segmented.segment(0)->height(), 24);
        const QImage image = test::grabIn(&segmented, appearance);
        const QRect selected = segmented.segment(1)->geometry();
        const QRect other = segmented.segment(0)->geometry();
        EXPECT_TRUE(pixelIs(image, selected.topLeft() + QPoint(3, 12), Theme::color(ColorRole::bgActive)));
        EXPECT_TRUE(pixelIs(image, other.topLeft() + QPoint(3, 12), Theme::color(ColorRole::bgSurface)));

        // Starts empty, since a plain index starting at 0 would equal the expected pick even if
        // the callback never ran.
        std::optional<std::size_t> picked;
        segmented.onPick = [&picked](std::size_t index) { picked = index; };
        QTest::mouseClick(segmented.segment(0), Qt::LeftButton);
        EXPECT_EQ(picked, 0u);
    }
}

TEST(ToggleTest, CheckboxAndSwitchDrawTheirStatesAndTheLabelToggles) {
    // Without motion a new state is drawn at once; a grab taken during a knob's slide would show
    // neither end. The setting is the theme's and outlasts this test, so it is put back at the
    // end.
    Theme::setReducesMotion(true);
    for (Appearance appearance : test::appearances) {
        for (bool on : {false, true}) {
            Toggle box(Toggle::Style::checkbox);
            box.setProps({QStringLiteral("Include drafts"), on});
            box.resize(box.sizeHint());
            const QImage boxImage = test::grabIn(&box, appearance);
            const QRect mark = box.markRect();
            EXPECT_TRUE(pixelIs(boxImage, mark.topLeft() + QPoint(2, 7),
                                Theme::color(on ? ColorRole::accentMark : ColorRole::bgSurface)))
                << on;

            Toggle toggle(Toggle::Style::switchStyle);
            toggle.setProps({QStringLiteral("Reminders"), on});
            toggle.resize(toggle.sizeHint());
            const QImage switchImage = test::grabIn(&toggle, appearance);
            const QRect track = toggle.markRect();
            // The side the knob has left shows the track's colour.
            const QPoint bare = on ? track.topLeft() + QPoint(3, 8) : track.topRight() + QPoint(-3, 8);
            EXPECT_TRUE(pixelIs(switchImage, bare, Theme::color(on ? ColorRole::accent : ColorRole::bgActive))) << on;

            // Empty until the callback runs, so "never called" stays apart from a wish for false,
            // which is what a toggle that is on must report.
            std::optional<bool> wished;
            toggle.onToggle = [&wished](bool value) { wished = value; };
            QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(toggle.width() - 4, toggle.height() / 2));
            EXPECT_EQ(wished, !on);
            EXPECT_EQ(toggle.isChecked(), on); // unchanged until the screen sets new props
        }
    }
    Theme::setReducesMotion(false);
}

TEST(KitNamesTest, SymbolButtonsAndSwitchesNameThemselvesUntilTheirOwnerDoes) {
    SymbolButton next(QStringLiteral("chevron.forward"), 20, 11, Icons::Weight::semibold);
    SymbolButton cross(QStringLiteral("xmark"), 20, 11, Icons::Weight::semibold);
    SymbolButton star(QStringLiteral("star"), 20, 11, Icons::Weight::semibold);
    EXPECT_EQ(next.accessibleName(), QStringLiteral("Next"));
    EXPECT_EQ(cross.accessibleName(), QStringLiteral("Close"));
    EXPECT_TRUE(star.accessibleName().isEmpty()); // its meaning is its owner's
    // From here on the name is the owner's, which the change of language below has to respect.
    iconHelp(&cross, QStringLiteral("Close the panel"));
    {
        // A new language names a self-named button anew and leaves its owner's name alone.
        const test::ScopedLanguage german(AppLanguage::de);
        QApplication::processEvents(); // the application posts the change to its windows
        EXPECT_EQ(next.accessibleName(), trKit("Next"));
        // Guards the line before it: if the German text were missing, `trKit` would give back
        // "Next" and that comparison would hold without anything having been renamed.
        EXPECT_NE(next.accessibleName(), QStringLiteral("Next"));
        EXPECT_EQ(cross.accessibleName(), QStringLiteral("Close the panel"));
    }
    // The language is back with the end of the block, but the buttons hear of it through a posted
    // event, so the loop has to run once more.
    QApplication::processEvents();
    EXPECT_EQ(next.accessibleName(), QStringLiteral("Next"));

    // A switch whose label stands beside it keeps the name its owner gave; a labelled one
    // takes its label.
    Toggle bare(Toggle::Style::switchStyle);
    bare.setAccessibleName(QStringLiteral("Show the tax ID"));
    // The name is given first and the empty label set after it, because it is this later
    // `setProps` that could wipe the name out.
    bare.setProps({QString(), true});
    EXPECT_EQ(bare.accessibleName(), QStringLiteral("Show the tax ID"));
    Toggle labelled(Toggle::Style::checkbox);
    labelled.setProps({QStringLiteral("Include drafts"), false});
    EXPECT_EQ(labelled.accessibleName(), QStringLiteral("Include drafts"));
}

} // namespace
} // namespace kelvo
