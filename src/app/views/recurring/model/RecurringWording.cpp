/*
 * Turns a recurring item, its schedule and its dates into the words, labels and symbols of the
 * recurring screens. The schedule texts branch on the type held in the item's frequency and take
 * the interval through written(), so an item without one reads as 1. scheduleTitle gives the bare
 * name, ruleLine adds the day, and ruleSentence builds on ruleLine and appends the weekend rule.
 * Weekday names and month dates are formatted through date(), while sorting by kind rests on
 * makes(), which tests an item's properties in a fixed order.
 */
#include <QStringList>

#include "app/views/recurring/model/RecurringWording.h"

#include "app/l10n/CountText.h"
#include "app/l10n/L10n.h"
#include "app/l10n/ListText.h"
#include "app/l10n/Tr.h"
#include "app/views/kit/model/BidiText.h"
#include "core/base/TextKey.h"
#include "core/money/Format.h"
#include "core/money/NumberInput.h"
#include "core/recurring/RecurringRuns.h"

namespace kelvo::RecurringWording {

namespace {

// The interval as typed into the texts: `interval`, else 1.
std::int64_t written(const RecurringItem& item) { return item.interval.value_or(1); }

// A yearly month and day written on the reference year 2026 (no 29 February there).
QString monthAndDay(std::int64_t month, std::int64_t day) {
    // This test has to come before daysInMonth, since a month outside 1 to 12 has no length to
    // clamp the day to; such a rule shows a dash.
    if (month < 1 || month > 12) return QStringLiteral("—");
    const int length = LocalDate::daysInMonth(2026, month);
    // A day past the month's end shows as its last day: day 31 in April reads as the 30th, 29
    // February as the 28th, and a day of 0 as the 1st.
    const std::int64_t clamped = std::clamp<std::int64_t>(day, 1, length);
    return date(LocalDate(2026, month, clamped), "MMMd");
}

// The comma between a weekday and its date: the Arabic comma in a right-to-left interface, where
// a Latin one reads as a stray mark.
QString comma() { return QString::fromStdString(ListText::dateComma()); }

} // namespace

// The names come from enumCases in the header, so a filter added to the enum needs its row there
// to be found.
std::optional<RecurringKindFilter> kindFilter(std::string_view raw) { return enumFromName<RecurringKindFilter>(raw); }

bool showsIncoming(RecurringKindFilter filter) noexcept {
    using K = RecurringKindFilter;
    // Plain entries count here and in showsOutgoing, as do reminders; entriesOut and bills count
    // only as outgoing, invoices only as incoming, and transfers as neither.
    return filter == K::all || filter == K::entries || filter == K::invoices || filter == K::reminders;
}

bool showsOutgoing(RecurringKindFilter filter) noexcept {
    using K = RecurringKindFilter;
    return filter == K::all || filter == K::entries || filter == K::entriesOut || filter == K::bills ||
           filter == K::reminders;
}

// The label is not passed through tr here, unlike makesTitle, so the caller has to look it up in
// the interface language.
const char* kindLabel(RecurringKindFilter filter) noexcept {
    switch (filter) {
    case RecurringKindFilter::all: return textKey("All kinds");
    case RecurringKindFilter::entries: return textKey("Entries");
    case RecurringKindFilter::entriesOut: return textKey("Entries · money out");
    case RecurringKindFilter::invoices: return textKey("Invoices");
    case RecurringKindFilter::bills: return textKey("Bills");
    case RecurringKindFilter::transfers: return textKey("Transfers");
    case RecurringKindFilter::reminders: return textKey("Reminders");
    }
    // Reached only by a value that is none of the enum's cases, such as one cast from a number.
    return textKey("All kinds");
}

RecurringMakes makes(const RecurringItem& item, bool isTransfer) noexcept {
    // The order of the tests decides: an item with a template is a bill or an invoice even when
    // its due action is to remind, and a reminder stays one even when its accounts make it a
    // transfer.
    if (item.invoice) return item.invoice->isBill() ? RecurringMakes::bill : RecurringMakes::invoice;
    if (item.dueAction == DueAction::remind) return RecurringMakes::reminder;
    if (isTransfer) return RecurringMakes::transfer;
    return RecurringMakes::entry;
}

RecurringMakes makes(const Workspace& books, const RecurringItem& item) {
    // The transfer question is asked of the books before the other overload runs, so it is
    // answered even for an item whose template or due action settles the kind.
    return makes(item, isRecurringTransfer(books, item));
}

QString makesTitle(RecurringMakes makes) {
    switch (makes) {
    case RecurringMakes::entry: return tr("Repeating entry");
    case RecurringMakes::invoice: return tr("Repeating invoice");
    case RecurringMakes::bill: return tr("Repeating bill");
    case RecurringMakes::transfer: return tr("Repeating transfer");
    case RecurringMakes::reminder: return tr("Reminder");
    }
    return {};
}

QString makesSymbol(RecurringMakes makes) {
    switch (makes) {
    case RecurringMakes::entry: return QStringLiteral("book");
    case RecurringMakes::invoice: return QStringLiteral("doc.text");
    case RecurringMakes::bill: return QStringLiteral("doc.plaintext");
    case RecurringMakes::transfer: return QStringLiteral("arrow.left.arrow.right");
    case RecurringMakes::reminder: return QStringLiteral("bell");
    }
    return {};
}

QString scheduleTitle(const RecurringItem& item) {
    const std::int64_t n = written(item);
    // An interval of zero or less reads as 1, the same result the n <= 1 tests give in the other
    // branches.
    const std::int64_t e = n >= 2 ? n : 1;
    return std::visit(
        [&](const auto& f) -> QString {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, frequency::Weekly>) {
                if (e == 1) return tr("Weekly");
                if (e == 2) return tr("Every 2 weeks");
                return trn("Every %ld weeks", "Every week", e);
            } else if constexpr (std::is_same_v<F, frequency::Monthly>) {
                if (e == 1) return tr("Monthly");
                // Three months share the name of the quarterly frequency, so a monthly item with
                // interval 3 and a quarterly one with interval 1 get the same title.
                if (e == 3) return tr("Quarterly");
                return trn("Every %ld months", "Every month", e);
            } else if constexpr (std::is_same_v<F, frequency::Quarterly>) {
                // The interval counts quarters but the text counts months: an interval of 2 gives
                // "Every 6 months".
                return n <= 1 ? tr("Quarterly") : trn("Every %ld months", "Every month", 3 * n);
            } else if constexpr (std::is_same_v<F, frequency::Yearly>) {
                return n <= 1 ? tr("Yearly") : trn("Every %ld years", "Every year", n);
            } else {
                return n <= 1 ? tr("Daily") : trn("Every %ld days", "Every day", n);
            }
        },
        item.frequency);
}

QString ruleLine(const RecurringItem& item) {
    const std::int64_t n = written(item);
    return std::visit(
        [&](const auto& f) -> QString {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, frequency::Weekly>) {
                // The singular form leaves out the count, so it names the day by position as %2$@;
                // a plain %@ would stand for the first argument, the count.
                return n <= 1 ? tr("Weekly, %@", weekdayName(f.weekday))
                              : trn("Every %ld weeks, %@", "Every week, %2$@", n, weekdayName(f.weekday));
            } else if constexpr (std::is_same_v<F, frequency::Monthly>) {
                return n <= 1 ? tr("Monthly on the %@", dayLabel(f.day))
                              : trn("Every %ld months on the %@", "Every month on the %2$@", n, dayLabel(f.day));
            } else if constexpr (std::is_same_v<F, frequency::Quarterly>) {
                // There is no "Quarterly" wording with a day, so interval 1 is written as 3 months
                // and interval 2 as 6. A monthly item with interval 3 on the same day reads the
                // same.
                return trn("Every %ld months on the %@", "Every month on the %2$@", n <= 1 ? std::int64_t(3) : 3 * n,
                           dayLabel(f.day));
            } else if constexpr (std::is_same_v<F, frequency::Yearly>) {
                return n <= 1 ? tr("Yearly on %@", monthAndDay(f.month, f.day))
                              : trn("Every %ld years on %@", "Every year on %2$@", n, monthAndDay(f.month, f.day));
            } else {
                return n <= 1 ? tr("Daily") : trn("Every %ld days", "Every day", n);
            }
        },
        item.frequency);
}

QString ruleSentence(const RecurringItem& item) {
    QString sentence;
    // Only weekly items need a wording of their own here, "Weekly on Friday" where ruleLine has
    // "Weekly, Friday"; the others already read as a sentence.
    if (const auto* weekly = std::get_if<frequency::Weekly>(&item.frequency)) {
        const std::int64_t n = written(item);
        sentence = n <= 1 ? tr("Weekly on %@", weekdayName(weekly->weekday))
                          : trn("Every %ld weeks on %@", "Every week on %2$@", n, weekdayName(weekly->weekday));
    } else {
        sentence = ruleLine(item);
    }
    switch (item.shift) {
    case ShiftRule::none: return sentence;
    case ShiftRule::previousBusinessDay: return BidiText::joined({sentence, tr("weekend: Friday before")});
    case ShiftRule::nextBusinessDay: return BidiText::joined({sentence, tr("weekend: Monday after")});
    }
    return sentence;
}

QString age(LocalDate day, LocalDate today) {
    // The count is positive when day lies after today. Seen from 5 March, 8 March gives 3 and "in
    // 3 d"; 3 March gives -2, negated below to "2 d ago".
    const std::int64_t k = today.daysUntil(day);
    if (k == 0) return tr("today");
    if (k > 0) return trn("in %ld d", "in 1 d", k);
    return trn("%ld d ago", "1 d ago", -k);
}

QString weekdayName(std::int64_t weekday) {
    // 2026-10-04 is a Sunday; a stored weekday outside 1 to 7 names another day the same way.
    const std::int64_t offset = ((weekday - 1) % 7 + 7) % 7;
    // Weekday 1 has offset 0 and gives Sunday the 4th, and 7 has offset 6 and gives Saturday the
    // 10th. The added 7 is needed because % keeps the sign in C++: weekday 0 leaves -1, which
    // becomes 6, a Saturday.
    return date(LocalDate(2026, 10, 4).addingDays(offset), "EEEE");
}

QString dayLabel(std::int64_t day) { return QString::fromStdString(CountText::dayOfMonth(day)); }

QString date(LocalDate day, std::string_view dateTemplate, bool standalone) {
    return QString::fromStdString(Format::date(day, dateTemplate, standalone));
}

// The two parts are formatted apart and joined by comma(), which also has to bring any space
// between them.
QString weekdayDate(LocalDate day) { return date(day, "EEE") + comma() + date(day, "yMMMd"); }

QString shortWeekdayDate(LocalDate day) { return date(day, "EEE") + comma() + date(day, "MMMd"); }

QString movedFrom(LocalDate scheduled) {
    // The day number in the number style's digits, as the weekday beside it.
    return tr("moved from %@", date(scheduled, "EEE") + QLatin1Char(' ') + QString::fromStdString(L10n::number(scheduled.day())));
}

// The locale is read from the shared format state at each call, and both steps get the same number
// of decimals, the currency's own.
QString plainAmount(const Decimal& amount, const CurrencyCode& currency) {
    const Locale& locale = Format::state().locale;
    const int decimals = currency.minorUnits();
    return QString::fromStdString(NumberInput::grouped(NumberInput::exactAmount(amount, decimals, locale), decimals, locale, true));
}

QString joinedList(const std::vector<QString>& parts) {
    if (parts.empty()) return {};
    if (parts.size() == 1) return parts.front();
    QStringList head;
    // Takes all parts but the last. For a, b and c the head is "a, b" and the result "a, b and c",
    // with no comma before the "and".
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) head << parts[i];
    // The language's own enumeration comma: "、" in Japanese and Chinese.
    return head.join(QString::fromStdString(ListText::comma())) + QLatin1Char(' ') + tr("and") + QLatin1Char(' ') +
           parts.back();
}

} // namespace kelvo::RecurringWording
