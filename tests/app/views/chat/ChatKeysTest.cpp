// The chat panel by keys and through the accessibility tree, in a real window at the default and
// the least size: its messages and cards reached and worked by keys, each message heard by its
// text, and the mode menu a group of choices.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PendingChat.h"
#include "app/views/chat/ChatComposer.h"
#include "app/views/chat/ChatPanel.h"
#include "app/views/kit/OverlayLayer.h"
#include "support/AccessibleTree.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

using test::PendingChat;

// The chat panel beside a page in a real window of `size`, as the shell shows it.
struct PanelInWindow {
    test::TestWindow window;
    QLineEdit* page;
    ChatPanel* panel;

    PanelInWindow(PendingChat& f, test::WindowSize size) : window(size) {
        auto* row = new QHBoxLayout(window.content());
        page = new QLineEdit(window.content());
        page->setAccessibleName(QStringLiteral("Page"));
        row->addWidget(page, 1);
        panel = new ChatPanel(*f.store, *f.chat, f.providers, f.context, {}, window.content());
        row->addWidget(panel);
        test::letEventsRun();
    }
    /// Presses Tab (or Shift+Tab) until `reached` holds for the focused widget, at most `most`
    /// times; the widget, or none.
    template <typename Reached>
    QWidget* tabUntil(Reached reached, bool forward = true, int most = 40) {
        for (int press = 0; press < most; ++press) {
            if (QWidget* focus = QApplication::focusWidget(); focus && reached(focus)) return focus;
            test::pressKey(&window, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        }
        QWidget* focus = QApplication::focusWidget();
        return focus && reached(focus) ? focus : nullptr;
    }
};

bool named(const QWidget* widget, const char* name) { return widget->objectName() == QLatin1String(name); }

QAccessibleInterface* elementOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

// The mode menu is one group of choices: the keys come to the mode in force, heard as a checked
// radio button among unchecked ones; Down goes to the next mode and Return chooses it, and the
// menu opened again comes to that one.
TEST(ChatModeMenuKeys, TheModesAreOneChoiceTheKeysMoveAlongAndChoose) {
    for (const test::WindowSize size : test::windowSizes) {
        SCOPED_TRACE(size.name);
        PendingChat f;
        f.chat->setMode(ChatMode::approve);
        PanelInWindow shown(f, size);
        shown.page->setFocus();
        const auto isModeRow = [](const QWidget* w) { return named(w, "modeRow"); };
        for (const ChatMode expected : {ChatMode::approve, ChatMode::autoMode}) {
            QWidget* pill = shown.tabUntil([](const QWidget* w) { return named(w, "modePill"); });
            ASSERT_NE(pill, nullptr);
            test::pressKey(&shown.window, Qt::Key_Return);
            QWidget* mode = shown.tabUntil(isModeRow, true, 3);
            ASSERT_NE(mode, nullptr) << "Tab never comes to a mode";
            std::vector<std::pair<QString, bool>> heard;
            for (QWidget* row : shown.window.findChildren<QWidget*>(QStringLiteral("modeRow"))) {
                QAccessibleInterface* face = elementOf(row);
                EXPECT_EQ(face->role(), QAccessible::RadioButton) << face->text(QAccessible::Name).toStdString();
                heard.emplace_back(face->text(QAccessible::Name), face->state().checked);
            }
            const std::vector<std::pair<QString, bool>> modes = {{QStringLiteral("Ask only"), false},
                                                                 {QStringLiteral("Needs permission"), expected == ChatMode::approve},
                                                                 {QStringLiteral("Auto"), expected == ChatMode::autoMode}};
            EXPECT_EQ(heard, modes);
            EXPECT_EQ(elementOf(mode)->text(QAccessible::Name),
                      expected == ChatMode::approve ? QStringLiteral("Needs permission") : QStringLiteral("Auto"));
            if (expected == ChatMode::autoMode) {
                test::pressKey(&shown.window, Qt::Key_Escape);
                break;
            }
            // One stop: Tab from the mode goes out of the group.
            test::pressKey(&shown.window, Qt::Key_Tab);
            EXPECT_FALSE(isModeRow(QApplication::focusWidget()));
            test::pressKey(&shown.window, Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), mode);
            test::pressKey(&shown.window, Qt::Key_Down);
            EXPECT_EQ(elementOf(QApplication::focusWidget())->text(QAccessible::Name), QStringLiteral("Auto"));
            test::pressKey(&shown.window, Qt::Key_Return);
            EXPECT_EQ(f.chat->mode(), ChatMode::autoMode);
            EXPECT_TRUE(OverlayLayer::of(&shown.window)->popovers().empty()) << "choosing left the menu open";
        }
    }
}

} // namespace
} // namespace kelvo
