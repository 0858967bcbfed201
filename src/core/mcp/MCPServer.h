#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent/AgentToolbox.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/dates/LocalDate.h"
#include "core/json/JSONValue.h"
#include "core/mcp/ChatMode.h"

namespace kelvo {

/// One set of books as listed to agents.
struct WorkspaceRef {
    /// The books' name.
    std::string name;
    /// The books file's path; empty when the server serves one fixed file.
    std::string path;
    /// True for the books open in the window app.
    bool isOpen = false;

    bool operator==(const WorkspaceRef&) const = default;
};

/// The books one tool call works on and how to read and write them.
struct WorkspaceTarget {
    /// The books' name, echoed to the agent after each call.
    std::string name;
    /// Reads the books afresh (or gives the decoded books of an unchanged file); may throw.
    std::function<Workspace()> load;
    /// Writes the books back. Throws `WorkspaceError::changedOnDisk` when the file changed
    /// since the last `load`, and never overwrites it then; may throw other errors.
    std::function<void(const Workspace&)> save;
    /// The books file; none when the books have no file.
    std::optional<std::filesystem::path> url;
    /// Takes the books lock, waiting at most the time given, for a call's load, for its save,
    /// or after a lost race for its whole load, change and save, so no other program's save
    /// falls between them; throws `WorkspaceError::busy` when the wait runs out. Empty when the
    /// books have no lock.
    std::function<BooksFileHold(std::chrono::milliseconds)> hold;
    /// What the agent should tell the user about the books file after a call (its other names,
    /// left behind by saves); none when nothing. Empty when there is never anything.
    std::function<std::optional<std::string>()> note;
    /// Why the books can only be read here (their folder takes no writes, or their file is
    /// marked read-only), as the last load or save found; none when they can be written. Reading
    /// tools answer, tools that change the books are refused. Empty when the books can always be
    /// written.
    std::function<std::optional<WorkspaceError::ReadOnlyCause>()> whyOnlyReadable;
};

/// The program's Model Context Protocol server: JSON-RPC 2.0, one message per line, over the
/// standard input and output of an "--mcp" process. It lists the agent tools and runs them on
/// the books through the toolbox's gate, recording every change in the books' history and
/// saving the file with the guarded save.
///
/// One per process; it keeps nothing between calls but the client's name (the books are read
/// through the target each call). Every operation runs on the thread that calls `serve`.
class MCPServer {
public:
    using Resolve = std::function<WorkspaceTarget(const std::optional<std::string>& name)>;
    using List = std::function<std::vector<WorkspaceRef>()>;
    using Create = std::function<JSONValue(const JSONValue& arguments, const std::string& agent)>;
    using Today = std::function<LocalDate(const Workspace&)>;

    /// The protocol version answered to a client that asks for none, or for one not known here.
    static constexpr std::string_view protocolVersion = "2025-06-18";
    /// The longest request line read, line feed not counted: a longer one is refused under its
    /// id without being kept whole.
    static constexpr std::size_t maxLineBytes = std::size_t{64} << 20;
    /// The most JSON values one request may hold; each takes far more memory than its text.
    static constexpr std::size_t maxRequestValues = 1'000'000;

    /// A server over many books (the window app's workspaces): `create` may be empty, when the
    /// server cannot create books.
    MCPServer(Resolve resolve, List list, Create create, Today today, std::optional<std::string> via);

    /// A server of one fixed books file, reached through `load` and `save`. Reads the books once
    /// for their name ("These books" when they cannot be read).
    [[nodiscard]] static MCPServer forFile(std::function<Workspace()> load, std::function<void(const Workspace&)> save,
                                           std::optional<std::filesystem::path> url, Today today,
                                           std::optional<std::string> via);
    /// The same over `file`, whose name is read from its books.
    [[nodiscard]] static MCPServer forFile(WorkspaceTarget file, Today today, std::optional<std::string> via);

    // MARK: Settings made by the start-up mode

    /// Which toolbox tools `tools/list` offers; asked afresh at each listing.
    std::function<AgentToolbox::ToolSet()> toolSet = [] { return AgentToolbox::ToolSet::all; };
    /// The connection gate, asked before every tool call with the client's display name: none
    /// lets the call go ahead, a text refuses it with that text.
    std::function<std::optional<std::string>(const std::string&)> gate = [](const std::string&) {
        return std::optional<std::string>();
    };
    /// The chat's mode cap; none for outside agents.
    std::optional<ChatMode> mode;
    /// The version reported in "serverInfo".
    std::string serverVersion = "1.0";
    /// How long one call waits for the books: for the books lock while another program holds
    /// it, and running again on freshly read books while a program that takes no lock keeps
    /// saving the file between the call's load and save. Past it the call gives up unsaved.
    std::chrono::milliseconds booksWait{5000};

    // MARK: Serving

    /// Reads request lines from `inputFd` until the end of the input, answering each on
    /// `outputFd` as one line. Returns at the end of the input, or when the output is closed.
    /// Each byte is looked at once; a line over `maxLineBytes` is refused, not kept.
    void serve(int inputFd, int outputFd);

    /// The reply line (without its line feed) to one line of input; none when nothing is to be
    /// written (blank lines, notifications, messages without an id). The reply's "id" is the
    /// request's id written exactly as it came, so large numeric ids keep every digit. A request
    /// refused whole (longer than `maxLineBytes`, nested deeper than the reader goes, more than
    /// `maxRequestValues` values) gets a parse error under its id when the id can be read.
    /// A batch (a JSON array of messages, which protocol 2025-03-26 has) is answered with the
    /// array of its replies in its order, none when it holds only notifications; an element that
    /// is no message, and an empty batch, get JSON-RPC's "Invalid Request".
    [[nodiscard]] std::optional<std::string> reply(std::string_view line);

    /// The reply to one parsed message, or none when no reply is to be written.
    [[nodiscard]] std::optional<JSONValue> handle(const JSONValue& message);

    /// The display name of the client currently connected; "AI agent" before `initialize`.
    [[nodiscard]] const std::string& clientName() const noexcept { return clientName_; }

    /// The display name of the name a client sends in `initialize`.
    [[nodiscard]] static std::string displayName(std::string_view name);
    /// `schema` with the optional "workspace" argument among its properties.
    [[nodiscard]] static JSONValue withWorkspaceArgument(JSONValue schema);
    /// `schema` with the argument `name` of schema `argument` among its properties.
    [[nodiscard]] static JSONValue withArgument(JSONValue schema, std::string_view name, JSONValue argument);
    /// Whether the chat mode lets the agent see and run `tool`: in `ask`, only tools that change
    /// nothing in the books.
    [[nodiscard]] bool modeAllows(std::string_view tool) const;

    /// Records in the books that the app `name` uses them: appended when new, its last-seen time
    /// moved when more than 600 seconds old. Whether the books changed. The server notes an
    /// outside app with its calls, reading ones too (a call that only notes saves without a
    /// history entry); the app's own chat only with its changes, so a chat in Ask only mode
    /// leaves no trace in the file.
    static bool noteAgent(Workspace& books, std::string_view name, double now);

    /// What the refusal of a reading tool adds when the books hold Ask first for reading, which
    /// counts as Off.
    static const std::string_view readAsksFirstNote;

    /// The 26 sentences of guidance sent to the client in `initialize`.
    [[nodiscard]] static const std::string& instructions();

private:
    // The outcome of one message: a result, or a JSON-RPC error object.
    struct Answer {
        JSONValue value;
        bool isError = false;
    };

    [[nodiscard]] std::optional<Answer> dispatch(const JSONValue& message);
    // The reply line to the one message `message`, read from the text `text`.
    [[nodiscard]] std::optional<std::string> replyTo(const JSONValue& message, std::string_view text);
    // The reply line to the batch `batch`, read from the text `line`.
    [[nodiscard]] std::optional<std::string> batchReply(const JSONValue::Array& batch, std::string_view line);
    [[nodiscard]] JSONValue initialize(const JSONValue& params);
    [[nodiscard]] JSONValue toolsList() const;
    [[nodiscard]] Answer toolsCall(const JSONValue& params);
    [[nodiscard]] JSONValue runToolboxTool(const std::string& name, const JSONValue* arguments);

    Resolve resolve_;
    List list_;
    Create create_;
    Today today_;
    std::optional<std::string> via_;
    std::string clientName_ = "AI agent";
    // The text of the request `reply` is answering, valid during that call only; empty otherwise.
    std::string_view line_;
};

} // namespace kelvo
