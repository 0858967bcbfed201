/*
 * Defines how a holding and its dated prices are laid out in JSON, with one field list for each
 * record, and instantiates both codings once for the program.
 */
#include "core/records/Holding.h"

namespace kelvo {

constexpr auto PricePoint::jsonFields() {
    return jsonFieldList(jsonRequired<&PricePoint::date>("date"), jsonRequired<&PricePoint::price>("price"),
                         jsonDefaulted<&PricePoint::source>("source"));
}

// Defaulted keys may be missing when read: the type then stays `other`, the place held and the
// price list stay empty, and the holding is not archived. The stored key "archived" differs from
// its field's name.
constexpr auto Holding::jsonFields() {
    return jsonFieldList(jsonRequired<&Holding::id>("id"), jsonRequired<&Holding::name>("name"),
                         jsonDefaulted<&Holding::type>("type"), jsonDefaulted<&Holding::symbol>("symbol"),
                         jsonDefaulted<&Holding::unit>("unit"), jsonDefaulted<&Holding::heldAt>("heldAt"),
                         jsonRequired<&Holding::currency>("currency"), jsonRequired<&Holding::accountID>("accountID"),
                         jsonDefaulted<&Holding::group>("group"), jsonDefaulted<&Holding::valuation>("valuation"),
                         jsonDefaulted<&Holding::rate>("rate"), jsonDefaulted<&Holding::maturity>("maturity"),
                         jsonDefaulted<&Holding::paymentEveryMonths>("paymentEveryMonths"),
                         jsonDefaulted<&Holding::prices>("prices"), jsonDefaulted<&Holding::notes>("notes"),
                         jsonDefaulted<&Holding::isArchived>("archived"));
}

// The price coding comes first because a holding contains a list of price points.
template struct RecordCoding<PricePoint>;
template struct RecordCoding<Holding>;

} // namespace kelvo
