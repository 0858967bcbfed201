#pragma once

#include <QPointer>

#include <optional>
#include <vector>

#include "app/views/settings/SettingsPage.h"
#include "core/mcp/AgentConnections.h"

namespace kelvo {

struct SettingsParts;

/// The privacy and security page: the app lock (switched on only once the login password was
/// typed), its idle time and sleep rule; whether this computer's disk is encrypted; whether new
/// AI apps must be allowed before they connect, with the programs already allowed or refused;
/// and a note on locked PDFs. Every value is a preference of this computer, written at once;
/// nothing here changes the books. Each showing reads the decided programs again and checks
/// the disk anew. The parts outlive the page.
class PrivacySettings : public SettingsPage {
    Q_OBJECT
public:
    PrivacySettings(AppStore& store, ViewContext& context, const SettingsParts& parts, QWidget* parent = nullptr);

    /// Asks the app lock to switch on or off; the switch then shows what was stored.
    void setLocked(bool on);
    void setMinutes(int minutes);
    void setOnSleep(bool on);
    void setRequireApproval(bool on);
    /// Allows a refused program or blocks an allowed one.
    void flip(const AgentConnection& connection);
    /// Forgets the decision about a program, so it asks again.
    void forget(const AgentConnection& connection);
    /// Takes in the answer of the disk check (none inside: it could not be told).
    void setDiskAnswer(std::optional<bool> answer);

    [[nodiscard]] const std::optional<std::optional<bool>>& diskAnswer() const { return disk_; }
    [[nodiscard]] const std::vector<AgentConnection>& connections() const { return connections_; }

protected:
    void refresh() override;
    void showEvent(QShowEvent* event) override;

private:
    [[nodiscard]] AgentConnections gate() const;
    void reloadConnections();
    QWidget* lockBlock();
    QWidget* diskBlock();
    QWidget* appsBlock();

    const SettingsParts& parts_;
    std::optional<std::optional<bool>> disk_;
    std::vector<AgentConnection> connections_;
    QPointer<QWidget> lock_;
    QPointer<QWidget> diskBox_;
    QPointer<QWidget> apps_;
};

} // namespace kelvo
