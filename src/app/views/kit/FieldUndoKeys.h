#pragma once

#include <QObject>

namespace kelvo {

/// The Undo and Redo keys go to the window's Undo and Redo wherever a text field holds nothing
/// of its own to undo or redo. A text field claims both keys for its own typing (Qt's line and
/// text edits take them whenever they are editable), so with the keys in an empty search field
/// the books' Undo and Redo did nothing, though the Edit menu showed their keys; a field with
/// typing of its own to take back keeps them. Watches the whole application; installed once,
/// owned by the application.
class FieldUndoKeys : public QObject {
    Q_OBJECT
public:
    /// Installs the one watch on the application (again: does nothing).
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FieldUndoKeys() = default;
};

} // namespace kelvo
