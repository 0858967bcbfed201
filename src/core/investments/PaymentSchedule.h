#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/Decimal.h"
#include "core/books/WorkspaceCore.h"
#include "core/dates/LocalDate.h"
#include "core/records/Holding.h"

namespace kelvo {

// The payment schedule of a bond or deposit, from its rate, maturity and months between
// payments, and the cash the books' bonds and deposits are expected to bring. Computed on
// demand, stored nowhere.
//
// The payment dates step back from the maturity by the months between payments; a day lowered
// to a shorter month stays lowered for every earlier date (31 Aug, 28 Feb, 28 Aug, ...).

/// The first payment date strictly after `day`: none without a maturity or from the maturity
/// on; the maturity for a holding that pays only then.
[[nodiscard]] std::optional<LocalDate> nextPayment(const Holding& holding, LocalDate day);

/// The months of the year (1 to 12, ascending) the holding pays in; empty without a maturity or
/// for a step outside 1 to 11 months.
[[nodiscard]] std::vector<int> paymentMonths(const Holding& holding);

/// One payment on `amount` in the holding's currency, rounded to its minor units: amount ×
/// rate ÷ 100 × months ÷ 12, the months being the step, or from `start` to the maturity for a
/// holding that pays at maturity. None without a rate above zero, or for a holding paying at
/// maturity without a maturity or a start.
[[nodiscard]] std::optional<Decimal> payment(const Holding& holding, const Decimal& amount,
                                             std::optional<LocalDate> start);

/// The whole months from `from` to `to`, less one when `to`'s day is before `from`'s;
/// negative when `to` is earlier.
[[nodiscard]] std::int64_t monthsBetween(LocalDate from, LocalDate to);

/// One expected cash event of a bond or deposit.
struct InvestmentCashEvent {
    enum class Kind : std::uint8_t {
        income,   ///< a coupon or interest payment
        maturity, ///< the repayment at maturity
    };
    Holding holding;
    Kind kind = Kind::income;
    LocalDate date;
    /// In the reporting currency, rounded to its minor units.
    Decimal amount;

    bool operator==(const InvestmentCashEvent&) const = default;
};

/// The coupons, interest payments and repayments the books' bonds and deposits (not archived)
/// are expected to bring from `from` through `through`, on what each holds on `from`, in the
/// reporting currency at the rate of `from`; without one, at the rate the holding's cost was
/// booked at, never one to one: by date, income before repayment on a day, then in the
/// holdings' order.
[[nodiscard]] std::vector<InvestmentCashEvent> investmentCashEvents(const Workspace& books, LocalDate from,
                                                                    LocalDate through);

} // namespace kelvo
