#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QTest>

#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/ComboField.h"
#include "app/views/kit/controls/Labels.h"
#include "app/views/kit/controls/TextLabel.h"
#include "core/help/BrandAssets.h"

namespace kelvo {
namespace {

using test::pixelIs;

TEST(InitialAvatarTest, ShowsTheCapitalOfTheFirstCharacter) {
    EXPECT_EQ(InitialAvatar::initial(QStringLiteral("\u00E9tienne")), QStringLiteral("\u00C9"));
    EXPECT_EQ(InitialAvatar::initial(QString()), QStringLiteral("?"));
    // Blanks typed before a name are no letter: the tile shows the name's first.
    EXPECT_EQ(InitialAvatar::initial(QStringLiteral("  ann")), QStringLiteral("A"));
    EXPECT_EQ(InitialAvatar::initial(QStringLiteral("   ")), QStringLiteral("?"));
    EXPECT_EQ(InitialAvatar::initial(QStringLiteral("\u00DFa")), QStringLiteral("SS")); // may become two letters
}

TEST(LabelsTest, AvatarBadgeAndAppIconInBothAppearances) {
    for (Appearance appearance : test::appearances) {
        InitialAvatar avatar;
        avatar.setProps({QStringLiteral("Ann"), 32});
        EXPECT_EQ(avatar.size(), QSize(32, 32));
        const QImage avatarImage = test::grabIn(&avatar, appearance);
        EXPECT_TRUE(pixelIs(avatarImage, QPoint(3, 16), Theme::color(ColorRole::bgActive)));

        Badge badge;
        badge.setProps(
            {QStringLiteral("Paid"), ColorRole::positive, ColorRole::positiveSubtle, QStringLiteral("checkmark")});
        badge.resize(badge.sizeHint());
        EXPECT_EQ(badge.height(), 20);
        const QImage badgeImage = test::grabIn(&badge, appearance);
        EXPECT_TRUE(pixelIs(badgeImage, QPoint(4, 10), test::over(ColorRole::positiveSubtle, ColorRole::bgApp)));

        KelvoAppIcon icon(64);
        const QImage iconImage = test::grabIn(&icon, appearance);
        // The bundled icon is drawn: its middle is not the background it stands on.
        EXPECT_FALSE(pixelIs(iconImage, QPoint(32, 32), Theme::color(ColorRole::bgApp)));
        EXPECT_FALSE(pixelIs(iconImage, QPoint(1, 1), Theme::color(ColorRole::accent))); // rounded corner
        EXPECT_EQ(icon.accessibleName(), QStringLiteral("Kelvo"));
    }
}

// The launch screen draws the icon 88 points wide: on a screen of three pixels a point the
// bundled image still has a pixel of its own for every one drawn, so it is never enlarged (and
// blurred). It fills its square, as the accent square drawn without it does.
TEST(LabelsTest, TheBundledAppIconIsSharpAtTheLaunchScreensSize) {
    const std::optional<std::string_view> bytes = BrandAssets::appIcon();
    ASSERT_TRUE(bytes);
    const QImage image =
        QImage::fromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 88 * 3);
    EXPECT_EQ(image.width(), image.height());
    EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, 0)), 255) << "the icon leaves a margin inside its square";
    EXPECT_EQ(qAlpha(image.pixel(0, image.height() / 2)), 255) << "the icon leaves a margin inside its square";

    KelvoAppIcon icon(88);
    const QImage drawn = test::grabIn(&icon, Appearance::dark);
    EXPECT_EQ(drawn.size(), QSize(88, 88) * drawn.devicePixelRatio());
    EXPECT_FALSE(pixelIs(drawn, QPoint(44, 2), Theme::color(ColorRole::bgApp)));
}

// A badge beside a name that runs out of room keeps its whole text: the name gives way (it
// elides), the badge never shrinks to clip its last letters ("Recommendec").
TEST(LabelsTest, ABadgeKeepsItsWholeTextBesideANameWithoutRoom) {
    QWidget row;
    auto* line = new QHBoxLayout(&row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    auto* name = new TextLabel(Theme::uiMedium(), ColorRole::textPrimary, &row);
    name->setText(QStringLiteral("Claude Sonnet 5.5 with a long model title"));
    line->addWidget(name);
    auto* badge = new Badge(&row);
    badge->setProps({QStringLiteral("Recommended"), ColorRole::positive, ColorRole::positiveSubtle});
    line->addWidget(badge);
    line->addStretch(1);
    row.resize(200, 24);
    row.show();
    QApplication::processEvents();
    EXPECT_GE(badge->width(), badge->sizeHint().width());
    EXPECT_LE(badge->geometry().right(), row.width() - 1);
}

class ComboFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(500, 400);
        combo = new AComboField(&window);
        combo->setGeometry(20, 20, 240, 30);
        combo->setProps({QString(),
                         QStringLiteral("Invoice"),
                         {{QStringLiteral("Invoice")},
                          {QStringLiteral("Tax invoice"), QStringLiteral("Shows the tax"), QStringLiteral("VAT")}}});
        combo->onChange = [this](const QString& text) { changes.push_back(text); };
        window.show();
        QApplication::processEvents();
    }
    QWidget window;
    AComboField* combo = nullptr;
    std::vector<QString> changes;
};

TEST_F(ComboFieldTest, AnEmptyTextMeansThePlaceholderAndPickingItLeavesTheTextEmpty) {
    EXPECT_TRUE(combo->isCurrent({QStringLiteral("Invoice")}));
    QTest::mouseClick(combo->chevron(), Qt::LeftButton);
    ASSERT_TRUE(combo->isOpen());
    auto* rows = OverlayLayer::of(combo)->popovers().front()->content();
    const auto buttons = rows->findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 2);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(changes.back(), QStringLiteral("Tax invoice"));
    EXPECT_FALSE(combo->isOpen());

    QTest::mouseClick(combo->chevron(), Qt::LeftButton);
    rows = OverlayLayer::of(combo)->popovers().front()->content();
    QTest::mouseClick(rows->findChildren<QAbstractButton*>()[0], Qt::LeftButton);
    EXPECT_EQ(changes.back(), QString());
}

TEST_F(ComboFieldTest, TheChevronTogglesTheListAndTypingNeverOpensIt) {
    QTest::keyClicks(combo->editor(), QStringLiteral("Bill"));
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(changes.back(), QStringLiteral("Bill"));
    QTest::mouseClick(combo->chevron(), Qt::LeftButton);
    EXPECT_TRUE(combo->isOpen());
    // The list holds every suggestion and the footer, whatever was typed.
    QWidget* list = OverlayLayer::of(combo)->popovers().front()->content();
    EXPECT_EQ(list->findChildren<QAbstractButton*>().size(), 2);
    EXPECT_EQ(list->width(), 240);
    // The chevron is outside the list: the click closes the list and reaches nothing else.
    QTest::mouseClick(combo->chevron(), Qt::LeftButton);
    EXPECT_FALSE(combo->isOpen());
}

TEST(ASliderTest, ClicksMapOntoTheRange) {
    ASlider slider;
    slider.resize(216, 18);
    slider.setProps({0.5, 0, 1});
    double value = -1;
    slider.onChange = [&value](double v) { value = v; };
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(4, 9));
    EXPECT_DOUBLE_EQ(value, 0);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(215, 9));
    EXPECT_DOUBLE_EQ(value, 1);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(108, 9));
    EXPECT_DOUBLE_EQ(value, 0.5);
}

// Right to left, the range starts at the right: clicks map from there, and the knob and the
// filled part stand at that end.
TEST(ASliderTest, MirrorsInARightToLeftLayout) {
    ASlider slider;
    slider.setLayoutDirection(Qt::RightToLeft);
    slider.resize(216, 18);
    double value = -1;
    slider.onChange = [&value](double v) { value = v; };
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(215, 9));
    EXPECT_DOUBLE_EQ(value, 0);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(4, 9));
    EXPECT_DOUBLE_EQ(value, 1);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(58, 9));
    EXPECT_DOUBLE_EQ(value, 0.75);
    for (const Appearance appearance : test::appearances) {
        slider.setProps({0.25, 0, 1});
        const QImage image = test::grabIn(&slider, appearance);
        // A quarter along from the right: the knob's centre at 216 - 8 - 50 = 158 is white,
        // the track right of it the accent and left of it the unfilled colour.
        EXPECT_TRUE(pixelIs(image, QPoint(158, 8), Theme::color(ColorRole::white)));
        EXPECT_TRUE(pixelIs(image, QPoint(190, 9), Theme::color(ColorRole::accent)));
        EXPECT_FALSE(pixelIs(image, QPoint(60, 9), Theme::color(ColorRole::accent)));
    }
}

} // namespace
} // namespace kelvo
