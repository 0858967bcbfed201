#pragma once

#include <QPointer>

#include "app/views/kit/ScreenBase.h"

class QVBoxLayout;

namespace kelvo {

class AgentChat;
class AIProviderStore;
class AppStore;
class Tabs;

/// The settings screen's AI agents page as it stands until the settings screen is built: the
/// tabs "Chat models" (the providers section, the default models and the privacy note) and
/// "Usage" (the usage summary). The chosen tab is kept in "aiAgentsTab". The stores and the chat
/// outlive it.
class AgentSettingsPage : public ScreenBase {
    Q_OBJECT
public:
    AgentSettingsPage(AppStore& store, ViewContext& context, AgentChat& chat, AIProviderStore& providers,
                      QWidget* parent = nullptr);

protected:
    void refresh() override;

private:
    void showTab();

    AppStore& store_;
    AgentChat& chat_;
    AIProviderStore& providers_;
    Tabs* tabs_;
    QVBoxLayout* column_;
    QPointer<QWidget> shown_;
    QString tab_;
};

} // namespace kelvo
