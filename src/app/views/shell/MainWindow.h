#pragma once

#include <QMainWindow>

#include "app/views/shell/ShellWindow.h"

namespace kelvo {

class AppStore;
class AppMenus;
class PreviewWindows;
class RootView;
class ShellServices;

/// The program's one main window: titled "Kelvo", 1440 by 900 points at first and never
/// smaller than 1050 by 540, with the desktop's own decorations, holding the root view and the
/// menu bar. It keeps the document preview windows, which close with it: nothing reopens a
/// closed main window. Its chat room widens and narrows it while the chat is open. The store
/// and the services outlive it.
class MainWindow : public QMainWindow, public ShellWindow {
    Q_OBJECT
public:
    MainWindow(AppStore& store, const ShellServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;
    [[nodiscard]] RootView* root() const { return root_; }
    [[nodiscard]] AppMenus& menus() const { return *menus_; }
    [[nodiscard]] PreviewWindows& previews() const { return *previews_; }

    /// Widens every shown, resizable window of the program that is narrower than 1050 points,
    /// and raises its least width to that: the left edge stays, and where the program may
    /// place windows one that would leave its screen's free area moves back onto it. Run once
    /// after the windows of a launch exist.
    static void fitWindowsToMinimum();

    // ShellWindow
    [[nodiscard]] QRect frame() const override;
    [[nodiscard]] bool isFullScreen() const override;
    [[nodiscard]] std::optional<QRect> screenArea() const override;
    [[nodiscard]] bool placesWindow() const override;
    void setFrame(const QRect& frame) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    /// The keys pass on to the next control, unless the window's keeper keeps them where they are
    /// (the control with them hid or was turned off).
    bool focusNextPrevChild(bool next) override;

private:
    RootView* root_;
    AppMenus* menus_;
    PreviewWindows* previews_;
};

} // namespace kelvo
