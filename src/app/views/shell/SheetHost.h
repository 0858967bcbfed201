#pragma once

#include <QObject>
#include <QPointer>

#include <string>

class QUndoStack;
class QWidget;

namespace kelvo {

class AppStore;
class ViewContext;
class ShellServices;

/// Presents the store's editor sheet on the window's overlay layer: the editor its area
/// registered for the case (or a placeholder with the editor's title), given the records the
/// case names, looked up in the books. A case whose record is gone never opens an empty sheet:
/// the store's sheet is cleared at once and a toast says why, also when the record vanishes
/// while its editor is open. Closing the sheet clears the store's sheet and its new-entry
/// date. Lives as long as the window it serves.
class SheetHost : public QObject {
    Q_OBJECT
public:
    SheetHost(AppStore& store, ViewContext& context, const ShellServices& services, QWidget* window);
    /// The sheet on the overlay now, if any.
    [[nodiscard]] QWidget* sheet() const { return sheet_; }

private:
    void follow();
    void recheck();
    void refuse(const QString& reason);
    AppStore& store_;
    ViewContext& context_;
    const ShellServices& services_;
    QWidget* window_;
    QPointer<QWidget> sheet_;
    std::string shownID_;
    /// The open books' undo steps as the sheet opened, and how many were done: a sheet closing
    /// after more were says what the last did. The stack is the store's; only compared.
    QPointer<QUndoStack> stepsAtOpen_;
    int stepAtOpen_ = 0;
};

} // namespace kelvo
