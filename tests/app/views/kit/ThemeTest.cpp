/*
 * Checks the theme as the rest of the interface reads it: appearance and accent with their change
 * signal, the stored accent, the fonts each language gets, the easing curves and a button's press
 * feedback. Theme is set through static calls, so a value set in one test is still in force in the
 * next. The tests therefore set what they depend on first, and put the accent and the snapshot
 * mode back at the end.
 */
#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "app/views/kit/ScriptFaces.h"
#include "app/views/kit/Theme.h"
#include "app/views/kit/controls/Buttons.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "support/ScopedFormatLanguage.h"

namespace kelvo {
namespace {

TEST(ThemeTest, OneNotificationPerRealChangeOfAppearanceOrAccent) {
    Theme::setAppearanceSetting(AppearanceSetting::light);
    Theme::setAccent(AccentColor::blue);
    // The spy is made after the two setters above, so that whatever they change is not counted and
    // the count starts from a known light and blue.
    QSignalSpy spy(&ThemeNotifier::instance(), &ThemeNotifier::changed);
    Theme::setAppearanceSetting(AppearanceSetting::light);
    EXPECT_EQ(spy.count(), 0);
    Theme::setAppearanceSetting(AppearanceSetting::dark);
    EXPECT_EQ(spy.count(), 1);
    // No event loop runs between the setter and this read, so the new colour has to be in force as
    // soon as the setter returns.
    EXPECT_EQ(Theme::color(ColorRole::bgApp), QColor(0x0B, 0x0B, 0x0D));
    Theme::setAccent(AccentColor::pink);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(Theme::color(ColorRole::accent), QColor(0xF4, 0x72, 0xB6));
    // "System" follows the portal's answer live.
    Theme::setAppearanceSetting(AppearanceSetting::system);
    // A first hint of 2 gives light and 1 gives dark; with neither hint the appearance falls back
    // to light.
    Theme::setSystemAppearanceHints(2u, true);
    EXPECT_EQ(Theme::appearance(), Appearance::light);
    Theme::setSystemAppearanceHints(1u, true);
    EXPECT_EQ(Theme::appearance(), Appearance::dark);
    Theme::setSystemAppearanceHints(std::nullopt, std::nullopt);
    EXPECT_EQ(Theme::appearance(), Appearance::light);
    // The application palette follows the theme.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), Theme::color(ColorRole::bgApp));
    Theme::setAccent(AccentColor::blue);
}

TEST(ThemeTest, TheStoredAccentIsReadFromThePreferences) {
    // The tests' HOME and XDG folders are temporary: this writes no real preferences.
    EXPECT_EQ(storedAccentText(), std::nullopt);
    Preferences::standard().set("accent", JSONValue("teal"));
    EXPECT_EQ(storedAccentText(), "teal");
    // Reading and interpreting are separate steps: the stored word comes back as it was written,
    // and only accentFromStored turns "teal" into the cyan accent.
    EXPECT_EQ(accentFromStored(*storedAccentText()), AccentColor::cyan);
    Preferences::standard().remove("accent");
}

TEST(ThemeTest, FontsComeFromTheInstalledFamiliesAtPixelSizes) {
    const test::ScopedFormatLanguage formatsInEnglish("en");
    // QFontInfo names the font that was actually matched, where QFont would only repeat the family
    // asked for, so this fails if the family is not installed.
    EXPECT_EQ(QFontInfo(Theme::ui()).family(), QStringLiteral("Inter"));
    EXPECT_EQ(Theme::ui().pixelSize(), 13);
    EXPECT_EQ(Theme::caption().pixelSize(), 11);
    EXPECT_EQ(Theme::caption().weight(), QFont::Medium);
    EXPECT_EQ(QFontInfo(Theme::amount(12, QFont::DemiBold)).family(), QStringLiteral("JetBrains Mono"));
    EXPECT_TRUE(QFontInfo(Theme::amount(12, QFont::Medium)).fixedPitch());
    {
        const test::ScopedFormatLanguage formatsInArabic("ar");
        EXPECT_EQ(QFontInfo(Theme::amount(12)).family(), QStringLiteral("Noto Sans Arabic"));
    }
    const test::ScopedFormatLanguage formatsInJapanese("ja");
    EXPECT_TRUE(QFontInfo(Theme::ui()).family().startsWith(QStringLiteral("Noto Sans CJK")));
}

// The window writes Japanese in the Japanese face and Chinese in the Chinese one, whose kanji
// and hanzi differ in shape, in the kit's fonts and in the application's own (a menu's, a
// field's) alike, whatever face the computer's locale prefers.
TEST(ThemeTest, TheInterfaceLanguagePicksItsCJKFace) {
    // The face that paints the ideograph of a text in `font`.
    const auto ideographFace = [](const QFont& font) {
        // The layout splits the mixed text into one glyph run per font, so the run whose font is a
        // CJK one is the one that painted the ideograph. Without such a run the result is a null
        // string, which matches no expected face.
        QTextLayout layout(QStringLiteral("Kelvo 骨 2026"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            if (run.rawFont().familyName().contains(QStringLiteral("CJK"))) return run.rawFont().familyName();
        return QString();
    };
    // Taken before the loop, since followLanguage replaces the application's font; the last check
    // derives the English families from this list.
    const QStringList desktopFamilies = QApplication::font().families();
    for (const auto& [language, face] :
         {std::pair{"ja", "Noto Sans CJK JP"}, std::pair{"zh-Hans", "Noto Sans CJK SC"}}) {
        SCOPED_TRACE(language);
        const test::ScopedFormatLanguage inLanguage(language);
        // The kit's fonts follow the format language by themselves, as the test above shows, but
        // the application's font changes only with this call.
        Theme::followLanguage();
        EXPECT_EQ(ideographFace(Theme::ui()), QString::fromUtf8(face));
        EXPECT_EQ(ideographFace(Theme::amount(12)), QString::fromUtf8(face));
        EXPECT_EQ(ideographFace(QApplication::font()), QString::fromUtf8(face));
    }
    const test::ScopedFormatLanguage inEnglish("en");
    Theme::followLanguage();
    EXPECT_EQ(QApplication::font().families(), ScriptFaces::families("en", desktopFamilies));
}

TEST(ThemeTest, CurvesEndWhereTheyShould) {
    for (const QEasingCurve& curve : {Motion::drawer(), Motion::press(), Motion::toast(), Motion::success()}) {
        EXPECT_NEAR(curve.valueForProgress(0), 0, 1e-6);
        EXPECT_NEAR(curve.valueForProgress(1), 1, 0.02);
    }
    EXPECT_GT(Motion::success().valueForProgress(0.5), 1.0); // the spring overshoots
}

TEST(PressFeedbackTest, ShrinksWhilePressedOrFadesWhereMotionIsReduced) {
    StyledButton button;
    button.setProps({QStringLiteral("Save")});
    button.resize(80, 28);
    Theme::setSnapshot(true); // no animation: final states at once
    PressFeedback* feedback = button.findChild<PressFeedback*>();
    ASSERT_NE(feedback, nullptr);
    // The signal is emitted directly, without a mouse event. In snapshot mode the press shows as a
    // fade to 0.85 while the scale stays at 1.
    Q_EMIT button.pressed();
    EXPECT_DOUBLE_EQ(feedback->scale(), 1.0);
    EXPECT_DOUBLE_EQ(feedback->opacity(), 0.85);
    Q_EMIT button.released();
    EXPECT_DOUBLE_EQ(feedback->opacity(), 1.0);
    Theme::setSnapshot(false);
}

} // namespace
} // namespace kelvo
