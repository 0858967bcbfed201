#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/agent/AgentToolbox.h"
#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/json/JsonFields.h"
#include "core/mcp/AgentNotices.h"
#include "core/mcp/AgentWorkspaceRequest.h"
#include "core/mcp/CachedBooksFile.h"
#include "core/mcp/MCPServer.h"
#include "core/mcp/SharedListFile.h"
#include "core/platform/FileIO.h"
#include "core/preferences/Preferences.h"

namespace kelvo {

/// Whether agents may create books: never, after the user agrees, or at once.
enum class CreatePolicy : std::uint8_t { off, ask, allow };

constexpr auto enumCases(CreatePolicy) {
    return std::to_array<EnumCase<CreatePolicy>>(
        {{CreatePolicy::off, "off"}, {CreatePolicy::ask, "ask"}, {CreatePolicy::allow, "allow"}});
}

/// The folders of this computer that agents' books live in; tests point them elsewhere.
struct AgentFolders {
    /// The program's data folder: the requests file, the sample books.
    std::filesystem::path data;
    /// The user's documents folder; new books go into its "Kelvo" folder.
    std::filesystem::path documents;

    /// `AppFolders::data()` and the documents folder of the XDG user folders
    /// ($XDG_DOCUMENTS_DIR when absolute, else ~/Documents).
    [[nodiscard]] static AgentFolders standard();
};

/// The window app's workspaces as an outside agent reaches them through the MCP server: the
/// books open in the window app, the recent ones, and new books made on an agent's request. It
/// reads the shared preferences afresh on each question (the window app changes them while the
/// server runs) and keeps each books file's decoded books between calls (`CachedBooksFile`).
///
/// Lives as long as the server; one thread.
class AgentWorkspaces {
public:
    AgentWorkspaces(Preferences& preferences, AgentFolders folders, AgentNotices notices);

    /// The books open in the window app: "lastWorkspacePath", else the sample books.
    [[nodiscard]] std::filesystem::path currentURL() const;
    /// Whether the window app shows books: not while it shows its welcome window, which it opens
    /// on a first run over the sample books without showing them ("welcomeOpen" holds the
    /// `welcomeMark` of a window app that runs still). With no window app running, the books it
    /// would open are the ones shown.
    [[nodiscard]] bool showsBooks() const;
    /// What the window app stores as "welcomeOpen" while its welcome window shows: the stamp of
    /// its own process, so that the mark goes with that process however it ends; `true` when
    /// the stamp cannot be read, which marks nothing.
    [[nodiscard]] static JSONValue welcomeMark();
    /// Whether agents may reach books other than the open ones ("agentReachAllWorkspaces").
    [[nodiscard]] bool reachAll() const;
    /// Which tools agents see ("agentToolSet").
    [[nodiscard]] AgentToolbox::ToolSet toolSet() const;
    /// Whether agents may create books ("agentCreateWorkspaces").
    [[nodiscard]] CreatePolicy createPolicy() const;

    /// The open books, then the recent ones, each once, those whose file exists; none is open
    /// while the window app shows no books.
    [[nodiscard]] std::vector<WorkspaceRef> list();
    /// The books a call works on: the first listed without a name (none while the window app
    /// shows no books), else the first by name, file name or path. Throws `ToolError`.
    [[nodiscard]] WorkspaceTarget resolve(const std::optional<std::string>& name);
    /// The create_workspace tool. Throws `ToolError`, and the file errors of queueing or creating.
    [[nodiscard]] JSONValue handle(const JSONValue& arguments, const std::string& agent);

    /// The requests waiting for the user, oldest first.
    [[nodiscard]] SharedListFile<AgentWorkspaceRequest>& requests() noexcept { return requests_; }

    /// Makes the books of `request` in the "Kelvo" documents folder under a free file name and
    /// puts them second in the recent list. Gives the new file. Throws `FileError` and the
    /// errors of saving books.
    std::filesystem::path create(const AgentWorkspaceRequest& request);

    /// The file `create` would make now for books named `name` in the documents folder
    /// `documents`: the first candidate that `taken` does not report in use.
    [[nodiscard]] static std::filesystem::path proposedFile(const std::filesystem::path& documents, std::string_view name,
                                                            const std::function<bool(const std::filesystem::path&)>& taken);

    /// The books' name stored in the file at `path`, read once per state of the file (from the
    /// decoded books when this server works on them).
    [[nodiscard]] std::optional<std::string> booksName(const std::filesystem::path& path);

private:
    [[nodiscard]] std::shared_ptr<CachedBooksFile> cached(const std::filesystem::path& path);

    Preferences& preferences_;
    AgentFolders folders_;
    AgentNotices notices_;
    SharedListFile<AgentWorkspaceRequest> requests_;
    std::map<std::filesystem::path, std::shared_ptr<CachedBooksFile>> files_;
    std::map<std::filesystem::path, std::pair<FileStatus, std::string>> names_;
};

} // namespace kelvo
