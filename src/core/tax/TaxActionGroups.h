#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/dates/LocalDate.h"
#include "core/tax/TaxReturn.h"

namespace kelvo {

struct Workspace;

/// What the user has to do next with a tax return; never stored. The cases are in the order
/// the groups are listed.
enum class TaxActionGroup : std::uint8_t {
    overdue,            ///< past its due date with something still to pay
    readyToPay,         ///< its period ended; it can be filed and paid
    filedToPay,         ///< filed, not yet (fully) paid
    changedSinceFiling, ///< filed at 0, now shows tax owed
    collecting,         ///< still in its period
};

/// Named by the case names.
constexpr auto enumCases(TaxActionGroup) {
    return std::to_array<EnumCase<TaxActionGroup>>({{TaxActionGroup::overdue, "overdue"},
                                                    {TaxActionGroup::readyToPay, "readyToPay"},
                                                    {TaxActionGroup::filedToPay, "filedToPay"},
                                                    {TaxActionGroup::changedSinceFiling, "changedSinceFiling"},
                                                    {TaxActionGroup::collecting, "collecting"}});
}

/// The group of `taxReturn` on `today`; none when it needs nothing (not open).
[[nodiscard]] std::optional<TaxActionGroup> taxActionGroup(const TaxReturn& taxReturn, LocalDate today);

/// The calendar days from the due date to `today` (at least 1) when the return is open, has
/// something remaining and its due date is before today; none otherwise (on the due date
/// itself a return is not late).
[[nodiscard]] std::optional<std::int64_t> daysLate(const TaxReturn& taxReturn, LocalDate today);

/// The open returns of one action group.
struct TaxActionGroupReturns {
    /// The group.
    TaxActionGroup group;
    /// Its returns, by due date (else period end), then tax account code.
    std::vector<TaxReturn> returns;

    /// Both fields equal.
    friend bool operator==(const TaxActionGroupReturns&, const TaxActionGroupReturns&) = default;
};

/// The returns that need something, grouped in the order of the cases; groups without a return
/// are left out. `returns` as `taxReturns` gives them.
[[nodiscard]] std::vector<TaxActionGroupReturns> taxActionGroups(std::span<const TaxReturn> returns, LocalDate today);
/// The same from the books' returns on `today`.
[[nodiscard]] std::vector<TaxActionGroupReturns> taxActionGroups(const Workspace& books, LocalDate today);

/// The totals at the top of the taxes page.
struct TaxSummaryFigures {
    /// What remains on open returns whose period has ended.
    Decimal toPay;
    /// What remains on the returns of the overdue group (`taxActionGroup`).
    Decimal overdue;
    /// The number of those returns.
    int overdueCount = 0;
    /// The open return with something remaining whose due date (today or later) comes first.
    std::optional<TaxReturn> next;
    /// What remains on all open returns, plus the income tax still to set aside.
    Decimal setAside;

    /// All fields equal.
    friend bool operator==(const TaxSummaryFigures&, const TaxSummaryFigures&) = default;
};

/// The summary figures of `returns` (as `taxReturns` gives them) on `today`; a reserve above 0
/// adds to `setAside`. Ties for `next` go to the smaller tax account code, then to the return
/// listed first.
[[nodiscard]] TaxSummaryFigures taxSummaryFigures(std::span<const TaxReturn> returns, LocalDate today,
                                                  const Decimal& reserveToSetAside);
/// The same from the books' returns on `today`.
[[nodiscard]] TaxSummaryFigures taxSummaryFigures(const Workspace& books, LocalDate today,
                                                  const Decimal& reserveToSetAside);

/// The finished returns of one fiscal year.
struct TaxHistoryYear {
    /// The first day of the fiscal year.
    LocalDate year;
    /// Its returns, newest due date (else period end) first, then tax account code descending.
    std::vector<TaxReturn> returns;

    /// Both fields equal.
    friend bool operator==(const TaxHistoryYear&, const TaxHistoryYear&) = default;
};

/// The returns that are neither open nor collecting on `today`, by fiscal year of their period
/// start (years starting in `fiscalStartMonth`), newest year first.
[[nodiscard]] std::vector<TaxHistoryYear> taxHistoryYears(std::span<const TaxReturn> returns, LocalDate today,
                                                          int fiscalStartMonth);
/// The same from the books' returns on `today` and their fiscal start month.
[[nodiscard]] std::vector<TaxHistoryYear> taxHistoryYears(const Workspace& books, LocalDate today);

} // namespace kelvo
