#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/services/Notifier.h"

namespace kelvo {

/// Holds the prepared reminders of the open books and delivers each once, at the start of the
/// hour of its remind day by this computer's wall clock, while the program runs: no desktop
/// service keeps dated notifications for a program that is not running.
///
/// The clock is read again at every check, at the latest once a minute while reminders wait,
/// so a reminder whose hour passed while the computer slept arrives within a minute of waking,
/// and a change of the clock or the time zone is followed. A reminder whose hour is over when
/// it is handed over is not held (as a dated notification would never arrive).
/// Main thread; owned by its parent.
class ReminderScheduler : public QObject {
    Q_OBJECT
public:
    /// `deliver` posts one notification; `now` reads the wall clock (tests set their own).
    explicit ReminderScheduler(std::function<void(const Notifier::PreparedReminder&)> deliver,
                               std::function<QDateTime()> now = &QDateTime::currentDateTime, QObject* parent = nullptr);

    /// Delivers what fell due of the reminders held, then replaces them by `reminders` (those
    /// with identifiers beginning "kelvo.date."), each due at `hour` o'clock of its day. A
    /// reminder delivered already on its day is not delivered again.
    void reschedule(std::vector<Notifier::PreparedReminder> reminders, int hour);
    /// The reminders still waiting, in their order.
    [[nodiscard]] std::vector<Notifier::PreparedReminder> pending() const;
    /// Delivers what fell due since the last check, then waits for the next.
    void check();

private:
    struct Waiting {
        Notifier::PreparedReminder reminder;
        QDateTime at;
    };
    void arm();

    std::function<void(const Notifier::PreparedReminder&)> deliver_;
    std::function<QDateTime()> now_;
    std::vector<Waiting> waiting_;
    // The identifiers and days delivered in this run.
    std::set<std::string> delivered_;
    QTimer timer_;
};

} // namespace kelvo
