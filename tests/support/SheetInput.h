#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSize>
#include <QTest>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/form/SheetFooter.h"
#include "support/OnScreen.h"
#include "support/TestWindow.h"
#include "support/UserInput.h"

// What a user does to a sheet, for widget tests: keys one at a time with the event loop let run
// between them (a rebuild or a refresh queued for the next turn shows up as it would for a
// user), a pick by clicking the closed control and then the option in its popover, and the
// check that a control is where the user can see it.
namespace kelvo::test {

/// Scrolls `widget` into view in each scroll area it stands in, as the user does before
/// clicking it.
inline void bringIntoView(QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up); scroll && scroll->widget() && scroll->widget()->isAncestorOf(widget))
            scroll->ensureWidgetVisible(widget, 0, 0);
    letEventsRun();
}

/// Brings `editor` into view, clicks it as the user does, selects what it holds (a typed text
/// replaces it, as after a triple click) and types `text` one key at a time, letting the event
/// loop run after each.
inline void typeKeyByKey(QWidget* editor, const QString& text) {
    bringIntoView(editor);
    QWidget* target = editor;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(editor)) target = plain->viewport();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    // A click the overlay held back (the editor under a popover) still leaves the keys here.
    if (!editor->hasFocus()) editor->setFocus(Qt::MouseFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(editor)) plain->selectAll();
    letEventsRun();
    for (const QChar c : text) {
        QTest::keyClicks(editor, QString(c));
        letEventsRun();
    }
}

/// Types `text` into `field` key by key (`typeKeyByKey`); succeeds when the field is still
/// shown, shows exactly `text`, keeps the focus and has its caret at the end, as the user sees
/// it after the last key.
inline ::testing::AssertionResult typesAndKeeps(TextField* field, const QString& text) {
    if (!field) return ::testing::AssertionFailure() << "no field";
    typeKeyByKey(field->editor(), text);
    QLineEdit* editor = field->editor();
    if (!field->isVisible()) return ::testing::AssertionFailure() << "the field went";
    if (editor->text() != text)
        return ::testing::AssertionFailure() << "it shows \"" << editor->text().toStdString() << "\" for \""
                                             << text.toStdString() << "\"";
    if (!editor->hasFocus()) return ::testing::AssertionFailure() << "it lost the focus";
    if (editor->cursorPosition() != editor->text().size())
        return ::testing::AssertionFailure() << "its caret is at " << editor->cursorPosition() << " of "
                                             << editor->text().size();
    return ::testing::AssertionSuccess();
}

/// Opens `select` with a click and clicks the first option that `wanted` takes; false when the
/// list did not open or holds no such option.
template <class Wanted>
bool chooseOptionWhere(ASelect* select, Wanted wanted) {
    bringIntoView(select);
    QTest::mouseClick(select, Qt::LeftButton);
    letEventsRun();
    auto* list = select->popover() ? select->popover()->findChild<OptionListView*>() : nullptr;
    if (!list) return false;
    const std::vector<AnyOption>& options = select->props().options;
    for (std::size_t i = 0; i < list->rows().size(); ++i) {
        if (!wanted(options[list->rows()[i].option])) continue;
        const QRect row = list->rowRect(i);
        // A long list scrolls in its popover: the option is scrolled to first, as the user does.
        for (QWidget* up = list->parentWidget(); up && up != select->popover(); up = up->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
                const QPoint at = list->mapTo(scroll->widget(), row.center());
                scroll->ensureVisible(at.x(), at.y(), 0, row.height());
                letEventsRun();
                break;
            }
        QTest::mouseClick(list, Qt::LeftButton, {}, row.center());
        letEventsRun();
        return true;
    }
    return false;
}

/// Opens `select` (in the front sheet of its window) with a click and presses Escape in its
/// list, as a user does; succeeds when the list closed and the sheet stayed up in front.
inline ::testing::AssertionResult escapeClosesOnlyItsList(ASelect* select) {
    OverlayLayer* layer = OverlayLayer::of(select);
    const QPointer<QWidget> sheet(layer->sheet());
    bringIntoView(select);
    QTest::mouseClick(select, Qt::LeftButton);
    letEventsRun();
    if (!select->isOpen()) return ::testing::AssertionFailure() << "the list did not open";
    pressKey(select->window(), Qt::Key_Escape);
    if (select->isOpen()) return ::testing::AssertionFailure() << "Escape left the list open";
    if (!sheet || layer->sheet() != sheet) return ::testing::AssertionFailure() << "Escape in the list closed the sheet";
    return ::testing::AssertionSuccess();
}

/// Opens `select` with a click and clicks the option whose value is `value`.
inline bool chooseOption(ASelect* select, const QVariant& value) {
    return chooseOptionWhere(select, [&](const AnyOption& option) { return option.value == value; });
}

/// Opens `select` with a click and clicks the option labelled `label`, or coded and named by
/// it ("6000 · Rent"), as a user picks by what the list shows.
inline bool chooseOptionLabelled(ASelect* select, const std::string& label) {
    return chooseOptionWhere(select, [&](const AnyOption& option) {
        return option.label == label || (option.code && *option.code + " · " + option.label == label);
    });
}

/// Opens `field`'s calendar with a click, steps with its month arrows to the month of `day` and
/// clicks the day, as the user picks a date; false when the calendar did not open.
inline bool pickDay(ADateField* field, LocalDate day) {
    if (!field) return false;
    bringIntoView(field);
    QTest::mouseClick(field, Qt::LeftButton);
    letEventsRun();
    auto* calendar = field->popover() ? field->popover()->findChild<MonthCalendar*>() : nullptr;
    if (!calendar) return false;
    const auto shown = [calendar] { return calendar->month().year() * 12 + calendar->month().month(); };
    const int wanted = day.year() * 12 + day.month();
    for (int step = 0; step < 240 && shown() != wanted; ++step) {
        auto* arrow = calendar->findChild<QWidget*>(shown() > wanted ? QStringLiteral("previousMonth")
                                                                     : QStringLiteral("nextMonth"));
        if (!arrow) return false;
        QTest::mouseClick(arrow, Qt::LeftButton);
    }
    QTest::mouseClick(calendar, Qt::LeftButton, {}, calendar->cellRect(day.day()).center());
    letEventsRun();
    return !field->isOpen();
}

/// A sheet opened over a real top-level window of `size`, as the window app opens it: the
/// window's overlay layer places it and owns it.
struct SheetInWindow {
    QWidget window;
    QWidget* sheet;
    SheetInWindow(QWidget* opened, QSize size) : sheet(opened) {
        window.resize(size);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        OverlayLayer::of(&window)->openSheet(sheet);
        letEventsRun();
    }
    /// The sheet's widget of type `T` named `name`.
    template <typename T>
    T* find(const char* name) const {
        return sheet->findChild<T*>(QString::fromLatin1(name));
    }
    /// The button of the footer's action named `name`.
    [[nodiscard]] StyledButton* button(const char* name) const {
        auto* footer = sheet->findChild<SheetFooter*>();
        return footer ? footer->button(QString::fromLatin1(name)) : nullptr;
    }
};

} // namespace kelvo::test
