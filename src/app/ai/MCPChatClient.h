#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>

#include "core/chat/LineReader.h"
#include "core/json/JSONValue.h"
#include "core/mcp/ChatMode.h"
#include "core/provider/AIClientRecords.h"

class QProcess;
class QTimer;

namespace kelvo {

/// The tools of a provider chat, run in a child process: this program's own executable in MCP
/// server mode on the open books file ("--mcp --chat --file <books> --mode <mode>"), spoken to in
/// JSON-RPC lines over its standard input and output. The child writes the books file itself;
/// the window app picks the change up through its file watch.
///
/// The child proves it was started by this app with a chat key handed over in its environment
/// (`ChatKeys`), so its changes count as the chat's; the key is forgotten when the client closes.
///
/// Main thread only; answers come back through the callbacks on the main thread. One client per
/// chat connection: `tools`, any number of `call`s, then `close` (also done when it goes). A child
/// that ends, or answers nothing usable in time, fails what waits with a sentence, and every later
/// request fails at once.
class MCPChatClient : public QObject {
    Q_OBJECT
public:
    /// What `tools` gives: the tools, or the sentence of the failure.
    struct ToolList {
        std::vector<AITool> tools;
        std::optional<std::string> error;
    };
    /// What `call` gives: the text for the model and whether the call failed.
    struct CallResult {
        std::string text;
        bool isError = false;
    };

    /// The sentence of requests the ended child leaves waiting.
    static constexpr const char* stoppedSentence = "Kelvo’s tools stopped unexpectedly.";

    /// Starts the child on `file` as `agentName` under `mode`. Throws `AIError` with the reason
    /// when the program cannot be started. `executable` none: this program itself.
    MCPChatClient(const std::filesystem::path& file, std::string agentName, ChatMode mode,
                  std::optional<std::filesystem::path> executable = std::nullopt, QObject* parent = nullptr);
    ~MCPChatClient() override;

    /// Lists the child's tools (`initialize` first, once per client).
    void tools(std::function<void(ToolList)> done);
    /// Runs one tool; never fails other than through its result.
    void call(const std::string& name, const JSONValue& arguments, std::function<void(CallResult)> done);
    /// Stops reading, closes the child's input and ends it if it still runs; what still waits
    /// fails at once with `stoppedSentence`, and so does every later request.
    void close();

    /// The child's command line after the program path.
    [[nodiscard]] const QStringList& arguments() const noexcept { return arguments_; }
    /// The child's process id (0 when it is not running), for diagnostics and tests.
    [[nodiscard]] qint64 processID() const;
    /// The ids of the requests sent so far are 1, 2, … in order.
    [[nodiscard]] std::int64_t nextID() const noexcept { return nextID_; }
    /// How long `initialize` and `tools/list` may take before the client gives up, in milliseconds.
    static void setStartTimeout(int milliseconds);

    /// The command that runs the MCP server: this running program (symbolic links resolved),
    /// or from the window program the command beside it.
    [[nodiscard]] static std::filesystem::path programPath();

private:
    using Reply = std::function<void(std::optional<JSONValue> message, std::string error)>;

    void request(const std::string& method, JSONValue params, Reply reply, std::optional<int> timeoutMs = {});
    void dispatch(const std::string& line);
    void failAll(const std::string& sentence);
    void listTools(std::function<void(ToolList)> done);

    QProcess* process_;
    std::unique_ptr<LineReader> reader_;
    std::string agentName_;
    QStringList arguments_;
    std::string chatKey_;
    std::int64_t nextID_ = 1;
    std::map<std::int64_t, Reply> waiting_;
    bool started_ = false;
    bool ended_ = false;
};

} // namespace kelvo
