#pragma once

#include <functional>

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace kelvo {

class AgentChat;
class AIProviderStore;
class AppStore;

/// The AI settings' "Chat models" part: the providers section (agent programs, providers with a
/// key and their spending, local model servers, each with the actions that open the provider
/// sheet), the default models of new chats and of report analysis, and the privacy note. It
/// changes nothing itself but through the sheet, the chat and the analyst. Follows the provider
/// store; the stores and the chat outlive it.
class ChatModelsView : public QWidget {
    Q_OBJECT
public:
    ChatModelsView(AppStore& store, AgentChat& chat, AIProviderStore& providers, QWidget* parent = nullptr);

    /// Whether an agent program is found; the snapshot renderer fixes what it says.
    static void setProgramFinder(std::function<bool(int backend)> finder);

private:
    void rebuild();
    [[nodiscard]] QWidget* buildSection();
    [[nodiscard]] QWidget* buildDefaults();
    [[nodiscard]] static QWidget* buildPrivacyNote();

    AppStore& store_;
    AgentChat& chat_;
    AIProviderStore& providers_;
    QVBoxLayout* layout_;
    QPointer<QWidget> content_;
    bool queued_ = false;
};

/// The AI settings' "Usage" part: this month's spending, messages, agent changes and most used
/// model, and a row per provider and per agent program with a plan.
class UsageSummaryView : public QWidget {
    Q_OBJECT
public:
    UsageSummaryView(AppStore& store, AgentChat& chat, AIProviderStore& providers, QWidget* parent = nullptr);

private:
    void rebuild();

    AppStore& store_;
    AgentChat& chat_;
    AIProviderStore& providers_;
    QVBoxLayout* layout_;
    QPointer<QWidget> content_;
    bool queued_ = false;
};

/// The title block of a settings section: the title and an optional subtitle under it.
[[nodiscard]] QWidget* settingsSectionTitle(const QString& title, const QString& subtitle, QWidget* parent);

} // namespace kelvo
