#include "app/views/kit/controls/ChoiceGroup.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/views/kit/FocusPlace.h"

namespace kelvo {

namespace {

// The marks a grouped button carries: that it is one (read by the kit's accessibility of its
// buttons, and by the keys' checks), and whether it is the chosen one.
constexpr const char* groupedMark = "kelvoGroupedChoice";
constexpr const char* chosenMark = "kelvoChosenChoice";
// Set on the buttons of a group of which one is chosen at a time (its arrows choose).
constexpr const char* oneOfMark = "kelvoOneOfChoices";

// Where `button` stands in its window: the buttons of one group may sit in rows of layouts of
// their own.
QRect placeOf(const QAbstractButton* button) {
    return {button->mapTo(button->window(), QPoint()), button->size()};
}

bool takesKeys(const QAbstractButton* button) { return button->isVisible() && button->isEnabled(); }

} // namespace

ChoiceGroup::ChoiceGroup(QWidget* owner, std::vector<QAbstractButton*> choices, ChoiceArrows arrows)
    : QObject(owner), choices_(std::move(choices)), arrows_(arrows) {
    for (QAbstractButton* choice : choices_) {
        choice->setProperty(groupedMark, true);
        choice->setProperty(chosenMark, false);
        choice->setProperty(oneOfMark, arrows == ChoiceArrows::choose);
        choice->installEventFilter(this);
        // A choice may go before its owner does (a page of a menu built anew): the group forgets
        // it, and goes itself with the last one.
        connect(choice, &QObject::destroyed, this, [this](QObject* gone) {
            std::erase(choices_, gone);
            if (chosen_ == gone) chosen_ = nullptr;
            if (choices_.empty()) deleteLater();
        });
        // Its element may have been made as it was named, before it was one of a group: made
        // again, it is heard as a choice.
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(choice))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }
    makeStop(choices_.empty() ? nullptr : choices_.front());
}

void ChoiceGroup::setChosen(const QAbstractButton* chosen) {
    if (chosen == chosen_) return;
    chosen_ = chosen;
    bool keysInside = false;
    for (QAbstractButton* choice : choices_) {
        const bool on = choice == chosen;
        if (choice->property(chosenMark).toBool() != on) {
            choice->setProperty(chosenMark, on);
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(choice, changed);
            QAccessible::updateAccessibility(&event);
        }
        keysInside = keysInside || choice->hasFocus();
    }
    if (keysInside) return;
    const auto at = std::find(choices_.begin(), choices_.end(), chosen);
    makeStop(at != choices_.end() ? *at : (choices_.empty() ? nullptr : choices_.front()));
}

void ChoiceGroup::makeStop(QAbstractButton* stop) {
    for (QAbstractButton* choice : choices_) choice->setFocusPolicy(choice == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

QAbstractButton* ChoiceGroup::target(QAbstractButton* from, int key) const {
    std::vector<QAbstractButton*> shown;
    std::copy_if(choices_.begin(), choices_.end(), std::back_inserter(shown), takesKeys);
    const auto at = std::find(shown.begin(), shown.end(), from);
    if (at == shown.end() || shown.empty()) return nullptr;
    const bool rightToLeft = from->layoutDirection() == Qt::RightToLeft;
    const QRect here = placeOf(from);
    // The nearest in the row above or below: the row whose top is closest, then the one whose
    // middle is closest across.
    const auto nearestIn = [&](bool below) -> QAbstractButton* {
        QAbstractButton* best = nullptr;
        long bestRow = std::numeric_limits<long>::max();
        long bestAcross = std::numeric_limits<long>::max();
        for (QAbstractButton* choice : shown) {
            const QRect there = placeOf(choice);
            const bool inRow = below ? there.top() >= here.bottom() : there.bottom() <= here.top();
            if (!inRow) continue;
            const long row = std::labs(static_cast<long>(there.top() - here.top()));
            const long across = std::labs(static_cast<long>(there.center().x() - here.center().x()));
            if (row < bestRow || (row == bestRow && across < bestAcross)) {
                best = choice;
                bestRow = row;
                bestAcross = across;
            }
        }
        return best;
    };
    const auto step = [&](long by) -> QAbstractButton* {
        const long index = static_cast<long>(at - shown.begin()) + by;
        return index >= 0 && index < static_cast<long>(shown.size()) ? shown[static_cast<std::size_t>(index)] : nullptr;
    };
    // The choices stand in one row or one column when no other is above or below this one and
    // the ends: Up and Down then go along it, as Left and Right go along a row.
    const bool oneLine = std::all_of(shown.begin(), shown.end(), [&](const QAbstractButton* choice) {
        const QRect there = placeOf(choice);
        return there.top() < here.bottom() && there.bottom() > here.top();
    });
    switch (key) {
    case Qt::Key_Left: return step(rightToLeft ? 1 : -1);
    case Qt::Key_Right: return step(rightToLeft ? -1 : 1);
    case Qt::Key_Up: return oneLine ? step(-1) : nearestIn(false);
    case Qt::Key_Down: return oneLine ? step(1) : nearestIn(true);
    case Qt::Key_Home: return shown.front();
    case Qt::Key_End: return shown.back();
    default: return nullptr;
    }
}

bool ChoiceGroup::eventFilter(QObject* watched, QEvent* event) {
    auto* choice = qobject_cast<QAbstractButton*>(watched);
    if (!choice) return false;
    if (event->type() == QEvent::FocusIn) {
        // Where the keys are is the group's stop: Shift+Tab back comes to it again.
        makeStop(choice);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    const int pressed = key->key();
    if (pressed != Qt::Key_Left && pressed != Qt::Key_Right && pressed != Qt::Key_Up && pressed != Qt::Key_Down &&
        pressed != Qt::Key_Home && pressed != Qt::Key_End)
        return false;
    QAbstractButton* next = target(choice, pressed);
    if (next && next != choice) {
        // Chosen before it takes the keys: what choosing changes around the group (the page of a
        // section, the room the window gives that page) is laid out first, so the keys are told
        // where the choice is drawn then. Choosing may rebuild what stands around the group, this
        // group with it: the keys then go to the choice of the same place in the group built anew.
        const FocusPlace place = FocusPlace::of(next);
        const QPointer<QAbstractButton> chosen(next);
        if (arrows_ == ChoiceArrows::choose) next->click();
        if (!chosen) {
            (void)place.restore();
            return true;
        }
        FocusPlace::layOut(chosen->parentWidget());
        // A group taller than the room it scrolls in (a column of sections) shows where the keys go.
        for (QWidget* up = chosen->parentWidget(); up; up = up->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(up)) {
                area->ensureWidgetVisible(chosen, 0, 8);
                break;
            }
        chosen->setFocus(Qt::TabFocusReason);
    }
    return true; // the keys stay in the group at its ends
}

bool isGroupedChoice(const QWidget* widget) { return widget && widget->property(groupedMark).toBool(); }

bool isChosenChoice(const QWidget* widget) { return widget && widget->property(chosenMark).toBool(); }

bool isOneOfChoices(const QWidget* widget) { return isGroupedChoice(widget) && widget->property(oneOfMark).toBool(); }

} // namespace kelvo

#include "moc_ChoiceGroup.cpp"
