/*
 * Takes the units of a sale out of a running ledger and returns their cost. What is returned is
 * also what is subtracted from the totals, so the parts sold and kept add up to the cost before
 * the sale.
 */
#include "core/investments/HoldingLedger.h"

namespace kelvo {

RemovedCost HoldingLedger::remove(const Decimal& sold, CostMethod method, int scale) {
    RemovedCost taken;
    if (quantity <= Decimal(0)) return taken;
    // Handing over the totals whole leaves no rounding remainder on a holding that is sold out.
    if (sold >= quantity) {
        taken = {costNative, cost, revaluation};
        quantity = Decimal(0);
        costNative = Decimal(0);
        cost = Decimal(0);
        revaluation = Decimal(0);
        lots.clear();
        return taken;
    }
    const Decimal fraction = sold / quantity;
    taken.revaluation = (revaluation * fraction).rounded(scale, RoundingMode::plain);
    if (method == CostMethod::average) {
        taken.native = costNative * fraction;
        taken.cost = (cost * fraction).rounded(scale, RoundingMode::plain);
        const Decimal kept = Decimal(1) - fraction;
        for (Lot& lot : lots) {
            lot.quantity *= kept;
            lot.costNative *= kept;
            lot.cost *= kept;
        }
    } else {
        // This branch takes its cost from the lots alone, so they must have been tracked up to
        // this sale; without lots the cost taken would be zero.
        Decimal remaining = sold;
        Decimal lotCost;
        std::size_t emptied = 0;
        // With lots of 4 and 10 units and 6 sold, the first gives all 4 and counts as emptied; the
        // second gives 2, a share of 0.2, and keeps 0.8 of its costs.
        for (Lot& lot : lots) {
            if (remaining <= Decimal(0)) break;
            const Decimal part = lot.quantity < remaining ? lot.quantity : remaining;
            // A lot of no units (income reinvested without units) goes whole with the first
            // units taken after it, rather than dividing by zero.
            const Decimal share = lot.quantity.isZero() ? Decimal(1) : part / lot.quantity;
            taken.native += lot.costNative * share;
            lotCost += lot.cost * share;
            remaining -= part;
            if (part < lot.quantity) {
                const Decimal kept = Decimal(1) - share;
                lot.quantity -= part;
                lot.costNative *= kept;
                lot.cost *= kept;
            } else {
                ++emptied;
            }
        }
        // Lots empty from the front without gaps, so their count is also the range to erase.
        lots.erase(lots.begin(), lots.begin() + static_cast<std::ptrdiff_t>(emptied));
        taken.cost = lotCost.rounded(scale, RoundingMode::plain);
    }
    quantity -= sold;
    costNative -= taken.native;
    cost -= taken.cost;
    revaluation -= taken.revaluation;
    return taken;
}

} // namespace kelvo
