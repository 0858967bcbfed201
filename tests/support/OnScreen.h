#pragma once

// Whether the user can see a control whole.

#include <QAbstractScrollArea>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace kelvo::test {

namespace onScreen {

inline std::string describe(const QWidget* widget) {
    std::string text = widget->metaObject()->className();
    if (!widget->objectName().isEmpty()) text += " \"" + widget->objectName().toStdString() + "\"";
    return text;
}

inline std::string describe(const QRect& rect) {
    return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " at " + std::to_string(rect.x()) +
           "," + std::to_string(rect.y());
}

} // namespace onScreen

/// True when `widget` is shown and lies whole inside its window and inside the visible
/// rectangle of every widget it sits in (a scroll area's viewport clips what it scrolls); else
/// a message naming the widget and what hides or cuts it.
inline ::testing::AssertionResult isOnScreen(const QWidget* widget) {
    using onScreen::describe;
    if (!widget) return ::testing::AssertionFailure() << "no widget";
    if (!widget->isVisible()) {
        const QWidget* hidden = widget;
        while (hidden->parentWidget() && !hidden->isHidden()) hidden = hidden->parentWidget();
        return ::testing::AssertionFailure()
               << describe(widget) << " is not shown ("
               << (hidden == widget ? "itself hidden" : describe(hidden) + " is hidden") << ")";
    }
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        const QRect inParent(widget->mapTo(parent, QPoint(0, 0)), widget->size());
        if (!parent->rect().contains(inParent))
            return ::testing::AssertionFailure() << describe(widget) << " (" << describe(inParent) << ") is cut by "
                                                 << (parent->isWindow() ? "its window " : "") << describe(parent)
                                                 << " (" << describe(parent->rect()) << ")";
        if (parent->isWindow()) break;
    }
    return ::testing::AssertionSuccess();
}

/// What hides `widget` in the areas that scroll it: the first view it does not lie whole inside,
/// where it fits that view (a long list taller than the view cannot); empty when none. A control
/// with the keys is never scrolled out of sight, whatever scrolled.
inline std::string scrolledOutOfSight(const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(up);
        if (!area || widget->height() > area->viewport()->height() || widget->width() > area->viewport()->width())
            continue;
        const QRect place(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
        if (!area->viewport()->rect().contains(place))
            return onScreen::describe(widget) + " stands at " + std::to_string(place.y()) + " in a view " +
                   std::to_string(area->viewport()->height()) + " high";
    }
    return {};
}

/// Where each of the controls named `names` under `root` stands in its window ((-1, -1) for one
/// not found): compared before and after the user types, it tells whether anything moved.
inline std::vector<QPoint> placesInWindow(const QWidget* root, std::initializer_list<const char*> names) {
    std::vector<QPoint> at;
    for (const char* name : names) {
        const auto* control = root->findChild<const QWidget*>(QString::fromLatin1(name));
        at.push_back(control ? control->mapTo(control->window(), QPoint(0, 0)) : QPoint(-1, -1));
    }
    return at;
}

} // namespace kelvo::test
