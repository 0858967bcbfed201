// The store's side of the sheets in which the user answers outside agent programs: hearing
// their requests, showing one at a time, and carrying out the user's answer.

#include <QDBusConnection>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "app/l10n/Tr.h"
#include "app/services/AgentNoticeWatch.h"
#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaceRequest.h"
#include "core/mcp/AgentWorkspaces.h"

namespace kelvo {

namespace {

// The toast that offers to open books an agent's request made.
Toast openBooksToast(AppStore& store, const QString& text, std::optional<std::filesystem::path> file) {
    Toast toast;
    toast.symbol = QStringLiteral("sparkles");
    toast.text = text;
    toast.actionTitle = kelvo::tr("Open");
    toast.action = [self = QPointer<AppStore>(&store), file = std::move(file)] {
        if (self && file) self->open(*file);
    };
    return toast;
}

// The books file a created-books notice names, when it can be one: a notice carries no proof
// of its sender, so anything else offers nothing to open.
std::optional<std::filesystem::path> noticedBooks(const QString& path) {
    const std::filesystem::path file(path.toStdString());
    if (!file.is_absolute() || file.extension() != "." + std::string(WorkspaceFile::fileExtension)) return std::nullopt;
    return file;
}

} // namespace

AgentNoticeWatch& AppStore::agentNotices() {
    if (!agentNotices_) {
        std::filesystem::path connectionsFile;
        std::filesystem::path requestsFile;
        try {
            const AgentFolders folders = AgentFolders::standard();
            connectionsFile = AgentConnections(*preferences_, folders.data, {}).pending().path();
            requestsFile = AgentWorkspaces(*preferences_, folders, {}).requests().path();
        } catch (const std::exception&) {
            // Without a home folder there are no shared files to watch; the bus still tells.
        }
        agentNotices_ = new AgentNoticeWatch(connectionsFile, requestsFile, QDBusConnection::sessionBus(), this);
    }
    return *agentNotices_;
}

void AppStore::watchAgentWorkspaces() {
    if (snapshotRun_) return;
    AgentNoticeWatch& notices = agentNotices();
    connect(&notices, &AgentNoticeWatch::workspaceCreated, this,
            [this](const QString& path, const QString& agent, const QString& name) {
                reloadRecents();
                const QString who = agent.isEmpty() ? kelvo::tr("An agent") : agent;
                setToast(openBooksToast(*this, kelvo::tr("%@ created “%@”", who, name), noticedBooks(path)));
            });
    connect(&notices, &AgentNoticeWatch::workspaceRequested, this, &AppStore::checkAgentRequests);
    checkAgentRequests();
}

void AppStore::watchAgentConnections() {
    if (snapshotRun_) return;
    connect(&agentNotices(), &AgentNoticeWatch::connectionRequested, this, &AppStore::checkConnectionRequests);
    checkConnectionRequests();
}

void AppStore::checkAgentRequests() {
    if (agentRequest_ || snapshotRun_) return;
    std::vector<AgentWorkspaceRequest> waiting;
    try {
        waiting = AgentWorkspaces(*preferences_, AgentFolders::standard(), {}).requests().read();
    } catch (const std::exception&) {
        return; // no home folder: nothing can be waiting
    }
    setAgentRequest(waiting.empty() ? std::nullopt : std::optional(waiting.front()));
}

void AppStore::checkConnectionRequests() {
    // One request at a time; but a request for one connection goes once that connection has
    // ended, for no answer would reach it any more.
    if ((connectionRequest_ && !connectionRequest_->once()) || snapshotRun_) return;
    std::vector<AgentConnection> waiting;
    try {
        waiting = AgentConnections(*preferences_, AgentFolders::standard().data, {}).waiting();
    } catch (const std::exception&) {
        return;
    }
    if (connectionRequest_) {
        const std::string shown = connectionRequest_->id();
        if (std::any_of(waiting.begin(), waiting.end(), [&](const AgentConnection& c) { return c.id() == shown; })) return;
    }
    setConnectionRequest(waiting.empty() ? std::nullopt : std::optional(waiting.front()));
}

void AppStore::answerAgentRequest(const AgentWorkspaceRequest& request, bool create) {
    AgentWorkspaces workspaces(*preferences_, AgentFolders::standard(), {});
    try {
        workspaces.requests().update([&request](std::vector<AgentWorkspaceRequest>& list) {
            std::erase_if(list, [&request](const AgentWorkspaceRequest& waiting) { return waiting.id == request.id; });
        });
    } catch (const std::exception&) {
        // A file that cannot be written keeps the request; it is offered again later.
    }
    setAgentRequest(std::nullopt);
    if (create) {
        try {
            // The new file goes second in the stored recent list, after the books open here.
            const std::filesystem::path file = workspaces.create(request);
            reloadRecents();
            setToast(openBooksToast(*this, kelvo::tr("Created “%@” for %@", request.name, request.agent), file));
        } catch (const std::exception& error) {
            setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t create the workspace"), describe(error)});
        }
    }
    // The next waiting request follows once this sheet has gone.
    QTimer::singleShot(0, this, &AppStore::checkAgentRequests);
}

void AppStore::answerConnection(const AgentConnection& connection, bool allow) {
    AgentConnections connections(*preferences_, AgentFolders::standard().data, {});
    try {
        // A program Kelvo cannot recognise gets an answer for the server that asked only: kept,
        // an allowance would let in whatever next gives itself the name.
        if (connection.once()) connections.answerOnce(connection, allow);
        else connections.decide(connection, allow);
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t save your answer"), describe(error)});
    }
    setConnectionRequest(std::nullopt);
    Toast toast;
    toast.symbol = allow ? QStringLiteral("checkmark.shield") : QStringLiteral("xmark.shield");
    toast.text = !allow             ? kelvo::tr("%@ won’t be able to connect", connection.name)
                 : connection.once() ? kelvo::tr("%@ can connect this time. Ask it to try again.", connection.name)
                                     : kelvo::tr("%@ can connect. Ask it to try again.", connection.name);
    setToast(std::move(toast));
    QTimer::singleShot(0, this, &AppStore::checkConnectionRequests);
}

} // namespace kelvo
