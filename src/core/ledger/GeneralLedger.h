#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/FiscalYear.h"
#include "core/dates/LocalDate.h"
#include "core/ledger/Ledger.h"
#include "core/ledger/LedgerRegister.h"
#include "core/records/Account.h"

/// Read-only helpers of the general ledger screen, its export and the taxes page, on a
/// `Ledger`. The books never post a closing entry, so the earnings of earlier fiscal years are
/// shown on the retained-earnings account as a computed roll-forward. Earnings are income less
/// expenses (a profit is positive). Everything here is a pure function of its inputs; a fiscal
/// start month outside 1 to 12 throws `DateError`.
namespace kelvo {

/// The roll-forward of earlier years' earnings over a period.
struct EarlierYearsLine {
    /// One fiscal year that starts inside the period.
    struct Step {
        /// The first day of a fiscal year that starts after the period's first day and on or
        /// before its last day.
        LocalDate yearStart;
        /// The earnings of the fiscal year that ended the day before `yearStart`.
        Decimal amount;

        /// Same year start and amount.
        friend bool operator==(const Step&, const Step&) = default;
    };

    /// The earnings of all fiscal years before the one that contains the period's first day.
    Decimal opening;
    /// One step per fiscal year that starts inside the period, in date order.
    std::vector<Step> steps;
    /// `opening` plus all step amounts.
    Decimal closing;

    /// All fields equal.
    friend bool operator==(const EarlierYearsLine&, const EarlierYearsLine&) = default;
};

/// The equity account that carries earlier years' earnings: in chart order (archived ones
/// included), the first equity account whose lower-cased name begins with "retained
/// earnings", else the first whose code is exactly "3100"; nothing when there is none.
[[nodiscard]] std::optional<Account> retainedEarningsAccount(const Ledger& ledger);

/// The first days of the fiscal years that begin after the fiscal year containing `after` and
/// on or before `through`, ascending. `after` itself is never in the list.
[[nodiscard]] std::vector<LocalDate> fiscalYearStarts(const Ledger& ledger, LocalDate after, LocalDate through);

/// The roll-forward of earlier years' earnings from `from` to `to`: the earnings before the
/// fiscal year of `from`, then one step per fiscal year starting inside the period holding
/// the whole fiscal year that just ended. One walk over the posted lines.
[[nodiscard]] EarlierYearsLine earlierYearsLine(const Ledger& ledger, LocalDate from, LocalDate to);

/// The opening and closing balance of every account of the chart over the period, as the
/// registers give them, with the retained-earnings account (when there is one) raised by the
/// roll-forward's opening and closing.
[[nodiscard]] std::unordered_map<Uuid, OpeningClosing> ledgerBalances(const Ledger& ledger, LocalDate from,
                                                                      LocalDate to);

} // namespace kelvo

/// Hashes the year start, then the amount.
template <>
struct std::hash<kelvo::EarlierYearsLine::Step> {
    std::size_t operator()(const kelvo::EarlierYearsLine::Step& step) const noexcept {
        const std::size_t a = std::hash<kelvo::LocalDate>{}(step.yearStart);
        return a ^ (std::hash<kelvo::Decimal>{}(step.amount) + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    }
};
