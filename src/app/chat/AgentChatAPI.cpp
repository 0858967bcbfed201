/*
 * Runs a question against a configured AI provider as a loop of passes, each one request followed
 * by the tool calls its reply asks for. sendAPI checks the choice of model, the limit and the key,
 * sets up a shared ApiRun and starts an MCP child; once the tool list is in, pass, callTools and
 * endPasses hand the run to one another until a reply asks for no tools or something ends it.
 * While the chat lives, a run that was set up ends in finishAPI, which acts in full only for the
 * run that apiRun_ still names. The requests are sent off the main thread; the chat's messages,
 * usage and provider history are changed in the callbacks that follow.
 */
#include <QPointer>

#include "app/ai/MCPChatClient.h"
#include "app/ai/OffThread.h"
#include "app/chat/AgentChat.h"
#include "app/chat/OwnServerText.h"
#include "app/l10n/Tr.h"
#include "app/store/AppStoreCore.h"
#include "core/books/WorkspaceCore.h"
#include "core/chat/ChatCeiling.h"
#include "core/chat/ChatTexts.h"
#include "core/json/JSONValue.h"
#include "core/platform/Clock.h"
#include "core/provider/AICatalog.h"
#include "core/provider/AIClient.h"
#include "core/provider/AIError.h"
#include "core/records/ChangeSet.h"

namespace kelvo {

/// One question on the API back end: what its passes share. Owned by the callbacks of its
/// steps; the chat knows it as the run going now (`current`).
struct AgentChat::ApiRun {
    // Shared because the request uses it off the main thread, while the run itself is kept alive
    // by the callbacks that hold it.
    std::shared_ptr<AIClient> client;
    AIProvider provider;
    AIModel model;
    std::string system;
    std::string effort;
    // Position of the reply in messages_. The list can be replaced while a request is under way,
    // so each use checks it against the size first.
    std::size_t index = 0;
    QPointer<AppStore> store;
    ReplyBaseline baseline;
    std::vector<AITool> tools;
    // Passes completed before the one going now: 0 during the first request, 29 during the
    // thirtieth.
    int passes = 0;
    CancelToken cancel;
    // The child this run started. Comparing it with the chat's mcp_ shows whether the run still
    // has its tools or another run's child has taken their place.
    QPointer<MCPChatClient> mcp;
};

namespace {

// Adds a paragraph after a blank line: "a" and "b" give "a", an empty line, "b". An empty addition
// changes nothing, so a pass with only tool calls leaves no gap in the text.
void appendParagraph(std::string& text, const std::string& addition) {
    if (addition.empty()) return;
    if (!text.empty()) text += "\n\n";
    text += addition;
}

// The last message asks for tools: an OpenAI-format "tool_calls" list with elements, or an
// Anthropic-format "tool_use" block.
bool asksForTools(const JSONValue& message) {
    if (message["role"] == nullptr || message["role"]->stringView() != std::optional<std::string_view>("assistant"))
        return false;
    // An empty "tool_calls" list asks for nothing, so it does not count.
    if (const JSONValue* calls = message["tool_calls"]; calls && calls->array() && !calls->array()->empty()) return true;
    if (const JSONValue* content = message["content"]; content && content->array())
        for (const JSONValue& block : *content->array())
            if (block["type"] && block["type"]->stringView() == std::optional<std::string_view>("tool_use")) return true;
    return false;
}

} // namespace

void AgentChat::closeMCP() {
    if (!mcp_) return;
    // Out of reach first: the requests its closing fails may ask for it again.
    QPointer<MCPChatClient> closing = mcp_;
    mcp_ = nullptr;
    closing->close();
    // Deletion is deferred because this can run inside one of the client's own callbacks, as when
    // a failed tool list leads to finishAPI. The pointer is tested again since closing may already
    // have destroyed the object.
    if (closing) closing->deleteLater();
}

void AgentChat::sendAPI(const std::string& question, const std::filesystem::path& file, AppStore& store) {
    AIProviderStore& providers = options_.providers ? *options_.providers : AIProviderStore::shared();
    const std::optional<AIProviderStore::Selection> selection = apiSelection();
    if (!selection) {
        answerWithProblem(kelvo::tr("Choose a model at the bottom of the chat, or add one in Settings → AI agents.").toStdString());
        return;
    }
    const auto& [provider, model] = *selection;
    // A provider over its limit gets an assistant message that carries the provider's id instead
    // of text. It is saved at once, and no run starts.
    if (!AILimit::allows(provider, providers.log(), Clock::now())) {
        ChatMessage notice = ChatMessage::make(ChatMessage::Role::assistant, "");
        notice.limit = provider.id.toString();
        messages_.push_back(std::move(notice));
        Q_EMIT messagesChanged();
        save();
        return;
    }
    const std::string key = providers.key(provider.id).value_or("");
    // Local and custom providers may work without a key; for the others an empty key ends here,
    // before a request is made.
    if (!(provider.isLocal() || provider.kind == AIProviderKind::custom || !key.empty())) {
        answerWithProblem(kelvo::tr("The key for %@ is missing. Add it again in Settings → AI agents.", provider.name).toStdString());
        return;
    }

    // The MCP child works on the books file, so edits still in memory must be on disk before it
    // starts. The baseline is taken after this, so that the outcome counts from the state the
    // child finds.
    store.saveNow();
    auto run = std::make_shared<ApiRun>();
    run->baseline = ReplyBaseline(store.workspace());
    // A read-only ceiling for this agent in the books overrides the user's choice of mode.
    runMode_ = ChatCeiling(store.workspace().agentSettings, agentName()).readOnly ? ChatMode::ask : mode();
    messages_.push_back(replyPlaceholder(model.title));
    run->index = messages_.size() - 1;
    runningIndex_ = run->index;
    stoppedIndex_.reset();
    // Taken from the placeholder just added, so the screens show that message as in progress.
    setWritingID(messages_.back().id);
    runStart_ = Clock::now();
    runPrompt_ = question;
    replyUnpriced_ = false;
    ++generation_;
    setRunning(true);

    // The copies come first: setAttachments then empties the list that copyAttachments reads.
    const std::vector<std::filesystem::path> copies = copyAttachments();
    setAttachments({});
    std::vector<AIAttachment> files;
    for (const std::filesystem::path& copy : copies)
        if (std::optional<AIAttachment> read = AIAttachment::fromFile(copy)) files.push_back(std::move(*read));
    apiMessages_.push_back(AIClient::userMessage(prompt(question, store, copies, true), files, provider));
    Q_EMIT messagesChanged();

    run->client = std::make_shared<AIClient>(provider, key, providers.transport());
    run->provider = provider;
    run->model = model;
    run->system = systemText() + " Use only the Kelvo tools you are given.";
    run->effort = effort();
    run->store = &store;
    // A new token for each run, so that cancelling an earlier question cannot end this one.
    apiCancel_ = CancelToken();
    run->cancel = apiCancel_;
    // Must be set before anything below can fail: finishAPI compares the run with apiRun_, and a
    // run not known there would return early and leave the chat marked as running.
    apiRun_ = run;

    try {
        // Closing the previous child fails the requests waiting on it. Their callbacks may come
        // back here with the old run, which apiRun_ no longer names, so they cannot end the new
        // one.
        closeMCP();
        mcp_ = new MCPChatClient(file, model.title, runMode_, options_.mcpExecutable, this);
        run->mcp = mcp_;
    } catch (const AIError& error) {
        finishAPI(run, error.message());
        return;
    }
    QPointer<AgentChat> self(this);
    mcp_->tools([self, run](MCPChatClient::ToolList list) {
        if (!self) return;
        if (list.error) {
            // After a stop the error is only the child going away, so it is not shown as a
            // failure.
            self->finishAPI(run, run->cancel.isCancelled() ? std::nullopt : list.error);
            return;
        }
        if (run->cancel.isCancelled()) {
            self->finishAPI(run, std::nullopt);
            return;
        }
        run->tools = std::move(list.tools);
        self->pass(run);
    });
}

void AgentChat::pass(std::shared_ptr<ApiRun> run) {
    // Carries the outcome from the request to the callback. Exceptions are caught where the
    // request runs and turned into one of these fields; an answer with neither reply, error nor
    // cancellation is told by its failure text.
    struct Answer {
        std::optional<AIReply> reply;
        std::optional<AIError> error;
        bool cancelled = false;
        std::string failure;
    };
    auto answer = std::make_shared<Answer>();
    // A copy, so that the request never reads apiMessages_ while the main thread changes it.
    const std::vector<JSONValue> history = apiMessages_;
    QPointer<AgentChat> self(this);
    OffThread::run(
        this,
        [run, history, answer] {
            try {
                answer->reply = run->client->send(run->model, run->system, run->tools, history, run->effort, 16000,
                                                  std::nullopt, run->cancel);
            } catch (const CancelledError&) {
                answer->cancelled = true;
            } catch (const AIError& error) {
                answer->error = error;
            } catch (const std::exception& error) {
                answer->failure = error.what();
            }
        },
        [self, run, answer] {
            if (!self) return;
            if (answer->cancelled) {
                self->finishAPI(run, std::nullopt);
                return;
            }
            if (answer->error) {
                // Status 404 is taken to mean that the provider no longer has the model, which is
                // then marked unavailable in the store besides being told in the chat.
                if (answer->error->status() == 404) {
                    AIProviderStore& providers =
                        self->options_.providers ? *self->options_.providers : AIProviderStore::shared();
                    providers.markUnavailable(run->model.id, run->provider.id);
                    self->finishAPI(run, kelvo::tr("%@ doesn’t offer %@ any more. Pick another model at the bottom "
                                                   "of the chat.",
                                                   run->provider.name, run->model.title)
                                             .toStdString());
                    return;
                }
                self->finishAPI(run, failureText(*answer->error, run->provider));
                return;
            }
            if (!answer->reply) {
                self->finishAPI(run, answer->failure);
                return;
            }
            if (run->cancel.isCancelled()) {
                // A reply that arrives after the stop is neither kept nor charged.
                self->leavePasses(run);
                return;
            }
            AIReply reply = std::move(*answer->reply);
            // The assistant's message is kept as the provider format has it, ahead of the tool
            // results that callTools adds, because the next pass sends both back in this order.
            self->apiMessages_.push_back(reply.assistant);
            self->charge(reply, run->provider, run->model, run->index);
            if (run->index >= self->messages_.size()) {
                self->finishAPI(run, std::nullopt);
                return;
            }
            ChatMessage& message = self->messages_[run->index];
            appendParagraph(message.text, reply.text);
            if (reply.thinking) {
                std::string thinking = message.thinking.value_or("");
                appendParagraph(thinking, *reply.thinking);
                message.thinking = std::move(thinking);
            }
            Q_EMIT self->messagesChanged();
            if (reply.refused) {
                // Text the model did write, in this pass or an earlier one, stands; the sentence
                // only fills an empty reply.
                if (message.text.empty())
                    message.text = kelvo::tr("%@ declined this request. Try rewording it, or use another model.",
                                             run->model.title)
                                       .toStdString();
                self->leavePasses(run);
                return;
            }
            // No tool calls means the model has finished its answer, so the loop ends here.
            if (reply.calls.empty()) {
                if (reply.truncated)
                    appendParagraph(message.text, kelvo::tr("(The reply was cut off at its length limit.)").toStdString());
                self->leavePasses(run);
                return;
            }
            self->callTools(run, std::move(reply.calls), 0, std::make_shared<std::vector<AIToolResult>>());
        });
}

// Answers the calls one after another, each answer starting the next. With two calls, next goes 0,
// 1, 2; at 2 both results join the history together and the pass ends. A call that fails still
// yields a result, since the provider expects one for every call it made.
void AgentChat::callTools(std::shared_ptr<ApiRun> run, std::vector<AIToolCall> calls, std::size_t next,
                          std::shared_ptr<std::vector<AIToolResult>> results) {
    if (next == calls.size()) {
        for (JSONValue& message : AIClient::toolResults(*results, run->provider.apiFormat()))
            apiMessages_.push_back(std::move(message));
        endPasses(run);
        return;
    }
    // A copy, because the whole list is moved into the callback below while this call's name and
    // arguments are still needed.
    const AIToolCall call = calls[next];
    if (run->index < messages_.size()) {
        ChatMessage& message = messages_[run->index];
        if (!message.steps) message.steps.emplace();
        ChatStep step{call.id, call.name};
        step.input = call.badArguments ? std::nullopt : ChatStep::inputText(&call.arguments);
        message.steps->push_back(std::move(step));
        Q_EMIT messagesChanged();
    }
    QPointer<AgentChat> self(this);
    auto answered = [self, run, calls = std::move(calls), next, results, id = call.id](std::string text, bool isError) mutable {
        if (!self) return;
        if (run->index < self->messages_.size()) {
            // Looked up again by id, since the message list and its steps may have changed while
            // the tool ran.
            if (ChatStep* step = self->messages_[run->index].step(id)) {
                step->done = true;
                const JSONValue shown(text);
                if (isError) {
                    step->failed = true;
                    step->error = ChatStep::resultText(&shown);
                } else {
                    step->result = ChatStep::resultText(&shown);
                }
            }
            Q_EMIT self->messagesChanged();
        }
        results->push_back(AIToolResult{id, std::move(text), isError});
        self->callTools(run, std::move(calls), next + 1, results);
    };
    if (call.badArguments) {
        // Goes back to the model as a failed result, so it can correct the call in the next pass.
        answered("The arguments weren’t valid JSON. Try the call again.", true);
    } else if (!mcp_ || mcp_ != run->mcp) {
        answered("Kelvo’s tools aren’t running.", true);
    } else {
        mcp_->call(call.name, call.arguments,
                   [answered = std::move(answered)](MCPChatClient::CallResult result) mutable {
                       answered(std::move(result.text), result.isError);
                   });
    }
}

void AgentChat::endPasses(std::shared_ptr<ApiRun> run) {
    // Brings in what the tools wrote to the books file during this pass.
    if (run->store) run->store->reloadIfChangedOnDisk();
    AIProviderStore& providers = options_.providers ? *options_.providers : AIProviderStore::shared();
    // Checked again after every pass with tools, as each request is charged; one question can
    // therefore use up the limit midway.
    if (!AILimit::allows(run->provider, providers.log(), Clock::now())) {
        if (run->index < messages_.size()) messages_[run->index].limit = run->provider.id.toString();
        leavePasses(run);
        return;
    }
    // The count starts at 0, so 29 here means the thirtieth pass has just ended and no further one
    // is sent.
    if (run->passes == 29) {
        leavePasses(run);
        return;
    }
    ++run->passes;
    if (run->cancel.isCancelled()) {
        finishAPI(run, std::nullopt);
        return;
    }
    pass(run);
}

std::string AgentChat::failureText(const AIError& error, const AIProvider& provider) {
    if (OwnServerText::serves(provider)) {
        if (error.status() == AIError::unreachable)
            return OwnServerText::sentence(provider, OwnServerText::Silence::nothingAnswers).toStdString();
        if (error.status() == AIError::noReply)
            return OwnServerText::sentence(provider, OwnServerText::Silence::brokeOff).toStdString();
    }
    // A refused insecure connection gets the same sentence as no reply. Other failures speak for
    // themselves, including an unreachable server that OwnServerText does not serve.
    if (error.status() != AIError::noReply && error.status() != AIError::insecure) return error.message();
    // The system's words stay as they came, after marks of left-to-right so that a closing
    // period keeps its English place under a right-to-left sentence.
    const QString sentence = kelvo::tr("The service couldn’t be reached. Check the base URL and this computer’s "
                                       "internet connection, then try again.");
    const QString said = QString::fromStdString(error.message());
    if (said.isEmpty()) return sentence.toStdString();
    return (sentence + u'\n' + QChar(0x200E) + said + QChar(0x200E)).toStdString();
}

void AgentChat::leavePasses(std::shared_ptr<ApiRun> run) {
    // The 30 in the note is the pass limit counted from one; it has to change together with the 29
    // here and in endPasses.
    if (run->passes == 29 && run->index < messages_.size())
        appendParagraph(messages_[run->index].text,
                        kelvo::trn("(Stopped after %ld steps. Ask again to carry on.)", "(Stopped after 1 step. Ask again to carry on.)", std::int64_t{30}).toStdString());
    finishAPI(run, std::nullopt);
}

void AgentChat::charge(const AIReply& reply, const AIProvider& provider, const AIModel& model, std::size_t index) {
    AIModel pricing = model;
    // The provider may answer with another model than the one asked for. The price is then that of
    // the served model, from the provider's own list first, then the catalog; if neither knows it,
    // the requested model's price stands.
    if (reply.servedModel && *reply.servedModel != model.id) {
        if (std::optional<AIModel> own = provider.model(*reply.servedModel))
            pricing = *own;
        else if (std::optional<AIModel> known = AICatalog::known(*reply.servedModel))
            pricing = *known;
    }
    const std::optional<double> cost = provider.isLocal() ? std::optional<double>(0) : reply.tokens.cost(pricing);
    stream_.tokens += reply.tokens.total();
    // An unknown price leaves the sums as they are and marks the reply, rather than counting it as
    // free. Known costs add up over the passes: 0.02 and then 0.03 show as 0.05.
    if (!cost) {
        replyUnpriced_ = true;
    } else {
        stream_.cost = stream_.cost.value_or(0) + *cost;
        if (index < messages_.size()) messages_[index].cost = messages_[index].cost.value_or(0) + *cost;
    }
    Q_EMIT usageChanged();
    AIUsageRecord record;
    record.date = Clock::now();
    record.source = provider.id.toString();
    record.model = model.title;
    record.tokens = reply.tokens;
    record.cost = cost;
    // Passes record tokens and cost but no message. finishAPI adds the single message, so a
    // question that took three passes counts as one.
    record.messages = 0;
    record.chat = currentID_;
    AIProviderStore& providers = options_.providers ? *options_.providers : AIProviderStore::shared();
    providers.record(std::move(record));
}

void AgentChat::finishAPI(std::shared_ptr<ApiRun> run, std::optional<std::string> failure) {
    if (apiRun_.lock() != run) {
        // A run another question has replaced only closes what is its own.
        if (QPointer<MCPChatClient> own = run->mcp; own && own != mcp_) {
            own->close();
            if (own) own->deleteLater();
        }
        return;
    }
    // Cleared before the child is closed: a request failed by the closing may call finishAPI again
    // for this run, and that call then returns early instead of ending the reply twice.
    apiRun_.reset();
    closeMCP();
    setRunning(false);
    setWritingID(std::nullopt);
    if (run->store) {
        // Reloaded first, so that the prompt and the outcome below are matched against the last
        // changes the tools wrote.
        run->store->reloadIfChangedOnDisk();
        run->store->attachPrompt(runPrompt_, runStart_);
    }
    if (run->index >= messages_.size()) return;
    ChatMessage& reply = messages_[run->index];
    reply.seconds = Clock::now() - runStart_;
    // No step may go on showing as running after the run has ended, even one that never got its
    // answer.
    if (reply.steps)
        for (ChatStep& step : *reply.steps) step.done = true;
    if (const auto selection = apiSelection()) {
        AIUsageRecord record;
        record.date = Clock::now();
        record.source = selection->first.id.toString();
        record.model = reply.model.value_or("");
        record.messages = 1;
        record.chat = currentID_;
        if (replyUnpriced_) record.unpriced = true;
        AIProviderStore& providers = options_.providers ? *options_.providers : AIProviderStore::shared();
        providers.record(std::move(record));
    }
    // True also when nothing was stopped, since an empty optional equals no index. A failure goes
    // under text already written; only a reply without text turns into an error message.
    if (stoppedIndex_ != run->index) {
        if (failure) {
            if (!reply.text.empty()) {
                appendParagraph(reply.text, *failure);
            } else {
                reply.role = ChatMessage::Role::error;
                reply.text = *failure;
            }
        }
    } else {
        stoppedIndex_.reset();
        reply.stopped = true;
        bool changed = false;
        if (run->store)
            for (const ChangeSet& set : run->store->workspace().history)
                changed = changed || (set.author.kind == ChangeAuthor::Kind::agent && set.date >= runStart_);
        reply.changedBeforeStop = changed;
    }
    runningIndex_.reset();
    if (run->store) reply.record(run->baseline.outcome(run->store->workspace(), runStart_));
    // Tool calls without results must not end the history: the next question would follow them
    // directly, which both provider formats reject.
    if (!apiMessages_.empty() && asksForTools(apiMessages_.back())) apiMessages_.pop_back();
    Q_EMIT messagesChanged();
    Q_EMIT runningChanged();
    save();
}

} // namespace kelvo
