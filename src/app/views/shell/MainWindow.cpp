#include "app/views/shell/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>

#include "app/store/AppStoreCore.h"
#include "app/store/ScreenRegistry.h"
#include "app/views/kit/BooksLock.h"
#include "app/views/kit/FieldUndoKeys.h"
#include "app/views/kit/FocusKeeper.h"
#include "app/views/kit/controls/SearchField.h"
#include "app/views/shell/AppMenus.h"
#include "app/views/shell/ChatRoom.h"
#include "app/views/shell/PreviewWindows.h"
#include "app/views/shell/RootView.h"
#include "app/views/shell/model/WindowFit.h"

namespace kelvo {

namespace {

bool placesWindows() { return QGuiApplication::platformName() != QStringLiteral("wayland"); }

} // namespace

MainWindow::MainWindow(AppStore& store, const ShellServices& services, QWidget* parent)
    : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Kelvo"));
    root_ = new RootView(store, services, this);
    setCentralWidget(root_);
    setMinimumSize(leastWindowWidth, 540);
    resize(openingSize(QSize(1440, 900), screenArea(), minimumSize()));
    // Undo and Redo reach the books from any field with nothing of its own to take back.
    FieldUndoKeys::install();
    menus_ = new AppMenus(menuBar(), store,
                          MenuHooks{[] { FindCommand::instance().post(); }, [] { QCoreApplication::quit(); }});
    previews_ = new PreviewWindows(store, services.previewWindow(), this);
    new ChatRoom(store, *this, this);
    // Books that can only be read here keep every control that would change them off, saying
    // why; they can turn so on a save the folder refused, and back on opening other books. With
    // no books open (the welcome shows) what the app's own settings hold of the books is off.
    auto* lock = new BooksLock(this);
    const auto follow = [&store, lock] {
        lock->setReason(store.isWelcomeOpen()  ? AppStore::noBooksReason()
                        : store.canOnlyRead() ? AppStore::readOnlyReason()
                                              : QString());
    };
    for (auto signal : {&AppStore::fileChanged, &AppStore::saveStatusChanged, &AppStore::languageChanged,
                        &AppStore::isWelcomeOpenChanged})
        connect(&store, signal, lock, follow);
    follow();
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // The save on quit may have kept the window; once it goes, its previews go with it.
    if (event->isAccepted()) previews_->closeAll();
}

void MainWindow::fitWindowsToMinimum() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const bool plainWindow = (window->windowFlags() & Qt::WindowType_Mask) == Qt::Window;
        if (!plainWindow || !window->isVisible() || window->minimumSize() == window->maximumSize()) continue;
        if (window->minimumWidth() < leastWindowWidth) window->setMinimumWidth(leastWindowWidth);
        const std::optional<QRect> area =
            window->screen() ? std::optional(window->screen()->availableGeometry()) : std::nullopt;
        const QRect frame = window->geometry();
        const QRect fitted = widenedFrame(frame, area, placesWindows());
        if (fitted == frame) continue;
        if (placesWindows()) {
            window->setGeometry(fitted);
        } else {
            window->resize(fitted.size());
        }
    }
}

bool MainWindow::focusNextPrevChild(bool next) {
    if (FocusKeeper::of(this)->keepsKeys()) return true;
    return QMainWindow::focusNextPrevChild(next);
}

QRect MainWindow::frame() const { return geometry(); }

bool MainWindow::isFullScreen() const { return QMainWindow::isFullScreen(); }

std::optional<QRect> MainWindow::screenArea() const {
    if (const QScreen* shown = screen()) return shown->availableGeometry();
    return std::nullopt;
}

bool MainWindow::placesWindow() const { return placesWindows(); }

void MainWindow::setFrame(const QRect& frame) {
    if (placesWindow()) {
        setGeometry(frame);
    } else {
        resize(frame.size());
    }
}

} // namespace kelvo

#include "moc_MainWindow.cpp"
