#include "app/views/shell/MainWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/store/AppStore.h"
#include "app/views/shell/RootView.h"

namespace kelvo {

MainWindow::MainWindow(AppStore& store, const ShellServices& services, QWidget* parent)
    : QMainWindow(parent), store_(store) {
    setWindowTitle(QStringLiteral("Kelvo"));
    root_ = new RootView(store, services, this);
    setCentralWidget(root_);
    setMinimumSize(1050, 540);
    resize(1440, 900);
    store.setShellWindow(this);
}

MainWindow::~MainWindow() { store_.setShellWindow(nullptr); }

QRect MainWindow::frame() const { return geometry(); }

bool MainWindow::isFullScreen() const { return QMainWindow::isFullScreen(); }

std::optional<QRect> MainWindow::screenArea() const {
    if (const QScreen* shown = screen()) return shown->availableGeometry();
    return std::nullopt;
}

bool MainWindow::placesWindow() const { return QGuiApplication::platformName() != QStringLiteral("wayland"); }

void MainWindow::setFrame(const QRect& frame) {
    if (placesWindow()) {
        setGeometry(frame);
    } else {
        resize(frame.size());
    }
}

} // namespace kelvo

#include "moc_MainWindow.cpp"
