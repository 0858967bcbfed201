// The small rules of the shell's texts: paths, toasts, the trash confirmation, the lock card.

#include <gtest/gtest.h>

#include "app/views/shell/model/PathText.h"
#include "app/views/shell/model/ToastModel.h"
#include "app/views/shell/model/TrashRule.h"
#include "app/views/shell/model/WelcomeModel.h"

namespace kelvo {
namespace {

TEST(PathTextTest, HomeBecomesATildeOnlyAsTheLeadingComponent) {
    struct Case {
        const char* path;
        const char* home;
        const char* shown;
    };
    // A slash at the end of home changes nothing. Home must end at a component's border, so
    // /home/ana does not shorten /home/anabel, and it must come first in the path. An empty home
    // or "/" shortens nothing, although every absolute path starts with "/".
    const Case cases[] = {
        {"/home/ana/Documents/Shop.kelvo", "/home/ana", "~/Documents/Shop.kelvo"},
        {"/home/ana/Documents/Shop.kelvo", "/home/ana/", "~/Documents/Shop.kelvo"},
        {"/home/ana", "/home/ana", "~"},
        {"/home/anabel/Shop.kelvo", "/home/ana", "/home/anabel/Shop.kelvo"},
        {"/srv/home/ana/Shop.kelvo", "/home/ana", "/srv/home/ana/Shop.kelvo"},
        {"/srv/Shop.kelvo", "", "/srv/Shop.kelvo"},
        {"/srv/Shop.kelvo", "/", "/srv/Shop.kelvo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(abbreviatedPath(c.path, c.home), c.shown);
    }
}

// The symbol's name alone picks the colour; the toast's text and action play no part here.
TEST(ToastModelTest, SparklesAreDrawnInTheAgentColour) {
    Toast toast;
    toast.symbol = QStringLiteral("sparkles");
    EXPECT_EQ(toastFace(toast).symbolRole, ColorRole::info);
    toast.symbol = QStringLiteral("trash");
    EXPECT_EQ(toastFace(toast).symbolRole, ColorRole::textSecondary);
}

TEST(ToastModelTest, TheActionButtonNeedsBothTitleAndAction) {
    Toast toast;
    toast.actionTitle = QStringLiteral("Open");
    EXPECT_TRUE(toastFace(toast).actionTitle.isEmpty());
    // Clears the title so that the next check sees an action alone; the last one has both.
    toast.actionTitle.reset();
    toast.action = [] {};
    EXPECT_TRUE(toastFace(toast).actionTitle.isEmpty());
    toast.actionTitle = QStringLiteral("Open");
    EXPECT_EQ(toastFace(toast).actionTitle, QStringLiteral("Open"));
}

TEST(ToastModelTest, TheLaunchScreenLeavesSoonerWithReducedMotion) {
    // Reduced motion takes the first value from 700 to 0 and the second from 800 to 300.
    EXPECT_EQ(launchTiming(false), (LaunchTiming{700, 800}));
    EXPECT_EQ(launchTiming(true), (LaunchTiming{0, 300}));
    // Without a name a space stands before the ellipsis; after a name the ellipsis follows
    // directly.
    EXPECT_EQ(launchLine("").toStdString(), "Opening …");
    EXPECT_EQ(launchLine("Kelvo Studio").toStdString(), "Opening Kelvo Studio…");
}

TEST(TrashRuleTest, TheTypedNameMustMatchAsUnicodeText) {
    struct Case {
        const char* name;
        const char* typed;
        const char* workspace;
        bool confirmed;
    };
    // Spaces, tabs and no-break spaces around the typed name are dropped, a line break is not.
    // Letter case counts. Blank input never confirms, even for a workspace with an empty name,
    // where both sides would be equal after trimming. Composed and decomposed forms match either
    // way: e followed by U+0301 equals U+00E9.
    const Case cases[] = {
        {"exact", "Acme", "Acme", true},
        {"spaces and tabs around", " \tAcme\t ", "Acme", true},
        {"a no-break space around", "\u00A0Acme", "Acme", true},
        {"a line break is not trimmed", "Acme\n", "Acme", false},
        {"other letter case", "acme", "Acme", false},
        {"a character missing", "Acm", "Acme", false},
        {"empty", "", "Acme", false},
        {"blank against an empty name", "  ", "", false},
        {"decomposed against composed", "Cafe\u0301", "Caf\u00E9", true},
        {"composed against decomposed", "Caf\u00E9", "Cafe\u0301", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trashConfirmed(c.typed, c.workspace), c.confirmed);
    }
}

TEST(LockCardTest, TheLegalNameWinsOverTheBooksName) {
    EXPECT_EQ(lockCardName(std::string("Kelvo Studio LLC"), "Studio").toStdString(), "Kelvo Studio LLC");
    EXPECT_EQ(lockCardName(std::nullopt, "Studio").toStdString(), "Studio");
    // A legal name of blanks counts as none, so the card falls back to the books' name.
    EXPECT_EQ(lockCardName(std::string("  "), "Studio").toStdString(), "Studio");
}

TEST(WelcomeModelTest, LanguagesStartWithThisComputersChoice) {
    const auto languages = interfaceLanguages();
    // The system choice and nine languages. Only the two ends of the order are checked, and the
    // assertion on the size comes before front() and back(), which need a list that is not empty.
    ASSERT_EQ(languages.size(), 10U);
    EXPECT_EQ(languages.front().language, AppLanguage::system);
    EXPECT_EQ(languages.back().language, AppLanguage::ar);
    EXPECT_EQ(welcomeChoices().size(), 3U);
    EXPECT_TRUE(welcomeChoices().front().primary);
}

} // namespace
} // namespace kelvo
