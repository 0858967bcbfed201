/*
 * Supplies the notification settings with reminder rows, chip texts and select choices, and turns
 * taps and stored preferences into values the page can use. A tap on a chip goes through `tapped`,
 * and the set it returns can be written as one string by `storedText`. The functions keep no state
 * and save nothing; only `storedNumber` reads the preferences.
 */
#include "app/views/settings/model/NotificationsPage.h"

#include "app/l10n/CountText.h"
#include "app/l10n/L10n.h"
#include "app/l10n/Tr.h"
#include "core/base/EnumCases.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"

namespace kelvo::NotificationsPage {

std::vector<Reminder> moneyDue(bool hasHoldings) {
    using K = Notifier::Kind;
    std::vector<Reminder> rows{
        {K::bills, textKey("Bills to pay"), textKey("Days before a bill’s due date, so it’s paid on time")},
        {K::invoices, textKey("Invoices customers owe"),
         textKey("Days before the due date, to send the customer a reminder, and the day after if it’s still unpaid")},
        {K::tax, textKey("Tax deadlines"),
         textKey("Days before filing and paying dates from your tax codes, with what’s owed so far")},
        {K::quotes, textKey("Quotes about to expire"),
         textKey("Days before a quote’s valid-until date, while the customer can still say yes")},
    };
    // Appended last, so the other four rows keep their places with or without holdings.
    if (hasHoldings)
        rows.push_back({K::investments, textKey("Investments"),
                        textKey("Days before a bond or deposit matures or a coupon is paid, and when a price is a "
                                "month old")});
    return rows;
}

Reminder recurring() {
    return {Notifier::Kind::recurring, textKey("Ready to make or confirm"),
            textKey("Repeating invoices and bills to make, entries waiting as drafts, and items set to remind you: "
                    "the day before or on the day")};
}

QString chipLabel(std::int64_t days) {
    // Zero and −1 are caught before the plural lookup, which would otherwise count them as days
    // before the date.
    if (days == 0) return tr("On the day");
    if (days == -1) return tr("Day after · overdue");
    return trn("%ld days", "1 day", days);
}

std::optional<std::set<std::int64_t>> tapped(const std::set<std::int64_t>& current, std::int64_t days) {
    std::set<std::int64_t> next = current;
    // `erase` returns how many elements it removed, so one call both tests and removes: from {1,
    // 3}, tapping 3 leaves {1}, and tapping 7 gives {1, 3, 7}.
    if (!next.erase(days)) next.insert(days);
    if (next.empty()) return std::nullopt;
    return next;
}

std::string storedText(const std::set<std::int64_t>& days) {
    std::string text;
    // A set runs in ascending order, so walking it backwards puts the largest first; an empty set
    // gives an empty text.
    for (auto it = days.rbegin(); it != days.rend(); ++it) {
        if (!text.empty()) text += ',';
        text += std::to_string(*it);
    }
    return text;
}

std::vector<Choice> hours() {
    std::vector<Choice> made;
    for (int hour = 6; hour <= 20; ++hour) made.push_back({hour, QString::fromStdString(Format::time(hour))});
    return made;
}

std::vector<Choice> closeDays() {
    std::vector<Choice> made;
    // Each month has a 28th, February included, so no choice falls on a missing day.
    for (int day = 1; day <= 28; ++day) made.push_back({day, tr("On the %@", CountText::dayOfMonth(day))});
    return made;
}

std::optional<int> storedNumber(const Preferences& preferences, const char* key, int fallback) {
    const JSONValue value = preferences.value(key);
    if (value.isNull()) return fallback;
    const std::optional<double> number = value.number();
    // The cast drops the fraction: 9.0 equals 9 and passes, while 9.5 is compared with 9 and gives
    // none, as a stored value that is no number does.
    if (!number || *number != static_cast<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

} // namespace kelvo::NotificationsPage
