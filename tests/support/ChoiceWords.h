#pragma once

// What the choice controls of a window say: a select (a date, a picker, a chip of choices) is
// called by what it is for (its row's label) and says the choice as its value and as the text
// a screen reader reads after its name, not the other way round; a segmented control says which
// of its segments is the chosen one.

#include <QAccessible>
#include <QWidget>

#include <set>
#include <string>

#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/Toggles.h"
#include "support/KeyReach.h"

namespace kelvo::test {

/// What is wrong with the words of the shown selects and segmented controls under `root`, each
/// with where it stands.
inline std::set<std::string> choiceWordFaults(QWidget* root) {
    std::set<std::string> found;
    // Every control that stands for a choice: a select, a date, a picker, a chip of choices.
    for (KitButton* control : root->findChildren<KitButton*>()) {
        if (!control->isVisible() || !(control->isFieldLike() || control->holdsChoice())) continue;
        const auto* select = qobject_cast<ASelect*>(control);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        if (!face) continue;
        const QString name = face->text(QAccessible::Name);
        const QString value = face->text(QAccessible::Value);
        const QString shown = control->accessibleValue();
        QAccessibleTextInterface* read = face->textInterface();
        const QString readText = read ? read->text(0, read->characterCount()) : QString();
        if (!shown.isEmpty() && value != shown)
            found.insert("a choice does not say \"" + shown.toStdString() + "\" as its value: " + widgetPlace(control));
        else if (!shown.isEmpty() && readText != shown)
            found.insert("a choice's text a screen reader reads is not \"" + shown.toStdString() + "\": " +
                         widgetPlace(control));
        else if (!name.isEmpty() && name == shown && !(select && select->showsPlaceholder()))
            found.insert("a choice is called by what is chosen, not by what it is for: " + widgetPlace(control));
    }
    for (ASegmented* segments : root->findChildren<ASegmented*>()) {
        if (!segments->isVisible() || !segments->props().selected) continue;
        const std::size_t chosen = *segments->props().selected;
        if (chosen >= segments->props().labels.size()) continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(segments->segment(chosen));
        if (face && !face->state().checked && !face->state().selected)
            found.insert("a segmented control does not say its chosen segment: " + widgetPlace(segments));
    }
    return found;
}

} // namespace kelvo::test
