/*
 * Answers questions about a holding's past by replaying its trades up to a date rather than
 * reading stored totals. `oversold` builds on `heldBefore`, while the other two start from the
 * holding's position.
 */
#include "core/investments/HoldingHistoryQueries.h"

#include <algorithm>

#include "core/investments/HoldingReplay.h"
#include "core/investments/Holdings.h"

namespace kelvo {

std::optional<Decimal> heldBefore(const Workspace& books, const InvestmentTrade& trade) {
    const Holding* found = holding(books, trade.holdingID);
    if (found == nullptr) return std::nullopt;
    const bool stored = std::any_of(books.trades.begin(), books.trades.end(),
                                    [&](const InvestmentTrade& t) { return t.id == trade.id; });
    // The id stops the replay just before the stored trade, so a sale being checked is not counted
    // against itself.
    return replay(books, *found, trade.date, stored ? std::optional<Uuid>(trade.id) : std::nullopt).quantity;
}

std::optional<Decimal> oversold(const Workspace& books, const InvestmentTrade& trade) {
    if (trade.kind != TradeKind::sell || !(trade.quantity > Decimal(0))) return std::nullopt;
    const std::optional<Decimal> held = heldBefore(books, trade);
    // Selling 8 with 5 held returns 5; selling exactly 5 returns none.
    if (held && *held < trade.quantity) return held;
    return std::nullopt;
}

LifetimeResults lifetime(const Workspace& books, const Holding& holding, LocalDate asOf) {
    const HoldingPosition p = position(books, holding, asOf);
    return {p.realized, p.income};
}

std::optional<LocalDate> soldOutDate(const Workspace& books, const Holding& holding, LocalDate asOf) {
    // A holding sold out and later bought again is open on `asOf`, so it gives none despite its
    // past sale.
    if (!position(books, holding, asOf).quantity.isZero()) return std::nullopt;
    std::optional<LocalDate> latest;
    for (const InvestmentTrade& trade : books.trades) {
        if (trade.holdingID == holding.id && trade.kind == TradeKind::sell && !(asOf < trade.date) &&
            (!latest || *latest < trade.date)) {
            latest = trade.date;
        }
    }
    return latest;
}

} // namespace kelvo
