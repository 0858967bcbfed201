#pragma once

#include "core/base/Decimal.h"

namespace kelvo {

/// What the taxes page needs to tell how much income tax to set aside: the profit of the year
/// so far, the reserve rate and the tax already paid for the year. Filled from the ledger by
/// `incomeTaxReserve`; the estimate and what is still to set aside are derived by the taxes
/// page from these three.
struct IncomeTaxReserve {
    /// Income less expenses from the start of the year through the day asked.
    Decimal profitToDate;
    /// The reserve rate as a fraction (0.2 for 20 %).
    Decimal rate;
    /// Income tax already paid for the year.
    Decimal alreadyPaid;

    /// All three equal by value.
    friend bool operator==(const IncomeTaxReserve&, const IncomeTaxReserve&) = default;
};

} // namespace kelvo
