#include "app/views/kit/FieldUndoKeys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

#include <optional>

namespace kelvo {

namespace {

// What the text field `widget` has of its own to take back or bring again; none when it is
// no editable text field (its keys are then its own business).
struct FieldSteps {
    bool undo = false;
    bool redo = false;
};

std::optional<FieldSteps> stepsOf(QObject* widget) {
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        // The spin box hands its keys to the line edit inside it.
        widget = spin->findChild<QLineEdit*>();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        widget = combo->lineEdit();
    }
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        if (line->isReadOnly()) return std::nullopt;
        return FieldSteps{line->isUndoAvailable(), line->isRedoAvailable()};
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        if (plain->isReadOnly()) return std::nullopt;
        return FieldSteps{plain->document()->isUndoAvailable(), plain->document()->isRedoAvailable()};
    }
    if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        if (rich->isReadOnly()) return std::nullopt;
        return FieldSteps{rich->document()->isUndoAvailable(), rich->document()->isRedoAvailable()};
    }
    return std::nullopt;
}

} // namespace

void FieldUndoKeys::install() {
    static FieldUndoKeys* watch = [] {
        auto* made = new FieldUndoKeys;
        made->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    (void)watch;
}

bool FieldUndoKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo = key->matches(QKeySequence::Redo);
    if (!undo && !redo) return false;
    const std::optional<FieldSteps> steps = stepsOf(watched);
    if (!steps || (undo && steps->undo) || (redo && steps->redo)) return false;
    // Not offered to the field, which would claim it: the key is the window's shortcut.
    key->ignore();
    return true;
}

} // namespace kelvo

#include "moc_FieldUndoKeys.cpp"
