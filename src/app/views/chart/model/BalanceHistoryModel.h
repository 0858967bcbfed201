#pragma once

#include <QString>

#include <array>
#include <optional>
#include <span>

#include "core/base/Decimal.h"
#include "core/dates/LocalDate.h"
#include "core/records/Account.h"
#include "core/records/Journal.h"

namespace kelvo {

struct Workspace;

/// The account panel's twelve-month chart as plain values: month-end balances for the balance
/// sheet types, monthly totals for income and expense, none before the books start.
namespace BalanceHistoryModel {

inline constexpr double chartHeight = 44;

struct History {
    /// The first day of each month, oldest first; the last is the as-of month.
    std::array<LocalDate, 12> months;
    std::array<std::optional<Decimal>, 12> values;
    Decimal upper;
    Decimal depth;
    /// Points down from the top of the 44-point chart to the zero line.
    double zeroLine = chartHeight;
    /// The day after the opening date; none without one.
    std::optional<LocalDate> booksStart;
    bool monthlyTotals = false;
};
/// From `entries` (any status, with a line on the account); reads only those entries.
[[nodiscard]] History history(const Workspace& books, const Account& account,
                              std::span<const JournalEntry* const> entries, LocalDate asOf);
/// The height of a value's bar in points: at least 3.
[[nodiscard]] double barHeight(const Decimal& value, const History& history);
/// "Apr ’25": the stand-alone short month and the year’s last two digits, marked as a year.
[[nodiscard]] QString monthLabel(LocalDate month);
/// "Month-end balance" or "Monthly total", then " · books start" and the date when known.
[[nodiscard]] QString caption(const History& history);

} // namespace BalanceHistoryModel
} // namespace kelvo
