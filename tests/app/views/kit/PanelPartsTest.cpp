/*
 * Checks the panel widgets as they are laid out, painted and clicked: facts, section titles, the
 * more menu and the paid bar. Each test sets props, gives the widget a size, lets Qt process
 * pending events where layout or showing needs it, and then reads geometry, text lines, accessible
 * names or grabbed pixels. Expected sizes come from the same theme fonts the widgets are compared
 * with, so the tests follow the font in use rather than fixed text widths. Colours are checked in
 * each appearance the test support lists.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/layout/PanelParts.h"
#include "app/views/kit/lists/PaidBar.h"

namespace kelvo::panel_parts_test {
namespace {

using test::over;
using test::pixelIs;

// Must be too long for two lines of the 176 left in a 300 wide panel, yet short enough for one
// line of the 1476 left at 1600; the fact test relies on both.
const QString longValue = QStringLiteral("Northwind Trading Company, 1200 Harbour Road, Suite 400, Port Ellis, "
                                         "by appointment only on weekdays between nine and five o'clock");

TEST(PanelFactTest, LabelWrapsInItsColumnAndATextValueStopsAtTwoLines) {
    QWidget panel;
    auto* layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* fact = new PanelFact;
    auto* custom = new PanelFact;
    layout->addWidget(fact);
    layout->addWidget(custom);
    // Takes up the spare height, so the facts are not stretched to fill the panel and their
    // heights can be compared with their content.
    layout->addStretch(1);
    fact->setProps(
        {QStringLiteral("Address of the registered office for tax letters"), longValue, ColorRole::textPrimary});
    custom->setProps({QStringLiteral("Status"), QString(), ColorRole::textPrimary});
    auto* value = new QLabel(QStringLiteral("Paid"));
    custom->setValueWidget(value);
    panel.resize(300, 300);
    panel.show();
    // Showing and laying out go through the event queue; geometry read before this could still be
    // the initial one.
    QApplication::processEvents();

    const int line = QFontMetrics(Theme::ui()).lineSpacing();
    const QFontMetrics metrics(Theme::ui());
    ASSERT_GT(fact->labelLines().size(), 1);
    // 112 is the label column and 124 the start of the values, which leaves a gap of 12 between
    // them.
    for (const QString& shown : fact->labelLines()) EXPECT_LE(metrics.horizontalAdvance(shown), 112);
    ASSERT_EQ(fact->valueLines().size(), 2);
    // U+2026, the ellipsis: the value was cut to two lines, not merely wrapped.
    EXPECT_TRUE(fact->valueLines().back().endsWith(QChar(0x2026)));
    for (const QString& shown : fact->valueLines()) EXPECT_LE(metrics.horizontalAdvance(shown), 300 - 124);
    // The label may take more lines than the value, so the height has to cover it too; one pixel
    // of difference is allowed.
    EXPECT_GE(fact->height(), line * fact->labelLines().size() - 1);

    // A caller's value widget stands in the value column, in the interface font.
    EXPECT_EQ(value->geometry().left(), 124);
    EXPECT_EQ(value->width(), 300 - 124);
    EXPECT_EQ(value->font().pixelSize(), Theme::ui().pixelSize());
    // With a widget as its value and an empty value text, the fact has no lines of its own to
    // show.
    EXPECT_TRUE(custom->valueLines().isEmpty());
    // When its text grows, the fact grows with it.
    value->setWordWrap(true);
    value->setText(longValue);
    // Two turns: the fact lays out again, then the panel's layout follows.
    QApplication::processEvents();
    QApplication::processEvents();
    // The limit of two lines holds for the fact's own text only; a widget gets the height it
    // needs.
    EXPECT_GT(value->height(), 2 * line);
    EXPECT_GE(custom->height(), value->height());

    // Wider: the value fits on one line; the label column stays 112.
    panel.resize(1600, 300);
    QApplication::processEvents();
    EXPECT_EQ(fact->valueLines().size(), 1);
    EXPECT_FALSE(fact->valueLines().front().endsWith(QChar(0x2026)));
    EXPECT_GT(fact->labelLines().size(), 1);

    for (Appearance appearance : test::appearances) {
        const QImage image = test::grabIn(&panel, appearance);
        EXPECT_TRUE(pixelIs(image, QPoint(118, 2), Theme::color(ColorRole::bgApp))); // the gap between columns
    }
    EXPECT_EQ(fact->accessibleName(), QStringLiteral("Address of the registered office for tax letters"));
}

// A select a fact holds as its value (wrapped to stand at the value's leading end) is called by
// the fact's label, its choice its value, whether its props came before or after; one with a
// tooltip of its own is called by that, never by its choice.
TEST(PanelFactTest, ASelectValueIsCalledByTheFactsLabelAndSaysItsChoice) {
    // Option 1 is chosen first and option 0 later, so a name or value left over from the first
    // choice would show up in the checks.
    std::vector<SelectOption<int>> options(2);
    options[0] = {0, "Kelvo Studio"};
    options[1] = {1, "Kelvo Labs"};
    for (const bool propsFirst : {true, false}) {
        SCOPED_TRACE(propsFirst ? "props first" : "fact first");
        PanelFact fact;
        auto* select = new ASelect;
        ASelect::Props props;
        props.options = selectOptions(options);
        props.selection = 1;
        if (propsFirst) select->setProps(props);
        auto* wrapper = new QWidget;
        (new QVBoxLayout(wrapper))->addWidget(select);
        fact.setProps({QStringLiteral("Brand"), QString(), ColorRole::textPrimary});
        // The select sits one level down, inside the wrapper, so the fact's label has to reach it
        // through the wrapper's children.
        fact.setValueWidget(wrapper);
        if (!propsFirst) select->setProps(props);
        props.selection = 0;
        // A second set of props must change the spoken value to the new choice without putting
        // that choice in place of the name taken from the fact.
        select->setProps(props);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(select);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Brand"));
        EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("Kelvo Studio"));
    }
    ASelect tipped;
    tipped.setToolTip(QStringLiteral("Brand"));
    ASelect::Props props;
    props.options = selectOptions(options);
    props.selection = 1;
    tipped.setProps(props);
    // No fact is involved here: the tooltip names the select, though "Kelvo Labs" is chosen.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&tipped)->text(QAccessible::Name), QStringLiteral("Brand"));
}

TEST(PanelSectionTitleTest, DetailFollowsTheTitleAndCountsInItsWidth) {
    PanelSectionTitle title;
    title.setProps({QStringLiteral("Payments"), std::nullopt});
    // Measured before the next setProps replaces the title-only state; the later checks use it as
    // the place where the title ends.
    const int alone = title.sizeHint().width();
    title.setProps({QStringLiteral("Payments"), QStringLiteral("3 of 4")});
    // Title width, a gap of 8, the detail in the small font and one pixel more. A detail left out
    // of the hint would be clipped by a layout that goes by it.
    EXPECT_EQ(title.sizeHint().width(), alone + 8 + QFontMetrics(Theme::uiSmall()).horizontalAdvance("3 of 4") + 1);
    EXPECT_EQ(title.height(), QFontMetrics(Theme::system(13, QFont::DemiBold)).lineSpacing());
    title.resize(300, title.height());
    for (Appearance appearance : test::appearances) {
        const QImage image = test::grabIn(&title, appearance);
        // Text pixels in the title's colour where the title is; the tertiary colour after it.
        bool titleInk = false;
        // Looks for one matching pixel anywhere in the title's area, so the check doesn't depend
        // on the shape of a glyph.
        for (int x = 0; x < alone && !titleInk; ++x)
            for (int y = 0; y < title.height() && !titleInk; ++y)
                titleInk = pixelIs(image, QPoint(x, y), Theme::color(ColorRole::textPrimary), 40);
        EXPECT_TRUE(titleInk);
        bool detailInk = false;
        // Starts past the gap, so ink found here belongs to the detail and not to the title.
        for (int x = alone + 8; x < title.sizeHint().width() && !detailInk; ++x)
            for (int y = 0; y < title.height() && !detailInk; ++y)
                detailInk = pixelIs(image, QPoint(x, y), Theme::color(ColorRole::textTertiary), 40);
        EXPECT_TRUE(detailInk);
    }
}

TEST(PanelMoreMenuTest, EllipsisTileOpensTheActionsAndAPickRunsThenCloses) {
    QWidget window;
    window.resize(500, 400);
    auto* menu = new PanelMoreMenu(&window);
    // Each action records its own index, so the final comparison shows which one ran and that it
    // ran once. The lambdas hold a reference to it, so it has to outlive any click on the menu.
    std::vector<int> ran;
    menu->setProps({{{QStringLiteral("Duplicate"), QStringLiteral("doc.on.doc"), false, std::nullopt, false,
                      [&ran] { ran.push_back(0); }},
                     {QStringLiteral("Delete"), QStringLiteral("trash"), true, std::nullopt, false,
                      [&ran] { ran.push_back(1); }}}});
    menu->move(400, 20);
    menu->resize(menu->sizeHint());
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(menu->size(), QSize(30, 28));
    EXPECT_EQ(menu->toolTip(), QStringLiteral("More"));
    EXPECT_EQ(menu->accessibleName(), QStringLiteral("More"));

    for (Appearance appearance : test::appearances) {
        const QImage image = test::grabIn(menu, appearance);
        // A point near the left edge at half height shows the tile's plain fill, clear of the dots
        // in the middle; the next one lies on the top edge, where the border is blended over that
        // fill.
        EXPECT_TRUE(pixelIs(image, QPoint(4, 14), Theme::color(ColorRole::bgElevated)));
        EXPECT_TRUE(pixelIs(image, QPoint(15, 0), over(ColorRole::border, ColorRole::bgElevated), 40));
    }

    QTest::mouseClick(menu, Qt::LeftButton);
    // Stops the test here if the click opened nothing, since the next line goes through the
    // popover.
    ASSERT_TRUE(menu->isOpen());
    auto* list = menu->popover()->findChild<DropdownListView*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->width(), 220);
    // Rows count from 0, so this is "Delete". The point is in the list's own coordinates, as
    // mouseClick expects for the widget it is given.
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(1).center());
    EXPECT_EQ(ran, std::vector<int>{1});
    // The test processes no events after the click, so running the action and closing must both be
    // done within it.
    EXPECT_FALSE(menu->isOpen());
}

// A longer title than the 220 the menu opens at (German "Transaktionen importieren…") widens the
// list so the title shows whole rather than cut with an ellipsis.
TEST(PanelMoreMenuTest, TheListWidensToShowItsLongestTitleWhole) {
    const QString longTitle = QStringLiteral("Transaktionen importieren und zusammenführen…");
    for (const bool withLong : {false, true}) {
        SCOPED_TRACE(withLong);
        QWidget window;
        window.resize(700, 400);
        auto* menu = new PanelMoreMenu(&window);
        std::vector<DropdownItem> items{{QStringLiteral("Neue Position…"), QStringLiteral("plus"), false, std::nullopt,
                                         false, [] {}}};
        if (withLong)
            items.push_back({longTitle, QStringLiteral("square.and.arrow.down"), false, std::nullopt, false, [] {}});
        menu->setProps({items});
        menu->move(20, 20);
        menu->resize(menu->sizeHint());
        window.show();
        QApplication::processEvents();
        QTest::mouseClick(menu, Qt::LeftButton);
        ASSERT_TRUE(menu->isOpen());
        auto* list = menu->popover()->findChild<DropdownListView*>();
        ASSERT_NE(list, nullptr);
        if (!withLong) {
            // 220 is the least width: a short title doesn't narrow the list.
            EXPECT_EQ(list->width(), 220);
            continue;
        }
        EXPECT_GT(list->width(), 220);
        // The title's room in its row: the row less its symbol before and its insets.
        const QRect row = list->rowRect(1);
        // These take 48 off the row, so a list only as wide as the title would still cut it.
        const int room = row.width() - 8 - (16 + 8) - 8 - 8;
        EXPECT_GE(room, QFontMetrics(Theme::ui()).horizontalAdvance(longTitle));
    }
}

TEST(PaidBarTest, PaidPartCoversItsShareOfTheTrack) {
    PaidBar bar;
    bar.resize(200, 4);
    EXPECT_EQ(bar.height(), 4);
    const struct {
        const char* paid;
        const char* total;
        double width;
    } cases[] = {{"0", "100", 0}, {"150", "100", 200}, {"30", "0", 0}, {"-10", "100", 0}, {"25", "100", 50}};
    // Fractions are clamped before they become widths: 150 of 100 fills the 200 and no more, while
    // a zero total or a negative payment gives 0. 25 of 100 gives 50.
    for (const auto& c : cases) {
        bar.setProps({*Decimal::parse(c.paid), *Decimal::parse(c.total)});
        EXPECT_DOUBLE_EQ(bar.paidWidth(), c.width) << c.paid << " of " << c.total;
    }
    bar.setProps({*Decimal::parse("50"), *Decimal::parse("100")});
    for (Appearance appearance : test::appearances) {
        const QImage image = test::grabIn(&bar, appearance);
        // Half of 200 is paid, so the parts meet at x = 100; 50 and 150 lie well inside one part
        // each.
        EXPECT_TRUE(pixelIs(image, QPoint(50, 2), Theme::color(ColorRole::positive)));
        EXPECT_TRUE(pixelIs(image, QPoint(150, 2), over(ColorRole::bgActive, ColorRole::bgApp)));
    }
    // Right to left the paid part starts at the right.
    bar.setLayoutDirection(Qt::RightToLeft);
    const QImage mirrored = test::grabIn(&bar, Appearance::light);
    // Now the paid half runs from 100 to 200, so the point that showed the track before shows the
    // paid colour.
    EXPECT_TRUE(pixelIs(mirrored, QPoint(150, 2), Theme::color(ColorRole::positive)));
}

} // namespace
} // namespace kelvo::panel_parts_test
