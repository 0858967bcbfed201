#include "core/mcp/MCPMode.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

#include "core/agent/AgentToolbox.h"
#include "core/base/Error.h"
#include "core/mcp/AgentConnections.h"
#include "core/mcp/AgentProgram.h"
#include "core/mcp/AgentWorkspaces.h"
#include "core/mcp/CachedBooksFile.h"
#include "core/mcp/ChatKeys.h"
#include "core/mcp/ChatMode.h"
#include "core/mcp/MCPServer.h"
#include "core/platform/AppFolders.h"
#include "core/platform/RunningProcess.h"
#include "core/preferences/Preferences.h"
#include "core/samples/SampleData.h"

namespace kelvo::MCPMode {
namespace {

void say(const std::string& line) {
    const std::string text = line + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

bool has(std::span<const std::string> arguments, std::string_view flag) {
    return std::find(arguments.begin(), arguments.end(), flag) != arguments.end();
}

// The first day of the week the user chose, 1 (Sunday) to 7 (Saturday); Monday when none is
// stored or the stored value is no weekday.
int storedWeekStart(const Preferences& preferences) {
    const std::optional<double> stored = preferences.value("weekStart").number();
    if (!stored || *stored < 1 || *stored > 7 || *stored != static_cast<int>(*stored)) return 2;
    return static_cast<int>(*stored);
}

} // namespace

std::optional<std::filesystem::path> fixedFile(std::span<const std::string> arguments) {
    const auto flag = std::find(arguments.begin(), arguments.end(), "--file");
    if (flag == arguments.end() || flag + 1 == arguments.end()) return std::nullopt;
    std::string path = *(flag + 1);
    if (path == "~" || path.starts_with("~/")) {
        if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
            path = std::string(home) + path.substr(1);
        }
    }
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? std::filesystem::path(path) : absolute;
}

int run(std::span<const std::string> arguments, std::string_view version, AgentNotices notices) {
    // A client that closes its end ends the server quietly instead of by a signal.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        bool chat = has(arguments, "--chat");
        // "--chat" skips the connection check only for the app's own chat, which hands over a key
        // it issued; without one the check stays, and the start-up line says so at its end.
        std::string checked;
        if (chat) {
            const char* key = std::getenv("KELVO_CHAT_KEY");
            if (key == nullptr || !ChatKeys(ChatKeys::standardFolder()).verify(key)) {
                chat = false;
                checked = " · --chat without a valid chat key: connections are checked";
            }
        }
        // The program that started this server is read now, before it serves: what the caller
        // does later (change folder, replace itself with another program) changes nothing.
        std::optional<CallerIdentity> caller;
        if (!chat) caller = CallerIdentity::read(static_cast<int>(::getppid()), CallerIdentity::standardChannels());
        std::optional<std::string> via = chat ? std::optional<std::string>("chat") : std::nullopt;
        Preferences& preferences = Preferences::standard();
        const AgentFolders folders = AgentFolders::standard();
        auto workspaces = std::make_shared<AgentWorkspaces>(preferences, folders, notices);
        // Today by the window app's rule: the fixed day of the sample books, else this computer's date.
        const auto today = [](const Workspace& books) {
            return SampleData::pinnedToday(books).value_or(LocalDate::today());
        };
        // Week periods start on the day chosen in the window app, read afresh at each use.
        AgentToolbox::setWeekStart([&preferences] { return storedWeekStart(preferences); });

        std::optional<MCPServer> server;
        if (const std::optional<std::filesystem::path> file = fixedFile(arguments)) {
            server.emplace(MCPServer::forFile(booksFileTarget("", std::make_shared<CachedBooksFile>(*file)), today, via));
            say("Kelvo MCP server · " + file->string() + checked);
        } else {
            server.emplace([workspaces](const std::optional<std::string>& name) { return workspaces->resolve(name); },
                           [workspaces] { return workspaces->list(); },
                           [workspaces](const JSONValue& arguments, const std::string& agent) {
                               return workspaces->handle(arguments, agent);
                           },
                           today, via);
            say("Kelvo MCP server · follows the workspace open in Kelvo" + checked);
        }
        server->toolSet = [workspaces] { return workspaces->toolSet(); };
        server->mode = chatModeFrom(arguments);
        std::shared_ptr<AgentConnections> connections;
        if (caller) {
            connections = std::make_shared<AgentConnections>(preferences, folders.data, notices,
                                                             RunningProcess(static_cast<int>(::getpid())).stamp());
            auto identity = std::make_shared<CallerIdentity>(std::move(*caller));
            server->gate = [connections, identity](const std::string& name) {
                return connections->check(name, identity->program());
            };
        }
        server->serverVersion = version.empty() ? "1.0.0" : std::string(version);
        server->serve(STDIN_FILENO, STDOUT_FILENO);
        if (connections) connections->leave();
        return 0;
    } catch (const std::exception& error) {
        say(std::string("Kelvo MCP server could not start: ") + error.what());
        return 1;
    }
}

} // namespace kelvo::MCPMode
