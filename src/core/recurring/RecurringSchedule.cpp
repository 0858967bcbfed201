#include "core/recurring/RecurringSchedule.h"

#include <algorithm>
#include <set>
#include <variant>

namespace kelvo {

namespace {

// No step of days, months or years this large fits between two dates up to `farDate`, so
// capping `every` here changes no result and keeps every sum far from overflow.
constexpr std::int64_t stepCap = 10'000'000;

std::int64_t step(const RecurringItem& item) noexcept { return std::min(item.every(), stepCap); }

bool validDay(std::int64_t day) noexcept { return day >= 1 && day <= 31; }
bool validMonth(std::int64_t month) noexcept { return month >= 1 && month <= 12; }

// The date of `day` in the month with index year * 12 + month - 1, clamped to its length.
LocalDate clampedInMonth(std::int64_t monthIndex, std::int64_t day) {
    const std::int64_t year = monthIndex / 12;
    const std::int64_t month = monthIndex % 12 + 1;
    return LocalDate(year, month, std::min<std::int64_t>(day, LocalDate::daysInMonth(year, month)));
}

std::int64_t monthIndex(LocalDate date) noexcept { return std::int64_t{date.year()} * 12 + date.month() - 1; }

// Calls `emit` for each generated date on or before the bound; a month cursor compares the
// first of its month with the bound. Stops when `emit` returns false. Steps whose dates all lie
// before `skipTo` are jumped over arithmetically, so asking about a day far from `start` costs
// what the range asked for, not the whole history of the schedule.
template <typename Emit>
void generate(const RecurringItem& item, LocalDate bound, LocalDate skipTo, Emit&& emit) {
    const LocalDate start = item.start;
    const std::int64_t n = step(item);
    // The number of whole steps of `size` from `first` that stay before `target`.
    auto stepsBefore = [](std::int64_t first, std::int64_t target, std::int64_t size) {
        return target > first ? (target - first) / size : 0;
    };
    std::visit(
        [&]<typename F>(const F& f) {
            if constexpr (std::is_same_v<F, frequency::Weekly>) {
                std::int64_t first = start.daysSinceUnixEpoch() + (f.weekday - start.weekday() + 7) % 7;
                first += stepsBefore(first, skipTo.daysSinceUnixEpoch(), 7 * n) * 7 * n;
                const std::int64_t last = bound.daysSinceUnixEpoch();
                for (std::int64_t d = first; d <= last; d += 7 * n) {
                    if (!emit(LocalDate::fromDaysSinceUnixEpoch(d))) return;
                }
            } else if constexpr (std::is_same_v<F, frequency::Monthly> || std::is_same_v<F, frequency::Quarterly>) {
                std::int64_t cursor = monthIndex(start);
                std::int64_t monthStep = n;
                if constexpr (std::is_same_v<F, frequency::Monthly>) {
                    if (n >= 2 && clampedInMonth(cursor, f.day) < start) ++cursor;
                } else {
                    cursor += ((f.startMonth - start.month()) % 3 + 3) % 3;
                    monthStep = 3 * n;
                }
                cursor += stepsBefore(cursor, monthIndex(skipTo), monthStep) * monthStep;
                const std::int64_t last = monthIndex(bound);
                for (; cursor <= last; cursor += monthStep) {
                    if (!emit(clampedInMonth(cursor, f.day))) return;
                }
            } else if constexpr (std::is_same_v<F, frequency::Yearly>) {
                std::int64_t year = start.year();
                const std::int64_t firstDay = std::min<std::int64_t>(f.day, LocalDate::daysInMonth(year, f.month));
                if (f.month < start.month() || (f.month == start.month() && firstDay < start.day())) ++year;
                year += stepsBefore(year, skipTo.year(), n) * n;
                for (; year <= bound.year(); year += n) {
                    const LocalDate date = clampedInMonth(year * 12 + f.month - 1, f.day);
                    if (date > bound) return;
                    if (!emit(date)) return;
                }
            } else {
                const std::int64_t first = start.daysSinceUnixEpoch();
                const std::int64_t last = bound.daysSinceUnixEpoch();
                for (std::int64_t d = first + stepsBefore(first, skipTo.daysSinceUnixEpoch(), n) * n; d <= last;
                     d += n) {
                    if (!emit(LocalDate::fromDaysSinceUnixEpoch(d))) return;
                }
            }
        },
        item.frequency);
}

// As `forEachNominalDate`; with `from` and no `times` to count, dates that cannot shift to
// `from` or later are not generated at all.
template <typename Take>
void eachNominal(const RecurringItem& item, LocalDate through, Take&& take,
                 std::optional<LocalDate> from = std::nullopt, std::size_t holidayCount = 0) {
    if (!hasUsableSchedule(item) || item.start > farDate) return;
    const std::int64_t limit = item.times ? std::max<std::int64_t>(*item.times, 0) : -1;
    if (limit == 0) return;
    LocalDate skipTo = item.start;
    if (from && limit < 0) {
        // A shift moves a date over at most the weekends and holidays in its way.
        const auto reach = static_cast<std::int64_t>(7 + 3 * std::min<std::size_t>(holidayCount, 1'000'000));
        const std::int64_t target = from->daysSinceUnixEpoch() - reach;
        if (target > item.start.daysSinceUnixEpoch()) skipTo = LocalDate::fromDaysSinceUnixEpoch(target);
    }
    std::int64_t taken = 0;
    generate(item, std::min(through, farDate), skipTo, [&](LocalDate date) {
        if (date < item.start) return true;
        if (!take(date)) return false;
        return limit < 0 || ++taken < limit;
    });
}

LocalDate stepped(LocalDate date, int direction) {
    // The first and the far dates are never stepped past, so a shift never leaves the calendar.
    if (direction < 0 && date == *LocalDate::make(0, 1, 1)) return date;
    if (direction > 0 && date >= farDate) return date;
    return date.addingDays(direction);
}

} // namespace

LocalDate dayAfter(LocalDate day) { return (day < farDate ? day : farDate).addingDays(1); }

LocalDate dayBefore(LocalDate day) { return day == *LocalDate::make(0, 1, 1) ? day : day.addingDays(-1); }

bool hasUsableSchedule(const RecurringItem& item) noexcept {
    return std::visit(
        []<typename F>(const F& f) {
            if constexpr (std::is_same_v<F, frequency::Weekly>) {
                return f.weekday >= 1 && f.weekday <= 7;
            } else if constexpr (std::is_same_v<F, frequency::Monthly>) {
                return validDay(f.day);
            } else if constexpr (std::is_same_v<F, frequency::Quarterly>) {
                return validMonth(f.startMonth) && validDay(f.day);
            } else if constexpr (std::is_same_v<F, frequency::Yearly>) {
                return validMonth(f.month) && validDay(f.day);
            } else {
                return true;
            }
        },
        item.frequency);
}

void forEachNominalDate(const RecurringItem& item, LocalDate through, const std::function<bool(LocalDate)>& take,
                        std::optional<LocalDate> from, std::size_t holidayCount) {
    eachNominal(item, through, take, from, holidayCount);
}

std::vector<LocalDate> nominalDates(const RecurringItem& item, LocalDate through) {
    std::vector<LocalDate> dates;
    eachNominal(item, through, [&](LocalDate date) {
        dates.push_back(date);
        return true;
    });
    return dates;
}

LocalDate shifted(const RecurringItem& item, LocalDate date, const Holidays& holidays) {
    if (item.shift == ShiftRule::none) return date;
    const int direction = item.shift == ShiftRule::previousBusinessDay ? -1 : 1;
    for (;;) {
        if (!date.isWeekend() && !holidays.contains(date)) return date;
        const LocalDate next = stepped(date, direction);
        if (next == date) return date;
        date = next;
    }
}

std::vector<LocalDate> occurrences(const RecurringItem& item, LocalDate from, LocalDate through,
                                   const Holidays& holidays) {
    std::vector<LocalDate> dates;
    if (item.isPaused) return dates;
    const LocalDate lower = std::max(from, item.start);
    const LocalDate upper = item.end ? std::min(through, *item.end) : through;
    if (upper < lower) return dates;
    // A date after `through` that moves back to the previous business day may land within it:
    // the schedule is read as far as such a move reaches (never past the item's own end).
    LocalDate nominalUpper = upper;
    if (item.shift == ShiftRule::previousBusinessDay && through < farDate) {
        const auto reach = static_cast<std::int64_t>(7 + 3 * std::min<std::size_t>(holidays.size(), 1'000'000));
        nominalUpper = through.daysUntil(farDate) > reach ? through.addingDays(reach) : farDate;
        if (item.end) nominalUpper = std::min(nominalUpper, *item.end);
    }
    eachNominal(
        item, nominalUpper,
        [&](LocalDate nominal) {
            const LocalDate date = shifted(item, nominal, holidays);
            if (lower <= date && date <= upper) dates.push_back(date);
            return true;
        },
        lower, holidays.size());
    return dates;
}

std::optional<LocalDate> nextOccurrence(const RecurringItem& item, LocalDate after, std::int64_t months,
                                        bool ignoringPause, const Holidays& holidays) {
    if (after >= farDate) return std::nullopt;
    RecurringItem copy = item;
    if (ignoringPause) copy.isPaused = false;
    const LocalDate through = months > monthIndex(farDate) - monthIndex(after)
                                  ? farDate
                                  : after.addingMonths(std::max<std::int64_t>(months, 0));
    const std::vector<LocalDate> dates = occurrences(copy, dayAfter(after), through, holidays);
    if (dates.empty()) return std::nullopt;
    return dates.front();
}

std::optional<LocalDate> lastDate(const RecurringItem& item) {
    if (!item.times || *item.times <= 0) return std::nullopt;
    const std::int64_t unit = std::visit(
        []<typename F>(const F&) -> std::int64_t {
            if constexpr (std::is_same_v<F, frequency::Weekly>) return 7;
            if constexpr (std::is_same_v<F, frequency::Monthly>) return 31;
            if constexpr (std::is_same_v<F, frequency::Quarterly>) return 92;
            if constexpr (std::is_same_v<F, frequency::Yearly>) return 366;
            return 1;
        },
        item.frequency);
    if (item.start > farDate) return std::nullopt;
    // One unit more than the runs need, but never past the far date: counts above the days left
    // cannot be reached, so capping them first keeps the product far from overflow.
    const std::int64_t room = item.start.daysUntil(farDate);
    const std::int64_t runs = std::min(*item.times, room + 1);
    const std::int64_t every = std::min(item.every(), room + 1);
    const LocalDate bound = item.start.addingDays(std::min(runs * every * unit + unit, room));
    std::optional<LocalDate> last;
    eachNominal(item, bound, [&](LocalDate date) {
        last = date;
        return true;
    });
    return last;
}

bool hasEnded(const RecurringItem& item, LocalDate day) {
    if (item.end && *item.end < day) return true;
    const std::optional<LocalDate> last = lastDate(item);
    if (!last) return false;
    return shifted(item, *last) < day;
}

std::int64_t madeCount(const RecurringItem& item, LocalDate day) {
    // A run counts once its day has come: its schedule date, or the earlier weekday a shift
    // moves it back to. The month cursor reaches the whole month of its bound, so a run later
    // in the month is left out here; a week more takes in a date a shift brings back over a
    // month's end.
    std::int64_t count = 0;
    const LocalDate reach = day < farDate ? std::min(day.addingDays(7), farDate) : day;
    eachNominal(item, reach, [&](LocalDate date) {
        if (date <= day || shifted(item, date) <= day) ++count;
        return true;
    });
    return count;
}

std::optional<std::int64_t> remaining(const RecurringItem& item, LocalDate day) {
    if (!item.times) return std::nullopt;
    return std::max<std::int64_t>(*item.times - madeCount(item, day), 0);
}

void restart(RecurringItem& item, LocalDate day) {
    const std::int64_t made = item.generatedThrough ? madeCount(item, *item.generatedThrough) : 0;
    if (item.times) *item.times = std::max<std::int64_t>(*item.times - made, 1);
    std::visit(
        [&]<typename F>(F& f) {
            if constexpr (std::is_same_v<F, frequency::Weekly>) {
                f.weekday = day.weekday();
            } else if constexpr (std::is_same_v<F, frequency::Monthly>) {
                f.day = day.day();
            } else if constexpr (std::is_same_v<F, frequency::Quarterly>) {
                f.startMonth = day.month();
                f.day = day.day();
            } else if constexpr (std::is_same_v<F, frequency::Yearly>) {
                f.month = day.month();
                f.day = day.day();
            }
        },
        item.frequency);
    item.start = day;
    item.generatedThrough = dayBefore(day);
}

JournalEntry recurringEntry(const RecurringItem& item, LocalDate day, std::string number,
                            const CurrencyCode& reporting) {
    const Decimal rate = item.amount.currency == reporting ? Decimal(1) : item.rate;
    JournalLine debit;
    debit.id = Uuid::random();
    debit.accountID = item.debitAccountID;
    debit.debit = item.amount.amount;
    debit.credit = Decimal(0);
    debit.currency = item.amount.currency;
    debit.rate = rate;
    JournalLine credit = debit;
    credit.id = Uuid::random();
    credit.accountID = item.creditAccountID;
    credit.debit = Decimal(0);
    credit.credit = item.amount.amount;
    JournalEntry entry;
    entry.id = Uuid::random();
    entry.number = std::move(number);
    entry.date = day;
    entry.memo = item.name;
    entry.lines = {std::move(debit), std::move(credit)};
    entry.status = item.dueAction == DueAction::record ? EntryStatus::posted : EntryStatus::draft;
    entry.source = EntrySource::recurring(item.id);
    return entry;
}

bool needsYear(std::span<const LocalDate> dates, LocalDate today) {
    return std::any_of(dates.begin(), dates.end(), [&](LocalDate date) { return date.year() != today.year(); });
}

} // namespace kelvo
