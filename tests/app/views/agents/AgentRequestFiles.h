#pragma once

// The files and preferences that outside agents' requests travel through, as the test process
// and the MCP server processes it starts share them (the test's own data and configuration
// folders): emptied when a test starts and when it ends.

#include <filesystem>
#include <memory>
#include <optional>

#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/preferences/Preferences.h"

namespace kelvo::test {

struct AgentRequestFiles {
    Preferences& preferences = Preferences::standard();

    AgentRequestFiles() { clear(); }
    ~AgentRequestFiles() { clear(); }
    AgentRequestFiles(const AgentRequestFiles&) = delete;
    AgentRequestFiles& operator=(const AgentRequestFiles&) = delete;

    [[nodiscard]] static AgentFolders folders() { return AgentFolders::standard(); }
    [[nodiscard]] static std::filesystem::path documents() { return folders().documents; }
    [[nodiscard]] AgentConnections connections() { return AgentConnections(preferences, folders().data, {}); }
    [[nodiscard]] AgentWorkspaces workspaces() { return AgentWorkspaces(preferences, folders(), {}); }

    /// A store over `books` (and `file`) with these preferences.
    [[nodiscard]] std::unique_ptr<AppStore> store(Workspace books, bool snapshotRun = false,
                                                  std::optional<WorkspaceFile> file = std::nullopt) {
        AppStoreOptions options;
        options.preferences = &preferences;
        options.snapshotRun = snapshotRun;
        return std::make_unique<AppStore>(std::move(books), std::move(file), options);
    }

    void clear() {
        std::error_code ignored;
        std::filesystem::remove(connections().pending().path(), ignored);
        std::filesystem::remove(workspaces().requests().path(), ignored);
        std::filesystem::remove_all(documents() / "Kelvo", ignored);
        for (const char* key : {"agentConnections", "agentRequireApproval", "recentWorkspaces", "lastWorkspacePath",
                                "agentCreateWorkspaces", "agentReachAllWorkspaces"})
            preferences.remove(key);
    }
};

} // namespace kelvo::test
