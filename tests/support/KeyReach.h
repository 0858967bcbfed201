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
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/Select.h"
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

// Whether Tab reaches `widget`: it is a stop, or the proxy it hands its focus to is, or it is
// one of a group of choices whose stop Tab comes to and whose arrows go to each.
inline bool tabReaches(const QWidget* widget) {
    if (isGroupedChoice(widget)) return true;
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

/// The shown, enabled Tab stops in `region` that Tab, pressed from where the keys are once for
/// every Tab stop of the window and once more, never reaches; each with where it stands. `keys`
/// is the window the keys go to.
inline std::set<std::string> untabbedControls(QWidget* keys, QWidget* region) {
    std::vector<QPointer<QWidget>> stops;
    int windowStops = 0;
    for (QWidget* widget : keys->window()->findChildren<QWidget*>()) {
        if (!keyReach::tabStop(widget) || !widget->isVisibleTo(keys->window())) continue;
        ++windowStops;
        if (region->isAncestorOf(widget)) stops.emplace_back(widget);
    }
    std::set<QWidget*> visited;
    for (int press = 0; press <= windowStops; ++press) {
        pressKey(keys, Qt::Key_Tab);
        visited.insert(QApplication::focusWidget());
    }
    std::set<std::string> found;
    for (const QPointer<QWidget>& stop : stops)
        if (stop && stop->isVisible() && !visited.contains(stop.data()))
            found.insert("Tab round the window never comes to it: " + widgetPlace(stop));
    return found;
}

/// Whether `widget` is a button that destroys or removes (the kit draws it in the negative fill).
inline bool isDestructive(const QWidget* widget) {
    if (const auto* button = qobject_cast<const StyledButton*>(widget)) return button->props().destructive;
    return false;
}

/// Empty when the keys, as a sheet, a question or a popover has just opened, are on one of its
/// controls (never on the sheet or the popover itself, nor on a frame that only holds its
/// controls) that says what it is, and not on a button that destroys; else what is wrong.
inline std::string firstFocusIn(QWidget* sheet) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return "the keys are nowhere";
    if (focus != sheet && !sheet->isAncestorOf(focus)) return "the keys are outside it, on " + widgetPlace(focus);
    if (focus == sheet) return "the keys are on the sheet itself, on no control of it";
    if (focus->focusPolicy() == Qt::NoFocus) return "the keys start on " + widgetPlace(focus) + ", which is no control";
    if (QAccessibleInterface* face = focusedElement(); !face || face->text(QAccessible::Name).trimmed().isEmpty())
        return "the keys start on " + widgetPlace(focus) + ", which says no name";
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

/// How many elements a control paints itself that the keys may stand on (a list's lines and
/// the controls in them, each a stop of Tab in a review of statement lines).
inline std::size_t paintedStopsIn(QWidget* widget) {
    std::size_t count = 0;
    const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* face, int depth) {
        for (int i = 0; face && depth < 3 && i < face->childCount(); ++i)
            if (QAccessibleInterface* child = face->child(i); child && !child->object()) {
                if (child->state().focusable) ++count;
                walk(child, depth + 1);
            }
    };
    walk(QAccessible::queryAccessibleInterface(widget), 0);
    return count;
}

/// Where the keys stand: the focused widget and, for a control with stops of its own (a list
/// whose lines hold buttons), the element inside it the tree reports as focused.
struct KeyStop {
    QPointer<QWidget> widget;
    QAccessible::Id inside = 0;
    friend bool operator==(const KeyStop& a, const KeyStop& b) { return a.widget == b.widget && a.inside == b.inside; }
};

inline KeyStop keyStop() {
    KeyStop stop{QApplication::focusWidget(), 0};
    if (!stop.widget) return stop;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(stop.widget);
    for (int depth = 0; face && depth < 4; ++depth) {
        QAccessibleInterface* child = face->focusChild();
        if (!child || child == face) break;
        stop.inside = QAccessible::uniqueId(child);
        face = child;
    }
    return stop;
}

/// Tab pressed from the control that has the focus in `sheet` until the keys come back to it,
/// then Shift+Tab as often: Tab must move the keys each time (to another control, or to another
/// stop inside a control that has stops of its own), never out of the sheet, through every
/// stop and back to where it started, and Shift+Tab the same way back. Empty when it did, else
/// each thing it did not do. `keys` is the window the keys go to.
inline std::vector<std::string> tabRoundIn(QWidget* keys, QWidget* sheet) {
    std::vector<std::string> faults;
    const QPointer<QWidget> guard(sheet);
    const auto inside = [&](QWidget* focus) { return focus && guard && (focus == guard || guard->isAncestorOf(focus)); };
    if (!QApplication::focusWidget() || !inside(QApplication::focusWidget())) return {"the keys are not in it to start from"};
    const std::vector<QWidget*> stops = tabStopsOf(sheet);
    // A sheet of buttons alone holds the keys itself, on no stop; the first Tab enters its round.
    if (!keyReach::tabStop(QApplication::focusWidget()) && !stops.empty()) {
        QWidget* held = QApplication::focusWidget();
        pressKey(keys, Qt::Key_Tab);
        if (!guard) return {"Tab closed the sheet"};
        QWidget* entered = QApplication::focusWidget();
        if (!inside(entered) || !keyReach::tabStop(entered))
            return {"Tab from " + widgetPlace(held) + " went to " + (entered ? widgetPlace(entered) : "nothing") +
                    ", not to a stop of the sheet"};
    }
    // The control the sheet gives the keys to may stand on none of its own stops (a list whose
    // lines hold buttons, aimed at none as it opens): the round starts where one Tab lands.
    {
        const KeyStop opened = keyStop();
        pressKey(keys, Qt::Key_Tab);
        if (!guard) return {"Tab closed the sheet"};
        if (!inside(QApplication::focusWidget()))
            return {"Tab left the sheet from " + widgetPlace(opened.widget) + " for " +
                    (QApplication::focusWidget() ? widgetPlace(QApplication::focusWidget()) : "nothing")};
        if (keyStop() == opened && stops.size() > 1) return {"Tab stayed on " + widgetPlace(opened.widget)};
    }
    const KeyStop start = keyStop();
    const std::string from = widgetPlace(start.widget);
    // Enough presses for every control, and for the stops a control paints inside itself.
    std::size_t most = 4 * stops.size() + 40;
    for (QWidget* stop : stops) most += paintedStopsIn(stop);
    const auto round = [&](bool forward, std::vector<KeyStop>& visited, std::size_t presses) {
        KeyStop before = keyStop();
        for (std::size_t press = 0; press < presses; ++press) {
            pressKey(keys, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            const KeyStop now = keyStop();
            const std::string key = forward ? "Tab" : "Shift+Tab";
            if (!guard) {
                faults.push_back(key + " closed the sheet");
                return false;
            }
            if (!inside(now.widget)) {
                faults.push_back(key + " left the sheet from " + (before.widget ? widgetPlace(before.widget) : "nowhere") +
                                 " for " + (now.widget ? widgetPlace(now.widget) : "nothing"));
                return false;
            }
            // The only stop of a sheet (a notice's Close) is where the round comes back at once.
            if (now == before && !(stops.size() == 1 && now.widget == stops.front())) {
                faults.push_back(key + " stayed on " + widgetPlace(now.widget));
                return false;
            }
            visited.push_back(now);
            before = now;
            if (forward && now == start) return true;
        }
        return !forward;
    };
    std::vector<KeyStop> forwardRound;
    if (!round(true, forwardRound, most)) {
        if (faults.empty())
            faults.push_back(std::to_string(most) + " Tabs from " + from + " never came back to it");
        return faults;
    }
    for (QWidget* stop : stops)
        if (std::none_of(forwardRound.begin(), forwardRound.end(), [stop](const KeyStop& at) { return at.widget == stop; }))
            faults.push_back("Tab never reaches " + widgetPlace(stop));
    if (!faults.empty()) return faults;
    // Shift+Tab from the start goes back the way Tab came: the forward round read backwards.
    std::vector<KeyStop> backward;
    if (!round(false, backward, forwardRound.size())) return faults;
    for (std::size_t press = 0; press < backward.size(); ++press) {
        const std::size_t at = forwardRound.size() - 2 - press;
        const KeyStop& expected = press + 1 < forwardRound.size() ? forwardRound[at] : start;
        if (backward[press] == expected) continue;
        const QWidget* came = press ? backward[press - 1].widget.data() : start.widget.data();
        faults.push_back("Shift+Tab from " + (came ? widgetPlace(came) : "a control that went") + " went to " +
                         (backward[press].widget ? widgetPlace(backward[press].widget) : "a control that went") +
                         ", not back to " + (expected.widget ? widgetPlace(expected.widget) : "a control that went"));
        break;
    }
    return faults;
}

/// What is wrong with the arrows of each group of one choice in `region` (a page, a sheet), and
/// with how its choices are heard (as one of many, not as check boxes): from the group's stop an arrow must take the keys to the next choice and choose it, as a
/// click does, the keys staying on the group all the while (never passing through another
/// control on the way, as when the group is built anew), the choice reached heard as the chosen
/// one and the one left no longer; the arrow back chooses the first again. Each group's stop is
/// given the keys as Tab gives them; `keys` is the window the keys go to, whose books the
/// choices change and the arrows back change again.
inline std::set<std::string> arrowChoiceFaults(QWidget* keys, QWidget* region) {
    std::set<std::string> faults;
    const auto heardChecked = [](QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face && face->state().checked;
    };
    const QPointer<QWidget> guard(region);
    OverlayLayer* layer = OverlayLayer::of(keys);
    QWidget* sheetBefore = layer ? layer->sheet() : nullptr;
    // A choice may build the region anew, its groups with it: each is looked for again after one
    // is walked, and told apart by where its first choice stands.
    std::set<std::string> walked;
    const auto nextGroup = [&]() -> ChoiceGroup* {
        if (!guard) return nullptr;
        for (ChoiceGroup* group : guard->findChildren<ChoiceGroup*>())
            if (group->arrows() == ChoiceArrows::choose && !group->choices().empty() &&
                walked.insert(widgetPlace(group->choices().front())).second)
                return group;
        return nullptr;
    };
    while (ChoiceGroup* group = nextGroup()) {
        QAbstractButton* stop = nullptr;
        int shown = 0;
        for (QAbstractButton* choice : group->choices()) {
            if (!choice->isVisible() || !choice->isEnabled()) continue;
            ++shown;
            if (choice->focusPolicy() & Qt::TabFocus) stop = choice;
        }
        if (shown < 2 || !stop) continue;
        // One of them is chosen at a time: each is heard as one of many (a radio button, a tab), not
        // as a check box ticked apart from the rest or a button.
        for (QAbstractButton* choice : group->choices())
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(choice);
                choice->isVisible() && face && face->role() != QAccessible::RadioButton &&
                face->role() != QAccessible::PageTab)
                faults.insert("a choice of one of many is heard as role " + std::to_string(static_cast<int>(face->role())) +
                              ", not as one of many: " + widgetPlace(choice));
        stop->setFocus(Qt::TabFocusReason);
        letEventsRun();
        if (QApplication::focusWidget() != stop) continue; // it stands where the keys cannot be now
        const std::string place = widgetPlace(stop);
        // A choice of this group, or of the group built anew in its place: one where it stands.
        const std::string groupPlace = widgetPlace(stop->parentWidget());
        const auto ofTheGroup = [&groupPlace](const QWidget* widget) {
            return widget && isGroupedChoice(widget) && widgetPlace(widget->parentWidget()) == groupPlace;
        };
        // The way the keys go while the arrows press: every other control that takes them.
        std::vector<std::string> passed;
        const QMetaObject::Connection watch =
            QObject::connect(qApp, &QApplication::focusChanged, [&passed, &ofTheGroup](QWidget*, QWidget* now) {
                if (now && !ofTheGroup(now)) passed.push_back(widgetPlace(now));
            });
        QPointer<QWidget> reached;
        const QPointer<QWidget> leftOne(stop);
        Qt::Key used = Qt::Key_unknown;
        const QString left = stop->objectName() + QLatin1Char('|') + stop->accessibleName();
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
            pressKey(keys, key);
            QWidget* now = QApplication::focusWidget();
            if (now && now != stop && ofTheGroup(now)) {
                reached = now;
                used = key;
                break;
            }
            if (now != stop) break;
        }
        const auto wayBack = [](Qt::Key key) {
            switch (key) {
            case Qt::Key_Right: return Qt::Key_Left;
            case Qt::Key_Left: return Qt::Key_Right;
            case Qt::Key_Down: return Qt::Key_Up;
            default: return Qt::Key_Down;
            }
        };
        if (!reached) {
            QObject::disconnect(watch);
            QWidget* now = QApplication::focusWidget();
            faults.insert("an arrow took the keys off the group to " + (now ? widgetPlace(now) : "nothing") + ": " + place);
            continue;
        }
        if (!passed.empty()) faults.insert("an arrow passed the keys through " + passed.front() + ": " + place);
        if (layer && layer->sheet() != sheetBefore) faults.insert("an arrow opened or closed a sheet: " + place);
        if (!isChosenChoice(reached) || !heardChecked(reached))
            faults.insert("an arrow did not choose " + widgetPlace(reached) + ": " + place);
        if (leftOne && leftOne->isVisible() && heardChecked(leftOne))
            faults.insert("the choice left is still heard as chosen: " + place);
        passed.clear();
        pressKey(keys, wayBack(used));
        QObject::disconnect(watch);
        QWidget* back = QApplication::focusWidget();
        if (!ofTheGroup(back) || !isChosenChoice(back) ||
            back->objectName() + QLatin1Char('|') + back->accessibleName() != left)
            faults.insert("the arrow back did not choose the first again, the keys are on " +
                          (back ? widgetPlace(back) : "nothing") + ": " + place);
        if (!passed.empty()) faults.insert("the arrow back passed the keys through " + passed.front() + ": " + place);
    }
    return faults;
}

/// What is wrong with where the keys are once a choice is picked by keys from each select in
/// `region`: given the keys as Tab gives them, Space opens its list, Down (or Up, from the last
/// choice) and Return pick the next choice, and the keys are back on the select, or on the one
/// built anew in its place, never passing on to another control on the way; the first choice,
/// found by the arrows in the list opened again, is picked back the same way. `keys` is the
/// window the keys go to, whose books the picks change and the picks back change again.
inline std::set<std::string> selectPickFaults(QWidget* keys, QWidget* region) {
    std::set<std::string> faults;
    const QPointer<QWidget> guard(region);
    // A pick may build the region anew, its selects with it: each is looked for again after one
    // is walked, and told apart by where it stands.
    std::set<std::string> walked;
    const auto nextSelect = [&]() -> ASelect* {
        if (!guard) return nullptr;
        for (ASelect* select : guard->findChildren<ASelect*>())
            if (select->isVisible() && select->isEnabled() && select->props().options.size() > 1 &&
                walked.insert(widgetPlace(select)).second)
                return select;
        return nullptr;
    };
    // Where the keys are once the list is gone: the select, or one standing where it stood.
    const auto selectAt = [](const std::string& place) -> ASelect* {
        auto* now = qobject_cast<ASelect*>(QApplication::focusWidget());
        return now && widgetPlace(now) == place ? now : nullptr;
    };
    // Opens `select`'s list by Space, moves by `move` and picks by Return; whether the list opened.
    const auto pickBy = [keys](ASelect* select, Qt::Key move) {
        pressKey(keys, Qt::Key_Space);
        if (!select->isOpen()) return false;
        pressKey(keys, move);
        pressKey(keys, Qt::Key_Return);
        return true;
    };
    // Opens `select`'s list by Space, moves the highlight by the arrows to `value` (up, then down:
    // the lists that offer the choice made first change their order with it) and picks by Return.
    const auto pickBack = [keys](ASelect* select, const QVariant& value) {
        pressKey(keys, Qt::Key_Space);
        auto* list = select->isOpen() ? select->popover()->findChild<OptionListView*>() : nullptr;
        if (!list) return;
        // The list opens on the choice made, which is not `value`; a row of no value reads as none.
        bool found = false;
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
            for (std::size_t press = 0; press < list->rows().size() && !found; ++press) {
                const QVariant before = list->highlighted();
                pressKey(keys, key);
                found = list->highlighted() == value;
                if (press > 0 && list->highlighted() == before) break; // at the list's end
            }
            if (found) break;
        }
        pressKey(keys, Qt::Key_Return);
    };
    while (ASelect* select = nextSelect()) {
        select->setFocus(Qt::TabFocusReason);
        letEventsRun();
        if (QApplication::focusWidget() != select) continue; // it stands where the keys cannot be now
        const std::string place = widgetPlace(select);
        const QVariant first = select->props().selection;
        // The way the keys go while the list is open and after: every control that takes them
        // outside the list's popover and the select.
        std::vector<std::string> passed;
        const QMetaObject::Connection watch =
            QObject::connect(qApp, &QApplication::focusChanged, [&passed, &place](QWidget*, QWidget* now) {
                if (!now || (qobject_cast<ASelect*>(now) && widgetPlace(now) == place)) return;
                for (const QWidget* up = now; up; up = up->parentWidget())
                    if (qobject_cast<const PopoverSurface*>(up)) return;
                passed.push_back(widgetPlace(now));
            });
        if (!pickBy(select, Qt::Key_Down)) {
            QObject::disconnect(watch);
            faults.insert("Space did not open the list: " + place);
            continue;
        }
        ASelect* now = selectAt(place);
        if (now && now->props().selection == first && pickBy(now, Qt::Key_Up)) now = selectAt(place);
        if (!now) {
            QObject::disconnect(watch);
            QWidget* focus = QApplication::focusWidget();
            faults.insert("a pick left the keys on " + (focus ? widgetPlace(focus) : "nothing") + ": " + place);
            continue;
        }
        if (!passed.empty()) faults.insert("a pick passed the keys through " + passed.front() + ": " + place);
        if (now->props().selection == first) {
            QObject::disconnect(watch);
            continue; // a choice this one holds to (a picked choice asks first, or is refused)
        }
        passed.clear();
        pickBack(now, first);
        QObject::disconnect(watch);
        ASelect* back = selectAt(place);
        if (!back || back->props().selection != first) {
            QWidget* focus = QApplication::focusWidget();
            faults.insert("the pick back did not choose the first again, the keys are on " +
                          (focus ? widgetPlace(focus) : "nothing") + ": " + place);
        }
        if (!passed.empty()) faults.insert("the pick back passed the keys through " + passed.front() + ": " + place);
    }
    return faults;
}

} // namespace kelvo::test
