#include "app/services/ReminderScheduler.h"

#include <algorithm>

namespace kelvo {

namespace {

// A check at least once a minute: timers run on a clock that stands still while the computer
// sleeps, so a long wait would end long after the hour it waited for.
constexpr qint64 longestWait = 60'000;

std::string deliveredKey(const Notifier::PreparedReminder& reminder) {
    return reminder.identifier + "@" + reminder.day.toString();
}

} // namespace

ReminderScheduler::ReminderScheduler(std::function<void(const Notifier::PreparedReminder&)> deliver,
                                     std::function<QDateTime()> now, QObject* parent)
    : QObject(parent), deliver_(std::move(deliver)), now_(std::move(now)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ReminderScheduler::check);
}

void ReminderScheduler::reschedule(std::vector<Notifier::PreparedReminder> reminders, int hour) {
    // What fell due of the reminders held goes out before they are replaced.
    check();
    const QDateTime now = now_();
    waiting_.clear();
    waiting_.reserve(reminders.size());
    for (Notifier::PreparedReminder& reminder : reminders) {
        // Only the dated reminders are held here; immediate notices never wait.
        if (!reminder.identifier.starts_with(Notifier::reminderPrefix)) continue;
        const LocalDate day = reminder.day;
        const QDateTime at(QDate(static_cast<int>(day.year()), static_cast<int>(day.month()), static_cast<int>(day.day())),
                           QTime(std::clamp(hour, 0, 23), 0));
        // Its hour is over: a dated notification would never arrive.
        if (at <= now) continue;
        waiting_.push_back({std::move(reminder), at});
    }
    arm();
}

std::vector<Notifier::PreparedReminder> ReminderScheduler::pending() const {
    std::vector<Notifier::PreparedReminder> result;
    for (const Waiting& waiting : waiting_) result.push_back(waiting.reminder);
    return result;
}

void ReminderScheduler::check() {
    const QDateTime now = now_();
    std::vector<Notifier::PreparedReminder> due;
    std::erase_if(waiting_, [&](const Waiting& waiting) {
        if (waiting.at > now) return false;
        if (delivered_.insert(deliveredKey(waiting.reminder)).second) due.push_back(waiting.reminder);
        return true;
    });
    arm();
    for (const Notifier::PreparedReminder& reminder : due) deliver_(reminder);
}

void ReminderScheduler::arm() {
    timer_.stop();
    if (waiting_.empty()) return;
    const QDateTime now = now_();
    qint64 wait = longestWait;
    for (const Waiting& waiting : waiting_) wait = std::min(wait, now.msecsTo(waiting.at));
    timer_.start(static_cast<int>(std::max<qint64>(wait, 0) + 50));
}

} // namespace kelvo
