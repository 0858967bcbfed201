#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <filesystem>
#include <optional>
#include <vector>

#include "core/platform/FileIO.h"

class QFileSystemWatcher;

namespace kelvo {

/// Hears what MCP server processes tell the window app: the signals `sessionBusNotices` sends
/// on the session bus, and every change of the shared files they leave requests in. The files
/// are watched as well as the bus, so a request reaches the window also where there is no
/// session bus (or the signal was sent before the window app listened): a changed file is
/// told as the notice its writer would have sent.
///
/// A notice only says "look again": the store re-reads the files, which hold the requests. The
/// bus carries no sender check, so nothing a signal says is taken on trust beyond that; the
/// created-books notice's path is only ever offered to the user to open.
///
/// Main thread only. The bus connection is held by value and must stay open while it lives.
class AgentNoticeWatch : public QObject {
    Q_OBJECT
public:
    /// Watches `connectionsFile` ("agent-connections-pending.json") and `requestsFile`
    /// ("agent-requests.json"), which lie in one folder (made when it is missing), and the
    /// notices on `bus` (none when it is not connected).
    AgentNoticeWatch(std::filesystem::path connectionsFile, std::filesystem::path requestsFile, QDBusConnection bus,
                     QObject* parent = nullptr);

Q_SIGNALS:
    /// A program asks to connect: the waiting connections may have changed.
    void connectionRequested();
    /// An agent asks for new books: the waiting requests may have changed.
    void workspaceRequested();
    /// An agent made new books at once: their file (empty when the notice named none), the
    /// agent's and the books' names (empty when the notice gave none).
    void workspaceCreated(const QString& path, const QString& agent, const QString& name);

private Q_SLOTS:
    void onConnectionRequest(const QString& object, const QVariantMap& info);
    void onWorkspaceRequest(const QString& object, const QVariantMap& info);
    void onWorkspaceCreated(const QString& object, const QVariantMap& info);

private:
    struct Watched {
        std::filesystem::path path;
        std::optional<FileStatus> seen;
    };
    // Tells the files whose status differs from the one seen last.
    void folderChanged();
    [[nodiscard]] static std::optional<FileStatus> statusOf(const std::filesystem::path& path);

    QDBusConnection bus_;
    QFileSystemWatcher* watcher_;
    Watched connections_;
    Watched requests_;
};

} // namespace kelvo
