#include <typeinfo>

#include <gtest/gtest.h>

#include "app/screens/ScreenList.h"
#include "app/snapshot/SnapshotShell.h"

namespace kelvo {
namespace {

// The list the window app and the renderer share leaves no screen to the shell's placeholder.
TEST(ScreenListTest, EveryScreenAndEditorHasItsArea) {
    const ShellServices& services = Snapshot::programScreens().services();
    for (const EnumCase<Screen>& screen : enumCases(Screen{})) EXPECT_TRUE(services.page(screen.value)) << screen.name;
    // The editor kinds in their order, the last one last.
    for (int kind = 0; kind <= static_cast<int>(EditorKind::appSettings); ++kind)
        EXPECT_TRUE(services.editor(static_cast<EditorKind>(kind))) << editorTitle(static_cast<EditorKind>(kind));
    EXPECT_TRUE(services.chatPanel());
    EXPECT_TRUE(services.attentionBell());
    EXPECT_TRUE(services.previewWindow());
    // Shots ask no agent.
    EXPECT_FALSE(services.askAgent());
}

// A shot's preset page stands in for its screen's alone, in a copy; the list keeps its own.
TEST(ScreenListTest, APresetPageReplacesOnlyItsScreenInACopy) {
    const ScreenList& list = Snapshot::programScreens();
    const auto preset = [](const PageRoute&, AppStore&, ViewContext&) -> QWidget* { return nullptr; };
    const ShellServices shot = list.withPage(Screen::goals, preset);
    ASSERT_TRUE(shot.page(Screen::goals));
    EXPECT_EQ(shot.page(Screen::goals)->target_type(), typeid(preset));
    EXPECT_NE(list.services().page(Screen::goals)->target_type(), typeid(preset));
    EXPECT_EQ(shot.page(Screen::overview)->target_type(), list.services().page(Screen::overview)->target_type());
    EXPECT_TRUE(shot.editor(EditorKind::goal));
}

} // namespace
} // namespace kelvo
