#pragma once

#include <optional>
#include <string>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"
#include "core/records/InvestmentType.h"

namespace kelvo {

/// One trade of a holding: a buy, sale, income, fee, opening position or split.
struct InvestmentTrade {
    /// Identity of the trade.
    Uuid id;
    /// The holding traded.
    Uuid holdingID;
    /// What the trade does.
    TradeKind kind = TradeKind::buy;
    /// Trade date.
    LocalDate date;
    /// Units bought, sold or held (for bonds and deposits an amount of face value or money).
    Decimal quantity;
    /// Price per unit in the holding's currency; bonds in percent of face value.
    Decimal price;
    /// Fees in the holding's currency.
    Decimal fees;
    /// Income (gross) or fee amount in the holding's currency.
    Decimal amount;
    /// What an income trade was.
    std::optional<InvestmentIncomeKind> incomeKind;
    /// Income that bought more units instead of arriving as cash.
    bool reinvested = false;
    /// The bank or cash account the money moved through.
    std::optional<Uuid> cashAccountID;
    /// Units of the holding's currency per unit of the reporting currency.
    Decimal rate = Decimal(1);
    /// The user's memo.
    std::optional<std::string> memo;
    /// The journal entry that posts the trade (splits post none).
    std::optional<Uuid> entryID;
    /// The agent that recorded the trade; none when the user did.
    std::optional<std::string> agent;
    /// For sales, the cost method in force when the sale was recorded.
    std::optional<CostMethod> costMethod;
    /// Income: tax the payer kept back (`amount` stays gross).
    Decimal taxWithheld;
    /// Split: new units per old one (2 for a 2-for-1 split).
    std::optional<Decimal> splitRatio;
    /// Opening trade of a market-valued holding: its worth on the start date, in the reporting
    /// currency.
    std::optional<Decimal> openingValue;

    /// All nineteen fields equal (decimals by value).
    bool operator==(const InvestmentTrade&) const = default;

    /// Keys equal the field names. Required: "id", "holdingID", "kind", "date"; missing numbers
    /// read as 0 (rate 1) and a missing "reinvested" as false. Non-optional fields are always
    /// written; absent optionals are left out.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

extern template struct RecordCoding<InvestmentTrade>;

} // namespace kelvo
