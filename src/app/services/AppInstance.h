#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include <QDBusConnection>
#include <QLockFile>
#include <QObject>
#include <QStringList>

class QFileSystemWatcher;

namespace kelvo {

/// One window app per user, so two window apps never write the same books: the first start
/// holds a lock file (`window.lock` in `lockFolder()`) for as long as it runs and serves the
/// method `Open(as)` on the session bus (service "com.kelvo.Kelvo", object "/com/kelvo/Kelvo",
/// interface "com.kelvo.Kelvo"). A later start finds the lock held and hands its file arguments
/// to the first over that method instead of opening a window of its own; without a session bus
/// it leaves them in the lock's folder (owner only) as an `open-*.request` file, one path a
/// line, which the first takes in and removes. A lock whose owner is no longer running (the app
/// crashed) is taken over. The MCP server and snapshot runs take no lock.
///
/// The lock lives as long as this object. `Open` calls arrive on the main thread.
class AppInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.kelvo.Kelvo")
public:
    /// Gets the paths of one `Open` call: the files a later start was given.
    using OpenFiles = std::function<void(const QStringList& paths)>;

    /// `$XDG_RUNTIME_DIR/Kelvo` when the runtime folder is set and exists, else the data folder.
    [[nodiscard]] static std::filesystem::path lockFolder();
    /// The file arguments of a start: the arguments after the program's name that are not
    /// flags, made absolute against the current folder (the first app runs elsewhere). Which
    /// of them are books files the app that opens them decides.
    [[nodiscard]] static QStringList fileArguments(const QStringList& arguments);

    /// Prepares the lock file `window.lock` in `folder` (made, owner only, when missing);
    /// takes nothing yet.
    explicit AppInstance(const std::filesystem::path& folder, QObject* parent = nullptr);
    ~AppInstance() override;

    /// Takes the lock without waiting: true when this process is now the user's window app
    /// (also after taking over the lock of one that crashed), false while another app runs.
    [[nodiscard]] bool tryLock();
    /// Serves `Open` on `bus`, and takes in the requests later starts leave in the lock's folder
    /// (those already there first): `open` gets the paths of each. False when nothing is served
    /// on the bus (there is none, or another program holds the name); the folder is watched still.
    bool serve(OpenFiles open, QDBusConnection bus);

    /// A later start's hand-over: calls `Open` with `paths` on the app holding the name on
    /// `bus`, retrying while that app is still starting, up to `wait`. True when it took them.
    [[nodiscard]] static bool handOver(const QStringList& paths, QDBusConnection bus,
                                       std::chrono::milliseconds wait = std::chrono::seconds(10));
    /// A later start's hand-over without a bus: leaves `paths` in `folder` (the running app's
    /// lock folder) as a request file, written whole before it gets its name. False when it
    /// cannot be written.
    [[nodiscard]] static bool handOverInFolder(const QStringList& paths, const std::filesystem::path& folder);

public Q_SLOTS:
    /// The bus method: opens the files of a later start.
    Q_SCRIPTABLE void Open(const QStringList& paths);

private:
    // Opens the paths of each request file in the folder and removes it.
    void takeRequests();

    std::filesystem::path folder_;
    QLockFile lock_;
    OpenFiles open_;
    // Watches the folder for requests once serving; owned by this object.
    QFileSystemWatcher* watcher_ = nullptr;
    bool serving_ = false;
};

} // namespace kelvo
