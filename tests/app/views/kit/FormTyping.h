#pragma once

// Typing and clicking in a sheet as a user does, for the widget tests of the forms: one key at
// a time with the event loop let run after each (a refresh queued by one key runs before the
// next, as it does for a user), pickers opened and their options clicked, the control scrolled
// into view first, in a real top-level window of the default and the least size.

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QSize>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/views/kit/controls/Fields.h"
#include "app/views/kit/controls/Select.h"

namespace kelvo::form_typing {

/// The default window and the least one.
inline constexpr QSize windowSizes[] = {QSize(1440, 900), QSize(1050, 540)};

/// Shows `window` at `size` as a top-level window; true once it is on screen.
inline bool shown(QWidget& window, QSize size) {
    window.resize(size);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

/// Lets every refresh a key or click queued run, as the event loop does between two keys.
inline void settleTurns() {
    for (int turn = 0; turn < 3; ++turn) {
        QApplication::processEvents();
        QTest::qWait(0);
    }
}

/// Scrolls `widget` into view in each scroll area it stands in, as the user would before
/// clicking it.
inline void bringIntoView(QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up); scroll && scroll->widget() && scroll->widget()->isAncestorOf(widget))
            scroll->ensureWidgetVisible(widget, 0, 0);
    settleTurns();
}

/// Types `text` into `field` one key at a time, letting the event loop run after each key; the
/// field is clicked first, as the user does, and what it held is selected to be typed over.
inline void typeInto(QLineEdit* field, const QString& text) {
    bringIntoView(field);
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    for (const QChar c : text) {
        QTest::keyClick(field, c.toLatin1());
        settleTurns();
    }
}

/// Types `text` into `field` key by key (`typeInto`); succeeds when the field is still shown,
/// shows exactly `text` and keeps the focus, as the user sees it after the last key.
inline ::testing::AssertionResult typesAndKeeps(TextField* field, const QString& text) {
    typeInto(field->editor(), text);
    if (!field->isVisible()) return ::testing::AssertionFailure() << "the field went";
    if (field->editor()->text() != text)
        return ::testing::AssertionFailure() << "it shows " << field->editor()->text().toStdString();
    if (!field->editor()->hasFocus()) return ::testing::AssertionFailure() << "it lost the focus";
    return ::testing::AssertionSuccess();
}

/// Opens `select` with a click and clicks its first option for which `wanted(option)` holds.
template <class Wanted>
void clickOptionWhere(ASelect* select, Wanted wanted) {
    ASSERT_NE(select, nullptr);
    bringIntoView(select);
    QTest::mouseClick(select, Qt::LeftButton);
    settleTurns();
    ASSERT_TRUE(select->isOpen()) << select->objectName().toStdString();
    auto* list = select->popover()->findChild<OptionListView*>();
    ASSERT_NE(list, nullptr);
    const std::vector<AnyOption>& options = select->props().options;
    for (std::size_t row = 0; row < list->rows().size(); ++row) {
        if (!wanted(options[list->rows()[row].option])) continue;
        const QRect rect = list->rowRect(row);
        if (auto* scroll = qobject_cast<QScrollArea*>(list->parentWidget() ? list->parentWidget()->parentWidget() : nullptr))
            scroll->ensureVisible(rect.center().x(), rect.center().y(), 0, rect.height());
        QTest::mouseClick(list, Qt::LeftButton, {}, rect.center());
        settleTurns();
        EXPECT_FALSE(select->isOpen());
        return;
    }
    ADD_FAILURE() << "no such option in " << select->objectName().toStdString();
}

/// Opens `select` with a click and clicks its option labelled `label`.
inline void clickOption(ASelect* select, const QString& label) {
    clickOptionWhere(select, [&](const AnyOption& option) { return QString::fromStdString(option.label) == label; });
}

} // namespace kelvo::form_typing
