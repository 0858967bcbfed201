#include "app/services/SaveOnQuit.h"

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

namespace kelvo {
namespace {

// The pipe from the signal handlers into the event loop: [0] is read by the notifier, [1]
// written by the handler. Process-wide, like the handlers themselves.
int signalPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // Only async-signal-safe work here: one write; a full pipe already has a wake-up waiting.
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

SaveOnQuit::SaveOnQuit(std::function<bool()> save, std::function<bool()> ask, QObject* parent)
    : QObject(parent), save_(std::move(save)), ask_(std::move(ask)) {
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) == 0) {
        ::fcntl(signalPipe[1], F_SETFL, ::fcntl(signalPipe[1], F_GETFL) | O_NONBLOCK);
    }
    if (signalPipe[0] >= 0) {
        notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SaveOnQuit::onSignal);
        struct sigaction action {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, nullptr);
        ::sigaction(SIGINT, &action, nullptr);
    }
    if (auto* app = QCoreApplication::instance()) {
        // Quit asks the application with a Quit event, which a filter may refuse: there the
        // user can still keep the program open. `aboutToQuit` comes too late to ask.
        app->installEventFilter(this);
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { (void)saveBooks(); });
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, &SaveOnQuit::onCommitData, Qt::DirectConnection);
    }
}

SaveOnQuit::~SaveOnQuit() {
    if (notifier_) {
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
    }
}

bool SaveOnQuit::saveBooks() {
    const bool saved = !save_ || save_();
    if (saved) quitsUnsaved_ = false;
    return saved;
}

bool SaveOnQuit::mayQuit() {
    if (saveBooks() || quitsUnsaved_) return true;
    quitsUnsaved_ = ask_ && ask_();
    return quitsUnsaved_;
}

void SaveOnQuit::watchWindow(QObject* window) { windows_.append(window); }

bool SaveOnQuit::eventFilter(QObject* watched, QEvent* event) {
    const bool quitting = event->type() == QEvent::Quit && watched == QCoreApplication::instance();
    // The filter sits on the application, which shows it every object's events.
    const bool closing = event->type() == QEvent::Close && windows_.contains(watched);
    if ((quitting || closing) && !mayQuit()) {
        // The edits could not be saved and the user keeps the program: the window stays.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void SaveOnQuit::onSignal() {
    char bytes[16];
    [[maybe_unused]] const auto drained = ::read(signalPipe[0], bytes, sizeof bytes);
    if (mayQuit()) {
        QCoreApplication::quit();
    }
}

void SaveOnQuit::onCommitData(QSessionManager& manager) {
    if (saveBooks() || quitsUnsaved_) {
        return;
    }
    if (manager.allowsInteraction()) {
        quitsUnsaved_ = ask_ && ask_();
        manager.release();
        if (!quitsUnsaved_) {
            manager.cancel();
        }
    }
}

} // namespace kelvo

#include "moc_SaveOnQuit.cpp"
