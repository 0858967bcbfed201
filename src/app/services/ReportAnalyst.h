#pragma once

#include <optional>
#include <string>

#include <QObject>

#include "core/chat/AgentBackend.h"

namespace kelvo {

class Preferences;

/// The one report analyst of the window app, kept by the store: which back end writes the
/// plain-language analysis of a report and with which model, read from and written to the
/// preferences ("analystBackend", "analystModel"; the chat's "agentBackend" as the fallback).
/// The analysis run itself is added by the report analysis panel's work.
///
/// Main thread only. The preferences must outlive the analyst.
class ReportAnalyst : public QObject {
    Q_OBJECT
public:
    explicit ReportAnalyst(Preferences& preferences, QObject* parent = nullptr);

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

Q_SIGNALS:
    void backendChanged();
    void modelChanged();

private:
    Preferences& preferences_;
    AgentBackend backend_;
    std::string model_;
};

} // namespace kelvo
