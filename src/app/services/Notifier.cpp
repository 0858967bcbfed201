/*
 * Reads the reminder choices out of the preferences and turns due reminders into texts ready to
 * show. settings() gathers the choices: isOn() decides whether a kind takes part, and days() reads
 * its stored days, falling back to defaults() when nothing usable is stored. On the other side,
 * prepare() takes the reminders, caps their number and has text() word each one. The functions
 * keep no state between calls, so a changed preference counts from the next call on.
 */
#include "app/services/Notifier.h"

#include <algorithm>
#include <optional>

#include <QStringList>

#include "app/l10n/Tr.h"
#include "core/money/Format.h"
#include "core/preferences/Preferences.h"
#include "core/records/RecurringItem.h"

namespace kelvo::Notifier {

namespace {

// The integer stored under `key`: a JSON number without a fraction; none for anything else.
std::optional<std::int64_t> storedInteger(const Preferences& preferences, std::string_view key) {
    const JSONValue value = preferences.value(key);
    if (value.kind() != JSONValue::Kind::number) return std::nullopt;
    const std::optional<double> number = value.number();
    // The trip to an integer and back drops a fraction: 3.0 comes back equal and gives 3, while
    // 2.5 comes back as 2 and gives none.
    if (!number || *number != static_cast<double>(static_cast<std::int64_t>(*number))) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

// A piece of a lead-days text: an optional sign, then digits only.
std::optional<std::int64_t> wholeNumber(std::string_view piece) {
    // The sign is read because choices() holds a negative day: "-1" gives -1 and "+3" gives 3. A
    // sign alone, or a piece with a space such as " 1", gives none.
    bool negative = false;
    if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
        negative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    // Longer numbers than a lead day can ever be are not read, so none can overflow.
    if (piece.empty() || piece.size() > 9) return std::nullopt;
    std::int64_t value = 0;
    for (char c : piece) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

QString dayText(LocalDate date, std::string_view pattern, bool standalone) {
    return QString::fromStdString(Format::date(date, pattern, standalone));
}

} // namespace

// The keys are spelled out because they don't follow one pattern from the kinds: invoices are
// stored under "notifyOverdue" and recurring entries under "notifyRepeating".
std::string_view switchKey(Kind kind) noexcept {
    switch (kind) {
    case Kind::bills: return "notifyBills";
    case Kind::invoices: return "notifyOverdue";
    case Kind::tax: return "notifyTax";
    case Kind::quotes: return "notifyQuotes";
    case Kind::recurring: return "notifyRepeating";
    case Kind::investments: return "notifyInvestments";
    }
    return {};
}

// The enumerator's name becomes part of the stored key, so if that name changes, days() no longer
// finds what was saved and uses the defaults.
std::string daysKey(Kind kind) { return "notifyDays." + std::string(enumName(kind)); }

// Besides offering days, this list is the filter in days(): removing a number here makes a stored
// one count for nothing.
std::vector<std::int64_t> choices(Kind kind) {
    switch (kind) {
    case Kind::bills: return {7, 3, 2, 1, 0};
    case Kind::invoices: return {3, 1, 0, -1};
    case Kind::tax: return {14, 7, 3, 1, 0};
    case Kind::quotes: return {7, 3, 1};
    case Kind::recurring: return {1, 0};
    case Kind::investments: return {14, 7, 1, 0};
    }
    return {};
}

// Bills alone take their default from another preference: with 3 under "notifyBillsLeadDays" the
// result is {3}, and without a whole number there it is {1}.
std::set<std::int64_t> defaults(const Preferences& preferences, Kind kind) {
    switch (kind) {
    case Kind::bills: return {storedInteger(preferences, "notifyBillsLeadDays").value_or(1)};
    case Kind::invoices: return {-1};
    case Kind::tax: return {7, 1};
    case Kind::quotes: return {3};
    case Kind::recurring: return {0};
    case Kind::investments: return {7};
    }
    return {};
}

bool isOn(const Preferences& preferences, std::string_view key) {
    // A switch that was never set, or holds something other than a flag, counts as on;
    // "notifyAgentReview" is the one key that then counts as off.
    return preferences.value(key).flag().value_or(key != "notifyAgentReview");
}

int hour(const Preferences& preferences) {
    return static_cast<int>(storedInteger(preferences, "notifyHour").value_or(9));
}

std::set<std::int64_t> days(const Preferences& preferences, Kind kind) {
    const JSONValue stored = preferences.value(daysKey(kind));
    const std::optional<std::string_view> text = stored.stringView();
    if (!text) return defaults(preferences, kind);
    const std::vector<std::int64_t> allowed = choices(kind);
    std::set<std::int64_t> result;
    std::string_view rest = *text;
    // Each turn cuts off the piece before the next comma, and pieces that are no number or no
    // choice are skipped. For bills "7,9,x,1" gives {1, 7}: 9 is not on offer and x is no number.
    // Duplicates merge in the set.
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view piece = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const std::optional<std::int64_t> number = wholeNumber(piece);
        if (number && std::find(allowed.begin(), allowed.end(), *number) != allowed.end()) result.insert(*number);
    }
    // An empty set never leaves here, so a text such as "" or "9" for bills means the defaults,
    // not silence; a kind is silenced by its switch.
    return result.empty() ? defaults(preferences, kind) : result;
}

ReminderSettings settings(const Preferences& preferences) {
    // None means the kind is switched off; a kind that is on has at least one day, since days()
    // falls back to the defaults.
    const auto when = [&preferences](Kind kind) -> std::optional<std::set<std::int64_t>> {
        if (!isOn(preferences, switchKey(kind))) return std::nullopt;
        return days(preferences, kind);
    };
    ReminderSettings result;
    result.bills = when(Kind::bills);
    result.invoices = when(Kind::invoices);
    result.tax = when(Kind::tax);
    result.quotes = when(Kind::quotes);
    result.recurring = when(Kind::recurring);
    result.investments = when(Kind::investments);
    // With the switch off, closeDay keeps the value a new ReminderSettings starts with; the stored
    // day is not looked at.
    if (isOn(preferences, "notifyCloseMonth"))
        result.closeDay = storedInteger(preferences, "notifyCloseDay").value_or(5);
    return result;
}

Texts text(const Reminder& reminder, std::string_view workspace) {
    using K = Reminder::Kind;
    const QString name = QString::fromStdString(reminder.name);
    // The size is passed along because a string view need not end in a zero byte.
    const QString ws = QString::fromUtf8(workspace.data(), static_cast<qsizetype>(workspace.size()));
    const QString number = QString::fromStdString(reminder.number.value_or(std::string()));
    const QString amount =
        reminder.amount
            ? QString::fromStdString(Format::money(reminder.amount->amount, reminder.amount->currency, false))
            : QString();
    const QString due = dayText(reminder.due, "MMMd", false);
    // Invoice titles name the invoice by its number and fall back to the name when it has none.
    const QString ref = reminder.number ? number : name;
    // Joins the parts that have text, so a missing amount leaves no double separator: "INV-7", ""
    // and "Studio" give "INV-7 · Studio".
    const auto body = [](const QStringList& parts) {
        QStringList kept;
        for (const QString& part : parts)
            if (!part.isEmpty()) kept << part;
        return kept.join(QStringLiteral(" · "));
    };
    switch (reminder.kind) {
    case K::bill: return {tr("%@ bill due %@", name, due), body({number, amount, ws})};
    case K::invoiceDue:
        return {tr("%@ is due %@", ref, due), body({name, amount, tr("Send a reminder if you need to."), ws})};
    case K::invoiceOverdue: return {tr("%@ is overdue", ref), body({name, amount, ws})};
    case K::tax:
        // The amount is tested before the sentence is made; an empty amount inside "%@ owed so
        // far" would give a text that is not empty, and body() would keep it.
        return {tr("Tax deadline %@: %@", due, name),
                body({reminder.amount ? tr("%@ owed so far", amount) : QString(), ws})};
    case K::quote: return {tr("Quote %@ expires %@", number, due), body({name, amount, ws})};
    case K::repeatingInvoice:
        return {tr("Repeating invoice due: %@", name), body({due, tr("Open Kelvo to make it. %@", ws)})};
    case K::repeatingBill:
        return {tr("Repeating bill due: %@", name), body({due, tr("Open Kelvo to make it. %@", ws)})};
    case K::recurringDraft:
        return {tr("Recurring entry ready: %@", name), body({due, amount, tr("Open Kelvo to confirm it. %@", ws)})};
    case K::recurringRemind: return {tr("Reminder: %@", name), body({due, amount, ws})};
    case K::closeMonth:
        // The title names the month the due date falls in: a due date of 31 May names May.
        return {tr("Close %@", dayText(reminder.due.startOfMonth(), "yMMMM", false)),
                tr("Reconcile your banks and lock the month. %@", ws)};
    case K::maturity:
        return {tr("%@ matures %@", name, due),
                body({reminder.amount ? tr("%@ back, with interest", amount) : QString(),
                      tr("Renew it or move the money."), ws})};
    case K::investmentIncome: return {tr("%@ pays interest %@", name, due), body({amount, ws})};
    case K::stalePrice:
        return {tr("%@ price is a month old", name),
                body({tr("Update prices so values and month end stay right."), ws})};
    }
    return {};
}

std::vector<PreparedReminder> prepare(const std::vector<Reminder>& reminders, std::string_view workspace) {
    std::vector<PreparedReminder> prepared;
    // Reminders past the cap are dropped from the end, so the order of the input decides which
    // ones are kept.
    const std::size_t count = std::min(reminders.size(), maxReminders);
    prepared.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Reminder& reminder = reminders[i];
        // The text is worded and translated now, so a later change of language does not reach
        // reminders already prepared. The wording uses the due date, while the entry carries the
        // reminder's separate day.
        prepared.push_back({std::string(reminderPrefix) + reminder.id, text(reminder, workspace), reminder.day});
    }
    return prepared;
}

} // namespace kelvo::Notifier
