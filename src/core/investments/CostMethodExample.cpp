/*
 * Walks the holdings in stored order and returns the first that suits a comparison of average cost
 * with first in first out. Each candidate is replayed to `asOf` for its open lots, then one sale
 * built in memory goes through `previewSale` twice, with only its cost method changed in between.
 * A holding that fails a test is passed over, and the example is started afresh for the next, so
 * no lots carry over.
 */
#include "core/investments/CostMethodExample.h"

#include <set>

#include "core/investments/HoldingFacts.h"
#include "core/investments/HoldingReplay.h"
#include "core/investments/TradeRecording.h"

namespace kelvo {

std::optional<CostMethodExample> costMethodExample(const Workspace& books, LocalDate asOf) {
    for (const Holding& holding : books.holdings) {
        if (holding.isArchived || holding.type == InvestmentType::bonds || holding.type == InvestmentType::deposits) {
            continue;
        }
        const HoldingLedger ledger = replay(books, holding, asOf);
        CostMethodExample example;
        const int nativeScale = holding.currency.minorUnits();
        std::set<Decimal> unitCosts;
        for (const HoldingLedger::Lot& lot : ledger.lots) {
            // A lot can be left with cost but no units, and the price below divides by the
            // quantity.
            if (!(lot.quantity > Decimal(0))) continue;
            const Decimal price = (lot.costNative / lot.quantity).rounded(nativeScale, RoundingMode::plain);
            example.lots.push_back({lot.quantity, price});
            unitCosts.insert(price);
        }
        if (example.lots.size() < 2) continue;
        const PricePoint* price = priceOn(holding, asOf);
        // Unit costs are compared after rounding: at two places, lots at 10.001 and 10.004 count
        // as one cost.
        if (price == nullptr || unitCosts.size() < 2) continue;
        // With 5 units held, 2.5 rounds to 3; with 0.4 held, 0.2 rounds to 0 and the holding is
        // passed over.
        example.sell = (ledger.quantity / Decimal(2)).rounded(0, RoundingMode::plain);
        if (!(example.sell > Decimal(0))) continue;

        InvestmentTrade sale;
        sale.id = Uuid::random();
        sale.holdingID = holding.id;
        sale.kind = TradeKind::sell;
        sale.date = asOf;
        sale.quantity = example.sell;
        sale.price = price->price;
        sale.rate = Decimal(1);
        if (holding.currency != books.reporting) {
            if (const std::optional<Decimal> rate = books.rates.rate(holding.currency, asOf)) sale.rate = *rate;
        }
        sale.costMethod = CostMethod::average;
        const std::optional<SalePreview> average = previewSale(books, sale);
        sale.costMethod = CostMethod::fifo;
        const std::optional<SalePreview> fifo = previewSale(books, sale);
        if (!average || !fifo) continue;
        example.holding = holding;
        example.average = {average->cost, average->gain};
        example.fifo = {fifo->cost, fifo->gain};
        return example;
    }
    return std::nullopt;
}

} // namespace kelvo
