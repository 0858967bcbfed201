#pragma once

#include <optional>

#include "core/dates/LocalDate.h"

namespace kelvo {

/// The clock's day, also while a `TodayPin` holds today on the books' day: for what lives on the
/// computer rather than in the books (backup and copy file names).
[[nodiscard]] LocalDate computersToday();

/// Holds the core's today (`LocalDate::today()`) on the day books pin (the sample books' fixed
/// today) for the lifetime of the object, and puts back the day held before; none leaves today
/// on the clock's day. Only the day is pinned, never the time: what is made while such books are
/// open is stamped with the time it is made, so their history runs in order on any day the
/// program runs. A fixed time (tests, snapshot runs) still wins over the pin. Owned by whoever
/// holds the books open: the window app's store, an MCP call.
class TodayPin {
public:
    explicit TodayPin(std::optional<LocalDate> day);
    ~TodayPin();
    TodayPin(const TodayPin&) = delete;
    TodayPin& operator=(const TodayPin&) = delete;

    /// The day held now, none when today is the clock's.
    [[nodiscard]] static std::optional<LocalDate> held() noexcept;

private:
    std::optional<LocalDate> previous_;
};

} // namespace kelvo
