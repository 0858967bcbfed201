/*
 * One pass in the constructor builds the lists per holding, and the look-ups then read them
 * without changing anything.
 */
#include "app/views/investments/model/InvestmentsBasis.h"

namespace kelvo {

InvestmentsBasis::InvestmentsBasis(SharedBooks books, LocalDate today) : books_(std::move(books)), today_(today) {
    // Walks the member because the parameter `books` has been moved from.
    for (const InvestmentTrade& trade : books_->trades) byHolding_[trade.holdingID].push_back(&trade);
}

const std::vector<const InvestmentTrade*>& InvestmentsBasis::trades(const Uuid& holdingID) const {
    // Static, so the returned reference outlives the call.
    static const std::vector<const InvestmentTrade*> none;
    const auto found = byHolding_.find(holdingID);
    return found == byHolding_.end() ? none : found->second;
}

std::optional<std::string> InvestmentsBasis::firstAgent(const Uuid& holdingID) const {
    for (const InvestmentTrade* trade : trades(holdingID))
        if (trade->agent) return trade->agent;
    return std::nullopt;
}

} // namespace kelvo
