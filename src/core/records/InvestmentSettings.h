#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/base/Uuid.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"
#include "core/records/InvestmentType.h"

namespace kelvo {

/// The books' investment choices: valuation per type, cost method and the result accounts
/// (made on demand and remembered here).
struct InvestmentSettings {
    /// The books' valuation per type, keyed by the type's stored text ("stocks", "realEstate");
    /// types not in the map use their default.
    std::map<std::string, InvestmentValuation> valuation;
    /// How the cost of units sold is taken.
    CostMethod costMethod = CostMethod::average;
    /// Account for investment income.
    std::optional<Uuid> incomeAccountID;
    /// Account for realized gains and losses.
    std::optional<Uuid> realizedAccountID;
    /// Account for unrealized gains and losses.
    std::optional<Uuid> unrealizedAccountID;
    /// Account for tax withheld on investment income.
    std::optional<Uuid> taxAccountID;

    /// All six fields equal.
    bool operator==(const InvestmentSettings&) const = default;

    /// "valuation" and "costMethod" are always written; the account ids only when present.
    /// Every key reads as its initial value when absent.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

extern template struct RecordCoding<InvestmentSettings>;

} // namespace kelvo
