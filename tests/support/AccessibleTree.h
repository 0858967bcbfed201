#pragma once

// What a screen reader finds in a window: its accessibility tree walked from the top, and the
// controls in it a user can reach but that a screen reader announces without a name that says
// what they do.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QWidget>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kelvo::test {

namespace accessibleTree {

// Where an element stands: its role and name, then its widget's class and object name, then its
// parents' up to the window.
inline std::string place(QAccessibleInterface* face) {
    std::string line = "role " + std::to_string(static_cast<int>(face->role()));
    QObject* object = face->object();
    for (QAccessibleInterface* up = face; !object && up; up = up->parent()) object = up->object();
    for (auto* widget = qobject_cast<QWidget*>(object); widget; widget = widget->parentWidget()) {
        line += std::string(widget == object ? " in " : " < ") + widget->metaObject()->className() + " '" +
                widget->objectName().toStdString() + "'";
        if (widget->isWindow()) break;
    }
    return line;
}

// Roles of elements the user acts on: each needs a name.
inline bool acted(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ListItem:
    case QAccessible::Cell:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// A symbol's name ("building.2", "chevron.forward") standing in for words.
inline bool symbolLike(const QString& name) {
    static const QRegularExpression symbol(QStringLiteral("^[a-z0-9]+(\\.[a-z0-9]+)+$"));
    return symbol.match(name).hasMatch();
}

// A colour's code ("#E8684A") standing in for the colour a user hears.
inline bool hexLike(const QString& name) {
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{3,8}$"));
    return hex.match(name).hasMatch();
}

inline void walk(QAccessibleInterface* face, std::set<std::string>& found, int depth) {
    if (!face || !face->isValid() || depth > 64) return;
    const QAccessible::State state = face->state();
    if (state.invisible) return;
    auto* widget = qobject_cast<QWidget*>(face->object());
    if (widget && !widget->isEnabled()) return;
    const QString name = face->text(QAccessible::Name).trimmed();
    const bool reached = acted(face->role()) || (widget && (widget->focusPolicy() & Qt::TabFocus));
    if (reached && name.isEmpty()) found.insert("no name: " + place(face));
    else if (reached && symbolLike(name)) found.insert("named by its symbol \"" + name.toStdString() + "\": " + place(face));
    else if (reached && hexLike(name))
        found.insert("named by its colour code \"" + name.toStdString() + "\": " + place(face));
    // A button that shows words is called by them: a segment is not called after its row.
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty() && !name.isEmpty()) {
        // A mnemonic's mark is no word the user sees.
        const QString shown = QString(button->text()).remove(QLatin1Char('&')).simplified();
        const QString said = QString(name).remove(QLatin1Char('&')).simplified();
        if (!said.contains(shown, Qt::CaseInsensitive) && !shown.contains(said, Qt::CaseInsensitive))
            found.insert("shows \"" + shown.toStdString() + "\" but is called \"" + name.toStdString() + "\": " + place(face));
    }
    for (int child = 0; child < face->childCount(); ++child) walk(face->child(child), found, depth + 1);
}

} // namespace accessibleTree

/// The elements of `window`'s accessibility tree, shown and enabled, that a user acts on (by
/// their role, or because Tab reaches them) and that have no name, or a symbol's name or a
/// colour's code in place of words, or a name other than the words they show; each with where it stands.
inline std::set<std::string> unnamedElements(QWidget* window) {
    std::set<std::string> found;
    accessibleTree::walk(QAccessible::queryAccessibleInterface(window), found, 0);
    return found;
}

/// The element the keys are on as a screen reader finds it: the focus widget's element, or the
/// row or item inside it that the element reports as its focused child; none without a focus.
inline QAccessibleInterface* focusedElement() {
    QWidget* focus = QApplication::focusWidget();
    QAccessibleInterface* face = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    for (int depth = 0; face && depth < 8; ++depth) {
        QAccessibleInterface* inner = face->focusChild();
        if (!inner || inner == face || !inner->state().focused) break;
        face = inner;
    }
    return face;
}

/// The names of the shown elements directly under `widget`'s element, in their order: its
/// painted rows, a list's items.
inline std::vector<QString> childNames(QWidget* widget) {
    std::vector<QString> names;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    for (int at = 0; face && at < face->childCount(); ++at)
        if (QAccessibleInterface* child = face->child(at); child && child->isValid() && !child->state().invisible)
            names.push_back(child->text(QAccessible::Name));
    return names;
}

/// How many elements under `widget`'s interface have `name` as their name and are shown.
inline int elementsNamed(QWidget* widget, const QString& name) {
    int count = 0;
    const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* face, int depth) {
        if (!face || !face->isValid() || depth > 64 || face->state().invisible) return;
        if (face->text(QAccessible::Name).trimmed() == name) ++count;
        for (int child = 0; child < face->childCount(); ++child) walk(face->child(child), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(widget), 0);
    return count;
}

} // namespace kelvo::test
