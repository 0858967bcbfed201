/*
 * Carries one question through a chat run. `send` checks it and passes it to `sendAPI` or to
 * `runProgram`, which starts a command-line agent as a child process. Its output lines reach
 * `handle`, where the backend's event parser updates the reply and hands over text for `reveal`;
 * `revealStep` moves that text into the message in pieces, and `finish` closes the reply after the
 * process exits. The callbacks find their reply by its position in `messages_`, and `generation_`,
 * raised by `runProgram` and `stop`, tells a late callback that its run is superseded. `runMode_`
 * must be set before the placeholder and the arguments are built.
 */
#include <algorithm>
#include <cstdio>

#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>

#include "app/ai/AgentProcess.h"
#include "app/ai/MCPChatClient.h"
#include "app/chat/AgentChat.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "core/base/UnicodeText.h"
#include "core/books/WorkspaceCore.h"
#include "core/books/WorkspaceFile.h"
#include "core/chat/ChatCeiling.h"
#include "core/chat/ChatTexts.h"
#include "core/chat/LineReader.h"
#include "core/json/JSONValue.h"
#include "core/json/Utf8.h"
#include "core/mcp/ChatKeys.h"
#include "core/money/Format.h"
#include "core/platform/Clock.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

namespace {

// Judges by the extension alone and never opens the file. Lowercasing comes first, so "scan.PNG"
// matches ".png"; a name without an extension matches nothing.
bool isImage(const std::filesystem::path& file) {
    std::string extension = UnicodeText::lowercased(file.extension().string());
    for (const char* image : {".png", ".jpg", ".jpeg", ".heic", ".gif", ".webp"})
        if (extension == image) return true;
    return false;
}

// Returns a string of its own, so that nothing refers to the temporary UTF-8 copy of `question`. A
// question of blanks alone comes out empty, which `send` refuses.
std::string trimmedQuestion(const QString& question) {
    return std::string(UnicodeText::trimmingWhitespace(question.toStdString()));
}

// ", which shows December 2025" for a whole month, ", which shows 2025-01-01 to 2025-03-31" for
// another range: what the page in sight shows, so that a question about "this month" means it.
std::string shownPeriodText(const std::optional<DateRange>& shown) {
    if (!shown) return {};
    // Both ends have to fit: 2025-12-01 to 2025-12-31 is a whole month, while 2025-01-01 to
    // 2025-03-31 is not, because the month of its first day ends on 2025-01-31.
    const bool wholeMonth = shown->from.day() == 1 && shown->to == shown->from.endOfMonth();
    return ", which shows " + (wholeMonth ? Format::formatted(shown->from, "yMMMM", true, "en")
                                          : shown->from.toString() + " to " + shown->to.toString());
}

} // namespace

// The note is in English whatever the interface language, since it is read by the agent. With no
// period shown, the middle piece is empty and the sentence still holds together.
std::string AgentChat::pageNote(const AppStore& store) {
    return "(The user is on the " + std::string(screenTitle(store.screen())) + " screen of Kelvo" +
           shownPeriodText(store.shownPeriod()) + "; today is " + store.today().toString() + ".)";
}

// Puts the page note before the question, then one "- path" line for each file. Without files the
// text ends with the question, so no heading stands over an empty list.
std::string AgentChat::prompt(const std::string& question, const AppStore& store,
                              const std::vector<std::filesystem::path>& files, bool apiWording) const {
    std::string text = pageNote(store) + " " + question;
    if (files.empty()) return text;
    text += apiWording ? "\n\nAttached files (their paths, for attach_file or import_statement):\n"
                       : "\n\nAttached files (read them; to keep one with a record use attach_file, for a bank "
                         "statement use import_statement):\n";
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The line feed goes before each path but the first, so the prompt doesn't end in a blank
        // line.
        if (i) text += '\n';
        text += "- " + files[i].string();
    }
    return text;
}

// Reads `runMode_` and not `mode()`, because `runProgram` may have lowered the run to asking only
// while the user's own choice stays as it was.
std::string AgentChat::systemText() const {
    return instructions() + (runMode_ == ChatMode::ask ? std::string(ChatTexts::askOnlySentence) : std::string());
}

// Gives the run a message to write into from the start. Its empty text matters later: `finish`
// takes a reply that is still empty, with nothing queued, for a missing one. The step list is
// created empty here, as `finish` marks steps done only where a list exists.
ChatMessage AgentChat::replyPlaceholder(const std::string& model) const {
    ChatMessage reply = ChatMessage::make(ChatMessage::Role::assistant, "");
    reply.steps.emplace();
    reply.model = model;
    reply.mode = runMode_;
    reply.agent = agentName();
    return reply;
}

// Builds the arguments that follow the program's name. `prompt` is used for Codex alone; Claude
// Code gets the same text through its standard input in `runProgram`. The API backend starts no
// program, so its list is empty.
std::vector<std::string> AgentChat::arguments(const std::string& prompt, const std::filesystem::path& file,
                                              const std::vector<std::filesystem::path>& files) const {
    if (backend_ == AgentBackend::api) return {};
    const std::string executable = options_.mcpExecutable.value_or(MCPChatClient::programPath()).string();
    // The agent reaches the books through an MCP server it starts with these arguments, on the
    // same file and in this run's mode. Both backends get the list as JSON, which keeps paths with
    // spaces or quotes intact.
    std::vector<std::string> server{"--mcp", "--chat", "--file", file.string()};
    for (std::string& argument : chatModeArguments(runMode_)) server.push_back(std::move(argument));
    JSONValue::Array serverArguments(server.begin(), server.end());
    const std::string instructionsText = systemText();

    if (backend_ == AgentBackend::claudeCode) {
        const JSONValue config = JSONValue::makeObject(
            {{"mcpServers",
              JSONValue::makeObject({{"kelvo", JSONValue::makeObject({{"command", executable},
                                                                       {"args", JSONValue(serverArguments)}})}})}});
        // `Read` is always in exactly one of the two tool lists: allowed when files are attached,
        // disallowed when there are none. A new tool needs the same care, so that it never stands
        // in both.
        std::vector<std::string> arguments{"-p",
                                           "--output-format",
                                           "stream-json",
                                           "--verbose",
                                           "--include-partial-messages",
                                           "--mcp-config",
                                           config.data(false),
                                           "--strict-mcp-config",
                                           "--allowedTools",
                                           files.empty() ? "mcp__kelvo" : "mcp__kelvo,Read",
                                           "--disallowedTools",
                                           std::string("Bash,Edit,Write,NotebookEdit,") + (files.empty() ? "Read," : "") +
                                               "Glob,Grep,WebFetch,WebSearch,Task",
                                           "--append-system-prompt",
                                           instructionsText};
        // The first file's folder stands for all of them, so the copies made for one run have to
        // share a folder.
        if (!files.empty()) arguments.insert(arguments.end(), {"--add-dir", files.front().parent_path().string()});
        if (const std::string chosen = model(); !chosen.empty()) arguments.insert(arguments.end(), {"--model", chosen});
        if (const std::string chosen = effort(); !chosen.empty()) arguments.insert(arguments.end(), {"--effort", chosen});
        // Continues the agent's earlier session, which already holds the conversation, so only the
        // new question has to be sent.
        if (stream_.sessionID) arguments.insert(arguments.end(), {"--resume", *stream_.sessionID});
        return arguments;
    }

    // Codex hands an MCP server only the variables it is told to: the chat key and the folders
    // of this user's files, so the server works on the same preferences and keys as this app.
    std::vector<std::string> options{"--json",
                                     "--skip-git-repo-check",
                                     "-s",
                                     "read-only",
                                     "-c",
                                     "mcp_servers.kelvo.command=" + JSONValue(executable).data(false),
                                     "-c",
                                     "mcp_servers.kelvo.args=" + JSONValue(serverArguments).data(false),
                                     "-c",
                                     "mcp_servers.kelvo.env_vars=[\"KELVO_CHAT_KEY\",\"XDG_CONFIG_HOME\",\"XDG_DATA_HOME\","
                                     "\"XDG_RUNTIME_DIR\"]",
                                     "-c",
                                     "mcp_servers.kelvo.default_tools_approval_mode=\"approve\""};
    if (const std::string chosen = model(); !chosen.empty()) options.insert(options.end(), {"-m", chosen});
    // The inner quotes belong to the value, as Codex reads `-c` values as TOML: "high" is passed
    // as model_reasoning_effort="high".
    if (const std::string chosen = effort(); !chosen.empty())
        options.insert(options.end(), {"-c", "model_reasoning_effort=\"" + chosen + "\""});
    // Only images go in as `-i`; other files reach Codex just through the paths listed in the
    // prompt.
    for (const std::filesystem::path& copy : files)
        if (isImage(copy)) options.insert(options.end(), {"-i", copy.string()});
    std::vector<std::string> arguments{"exec"};
    // The instructions travel in front of the first question, and a resumed session gets the
    // question alone. `resume` and the session's ID have to come directly after `exec`, before the
    // options.
    if (stream_.sessionID) {
        arguments.insert(arguments.end(), {"resume", *stream_.sessionID});
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back(prompt);
    } else {
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back(instructionsText + "\n\nUser: " + prompt);
    }
    return arguments;
}

// Does nothing for a blank question or while a run is going on, so two runs never share the state
// below. The question is added before the checks that can fail, so that a problem appears beneath
// it.
void AgentChat::send(const QString& question, AppStore& store) {
    const std::string text = trimmedQuestion(question);
    if (text.empty() || isRunning_) return;
    use(store.workspace().id);
    messages_.push_back(ChatMessage::make(ChatMessage::Role::user, text));
    if (!store.file()) {
        // Books kept only in memory leave nothing behind, their chat neither: it is not written.
        messages_.push_back(ChatMessage::make(
            ChatMessage::Role::error,
            "Save these books to a file first (File → New Workspace or Open). The agent reads the file."));
        Q_EMIT messagesChanged();
        return;
    }
    if (backend_ == AgentBackend::api) {
        sendAPI(text, store.file()->path(), store);
        return;
    }
    runProgram(text, store.file()->path(), store);
}

// Adds the problem as a message of its own and saves it together with the question. `runProgram`
// calls it before touching any run state, so there is nothing to undo.
void AgentChat::answerWithProblem(const std::string& text) {
    messages_.push_back(ChatMessage::make(ChatMessage::Role::error, text));
    Q_EMIT messagesChanged();
    save();
}

void AgentChat::runProgram(const std::string& question, const std::filesystem::path& file, AppStore& store) {
    const std::optional<std::filesystem::path> program = executable(backend_);
    if (!program) {
        answerWithProblem(kelvo::tr("%@ isn’t installed. Install it and sign in, or connect another AI app from AI agents.",
                                    std::string(AgentBackends::title(backend_)))
                              .toStdString());
        return;
    }
    // The agent's server reads the file, not this process's memory, so edits must be on disk
    // before it starts. The baseline is taken right after, while the books are still without the
    // agent's changes; `finish` derives the run's outcome from it.
    store.saveNow();
    const ReplyBaseline baseline(store.workspace());
    stream_.toolInputs.clear();
    // A read-only ceiling in the books' agent settings wins over the chosen mode. The result is
    // fixed here for the whole run, so the reply's label, the instructions and the server's
    // arguments agree.
    runMode_ = ChatCeiling(store.workspace().agentSettings, agentName()).readOnly ? ChatMode::ask : mode();
    const std::string label = model().empty() ? std::string(AgentBackends::title(backend_)) : modelTitle();
    messages_.push_back(replyPlaceholder(label));
    // The callbacks keep this position instead of a reference and compare it with the list's size
    // before use, as the list may have changed by then.
    const std::size_t index = messages_.size() - 1;
    runningIndex_ = index;
    stoppedIndex_.reset();
    setWritingID(messages_.back().id);
    stream_.streamedThisRun = false;
    runStart_ = Clock::now();
    runPrompt_ = question;
    // The callbacks hold this number by value. If this run is 5 and `stop` raises the counter to
    // 6, the late exit of run 5 finds 5 != 6 and leaves the running state alone.
    const std::uint64_t generation = ++generation_;
    setRunning(true);
    // The copies must be made before the attachments are cleared; the prompt and the arguments
    // both name the copies.
    const std::vector<std::filesystem::path> copies = copyAttachments();
    setAttachments({});
    Q_EMIT messagesChanged();

    const std::string sent = prompt(question, store, copies, false);

    QProcess* process = AgentProcess::make(*program, this->arguments(sent, file, copies), workingDirectory(), options_.home, this);
    process_ = process;
    QProcessEnvironment environment = process->processEnvironment();
    // The program's MCP server proves it serves this chat with a key it finds in its environment,
    // which only this user can read (never on a command line).
    try {
        chatKey_ = ChatKeys(ChatKeys::standardFolder()).issue();
        environment.insert(QStringLiteral("KELVO_CHAT_KEY"), QString::fromStdString(chatKey_));
    } catch (const std::exception&) {
        // The run goes on without a key, and the empty text tells the later steps that there is
        // none to revoke.
        chatKey_.clear();
    }
    // `processEnvironment` returned a copy, so the key reaches the program only through this call,
    // which has to come before the start.
    process->setProcessEnvironment(environment);

    // The reader is shared and may outlive the chat; this pointer turns null when the chat is
    // destroyed, and late lines are then dropped.
    QPointer<AgentChat> self(this);
    reader_ = std::make_shared<LineReader>([self, index](std::string line) {
        if (self) self->handle(line, index);
    });
    std::shared_ptr<LineReader> reader = reader_;
    auto errorText = std::make_shared<std::string>();
    AgentProcess::readOutput(process, this, reader, errorText);
    QPointer<AppStore> storeRef(&store);
    connect(process, &QProcess::finished, this,
            [this, process, reader, errorText, index, storeRef, baseline, generation](int code, QProcess::ExitStatus) {
                // A last line without a line feed counts before the reply is judged, so that a
                // reply in it is never taken for an empty one.
                AgentProcess::drainOutput(process, *reader, *errorText);
                // Comes after the last output is drained, so that no further signal of this
                // process reaches the chat while it waits for deletion.
                disconnect(process, nullptr, this, nullptr);
                process->deleteLater();
                // A newer run may already have put its own process here, which must stay. The key
                // below is guarded by the run's number for the same reason.
                if (process_ == process) process_ = nullptr;
                if (!chatKey_.empty() && generation == generation_) {
                    ChatKeys(ChatKeys::standardFolder()).revoke(chatKey_);
                    chatKey_.clear();
                }
                finish(index, code, Utf8::repaired(*errorText), storeRef.data(), baseline, generation);
            });
    connect(process, &QProcess::errorOccurred, this, [this, process, index, generation](QProcess::ProcessError error) {
        // Only a failed start is handled here, because `finished` never follows it. After a crash
        // `finished` does arrive and closes the reply.
        if (error != QProcess::FailedToStart || generation != generation_) return;
        const QString reason = process->errorString();
        process->deleteLater();
        process_ = nullptr;
        setRunning(false);
        if (index < messages_.size()) {
            messages_[index] = ChatMessage::make(
                ChatMessage::Role::error,
                kelvo::tr("Couldn’t start %@: %@", std::string(AgentBackends::title(backend_)), reason).toStdString());
            Q_EMIT messagesChanged();
        }
        setWritingID(std::nullopt);
        // No program answers: the question is kept with the reason, as an answered one is.
        save();
    });
    // Both connections are made before this call, as a failure may be reported from within it.
    process->start();
    if (!process->waitForStarted(10000)) return; // errorOccurred turned the reply into the failure
    // Claude Code reads its question from standard input; Codex already has it as an argument. The
    // channel is closed for both, since a program may otherwise wait for more input.
    if (backend_ == AgentBackend::claudeCode) process->write(sent.data(), static_cast<qint64>(sent.size()));
    process->closeWriteChannel();
}

// Applies one output line to the reply. Lines that still arrive for a stopped reply are dropped,
// and so is output that isn't JSON, which therefore doesn't end the run.
void AgentChat::handle(const std::string& line, std::size_t index) {
    if (stoppedIndex_ == index || index >= messages_.size()) return;
    JSONValue event;
    try {
        event = JSONValue::parse(line, 1u << 22);
    } catch (const std::exception&) {
        return;
    }
    StreamEffects effects;
    // Remembered before the parser changes `stream_`, so that `usageChanged` is emitted only when
    // the tokens or the cost really moved.
    const std::int64_t tokens = stream_.tokens;
    const std::optional<double> cost = stream_.cost;
    if (backend_ == AgentBackend::claudeCode)
        effects = ClaudeEvents::handle(event, messages_[index], stream_);
    else if (backend_ == AgentBackend::codex)
        effects = CodexEvents::handle(event, messages_[index], stream_);
    else
        return;
    applyEffects(std::move(effects), index);
    if (tokens != stream_.tokens || cost != stream_.cost) Q_EMIT usageChanged();
    Q_EMIT messagesChanged();
}

void AgentChat::applyEffects(StreamEffects effects, std::size_t index) {
    if (effects.limits) setLimits(std::move(*effects.limits));
    for (const std::string& text : effects.reveal) reveal(text, index);
}

// Queues text, with a blank line between pieces: "A" and then "B" become "A\n\nB", while the first
// piece of an empty reply gets none. A running timer picks up the addition by itself, so the
// target is set only when it starts.
void AgentChat::reveal(const std::string& text, std::size_t index) {
    if (index >= messages_.size()) return;
    const bool separate = !messages_[index].text.empty() || !revealQueue_.empty();
    revealQueue_ += (separate ? "\n\n" : "") + text;
    if (revealTimer_.isActive()) return;
    revealTarget_ = messages_[index].id;
    revealTimer_.start();
}

void AgentChat::revealStep() {
    // When the run ended before its text was fully shown, `finish` left the writing mark in place,
    // and it is cleared here. Saving again stores the complete text.
    if (revealQueue_.empty()) {
        revealTimer_.stop();
        revealTarget_.reset();
        if (!isRunning_) {
            setWritingID(std::nullopt);
            save();
        }
        return;
    }
    // Qualified because the member of the same name would otherwise hide the function that chooses
    // the length of the next piece.
    const std::size_t take = kelvo::revealStep(revealQueue_);
    const std::string chunk = revealQueue_.substr(0, take);
    revealQueue_.erase(0, take);
    for (ChatMessage& message : messages_) {
        if (message.id != revealTarget_) continue;
        message.text += chunk;
        Q_EMIT messagesChanged();
        break;
    }
}

// Raises the run's number first, so that callbacks arriving from now on count as superseded. The
// reply keeps the text it has and is marked as stopped.
void AgentChat::stop() {
    ++generation_;
    if (runningIndex_ && *runningIndex_ < messages_.size() && isRunning_) {
        stoppedIndex_ = runningIndex_;
        ChatMessage& reply = messages_[*runningIndex_];
        if (reply.role == ChatMessage::Role::error) {
            reply.role = ChatMessage::Role::assistant;
            reply.text.clear();
        }
        reply.stopped = true;
        Q_EMIT messagesChanged();
    }
    revealTimer_.stop();
    // Text still waiting is added at once, so nothing already received is lost. This has to happen
    // before the queue and the writing mark are cleared.
    if (writingID_) {
        for (ChatMessage& message : messages_)
            if (message.id == *writingID_) message.text += revealQueue_;
    }
    revealQueue_.clear();
    revealTarget_.reset();
    setWritingID(std::nullopt);
    // Its exit still arrives and is told apart by its run's number.
    AgentProcess::end(process_);
    process_ = nullptr;
    apiCancel_.cancel();
    // A fresh token, as the cancelled one would cancel the next API run too.
    apiCancel_ = CancelToken();
    closeMCP();
    if (!chatKey_.empty()) {
        ChatKeys(ChatKeys::standardFolder()).revoke(chatKey_);
        chatKey_.clear();
    }
    setRunning(false);
}

// Closes the reply after the process has exited, for stopped runs as well. `store` is null when
// the books' store was destroyed in the meantime; the steps that need it are then skipped.
void AgentChat::finish(std::size_t index, int status, const std::string& errorText, AppStore* store,
                       const ReplyBaseline& baseline, std::uint64_t generation) {
    // A run the user stopped has its number superseded; its reply was marked when it stopped.
    const bool current = generation == generation_;
    if (current) setRunning(false);
    // While text is still being revealed the mark stays, and `revealStep` removes it at the end.
    if (current && !revealTimer_.isActive()) setWritingID(std::nullopt);
    const bool valid = index < messages_.size();
    if (valid) {
        ChatMessage& reply = messages_[index];
        reply.seconds = Clock::now() - runStart_;
        if (reply.steps)
            for (ChatStep& step : *reply.steps) step.done = true;
    }
    if (backend_ == AgentBackend::codex && stream_.sessionID) {
        if (auto limits = CodexEvents::limits(AgentBackends::codexFolder(options_.home), *stream_.sessionID)) setLimits(std::move(*limits));
    }
    AIProviderStore& providers = options_.providers ? *options_.providers : AIProviderStore::shared();
    AIUsageRecord record;
    record.date = Clock::now();
    record.source = std::string(enumName(backend_));
    const std::string title = modelTitle();
    record.model = title.empty() ? std::string(AgentBackends::title(backend_)) : title;
    // Counted for each run that reaches this point, even a stopped one or one whose message is
    // gone.
    record.messages = 1;
    record.chat = currentID_;
    providers.record(std::move(record));
    if (store) {
        // The agent's changes were made through the file, so they must be loaded before the prompt
        // is attached and before the history and the outcome are read below.
        store->reloadIfChangedOnDisk();
        store->attachPrompt(runPrompt_, runStart_);
    }
    if (!valid) return;
    ChatMessage& reply = messages_[index];
    if (stoppedIndex_ != index) {
        if (current) runningIndex_.reset();
        // Text still in the queue counts as a reply. Only when both are empty, and no error is
        // shown yet, is an explanation put in.
        if (reply.text.empty() && revealQueue_.empty() && reply.role != ChatMessage::Role::error) {
            reply.role = ChatMessage::Role::error;
            const std::string trimmed(UnicodeText::trimmingWhitespace(errorText));
            if (status == 15) {
                reply.text = "Stopped.";
            } else if (!trimmed.empty()) {
                // Keeps the end of long error output: of 1000 characters, the last 400.
                reply.text = UnicodeText::suffixCharacters(trimmed, 400);
            } else {
                reply.text = kelvo::tr("%@ exited without a reply. Make sure you’re signed in (run `%@` once in a terminal).",
                                       std::string(AgentBackends::title(backend_)),
                                       std::string(AgentBackends::command(backend_)))
                                 .toStdString();
            }
        }
    } else {
        stoppedIndex_.reset();
        runningIndex_.reset();
        if (reply.role == ChatMessage::Role::error) reply.role = ChatMessage::Role::assistant;
        reply.stopped = true;
        bool changed = false;
        // One agent change dated at or after the run's start is enough to tell the user that the
        // books were altered before the stop.
        if (store)
            for (const ChangeSet& set : store->workspace().history)
                changed = changed || (set.author.kind == ChangeAuthor::Kind::agent && set.date >= runStart_);
        reply.changedBeforeStop = changed;
    }
    if (store) reply.record(baseline.outcome(store->workspace(), runStart_));
    Q_EMIT messagesChanged();
    Q_EMIT runningChanged();
    save();
}

} // namespace kelvo
