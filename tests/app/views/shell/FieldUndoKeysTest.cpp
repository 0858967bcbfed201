// The Undo and Redo keys in the window, as a user presses them with the keys in a text field
// that holds nothing of its own to take back: new books, a recurring item added and undone, a
// click on the empty screen, then the keys in a search field or a field of several lines.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "app/store/AppStoreCore.h"
#include "app/store/NewWorkspace.h"
#include "support/DemoWindow.h"
#include "support/OnScreen.h"
#include "support/UserInput.h"

namespace kelvo {
namespace {

using namespace test;

// The text of `field`, a line or a plain text edit.
QString fieldText(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field)) return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) return plain->toPlainText();
    return {};
}

struct KeysInAField {
    const char* name;
    Screen screen;
    // The field the user clicks to put the keys in.
    const char* field;
};

// Fresh books on `screen`, in the window at `size`, with one recurring item added and undone
// by Ctrl+Z, then a click on the empty screen.
struct UndoneItem {
    UndoneItem(QSize size, Screen screen) : w(size, freshBooks()) {
        w.store->setScreen(screen);
        letEventsRun();
        RecurringItem item;
        item.id = Uuid::random();
        item.name = "Monthly retainer";
        w.store->update([&item](Workspace& books) { books.recurring.append(item); });
        letEventsRun();
        pressKey(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QWidget* page = w.page();
        QTest::mouseClick(page, Qt::LeftButton, Qt::NoModifier, QPoint(page->width() / 2, page->height() * 2 / 3));
        letEventsRun();
    }
    static Workspace freshBooks() {
        NewWorkspace choice;
        choice.name = "Harbor Studio";
        return newWorkspaceBooks(choice, AppLanguage::en);
    }
    [[nodiscard]] bool holdsTheItem() const { return !w.store->workspace().recurring.empty(); }
    DemoWindow w;
};

// Redo's keys, both of them, and then Undo's, bring the undone item back and take it away again
// with the keys in any text field that holds nothing of its own to take back, at both sizes:
// the field keeps its text and the keys, and the empty Recurring screen shows the item again.
TEST(FieldUndoKeysTest, RedoAndUndoKeysReachTheBooksFromAFieldWithNothingOfItsOwn) {
    const KeysInAField fields[] = {
        {"the Recurring screen's search field", Screen::recurring, "recurringSearch"},
        {"the Contacts screen's search field", Screen::contacts, "contactsSearch"},
        {"the business address, a field of several lines", Screen::settings, "businessAddress"},
    };
    const struct {
        const char* name;
        QKeyCombination keys;
    } redoKeys[] = {{"Ctrl+Shift+Z", Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, {"Ctrl+Y", Qt::CTRL | Qt::Key_Y}};
    for (const QSize size : {QSize(1440, 900), QSize(1050, 540)})
        for (const KeysInAField& where : fields)
            for (const auto& redo : redoKeys) {
                SCOPED_TRACE(std::to_string(size.width()) + " " + where.name + " " + redo.name);
                UndoneItem undone(size, where.screen);
                ASSERT_FALSE(undone.holdsTheItem()) << "Ctrl+Z did not undo the item";
                QWidget* window = undone.w.window.get();
                auto* field = window->findChild<QWidget*>(QString::fromLatin1(where.field));
                ASSERT_TRUE(field);
                // Scrolled to, as the wheel brings it into sight in a short window.
                for (QWidget* up = field->parentWidget(); up; up = up->parentWidget())
                    if (auto* scroll = qobject_cast<QScrollArea*>(up)) scroll->ensureWidgetVisible(field);
                letEventsRun();
                ASSERT_TRUE(isOnScreen(field));
                if (auto* line = field->findChild<QLineEdit*>()) field = line;
                if (auto* lines = field->findChild<QPlainTextEdit*>()) field = lines;
                click(field);
                ASSERT_EQ(QApplication::focusWidget(), field);
                pressKey(window, redo.keys.key(), redo.keys.keyboardModifiers());
                EXPECT_TRUE(undone.holdsTheItem()) << redo.name << " redid nothing";
                pressKey(window, Qt::Key_Z, Qt::ControlModifier);
                EXPECT_FALSE(undone.holdsTheItem()) << "Ctrl+Z undid nothing";
                EXPECT_EQ(fieldText(field), QString());
                EXPECT_EQ(QApplication::focusWidget(), field) << "the keys left the field";
                if (where.screen == Screen::recurring) {
                    auto* empty = window->findChild<QWidget*>(QStringLiteral("recurringNoItems"));
                    EXPECT_TRUE(empty && isOnScreen(empty)) << "the screen does not say it has no items";
                }
            }
}

// A field with typing of its own keeps the keys for it: Ctrl+Z takes the typing back and leaves
// the books as they are, Redo's key brings the typing again; once the field has nothing left to
// take back, Ctrl+Z is the books' Undo.
TEST(FieldUndoKeysTest, AFieldWithTypingOfItsOwnTakesItBackFirst) {
    UndoneItem undone(QSize(1440, 900), Screen::recurring);
    QWidget* window = undone.w.window.get();
    pressKey(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(undone.holdsTheItem());
    auto* search = window->findChild<QWidget*>(QStringLiteral("recurringSearch"));
    ASSERT_TRUE(search);
    auto* field = search->findChild<QLineEdit*>();
    ASSERT_TRUE(field);
    click(field);
    typeText(window, QStringLiteral("Mo"));
    ASSERT_EQ(field->text(), QStringLiteral("Mo"));
    pressKey(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QString());
    EXPECT_TRUE(undone.holdsTheItem()) << "Ctrl+Z undid the books, not the typing";
    pressKey(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(field->text(), QStringLiteral("Mo")) << "Redo's key did not bring the typing back";
    pressKey(window, Qt::Key_Z, Qt::ControlModifier);
    pressKey(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(undone.holdsTheItem()) << "Ctrl+Z in a field with nothing left of its own undid nothing";
}

} // namespace
} // namespace kelvo
