#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "core/base/EnumCases.h"
#include "core/dates/LocalDate.h"
#include "core/planning/Reminders.h"

namespace kelvo {

class Preferences;

/// What the desktop notifications of the open books are made of: the user's notification
/// settings (written by the settings screen, only read here), the texts of each reminder and
/// the reminders prepared for the scheduler. Plain functions over the preferences and the
/// reminders; delivery is `AppNotifications`'.
namespace Notifier {

/// The reminder kinds with their own switch and lead days, in this order.
enum class Kind : std::uint8_t { bills, invoices, tax, quotes, recurring, investments };

/// The kinds' names, which the lead-days keys end in.
constexpr auto enumCases(Kind) {
    return std::to_array<EnumCase<Kind>>({{Kind::bills, "bills"},
                                          {Kind::invoices, "invoices"},
                                          {Kind::tax, "tax"},
                                          {Kind::quotes, "quotes"},
                                          {Kind::recurring, "recurring"},
                                          {Kind::investments, "investments"}});
}

/// The key of the kind's switch ("notifyBills", "notifyOverdue", ...).
[[nodiscard]] std::string_view switchKey(Kind kind) noexcept;
/// The key of the kind's lead days: "notifyDays." and the kind's name.
[[nodiscard]] std::string daysKey(Kind kind);
/// The lead days a kind may have, largest first (days before the due date; 0 the due date,
/// -1 the day after it).
[[nodiscard]] std::vector<std::int64_t> choices(Kind kind);
/// The kind's lead days when none are stored; for bills the integer stored under
/// "notifyBillsLeadDays" as it is, else 1.
[[nodiscard]] std::set<std::int64_t> defaults(const Preferences& preferences, Kind kind);

/// The flag stored under `key`; when none is stored as a flag, on for every key but
/// "notifyAgentReview".
[[nodiscard]] bool isOn(const Preferences& preferences, std::string_view key);
/// The hour reminders arrive at: the integer under "notifyHour", else 9.
[[nodiscard]] int hour(const Preferences& preferences);
/// The kind's lead days: the whole numbers of the comma-separated text stored under its key
/// that the kind allows; the defaults when none is stored or nothing in it counts.
[[nodiscard]] std::set<std::int64_t> days(const Preferences& preferences, Kind kind);
/// Which reminders the user wants: each kind's lead days while its switch is on, and the day of
/// the month-close reminder (the integer under "notifyCloseDay", else 5) while that is on.
[[nodiscard]] ReminderSettings settings(const Preferences& preferences);

/// The title and body of a notification.
struct Texts {
    QString title;
    QString body;
    friend bool operator==(const Texts&, const Texts&) = default;
};
/// The texts of `reminder` of the books named `workspace`: the body's parts joined with
/// " · ", missing and empty ones left out.
[[nodiscard]] Texts text(const Reminder& reminder, std::string_view workspace);

/// One reminder ready to deliver on its day.
struct PreparedReminder {
    /// "kelvo.date." and the reminder's id.
    std::string identifier;
    Texts texts;
    LocalDate day;
    friend bool operator==(const PreparedReminder&, const PreparedReminder&) = default;
};
/// At most this many reminders are held at once.
inline constexpr std::size_t maxReminders = 60;
/// The reminders are looked for this many days ahead.
inline constexpr std::int64_t horizonDays = 60;
/// The first 60 of `reminders` (sorted by remind day), prepared.
[[nodiscard]] std::vector<PreparedReminder> prepare(const std::vector<Reminder>& reminders, std::string_view workspace);

/// Identifiers of reminders begin with this; those of immediate notices with `noticePrefix`.
inline constexpr std::string_view reminderPrefix = "kelvo.date.";
inline constexpr std::string_view noticePrefix = "kelvo.now.";

} // namespace Notifier

} // namespace kelvo
