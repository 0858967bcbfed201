// The store's side of the sheets in which the user answers outside agent programs.

#include <QPointer>

#include "app/store/AppStore.h"
#include "app/l10n/Tr.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaces.h"

namespace kelvo {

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
    if (!create) return;
    try {
        const std::filesystem::path file = workspaces.create(request);
        // The recent list in the preferences now leads with the new file.
        std::vector<std::string> paths{file.string()};
        for (const std::string& path : recentPaths_)
            if (path != file.string() && paths.size() < 9) paths.push_back(path);
        setRecentPaths(std::move(paths));
        Toast toast;
        toast.symbol = QStringLiteral("sparkles");
        toast.text = kelvo::tr("Created “%@” for %@", request.name, request.agent);
        toast.actionTitle = QStringLiteral("Open");
        toast.action = [self = QPointer<AppStore>(this), file] {
            if (self) self->open(file);
        };
        setToast(std::move(toast));
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t create the workspace"), describe(error)});
    }
}

void AppStore::answerConnection(const AgentConnection& connection, bool allow) {
    AgentConnections connections(*preferences_, AgentFolders::standard().data, {});
    try {
        connections.decide(connection, allow);
    } catch (const std::exception& error) {
        setAlert(AlertMessage{Uuid::random(), kelvo::tr("Couldn’t save your answer"), describe(error)});
    }
    setConnectionRequest(std::nullopt);
    Toast toast;
    toast.symbol = allow ? QStringLiteral("checkmark.shield") : QStringLiteral("xmark.shield");
    toast.text = allow ? kelvo::tr("%@ can connect. Ask it to try again.", connection.name)
                       : kelvo::tr("%@ won’t be able to connect", connection.name);
    setToast(std::move(toast));
}

} // namespace kelvo
