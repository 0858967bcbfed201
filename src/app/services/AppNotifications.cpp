/*
 * Turns the open books' reminders and agent activity into desktop notifications. reschedule
 * computes the reminders, has Notifier prepare their texts and hands them to the scheduler, which
 * posts each through desktop_ when it is due. now bypasses the scheduler and posts directly.
 */
#include "app/services/AppNotifications.h"

#include <QGuiApplication>

#include "core/analytics/AnalyticsBooks.h"
#include "core/base/Uuid.h"
#include "core/books/WorkspaceCore.h"
#include "core/planning/Reminders.h"

namespace kelvo {

AppNotifications::AppNotifications(Preferences& preferences, QDBusConnection bus, std::function<bool()> isActive,
                                   std::function<QDateTime()> now, QObject* parent)
    : QObject(parent),
      preferences_(preferences),
      desktop_(std::move(bus)),
      scheduler_(
          [this](const Notifier::PreparedReminder& reminder) {
              // desktop_ is declared before scheduler_, so it is built first and destroyed last,
              // and this callback finds it alive.
              desktop_.post(QString::fromStdString(reminder.identifier), reminder.texts.title, reminder.texts.body);
          },
          std::move(now)),
      isActive_(std::move(isActive)) {
    if (!isActive_) isActive_ = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
}

void AppNotifications::reschedule(const Workspace& books, LocalDate today, bool skip) {
    if (skip) return;
    const ReminderSettings settings = Notifier::settings(preferences_);
    const AnalyticsBooks indexed(books);
    scheduler_.reschedule(Notifier::prepare(reminders(indexed, settings, today, Notifier::horizonDays), books.name),
                          Notifier::hour(preferences_));
}

void AppNotifications::now(const std::string& key, const QString& title, const QString& body) {
    // A notice held back here is dropped, not kept for when the program becomes inactive.
    if (!Notifier::isOn(preferences_, key) || isActive_()) return;
    desktop_.post(QString::fromStdString(std::string(Notifier::noticePrefix) + Uuid::random().toString()), title, body);
}

} // namespace kelvo
