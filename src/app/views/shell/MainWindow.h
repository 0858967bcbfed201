#pragma once

#include <QMainWindow>

#include "app/store/ShellWindow.h"

namespace kelvo {

class AppStore;
class RootView;
struct ShellServices;

/// The program's one main window: titled "Kelvo", with the desktop's own decorations, holding
/// the root view. It is also the window the store's chat room widens and narrows. The store and
/// the services outlive it.
class MainWindow : public QMainWindow, public ShellWindow {
    Q_OBJECT
public:
    MainWindow(AppStore& store, const ShellServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;
    [[nodiscard]] RootView* root() const { return root_; }

    // ShellWindow
    [[nodiscard]] QRect frame() const override;
    [[nodiscard]] bool isFullScreen() const override;
    [[nodiscard]] std::optional<QRect> screenArea() const override;
    [[nodiscard]] bool placesWindow() const override;
    void setFrame(const QRect& frame) override;

private:
    AppStore& store_;
    RootView* root_;
};

} // namespace kelvo
