/*
 * Chooses the ledger table's layout from its width and its widest amount: `make` settles the
 * label, date and amount widths first, because `tierFor` needs all three.
 */
#include "app/views/ledger/model/LedgerColumns.h"

#include <algorithm>
#include <cmath>

#include "app/views/ledger/model/LedgerModel.h"
#include "core/money/Format.h"

namespace kelvo {

// With amounts of 84 and dates of 74 the floors of 860 and 680 decide. Amounts of 160 raise the
// needs to 910 and 738, so a table 900 wide drops to compact.
LedgerTier LedgerColumns::tierFor(double width, double amount, double dateWidth, double extra) {
    const double fixed = dateWidth + 2 * inset + gap;
    const double wideNeed = fixed + 260 + 3 * (amount + gap);
    if (width >= std::max(860.0, wideNeed)) return LedgerTier::wide;
    const double compactNeed = fixed + 240 + 2 * (amount + gap) + extra;
    if (width >= std::max(680.0, compactNeed)) return LedgerTier::compact;
    return LedgerTier::stacked;
}

LedgerColumns LedgerColumns::make(const LedgerModel& model, const CurrencyCode& reporting, double width,
                                  bool crossesYear, const Measure& measure, double sideWidth) {
    LedgerColumns columns;
    columns.side = std::max(minimumSide, std::ceil(sideWidth));
    columns.reporting = reporting;
    columns.dateWidth = crossesYear ? 96 : 74;
    const Decimal sample = model.anyNegative() ? -model.widest() : model.widest();
    const std::string text = Format::money(sample, reporting);
    // Without a measuring function the amount column keeps its minimum width.
    if (!text.empty() && measure) {
        columns.amount = std::max(minimumAmount, std::ceil(measure(text)) + 2 + 4);
    }
    columns.tier = tierFor(width, columns.amount, columns.dateWidth, columns.extra());
    return columns;
}

} // namespace kelvo
