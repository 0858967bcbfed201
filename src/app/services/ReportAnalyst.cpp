/*
 * Turns one report into a prompt, has an agent program or a provider's model answer it, and hands
 * the parsed note to the request's save function. An analysis enters through `analyse`, which
 * refuses a second one while `runningKey_` is set, and then takes the program path or the API
 * path. Both end asynchronously: their callbacks compare the key they started with to
 * `runningKey_`, clear it, and then either save a note or set the failure. `stop` clears the same
 * key. Changes of the key, failure, back end and model are signalled only when the value differs.
 */
#include "app/services/ReportAnalyst.h"

#include <cstdlib>

#include <QProcess>

#include "app/ai/AIProviderStore.h"
#include "app/ai/AgentProcess.h"
#include "app/ai/OffThread.h"
#include "app/l10n/AppLanguage.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "core/base/UnicodeText.h"
#include "core/chat/ChatTexts.h"
#include "core/chat/LineReader.h"
#include "core/json/JSONValue.h"
#include "core/json/Utf8.h"
#include "core/platform/AppFolders.h"
#include "core/platform/Clock.h"
#include "core/platform/FileError.h"
#include "core/platform/FileIO.h"
#include "core/preferences/Preferences.h"
#include "core/provider/AIClient.h"
#include "core/provider/AIError.h"
#include "core/provider/AIUsage.h"
#include "core/reports/ReportAnalysis.h"
#include "core/reports/ReportBooks.h"

namespace kelvo {

namespace {

// None both when nothing is stored as text under the key and when the text names no back end, so
// callers treat an unknown name like a missing one.
std::optional<AgentBackend> backendNamed(const Preferences& preferences, std::string_view key) {
    const std::optional<std::string> text = preferences.value(key).string();
    return text ? enumFromName<AgentBackend>(*text) : std::nullopt;
}

// The lines of one program run, gathered as they come.
struct Collected {
    std::vector<std::string> lines;
};

} // namespace

ReportAnalyst::ReportAnalyst(Preferences& preferences, QObject* parent) : ReportAnalyst(preferences, Options{}, parent) {}

// The back end and model are only read here. A back end that came from a fallback is not written
// back, so it stays a fallback until `setBackend` is called.
ReportAnalyst::ReportAnalyst(Preferences& preferences, Options options, QObject* parent)
    : QObject(parent),
      preferences_(preferences),
      options_(std::move(options)),
      backend_(storedBackend(preferences)),
      model_(preferences.value("analystModel").string().value_or("")) {
    // The home folder goes into both the program search and the program's start. With `HOME` unset
    // it stays empty.
    if (options_.home.empty()) {
        if (const char* home = std::getenv("HOME")) options_.home = home;
    }
}

void ReportAnalyst::setOptions(Options options) {
    // A running analysis still reads the options when it ends, for instance the provider store
    // that its use is recorded in, so they may not change under it.
    if (runningKey_) return;
    options_ = std::move(options);
    if (options_.home.empty()) {
        if (const char* home = std::getenv("HOME")) options_.home = home;
    }
}

ReportAnalyst::~ReportAnalyst() {
    // A program still running ends with the analyst.
    cancel_.cancel();
    // The connections go first: killing the process would otherwise bring its end to a handler
    // that works on an analyst being destroyed. The wait lets the killed program end before the
    // process object goes, but holds the thread for two seconds at most.
    if (process_) {
        process_->disconnect(this);
        process_->kill();
        process_->waitForFinished(2000);
    }
}

// With no own choice stored, a chat on Codex gives Codex, while a chat on the API gives Claude
// Code.
AgentBackend ReportAnalyst::storedBackend(const Preferences& preferences) {
    if (const auto own = backendNamed(preferences, "analystBackend")) return *own;
    const auto chat = backendNamed(preferences, "agentBackend");
    if (chat && *chat != AgentBackend::api) return *chat;
    return AgentBackend::claudeCode;
}

void ReportAnalyst::setBackend(AgentBackend backend) {
    const bool changed = backend != backend_;
    backend_ = backend;
    // Stored even when nothing changed: choosing the back end that is already shown as a fallback
    // makes it the analyst's own, and it no longer follows the chat's setting.
    preferences_.set("analystBackend", JSONValue(std::string(enumName(backend))));
    if (changed) Q_EMIT backendChanged();
}

void ReportAnalyst::setModel(std::string model) {
    const bool changed = model != model_;
    model_ = std::move(model);
    preferences_.set("analystModel", JSONValue(model_));
    if (changed) Q_EMIT modelChanged();
}

AIProviderStore& ReportAnalyst::providers() const {
    return options_.providers ? *options_.providers : AIProviderStore::shared();
}

std::optional<std::filesystem::path> ReportAnalyst::executable(AgentBackend backend) const {
    if (backend == AgentBackend::api) return std::nullopt;
    // A finder in the options replaces the search altogether; when it finds nothing, `PATH` is not
    // tried.
    if (options_.findProgram) return options_.findProgram(backend);
    // `getenv` gives null for an unset variable, which must not be made into a string; an empty
    // text takes its place.
    const char* path = std::getenv("PATH");
    return AgentBackends::executable(backend, path ? path : "", options_.home);
}

// The key doubles as the lock of the analyst, so both paths set it before their work starts and
// clear it through here. Setting the same key again emits nothing.
void ReportAnalyst::setRunningKey(std::optional<std::string> key) {
    if (key == runningKey_) return;
    runningKey_ = std::move(key);
    Q_EMIT runningChanged();
}

void ReportAnalyst::setFailure(std::optional<Failure> failure) {
    // Two empty failures are the same, and so are two with equal key and message. The first test
    // keeps the second from reading an empty `failure_`: when `failure` holds a value and the
    // counterpart does not, the comparison already ended.
    const bool same = failure.has_value() == failure_.has_value() &&
                      (!failure || (failure->key == failure_->key && failure->message == failure_->message));
    failure_ = std::move(failure);
    if (!same) Q_EMIT failureChanged();
}

std::optional<std::string> ReportAnalyst::failure(const std::string& key) const {
    if (failure_ && failure_->key == key) return failure_->message;
    return std::nullopt;
}

// An API model that can't be resolved, such as an empty choice, falls back to the back end's own
// title.
std::string ReportAnalyst::drafterName() const {
    if (backend_ == AgentBackend::api) {
        if (const auto selection = providers().resolve(model_)) return selection->second.title;
    }
    return std::string(AgentBackends::title(backend_));
}

std::vector<std::string> ReportAnalyst::notes(const Report& report, const Workspace& books) {
    std::vector<std::string> notes;
    // One unavailable column is enough for the note, but without a known start of the books there
    // is no date to name and the note is left out.
    const bool unavailable =
        std::any_of(report.columns.begin(), report.columns.end(), [](const ReportColumn& column) { return !column.available; });
    if (unavailable) {
        if (const std::optional<LocalDate> start = booksStart(books))
            notes.push_back("The books start on " + start->toString() + "; earlier columns are n/a.");
    }
    // Only the end of the first column counts. Books closed through 31 March get the note when
    // that column ends on 30 June, and none when it ends on 31 March.
    if (books.closedThrough && !report.columns.empty() && *books.closedThrough < report.columns.front().to)
        notes.push_back("The books are closed through " + books.closedThrough->toString() +
                        "; later figures may still change.");
    if (report.check)
        notes.push_back(report.check->label + ": " +
                        (report.check->passed ? std::string("yes") : "no, off by " + report.check->difference.toString()) +
                        ".");
    if (report.basis == ReportBasis::cash)
        notes.push_back("Cash basis: income counts when customers pay and expenses when they are paid; unpaid invoices "
                        "and bills are left out.");
    return notes;
}

std::string ReportAnalyst::language() const {
    const std::optional<std::string> stored = preferences_.value("agentLanguage").string();
    // A stored name that is no known language counts as none, and the app's language is taken.
    const std::optional<AppLanguage> chosen = stored ? enumFromName<AppLanguage>(*stored) : std::nullopt;
    return std::string(ChatTexts::languageName(enumName(resolved(chosen.value_or(L10n::language())))));
}

std::vector<std::string> ReportAnalyst::arguments(AgentBackend backend, const std::string& prompt) {
    switch (backend) {
    // The prompt is missing here on purpose of the call: `runProgram` writes it to the program's
    // input. The empty server list together with the strict flag leaves the run without MCP
    // servers, and the last argument names the built-in tools it may not use.
    case AgentBackend::claudeCode:
        return {"-p",
                "--output-format",
                "json",
                "--strict-mcp-config",
                "--mcp-config",
                R"({"mcpServers":{}})",
                "--disallowedTools",
                "Bash,Edit,Write,NotebookEdit,Read,Glob,Grep,WebFetch,WebSearch,Task,TodoWrite"};
    case AgentBackend::codex: return {"exec", "--json", "--skip-git-repo-check", "-s", "read-only", prompt};
    case AgentBackend::api: return {};
    }
    return {};
}

// The two programs print differently: Codex writes one JSON event per line, Claude Code one JSON
// document that may span lines. Output that fits neither form is not an error here; `finish`
// decides whether the text holds a note.
std::string ReportAnalyst::replyText(const std::vector<std::string>& lines, AgentBackend backend) {
    const auto joined = [&lines] {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i) text += '\n';
            text += lines[i];
        }
        return text;
    };
    if (backend == AgentBackend::codex) {
        std::string reply;
        for (const std::string& line : lines) {
            JSONValue event;
            try {
                // A line that is no JSON is skipped, so plain messages between the events do no
                // harm.
                event = JSONValue::parse(line, 1u << 22);
            } catch (const std::exception&) {
                continue;
            }
            const JSONValue* type = event["type"];
            const JSONValue* item = event["item"];
            if (!type || type->stringView() != std::optional<std::string_view>("item.completed") || !item) continue;
            const JSONValue* itemType = (*item)["type"];
            if (!itemType || itemType->stringView() != std::optional<std::string_view>("agent_message")) continue;
            // Each later agent message replaces the one before. With the messages "Looking at the
            // table" and then the analysis, only the analysis is returned; with none the reply is
            // empty.
            if (const JSONValue* text = (*item)["text"]; text && text->stringView()) reply = *text->stringView();
        }
        return reply;
    }
    // The lines are put together again before parsing, since a single line need not be a whole
    // document. If parsing fails or "result" is no text, the joined output is returned as it came.
    std::string text = joined();
    if (backend == AgentBackend::claudeCode) {
        try {
            const JSONValue whole = JSONValue::parse(text, 1u << 22);
            if (const JSONValue* result = whole["result"]; result && result->stringView())
                return std::string(*result->stringView());
        } catch (const std::exception&) {
        }
    }
    return text;
}

void ReportAnalyst::analyse(Request request) {
    if (runningKey_) return;
    // The old failure goes only once the call is accepted; a call ignored during a run leaves it
    // in place.
    setFailure(std::nullopt);
    const std::string key = request.report.key();
    // Checked before the prompt is built, so a missing program is reported at once and the running
    // key is never set.
    if (backend_ != AgentBackend::api && !executable(backend_)) {
        setFailure(Failure{key, kelvo::tr("%@ isn’t installed. Install it and sign in, or choose the other app.",
                                          std::string(AgentBackends::title(backend_)))
                                    .toStdString()});
        return;
    }
    const Report& report = request.report;
    const std::string table = report.promptTable(request.columnTitles, request.label);
    const Workspace& books = request.books;
    // An empty legal name counts as none: the prompt then uses the name of the books.
    const std::string company =
        books.profile.legalName && !books.profile.legalName->empty() ? *books.profile.legalName : books.name;
    const std::string prompt = ReportAnalysis::prompt(company, kelvo::reportTitle(report.kind), request.period, books.reporting,
                                                      table, notes(report, books), language());
    if (backend_ == AgentBackend::api)
        analyseAPI(prompt, request);
    else
        runProgram(prompt, request);
}

void ReportAnalyst::runProgram(const std::string& prompt, const Request& request) {
    const AgentBackend backend = backend_;
    const std::optional<std::filesystem::path> program = executable(backend);
    if (!program) return;
    // Copied out of the request, which belongs to `analyse` and is gone by the time the program
    // ends.
    const std::string key = request.report.key();
    const ReportKind kind = request.report.kind;
    const std::function<void(ReportNote)> save = request.save;

    // The chat's agent folder, as the chat's programs work in.
    std::filesystem::path folder = options_.workingDirectory;
    if (folder.empty()) {
        // Without a data folder the path stays empty and is handed on that way.
        try {
            folder = AppFolders::data() / "Agent";
        } catch (const FileError&) {
        }
    }
    QProcess* process = AgentProcess::make(*program, ReportAnalyst::arguments(backend, prompt), folder, options_.home, this);

    // Shared by the output reader and the end handler, so the lines and error text live until both
    // are done with them, after this method has returned.
    auto collected = std::make_shared<Collected>();
    auto reader = std::make_shared<LineReader>([collected](std::string line) { collected->lines.push_back(std::move(line)); });
    auto errorText = std::make_shared<std::string>();
    AgentProcess::readOutput(process, this, reader, errorText);
    connect(process, &QProcess::finished, this,
            [this, process, reader, collected, errorText, key, kind, backend, save](int code, QProcess::ExitStatus) {
                // Output may still be unread when the program ends. It is taken in before `finish`
                // looks at the lines, or the end of the reply could be lost.
                AgentProcess::drainOutput(process, *reader, *errorText);
                disconnect(process, nullptr, this, nullptr);
                process->deleteLater();
                // After `stop` and a new start `process_` may already point to another program,
                // which must not be forgotten here.
                if (process_ == process) process_ = nullptr;
                finish(collected->lines, code, Utf8::repaired(*errorText), key, kind, backend, save);
            });
    connect(process, &QProcess::errorOccurred, this, [this, process, key, backend](QProcess::ProcessError error) {
        // Only a failed start is handled, because Qt sends no `finished` signal for it. A crash
        // does send one and is dealt with there. The second test drops a program that was stopped
        // meanwhile.
        if (error != QProcess::FailedToStart || process_ != process) return;
        const QString reason = process->errorString();
        process->deleteLater();
        process_ = nullptr;
        setRunningKey(std::nullopt);
        setFailure(Failure{key, kelvo::tr("Couldn’t start %@: %@", std::string(AgentBackends::title(backend)), reason)
                                    .toStdString()});
    });
    // Key and process are set before the start, since the error handler may run during `start` or
    // the wait and needs both: it compares `process_` and clears the key.
    setRunningKey(key);
    process_ = process;
    process->start();
    if (!process->waitForStarted(10000)) return; // the failure is set by errorOccurred
    if (backend == AgentBackend::claudeCode) process->write(prompt.data(), static_cast<qint64>(prompt.size()));
    // Qt closes the channel after the pending data is written. The end of input tells a program
    // that reads its prompt there that the prompt is complete; Codex, which has it as an argument,
    // gets an empty input.
    process->closeWriteChannel();
}

void ReportAnalyst::finish(const std::vector<std::string>& lines, int status, const std::string& errorText,
                           const std::string& key, ReportKind kind, AgentBackend backend,
                           const std::function<void(ReportNote)>& save) {
    if (runningKey_ != key) return; // stopped, or another analysis started since
    // Cleared before the note is saved or the failure set, so whoever reacts to either finds the
    // analyst idle.
    setRunningKey(std::nullopt);
    // This status ends the analysis quietly, with neither a note nor a failure.
    if (status == 15) return;
    const std::string reply = replyText(lines, backend);
    if (std::optional<ReportNote> note =
            ReportAnalysis::parse(reply, kind, key, std::string(AgentBackends::title(backend)))) {
        if (save) save(std::move(*note));
        return;
    }
    const std::string trimmed(UnicodeText::trimmingWhitespace(errorText));
    std::string message;
    // Any text at all, as reply or as error output, means the program did answer in some way. Only
    // when both are blank does the message point to signing in.
    if (!UnicodeText::trimmingWhitespace(reply).empty() || !trimmed.empty()) {
        message = kelvo::tr("%@ didn’t return an analysis. Try again.", std::string(AgentBackends::title(backend))).toStdString();
        // The end of the error text is kept: of 1,000 characters the last 300 are shown.
        if (!trimmed.empty()) message += "\n" + UnicodeText::suffixCharacters(trimmed, 300);
    } else {
        message = kelvo::tr("%@ exited without a reply. Make sure you’re signed in (run `%@` once in a terminal).",
                            std::string(AgentBackends::title(backend)), std::string(AgentBackends::command(backend)))
                      .toStdString();
    }
    setFailure(Failure{key, std::move(message)});
}

void ReportAnalyst::analyseAPI(const std::string& prompt, const Request& request) {
    const std::string key = request.report.key();
    const ReportKind kind = request.report.kind;
    AIProviderStore& store = providers();
    const std::optional<AIProviderStore::Selection> selection = store.resolve(model_);
    if (!selection) {
        setFailure(Failure{key, kelvo::tr("Choose a model for report analysis in Settings → AI agents.").toStdString()});
        return;
    }
    const auto& [provider, model] = *selection;
    // Asked before anything is sent, so a provider at its limit gets no further request.
    if (!AILimit::allows(provider, store.log(), Clock::now())) {
        setFailure(Failure{key, kelvo::tr("%@ has reached its monthly limit. Raise it in Settings → AI agents, or choose "
                                          "another model.",
                                          provider.name)
                                    .toStdString()});
        return;
    }
    struct Answer {
        std::optional<AIReply> reply;
        std::optional<std::string> error;
        bool cancelled = false;
    };
    auto answer = std::make_shared<Answer>();
    auto client = std::make_shared<AIClient>(provider, store.key(provider.id).value_or(""), store.transport());
    const JSONValue message = AIClient::userMessage(prompt, {}, provider);
    // A fresh token for each request keeps an earlier cancel from ending this one. The work takes
    // its own copy, as `cancel_` is replaced by the next start or stop.
    cancel_ = CancelToken();
    const CancelToken cancel = cancel_;
    setRunningKey(key);
    QPointer<ReportAnalyst> self(this);
    const std::function<void(ReportNote)> save = request.save;
    // The first function works only on what it captured and never on the analyst; it leaves its
    // outcome in `answer`. The second picks that up and reaches the analyst through `self`, which
    // is null once the analyst is gone.
    OffThread::run(
        this,
        [client, model, message, cancel, answer] {
            try {
                answer->reply = client->send(model, "You explain business reports in plain language.", {}, {message},
                                             "low", 16000, std::nullopt, cancel);
            } catch (const CancelledError&) {
                answer->cancelled = true;
            } catch (const AIError& error) {
                answer->error = error.message();
            } catch (const std::exception& error) {
                answer->error = error.what();
            }
        },
        [self, answer, key, kind, provider, model, save] {
            if (answer->reply) {
                // The use is recorded whatever happens next.
                const std::optional<double> cost =
                    provider.isLocal() ? std::optional<double>(0) : answer->reply->tokens.cost(model);
                AIUsageRecord record;
                record.date = Clock::now();
                record.source = provider.id.toString();
                record.model = model.title;
                record.tokens = answer->reply->tokens;
                record.cost = cost;
                record.messages = 1;
                // A local provider costs 0, which is a known price. Only a model without a price
                // leaves the cost empty and is marked, so the two can be told apart.
                if (!cost) record.unpriced = true;
                (self ? self->providers() : AIProviderStore::shared()).record(std::move(record));
            }
            // From here on only a current analysis counts; after a stop the reply is dropped,
            // though its use has been recorded above.
            if (!self || self->runningKey_ != key) return;
            self->setRunningKey(std::nullopt);
            if (answer->cancelled) return;
            if (answer->error) {
                self->setFailure(Failure{key, *answer->error});
                return;
            }
            if (!answer->reply) return;
            if (std::optional<ReportNote> note = ReportAnalysis::parse(answer->reply->text, kind, key, model.title)) {
                if (save) save(std::move(*note));
                return;
            }
            self->setFailure(
                Failure{key, kelvo::tr("%@ didn’t return an analysis. Try again.", model.title).toStdString()});
        });
}

// Serves both paths, since at most one of the process and the request is under way. The new token
// leaves nothing cancelled for the next analysis, and no failure is set or cleared.
void ReportAnalyst::stop() {
    // Its late end is ignored: the running key is gone.
    AgentProcess::end(process_);
    process_ = nullptr;
    cancel_.cancel();
    cancel_ = CancelToken();
    setRunningKey(std::nullopt);
}

} // namespace kelvo

#include "moc_ReportAnalyst.cpp"
