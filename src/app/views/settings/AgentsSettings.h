#pragma once

#include <QPointer>

#include <string>
#include <vector>

#include "app/views/settings/SettingsPage.h"
#include "app/views/kit/controls/Dropdown.h"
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
    /// Shows or hides the connect cards, as the header button does.
    void toggleSetup();
    [[nodiscard]] bool showsSetup() const { return showSetup_; }
    /// Hides `account` from agents, or shows it again when it was hidden as the list showed it.
    void toggleHidden(const Uuid& account, bool wasHidden);
    [[nodiscard]] const QString& tab() const { return tab_; }

protected:
    void refresh() override;

private:
    QWidget* permissionsTab();
    std::vector<DropdownItem> hiddenItems();
    [[nodiscard]] std::string programPath() const;

    const SettingsParts& parts_;
    QString tab_;
    QPointer<QWidget> tabs_;
    QPointer<QWidget> content_;
    QPointer<ADropdown> hidden_;
    bool showSetup_ = false;
    bool reopenHidden_ = false;
};

} // namespace kelvo
