/*
 * Moves date ranges by their own length and resolves a period choice into dates. No clock is read
 * here: today, the fiscal start month and the first weekday come from the caller. Stepping a
 * choice goes through the range step, and the shape of the result, not the kind it came from,
 * decides whether a month or a custom choice comes out.
 */
#include "core/dates/PeriodChoice.h"

#include <algorithm>
#include <cstdint>

namespace kelvo {
namespace PeriodStep {
namespace {

// n * length, refused when the product leaves 64 bits (no date is that far away anyway).
std::int64_t times(std::int64_t n, std::int64_t length) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(n, length, &product)) {
        throw DateError(DateError::Case::outOfRange, "The period cannot be moved that far.");
    }
    return product;
}

bool isWholeMonths(DateRange range) { return range.from.day() == 1 && range.to == range.to.endOfMonth(); }

} // namespace

DateRange step(DateRange range, int by) {
    if (isWholeMonths(range)) {
        // January to February 2024 counts 0 * 12 + 1 + 1 = 2 months, so a step of -1 starts on
        // 2023-11-01 and ends on 2023-12-31.
        const std::int64_t months =
            (std::int64_t{range.to.year()} - range.from.year()) * 12 + (range.to.month() - range.from.month()) + 1;
        const LocalDate from = range.from.addingMonths(times(by, months));
        // The end is worked out from the new start; moving the old end instead would turn 29
        // February into 29 March and lose the whole month.
        return DateRange{from, from.addingMonths(months - 1).endOfMonth()};
    }
    // Both ends count, hence the + 1: 10 to 16 March is 7 days and steps to 17 to 23 March.
    const std::int64_t shift = times(by, range.from.daysUntil(range.to) + 1);
    return DateRange{range.from.addingDays(shift), range.to.addingDays(shift)};
}

bool canStepForward(DateRange range, LocalDate today) {
    try {
        return step(range, 1).from <= today;
    } catch (const DateError&) {
        return false; // a period at the end of the calendar has nowhere to go
    }
}

} // namespace PeriodStep

std::optional<DateRange> PeriodChoice::range(LocalDate today, int fiscalStartMonth, int weekStart) const {
    switch (kind_) {
    case Kind::preset: return preset_.range(today, fiscalStartMonth, weekStart, DatePreset::Use::list);
    case Kind::month: return DateRange{dates_.from.startOfMonth(), dates_.from.endOfMonth()};
    case Kind::custom: return dates_;
    }
    return std::nullopt;
}

LocalDate PeriodChoice::anchor(LocalDate today, int fiscalStartMonth, int weekStart) const {
    if (kind_ == Kind::month) return dates_.from.startOfMonth();
    const std::optional<DateRange> period = range(today, fiscalStartMonth, weekStart);
    if (!period) return today.startOfMonth();
    // The lower bound is applied last, so a custom range whose end lies before its start still
    // gives an answer: the month of its start.
    return std::max(std::min(today, period->to), period->from).startOfMonth();
}

PeriodChoice PeriodChoice::stepped(DateRange range, int by) {
    const DateRange next = PeriodStep::step(range, by);
    if (next.from.day() == 1 && next.to == next.from.endOfMonth()) return ofMonth(next.from);
    return custom(next.from, next.to);
}

} // namespace kelvo

std::size_t std::hash<kelvo::PeriodChoice>::operator()(const kelvo::PeriodChoice& choice) const noexcept {
    // Mixing depends on order, so swapping the two dates of a custom range normally changes the
    // hash.
    auto combine = [](std::size_t seed, std::size_t value) {
        return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
    };
    std::size_t seed = std::hash<int>{}(static_cast<int>(choice.kind()));
    if (const auto preset = choice.preset()) {
        for (const char c : preset->rawValue()) seed = combine(seed, static_cast<unsigned char>(c));
    } else if (const auto month = choice.monthDate()) {
        seed = combine(seed, std::hash<kelvo::LocalDate>{}(*month));
    } else if (const auto custom = choice.customRange()) {
        seed = combine(seed, std::hash<kelvo::LocalDate>{}(custom->from));
        seed = combine(seed, std::hash<kelvo::LocalDate>{}(custom->to));
    }
    return seed;
}
