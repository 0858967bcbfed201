/*
 * Keeps the state of a chat: backend, open thread, saved threads of the books in use, and attached
 * files. Most settings aren't cached but read from the preferences at each call; the backend and
 * the limits are kept in members as well. Changing threads follows a fixed order: stop the run,
 * save what is open, then replace messages, stream and id, and signal last. `save` writes the
 * whole thread list and does nothing until `use` has named the books.
 */
#include "app/chat/AgentChat.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include <QProcess>

#include "app/ai/MCPChatClient.h"
#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "core/base/TextKey.h"
#include "core/chat/ChatTexts.h"
#include "core/platform/AppFolders.h"
#include "core/platform/Clock.h"
#include "core/platform/FileError.h"
#include "core/platform/FileIO.h"
#include "core/platform/FileLock.h"
#include "core/preferences/Preferences.h"
#include "core/provider/AICatalog.h"

namespace kelvo {

namespace {

// Gives each backend its own key, such as "agentModel.api", so a model or effort chosen for one
// backend is still there after switching to another and back.
std::string backendKey(std::string_view prefix, AgentBackend backend) {
    return std::string(prefix) + std::string(enumName(backend));
}

// A value that is missing or isn't text reads as empty. The text is copied, so callers don't hold
// a view into the preferences.
std::string stringAt(const Preferences& preferences, std::string_view key) {
    return std::string(preferences.value(key).stringView().value_or(""));
}

} // namespace

AgentChat::AgentChat(QObject* parent) : AgentChat(Options{}, parent) {}

AgentChat::AgentChat(Options options, QObject* parent) : QObject(parent), options_(std::move(options)) {
    // Only options left empty are filled in. When the data folder can't be found the option stays
    // empty and construction goes on.
    if (options_.dataFolder.empty()) {
        try {
            options_.dataFolder = AppFolders::data();
        } catch (const FileError&) {
        }
    }
    if (options_.home.empty()) {
        if (const char* home = std::getenv("HOME")) options_.home = home;
    }
    limitsByApp_ = AgentLimitCoding::decode(preferences().value("agentLimits"));
    // Assigned directly and not through `setBackend`, which would write the preference back and
    // start a new chat. An unknown or missing name gives Claude Code.
    backend_ = enumFromName<AgentBackend>(stringAt(preferences(), "agentBackend")).value_or(AgentBackend::claudeCode);
    revealTimer_.setInterval(14);
    connect(&revealTimer_, &QTimer::timeout, this, [this] { revealStep(); });
}

AgentChat::~AgentChat() {
    // Nothing of the run may outlive the chat: the program and the tools' child end now.
    stop();
    if (process_) {
        // Signals are cut before the kill, so the exit of the program can't call back into a chat
        // that is being destroyed.
        process_->disconnect(this);
        process_->kill();
        process_->waitForFinished(2000);
        delete process_.data();
    }
    // Either pointer may be null by now, which `delete` accepts. The client's own destructor ends
    // its child.
    delete mcp_.data();
}

Preferences& AgentChat::preferences() const {
    // Options may bring their own store; otherwise the shared one is used. The reference is
    // writable although the method is const.
    return options_.preferences ? *options_.preferences : Preferences::standard();
}

void AgentChat::writePreference(std::string_view key, JSONValue value) {
    try {
        preferences().set(key, std::move(value));
    } catch (const std::exception&) {
        // The choice holds for this session; the preferences file says why it could not be kept.
    }
}

void AgentChat::setRunning(bool running) {
    if (isRunning_ == running) return;
    isRunning_ = running;
    Q_EMIT runningChanged();
}

void AgentChat::setMessages(std::vector<ChatMessage> messages) {
    messages_ = std::move(messages);
    Q_EMIT messagesChanged();
}

// Reports through `runningChanged` as well, so a listener to that signal must expect the writing
// message to have changed while `isRunning_` stayed the same.
void AgentChat::setWritingID(std::optional<Uuid> id) {
    if (writingID_ == id) return;
    writingID_ = id;
    Q_EMIT runningChanged();
}

// Settings.

void AgentChat::setBackend(AgentBackend backend) {
    // Compared before the assignment. The preference is written even when nothing changed, but
    // only a real change signals and touches the conversation.
    const bool changed = backend != backend_;
    backend_ = backend;
    writePreference("agentBackend", JSONValue(std::string(enumName(backend))));
    if (!changed) return;
    Q_EMIT settingsChanged();
    // A conversation belongs to one backend, so a change starts a new chat. `open` and `replay`
    // raise the flag because they switch the backend for messages they are about to show
    // themselves.
    if (!isOpeningThread_) newChat();
}

std::string AgentChat::model() const { return stringAt(preferences(), backendKey("agentModel.", backend_)); }

void AgentChat::setModel(const std::string& model) {
    // Read before the write below, since `apiKind` looks at the preference that is about to
    // change.
    const std::optional<AIFormat> before = apiKind();
    writePreference(backendKey("agentModel.", backend_), JSONValue(model));
    Q_EMIT settingsChanged();
    // The stored API messages are tied to the format of the provider. A model with the same format
    // keeps the conversation; one with another format, or one that no longer resolves, starts a
    // new chat if there are such messages.
    if (backend_ == AgentBackend::api && !isOpeningThread_ && before && apiKind() != before && !apiMessages_.empty())
        newChat();
}

std::string AgentChat::effort() const { return stringAt(preferences(), backendKey("agentEffort.", backend_)); }

void AgentChat::setEffort(const std::string& effort) {
    writePreference(backendKey("agentEffort.", backend_), JSONValue(effort));
    Q_EMIT settingsChanged();
}

ChatMode AgentChat::mode() const {
    // A missing or unknown mode falls back to `approve`.
    return enumFromName<ChatMode>(stringAt(preferences(), "agentChatMode")).value_or(ChatMode::approve);
}

void AgentChat::setMode(ChatMode mode) {
    // The mode goes to the tools' child on its command line, so a child that already runs couldn't
    // learn of a change.
    if (isRunning_) return;
    writePreference("agentChatMode", JSONValue(std::string(enumName(mode))));
    Q_EMIT settingsChanged();
}

std::string AgentChat::effortTitle() const {
    static constexpr std::pair<std::string_view, std::string_view> efforts[] = {
        {"", "Default"}, {"low", "Low"}, {"medium", "Medium"}, {"high", "High"}};
    const std::string chosen = effort();
    for (const auto& [id, title] : efforts)
        if (id == chosen) return std::string(title);
    // An effort outside the table is shown by its id rather than hidden.
    return chosen;
}

std::string AgentChat::modelTitle() const {
    const std::string chosen = model();
    if (backend_ == AgentBackend::api) {
        // For the API the title comes from the resolved provider model, for the other backends
        // from their fixed list. A model found in neither shows its id.
        if (const auto selection = apiSelection()) return selection->second.title;
        return chosen;
    }
    for (const AgentModelChoice& row : AgentBackends::models(backend_))
        if (row.id == chosen) return std::string(row.title);
    return chosen;
}

std::optional<AIProviderStore::Selection> AgentChat::apiSelection() const {
    if (backend_ != AgentBackend::api) return std::nullopt;
    const AIProviderStore& providers = options_.providers ? *options_.providers : AIProviderStore::shared();
    return providers.resolve(model());
}

std::string AgentChat::agentName() const {
    if (backend_ == AgentBackend::api) {
        const auto selection = apiSelection();
        return selection ? selection->second.title : std::string();
    }
    return std::string(AgentBackends::title(backend_));
}

bool AgentChat::isAvailable() const {
    // The API needs a model that resolves to a provider; the other backends need their program to
    // be found.
    return backend_ == AgentBackend::api ? apiSelection().has_value() : executable(backend_).has_value();
}

std::optional<std::filesystem::path> AgentChat::executable(AgentBackend backend) const {
    // The finder from the options decides alone: when it finds nothing, `PATH` isn't searched.
    if (options_.findProgram) return options_.findProgram(backend);
    const char* path = std::getenv("PATH");
    // `getenv` gives null for an unset variable, and null can't be turned into text, hence the
    // empty string.
    return AgentBackends::executable(backend, path ? path : "", options_.home);
}

void AgentChat::setLimits(std::vector<AgentLimit> limits) {
    // Replaces the limits of the current backend only; those of the others stay in the map and are
    // written along with them.
    limitsByApp_[std::string(enumName(backend_))] = std::move(limits);
    const JSONValue stored = AgentLimitCoding::encode(limitsByApp_);
    // Null means there is nothing to keep, so the key is removed instead of storing a null.
    if (stored.isNull()) {
        try {
            preferences().remove("agentLimits");
        } catch (const std::exception&) {
        }
    } else {
        writePreference("agentLimits", stored);
    }
    Q_EMIT limitsChanged();
}

std::optional<AIFormat> AgentChat::apiKind() const {
    const AIProviderStore& providers = options_.providers ? *options_.providers : AIProviderStore::shared();
    // Reads the API key directly and not through `model`, so the format is known even while
    // another backend is chosen.
    const auto selection = providers.resolve(stringAt(preferences(), "agentModel.api"));
    return selection ? std::optional<AIFormat>(selection->first.apiFormat()) : std::nullopt;
}

std::string AgentChat::instructions() const {
    const std::string stored = stringAt(preferences(), "agentLanguage");
    // A recognised stored language becomes a firm order to reply in it. Otherwise the app's
    // language is named only as a fallback for when the model can't tell the user's.
    if (const std::optional<AppLanguage> language = enumFromName<AppLanguage>(stored)) {
        return ChatTexts::instructions(" Always reply in " +
                                       std::string(ChatTexts::languageName(enumName(resolved(*language)))) + ".");
    }
    return ChatTexts::instructions(" If you can't tell, use " +
                                   std::string(ChatTexts::languageName(enumName(resolved(L10n::language())))) +
                                   ", the app's language.");
}

std::int64_t AgentChat::historyDays() const {
    const JSONValue stored = preferences().value("chatHistoryDays");
    if (stored.kind() != JSONValue::Kind::number) return 90;
    const double days = *stored.number();
    // Accepts whole numbers only, by converting there and back: 30.0 gives 30, while 30.5 becomes
    // 30, no longer matches and gives 90. Zero and negative whole numbers pass unchanged.
    return days == static_cast<double>(static_cast<std::int64_t>(days)) ? static_cast<std::int64_t>(days) : 90;
}

std::optional<AIModel> AgentChat::capabilityHint() const {
    const auto selection = apiSelection();
    // There is a hint only for a resolved API model that isn't recommended and whose id isn't yet
    // in the list of dismissed ones.
    if (!selection || selection->second.recommended) return std::nullopt;
    const JSONValue seen = preferences().value("aiHintSeen");
    const std::string chosen = model();
    if (const JSONValue::Array* list = seen.array()) {
        for (const JSONValue& entry : *list)
            if (entry.stringView() == std::optional<std::string_view>(chosen)) return std::nullopt;
    }
    return selection->second;
}

void AgentChat::dismissCapabilityHint() {
    JSONValue::Array seen;
    if (const JSONValue::Array* list = preferences().value("aiHintSeen").array()) seen = *list;
    seen.emplace_back(model());
    writePreference("aiHintSeen", JSONValue(std::move(seen)));
    // Sets the model to what it already is, for the sake of `settingsChanged`, which lets
    // listeners ask for the hint again. The format stays the same, so no new chat starts.
    setModel(model());
}

// Attachments.

void AgentChat::attach(const std::vector<std::filesystem::path>& files) {
    bool changed = false;
    for (const std::filesystem::path& file : files) {
        // Paths are compared as written, so two spellings of the same file count as two. The order
        // of attaching is kept, and one signal covers the whole batch.
        if (std::find(attachments_.begin(), attachments_.end(), file) != attachments_.end()) continue;
        attachments_.push_back(file);
        changed = true;
    }
    if (changed) Q_EMIT attachmentsChanged();
}

void AgentChat::setAttachments(std::vector<std::filesystem::path> files) {
    if (files == attachments_) return;
    attachments_ = std::move(files);
    Q_EMIT attachmentsChanged();
}

std::filesystem::path AgentChat::workingDirectory() const {
    const std::filesystem::path folder = options_.dataFolder / "Agent";
    try {
        // A folder that can't be made isn't reported here; the path is returned all the same.
        makePrivateFolders(folder);
    } catch (const FileError&) {
    }
    return folder;
}

std::vector<std::filesystem::path> AgentChat::copyAttachments() const {
    std::vector<std::filesystem::path> copies;
    if (attachments_.empty()) return copies;
    // Every call gets a folder with a random name, so files of the same name from different
    // messages don't meet. The result can be shorter than `attachments_`, so the two lists must
    // not be matched by position.
    const std::filesystem::path folder = workingDirectory() / "Files" / Uuid::random().toString();
    try {
        makePrivateFolders(folder);
    } catch (const FileError&) {
    }
    for (const std::filesystem::path& file : attachments_) {
        // A second file of the same name is left out, as is one that cannot be read. A copy is
        // the user's alone (0600), whatever the bits of the file it was made from.
        try {
            copies.push_back(writeNewFile(folder, file.stem().string(), file.extension().string(), readFile(file),
                                          NewFileName::exact));
        } catch (const FileError&) {
        }
    }
    return copies;
}

// History.

std::filesystem::path AgentChat::historyFile() const { return ChatHistory::file(options_.dataFolder, *booksID_); }

std::string AgentChat::title() const {
    // A saved title wins; before the first save the title comes from the first question.
    for (const ChatThread& thread : threads_)
        if (thread.id == currentID_) return thread.title;
    for (const ChatMessage& message : messages_)
        if (message.role == ChatMessage::Role::user) return ChatTexts::title(message.text);
    return "New chat";
}

std::optional<ChatThread> AgentChat::openThread() const {
    const auto firstQuestion = std::find_if(messages_.begin(), messages_.end(),
                                            [](const ChatMessage& m) { return m.role == ChatMessage::Role::user; });
    // Without a question there is no thread, which keeps empty chats out of the history and the
    // list.
    if (firstQuestion == messages_.end()) return std::nullopt;
    ChatThread thread;
    thread.id = currentID_;
    thread.title = ChatTexts::title(firstQuestion->text);
    // Keeps the title the thread was first saved with, even when its first question has since been
    // taken back.
    for (const ChatThread& saved : threads_)
        if (saved.id == currentID_) thread.title = saved.title;
    thread.updated = Clock::now();
    thread.backend = backend_;
    thread.sessionID = stream_.sessionID;
    thread.messages = messages_;
    thread.tokens = stream_.tokens;
    thread.cost = stream_.cost;
    // Only the API backend fills the raw messages; the other backends go on from `sessionID`.
    if (backend_ == AgentBackend::api) thread.apiMessages = apiMessages_;
    return thread;
}

std::vector<ChatThread> AgentChat::listedThreads() const {
    std::vector<ChatThread> listed = threads_;
    const bool saved = std::any_of(listed.begin(), listed.end(), [&](const ChatThread& t) { return t.id == currentID_; });
    // An open chat that was never saved is shown on top, but only in this copy; `threads_` isn't
    // touched.
    if (!saved)
        if (std::optional<ChatThread> open = openThread()) listed.insert(listed.begin(), std::move(*open));
    return listed;
}

void AgentChat::save() {
    if (!booksID_) return;
    if (std::optional<ChatThread> thread = openThread()) {
        // The old copy goes and the new one enters at the front, so the thread last saved leads
        // the list.
        std::erase_if(threads_, [&](const ChatThread& t) { return t.id == currentID_; });
        threads_.insert(threads_.begin(), std::move(*thread));
    }
    ChatHistory::prune(threads_, historyDays(), Clock::now(), currentID_);
    try {
        ChatHistory::write(historyFile(), threads_);
    } catch (const std::exception&) {
        // Kept in memory; the next save tries again.
    }
    Q_EMIT threadsChanged();
}

void AgentChat::use(const Uuid& books) {
    if (booksID_ == books) return;
    // Must come before the new id is set: `newChat` saves the open thread into the file that
    // `booksID_` names. On the first call there are no books yet, so messages already present stay
    // and will be saved with these.
    if (booksID_) newChat();
    booksID_ = books;
    ChatHistory::Read read = ChatHistory::read(historyFile());
    threads_ = std::move(read.threads);
    historyProblem_ = std::move(read.problem);
    ChatHistory::prune(threads_, historyDays(), Clock::now(), currentID_);
    Q_EMIT threadsChanged();
}

void AgentChat::emptyThread() {
    messages_.clear();
    stream_ = AgentStream{};
    apiMessages_.clear();
    // A fresh id makes the next save add a thread instead of replacing the one just left. This
    // neither stops a run nor saves; callers do that first where it is needed.
    currentID_ = Uuid::random();
    Q_EMIT messagesChanged();
    Q_EMIT usageChanged();
    Q_EMIT threadsChanged();
}

void AgentChat::open(const ChatThread& thread) {
    if (thread.id == currentID_) return;
    // The run is stopped and the open thread saved while its messages, stream and id are still in
    // place; everything below overwrites them.
    stop();
    save();
    isOpeningThread_ = true;
    setBackend(thread.backend);
    isOpeningThread_ = false;
    currentID_ = thread.id;
    apiMessages_ = thread.apiMessages.value_or(std::vector<JSONValue>{});
    messages_ = thread.messages;
    // Starts from a clean stream and carries over only the session, the tokens and the cost, so no
    // leftover of the previous run gets into this thread.
    stream_ = AgentStream{};
    stream_.sessionID = thread.sessionID;
    stream_.tokens = thread.tokens;
    stream_.cost = thread.cost;
    setAttachments({});
    Q_EMIT messagesChanged();
    Q_EMIT usageChanged();
    Q_EMIT threadsChanged();
}

void AgentChat::remove(const ChatThread& thread) {
    // The open thread has to be emptied first, or the save below would build it from the messages
    // and put it back.
    if (thread.id == currentID_) emptyThread();
    std::erase_if(threads_, [&](const ChatThread& t) { return t.id == thread.id; });
    save();
}

void AgentChat::clearHistory() {
    stop();
    threads_.clear();
    // With no messages left and the list empty, the save writes an empty history instead of
    // keeping the open chat.
    emptyThread();
    save();
}

void AgentChat::newChat() {
    // Stop, save, then empty: the save needs the messages that `emptyThread` throws away.
    stop();
    save();
    emptyThread();
    setAttachments({});
}

void AgentChat::decide(ChatDecision decision, const Uuid& messageID) {
    const auto found = std::find_if(messages_.begin(), messages_.end(), [&](const ChatMessage& m) { return m.id == messageID; });
    // The message may be gone by the time the user decides; then nothing changes.
    if (found == messages_.end()) return;
    found->decide(std::move(decision));
    Q_EMIT messagesChanged();
    save();
}

std::optional<std::string> AgentChat::takeBackLastQuestion() {
    // Refused during a run, because the reply being written is found by its index and erasing
    // messages would shift it.
    if (isRunning_) return std::nullopt;
    const auto last = std::find_if(messages_.rbegin(), messages_.rend(),
                                   [](const ChatMessage& m) { return m.role == ChatMessage::Role::user; });
    if (last == messages_.rend()) return std::nullopt;
    std::string text = last->text;
    // The base of a reverse iterator lies one past its element, so `prev` leads back to the
    // question. With question 0, answer 1, question 2 and answer 3, the search stops at 2, the
    // base is 3, and 2 and 3 are erased.
    messages_.erase(std::prev(last.base()), messages_.end());
    Q_EMIT messagesChanged();
    save();
    return text;
}

void AgentChat::retry(AppStore& store) {
    if (isRunning_ || messages_.empty()) return;
    const auto last = std::find_if(messages_.rbegin(), messages_.rend(),
                                   [](const ChatMessage& m) { return m.role == ChatMessage::Role::user; });
    if (last == messages_.rend()) return;
    // Copied first, as the erase below destroys the message it comes from. The question goes too,
    // because the text is then sent anew.
    const std::string text = last->text;
    messages_.erase(std::prev(last.base()), messages_.end());
    Q_EMIT messagesChanged();
    send(QString::fromStdString(text), store);
}

// Replay.

void AgentChat::replay(const std::string& question, const std::vector<std::string>& events, AgentBackend backend) {
    // Plays recorded events through the same handling as live ones. The flag keeps the change of
    // backend from starting a new chat, so question and reply are added to the messages already
    // there.
    isOpeningThread_ = true;
    setBackend(backend);
    isOpeningThread_ = false;
    messages_.push_back(ChatMessage::make(ChatMessage::Role::user, question));
    ChatMessage reply = ChatMessage::make(ChatMessage::Role::assistant, "");
    reply.steps.emplace();
    reply.model = "Sonnet";
    messages_.push_back(std::move(reply));
    setWritingID(messages_.back().id);
    // The reply is the last message: in an empty chat the question is 0 and the reply 1. The
    // events below are applied to this index.
    const std::size_t index = messages_.size() - 1;
    runningIndex_ = index;
    stoppedIndex_.reset();
    setRunning(true);
    stream_.streamedThisRun = false;
    for (const std::string& line : events) {
        // The mark was cleared above, so it matches only if handling an event stopped this reply;
        // the remaining events are then skipped.
        if (stoppedIndex_ == index) break;
        handle(line, index);
    }
    Q_EMIT messagesChanged();
}

std::vector<std::string> AgentChat::suggestions(Screen screen) {
    using S = Screen;
    // Each case gives three questions. Screens with stacked labels share a set, and a screen
    // without a case of its own gets the general questions at the end.
    switch (screen) {
    case S::overview: return {textKey("Explain this month’s profit"), textKey("What’s overdue?"), textKey("Am I on pace for my goals?")};
    case S::analytics: return {textKey("Explain what changed this month"), textKey("Why did costs move?"), textKey("What drives recurring revenue?")};
    case S::planner:
        return {textKey("How long does my cash last?"), textKey("Stress-test my scenario: what could break it?"),
                textKey("Suggest budgets from my spending")};
    case S::goals: return {textKey("Suggest 3 goals for my business"), textKey("Write a progress note on my goals"), textKey("Which goal is most at risk?")};
    case S::transactions:
    case S::journal:
        return {textKey("Find uncategorised or odd entries"), textKey("Summarise this month’s spending"), textKey("Draft an entry for a bill I paid")};
    case S::invoices: return {textKey("Who should I chase first?"), textKey("Draft a payment reminder"), textKey("Split an invoice into payments")};
    case S::bills: return {textKey("What do I have to pay this week?"), textKey("Draft a bill from a receipt"), textKey("Which vendors cost the most?")};
    case S::banking:
    case S::reconciliation:
        return {textKey("Help me reconcile this account"), textKey("Import a bank statement"), textKey("Find payments without an entry")};
    case S::taxes: return {textKey("How much tax should I set aside?"), textKey("Check my tax codes"), textKey("What’s due next?")};
    case S::profitAndLoss:
    case S::balanceSheet:
    case S::cashFlow:
    case S::trialBalance:
    case S::aging: return {textKey("Explain this report"), textKey("Compare with last period"), textKey("What should I look at?")};
    default: return {textKey("How did we do this month?"), textKey("Which invoices are overdue?"), textKey("How much should I set aside for tax?")};
    }
}

} // namespace kelvo

#include "moc_AgentChat.cpp"
