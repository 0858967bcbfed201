#pragma once

// What the choice controls of a window say: a select (a date, a picker, a chip of choices) is
// called by what it is for (its row's label) and says the choice as its value and as the text
// a screen reader reads after its name, not the other way round; a segmented control says which
// of its segments is the chosen one; a choice drawn as the one in force among like ones (a
// menu's row, a card, a chip) is heard as one of many with its state; and a control that opens
// a popup says that it does and whether it is open.

#include <QAccessible>
#include <QWidget>

#include <set>
#include <string>

#include "app/views/chat/ChatPickers.h"
#include "app/views/kit/SheetScaffold.h"
#include "app/views/kit/controls/Buttons.h"
#include "app/views/kit/controls/ChoiceGroup.h"
#include "app/views/kit/controls/DateField.h"
#include "app/views/kit/controls/Dropdown.h"
#include "app/views/kit/controls/FilterChip.h"
#include "app/views/kit/controls/Select.h"
#include "app/views/kit/controls/Toggles.h"
#include "app/views/kit/model/SpokenText.h"
#include "app/views/kit/pickers/PeriodPicker.h"
#include "app/views/reports/ToolbarMenuButton.h"
#include "support/KeyReach.h"

#include <map>
#include <optional>
#include <vector>

namespace kelvo::test {

/// What is wrong with how `control`, whose popup is open now (`open`) or closed, says it to a
/// screen reader: that it opens a popup (as a combo box or a menu button), and whether the popup
/// is open; empty when it says both.
inline std::string popupStateFault(QWidget* control, bool open) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (!face) return {};
    const QAccessible::State state = face->state();
    // The role says it as well: some bridges pass on no state of a popup.
    const QAccessible::Role role = face->role();
    const bool opens = role == QAccessible::ComboBox || role == QAccessible::ButtonMenu || role == QAccessible::ButtonDropDown;
    if (!state.hasPopup || !opens) return "it opens a popup but does not say it does: " + widgetPlace(control);
    if (!state.expandable || state.expanded != open || state.collapsed == open)
        return std::string(open ? "its popup is open but it does not say so: " : "its popup is closed but it does not say so: ") +
               widgetPlace(control);
    return {};
}

/// Whether `button` is drawn as the choice in force among like buttons (a period, a comparison,
/// an amount, a model of a menu; a card or a chip of one kind, checked while chosen), and so
/// stands for one choice of many; none for a button that draws no choice of its own. A check
/// box, a filter chip and a list's row are choices each on their own.
inline std::optional<bool> drawnChosen(const QAbstractButton* button) {
    if (const auto* row = qobject_cast<const PeriodMenuRow*>(button)) return row->isOn();
    if (const auto* row = qobject_cast<const ChoiceRow*>(button)) return row->isOn();
    if (const auto* row = qobject_cast<const ReportMenuRowView*>(button)) return row->isOn();
    if (!button->isCheckable() || qobject_cast<const Toggle*>(button) || qobject_cast<const FilterChip*>(button))
        return std::nullopt;
    // A group of which several may be on (a reminder's days) is no choice of one.
    if (isGroupedChoice(button) && !isOneOfChoices(button)) return std::nullopt;
    // A row that stands for a record (a sidebar's screen, a list's line) is chosen apart from a
    // form's choice; a card of a sheet is one of its choices.
    if (qobject_cast<const TappableRow*>(button)) {
        bool inSheet = false;
        for (const QWidget* up = button->parentWidget(); up && !inSheet; up = up->parentWidget())
            inSheet = qobject_cast<const SheetScaffold*>(up) != nullptr;
        if (!inSheet) return std::nullopt;
    }
    return button->isChecked();
}

/// The choices under `root` drawn as one of many (`drawnChosen`: like buttons side by side, of
/// which one at most is drawn in force, and one is where they are checked ones) that a screen
/// reader does not hear as one of many (a radio button or a tab) with the state drawn; each with
/// where it stands.
inline std::set<std::string> oneOfManyFaults(QWidget* root) {
    std::map<std::pair<const QWidget*, const QMetaObject*>, std::vector<QAbstractButton*>> kinds;
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (button->isVisible() && drawnChosen(button)) kinds[{button->parentWidget(), button->metaObject()}].push_back(button);
    std::set<std::string> found;
    for (const auto& [kind, buttons] : kinds) {
        if (buttons.size() < 2) continue;
        const auto on = std::count_if(buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return *drawnChosen(b); });
        if (on > 1 || (on == 0 && buttons.front()->isCheckable())) continue;
        for (QAbstractButton* button : buttons) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
            if (!face) continue;
            const QAccessible::Role role = face->role();
            if (role != QAccessible::RadioButton && role != QAccessible::PageTab)
                found.insert("a choice of one of many is heard as role " + std::to_string(static_cast<int>(role)) +
                             ", not as one of many: " + widgetPlace(button));
            else if (face->state().checked != *drawnChosen(button))
                found.insert(std::string("a choice of one of many is drawn ") + (*drawnChosen(button) ? "chosen" : "not chosen") +
                             " but heard otherwise: " + widgetPlace(button));
        }
    }
    return found;
}

/// What the shown choices under `root` do not say of their state: the kit's controls that always
/// open a list, a menu or a calendar (a select, a date, a dropdown) that they do and whether it
/// is open, and the choices drawn as one of many which of them is in force (`oneOfManyFaults`).
inline std::set<std::string> choiceStateFaults(QWidget* root) {
    std::set<std::string> found;
    // The kit's controls that always open a list, a menu or a calendar say so, and whether it is open.
    const auto says = [&found](QWidget* control, bool open) {
        if (const std::string fault = popupStateFault(control, open); !fault.empty()) found.insert(fault);
    };
    for (ASelect* select : root->findChildren<ASelect*>())
        if (select->isVisible()) says(select, select->isOpen());
    for (ADateField* field : root->findChildren<ADateField*>())
        if (field->isVisible()) says(field, field->isOpen());
    for (ADropdown* menu : root->findChildren<ADropdown*>())
        if (menu->isVisible()) says(menu, menu->isOpen());
    for (const std::string& fault : oneOfManyFaults(root)) found.insert(fault);
    return found;
}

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
        // What the control shows, as the tree says it (without the marks that steer its drawing).
        const QString shown = SpokenText::plain(control->accessibleValue());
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
    for (const std::string& fault : choiceStateFaults(root)) found.insert(fault);
    return found;
}

} // namespace kelvo::test
