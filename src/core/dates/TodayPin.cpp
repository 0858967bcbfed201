#include "core/dates/TodayPin.h"

#include <atomic>
#include <cstdint>

#include "core/platform/Clock.h"

namespace kelvo {

namespace {

// The day held, as year × 10000 + month × 100 + day; 0 for none. Set when books are opened or a
// call on them starts, read by every thread that asks for today.
std::atomic<std::int64_t> heldDay{0};

std::int64_t packed(const std::optional<LocalDate>& day) {
    return day ? day->year() * 10000 + day->month() * 100 + day->day() : 0;
}

} // namespace

LocalDate computersToday() { return LocalDate::fromInstant(Clock::now(), DateCalendar::current); }

TodayPin::TodayPin(std::optional<LocalDate> day) : previous_(held()) {
    heldDay.store(packed(day), std::memory_order_release);
}

TodayPin::~TodayPin() { heldDay.store(packed(previous_), std::memory_order_release); }

std::optional<LocalDate> TodayPin::held() noexcept {
    const std::int64_t day = heldDay.load(std::memory_order_acquire);
    if (day == 0) return std::nullopt;
    return LocalDate(day / 10000, static_cast<int>(day / 100 % 100), static_cast<int>(day % 100));
}

} // namespace kelvo
