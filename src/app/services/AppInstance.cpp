/*
 * Keeps a single window app per user by holding a lock file, and passes the file paths of later
 * starts to it. The first start wins tryLock and then calls serve, which watches the lock folder
 * and registers the bus object and name. A later start that loses the lock sends its paths with
 * handOver, or leaves them as a file with handOverInFolder. Both routes end in the open_ callback,
 * so its receiver handles them alike.
 */
#include "app/services/AppInstance.h"

#include <thread>

#include <unistd.h>

#include <QDBusError>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSaveFile>
#include <QUuid>

#include "core/platform/AppFolders.h"

namespace kelvo {
namespace {

const QString service = QStringLiteral("com.kelvo.Kelvo");
const QString objectPath = QStringLiteral("/com/kelvo/Kelvo");
const QString interface = QStringLiteral("com.kelvo.Kelvo");

// Runs while the constructor builds lock_, so the folder exists before the lock is tried.
// create_directories is true only when it made something, so the permissions of a folder that was
// already there are left alone.
QString lockPath(const std::filesystem::path& folder) {
    std::error_code ignored;
    if (std::filesystem::create_directories(folder, ignored)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     ignored);
    }
    return QString::fromStdString((folder / "window.lock").string());
}

} // namespace

std::filesystem::path AppInstance::lockFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    std::error_code ignored;
    if (!runtime.isEmpty() && std::filesystem::is_directory(runtime.toStdString(), ignored)) {
        return std::filesystem::path(runtime.toStdString()) / "Kelvo";
    }
    return AppFolders::data();
}

QStringList AppInstance::fileArguments(const QStringList& arguments) {
    QStringList files;
    // Index 0 is the program's own name. Started in /tmp with "kelvo", "-v", "" and "a.txt", this
    // gives just "/tmp/a.txt".
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.isEmpty() || argument.startsWith(u'-')) continue;
        files << QFileInfo(argument).absoluteFilePath();
    }
    return files;
}

AppInstance::AppInstance(const std::filesystem::path& folder, QObject* parent)
    : QObject(parent), folder_(folder), lock_(lockPath(folder)) {
    // Never stale by age: only a lock whose process is gone is taken over.
    lock_.setStaleLockTime(0);
}

AppInstance::~AppInstance() = default;

bool AppInstance::tryLock() { return lock_.tryLock(0); }

bool AppInstance::serve(OpenFiles open, QDBusConnection bus) {
    if (serving_) return false;
    // Must be set before takeRequests below runs: that removes each request file, and without a
    // callback its paths would be lost.
    open_ = std::move(open);
    // The folder watch is set up once, so a further call after a bus failure swaps the callback
    // and tries the bus again without a second watcher.
    if (!watcher_) {
        watcher_ = new QFileSystemWatcher(this);
        watcher_->addPath(QString::fromStdString(folder_.string()));
        connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &AppInstance::takeRequests);
        takeRequests();
    }
    if (!bus.isConnected()) return false;
    if (!bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots)) return false;
    // The object is registered before the name, so a caller that finds the name finds Open behind
    // it.
    if (!bus.registerService(service)) {
        // Undone so that a further serve call can register the object again.
        bus.unregisterObject(objectPath);
        return false;
    }
    serving_ = true;
    return true;
}

void AppInstance::Open(const QStringList& paths) {
    if (open_) open_(paths);
}

bool AppInstance::handOverInFolder(const QStringList& paths, const std::filesystem::path& folder) {
    const QString name = QStringLiteral("open-%1.request").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    // QSaveFile writes under a temporary name and renames on commit, so takeRequests, which
    // matches "open-*.request", does not pick up a half-written file. commit also reports a failed
    // write, which is why the writes are not checked one by one.
    QSaveFile file(QString::fromStdString((folder / name.toStdString()).string()));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const QString& path : paths) file.write(path.toUtf8() + '\n');
    return file.commit();
}

void AppInstance::takeRequests() {
    const QDir folder(QString::fromStdString(folder_.string()));
    for (const QFileInfo& entry : folder.entryInfoList({QStringLiteral("open-*.request")}, QDir::Files, QDir::Name)) {
        QFile request(entry.absoluteFilePath());
        // Only a plain file of this user's: the folder is theirs alone, a link is no request.
        const bool ours = !entry.isSymLink() && entry.ownerId() == ::getuid() && request.open(QIODevice::ReadOnly);
        const QByteArray text = ours ? request.readAll() : QByteArray();
        request.close();
        // Removed before the paths are opened, so a request is not taken in twice. Entries that
        // match the pattern but are refused go too. The removal makes the watcher fire again, and
        // that pass finds nothing left to do.
        QFile::remove(entry.absoluteFilePath());
        if (!ours) continue;
        QStringList paths;
        // Each path ends in a newline, so "/a\n/b\n" splits into "/a", "/b" and an empty piece,
        // which is skipped. An empty request still calls open_, with no paths.
        for (const QByteArray& line : text.split('\n'))
            if (!line.isEmpty()) paths << QString::fromUtf8(line);
        if (open_) open_(paths);
    }
}

bool AppInstance::handOver(const QStringList& paths, QDBusConnection bus, std::chrono::milliseconds wait) {
    if (!bus.isConnected()) return false;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    QDBusMessage call = QDBusMessage::createMethodCall(service, objectPath, interface, QStringLiteral("Open"));
    call << paths;
    // Blocks the calling thread. The deadline is checked only after a failed call, so there is at
    // least one try, and the last one may run past `wait`.
    for (;;) {
        const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
        if (reply.type() == QDBusMessage::ReplyMessage) return true;
        // The app holding the lock may still be starting and not serve yet.
        const QString error = reply.errorName();
        const bool notYet = error == QDBusError::errorString(QDBusError::ServiceUnknown) ||
                            error == QDBusError::errorString(QDBusError::UnknownObject);
        // Other errors, a timeout among them, end the hand-over at once, so paths the other app
        // may already have received are not sent again.
        if (!notYet || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

} // namespace kelvo

#include "moc_AppInstance.cpp"
