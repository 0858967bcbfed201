#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include "app/services/Notifier.h"

namespace kelvo {

class Preferences;

// What the notification settings show and store: the reminder kinds with their texts, the
// lead-day chips of each, the stored form of a set of lead days, and the choices of the hour
// and the closing day. Plain functions; texts are English keys unless said otherwise.
namespace NotificationsPage {

/// One reminder kind's row.
struct Reminder {
    Notifier::Kind kind = Notifier::Kind::bills;
    const char* title = "";
    const char* hint = "";
};
/// The rows of "Money due": bills, invoices, tax and quotes, then investments only when the
/// books hold an investment.
[[nodiscard]] std::vector<Reminder> moneyDue(bool hasHoldings);
/// The row of "Recurring".
[[nodiscard]] Reminder recurring();

/// A chip's text in the interface language: "On the day", "1 day", "Day after · overdue" or
/// "%ld days".
[[nodiscard]] QString chipLabel(std::int64_t days);
/// The lead days after tapping the chip of `days` over `current`: the chip taken out when it was
/// chosen, else added; none when that would leave no day (the last chip stays).
[[nodiscard]] std::optional<std::set<std::int64_t>> tapped(const std::set<std::int64_t>& current, std::int64_t days);
/// The stored text of a set of lead days: largest first, joined by "," ("3,1,0,-1").
[[nodiscard]] std::string storedText(const std::set<std::int64_t>& days);

/// One choice of a select: its value and its text in the interface language.
struct Choice {
    int value = 0;
    QString label;
};
/// The hours 6 to 20 in the time style of the interface language.
[[nodiscard]] std::vector<Choice> hours();
/// The days 1 to 28, "On the 5th" in the interface language.
[[nodiscard]] std::vector<Choice> closeDays();
/// The integer stored under `key`, else `fallback`; none when it is stored but is no whole
/// number (the select then shows its placeholder).
[[nodiscard]] std::optional<int> storedNumber(const Preferences& preferences, const char* key, int fallback);

} // namespace NotificationsPage

} // namespace kelvo
