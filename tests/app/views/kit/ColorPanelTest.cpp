/*
 * Checks the colour picker at two levels. The first tests call plain functions that turn text,
 * pointer positions and the stored recent list into colours and back, with no widget involved. The
 * later ones drive the real panel, alone or in the popover of a swatch, and look at grabbed
 * pixels, the reported changes and what closing writes to the preferences. The recent list lives
 * in the shared preferences, so the tests that open a swatch clear it before and after use.
 */
#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/controls/ColorPanel.h"
#include "app/views/kit/model/ColorPanel.h"
#include "core/preferences/Preferences.h"

namespace kelvo {
namespace {

using namespace ColorPanelModel;

TEST(ColorPanelModelTest, HexTextsReadAndWriteExactlySixDigits) {
    EXPECT_EQ(colorFromHex("#a1B2c3"), QColor(0xA1, 0xB2, 0xC3));
    // Each text breaks one rule: three digits, no leading #, two of them, a trailing space,
    // letters beyond F, nothing at all. The reader neither trims nor repairs; that tolerance
    // belongs to commit.
    for (const char* text : {"#abc", "a1b2c3", "##A1B2C3", "#A1B2C3 ", "#GGGGGG", ""})
        EXPECT_EQ(colorFromHex(text), std::nullopt) << text;
    EXPECT_EQ(hexString(QColor(0xA1, 0xB2, 0xC3)), "#A1B2C3");
    // A default QColor is invalid, so it has no text instead of reading as black.
    EXPECT_EQ(hexString(QColor()), std::nullopt);
    // Hue 1 and hue 0 are the same red.
    EXPECT_EQ(publish({1, 1, 1}), "#FF0000");
    EXPECT_EQ(publish({0, 1, 1}), "#FF0000");
}

TEST(ColorPanelModelTest, CommitNormalisesOrRestoresTheField) {
    const std::optional<std::string> none;
    const std::optional<std::string> current = "#112233";
    // An expected Commit holds the resulting colour, the text the field then shows and whether the
    // typed text was taken. Unlike colorFromHex, commit trims white space and supplies a missing
    // #. A refused text keeps the current colour and puts its text back, or an empty text when
    // there is no colour.
    const struct {
        const char* typed;
        std::optional<std::string> hex;
        Commit expected;
    } cases[] = {
        {"abc123", current, {"#ABC123", "#ABC123", true}}, {" \t#a1b2c3 ", current, {"#A1B2C3", "#A1B2C3", true}},
        {"#abc", current, {current, "#112233", false}},    {"##ABC123", current, {current, "#112233", false}},
        {"", current, {current, "#112233", false}},        {"", none, {none, "", false}},
    };
    for (const auto& c : cases) EXPECT_EQ(commit(c.typed, c.hex), c.expected) << c.typed;
}

TEST(ColorPanelModelTest, LoadingAGreyGivesHueZeroAndPointerPicksAreLimited) {
    // A grey has no hue of its own: the result is 0, not the 0.5 of the state passed in. 0x80 is
    // 128, so the brightness is 128 / 255, about 0.502.
    const Hsb grey = load(std::string("#808080"), {0.5, 0.5, 0.5});
    EXPECT_EQ(grey.hue, 0);
    EXPECT_EQ(grey.saturation, 0);
    EXPECT_NEAR(grey.brightness, 128.0 / 255, 1e-6);
    // Text that is no colour, or no text at all, hands the second argument back unchanged.
    EXPECT_EQ(load(std::string("nonsense"), {0.5, 0.4, 0.3}), (Hsb{0.5, 0.4, 0.3}));
    EXPECT_EQ(load(std::nullopt, Hsb{}), Hsb{});

    const Hsb start{0.2, 0.5, 0.5};
    // Saturation grows with x and brightness falls with y, both held to 0..1, while the hue is
    // kept. Here x = -20 gives saturation 0, and y = 400 in an area 150 high gives brightness 0.
    EXPECT_EQ(areaPick(start, -20, 400, 236, 150), (Hsb{0.2, 0, 0}));
    EXPECT_EQ(areaPick(start, 118, 75, 236, 150), (Hsb{0.2, 0.5, 0.5}));
    EXPECT_EQ(areaPick(start, 0, 0, 0, 0), (Hsb{0.2, 0, 1})); // a zero-sized area: 0 / 0 reads as 0
    // The hue is not plain x / width, which would give about 0.034 at 8 and 0.966 at 228. The ends
    // are reached inside the 236 wide bar, and its middle, 118, is still 0.5.
    EXPECT_EQ(huePick(start, 8, 236).hue, 0);
    EXPECT_EQ(huePick(start, 228, 236).hue, 1);
    EXPECT_EQ(huePick(start, 118, 236).hue, 0.5);
}

TEST(ColorPanelModelTest, RecentColoursPutTheClosedColourFirstKeepSixAndCompareExactly) {
    const std::string six = "#A,#B,#C,#D,#E,#F";
    // #C is already listed, so it moves to the front without being doubled; the new #G pushes out
    // the last entry, #F.
    EXPECT_EQ(remember(std::string("#C"), six), "#C,#A,#B,#D,#E,#F");
    EXPECT_EQ(remember(std::string("#G"), six), "#G,#A,#B,#C,#D,#E");
    EXPECT_EQ(remember(std::nullopt, six), six);
    // Case counts, so two spellings of one colour stay two entries.
    EXPECT_EQ(remember(std::string("#abcdef"), "#ABCDEF"), "#abcdef,#ABCDEF");
    // Empty pieces between or after commas are dropped.
    EXPECT_EQ(recent("#111111,,#222222,"), (std::vector<std::string>{"#111111", "#222222"}));
    EXPECT_TRUE(recent("").empty());
}

// The field is the panel's own frame with the colour chip 8 in from its leading edge; the line
// edit inside draws nothing over either.
TEST(ColorPanelTest, TheHexFieldShowsTheThemedFrameAndTheColourChip) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (Appearance appearance : test::appearances) {
            SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
            ColorPanel panel(std::string("#3366CC"));
            panel.setLayoutDirection(direction);
            panel.adjustSize();
            panel.show();
            QApplication::processEvents();
            const QImage image = test::grabIn(&panel, appearance);
            const QRect field = panel.field()->geometry();
            // visualRect mirrors the rectangle inside the field for right to left. In a field 100
            // wide starting at 0, the chip's left edge goes from 8 to 80 (100 - 8 - 12).
            const QRect chip = QStyle::visualRect(direction, field, QRect(field.left() + 8, field.top() + 8, 12, 12));
            EXPECT_TRUE(test::pixelIs(image, chip.center(), QColor(0x33, 0x66, 0xCC)));
            // Past the text, the field is the surface colour inside the themed border.
            const QRect empty = QStyle::visualRect(direction, field, QRect(field.right() - 12, field.top() + 4, 4, 4));
            EXPECT_TRUE(test::pixelIs(image, empty.center(), Theme::color(ColorRole::bgSurface)));
            EXPECT_TRUE(
                test::pixelIs(image, QPoint(field.center().x(), field.top()), Theme::color(ColorRole::border), 10));
        }
    }
}

TEST(ColorPanelTest, TypingDraggingAndClosingWriteTheColourAndTheRecentList) {
    Preferences::standard().remove(recentKey);
    QWidget window;
    window.resize(500, 500);
    auto* swatch = new CustomColorSwatch(&window);
    swatch->move(20, 20);
    std::vector<std::optional<std::string>> changes;
    // This only records; the colour is not handed back through setProps, so the panel works from
    // the state it keeps itself.
    swatch->onChange = [&changes](const std::optional<std::string>& hex) { changes.push_back(hex); };
    swatch->setProps({std::string("#808080"), true});
    window.show();
    QApplication::processEvents();

    QTest::mouseClick(swatch, Qt::LeftButton);
    ASSERT_TRUE(swatch->isOpen());
    auto* panel = swatch->popover()->findChild<ColorPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->field()->text(), QStringLiteral("#808080"));
    EXPECT_EQ(panel->hsb().saturation, 0);
    EXPECT_FALSE(panel->eyedropper()->isVisible()); // no desktop portal here

    for (Appearance appearance : test::appearances) {
        const QImage image = test::grabIn(&window, appearance);
        const QRect area(panel->area()->mapTo(&window, QPoint(0, 0)), panel->area()->size());
        EXPECT_EQ(area.width(), 236);
        EXPECT_EQ(area.height(), 150);
        // The sample is close to the white corner, not on it: saturation 4 / 236 and brightness 1
        // - 2 / 150 leave the weakest channels near 247, hence the tolerance of 10.
        EXPECT_TRUE(test::pixelIs(image, QPoint(area.left() + 4, area.top() + 2), QColor(Qt::white), 10));
        EXPECT_TRUE(test::pixelIs(image, QPoint(area.right() - 10, area.bottom() - 1), QColor(Qt::black), 12));
        EXPECT_TRUE(
            test::pixelIs(image, QPoint(panel->mapTo(&window, QPoint(4, 4))), Theme::color(ColorRole::bgElevated)));
    }

    panel->field()->setText(QStringLiteral(" abc123 "));
    QTest::keyClick(panel->field(), Qt::Key_Return);
    EXPECT_EQ(changes.back(), "#ABC123");
    panel->field()->setText(QStringLiteral("#abc"));
    QTest::keyClick(panel->field(), Qt::Key_Return);
    EXPECT_EQ(panel->field()->text(), QStringLiteral("#ABC123"));
    // The accepted colour was reported once and the refused "#abc" not at all.
    EXPECT_EQ(changes.size(), 1u);

    // A click on the area picks at once; its top leading corner is white.
    QTest::mouseClick(panel->area(), Qt::LeftButton, {}, QPoint(200, 20));
    EXPECT_EQ(changes.size(), 2u);
    // A point outside the area is held to its edge: saturation 0 and brightness 1, which is white
    // at any hue.
    panel->pointAt(true, QPointF(-5, -5));
    EXPECT_EQ(changes.back(), "#FFFFFF");
    QTest::keyClick(panel->field(), Qt::Key_Escape);
    // Objects given to deleteLater go only when their DeferredDelete events are delivered, which
    // processEvents does not do here, so they are sent by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(swatch->isOpen());
    // Only the colour held at closing is remembered; #ABC123, chosen on the way, is not in the
    // list.
    EXPECT_EQ(Preferences::standard().value(recentKey).string(), "#FFFFFF");
    Preferences::standard().remove(recentKey);
}

// A colour typed key by key is the colour as soon as it reads as one: leaving the field, or
// closing the panel without Return, keeps it, as the design settings' own field does; a text
// that reads as no colour puts the colour back when the field is left.
TEST(ColorPanelTest, ATypedColourIsKeptWithoutReturn) {
    for (const bool leaveByTab : {false, true}) {
        SCOPED_TRACE(leaveByTab ? "leaving the field" : "closing the panel");
        Preferences::standard().remove(recentKey);
        QWidget window;
        window.resize(500, 500);
        auto* swatch = new CustomColorSwatch(&window);
        swatch->move(20, 20);
        std::vector<std::optional<std::string>> changes;
        // The colour goes straight back in through setProps, as an owner that stores it would do.
        // That is what could rewrite the field under the typist's hands.
        swatch->onChange = [&](const std::optional<std::string>& hex) {
            changes.push_back(hex);
            swatch->setProps({hex, true});
        };
        swatch->setProps({std::string("#808080"), true});
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(swatch, Qt::LeftButton);
        ASSERT_TRUE(swatch->isOpen());
        auto* panel = swatch->popover()->findChild<ColorPanel*>();
        ASSERT_NE(panel, nullptr);
        QLineEdit* field = panel->field();
        field->setFocus();
        field->selectAll();
        // Events run after each key so that an update caused by one key lands before the next is
        // typed.
        for (const QChar key : QStringLiteral("3366cc")) {
            QTest::keyClicks(field, QString(key));
            QApplication::processEvents();
        }
        EXPECT_EQ(field->text(), QStringLiteral("3366cc")) << "the field is not rewritten while typed";
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.back(), "#3366CC");
        if (leaveByTab) {
            // Dropping the focus stands in for Tab: it is the loss of focus that rewrites the text
            // in its normal form.
            field->clearFocus();
            QApplication::processEvents();
            EXPECT_EQ(field->text(), QStringLiteral("#3366CC"));
            field->setFocus();
            // With the whole text selected, "zz" replaces it and is not appended to it.
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("zz"));
            field->clearFocus();
            QApplication::processEvents();
            EXPECT_EQ(field->text(), QStringLiteral("#3366CC")) << "a text that is no colour puts the colour back";
        }
        QTest::keyClick(field, Qt::Key_Escape);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(swatch->isOpen());
        EXPECT_EQ(changes.back(), "#3366CC");
        EXPECT_EQ(Preferences::standard().value(recentKey).string(), "#3366CC");
        Preferences::standard().remove(recentKey);
    }
}

} // namespace
} // namespace kelvo
