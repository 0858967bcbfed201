#pragma once

#include <QPointer>

#include "app/services/Notifier.h"
#include "app/views/settings/SettingsPage.h"

namespace kelvo {

struct SettingsParts;

/// The notifications page: the hour reminders arrive at, each kind of money-due and recurring
/// reminder with its switch and lead-day chips, the reminder to close last month with its day,
/// and the two agent notices. Every value is a preference of this computer, written at once;
/// each change that moves a reminder plans the reminders again (the agent notices do not). The
/// parts outlive the page.
class NotificationSettings : public SettingsPage {
    Q_OBJECT
public:
    NotificationSettings(AppStore& store, ViewContext& context, const SettingsParts& parts, QWidget* parent = nullptr);

    void setHour(int hour);
    void setCloseDay(int day);
    void setClose(bool on);
    void setKindOn(Notifier::Kind kind, bool on);
    /// Adds or takes out the lead days of a chip; the last chosen chip stays.
    void tapChip(Notifier::Kind kind, std::int64_t days);
    void setAgentWaiting(bool on);
    void setAgentReview(bool on);

    /// How often the reminders were planned again since the page was made (tests).
    [[nodiscard]] int replans() const { return replans_; }

protected:
    void refresh() override;

private:
    void replan();
    QWidget* build();

    const SettingsParts& parts_;
    QPointer<QWidget> content_;
    int replans_ = 0;
};

} // namespace kelvo
