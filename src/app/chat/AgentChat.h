#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "app/ai/AIProviderStore.h"
#include "app/store/Screen.h"
#include "core/chat/AgentBackend.h"
#include "core/chat/AgentEvents.h"
#include "core/chat/AgentLimit.h"
#include "core/chat/ChatRecords.h"
#include "core/chat/ChatThread.h"
#include "core/chat/ReplyBaseline.h"
#include "core/json/JSONValue.h"
#include "core/mcp/ChatMode.h"
#include "core/provider/AIClientRecords.h"
#include "core/provider/CancelToken.h"

class QProcess;

namespace kelvo {

class AIError;
class AppStore;
class LineReader;
class MCPChatClient;
class Preferences;

/// The one chat session of the window app: the open thread and the saved threads of the books in
/// use, the reply being written, the user's choice of back end, model, effort and mode, the
/// thread's usage and the plan limits the agent programs report.
///
/// A question goes through one of three back ends: the outside Claude Code or Codex program,
/// started once per question as a child process with this program's MCP server as its only tool
/// server; or this program's own loop over a configured provider, whose tool calls run in an
/// MCP server child of its own. Nothing the agent does reaches the books except through that
/// server's gate; the window app reloads the books file after each pass of tool calls.
///
/// Main thread only; every change of what the screens show is told by a signal. The settings
/// live in the preferences and are read on every access. A running child never outlives the
/// chat: stopping, a new question of other books and destruction end it.
class AgentChat : public QObject {
    Q_OBJECT
public:
    /// Where the chat reads and writes, and what it runs; every field has a default.
    struct Options {
        /// The preferences; none: the standard ones. Must outlive the chat.
        Preferences* preferences = nullptr;
        /// The program's data folder ("Chats", "Agent"); empty: `AppFolders::data()`.
        std::filesystem::path dataFolder;
        /// The user's home folder (program folders, Codex logs); empty: `HOME`.
        std::filesystem::path home;
        /// The provider store; none: the shared one. Must outlive the chat.
        AIProviderStore* providers = nullptr;
        /// The program started as MCP server; none: this program itself.
        std::optional<std::filesystem::path> mcpExecutable;
        /// Finds an agent program; none: `AgentBackends::executable`.
        std::function<std::optional<std::filesystem::path>(AgentBackend)> findProgram;
    };

    /// A chat with every option at its default.
    explicit AgentChat(QObject* parent = nullptr);
    explicit AgentChat(Options options, QObject* parent = nullptr);
    ~AgentChat() override;

    // The open thread and its reply.
    [[nodiscard]] const std::vector<ChatMessage>& messages() const noexcept { return messages_; }
    [[nodiscard]] bool isRunning() const noexcept { return isRunning_; }
    [[nodiscard]] std::optional<std::size_t> runningIndex() const noexcept { return runningIndex_; }
    [[nodiscard]] std::optional<std::size_t> stoppedIndex() const noexcept { return stoppedIndex_; }
    /// The message whose text is still being written (revealed); it shows as in progress.
    [[nodiscard]] const std::optional<Uuid>& writingID() const noexcept { return writingID_; }
    [[nodiscard]] std::int64_t tokens() const noexcept { return stream_.tokens; }
    [[nodiscard]] const std::optional<double>& cost() const noexcept { return stream_.cost; }
    [[nodiscard]] const Uuid& currentID() const noexcept { return currentID_; }
    [[nodiscard]] const std::vector<ChatThread>& threads() const noexcept { return threads_; }
    [[nodiscard]] const std::optional<Uuid>& booksID() const noexcept { return booksID_; }
    [[nodiscard]] const std::optional<std::string>& sessionID() const noexcept { return stream_.sessionID; }
    [[nodiscard]] const std::vector<JSONValue>& apiMessages() const noexcept { return apiMessages_; }
    /// The sentence of a history file that could not be read and was set aside; none otherwise.
    [[nodiscard]] const std::optional<std::string>& historyProblem() const noexcept { return historyProblem_; }
    /// The title of the open thread ("New chat" before its first question).
    [[nodiscard]] std::string title() const;
    /// Replaces the open thread's messages in one change, as a fixture shows a conversation;
    /// nothing runs or is saved.
    void setMessages(std::vector<ChatMessage> messages);
    /// Marks a reply as running, or not, without starting or stopping one (fixtures and
    /// tests show the running state with it).
    void setRunning(bool running);

    // Settings.
    [[nodiscard]] AgentBackend backend() const noexcept { return backend_; }
    /// Stores the back end; another than before starts a new chat (not while a saved thread opens).
    void setBackend(AgentBackend backend);
    /// The model of the current back end ("agentModel.<back end>"); for the API a saved choice.
    [[nodiscard]] std::string model() const;
    void setModel(const std::string& model);
    /// The reasoning effort of the current back end ("agentEffort.<back end>").
    [[nodiscard]] std::string effort() const;
    void setEffort(const std::string& effort);
    /// The chosen chat mode ("agentChatMode", approve when unset); not changed while running.
    [[nodiscard]] ChatMode mode() const;
    void setMode(ChatMode mode);
    [[nodiscard]] std::string effortTitle() const;
    [[nodiscard]] std::string modelTitle() const;
    /// For the API back end, the provider and model the stored choice names.
    [[nodiscard]] std::optional<AIProviderStore::Selection> apiSelection() const;
    /// The name under which the chat's agent acts in the books.
    [[nodiscard]] std::string agentName() const;
    /// A question can be sent now (a model chosen, or the program found).
    [[nodiscard]] bool isAvailable() const;
    /// The plan limits each program last reported, by back end raw value.
    [[nodiscard]] const AgentLimits& limitsByApp() const noexcept { return limitsByApp_; }
    /// Replaces the current back end's limits and stores the table ("agentLimits").
    void setLimits(std::vector<AgentLimit> limits);
    /// The wire format of the provider the saved API choice names.
    [[nodiscard]] std::optional<AIFormat> apiKind() const;
    /// The standing instructions of every agent, ending with the reply language.
    [[nodiscard]] std::string instructions() const;
    /// The days a saved thread stays ("chatHistoryDays", 90 when unset).
    [[nodiscard]] std::int64_t historyDays() const;
    /// The model to show the capability hint for: an API model that is not recommended and whose
    /// choice was not dismissed.
    [[nodiscard]] std::optional<AIModel> capabilityHint() const;
    void dismissCapabilityHint();
    /// The agent program's location, or none.
    [[nodiscard]] std::optional<std::filesystem::path> executable(AgentBackend backend) const;

    // Attachments for the next question.
    [[nodiscard]] const std::vector<std::filesystem::path>& attachments() const noexcept { return attachments_; }
    void attach(const std::vector<std::filesystem::path>& files);
    void setAttachments(std::vector<std::filesystem::path> files);
    /// Copies the attached files into a new folder of the agent's working folder; the copies.
    [[nodiscard]] std::vector<std::filesystem::path> copyAttachments() const;
    /// The agent programs' working folder, "Agent" in the data folder (made when missing).
    [[nodiscard]] std::filesystem::path workingDirectory() const;

    // History.
    /// Makes the books `books` the books in use and loads their threads.
    void use(const Uuid& books);
    /// Stores the open thread (when it has a question), prunes, and writes the history file.
    void save();
    /// The open thread as it stands, as `save` stores it; none before its first question.
    [[nodiscard]] std::optional<ChatThread> openThread() const;
    /// The threads a list of the chats shows: the saved ones, and at their front the open one as
    /// it stands while its questions are not saved yet (a reply still running, books without a
    /// file), so the open chat is always among them from its first question on.
    [[nodiscard]] std::vector<ChatThread> listedThreads() const;
    void open(const ChatThread& thread);
    void remove(const ChatThread& thread);
    void clearHistory();
    /// Stops a reply, saves, and opens a new empty thread.
    void newChat();
    /// Records the user's decision on a message and saves.
    void decide(ChatDecision decision, const Uuid& messageID);
    /// Removes the last question and what follows; its text, for the input field.
    [[nodiscard]] std::optional<std::string> takeBackLastQuestion();
    /// Removes the last question and what follows and sends it again.
    void retry(AppStore& store);

    // Replies.
    /// Asks `question` about the books of `store`. Every outcome shows in `messages`.
    void send(const QString& question, AppStore& store);
    /// Ends whatever run is going; safe when nothing runs.
    void stop();
    /// Plays recorded output lines of a program into the chat as a reply in progress.
    void replay(const std::string& question, const std::vector<std::string>& events, AgentBackend backend);
    /// The command line of the outside program for one question (empty for the API).
    [[nodiscard]] std::vector<std::string> arguments(const std::string& prompt, const std::filesystem::path& file,
                                                     const std::vector<std::filesystem::path>& files) const;
    /// The starter questions the empty chat offers on `screen` (English).
    [[nodiscard]] static std::vector<std::string> suggestions(Screen screen);
    /// What a failed request to `provider` shows in the chat: the failure's own sentence, or,
    /// when no reply came at all (the network failed: `AIError::noReply`), a sentence of ours in
    /// the interface language with the system's own words (often in English) under it. A server
    /// of the user's own that could not be reached or broke off is told as the provider settings'
    /// connection check tells it: nothing answers at its address.
    [[nodiscard]] static std::string failureText(const AIError& error, const AIProvider& provider);
    /// What each question is sent after: "(The user is on the <screen> screen of Kelvo, which
    /// shows <period>; today is <day>.)", the period being the one the page in sight shows.
    [[nodiscard]] static std::string pageNote(const AppStore& store);

Q_SIGNALS:
    /// The messages changed (a question, a reply growing, a step, a decision).
    void messagesChanged();
    /// `isRunning`, `runningIndex`, `stoppedIndex` or `writingID` changed.
    void runningChanged();
    /// The saved threads or the open thread's id changed.
    void threadsChanged();
    /// The back end, model, effort or mode changed.
    void settingsChanged();
    /// The plan limits changed.
    void limitsChanged();
    void attachmentsChanged();
    /// The thread's tokens or cost changed.
    void usageChanged();

private:
    struct ApiRun;

    [[nodiscard]] Preferences& preferences() const;
    void writePreference(std::string_view key, JSONValue value);
    [[nodiscard]] std::filesystem::path historyFile() const;
    void setWritingID(std::optional<Uuid> id);
    void emptyThread();
    [[nodiscard]] std::string prompt(const std::string& question, const AppStore& store,
                                     const std::vector<std::filesystem::path>& files, bool apiWording) const;
    [[nodiscard]] std::string systemText() const;
    [[nodiscard]] ChatMessage replyPlaceholder(const std::string& model) const;

    /// Answers the last question with `text`, an error the chat shows in place of a reply when
    /// nothing can answer, and writes both to the chats file at once, so that quitting right
    /// after loses neither.
    void answerWithProblem(const std::string& text);
    // Command-line runs.
    void runProgram(const std::string& question, const std::filesystem::path& file, AppStore& store);
    void handle(const std::string& line, std::size_t index);
    void applyEffects(StreamEffects effects, std::size_t index);
    void reveal(const std::string& text, std::size_t index);
    void revealStep();
    void finish(std::size_t index, int status, const std::string& errorText, AppStore* store,
                const ReplyBaseline& baseline, std::uint64_t generation);

    // The API loop.
    void sendAPI(const std::string& question, const std::filesystem::path& file, AppStore& store);
    void pass(std::shared_ptr<ApiRun> run);
    void callTools(std::shared_ptr<ApiRun> run, std::vector<AIToolCall> calls, std::size_t next,
                   std::shared_ptr<std::vector<AIToolResult>> results);
    void endPasses(std::shared_ptr<ApiRun> run);
    void leavePasses(std::shared_ptr<ApiRun> run);
    void charge(const AIReply& reply, const AIProvider& provider, const AIModel& model, std::size_t index);
    void finishAPI(std::shared_ptr<ApiRun> run, std::optional<std::string> failure);
    /// Closes the MCP child of the API run, if any (what waits on it fails at once).
    void closeMCP();

    Options options_;
    std::vector<ChatMessage> messages_;
    bool isRunning_ = false;
    std::optional<std::size_t> runningIndex_;
    std::optional<std::size_t> stoppedIndex_;
    std::optional<Uuid> writingID_;
    AgentStream stream_;
    std::string revealQueue_;
    QTimer revealTimer_;
    std::optional<Uuid> revealTarget_;
    std::vector<ChatThread> threads_;
    Uuid currentID_ = Uuid::random();
    std::optional<Uuid> booksID_;
    std::optional<std::string> historyProblem_;
    AgentLimits limitsByApp_;
    ChatMode runMode_ = ChatMode::approve;
    std::vector<std::filesystem::path> attachments_;
    std::vector<JSONValue> apiMessages_;
    AgentBackend backend_ = AgentBackend::claudeCode;
    bool isOpeningThread_ = false;
    double runStart_ = 0;
    std::string runPrompt_;
    bool replyUnpriced_ = false;
    /// Tells a run's late callbacks from the run going now: raised by every run and stop.
    std::uint64_t generation_ = 0;

    // The command-line run: its process (owned), the reader of its output and its chat key.
    QPointer<QProcess> process_;
    std::shared_ptr<LineReader> reader_;
    std::string chatKey_;
    // The API run: its cancel token and MCP child (owned).
    CancelToken apiCancel_;
    QPointer<MCPChatClient> mcp_;
    /// The API run going now; a run no longer known here only winds itself down.
    std::weak_ptr<ApiRun> apiRun_;
};

} // namespace kelvo
