#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Decimal.h"
#include "core/base/EnumCases.h"
#include "core/base/Uuid.h"
#include "core/json/JsonCodingValues.h"
#include "core/money/CurrencyCode.h"

namespace kelvo {

/// Whether a line discount is a percentage of the line or a fixed amount.
enum class LineDiscountKind : std::uint8_t { percent, amount };

/// Names of the discount kinds; also their JSON text.
constexpr auto enumCases(LineDiscountKind) {
    return std::to_array<EnumCase<LineDiscountKind>>(
        {{LineDiscountKind::percent, "percent"}, {LineDiscountKind::amount, "amount"}});
}

/// A discount on one document line.
struct LineDiscount {
    using Kind = LineDiscountKind;

    /// Percentage or fixed amount.
    Kind kind = Kind::percent;
    /// For `percent` a percentage of the line's gross (above 0, at most 100); for `amount` an
    /// amount in the document currency (above 0).
    Decimal value;

    /// Both fields equal.
    bool operator==(const LineDiscount&) const = default;

    /// JSON: both keys always written and required.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// One line of an invoice or bill. Amounts are in the document's currency; the line does not
/// know that currency, so its amounts take it as an argument.
struct DocumentLine {
    /// Identity of the line.
    Uuid id;
    /// What is sold or bought.
    std::string description;
    /// The quantity, may have decimals.
    Decimal quantity;
    /// Unit label shown after the quantity.
    std::optional<std::string> unit;
    /// Price of one unit before tax.
    Decimal unitPrice;
    /// The line's discount.
    std::optional<LineDiscount> discount;
    /// The account the line posts to.
    Uuid accountID;
    /// The tax code charged on the line.
    std::optional<Uuid> taxCodeID;

    /// Quantity times unit price, rounded to the currency's minor units, a half away from zero.
    [[nodiscard]] Decimal gross(const CurrencyCode& currency) const;
    /// The money value of the discount: 0 without one; a percentage of the rounded gross,
    /// rounded; a fixed amount, but never more than a gross that is not below zero.
    [[nodiscard]] Decimal discountAmount(const CurrencyCode& currency) const;
    /// Gross less discount, not rounded again.
    [[nodiscard]] Decimal net(const CurrencyCode& currency) const;

    /// All eight fields equal.
    bool operator==(const DocumentLine&) const = default;

    /// JSON: keys are the field names; unset optionals are left out.
    static constexpr bool jsonFieldsInSource = true;
    static constexpr auto jsonFields();
};

/// `value` rounded to the minor units of `currency`, a half away from zero: the one rounding
/// of document money.
[[nodiscard]] Decimal roundedToMinorUnits(const Decimal& value, const CurrencyCode& currency);

// Each record's coding is compiled once, in its own source.
extern template struct RecordCoding<LineDiscount>;
extern template struct RecordCoding<DocumentLine>;

} // namespace kelvo
