#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Decimal.h"
#include "core/base/Uuid.h"
#include "core/dates/LocalDate.h"
#include "core/json/JsonCoding.h"
#include "core/json/JsonCodingValues.h"
#include "core/money/CurrencyCode.h"
#include "core/records/InvestmentType.h"

namespace kelvo {

/// One price of a holding on a day.
struct PricePoint {
    /// The day the price is for.
    LocalDate date;
    /// Price of one unit in the holding's currency; for bonds a percent of face value.
    Decimal price;
    /// Where the price came from, free text; none when not given.
    std::optional<std::string> source;

    /// All three fields equal (the price by value).
    bool operator==(const PricePoint&) const = default;

    /// "date" and "price" are required; "source" is left out when absent.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

extern template struct RecordCoding<PricePoint>;

/// One investment the business owns, with its dated prices.
struct Holding {
    /// Identity of the holding.
    Uuid id;
    /// The holding's name.
    std::string name;
    /// Kind of investment.
    InvestmentType type = InvestmentType::other;
    /// Ticker or code.
    std::optional<std::string> symbol;
    /// The holding's own word for what its quantity counts, in place of the type's.
    std::optional<std::string> unit;
    /// Where it is held (broker, bank, wallet...); empty when not given.
    std::string heldAt;
    /// Currency of its prices, fees and amounts.
    CurrencyCode currency;
    /// The asset account the holding books to.
    Uuid accountID;
    /// The user's own group name for it.
    std::optional<std::string> group;
    /// The holding's own valuation, in place of the books' choice for its type.
    std::optional<InvestmentValuation> valuation;
    /// Bonds and deposits: coupon or interest rate in percent a year (4.25 means 4.25 %).
    std::optional<Decimal> rate;
    /// The day a bond or deposit matures.
    std::optional<LocalDate> maturity;
    /// Months between coupon or interest payments; none when it pays at maturity.
    std::optional<std::int64_t> paymentEveryMonths;
    /// Its prices, kept oldest first.
    std::vector<PricePoint> prices;
    /// Free notes.
    std::optional<std::string> notes;
    /// Archived holdings stay in the books but leave the positions list.
    bool isArchived = false;

    /// All sixteen fields equal.
    bool operator==(const Holding&) const = default;

    /// `isArchived` is stored as "archived". "heldAt", "prices" and "archived" are always
    /// written; absent optionals are left out. Required: "id", "name", "currency", "accountID".
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

extern template struct RecordCoding<Holding>;

} // namespace kelvo
