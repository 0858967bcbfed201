/*
 * Tells the window app of agents' requests, heard in two ways: as signals on the bus and as
 * changes to two shared files. Both ways end in the same Qt signals and are not matched against
 * each other, so one request can be told twice. A created workspace is told by the bus alone.
 */
#include "app/services/AgentNoticeWatch.h"

#include <QFileSystemWatcher>

#include "core/base/Error.h"
#include "core/platform/FileLock.h"

namespace kelvo {

namespace {

// Where `sessionBusNotices` sends the signals.
const QString noticePath = QStringLiteral("/com/kelvo/agent");
// Path and interface must equal those `sessionBusNotices` sends, or the connections below match
// nothing.
const QString noticeInterface = QStringLiteral("com.kelvo.agent");

} // namespace

AgentNoticeWatch::AgentNoticeWatch(std::filesystem::path connectionsFile, std::filesystem::path requestsFile,
                                   QDBusConnection bus, QObject* parent)
    : QObject(parent),
      bus_(std::move(bus)),
      watcher_(new QFileSystemWatcher(this)),
      connections_{std::move(connectionsFile), std::nullopt},
      requests_{std::move(requestsFile), std::nullopt} {
    // The state at the start is the baseline, so only later changes to the files are told.
    connections_.seen = statusOf(connections_.path);
    requests_.seen = statusOf(requests_.path);
    // The files are replaced whole (written beside them, then renamed), so their folder is
    // what changes; a folder that cannot be made leaves the bus alone to tell.
    const std::filesystem::path folder = connections_.path.parent_path();
    try {
        if (!folder.empty()) {
            makePrivateFolders(folder);
            watcher_->addPath(QString::fromStdString(folder.string()));
        }
    } catch (const Error&) {
    }
    // Only the folder of the connections file is watched, so the requests file is noticed this way
    // when it lies there too.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &AgentNoticeWatch::folderChanged);
    // Any sender: every MCP server process has a bus name of its own.
    bus_.connect(QString(), noticePath, noticeInterface, QStringLiteral("connectionRequest"), this,
                 SLOT(onConnectionRequest(QString, QVariantMap)));
    // The slot is found by its signature, so its parameters must stay a text and a map, as the
    // signal carries them.
    bus_.connect(QString(), noticePath, noticeInterface, QStringLiteral("workspaceRequest"), this,
                 SLOT(onWorkspaceRequest(QString, QVariantMap)));
    bus_.connect(QString(), noticePath, noticeInterface, QStringLiteral("workspaceCreated"), this,
                 SLOT(onWorkspaceCreated(QString, QVariantMap)));
}

// A status that cannot be read counts as none, so a file that becomes readable later shows as
// changed.
std::optional<FileStatus> AgentNoticeWatch::statusOf(const std::filesystem::path& path) {
    try {
        return fileStatus(path);
    } catch (const Error&) {
        return std::nullopt;
    }
}

// The folder reports a change to any of its files, so each status is compared with the one last
// seen: replacing just the connections file emits `connectionRequested` alone.
void AgentNoticeWatch::folderChanged() {
    const auto changed = [](Watched& watched) {
        std::optional<FileStatus> now = statusOf(watched.path);
        if (now == watched.seen) return false;
        watched.seen = now;
        return true;
    };
    if (changed(connections_)) Q_EMIT connectionRequested();
    if (changed(requests_)) Q_EMIT workspaceRequested();
}

void AgentNoticeWatch::onConnectionRequest(const QString&, const QVariantMap&) { Q_EMIT connectionRequested(); }

void AgentNoticeWatch::onWorkspaceRequest(const QString&, const QVariantMap&) { Q_EMIT workspaceRequested(); }

// A key missing from `info` arrives as an empty text.
void AgentNoticeWatch::onWorkspaceCreated(const QString& object, const QVariantMap& info) {
    Q_EMIT workspaceCreated(object, info.value(QStringLiteral("agent")).toString(),
                            info.value(QStringLiteral("name")).toString());
}

} // namespace kelvo

#include "moc_AgentNoticeWatch.cpp"
