/*
 * Derives a line's money in a chain: the gross is rounded first, the discount is worked out from
 * that rounded gross, and the net is one minus the other. A fixed discount enters as stored,
 * without rounding. The JSON field lists of both records are also defined and their codings
 * instantiated here.
 */
#include "core/records/DocumentLine.h"

namespace kelvo {

constexpr auto LineDiscount::jsonFields() {
    return jsonFieldList(jsonRequired<&LineDiscount::kind>("kind"), jsonRequired<&LineDiscount::value>("value"));
}

constexpr auto DocumentLine::jsonFields() {
    return jsonFieldList(
        jsonRequired<&DocumentLine::id>("id"), jsonRequired<&DocumentLine::description>("description"),
        jsonRequired<&DocumentLine::quantity>("quantity"), jsonDefaulted<&DocumentLine::unit>("unit"),
        jsonRequired<&DocumentLine::unitPrice>("unitPrice"), jsonDefaulted<&DocumentLine::discount>("discount"),
        jsonRequired<&DocumentLine::accountID>("accountID"), jsonDefaulted<&DocumentLine::taxCodeID>("taxCodeID"));
}

Decimal roundedToMinorUnits(const Decimal& value, const CurrencyCode& currency) {
    return value.rounded(currency.minorUnits(), RoundingMode::plain);
}

Decimal DocumentLine::gross(const CurrencyCode& currency) const {
    return roundedToMinorUnits(quantity * unitPrice, currency);
}

Decimal DocumentLine::discountAmount(const CurrencyCode& currency) const {
    if (!discount) {
        return Decimal();
    }
    const Decimal lineGross = gross(currency);
    switch (discount->kind) {
    // With two minor units, 15 % of a gross of 10.05 is 1.5075, rounded to 1.51, which leaves a
    // net of 8.54.
    case LineDiscountKind::percent: return roundedToMinorUnits(lineGross * discount->value / Decimal(100), currency);
    case LineDiscountKind::amount:
        // A fixed discount never takes a line below zero; on a negative line it stays as given.
        if (lineGross.isNegative()) {
            return discount->value;
        }
        // A fixed 50 on a gross of 30 gives 30, so the net stops at 0.
        return discount->value < lineGross ? discount->value : lineGross;
    }
    return Decimal();
}

Decimal DocumentLine::net(const CurrencyCode& currency) const { return gross(currency) - discountAmount(currency); }

// Stands after both jsonFields bodies, because their deduced return types are unknown until the
// bodies have been seen.
template struct RecordCoding<LineDiscount>;
template struct RecordCoding<DocumentLine>;

} // namespace kelvo
