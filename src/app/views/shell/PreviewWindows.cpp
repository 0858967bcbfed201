#include "app/views/shell/PreviewWindows.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>

#include <algorithm>
#include <utility>

#include <QWidget>

#include "app/l10n/Tr.h"
#include "app/services/AppLock.h"
#include "app/store/AppStoreCore.h"
#include "app/views/kit/FocusKeeper.h"
#include "app/views/kit/KeysInSight.h"

namespace kelvo {

namespace {

constexpr int previewWidth = 1100;
constexpr int previewHeight = 1000;

void bringToFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

PreviewWindows::PreviewWindows(AppStore& store, Make make, QObject* parent)
    : QObject(parent), store_(store), make_(std::move(make)) {
    connect(&store, &AppStore::previewRequested, this, [this](const PreviewRequest& request) { (void)open(request); });
    connect(&store.lock(), &AppLock::isLockedChanged, this, &PreviewWindows::followLock);
}

PreviewWindows::~PreviewWindows() {
    // Every window goes with this, also one that refused to close or waits to be deleted.
    std::vector<QPointer<QWidget>> owned;
    for (const Window& window : windows_) owned.push_back(window.widget);
    closeAll();
    for (const QPointer<QWidget>& window : owned) delete window.data();
}

void PreviewWindows::forgetClosed() {
    std::erase_if(windows_, [](const Window& window) { return window.widget.isNull(); });
}

QWidget* PreviewWindows::open(const PreviewRequest& request) {
    forgetClosed();
    const bool locked = store_.lock().isLocked();
    const auto same = std::find_if(windows_.begin(), windows_.end(),
                                   [&request](const Window& window) { return window.request == request; });
    if (same != windows_.end()) {
        if (locked) {
            same->heldBack = true;
        } else {
            bringToFront(same->widget);
        }
        return same->widget;
    }
    if (!make_) return nullptr;
    QWidget* window = make_(store_, request);
    if (!window) return nullptr;
    window->setParent(nullptr, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(kelvo::tr("Preview"));
    window->resize(previewWidth, previewHeight);
    // Closed from the keyboard as a document window is: Escape or the desktop's close key.
    for (QShortcut* shortcut : {new QShortcut(QKeySequence(Qt::Key_Escape), window),
                                new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window)}) {
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
    // The keys come back to the window from a dialog over it (the save panel of Export PDF),
    // with or without a window manager to give it the keyboard back.
    (void)FocusKeeper::of(window);
    KeysInSight::watch(window);
    window->installEventFilter(this);
    windows_.push_back(Window{request, window, locked});
    if (!locked) bringToFront(window);
    return window;
}

bool PreviewWindows::eventFilter(QObject* watched, QEvent* event) {
    // A preview with the keyboard closing (Escape, the close key, its title bar) gives it back to
    // the main window as it hides, as a window manager does, where none or no other window takes
    // it; the main window's keeper puts the keys where they were in it (the document's panel that
    // opened it) as it takes the keyboard, whenever the desktop answers. Qt takes the keyboard
    // from the preview between its close and its hiding.
    if (event->type() == QEvent::Close && QApplication::activeWindow() == watched) closingWithKeyboard_ = watched;
    if (event->type() == QEvent::Hide && watched == closingWithKeyboard_) {
        closingWithKeyboard_ = nullptr;
        auto* main = qobject_cast<QWidget*>(parent());
        QWidget* active = QApplication::activeWindow();
        if (main && main->isVisible() && !store_.lock().isLocked() && !QApplication::activeModalWidget() &&
            (!active || active == watched || active == main)) {
            (void)FocusKeeper::of(main);
            if (active != main) main->activateWindow();
        }
    }
    return QObject::eventFilter(watched, event);
}

void PreviewWindows::closeAll() {
    forgetClosed();
    // A window goes (later) once closed; one whose close was refused stays in the list.
    std::vector<Window> kept;
    for (Window& window : std::exchange(windows_, {}))
        if (window.widget && !window.widget->close()) kept.push_back(std::move(window));
    windows_.insert(windows_.begin(), kept.begin(), kept.end());
}

std::vector<QWidget*> PreviewWindows::windows() const {
    std::vector<QWidget*> shown;
    for (const Window& window : windows_)
        if (window.widget) shown.push_back(window.widget);
    return shown;
}

void PreviewWindows::followLock() {
    forgetClosed();
    const bool locked = store_.lock().isLocked();
    for (Window& window : windows_) {
        if (locked) {
            if (!window.widget->isVisible()) continue;
            window.heldBack = true;
            window.widget->hide();
        } else if (window.heldBack) {
            window.heldBack = false;
            window.widget->show();
        }
    }
}

} // namespace kelvo

#include "moc_PreviewWindows.cpp"
