#pragma once

#include <QPointer>

#include "app/views/settings/SettingsPage.h"
#include "core/records/AgentSettings.h"

namespace kelvo {

struct SettingsParts;

/// The AI agents page on three tabs: the chat's models (the providers' views), the apps that
/// connected to these books with each one's access and what every agent may do in each area
/// ("Apps & permissions"), and the chat's usage. The tab is remembered on this computer; the
/// apps' access and the areas' permissions belong to the books, each change one undoable step.
/// The parts outlive the page.
class AgentsSettings : public SettingsPage {
    Q_OBJECT
public:
    AgentsSettings(AppStore& store, ViewContext& context, const SettingsParts& parts, QWidget* parent = nullptr);

    void chooseTab(const QString& tab);
    void setAccess(const std::string& app, AgentAccess access);
    void setPermission(AgentArea area, AgentPermission permission);
    [[nodiscard]] const QString& tab() const { return tab_; }

protected:
    void refresh() override;

private:
    QWidget* permissionsTab();

    const SettingsParts& parts_;
    QString tab_;
    QPointer<QWidget> tabs_;
    QPointer<QWidget> content_;
};

} // namespace kelvo
