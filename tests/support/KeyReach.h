#pragma once

// What the keys reach of a window: the controls a pointer can work that no key reaches, the
// round Tab and Shift+Tab make through a sheet, and whether a sheet or a question opens with the
// keys on a button that destroys.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/views/kit/OverlayLayer.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/FilterChip.h"
#include "support/AccessibleTree.h"
#include "support/UserInput.h"

namespace kelvo::test {

namespace keyReach {

// Whether Tab stops on `widget` itself (Qt's focus chain skips a widget that hands its focus to
// a proxy, and one that is hidden or disabled).
inline bool tabStop(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy() && widget->isVisible() &&
           widget->isEnabled();
}

// Whether Tab reaches `widget`: it is a stop, or the proxy it hands its focus to is.
inline bool tabReaches(const QWidget* widget) {
    const QWidget* proxy = widget;
    for (int depth = 0; proxy && depth < 8; ++depth) {
        if ((proxy->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !proxy->focusProxy()) return true;
        proxy = proxy->focusProxy();
    }
    return false;
}

// Whether a pointer works `widget`: a button, or a widget that shows the pointing hand over it,
// where the pointer's clicks reach it (not through a part that lets them pass to what is under).
inline bool pointerWorks(const QWidget* widget) {
    for (const QWidget* up = widget; up && !up->isWindow(); up = up->parentWidget())
        if (up->testAttribute(Qt::WA_TransparentForMouseEvents)) return false;
    if (qobject_cast<const QAbstractButton*>(widget)) return true;
    return widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::PointingHandCursor;
}

// Whether its element offers an action to assistive technologies.
inline bool hasAction(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    return actions && !actions->actionNames().isEmpty();
}

// The control that gets the keys of a key press at `widget`: the widget with the focus
// (its focus proxy's end).
inline QWidget* focusEnd(QWidget* widget) {
    for (int depth = 0; widget && widget->focusProxy() && depth < 8; ++depth) widget = widget->focusProxy();
    return widget;
}

} // namespace keyReach

/// The shown, enabled controls in `root` that a pointer works (buttons, and widgets showing
/// the pointing hand) but no Tab reaches; each with where it stands, and whether assistive
/// technologies cannot press it either. A control inside another that takes the keys is named
/// with it: the outer one's keys must then do what the inner one's click does.
inline std::set<std::string> mouseOnlyControls(QWidget* root) {
    using namespace keyReach;
    std::set<std::string> found;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->window() != root->window()) continue;
        if (!pointerWorks(widget) || tabReaches(widget)) continue;
        std::string line = "a pointer works it, no Tab reaches it";
        if (!hasAction(widget)) line += ", and it offers no action to assistive technologies";
        for (QWidget* up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
            if (tabStop(up) && !qobject_cast<QAbstractScrollArea*>(up)) {
                line += " (it stands in " + std::string(up->metaObject()->className()) + " '" +
                        up->objectName().toStdString() + "', which Tab reaches)";
                break;
            }
        found.insert(line + ": " + widgetPlace(widget));
    }
    return found;
}

/// Whether `widget` is a button that destroys or removes (the kit draws it in the negative fill,
/// or as a menu's row in the negative colour).
inline bool isDestructive(const QWidget* widget) {
    if (const auto* button = qobject_cast<const StyledButton*>(widget)) return button->props().destructive;
    if (const auto* row = qobject_cast<const MenuRow*>(widget)) return row->props().destructive;
    return false;
}

/// Empty when the keys, as a sheet or a question has just opened, are on one of its controls
/// and not on a button that destroys; else what is wrong.
inline std::string firstFocusIn(QWidget* sheet) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return "the keys are nowhere";
    if (focus != sheet && !sheet->isAncestorOf(focus)) return "the keys are outside it, on " + widgetPlace(focus);
    if (isDestructive(focus)) return "the keys start on the destructive " + widgetPlace(focus);
    return {};
}

/// The Tab stops of `sheet`, as Qt's focus chain holds them.
inline std::vector<QWidget*> tabStopsOf(QWidget* sheet) {
    std::vector<QWidget*> stops;
    for (QWidget* widget = sheet->nextInFocusChain(); widget && widget != sheet; widget = widget->nextInFocusChain())
        if (sheet->isAncestorOf(widget) && keyReach::tabStop(widget)) stops.push_back(widget);
    return stops;
}

/// Tab pressed from the control that has the focus in `sheet`, once per Tab stop of the sheet
/// and once more, then Shift+Tab as often: Tab must move the focus each time, never out of the
/// sheet, through every stop and back to where it started, and Shift+Tab the same way back.
/// Empty when it did, else each thing it did not do. `keys` is the window the keys go to.
inline std::vector<std::string> tabRoundIn(QWidget* keys, QWidget* sheet) {
    std::vector<std::string> faults;
    const QPointer<QWidget> guard(sheet);
    QPointer<QWidget> start(QApplication::focusWidget());
    const auto inside = [&](QWidget* focus) { return focus && guard && (focus == guard || guard->isAncestorOf(focus)); };
    if (!start || !inside(start)) return {"the keys are not in it to start from"};
    const std::vector<QWidget*> stops = tabStopsOf(sheet);
    // A sheet of buttons alone holds the keys itself, on no stop; the first Tab enters its round.
    if (!keyReach::tabStop(start) && !stops.empty()) {
        pressKey(keys, Qt::Key_Tab);
        if (!guard) return {"Tab closed the sheet"};
        QWidget* entered = QApplication::focusWidget();
        if (!inside(entered) || !keyReach::tabStop(entered))
            return {"Tab from " + widgetPlace(start) + " went to " + (entered ? widgetPlace(entered) : "nothing") +
                    ", not to a stop of the sheet"};
        start = entered;
    }
    const auto round = [&](bool forward, std::vector<QPointer<QWidget>>& visited) {
        QWidget* before = QApplication::focusWidget();
        for (std::size_t press = 0; press <= stops.size(); ++press) {
            pressKey(keys, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget* focus = QApplication::focusWidget();
            const std::string key = forward ? "Tab" : "Shift+Tab";
            if (!guard) {
                faults.push_back(key + " closed the sheet");
                return false;
            }
            if (!inside(focus)) {
                faults.push_back(key + " left the sheet from " + (before ? widgetPlace(before) : "nowhere") + " for " +
                                 (focus ? widgetPlace(focus) : "nothing"));
                return false;
            }
            if (focus == before) {
                faults.push_back(key + " stayed on " + widgetPlace(focus));
                return false;
            }
            visited.emplace_back(focus);
            before = focus;
        }
        return true;
    };
    std::vector<QPointer<QWidget>> forward;
    if (!round(true, forward)) return faults;
    // The round came back to where it started, having met every stop once.
    if (forward.size() >= stops.size() && stops.size() > 0 && forward[stops.size() - 1] != start)
        faults.push_back(std::to_string(stops.size()) + " Tabs from " + widgetPlace(start) + " came to " +
                         (forward[stops.size() - 1] ? widgetPlace(forward[stops.size() - 1]) : "a control that went") +
                         ", not back to it");
    for (QWidget* stop : stops)
        if (std::find(forward.begin(), forward.end(), stop) == forward.end())
            faults.push_back("Tab never reaches " + widgetPlace(stop));
    if (!faults.empty()) return faults;
    // Shift+Tab from where the round ended goes back the same way.
    std::vector<QPointer<QWidget>> backward;
    if (!round(false, backward)) return faults;
    // Forward ended on stop 1 (the one after the start): back from there is the start, then the
    // stops before it.
    for (std::size_t press = 0; press < backward.size() && press + 2 <= forward.size(); ++press) {
        const std::size_t at = forward.size() - 2 - press;
        const QWidget* expected = at < forward.size() ? forward[at].data() : nullptr;
        if (press + 2 > forward.size()) break;
        if (backward[press] != expected) {
            faults.push_back("Shift+Tab from " + (press ? (backward[press - 1] ? widgetPlace(backward[press - 1]) : "?")
                                                        : widgetPlace(forward.back())) +
                             " went to " + (backward[press] ? widgetPlace(backward[press]) : "a control that went") +
                             ", not back to " + (expected ? widgetPlace(expected) : "?"));
            break;
        }
    }
    return faults;
}

} // namespace kelvo::test
