#pragma once

#include <QWidget>

namespace kelvo {

class AppStore;

/// The panel of the sidebar's workspace button: the recent workspaces (the open one checked),
/// the books in memory, the commands that start, open or find books, and the save status with
/// Retry or the file manager. It keeps nothing: every change of the store redraws it, and it
/// acts only through the store. Shown in a popover while `AppStore::isSwitcherOpen`. Down and
/// Up move the keys from row to row.
class WorkspaceSwitcher : public QWidget {
    Q_OBJECT
public:
    explicit WorkspaceSwitcher(AppStore& store, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild();
    AppStore& store_;
};

} // namespace kelvo
