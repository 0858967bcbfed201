#pragma once

#include <optional>

#include <QString>

#include "core/dates/LocalDate.h"

namespace kelvo {

class CalendarBooks;

/// The card over a month in which nothing is booked or scheduled: why, and the way to the
/// month the books start in or back to today.
namespace EmptyMonthModel {

struct View {
    /// "Nothing in August 2023".
    QString title;
    QString message;
    /// "Go to April 2024", before the books start.
    std::optional<QString> goToStart;
    /// The offset that shows the start month.
    int startOffset = 0;
    /// Another month than the current one is shown.
    bool backToToday = false;
    friend bool operator==(const View&, const View&) = default;
};

/// The card of the month starting `month`, shown at `offset`.
[[nodiscard]] View view(const CalendarBooks& books, LocalDate month, int offset);

inline constexpr int width = 380;

} // namespace EmptyMonthModel

} // namespace kelvo
