#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>

#include "core/books/WorkspaceCore.h"
#include "core/chat/AgentBackend.h"
#include "core/provider/CancelToken.h"
#include "core/records/ReportNote.h"
#include "core/reports/Report.h"

class QProcess;

namespace kelvo {

class AIProviderStore;
class Preferences;

/// The one report analyst of the window app, kept by the store: it writes a plain-language
/// commentary on one report and stores it in the books as that report's note. It sends only the
/// report's own table, its period, a few notes about the books and the reply language to one
/// model: through an outside agent program (Claude Code or Codex) run once with no tools, or
/// through a configured provider with one request. Which back end and model it uses is read from
/// and written to the preferences ("analystBackend", "analystModel"; the chat's "agentBackend" as
/// the fallback).
///
/// Main thread only. The preferences (and the options' provider store) must outlive the
/// analyst; a running program never outlives it.
class ReportAnalyst : public QObject {
    Q_OBJECT
public:
    /// Where the analyst runs; every field has a default.
    struct Options {
        /// The provider store; none: the shared one.
        AIProviderStore* providers = nullptr;
        /// The agent programs' working folder; empty: "Agent" in the data folder.
        std::filesystem::path workingDirectory;
        /// The user's home folder; empty: `HOME`.
        std::filesystem::path home;
        /// Finds an agent program; none: `AgentBackends::executable`.
        std::function<std::optional<std::filesystem::path>(AgentBackend)> findProgram;
    };

    /// What one analysis reads and where its note goes: the report with the column titles and
    /// row labels of its screen, its period as the screen words it, the books it was made from,
    /// and the one edit path of the store that keeps the note.
    struct Request {
        Report report;
        std::vector<std::string> columnTitles;
        std::function<std::string(const ReportRow&)> label;
        std::string period;
        Workspace books;
        std::function<void(ReportNote)> save;
    };

    /// The last failure: the report it belongs to and a complete sentence.
    struct Failure {
        std::string key;
        std::string message;
    };

    explicit ReportAnalyst(Preferences& preferences, QObject* parent = nullptr);
    ReportAnalyst(Preferences& preferences, Options options, QObject* parent = nullptr);
    ~ReportAnalyst() override;

    /// Points the analyst at other programs and providers (tests and snapshot runs give it
    /// stand-in programs); ignored while an analysis runs.
    void setOptions(Options options);

    [[nodiscard]] AgentBackend backend() const noexcept { return backend_; }
    /// Writes the raw value under "analystBackend" on every assignment.
    void setBackend(AgentBackend backend);
    /// For the API back end, the chosen provider and model ("provider|model"); empty for none.
    [[nodiscard]] const std::string& model() const noexcept { return model_; }
    /// Writes the text under "analystModel" on every assignment.
    void setModel(std::string model);

    /// The back end a store starts with: the stored "analystBackend"; else the chat's
    /// command-line back end under "agentBackend" (a chat on the API is never taken over);
    /// else `claudeCode`.
    [[nodiscard]] static AgentBackend storedBackend(const Preferences& preferences);

    /// The key of the report being analysed; none while idle. At most one analysis runs.
    [[nodiscard]] const std::optional<std::string>& runningKey() const noexcept { return runningKey_; }
    [[nodiscard]] const std::optional<Failure>& lastFailure() const noexcept { return failure_; }
    /// The failure's sentence when it belongs to the report of `key`.
    [[nodiscard]] std::optional<std::string> failure(const std::string& key) const;
    /// The author shown on an analysis: the API model's title, else the back end's title.
    [[nodiscard]] std::string drafterName() const;

    /// Starts an analysis of the request's report; nothing while any analysis runs. The outcome
    /// shows later in `runningKey`, `failure` and the books.
    void analyse(Request request);
    /// Ends the running analysis at once; its late end is ignored. The failure stays.
    void stop();

    /// The notes about the books of the prompt, in order (books start, closed through, the
    /// balance check, cash basis).
    [[nodiscard]] static std::vector<std::string> notes(const Report& report, const Workspace& books);
    /// The reply language in English: the stored "agentLanguage", else the app's language.
    [[nodiscard]] std::string language() const;
    /// The command line of a command-line back end; the prompt is its last argument for Codex
    /// only (Claude Code reads it on its input). Empty for the API.
    [[nodiscard]] static std::vector<std::string> arguments(AgentBackend backend, const std::string& prompt);
    /// The model's answer in a program's output lines.
    [[nodiscard]] static std::string replyText(const std::vector<std::string>& lines, AgentBackend backend);

Q_SIGNALS:
    void backendChanged();
    void modelChanged();
    /// `runningKey` changed.
    void runningChanged();
    /// `lastFailure` changed.
    void failureChanged();

private:
    void setRunningKey(std::optional<std::string> key);
    void setFailure(std::optional<Failure> failure);
    void runProgram(const std::string& prompt, const Request& request);
    void finish(const std::vector<std::string>& lines, int status, const std::string& errorText, const std::string& key,
                ReportKind kind, AgentBackend backend, const std::function<void(ReportNote)>& save);
    void analyseAPI(const std::string& prompt, const Request& request);
    [[nodiscard]] AIProviderStore& providers() const;
    [[nodiscard]] std::optional<std::filesystem::path> executable(AgentBackend backend) const;

    Preferences& preferences_;
    Options options_;
    AgentBackend backend_;
    std::string model_;
    std::optional<std::string> runningKey_;
    std::optional<Failure> failure_;
    QPointer<QProcess> process_;
    CancelToken cancel_;
};

} // namespace kelvo
