#pragma once

#include <QObject>

#include <functional>
#include <string>

#include "app/services/DesktopNotifications.h"
#include "app/services/ReminderScheduler.h"

namespace kelvo {

class LocalDate;
class Preferences;
struct Workspace;

/// The window app's desktop notifications: the dated reminders of the open books, held by the
/// in-process scheduler and delivered while the program runs, and immediate notices of agent
/// activity while the program is not the active one. Settings are read from `preferences`,
/// which must outlive this. Main thread.
class AppNotifications : public QObject {
    Q_OBJECT
public:
    /// Notifications through the service on `bus`. `isActive` tells whether the program is the
    /// active application; none: `QGuiApplication::applicationState()`. `now` reads the wall
    /// clock for the scheduler.
    AppNotifications(Preferences& preferences, QDBusConnection bus, std::function<bool()> isActive = {},
                     std::function<QDateTime()> now = &QDateTime::currentDateTime, QObject* parent = nullptr);

    /// Replaces the held reminders by those of `books` on `today`: at most 60, in the next 60
    /// days, of the kinds switched on, each at the hour of the settings. Books without a file
    /// and the demo books (`skip`) change nothing: reminders held stay as they are.
    void reschedule(const Workspace& books, LocalDate today, bool skip);
    /// Posts a notice at once ("kelvo.now." and a new id) while the setting `key` is on and the
    /// program is not the active one.
    void now(const std::string& key, const QString& title, const QString& body);

    /// The reminders held now, and their check.
    [[nodiscard]] ReminderScheduler& scheduler() { return scheduler_; }

private:
    Preferences& preferences_;
    DesktopNotifications desktop_;
    ReminderScheduler scheduler_;
    std::function<bool()> isActive_;
};

} // namespace kelvo
