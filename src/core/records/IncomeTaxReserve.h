#pragma once

#include "core/base/Decimal.h"

namespace kelvo {

/// What the taxes page needs to tell how much income tax to set aside: the profit of the year
/// so far, the reserve rate and the tax already paid for the year. Filled from the ledger by
/// `incomeTaxReserve`; the estimate and what is still to set aside are derived from these
/// three. The estimate is kept at 2 decimal places whatever the books' currency: it is a
/// figure to plan with, not an amount booked in a currency.
struct IncomeTaxReserve {
    /// Income less expenses from the start of the year through the day asked.
    Decimal profitToDate;
    /// The reserve rate as a fraction (0.2 for 20 %).
    Decimal rate;
    /// Income tax already paid for the year.
    Decimal alreadyPaid;

    /// The year so far is a loss.
    [[nodiscard]] bool isLoss() const { return profitToDate.signum() < 0; }
    /// 0 for a loss; else the profit at the rate, rounded to 2 places with halves away from zero.
    [[nodiscard]] Decimal estimatedTax() const {
        if (isLoss()) return Decimal();
        return (profitToDate * rate).rounded(2, RoundingMode::plain);
    }
    /// The estimate less what was already paid; 0 when that is not above 0.
    [[nodiscard]] Decimal stillToSetAside() const {
        const Decimal left = estimatedTax() - alreadyPaid;
        return left.signum() > 0 ? left : Decimal();
    }
    /// There is an estimate above 0 and what was paid reaches it.
    [[nodiscard]] bool isCovered() const {
        const Decimal estimate = estimatedTax();
        return estimate.signum() > 0 && !(alreadyPaid < estimate);
    }

    /// All three equal by value.
    friend bool operator==(const IncomeTaxReserve&, const IncomeTaxReserve&) = default;
};

} // namespace kelvo
