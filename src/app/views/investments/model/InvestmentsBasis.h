#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Uuid.h"
#include "core/books/SharedBooks.h"
#include "core/dates/LocalDate.h"
#include "core/records/InvestmentTrade.h"

namespace kelvo {

/// The books' trades sorted out by holding once per state of the books, so that the rows and
/// the panel of the investments page ask about a holding's trades without walking all of them.
/// Holds the books it points into, so the trades it points to live as long as it does, whatever
/// the store does with its books meanwhile.
class InvestmentsBasis {
public:
    InvestmentsBasis(SharedBooks books, LocalDate today);

    [[nodiscard]] const Workspace& books() const { return *books_; }
    [[nodiscard]] LocalDate today() const { return today_; }
    /// The holding's trades in the books' stored order; empty for a holding without any.
    [[nodiscard]] const std::vector<const InvestmentTrade*>& trades(const Uuid& holdingID) const;
    [[nodiscard]] bool hasTrades(const Uuid& holdingID) const { return !trades(holdingID).empty(); }
    /// The agent named by the first of the holding's trades (stored order) that names one.
    [[nodiscard]] std::optional<std::string> firstAgent(const Uuid& holdingID) const;

private:
    SharedBooks books_;
    LocalDate today_;
    std::map<Uuid, std::vector<const InvestmentTrade*>> byHolding_;
};

} // namespace kelvo
