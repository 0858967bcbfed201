/*
 * Speaks JSON-RPC, one message per line, with a child process and turns its answers into
 * callbacks. A request files its callback under a fresh id in `waiting_` and writes a line; output
 * bytes go through the reader to `dispatch`, which finds the callback by id. An entry leaves
 * `waiting_` before its callback runs, so an answer, a timeout and the end of the child can't each
 * report the same request. `tools` sends `initialize` ahead of the listing, and once `ended_` is
 * set no request is written any more.
 */
#include "app/ai/MCPChatClient.h"

#include <csignal>
#include <system_error>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include "core/mcp/ChatKeys.h"
#include "core/platform/ProgramFiles.h"
#include "core/provider/AIError.h"

namespace kelvo {

namespace {

// Shared by all clients and read when a request is sent, so a new value leaves timers that already
// run as they are.
int startTimeoutMs = 30000;

// Takes the null pointer that a lookup of an absent member gives, so callers can pass a lookup
// straight in.
std::optional<std::string> textOf(const JSONValue* value) { return value ? value->string() : std::nullopt; }

} // namespace

void MCPChatClient::setStartTimeout(int milliseconds) { startTimeoutMs = milliseconds; }

std::filesystem::path MCPChatClient::programPath() {
    std::error_code error;
    // On Linux this link names the running executable. The overload with an error code doesn't
    // throw, so a failed read leads to the path Qt knows.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // The window program runs the command beside it, the server that starts without the toolkit.
    if (!error) return ProgramFiles::command(self);
    return QCoreApplication::applicationFilePath().toStdString();
}

// Blocks until the child has started, for at most ten seconds. The environment and the signal
// connections are set up before the start, because the child gets its environment at launch and no
// early output or exit may be missed.
MCPChatClient::MCPChatClient(const std::filesystem::path& file, std::string agentName, ChatMode mode,
                             std::optional<std::filesystem::path> executable, QObject* parent)
    : QObject(parent), process_(new QProcess(this)), agentName_(std::move(agentName)) {
    // A write into the pipe of a child that just ended must fail, not end this program.
    std::signal(SIGPIPE, SIG_IGN);
    reader_ = std::make_unique<LineReader>([this](std::string line) { dispatch(line); });
    // Each argument is an element of its own, so a books path with spaces reaches the child whole.
    arguments_ << QStringLiteral("--mcp") << QStringLiteral("--chat") << QStringLiteral("--file")
               << QString::fromStdString(file.string());
    for (const std::string& argument : chatModeArguments(mode)) arguments_ << QString::fromStdString(argument);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    try {
        // The key is issued before the launch, as the environment is the way it reaches the child.
        chatKey_ = ChatKeys(ChatKeys::standardFolder()).issue();
        environment.insert(QStringLiteral("KELVO_CHAT_KEY"), QString::fromStdString(chatKey_));
    } catch (const std::exception&) {
        // Without a key the server checks the connection like any outside agent's.
        environment.remove(QStringLiteral("KELVO_CHAT_KEY"));
    }
    process_->setProcessEnvironment(environment);
    // Error output is discarded, so a child that writes much of it can't block on a full pipe.
    process_->setStandardErrorFile(QProcess::nullDevice());
    connect(process_, &QProcess::readyReadStandardOutput, this, [this] {
        // A read may hold half a line or several lines; the reader calls `dispatch` with lines.
        const QByteArray bytes = process_->readAllStandardOutput();
        reader_->feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    });
    connect(process_, &QProcess::finished, this, [this] {
        // Set before the callbacks run: a callback that sends another request then gets the
        // failure too, instead of waiting for a child that is gone.
        ended_ = true;
        failAll(stoppedSentence);
    });
    const QString program = QString::fromStdString(executable.value_or(programPath()).string());
    process_->start(program, arguments_);
    if (!process_->waitForStarted(10000)) {
        const std::string reason = process_->errorString().toStdString();
        // The destructor doesn't run when a constructor throws, so the key has to be revoked here.
        // The process object still goes, as a child of the QObject base.
        ChatKeys(ChatKeys::standardFolder()).revoke(chatKey_);
        throw AIError("Kelvo’s tools could not start: " + reason);
    }
}

MCPChatClient::~MCPChatClient() {
    // Nobody is told of requests left waiting now: their owner is going too.
    waiting_.clear();
    // `close` only asks the child to end and doesn't wait. A child that still runs after it is
    // killed below and waited for, two seconds at most, so that the process object isn't destroyed
    // under a running program.
    close();
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(2000);
    }
}

qint64 MCPChatClient::processID() const { return process_->processId(); }

// Without `timeoutMs` the reply waits until an answer, the end of the child or `close`. Both
// timers here have this client as their context, so they don't fire once it is destroyed.
void MCPChatClient::request(const std::string& method, JSONValue params, Reply reply, std::optional<int> timeoutMs) {
    if (ended_) {
        // The child is gone and nothing will ever answer: fail now, but as an answer would come.
        QTimer::singleShot(0, this, [reply = std::move(reply)] { reply(std::nullopt, stoppedSentence); });
        return;
    }
    // The counter moves on after use: the first request is sent as 1 and leaves `nextID_` at 2.
    // Ids aren't used twice, which both the timeout and late answers rely on.
    const std::int64_t id = nextID_++;
    waiting_.emplace(id, std::move(reply));
    JSONValue::Object message{{"jsonrpc", JSONValue("2.0")},
                              {"id", JSONValue(id)},
                              {"method", JSONValue(method)},
                              {"params", std::move(params)}};
    // The line feed ends the message; the other side can't tell that it is complete without it.
    const std::string line = JSONValue(std::move(message)).data(false) + "\n";
    process_->write(line.data(), static_cast<qint64>(line.size()));
    if (timeoutMs) {
        // An answer doesn't cancel this timer. It fires anyway, finds no entry for its id and does
        // nothing.
        QTimer::singleShot(*timeoutMs, this, [this, id] {
            const auto found = waiting_.find(id);
            if (found == waiting_.end()) return;
            // Taken out of the map before the call, since the callback may send further requests
            // and so change `waiting_`.
            Reply late = std::move(found->second);
            waiting_.erase(found);
            late(std::nullopt, "Kelvo’s tools did not answer. Try again, or start a new chat.");
        });
    }
}

void MCPChatClient::dispatch(const std::string& line) {
    JSONValue message;
    try {
        message = JSONValue::parse(line, 1u << 22);
    } catch (const std::exception&) {
        // A line that isn't JSON is skipped. It ends no request, so whatever waits keeps waiting.
        return;
    }
    const JSONValue* idValue = message["id"];
    const std::optional<std::int64_t> id = idValue ? idValue->integer() : std::nullopt;
    // Notifications carry no id and are answers to nothing here.
    if (!id) return;
    const auto found = waiting_.find(*id);
    // An answer that comes after its request timed out ends up here and is dropped.
    if (found == waiting_.end()) return;
    Reply reply = std::move(found->second);
    waiting_.erase(found);
    reply(std::move(message), {});
}

void MCPChatClient::failAll(const std::string& sentence) {
    std::map<std::int64_t, Reply> taken;
    // The callbacks run from a separate map, so one that calls `request` or `close` can't disturb
    // the loop. They run in the order of their ids, oldest request first.
    taken.swap(waiting_);
    for (auto& [id, reply] : taken) reply(std::nullopt, sentence);
}

void MCPChatClient::tools(std::function<void(ToolList)> done) {
    // Set once `initialize` has been answered. After a failure it stays false, so the next call
    // tries `initialize` again.
    if (started_) {
        listTools(std::move(done));
        return;
    }
    JSONValue params = JSONValue::makeObject({{"protocolVersion", "2025-06-18"},
                                              {"capabilities", JSONValue(JSONValue::Object{})},
                                              {"clientInfo", JSONValue::makeObject({{"name", "kelvo-chat:" + agentName_},
                                                                                    {"version", "1"}})}});
    // The callback can outlive the client inside a reply that was moved out, so it holds a guarded
    // pointer and tests it before use.
    QPointer<MCPChatClient> self(this);
    request(
        "initialize", std::move(params),
        [self, done = std::move(done)](std::optional<JSONValue> message, std::string error) mutable {
            if (!message) {
                done({{}, std::move(error)});
                return;
            }
            if (!self) return;
            self->started_ = true;
            self->listTools(std::move(done));
        },
        startTimeoutMs);
}

void MCPChatClient::listTools(std::function<void(ToolList)> done) {
    request(
        "tools/list", JSONValue(JSONValue::Object{}),
        [done = std::move(done)](std::optional<JSONValue> message, std::string error) {
            if (!message) {
                done({{}, std::move(error)});
                return;
            }
            ToolList list;
            const JSONValue* result = (*message)["result"];
            const JSONValue* tools = result ? (*result)["tools"] : nullptr;
            if (tools && tools->array()) {
                for (const JSONValue& tool : *tools->array()) {
                    const std::optional<std::string> name = textOf(tool["name"]);
                    // A tool can't be called without its name, so such an entry is left out. A
                    // missing description becomes empty text and a missing schema an object with
                    // no stated properties.
                    if (!name) continue;
                    const JSONValue* schema = tool["inputSchema"];
                    list.tools.push_back(AITool{*name, textOf(tool["description"]).value_or(""),
                                                schema ? *schema : JSONValue::makeObject({{"type", "object"}})});
                }
            }
            done(std::move(list));
        },
        startTimeoutMs);
}

// Sent without a time limit, unlike the two start requests, so a tool may run as long as its child
// lives.
void MCPChatClient::call(const std::string& name, const JSONValue& arguments, std::function<void(CallResult)> done) {
    request("tools/call", JSONValue::makeObject({{"name", name}, {"arguments", arguments}}),
            [done = std::move(done)](std::optional<JSONValue> message, std::string error) {
                if (!message) {
                    done({std::move(error), true});
                    return;
                }
                // A JSON-RPC error means the request itself was refused; its message becomes the
                // text of a failed result. A tool that ran and failed says so through `isError` in
                // the result further down.
                if (const JSONValue* failure = (*message)["error"]) {
                    if (std::optional<std::string> text = textOf((*failure)["message"])) {
                        done({std::move(*text), true});
                        return;
                    }
                }
                const JSONValue* result = (*message)["result"];
                const JSONValue* content = result ? (*result)["content"] : nullptr;
                CallResult answer;
                bool first = true;
                if (content && content->array()) {
                    for (const JSONValue& block : *content->array()) {
                        const std::optional<std::string> text = textOf(block["text"]);
                        if (!text) continue;
                        // Tracks the first text block with a flag and not by empty text: blocks
                        // "a", an image and "b" give "a\nb", while "" and "b" give "\nb".
                        if (!first) answer.text += '\n';
                        answer.text += *text;
                        first = false;
                    }
                }
                const JSONValue* isError = result ? (*result)["isError"] : nullptr;
                // Only an explicit true marks a failure; a result without the member counts as a
                // success.
                answer.isError = isError && isError->flag() == std::optional<bool>(true);
                done(std::move(answer));
            });
}

// Can be called again: the key is empty by then and nothing waits. Reading is cut off first, so
// output that still arrives completes no request.
void MCPChatClient::close() {
    disconnect(process_, &QProcess::readyReadStandardOutput, this, nullptr);
    if (process_->state() != QProcess::NotRunning) {
        process_->closeWriteChannel();
        process_->terminate();
    }
    if (!chatKey_.empty()) {
        ChatKeys(ChatKeys::standardFolder()).revoke(chatKey_);
        // Emptied so that the second `close`, the one from the destructor, doesn't revoke the key
        // again.
        chatKey_.clear();
    }
    // Nothing will answer any more: what waits fails now, as the child's end would fail it.
    ended_ = true;
    failAll(stoppedSentence);
}

} // namespace kelvo

#include "moc_MCPChatClient.cpp"
